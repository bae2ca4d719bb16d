#include "fendorra_test_support.h"

namespace zentaro::testing {
namespace {

class FendorraCombatTest : public FendorraFixture {
protected:
    SeriesForm* startCombat(int game_code) {
        SeriesForm* s = open(game_code, GameKind::combat);
        EXPECT_TRUE(f.state.combat_game);
        startAndReveal(s);
        return s;
    }
    static QPushButton* skip(SeriesForm* s) { return s->findChild<QPushButton*>("skip_problem_command"); }
    // Only the right choice (and `also`) remain, the right one framed in yellow, the rule shown.
    void expectSolutionShown(SeriesForm* s, int also = 0) {
        for (int place = 1; place <= 5; ++place)
            EXPECT_EQ(shown(choice(s, place)), place == s->rightChoice() || place == also) << place;
        EXPECT_TRUE(shown(s, "puzzle_square_yellow_combat"));
        EXPECT_EQ(s->findChild<QWidget*>("puzzle_square_yellow_combat")->geometry().center(),
                  s->puzzle_square_background[static_cast<std::size_t>(11 + s->rightChoice())]->geometry().center());
        EXPECT_EQ(text(s, "formula_label"), QString::fromStdString(s->problem()->formula_text));
        EXPECT_TRUE(shown(s, "formula_label"));
        EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
        EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
        EXPECT_TRUE(s->startButton().shown());
        EXPECT_FALSE(shown(skip(s)));
    }
};

// Combat is played on level one; a buzzer during the reveal is ignored, and after it the
// players may buzz.
TEST_F(FendorraCombatTest, LevelOneBuzzOnlyAfterTheReveal) {
    SeriesForm* s = open(1, GameKind::combat);
    ASSERT_TRUE(clickAt(startButton(s)));
    for (int i = 0; i < 5; ++i) {
        f.clock.advance(0.1);
        s->onFastTick();
        QTest::keyClick(s, Qt::Key_P);
        QTest::keyClick(s, Qt::Key_Q);
    }
    EXPECT_TRUE(s->game().revealing());
    EXPECT_FALSE(s->game().combat().answering());
    EXPECT_EQ(s->game().combat().buzzCount(), 0);
    reveal(s);
    EXPECT_TRUE(shown(s, "p_player_label"));
    EXPECT_EQ(s->findChild<QLabel*>("q_player_label")->pos(), QPoint(132, 175));
    EXPECT_TRUE(shown(skip(s)));
    EXPECT_TRUE(skip(s)->isEnabled());
    EXPECT_EQ(s->findChild<QWidget*>("correct_image")->y(), 300);
    // From the start the top line says that either player may buzz; before a buzz a choice
    // only beeps, with no message of its own.
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("You must type in P or Q"));
    EXPECT_TRUE(shown(s, "instruction_label"));
    const QString style = s->findChild<QLabel*>("instruction_label")->styleSheet();
    const int beeps = s->controller().beeps();
    ASSERT_TRUE(clickAt(choice(s, 1)));
    EXPECT_EQ(s->controller().beeps(), beeps + 1);
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("You must type in P or Q"));
    EXPECT_EQ(s->findChild<QLabel*>("instruction_label")->styleSheet(), style);
    QTest::keyClick(s, Qt::Key_Q);
    ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::q);
    EXPECT_FALSE(shown(skip(s))) << "buzzing in hides Skip Problem";
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Player Q please click on the correct answer."));
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    EXPECT_EQ(text(s, "q_player_score_label"), QStringLiteral("Score 1"));
    EXPECT_EQ(text(s, "time_bonus"), QStringLiteral("Q's Score  1"));
    EXPECT_TRUE(shown(s, "formula_label"));
    tick(s);
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
}

// "Skip Problem" before anyone buzzes: the rule and the right choice show, nobody's points
// change, the start button reads "Next Problem".
TEST_F(FendorraCombatTest, SkipShowsTheRuleAndTheRightChoice) {
    SeriesForm* s = startCombat(-5);
    ASSERT_TRUE(clickAt(skip(s)));
    expectSolutionShown(s);
    EXPECT_EQ(s->game().combat().score(CombatPlayer::p), 0);
    EXPECT_EQ(s->game().combat().score(CombatPlayer::q), 0);
    EXPECT_EQ(text(s, "total_game_score_label"), QStringLiteral("P's Score  0"));
    EXPECT_FALSE(s->game().clockRunning());
    for (int place = 1; place <= 5; ++place) EXPECT_EQ(pointerOf(choice(s, place)), Pointer::no_drop);
    QTest::keyClick(s, Qt::Key_P);
    EXPECT_FALSE(s->game().combat().answering()) << "nobody buzzes into a shown problem";
    // The next problem plays as usual.
    startAndReveal(s);
    EXPECT_FALSE(shown(s, "puzzle_square_yellow_combat"));
    EXPECT_FALSE(shown(s, "formula_label"));
    EXPECT_TRUE(shown(skip(s)));
}

// P misses (-1), Skip comes back for the steal; Q misses too (-1): the right choice is framed,
// Q's clicked choice stays with its cross, every other choice hides, the rule shows.
TEST_F(FendorraCombatTest, TwoMissesShowTheSolution) {
    SeriesForm* s = startCombat(3);
    QTest::keyClick(s, Qt::Key_P);
    const int first = wrongChoice(s, 0);
    const int second = wrongChoice(s, 1);
    ASSERT_TRUE(clickAt(choice(s, first)));
    EXPECT_EQ(text(s, "p_player_score_label"), QStringLiteral("Score -1"));
    EXPECT_TRUE(shown(s->Big_red_X[static_cast<std::size_t>(first)]));
    EXPECT_TRUE(shown(skip(s)));
    EXPECT_TRUE(skip(s)->isEnabled());
    EXPECT_TRUE(s->game().combat().stealRunning());
    EXPECT_FALSE(shown(s, "formula_label"));
    // During the steal the top line names the player who may act.
    EXPECT_EQ(text(s, "instruction_label"),
              QStringLiteral("Player Q may steal: press the \"Q\" key if you see the answer."));
    QTest::keyClick(s, Qt::Key_Q);
    ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::q);
    EXPECT_FALSE(shown(skip(s)));
    ASSERT_TRUE(clickAt(choice(s, second)));
    EXPECT_EQ(text(s, "q_player_score_label"), QStringLiteral("Score -1"));
    expectSolutionShown(s, second);
    EXPECT_TRUE(shown(s->Big_red_X[static_cast<std::size_t>(second)]));
    EXPECT_FALSE(shown(s->Big_red_X[static_cast<std::size_t>(first)]));
}

// A time-out on the second buzz and a steal that runs out both end on the solution.
TEST_F(FendorraCombatTest, TimeOutsShowTheSolution) {
    for (bool steal_runs_out : {false, true}) {
        SeriesForm* s = startCombat(-21);
        QTest::keyClick(s, Qt::Key_Q);
        wait(s, 5.0);
        EXPECT_TRUE(s->game().combat().holder() == CombatPlayer::q) << "5 seconds to answer";
        wait(s, 1.0);
        EXPECT_EQ(text(s, "q_player_score_label"), QStringLiteral("Score -1"));
        ASSERT_TRUE(s->game().combat().stealRunning());
        EXPECT_EQ(text(s, "instruction_label"),
                  QStringLiteral("Sorry, Player Q, you took too long.  Player P may steal: press \"P\"."));
        if (steal_runs_out) {
            wait(s, 11.0);
        } else {
            QTest::keyClick(s, Qt::Key_P);
            wait(s, 6.0);
            EXPECT_EQ(text(s, "p_player_score_label"), QStringLiteral("Score -1"));
        }
        expectSolutionShown(s);
    }
}

// A new player who starts with combat gets no explanation box over the combat panel; the
// y = 2x demonstration waits for the first one-player game.
TEST_F(FendorraCombatTest, NoDemonstrationInCombat) {
    f.state.first_problem_demo = true;
    SeriesForm* s = startCombat(1);
    EXPECT_FALSE(shown(s, "initial_instructions_textbox"));
    EXPECT_TRUE(f.state.first_problem_demo);
    EXPECT_TRUE(clickAt(skip(s))) << "Skip Problem is not covered";
    tick(s);
    ASSERT_TRUE(clickAt(startButton(s)));
    reveal(s);
    QTest::keyClick(s, Qt::Key_P);
    EXPECT_TRUE(clickAt(choice(s, s->rightChoice())));

    s = open(1);
    startAndReveal(s);
    EXPECT_TRUE(shown(s, "initial_instructions_textbox"));
    EXPECT_FALSE(f.state.first_problem_demo);
}

// Two players finish a game: the first to five points wins, nothing is written, and Play
// Again starts a new combat game's first problem at once.
TEST_F(FendorraCombatTest, TwoPlayersFinishAGame) {
    SeriesForm* s = open(7, GameKind::combat);
    const Qt::Key keys[] = {Qt::Key_Q, Qt::Key_P, Qt::Key_Q, Qt::Key_Q, Qt::Key_P, Qt::Key_Q, Qt::Key_Q};
    for (Qt::Key key : keys) {
        startAndReveal(s);
        QTest::keyClick(s, key);
        wait(s, 1.0);
        ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
        tick(s);
    }
    EXPECT_EQ(s->game().combat().score(CombatPlayer::q), 5);
    EXPECT_EQ(s->game().combat().score(CombatPlayer::p), 2);
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Play Again"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Click on the Play Again button to start another game."));
    EXPECT_EQ(text(s, "advanced_well_done_label"), QStringLiteral("Well Done, Player Q!!! "));
    EXPECT_TRUE(shown(s, "chalk_board"));
    EXPECT_EQ(f.readLog(), "");
    ASSERT_TRUE(clickAt(startButton(s)));
    SeriesForm* fresh = settle();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->game().problemIndex(), 1);
    EXPECT_TRUE(fresh->game().revealing());
    EXPECT_EQ(text(fresh, "total_game_score_label"), QStringLiteral("P's Score  0"));
}

} // namespace
} // namespace zentaro::testing
