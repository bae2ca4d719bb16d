// The help windows and the no-solution explanation, opened from the Help menus of the real
// game and score screens and from the welcome screen, and the level routing's first-time
// gates for new and returning players.
#include "language_checks.h"
#include "puzzle_driver.h"
#include "player_click.h"

#include "ui/help/help_screens.h"
#include "ui/help/help_texts.h"
#include "ui/help/no_solution_screen.h"
#include "ui/screens/game_menus.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/screens/welcome_screen.h"
#include "tutorials/puzzle_tutorial.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

std::string logLine(const char* name, int code) {
    return std::string("\"") + name + "\",\"01-01-2020\"," + std::to_string(code) + ",#FALSE#,800,15\r\n";
}

// Every help window that is open now.
std::vector<QWidget*> helpWindows(const char* name) {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) out.push_back(w);
    return out;
}

QString textOf(QWidget* window, const char* name) {
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

class HelpScreens : public ::testing::Test {
protected:
    HelpScreens() {
        registerHelpScreens(d.f.context);
        d.f.context.setFactory(ScreenId::puzzle_tutorial, [](ShellContext& c) { return new PuzzleTutorial(c); });
        d.f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
        d.f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
        d.f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
        d.f.state.puzzle_instructions_seen = true;
        d.f.state.no_solution_explained = true;
    }
    QAction* item(const char* name, int index = -1) {
        for (QAction* a : d.f.context.current()->findChildren<QAction*>(QString::fromLatin1(name)))
            if (index < 0 || a->property("index").toInt() == index) return a;
        ADD_FAILURE() << "no menu item " << name;
        return nullptr;
    }
    // What a player sees of a puzzle screen's game.
    struct GameView {
        std::array<int, 5> numbers;
        int target;
        bool clock;
        double start;
        int total;
    };
    GameView view() {
        const PuzzleGame& g = d.game();
        return {g.problem().puzzle_numbers, g.problem().target_number, g.score().clock_running,
                g.score().problem_start, g.score().total};
    }

    PuzzleDriver d;
};

struct HelpItem {
    const char* item;
    const char* window;
    const char* heading;
};
const HelpItem kHelpItems[] = {
    {"grand_overview_item", "grand_overview_form", "Grand Overview"},
    {"puzzle_overview_item", "overview_form", "Puzzle Game Overview"},
    {"scoring_item", "scoring_form", "Scoring"},
    {"why_play_item", "why_play_form", "Why Play?"},
    {"tips_item", "suggestions_form", "Puzzle Game Tips and Strategies"},
};

// On a problem under way, each help window opens over the game, and closing it (by OK or by
// its close box) leaves the game exactly as it was, still the current screen, and the program running.
TEST_F(HelpScreens, EachHelpItemOpensItsWindowAndLeavesTheGame) {
    PuzzleScreen* game = d.open(7);
    d.startProblem();
    const GameView before = view();
    for (const HelpItem& h : kHelpItems) {
        for (const std::string way : {"OK", "its close box", "Esc"}) {
            SCOPED_TRACE(std::string(h.item) + " closed by " + way);
            item(h.item)->trigger();
            const auto open = helpWindows(h.window);
            ASSERT_EQ(open.size(), 1u);
            EXPECT_EQ(textOf(open[0], "heading_label"), h.heading);
            EXPECT_EQ(open[0]->windowTitle(), "Zentaro - Math Edition");
            EXPECT_EQ(d.f.context.current(), game);
            EXPECT_TRUE(game->isEnabled());
            d.fast(3);  // the game's clocks go on while the help is up
            if (way == "OK") clickAt(open[0]->findChild<QPushButton*>("ok_button"));
            else if (way == "Esc") QTest::keyClick(open[0]->focusWidget() ? open[0]->focusWidget() : open[0], Qt::Key_Escape);
            else open[0]->close();
            EXPECT_TRUE(helpWindows(h.window).empty());
        }
    }
    GameView after = view();
    EXPECT_EQ(after.numbers, before.numbers);
    EXPECT_EQ(after.target, before.target);
    EXPECT_EQ(after.clock, before.clock);
    EXPECT_EQ(after.start, before.start);
    EXPECT_EQ(after.total, before.total);
    EXPECT_EQ(d.f.context.current(), game);
    EXPECT_EQ(d.f.quit_requests, 0);
}

// A second choice of an open help window brings that one to the front.
TEST_F(HelpScreens, OpeningTwiceShowsOneWindow) {
    d.open(1);
    for (const HelpItem& h : kHelpItems) {
        item(h.item)->trigger();
        QWidget* first = helpWindows(h.window).at(0);
        item(h.item)->trigger();
        const auto open = helpWindows(h.window);
        ASSERT_EQ(open.size(), 1u) << h.window;
        EXPECT_EQ(open[0], first);
    }
}

// The Help rows of each screen: captions, and which screens carry the explanation.
TEST_F(HelpScreens, HelpRowsOfEveryScreen) {
    const struct { int code; bool score; const char* tips; bool no_solution; bool no_solution_enabled; } screens[] = {
        {1, false, "Game Tips", true, false},
        {3, false, "Game Tips", true, true},
        {5, false, "Puzzle Game Tips and Strategies", true, false},
        {8, false, "Puzzle Game Tips and Strategies", true, true},
        {10, false, "Game Tips and Strategies", false, false},
        {2, true, "Game Tips and Strategies", false, false},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.code);
        if (s.score) {
            d.f.writeLog(logLine("Mary Lou Smith", s.code));
            d.f.state.game_code = s.code;
            d.f.context.open(ScreenId::score);
        } else {
            d.open(s.code);
        }
        EXPECT_EQ(item("grand_overview_item")->text(), "Grand Overview");
        EXPECT_EQ(item("puzzle_overview_item")->text(), "Puzzle Game Overview");
        EXPECT_EQ(item("puzzle_instructions_item")->text(), "Puzzle Game");
        EXPECT_EQ(item("warmup_instructions_item", 0)->text(), "Intermediate Multiple Choice Warm-up Game");
        EXPECT_EQ(item("warmup_instructions_item", 1)->text(), "Advanced Multiple Choice Warm-up Game");
        EXPECT_EQ(item("scoring_item")->text(), "Scoring");
        EXPECT_EQ(item("why_play_item")->text(), "Why Play?");
        EXPECT_EQ(item("tips_item")->text(), s.tips);
        for (const char* name : {"grand_overview_item", "puzzle_overview_item", "puzzle_instructions_item",
                                 "scoring_item", "why_play_item", "tips_item"})
            EXPECT_TRUE(item(name)->isEnabled()) << name;
        // Without the warm-up lesson in the program its two items cannot be chosen.
        EXPECT_FALSE(item("warmup_instructions_item", 0)->isEnabled());
        QAction* explanation =
            d.f.context.current()->findChild<QAction*>(QStringLiteral("no_solution_explanation_item"));
        EXPECT_EQ(explanation != nullptr, s.no_solution);
        if (explanation) {
            EXPECT_EQ(explanation->isEnabled(), s.no_solution_enabled);
        }
        d.f.closeAll();
    }
}

// The heading of whichever help window or explanation is in front now.
QString headingInFront(ShellContext& context) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->objectName().endsWith(QLatin1String("_form")) || w == context.current()))
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("heading_label"))) return l->text();
    return {};
}

// The help items of the game screens, on a level with the explanation and on one without.
constexpr int kHelpScreenCodes[] = {3, 5, 8, 10};
const char* const kWindowItems[] = {"grand_overview_item", "puzzle_overview_item", "scoring_item", "why_play_item",
                                    "tips_item", "no_solution_explanation_item"};

// Each Help item that names its window by the window's heading in English does so in German
// and Spanish too, so the player finds what the menu promised. Nothing here repeats a
// translation: both sides are read from the menus and windows as they are shown.
TEST_F(HelpScreens, TranslatedItemsNameTheirWindowsAsTheHeadingsDo) {
    struct Pair {
        QString item, heading;
    };
    auto pairs = [this] {
        std::map<std::string, Pair> found;
        for (int code : kHelpScreenCodes) {
            for (const char* name : kWindowItems) {
                d.open(code);
                QAction* a = d.f.context.current()->findChild<QAction*>(QString::fromLatin1(name));
                if (!a || !a->isEnabled()) continue;
                a->trigger();
                found[std::to_string(code) + " " + name] = {QString(a->text()).remove(u'&'), headingInFront(d.f.context)};
                d.f.closeAll();
            }
        }
        return found;
    };
    const std::map<std::string, Pair> english = pairs();
    int named = 0;
    for (const auto& [where, p] : english) named += p.item == p.heading;
    EXPECT_GE(named, 10);  // most items name their window in English
    for (const char* code : {"de", "es"}) {
        ScopedLanguage language(code);
        for (const auto& [where, p] : pairs()) {
            if (english.at(where).item != english.at(where).heading) continue;
            EXPECT_EQ(p.item, p.heading) << code << ": " << where;
        }
    }
}

// The names a player reads on a screen: every menu's title and item, every button and label,
// keyed by where each is, so the same control is found again in another language.
std::map<QString, QString> namesOn(QWidget* screen) {
    std::map<QString, QString> names;
    auto clean = [](QString t) {
        t.remove(u'&');
        if (t.endsWith(QLatin1String("..."))) t.chop(3);
        return t.simplified();
    };
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        names[path] = clean(menu->title());
        int i = 0;
        for (QAction* a : menu->actions()) {
            const QString at = path + u'/' + QString::number(i++);
            if (a->menu()) walk(a->menu(), at);
            else if (!a->isSeparator()) names[at] = clean(a->text());
        }
    };
    for (QMenuBar* bar : screen->findChildren<QMenuBar*>()) {
        int i = 0;
        for (QAction* a : bar->actions()) {
            const QString at = QStringLiteral("menu %1").arg(i++);
            if (a->menu()) walk(a->menu(), at);
            else names[at] = clean(a->text());
        }
    }
    std::map<QString, int> seen;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        else continue;
        names[w->objectName() + u'#' + QString::number(seen[w->objectName()]++)] = clean(text);
    }
    return names;
}

// Every paragraph of the help texts, in English as written.
std::vector<const char*> g_paragraphs;
std::string keepParagraph(const char* english) {
    g_paragraphs.push_back(english);
    return english;
}
std::vector<const char*> helpParagraphs() {
    g_paragraphs = {help::kOverviewParagraphs, help::kOverviewModes, help::kScoringText, help::kBonusesText,
                    help::kRanksText, help::kWhyPlayIntro};
    help::grandOverviewText(keepParagraph);
    help::tipsText(keepParagraph);
    help::noSolutionText(keepParagraph);
    help::whyPlayReasonList(keepParagraph);
    return g_paragraphs;
}

// Where the help names a menu, a menu item or a button of the game ("the Options menu", "the
// UNSOLVABLE button", "choose \"No Hint\""), its German and Spanish name the control as the
// translated screen shows it. A name counts as quoted where the English paragraph has it as
// whole words, written as the control writes it; the translation may write it in other case.
TEST_F(HelpScreens, TranslatedHelpQuotesTheControlsByTheirShownNames) {
    std::vector<std::map<QString, QString>> english;
    for (int code : kHelpScreenCodes) {
        english.push_back(namesOn(d.open(code)));
        d.f.closeAll();
    }
    const std::vector<const char*> paragraphs = helpParagraphs();
    ASSERT_GT(paragraphs.size(), 30u);
    for (const char* code : {"de", "es"}) {
        ScopedLanguage language(code);
        QStringList quoted, wrong;
        for (std::size_t s = 0; s < english.size(); ++s) {
            const std::map<QString, QString> shown = namesOn(d.open(kHelpScreenCodes[s]));
            d.f.closeAll();
            for (const auto& [where, name] : english[s]) {
                // A control's name is capitalised; a lower-case caption ("start") is a word of the text.
                if (name.count(QRegularExpression(QStringLiteral("[A-Za-z]"))) < 2 || !name.front().isUpper() ||
                    !shown.count(where))
                    continue;
                const QRegularExpression asWords(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(name) +
                                                 QStringLiteral("(?!\\w)"));
                for (const char* paragraph : paragraphs) {
                    if (!QString::fromUtf8(paragraph).contains(asWords)) continue;
                    quoted << name;
                    const QString translated = helpText(paragraph).simplified();
                    if (!translated.contains(shown.at(where), Qt::CaseInsensitive))
                        wrong << QStringLiteral("%1 (%2) in: %3").arg(name, shown.at(where), translated.left(120));
                }
            }
        }
        quoted.removeDuplicates();
        wrong.removeDuplicates();
        SCOPED_TRACE(code);
        // The menus and the button the help sends a player to are among those found.
        for (const char* name : {"Options", "Settings", "Hint Delay", "No Hint", "UNSOLVABLE"})
            EXPECT_TRUE(quoted.contains(QString::fromLatin1(name))) << name << " in " << quoted.join(", ").toStdString();
        EXPECT_EQ(wrong, QStringList()) << wrong.join(u'\n').toStdString();
    }
}

// The words of the three label screens, exactly.
TEST_F(HelpScreens, LabelTexts) {
    QWidget* overview = d.f.context.openHelp(ScreenId::puzzle_overview);
    EXPECT_TRUE(textOf(overview, "Label1").startsWith(
        "Welcome to Zentaro - Math Edition.  Get ready to play an exciting math game that will challenge you, no "
        "matter how far you advance.  Prepare for a challenge!\n\nThere are three games from which to choose."));
    EXPECT_TRUE(textOf(overview, "Label2").endsWith(
        "in the Options menu.\n\nWe recommend starting on level one of the three-number problems.  When you decide "
        "you need more of a challenge, move on to the next level.  Good luck!"));

    QWidget* scoring = d.f.context.openHelp(ScreenId::scoring);
    EXPECT_EQ(textOf(scoring, "bonuses_label"), "Bonuses");
    EXPECT_EQ(textOf(scoring, "ranks_label"), "Ranks");
    EXPECT_TRUE(textOf(scoring, "Label1").startsWith("       Each problem is worth a maximum of 100 points"));
    EXPECT_TRUE(textOf(scoring, "Label1").endsWith("is 50 points.   "));
    EXPECT_EQ(textOf(scoring, "Label2"),
              "       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or take a "
              "hint.\nYou can earn another bonus if you don't take any hints over the course of a time-trial game.  "
              "This bonus is 20 percent of your score.");
    EXPECT_TRUE(textOf(scoring, "Label3").contains("your rank for that game will be 'Quixelan.'"));

    QWidget* why = d.f.context.openHelp(ScreenId::why_play);
    EXPECT_EQ(textOf(why, "Label1"), "There are many reasons to play Zentaro - Math Edition!  Here are just a few:");
    auto* picture = why->findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(picture->accessibleDescription().startsWith(
        "12 levels ensure that you will always be challenged, no matter how smart you get!\nA virtually infinite"));

    MainScreen* explanation = d.f.context.open(ScreenId::no_solution_explanation);
    EXPECT_EQ(textOf(explanation, "heading_label"), "No Solution Explanation");
    const QString body = textOf(explanation, "Label1");
    EXPECT_TRUE(body.startsWith("Welcome to the 'No Solution' levels!  The 'No Solution' levels are levels three and "
                                "four of the three-number and four-number problem games."));
    EXPECT_TRUE(body.contains("problems have no solutions.  \n\nThe 'No Solution' levels have a practical purpose"));
    EXPECT_TRUE(body.endsWith("you know the rest must be solvable.\n\nGood luck!"));
    EXPECT_EQ(explanation->findChild<QPushButton*>("play_button")->text(), "Play!!!");
}

// Every label and text box lies inside its window, and the text boxes are read-only and scroll.
TEST_F(HelpScreens, TextFitsAndTheLongTextsScroll) {
    for (const HelpItem& h : kHelpItems) {
        SCOPED_TRACE(h.window);
        const ScreenId id = h.window == std::string("grand_overview_form") ? ScreenId::grand_overview
                            : h.window == std::string("overview_form")    ? ScreenId::puzzle_overview
                            : h.window == std::string("scoring_form")     ? ScreenId::scoring
                            : h.window == std::string("why_play_form")    ? ScreenId::why_play
                                                                          : ScreenId::tips;
        QWidget* w = d.f.context.openHelp(id);
        QApplication::processEvents();
        for (QLabel* l : w->findChildren<QLabel*>()) {
            EXPECT_TRUE(w->rect().contains(l->geometry())) << l->objectName().toStdString();
            if (l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
            }
        }
        if (auto* box = w->findChild<QPlainTextEdit*>("Text1")) {
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
            if (id == ScreenId::tips) {
                // Its lines are broken by hand: none may be broken again by the box.
                const QFontMetrics fm(box->font());
                const int room = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
                for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
                    EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
            }
            const QString before = box->toPlainText();
            box->setFocus();
            QTest::keyClicks(box, "abc");
            QTest::keyClick(box, Qt::Key_Backspace);
            EXPECT_EQ(box->toPlainText(), before);
        }
        const QPushButton* ok = w->findChild<QPushButton*>("ok_button");
        EXPECT_TRUE(w->rect().contains(ok->geometry()));
    }
}

// Lays out each paragraph of `box` at widths from narrow to wide and fails for any equation
// split over two lines; returns how many equations it looked at.
int checkEquationsStayWhole(QPlainTextEdit* box) {
    const QRegularExpression equation(
        QStringLiteral(R"(\(?\d+\)?(?:[ \x{00A0}](?:[-+x/?=]|times)[ \x{00A0}]\(?(?:\d+|\?)\)?)+)"));
    int checked = 0;
    // The blocks' own text: toPlainText() would turn non-breaking spaces into plain ones.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QString paragraph = block.text();
        for (int width = 200; width <= 640; width += 8) {
            QTextLayout layout(paragraph, box->font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
            layout.endLayout();
            auto it = equation.globalMatch(paragraph);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const int first = layout.lineForTextPosition(static_cast<int>(m.capturedStart())).lineNumber();
                const int last = layout.lineForTextPosition(static_cast<int>(m.capturedEnd()) - 1).lineNumber();
                EXPECT_EQ(first, last) << m.captured().toStdString() << " at width " << width;
                ++checked;
            }
        }
    }
    return checked;
}

// The grand overview's text as its box shows it, laid out at widths from narrow to wide:
// no equation is ever split over two lines.
TEST_F(HelpScreens, GrandOverviewKeepsEachEquationOnOneLine) {
    QWidget* w = d.f.context.openHelp(ScreenId::grand_overview);
    auto* box = w->findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("\"Ten Problem\" mode")));
    EXPECT_GT(checkEquationsStayWhole(box), 15 * 50);  // every sample of the overview, at every width
}

// The overview written in German and in Spanish keeps its samples whole just the same.
TEST_F(HelpScreens, TranslatedGrandOverviewKeepsEachEquationOnOneLine) {
    for (const char* code : {"de", "es"}) {
        SCOPED_TRACE(code);
        ScopedLanguage language(code);
        QWidget* w = d.f.context.openHelp(ScreenId::grand_overview);
        auto* box = w->findChild<QPlainTextEdit*>("Text1");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("(3, 4, 5) = 2")));
        EXPECT_GT(checkEquationsStayWhole(box), 15 * 50);
        delete w;
    }
}

// Under the pseudo-language every text of every help window and of the explanation, read on
// the screen or by a screen reader, comes from the catalogue: none is left in plain English.
TEST_F(HelpScreens, EveryTextComesFromTheCatalogue) {
    ScopedLanguage pseudo("pseudo");
    std::vector<QWidget*> windows;
    for (ScreenId id : {ScreenId::grand_overview, ScreenId::puzzle_overview, ScreenId::scoring, ScreenId::why_play,
                        ScreenId::tips})
        windows.push_back(d.f.context.openHelp(id));
    windows.push_back(d.f.context.open(ScreenId::no_solution_explanation));
    for (QWidget* w : windows) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QStringList untranslated = untranslatedTexts(w);
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
        // The long texts' boxes, which the walk does not read.
        for (const QPlainTextEdit* box : w->findChildren<QPlainTextEdit*>())
            EXPECT_FALSE(looksUntranslated(box->toPlainText())) << box->toPlainText().left(200).toStdString();
    }
}

// The grand overview's OK plays the click; the other OK buttons are silent.
TEST_F(HelpScreens, OnlyTheGrandOverviewClicks) {
    const struct { ScreenId id; bool click; } cases[] = {{ScreenId::grand_overview, true}, {ScreenId::scoring, false}};
    for (const auto& c : cases) {
        d.f.output.played.clear();
        clickAt(d.f.context.openHelp(c.id)->findChild<QPushButton*>("ok_button"));
        EXPECT_EQ(d.f.output.played == std::vector<Cue>{Cue::click}, c.click);
        // Esc goes through the same OK.
        d.f.output.played.clear();
        QTest::keyClick(d.f.context.openHelp(c.id), Qt::Key_Escape);
        EXPECT_EQ(d.f.output.played == std::vector<Cue>{Cue::click}, c.click);
    }
}

// From the Help menu the explanation stands in front of the game, which takes no input
// meanwhile; "Play!!!" shows the same game again, as it was.
TEST_F(HelpScreens, ExplanationFromTheHelpMenuGoesBackToTheGame) {
    PuzzleScreen* game = d.open(3);
    d.startProblem();
    const GameView before = view();
    d.f.state.level_menu_untouched = false;
    item("no_solution_explanation_item")->trigger();
    MainScreen* explanation = d.f.context.current();
    ASSERT_EQ(explanation->objectName(), "no_solution_form");
    EXPECT_FALSE(game->isEnabled());
    d.fast(2);
    clickAt(explanation->findChild<QPushButton*>("play_button"));
    EXPECT_EQ(d.f.context.current(), game);
    EXPECT_TRUE(game->isEnabled());
    GameView after = view();
    EXPECT_EQ(after.numbers, before.numbers);
    EXPECT_EQ(after.start, before.start);
    EXPECT_EQ(d.f.output.played.back(), Cue::click);
    EXPECT_EQ(d.f.quit_requests, 0);
}

// The explanation follows the leaving-flag rule: its close box ends the program.
TEST_F(HelpScreens, ExplanationCloseBoxEndsTheProgram) {
    d.open(3);
    item("no_solution_explanation_item")->trigger();
    d.f.context.current()->close();
    EXPECT_EQ(d.f.quit_requests, 1);
}

// The welcome screen's "Grand Overview" opens it over the welcome screen, which stays.
TEST_F(HelpScreens, WelcomeGrandOverview) {
    d.f.state.player_first_name = "Ann";
    MainScreen* welcome = d.f.context.open(ScreenId::welcome);
    auto* button = welcome->findChild<QPushButton*>("grand_overview_button");
    ASSERT_TRUE(button->isEnabled());
    clickAt(button);
    clickAt(button);
    const auto open = helpWindows("grand_overview_form");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(d.f.context.current(), welcome);
    // With the puzzle screens and the lesson in the program only the warm-up buttons may be grey.
    for (QPushButton* b : welcome->findChildren<QPushButton*>()) {
        const QString n = b->objectName();
        if (n == "basic_button" || n == "intermediate_button" || n == "advanced_button") continue;
        EXPECT_TRUE(b->isEnabled()) << n.toStdString();
    }
}

// --- first-time gates -------------------------------------------------------------------

class Gates : public HelpScreens {
protected:
    Gates() {
        d.f.state = AppState{};
        d.f.context.profile.apply_startup_values(d.f.state);
    }
    MainScreen* signIn() {
        auto* startup = d.f.context.open(ScreenId::startup);
        QTest::keyClick(startup, Qt::Key_Space);
        return d.f.context.current();
    }
    void signInNew(const char* name) {
        MainScreen* s = signIn();
        QTest::keyClicks(s->findChild<QLineEdit*>("player_name_textbox"), QString::fromLatin1(name));
        QTest::keyClick(s->findChild<QLineEdit*>("player_name_textbox"), Qt::Key_Return);
    }
    void signInFromRoster(const char* name) {
        auto* list = signIn()->findChild<QListWidget*>("player_name_list");
        const auto items = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        emit list->itemDoubleClicked(items.front());
    }
    QString current() const { return d.f.context.current()->objectName(); }
    void chooseLevel(int code) {
        for (QAction* a : d.f.context.current()->findChildren<QAction*>("level_item"))
            if (a->property("game_code").toInt() == code) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no level item " << code;
    }
    void pressPlay() { clickAt(d.f.context.current()->findChild<QPushButton*>("play_button")); }
};

// A new player: the lesson before the first puzzle game, the explanation before the first
// game of level 3; later choices of those levels go straight to the game.
TEST_F(Gates, NewPlayerSeesTheTutorialThenTheExplanationOnce) {
    signInNew("Ann");
    ASSERT_EQ(current(), "welcome_form");
    clickAt(d.f.context.current()->findChild<QPushButton*>("main_game_command"));
    ASSERT_EQ(current(), "instructions_form");
    clickAt(d.f.context.current()->findChild<QPushButton*>("skip_ommand"));
    ASSERT_EQ(current(), "threeDM");
    EXPECT_EQ(d.f.state.game_code, 1);
    EXPECT_EQ(d.f.state.trial_seconds, 150);

    chooseLevel(3);
    ASSERT_EQ(current(), "no_solution_form");
    pressPlay();
    ASSERT_EQ(current(), "threeDM");
    EXPECT_EQ(d.f.state.game_code, 3);
    EXPECT_EQ(d.f.state.trial_seconds, 150);
    EXPECT_EQ(d.screen()->level(), 3);

    for (int code : {4, 7, 3}) {
        chooseLevel(code);
        EXPECT_EQ(current(), code == 7 ? "threeD4" : "threeDM") << code;
    }
    EXPECT_EQ(d.f.quit_requests, 0);
}

// A level chosen before the lesson was ever seen: the lesson, then level 1 of the three-number game.
TEST_F(Gates, LevelChosenBeforeTheTutorial) {
    d.f.state.player_name = d.f.state.player_first_name = "Ann";
    d.f.context.open(ScreenId::score);
    chooseLevel(7);
    ASSERT_EQ(current(), "instructions_form");
    auto* tutorial = static_cast<PuzzleTutorial*>(d.f.context.current());
    tutorial->timer()->stop();
    for (int i = 0; i < 40; ++i) tutorial->onTick();
    clickAt(tutorial->findChild<QPushButton*>("skip_ommand"));
    EXPECT_EQ(current(), "threeDM");
    EXPECT_EQ(d.f.state.game_code, 1);
    EXPECT_TRUE(d.f.state.puzzle_instructions_seen);
}

// Returning players: the flags come back from the log, so only what they never saw is shown.
TEST_F(Gates, ReturningPlayers) {
    const struct { int last_code; int chosen; const char* first_screen; const char* opens; } cases[] = {
        {3, 4, "threeDM", "threeDM"},          // has played a level with unsolvable problems
        {7, 3, "threeD4", "threeDM"},
        {1, 3, "threeDM", "no_solution_form"},  // puzzles yes, unsolvable levels never
        {-1, 3, "welcome_form", "no_solution_form"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last_code);
        d.f.closeAll();
        d.f.state = AppState{};
        d.f.context.profile.apply_startup_values(d.f.state);
        std::string log = logLine("Bob", c.last_code);
        if (c.last_code < 0) log = logLine("Bob", 2) + log;  // a puzzle game before the warm-up
        d.f.writeLog(log);
        signInFromRoster("Bob");
        ASSERT_EQ(current(), c.first_screen);
        if (c.last_code < 0) {
            clickAt(d.f.context.current()->findChild<QPushButton*>("main_game_command"));
            ASSERT_EQ(current(), "threeDM");  // the lesson was seen in an earlier run
        }
        chooseLevel(c.chosen);
        EXPECT_EQ(current(), c.opens);
    }
}

} // namespace

namespace {

// Help > Instructions > "Puzzle Game" on a four-number game under way: the lesson stands in
// front, and its Skip goes back to the same game, level and problem.
TEST_F(HelpScreens, PuzzleLessonFromTheHelpMenuKeepsTheGame) {
    PuzzleScreen* game = d.open(6);
    d.startProblem();
    const GameView before = view();
    item("puzzle_instructions_item")->trigger();
    ASSERT_EQ(d.f.context.current()->objectName(), "instructions_form");
    EXPECT_FALSE(game->isEnabled());
    auto* lesson = static_cast<PuzzleTutorial*>(d.f.context.current());
    lesson->timer()->stop();
    for (int i = 0; i < 12; ++i) lesson->onTick();
    clickAt(lesson->findChild<QPushButton*>("skip_ommand"));
    ASSERT_EQ(d.f.context.current(), game);
    EXPECT_TRUE(game->isEnabled());
    EXPECT_EQ(d.f.state.game_code, 6);
    EXPECT_EQ(view().numbers, before.numbers);
    EXPECT_EQ(view().target, before.target);
    EXPECT_EQ(view().start, before.start);
    // The game goes on: its menus work again.
    item("scoring_item")->trigger();
    EXPECT_EQ(helpWindows("scoring_form").size(), 1u);
    EXPECT_EQ(d.f.quit_requests, 0);
}

} // namespace
