/*
 * Drives the fendorra shell around the game board: start-up and sign-in through the name form,
 * restoring a player's settings from the results log, the score screen, and the Help and Glossary
 * windows. Tests prepare a log with f.writeLog before start-up or restore, then read the outcome
 * from the shared state `f.state` and the current screen. Screens replace one another by deferred
 * deletion, so every step that changes screen flushes DeferredDelete events before reading
 * f.context.current(). signInFromList expects startUp to have run first, because it looks for the
 * name form's list on the current screen.
 */
#include "fendorra_test_support.h"
#include "suite_settings.h"

#include "ui/screens/settings_menus.h"
#include "ui/boards/functions/fendorra_glossary.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTextEdit>

namespace zentaro::testing {
namespace {

class FendorraShellTest : public FendorraFixture {
protected:
    // Applies the profile's start-up values, opens the start-up screen and dismisses it with
    // Space. The flush deletes the start-up screen so that the name form is the current screen,
    // which the assertion then checks.
    void startUp() {
        fendorraProfile().apply_startup_values(f.state);
        f.context.open(ScreenId::startup);
        QTest::keyClick(f.context.current(), Qt::Key_Space);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(f.context.current()->objectName(), QStringLiteral("name_form"));
    }
    // Picks a returning player by row rather than by typing. The row's text must equal `name`
    // before Return signs in, so a change in the list's order fails here instead of signing in
    // someone else.
    void signInFromList(int row, const QString& name) {
        auto* list = f.context.current()->findChild<QListWidget*>("player_name_list");
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(row);
        ASSERT_EQ(list->currentItem()->text(), name);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// First run with an empty fendo.txt: a new name goes straight to level one with a hint delay
// of 30 seconds, and the first problem is the y = 2x demonstration.
TEST_F(FendorraShellTest, NewPlayerStartsOnLevelOneWithTheDemonstration) {
    startUp();
    // The log file exists once start-up has run, before any game is played.
    EXPECT_TRUE(QFile::exists(f.logPath()));
    EXPECT_TRUE(f.logPath().endsWith(QStringLiteral("fendo.txt")));
    auto* box = f.context.current()->findChild<QLineEdit*>("player_name_textbox");
    QTest::keyClicks(box, QStringLiteral("Dee Fox"));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SeriesForm* s = current();
    ASSERT_NE(s, nullptr);
    // A new name takes the start-up defaults: game code 1, which is the first level item; a
    // 30-second delay, which is the sixth Hint Delay item; and the ten-problem game.
    EXPECT_EQ(f.state.game_code, 1);
    EXPECT_EQ(f.state.hint_delay, 30);
    EXPECT_TRUE(s->level_items[0]->isChecked());
    EXPECT_EQ(s->menus().settings()->hint_delay_items[5]->text(), QStringLiteral("30 Seconds"));
    EXPECT_TRUE(s->menus().settings()->hint_delay_items[5]->isChecked());
    EXPECT_TRUE(s->menus().settings()->ten_problem_item->isChecked());
    startAndReveal(s);
    // The comparison is exact: the formula text has two spaces after the equals sign and a
    // trailing space.
    EXPECT_EQ(s->problem()->formula_text, "y =  2x ");
    EXPECT_TRUE(shown(s, "initial_instructions_textbox"));
}

// A returning player whose last line is group practice 3 at hint delay 10: the game opens on
// "Function Group 3" with "10 Seconds" checked, and no demonstration.
TEST_F(FendorraShellTest, ReturningPlayerRestoresGroupPracticeAndHintDelay) {
    // Each line has six fields: name, date, game code, a #TRUE#/#FALSE# time-trial flag, score and
    // hint delay. The last of Cy Day's lines (-23, hint delay 10) sets the game, and Bo's line is
    // ignored for Cy Day.
    f.writeLog("\"Cy Day\",\"03-01-1998\",4,#TRUE#,700,30\r\n"
               "\"Bo\",\"03-01-1998\",2,#FALSE#,900,15\r\n"
               "\"Cy Day\",\"03-02-1998\",-23,#FALSE#,1000,10\r\n");
    startUp();
    signInFromList(1, QStringLiteral("Cy Day"));  // the list is sorted
    SeriesForm* s = current();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(f.state.game_code, -23);
    EXPECT_EQ(f.state.hint_delay, 10);
    // Game code -23 is Function Group 3, so the third group item, at index 2, is checked.
    EXPECT_TRUE(s->group_items[2]->isChecked());
    EXPECT_EQ(s->menus().settings()->hint_delay_items[1]->text(), QStringLiteral("10 Seconds"));
    EXPECT_TRUE(s->menus().settings()->hint_delay_items[1]->isChecked());
    EXPECT_TRUE(s->menus().settings()->ten_problem_item->isChecked());
    // The level text is padded on the right with 11 spaces.
    EXPECT_EQ(text(s, "game_level_label"), QStringLiteral(" Function Group 3") + QString(11, ' '));
    // games_finished counts Cy Day's two lines. time_trial_played comes from the earlier #TRUE#
    // line, even though the last line is #FALSE#.
    EXPECT_EQ(f.state.games_finished, 2);
    EXPECT_TRUE(f.state.time_trial_played);
    EXPECT_FALSE(f.state.first_problem_demo);
    startAndReveal(s);
    EXPECT_FALSE(shown(s, "initial_instructions_textbox"));
    // Function Group 3 draws its problems from families 9 to 11.
    EXPECT_GE(s->problem()->family, 9);
    EXPECT_LE(s->problem()->family, 11);
}

// Restore cases: game, kind and hint delay from the last line; a line of another program's
// log (five fields) is not read as a fendorra line.
TEST_F(FendorraShellTest, RestoreTable) {
    // Each case gives a log and the state that restoring player Al must produce from it.
    struct Case {
        const char* log;
        int game_code;
        bool time_trial;
        int hint_delay;
        int games;
        bool demo;
    };
    // In the second case the later Al line wins (12, #FALSE#, 55) even though the first was a time
    // trial, and both lines count as games. The third case has no line for Al, so the start-up
    // values stay: game code 1, 30 seconds, no games, and the demonstration still to come.
    const Case cases[] = {
        {"\"Al\",\"01-01-1998\",-1,#TRUE#,500,1000\r\n", -1, true, 1000, 1, false},
        {"\"Al\",\"01-01-1998\",7,#TRUE#,500,20\r\n\"Al\",\"01-02-1998\",12,#FALSE#,900,55\r\n", 12, false, 55, 2, false},
        {"\"Zed\",\"01-02-1998\",4,#TRUE#,900,5\r\n", 1, false, 30, 0, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh state. combat_game is set beforehand so that the check below
        // shows that restore clears it.
        AppState s;
        fendorraProfile().apply_startup_values(s);
        s.combat_game = true;
        f.writeLog(c.log);
        fendorraProfile().apply_restore(s, fendorraProfile().log().summarize("Al"));
        EXPECT_EQ(s.game_code, c.game_code) << c.log;
        EXPECT_EQ(s.time_trial, c.time_trial) << c.log;
        EXPECT_EQ(s.hint_delay, c.hint_delay) << c.log;
        EXPECT_FALSE(s.combat_game);
        EXPECT_EQ(s.games_finished, c.games) << c.log;
        EXPECT_EQ(s.first_problem_demo, c.demo) << c.log;
    }
}

// The score screen: window title, level labels for a level, one function and a group, its
// Help menu without a Level menu, and Play Again back into the same game.
TEST_F(FendorraShellTest, ScoreScreenLabelsMenusAndPlayAgain) {
    struct Case {
        int game_code;
        bool time_trial;
        QString game_label;
        QString level_label;
        QString level_text;
    };
    // Level labels differ by kind: "LEVEL" in upper case for a level, and two spaces before the
    // number for a function or a group. level_text is the padded status text, which the window
    // title repeats.
    const Case cases[] = {
        {3, false, "Ten Problem Game", " LEVEL 3", " Level 3" + QString(23, ' ')},
        {-4, true, "Time Trial Game", "Function  4", " Function 4" + QString(17, ' ')},
        {-23, false, "Ten Problem Game", "Function Group  3", " Function Group 3" + QString(11, ' ')},
    };
    // Each pass rewrites the log with a single line and opens a new score screen. The last case,
    // -23, leaves the screen that the rest of the test uses.
    for (const Case& c : cases) {
        f.writeLog("\"Ann Lee\",\"03-01-1998\"," + std::to_string(c.game_code) + "," +
                   (c.time_trial ? "#TRUE#" : "#FALSE#") + ",1090,30\r\n");
        f.state.game_code = c.game_code;
        chooseGameKind(f.state, c.time_trial ? GameKind::time_trial : GameKind::ten_problem);
        f.state.game_type_name = c.game_label.toStdString();
        f.state.last_game_score = 1090;
        MainScreen* score = f.context.open(ScreenId::score);
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->windowTitle(),
                  "Fendorra - " + c.level_text + "Ann Playing" + QString(26, ' ') + c.game_label);
        EXPECT_EQ(score->findChild<QLabel*>("level_label")->text(), c.game_label);
        EXPECT_EQ(score->findChild<QLabel*>("level_number_label")->text(), c.level_label);
    }
    MainScreen* score = f.context.current();
    QStringList menus;
    for (QAction* a : score->menuBar()->actions()) menus << a->text();
    // The captions as the design gives them, each with its Alt key marked; the class's results
    // only where the school lets pupils see them.
    EXPECT_EQ(menus, (QStringList{"&Help", "&Exit"}));
    {
        // A score screen opened while `allowed` exists adds Class Results to the menu bar. After
        // the block, `score` still points at that screen, and the Help menu and About box below
        // are read from it.
        const PupilsSeeResults allowed;
        score = f.context.open(ScreenId::score);
        QStringList shown;
        for (QAction* a : score->menuBar()->actions()) shown << a->text();
        EXPECT_EQ(shown, (QStringList{"&Help", "&Exit", "&Class Results"}));
    }
    QStringList help;
    for (QAction* a : score->findChild<QMenu*>("help_menu")->actions()) help << a->text();
    EXPECT_EQ(help, (QStringList{"Instructions", "Scoring", "Combat! Game Instructions", "Why Play?",
                                 "Game Tips and Strategies", "About Fendorra"}));
    // The score screen's About box uses the suite's title, and its text names the game.
    score->findChild<QAction*>("about_item")->trigger();
    ASSERT_FALSE(f.dialogs.shown.empty());
    EXPECT_EQ(f.dialogs.shown.back().title, QStringLiteral("About Zentaro - Math Edition"));
    EXPECT_TRUE(f.dialogs.shown.back().text.contains(QStringLiteral("Fendorra")));
    EXPECT_TRUE(f.dialogs.shown.back().text.contains(QStringLiteral("Orlumet Software")));
    // Play Again returns to the game of the last score shown, Function Group 3, with its group
    // item checked.
    auto* play = score->findChild<QPushButton*>("PLAY_AGAIN_COMMAND");
    EXPECT_EQ(play->text(), QStringLiteral("Play Again"));
    ASSERT_TRUE(clickAt(play));
    SeriesForm* s = settle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(f.state.game_code, -23);
    EXPECT_TRUE(s->group_items[2]->isChecked());
}

// Help and Glossary items open their topics in the shared glossary window; the game's About
// box is its own.
TEST_F(FendorraShellTest, HelpAndGlossaryTopics) {
    SeriesForm* s = open(1);
    // Several actions share an object name, so each one is found by both name and caption. A
    // topic's title can differ from its caption: "Remainders" opens "Remainder After Division".
    struct Case {
        const char* item;
        const char* caption;
        QString window_title;
        QString title;
        QString starts_with;
    };
    const Case cases[] = {
        {"glossary_item", "Factors", "Glossary", "Factors",
         "The factors of a number are the integers that can be divided into the number evenly."},
        {"glossary_item", "Prime Numbers", "Glossary", "Prime Numbers",
         "Prime numbers are counting numbers that have exactly two factors.  \ne.g. 2, 3, 5, 7, 11"},
        {"glossary_item", "Integers", "Glossary", "Integers",
         "The integers are the whole numbers: 0, the counting numbers 1, 2, 3, ... and the negative numbers"},
        {"glossary_item", "Largest Factor Besides Itself", "Glossary", "Largest Factor Besides Itself",
         "The largest factor of a number besides itself is the largest number, other than the number itself, "
         "that divides it evenly."},
        {"glossary_item", "Remainders", "Glossary", "Remainder After Division", "A remainder after division is"},
        {"glossary_item", "Number Bases", "Glossary", "Number Bases",
         "We usually write numbers in base ten"},
        {"glossary_item", "Largest Prime Not Bigger Than x", "Glossary", "Largest Prime Not Bigger Than x",
         "The largest prime number that is not bigger than x is the first prime number you meet when you count "
         "down from x."},
        // The instructions are help: their window is named for them, not "Glossary".
        {"help_item", "Instructions", "Instructions", "Instructions", "Welcome to the Fendorra game!"},
        {"help_item", "Scoring", "Scoring", "Scoring", "Each problem is worth a maximum of 100 points"},
        {"help_item", "Combat! Game Instructions", "Combat! Game Instructions", "Combat! Game Instructions",
         "Combat! is a two-player, head-to-head version of the Fendorra game."},
        {"help_item", "Why Play?", "Why Play?", "Why Play?", "Functions are one of the most important ideas"},
        {"help_item", "Game Tips and Strategies", "Game Tips and Strategies", "Game Tips and Strategies",
         "1. Practise a function under Individual Function Practice"},
    };
    for (const Case& c : cases) {
        QAction* a = action(s, c.item, QString::fromLatin1(c.caption));
        ASSERT_NE(a, nullptr) << c.caption;
        a->trigger();
        // The window that the trigger just opened is read, then closed and flushed, so the next
        // case reads the window its own trigger opens.
        DefinitionsForm* d = DefinitionsForm::current();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), c.window_title) << c.caption;
        EXPECT_EQ(d->titleLabel()->text(), c.title) << c.caption;
        EXPECT_TRUE(d->textBox()->toPlainText().startsWith(c.starts_with)) << c.caption;
        d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Entry 19 of the glossary texts holds the numbered tips.
    const QString tips = fendorraGlossary().texts[19];
    // The tips are numbered 1, 2, 3, ... with no number left out.
    int expected = 1;
    // Only lines that begin with a digit are counted. Each must begin with the next number
    // followed by a period and a space, so after tips 1 to 7 `expected` reads 8.
    for (const QString& line : tips.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || !line.front().isDigit()) continue;
        EXPECT_TRUE(line.startsWith(QString::number(expected) + QStringLiteral(". "))) << line.toStdString();
        ++expected;
    }
    EXPECT_EQ(expected, 8);
    EXPECT_TRUE(tips.contains(QStringLiteral("3. Play the Combat! version with a friend.")));
    EXPECT_TRUE(tips.contains(QStringLiteral("7. Pass the game on to your friends.")));
    // On the game board, About opens a box with the game's own title, unlike the score screen's
    // box.
    s->findChild<QAction*>("about_item")->trigger();
    EXPECT_EQ(f.dialogs.shown.back().title, QStringLiteral("About Fendorra"));
}

} // namespace
} // namespace zentaro::testing
