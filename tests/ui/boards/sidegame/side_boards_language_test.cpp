// The tovanix and fendorra boards in another language: every text a player sees or hears on
// them comes from the catalogues, and what is put into a sentence lands in its place.
#include "fendorra_profile.h"
#include "fendorra_screens.h"
#include "language_checks.h"
#include "player_click.h"
#include "shell_fixture.h"
#include "test_assets.h"
#include "tovanix_profile.h"
#include "tovanix_screens.h"
#include "ui/boards/functions/fendorra_glossary.h"
#include "ui/boards/functions/series_form.h"
#include "ui/boards/numprops/number_prop_form.h"
#include "ui/boards/numprops/tovanix_glossary.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QTest>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace zentaro::testing {
namespace {

struct Board {
    const char* what;
    bool tovanix;
    int game_code;
    GameKind kind;
};

// Starts a problem on `s` and lets the reveal run until it can be answered.
void startAndReveal(ShellFixture& f, SideGameScreen* s) {
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    for (int i = 0; i < 400 && s->game().revealing(); ++i) {
        f.clock.advance(0.1);
        s->onFastTick();
    }
    ASSERT_TRUE(s->game().clockRunning()) << "the reveal never ended";
}

// Every text of the board and of the menus the side programs make themselves (Level, Help
// with the Glossary, Exit, and the Options items they word); the Settings menu, the Help
// menu's Keyboard item and the key tips' "Key:" are the shell's. Key names and the programs'
// names stay as they are.
QStringList untranslatedOnScreen(SideGameScreen* s, QStringList ignore) {
    ignore << QStringLiteral("Key: ") << QStringLiteral("Enter") << QStringLiteral("Tovanix")
           << QStringLiteral("Fendorra");
    QStringList found = untranslatedTexts(s->centralWidget(), ignore);
    for (const char* menu : {"level_menu", "help_menu"}) {
        auto* m = s->menuBar()->findChild<QMenu*>(menu);
        if (!m) {
            found << QString::fromLatin1(menu) + QStringLiteral(" missing");
            continue;
        }
        for (const QString& text : untranslatedTexts(m, ignore))
            if (!text.startsWith(QStringLiteral("keyboard_item: "))) found << text;
        // The menu's own title is its action's text in the menu bar.
        if (looksUntranslated(QString(m->title()).remove(u'&'))) found << m->title();
    }
    for (const char* item : {"exit_item", "time_trial_item", "combat_item"})
        if (auto* a = s->findChild<QAction*>(item); a && looksUntranslated(a->text())) found << a->text();
    return found;
}

TEST(SideBoardsLanguage, EveryBoardIsTranslatedButTheRiddle) {
    const ScopedLanguage pseudo("pseudo");
    NumberPropForm::setWideningPauseMs(0);
    NumberPropForm::setRiddleFallbackFolder(committedRiddleFolder());
    const Board boards[] = {
        {"tovanix, properties with definitions", true, -1, GameKind::ten_problem},
        {"tovanix, riddle with clues", true, 3, GameKind::ten_problem},
        {"tovanix, typed answer in a time trial", true, 7, GameKind::time_trial},
        {"tovanix, typed answer in combat", true, 7, GameKind::combat},
        {"fendorra, a level", false, 10, GameKind::ten_problem},
        {"fendorra, function practice in a time trial", false, -7, GameKind::time_trial},
        {"fendorra, combat", false, 3, GameKind::combat},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE(b.what);
        ShellFixture f(b.tovanix ? tovanixProfile() : fendorraProfile());
        if (b.tovanix) registerTovanixScreens(f.context);
        else registerFendorraScreens(f.context);
        (b.tovanix ? tovanixProfile() : fendorraProfile()).apply_startup_values(f.state);
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.first_problem_demo = !b.tovanix;  // fendorra's first problem explains itself
        f.state.game_code = b.game_code;
        chooseGameKind(f.state, b.kind);
        auto* s = qobject_cast<SideGameScreen*>(f.context.open(ScreenId::game));
        ASSERT_NE(s, nullptr);
        const QStringList before_start = untranslatedOnScreen(s, {QStringLiteral("Ann")});
        EXPECT_TRUE(before_start.isEmpty()) << before_start.join(u'\n').toStdString();

        startAndReveal(f, s);
        if (b.kind == GameKind::combat) QTest::keyClick(s, Qt::Key_Q);
        // The riddle comes from the riddle file of its language, not from the catalogues.
        QStringList ignore{QStringLiteral("Ann")};
        if (auto* t = qobject_cast<NumberPropForm*>(s); t && t->problem())
            ignore << QString::fromStdString(t->problem()->riddle_text);
        const QStringList found = untranslatedOnScreen(s, ignore);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        f.closeAll();
    }
}

TEST(SideBoardsLanguage, GlossaryWindowIsTranslated) {
    const ScopedLanguage pseudo("pseudo");
    ShellFixture f(tovanixProfile());
    const struct {
        const GlossaryBook& (*book)();
        std::vector<int> topics;
    } books[] = {{tovanixGlossary, {1, 3, 8, 16, 17, 18, 19, 20, 21, 26, 30, 33}},
                 {fendorraGlossary, {7, 12, 14, 16, 17, 18, 20, 21, 22, 23, 24, 25}}};
    for (const auto& b : books)
        for (int topic : b.topics) {
            DefinitionsForm form(f.context, b.book(), topic);
            const QStringList found = untranslatedTexts(&form);
            EXPECT_TRUE(found.isEmpty()) << "topic " << topic << ": " << found.join(u'\n').toStdString();
        }
}

// A damaged riddle file is told in German: one line, in the singular, with the file's name
// and the riddles left in their places.
TEST(SideBoardsLanguage, DamagedRiddleLineToldInGerman) {
    const ScopedLanguage german("de");
    NumberPropForm::setRiddleFallbackFolder(committedRiddleFolder());
    ShellFixture f(tovanixProfile());  // works in a folder of its own: the riddle file goes there
    {
        std::ofstream out("numbp2.dat");
        out << "5,\"I am 3 plus 2.\"\r\n";
        out << "this line is damaged\r\n";
        out << "6,\"I am the product of 2 and 3.\"\r\n";
        out << "8,\"I am 2 times 4.\"\r\n";
    }
    registerTovanixScreens(f.context);
    tovanixProfile().apply_startup_values(f.state);
    f.state.game_code = 1;
    auto* s = qobject_cast<NumberPropForm*>(f.context.open(ScreenId::game));
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->riddles().loaded);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, QStringLiteral("Rätseldatei"));
    EXPECT_TRUE(f.dialogs.shown[0].text.startsWith(
        QStringLiteral("1 Zeile der Rätseldatei „numbp2.dat“ konnte nicht gelesen werden und wird weggelassen.  "
                       "Das Spiel geht mit den anderen 3 Rätseln weiter.\n(")))
        << f.dialogs.shown[0].text.toStdString();
    f.closeAll();
}

// One fendorra problem played by keys in Spanish: the big button's longer caption keeps
// within the button, and the status bar speaks Spanish.
TEST(SideBoardsLanguage, FendorraProblemByKeysInSpanish) {
    const ScopedLanguage spanish("es");
    ShellFixture f(fendorraProfile());
    registerFendorraScreens(f.context);
    fendorraProfile().apply_startup_values(f.state);
    f.state.first_problem_demo = false;
    f.state.game_code = 1;
    auto* s = qobject_cast<SeriesForm*>(f.context.open(ScreenId::game));
    ASSERT_NE(s, nullptr);
    QTest::keyClick(s, Qt::Key_Return);
    for (int i = 0; i < 100 && s->game().revealing(); ++i) {
        f.clock.advance(0.1);
        s->onFastTick();
    }
    ASSERT_TRUE(s->game().clockRunning());
    EXPECT_EQ(s->findChild<QLabel*>("Problem_number_label")->text(), QStringLiteral("Problema  1 de 10"));
    QTest::keyClick(s, static_cast<Qt::Key>(Qt::Key_0 + s->rightChoice()));
    f.clock.advance(0.1);
    s->onFastTick();
    EXPECT_FALSE(s->game().problemOpen()) << "the right choice solved it";
    auto* start = s->findChild<QAbstractButton*>("start_image");
    ASSERT_TRUE(start->isVisibleTo(s));
    EXPECT_EQ(start->text(), QStringLiteral("Otro problema"));
    EXPECT_LE(QFontMetrics(start->font()).horizontalAdvance(start->text()), start->width());
    EXPECT_TRUE(s->findChild<QLabel*>("total_game_score_label")->text().startsWith(QStringLiteral("Total ")));
    f.closeAll();
}

} // namespace
} // namespace zentaro::testing
