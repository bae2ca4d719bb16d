// Every window of the three programs at the size the run is scaled to (CTest runs this
// program at 100 %, 150 % and 200 % through QT_SCALE_FACTOR, and at 100 % in German, Spanish and the
// pseudo-language, whose texts are longer, through ZENTARO_TEST_LANGUAGE): it fits the largest window
// "Fit screen" plans for, so each step that is offered fits its screen, and nothing inside it
// is cut off: each control lies inside its parent and each caption inside its control.
#include "language_checks.h"
#include "test_assets.h"
#include "shell_fixture.h"

#include "fendorra_profile.h"
#include "fendorra_screens.h"
#include "tovanix_profile.h"
#include "tovanix_screens.h"
#include "zentaro_profile.h"
#include "zentaro_screens.h"

#include "ui/boards/functions/fendorra_glossary.h"
#include "ui/boards/numprops/number_prop_form.h"
#include "ui/boards/numprops/tovanix_glossary.h"
#include "ui/kit/window_scale.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Room the window manager's title bar and borders take around a window.
constexpr QSize kFrameAllowance{20, 40};

std::string describe(const QWidget* w) {
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (w->property("index").isValid()) name += QStringLiteral("[%1]").arg(w->property("index").toInt());
    return name.toStdString();
}

bool insideScrolledContent(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p)) return true;
    return false;
}

// What is cut off in `window`, one line per fault.
std::vector<std::string> clippedParts(QWidget* window) {
    std::vector<std::string> faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || insideScrolledContent(w, window)) continue;
        const QWidget* parent = w->parentWidget();
        auto* label = qobject_cast<QLabel*>(w);
        const bool textLabel = label && label->pixmap().isNull();
        // A caption's box may reach past its panel (a shadow copy two pixels off does); what
        // must stay inside is what is drawn.
        if (!textLabel && !parent->rect().contains(w->geometry()))
            faults.push_back(describe(w) + " reaches outside " + describe(parent));
        // Trailing blanks draw nothing.
        const QString text = textLabel ? label->text().remove(QRegularExpression(QStringLiteral("\\s+$"))) : QString();
        if (textLabel && !text.isEmpty()) {
            const QRect room = label->contentsRect();
            const QFontMetrics fm(label->font());
            const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
            const QRect drawn = fm.boundingRect(room, flags, text).translated(w->pos());
            if (!parent->rect().contains(drawn))
                faults.push_back(describe(w) + " \"" + text.toStdString() + "\" is drawn outside " + describe(parent));
            if (need.width() > room.width() || need.height() > room.height())
                faults.push_back(describe(w) + " \"" + text.toStdString() + "\" needs " +
                                 std::to_string(need.width()) + "x" + std::to_string(need.height()) + " but has " +
                                 std::to_string(room.width()) + "x" + std::to_string(room.height()));
        }
        if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
            const int need = QFontMetrics(button->font()).horizontalAdvance(button->text());
            if (need > button->width() - 8)
                faults.push_back(describe(w) + " \"" + button->text().toStdString() + "\" needs " +
                                 std::to_string(need) + " but has " + std::to_string(button->width() - 8));
        }
    }
    return faults;
}

void checkWindow(QWidget* window, const std::string& what, const QStringList& names = {}) {
    ASSERT_NE(window, nullptr) << what;
    window->show();
    QApplication::processEvents();
    // In the pseudo-language every word on the window is one the catalogues hold.
    // The programs' names, each language's own name and the keys' names are the same in every
    // language.
    static const QStringList same_everywhere{"Zentaro", "Tovanix", "Fendorra", "English", "Deutsch", "Español",
                                             "Enter", "Backspace", "Space", "Tab", "Shift", "Alt", "Esc"};
    if (qEnvironmentVariable("ZENTARO_TEST_LANGUAGE") == QStringLiteral("pseudo"))
        for (const QString& text : untranslatedTexts(window, names + same_everywhere))
            ADD_FAILURE() << what << ": untranslated " << text.toStdString();
    const QSize outer = window->size() + kFrameAllowance;
    EXPECT_LE(outer.width(), kLargestWindow.width()) << what;
    EXPECT_LE(outer.height(), kLargestWindow.height()) << what;
    // The run is drawn at the factor it was started with.
    bool given = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), given ? factor : 1.0) << what;
    for (const std::string& fault : clippedParts(window)) ADD_FAILURE() << what << ": " << fault;
}

struct Program {
    const char* name;
    const ProgramProfile& (*profile)();
    void (*registerScreens)(ShellContext&);
    std::vector<int> game_codes;
};

class WindowSizes : public ::testing::TestWithParam<Program> {};

TEST_P(WindowSizes, EveryWindowFitsAndNothingIsCut) {
    const Program& p = GetParam();
    NumberPropForm::setWideningPauseMs(0);
    NumberPropForm::setRiddleFallbackFolder(zentaro::testing::committedRiddleFolder());
    ShellFixture f(p.profile());
    p.registerScreens(f.context);
    f.state.player_name = "Bartholomew-Maximilian-Alexander-Johnsen";
    f.state.player_first_name = f.state.player_name;
    f.state.puzzle_instructions_seen = true;

    for (ScreenId id : {ScreenId::startup, ScreenId::sign_in, ScreenId::welcome, ScreenId::operation_chooser,
                        ScreenId::score, ScreenId::puzzle_tutorial, ScreenId::warmup_tutorial,
                        ScreenId::no_solution_explanation}) {
        if (!f.context.canOpen(id)) continue;
        if (id == ScreenId::warmup_tutorial) f.state.game_code = -1;
        checkWindow(f.context.open(id), std::string(p.name) + " screen " + std::to_string(static_cast<int>(id)));
    }
    for (int code : p.game_codes) {
        f.state.game_code = code;
        if (!f.context.canOpenGame(code)) continue;
        MainScreen* game = f.context.open(ScreenId::game);
        checkWindow(game, std::string(p.name) + " game " + std::to_string(code));
        // Its F1 keys window too: the keys' names stay, what they do is in the language.
        if (game) checkWindow(game->showKeyMap(), std::string(p.name) + " keys of game " + std::to_string(code));
    }
    for (ScreenId id : {ScreenId::grand_overview, ScreenId::puzzle_overview, ScreenId::scoring, ScreenId::why_play,
                        ScreenId::tips, ScreenId::combat_instructions}) {
        if (!f.context.canOpen(id)) continue;
        checkWindow(f.context.openHelp(id), std::string(p.name) + " help " + std::to_string(static_cast<int>(id)));
    }
    f.closeAll();
}

INSTANTIATE_TEST_SUITE_P(ThreePrograms, WindowSizes,
                         ::testing::Values(Program{"zentaro", zentaroProfile, registerZentaroScreens,
                                                   {1, 4, 5, 8, 9, 12, -1, 0, -2, -5}},
                                           Program{"tovanix", tovanixProfile, registerTovanixScreens,
                                                   {-1, 0, 1, 3, 5, 6, 7}},
                                           Program{"fendorra", fendorraProfile, registerFendorraScreens,
                                                   {1, 10, 20, -1, -20, -21, -26}}),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

// The glossary window of both side programs, with a term and with a long help text.
TEST(WindowSizes, GlossaryFitsAndNothingIsCut) {
    ShellFixture f(tovanixProfile());
    for (const GlossaryBook* book : {&tovanixGlossary(), &fendorraGlossary()})
        for (int topic : {1, 16, 17, 20, 21}) {
            DefinitionsForm form(f.context, *book, topic);
            checkWindow(&form, "glossary topic " + std::to_string(topic));
        }
}

// A stand-in game window with answer squares where `answers` says, hidden as before the
// start when `revealed` is false.
class AnswerBoard final : public MainScreen {
public:
    AnswerBoard(ShellContext& c, QSize size, QRect answers, bool revealed) : MainScreen(c, "answer_board") {
        setFixedSize(size);
        auto* square = new QLabel(this);
        square->setObjectName("puzzle_square");
        square->setGeometry(answers);
        square->setVisible(revealed);
    }
};

// Help, glossary and F1 keys windows open beside the game where the screen has room,
// otherwise on the screen and clear of the answer squares, also of squares still to come;
// opened again after the player moved it over the squares, it is placed again.
TEST(HelpPlacement, BesideTheGameOrClearOfTheAnswers) {
    ShellFixture f(zentaroProfile());
    registerZentaroScreens(f.context);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The test screen is 800 x 600 pixels; in the scaled runs it has no room for the cases.
    if (screen.width() < 800) GTEST_SKIP() << "a screen of " << screen.width() << " window pixels";
    struct Case {
        const char* what;
        QSize game;
        QRect answers;  // in the game window
        bool room;
        bool at_bottom = false;  // the game window's frame stands on the screen's bottom edge
    };
    const Case cases[] = {
        {"a small game at the left: room beside it", {100, 100}, {10, 10, 80, 40}, true},
        {"a small game on the bottom edge: beside it, still whole on the screen", {100, 100}, {10, 10, 80, 40},
         true, true},
        {"a game as wide as the screen, answers on the left", {screen.width() - 20, screen.height() - 20},
         {10, screen.height() - 120, screen.width() / 3, 60}, false},
        {"a game as wide as the screen, answers on the right", {screen.width() - 20, screen.height() - 20},
         {screen.width() * 2 / 3, 40, screen.width() / 3 - 40, 60}, false},
    };
    struct Opener {
        const char* what;
        std::function<QWidget*(ShellContext&, MainScreen*)> open;
    };
    const Opener openers[] = {
        {"help window", [](ShellContext& c, MainScreen*) { return c.openHelp(ScreenId::scoring); }},
        {"glossary", [](ShellContext& c, MainScreen* game) {
             return static_cast<QWidget*>(DefinitionsForm::open(c, tovanixGlossary(), 3, game));
         }},
        {"F1 keys window", [](ShellContext&, MainScreen* game) { return game->showKeyMap(); }},
    };
    for (const Case& c : cases)
        for (const Opener& o : openers)
            for (const bool revealed : {true, false}) {
                SCOPED_TRACE(std::string(o.what) + ", " + c.what + (revealed ? "" : ", squares not yet shown"));
                f.context.setFactory(ScreenId::game, [&c, revealed](ShellContext& ctx) {
                    return new AnswerBoard(ctx, c.game, c.answers, revealed);
                });
                MainScreen* game = f.context.open(ScreenId::game);
                game->move(screen.topLeft());
                if (c.at_bottom) game->move(screen.left(), screen.bottom() + 1 - game->frameGeometry().height());
                const QRect answers(game->mapToGlobal(c.answers.topLeft()), c.answers.size());
                QWidget* help = o.open(f.context, game);
                ASSERT_NE(help, nullptr);
                for (const char* when : {"opened", "moved over the squares and opened again"}) {
                    SCOPED_TRACE(when);
                    const QRect frame = help->frameGeometry();
                    if (c.room) {
                        EXPECT_EQ(frame.left(), game->frameGeometry().right() + 1 + 8);
                        // Tops aligned, unless that would run it below the screen.
                        EXPECT_EQ(frame.top(), std::min(game->frameGeometry().top(), screen.bottom() + 1 - frame.height()));
                    }
                    EXPECT_FALSE(frame.intersects(game->frameGeometry()) && c.room);
                    EXPECT_FALSE(frame.intersects(answers));
                    EXPECT_TRUE(screen.contains(frame));
                    help->move(answers.topLeft());
                    ASSERT_EQ(o.open(f.context, game), help);
                }
                help->close();
                f.closeAll();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
}

} // namespace
