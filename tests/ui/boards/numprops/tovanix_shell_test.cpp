#include "suite_settings.h"
#include "tovanix_test_support.h"

#include "ui/boards/sidegame/definitions_form.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

namespace zentaro::testing {
namespace {

class TovanixShellTest : public TovanixFixture {
protected:
    void startUp() {
        f.context.open(ScreenId::startup);
        QTest::keyClick(f.context.current(), Qt::Key_Space);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(f.context.current()->objectName(), QStringLiteral("name_form"));
    }
};

// A returning player whose last game was a time trial of level three signs in with Enter
// on the highlighted name: the game screen opens on level three, "Time Trial Game" checked.
TEST_F(TovanixShellTest, EnterOnRosterNameRestoresLevelAndKind) {
    f.writeLog("\"Bo\",\"03-01-1998\",5,#FALSE#,900\r\n"
               "\"Cy Day\",\"03-02-1998\",-1,#FALSE#,1000\r\n"
               "\"Cy Day\",\"03-03-1998\",1,#TRUE#,700\r\n");
    startUp();
    auto* list = f.context.current()->findChild<QListWidget*>("player_name_list");
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(1);
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("Cy Day"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NumberPropForm* s = current();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->level(), 3);
    EXPECT_TRUE(f.state.time_trial);
    EXPECT_EQ(f.state.game_mode, 2);
    EXPECT_EQ(f.state.games_finished, 2);
    EXPECT_TRUE(f.state.time_trial_played);
    EXPECT_TRUE(s->findChild<QAction*>("time_trial_item")->isChecked());
    EXPECT_EQ(f.state.trial_seconds, 120);
    EXPECT_EQ(f.state.player_first_name, "Cy");
}

// Sign-in restore cases: level and kind from the last line, counts from all lines.
TEST_F(TovanixShellTest, RestoreTable) {
    struct Case {
        const char* log;
        int game_code;
        bool time_trial;
        int games;
        bool trial_played;
    };
    const Case cases[] = {
        {"\"Al\",\"01-01-1998\",7,#FALSE#,500\r\n", 7, false, 1, false},
        {"\"Al\",\"01-01-1998\",3,#TRUE#,500\r\n\"Al\",\"01-02-1998\",0,#FALSE#,900\r\n", 0, false, 2, true},
        {"\"Al\",\"01-01-1998\",-1,#FALSE#,500\r\n\"Zed\",\"01-02-1998\",4,#TRUE#,900\r\n", -1, false, 1, false},
    };
    for (const Case& c : cases) {
        AppState s;
        tovanixProfile().apply_startup_values(s);
        s.combat_game = true;
        ResultsLog log(f.logPath().toStdString(), 5);
        f.writeLog(c.log);
        tovanixProfile().apply_restore(s, log.summarize("Al"));
        EXPECT_EQ(s.game_code, c.game_code) << c.log;
        EXPECT_EQ(s.time_trial, c.time_trial) << c.log;
        EXPECT_EQ(s.ten_problem_game, !c.time_trial) << c.log;
        EXPECT_FALSE(s.combat_game);
        EXPECT_EQ(s.games_finished, c.games) << c.log;
        EXPECT_EQ(s.time_trial_played, c.trial_played) << c.log;
    }
}

// A new player goes from sign-in straight to level one; tovax.txt is created at start-up.
TEST_F(TovanixShellTest, NewPlayerGoesStraightToTheGame) {
    startUp();
    EXPECT_TRUE(QFile::exists(f.logPath()));
    EXPECT_TRUE(f.logPath().endsWith(QStringLiteral("tovax.txt")));
    auto* box = f.context.current()->findChild<QLineEdit*>("player_name_textbox");
    QTest::keyClicks(box, QStringLiteral("Dee Fox"));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NumberPropForm* s = current();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->level(), 1);
    EXPECT_EQ(f.state.game_type_name, "Ten Problem Game");
}

// The score screen of tovanix: titles, its Level and Help menus, and Play Again.
TEST_F(TovanixShellTest, ScoreScreenTitlesMenusAndPlayAgain) {
    f.writeLog("\"Ann Lee\",\"03-01-1998\",3,#FALSE#,1090\r\n");
    f.state.game_code = 3;
    chooseGameKind(f.state, GameKind::ten_problem);
    f.state.last_game_score = 1090;
    MainScreen* score = f.context.open(ScreenId::score);
    EXPECT_EQ(score->windowTitle(), QStringLiteral("Tovanix - Level 5") + QString(26, ' ') + "Ann Playing" +
                                        QString(26, ' ') + "Ten Problem Game");
    EXPECT_EQ(score->findChild<QLabel*>("level_label")->text(), QStringLiteral("Ten Problem Game"));
    EXPECT_EQ(score->findChild<QLabel*>("level_number_label")->text(), QStringLiteral(" LEVEL 5"));
    QStringList menus;
    for (QAction* a : score->menuBar()->actions()) menus << a->text();
    // The captions as the design gives them, each with its Alt key marked; the class's results
    // only where the school lets pupils see them.
    EXPECT_EQ(menus, (QStringList{"&Level", "&Help", "&Exit"}));
    {
        const PupilsSeeResults allowed;
        MainScreen* again = f.context.open(ScreenId::score);
        QStringList shown;
        for (QAction* a : again->menuBar()->actions()) shown << a->text();
        EXPECT_EQ(shown, (QStringList{"&Level", "&Help", "&Exit", "&Class Results"}));
        score = again;
    }
    auto* play = score->findChild<QPushButton*>("PLAY_AGAIN_COMMAND");
    EXPECT_EQ(play->text(), QStringLiteral("Play Again"));
    // Each level item says once whether its clues are shown.
    QStringList levels;
    for (QAction* a : score->findChild<QMenu*>("level_menu")->actions()) levels << a->text();
    EXPECT_EQ(levels, (QStringList{"level one - classify numbers - with clues",
                                   "level two - classify numbers - without clues",
                                   "level three - numbers 1-10 with clues", "level four - numbers 1-10 without clues",
                                   "level five - numbers 1-25 with clues", "level six - numbers 1-25 without clues",
                                   "level seven - numbers 1-100 with clues", "level eight - numbers 1-100 without clues",
                                   "level nine - numbers 1-100 fill in the blank"}));

    // Help opens the glossary beside it.
    for (QAction* a : score->findChildren<QAction*>("help_item"))
        if (a->text() == QLatin1String("Scoring")) a->trigger();
    ASSERT_NE(DefinitionsForm::current(), nullptr);
    EXPECT_EQ(DefinitionsForm::current()->windowTitle(), QStringLiteral("Scoring"));
    DefinitionsForm::current()->close();

    ASSERT_TRUE(clickAt(play));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NumberPropForm* s = current();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->level(), 5);
}

// The game screen's Help and Glossary items open their topics; a second choice shows its topic
// in the open window.
TEST_F(TovanixShellTest, GlossaryFromTheGameScreen) {
    NumberPropForm* s = open(-1);
    QAction* cubes = nullptr;
    for (QAction* a : s->findChildren<QAction*>("glossary_item"))
        if (a->text() == QLatin1String("Cubes")) cubes = a;
    ASSERT_NE(cubes, nullptr);
    cubes->trigger();
    DefinitionsForm* d = DefinitionsForm::current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Glossary"));
    EXPECT_EQ(d->titleLabel()->text(), QStringLiteral("Cubes"));
    EXPECT_TRUE(d->textBox()->toPlainText().startsWith(
        QStringLiteral("Cubes are the product of a number multiplied by itself twice.")));
    for (QAction* a : s->findChildren<QAction*>("help_item"))
        if (a->text() == QLatin1String("Why Play?")) a->trigger();
    EXPECT_EQ(DefinitionsForm::current(), d);
    EXPECT_EQ(d->titleLabel()->text(), QStringLiteral("Why Play?")) << "the open window changes topic";
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Why Play?"));
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The game keeps running while the glossary is open: Timer1 still reveals.
    for (QAction* a : s->findChildren<QAction*>("glossary_item"))
        if (a->text() == QLatin1String("Non-Prime Numbers")) a->trigger();
    EXPECT_EQ(DefinitionsForm::current()->titleLabel()->text(), QStringLiteral("Non-prime Numbers"));
    EXPECT_TRUE(DefinitionsForm::current()->textBox()->toPlainText().endsWith(QStringLiteral("96, 98, 99")));
    startAndReveal(s);
    DefinitionsForm::current()->close();
}

} // namespace
} // namespace zentaro::testing
