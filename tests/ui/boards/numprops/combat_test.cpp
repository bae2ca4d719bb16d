#include "tovanix_test_support.h"

#include "ui/kit/focus_ring.h"

#include <QAction>

namespace zentaro::testing {
namespace {

class CombatTest : public TovanixFixture {
protected:
    NumberPropForm* startCombat(int game_code) {
        NumberPropForm* s = open(game_code, GameKind::combat);
        EXPECT_TRUE(f.state.combat_game);
        startAndReveal(s);
        return s;
    }
    static QString pScore(NumberPropForm* s) { return text(s, "p_player_score_label"); }
    static QString qScore(NumberPropForm* s) { return text(s, "q_player_score_label"); }
    static QColor colourOf(NumberPropForm* s, const char* name) {
        return s->findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
    }
};

// The top line says from the start of each problem, through the reveal, that either player
// may buzz; the ring around the focused Skip Problem stays off the P player's line.
TEST_F(CombatTest, TopLineSaysEitherMayBuzzFromTheStart) {
    NumberPropForm* s = open(2, GameKind::combat);
    QApplication::setActiveWindow(s);
    for (int problem = 1; problem <= 2; ++problem) {
        SCOPED_TRACE(problem);
        ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
        EXPECT_TRUE(s->game().revealing());
        // The board holds the keys during the reveal, with no ring drawn around all of it.
        EXPECT_EQ(s->focusWidget(), s->findChild<QWidget*>("board"));
        EXPECT_FALSE(FocusRing::of(s) && FocusRing::of(s)->isVisible());
        EXPECT_TRUE(shown(s, "instruction_label"));
        EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("You must type in P or Q"));
        reveal(s);
        EXPECT_TRUE(shown(s, "instruction_label"));
        EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("You must type in P or Q"));
        auto* skip = s->findChild<QPushButton*>("skip_problem_command");
        ASSERT_EQ(s->focusWidget(), skip);
        FocusRing* ring = FocusRing::of(s);
        ASSERT_NE(ring, nullptr);
        ASSERT_EQ(ring->target(), skip);
        const QWidget* p_line = s->findChild<QWidget*>("p_combat_instructions_label");
        const QRect line(p_line->mapTo(s, QPoint(0, 0)), p_line->size());
        EXPECT_FALSE(ring->geometry().intersects(line)) << "the ring crosses the P player's line";
        ASSERT_TRUE(clickAt(skip));
        EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
    }
}

// Level four: P buzzes and answers wrong (-1), Q steals and misses too (-1): the right
// square is framed in yellow and "Next Problem" waits.
TEST_F(CombatTest, LevelFourMissAndStealMiss) {
    NumberPropForm* s = startCombat(2);
    EXPECT_TRUE(shown(s, "p_player_label"));
    EXPECT_EQ(text(s, "p_combat_instructions_label"),
              QStringLiteral("P Player - if you see the answer, press the \"P\" key. "));
    EXPECT_TRUE(s->findChild<QPushButton*>("skip_problem_command")->isEnabled());
    EXPECT_EQ(text(s, "total_game_score_label"), QStringLiteral("P's Score  0"));
    EXPECT_EQ(text(s, "time_bonus"), QStringLiteral("Q's Score  0"));

    // Before a buzz the squares only say what to do.
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[1]));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("You must type in P or Q"));

    QTest::keyClick(s, Qt::Key_P);
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Player P please click on the correct answer."));
    EXPECT_TRUE(shown(s, "p_player_border_shape"));
    EXPECT_EQ(colourOf(s, "q_player_label"), QColor(224, 224, 224));
    EXPECT_FALSE(s->findChild<QPushButton*>("skip_problem_command")->isEnabled());
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(wrongSquare(s))]));
    EXPECT_EQ(pScore(s), QStringLiteral("Score -1"));
    EXPECT_EQ(text(s, "total_game_score_label"), QStringLiteral("P's Score  -1"));
    EXPECT_TRUE(shown(s, "q_combat_instructions_label"));
    EXPECT_TRUE(s->game().combat().stealRunning());
    // The top line names who may act now, also after a click on a square.
    EXPECT_EQ(text(s, "instruction_label"),
              QStringLiteral("Player Q may steal: press the \"Q\" key if you see the answer."));
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Only Player Q may answer now: press the \"Q\" key."));
    EXPECT_EQ(qScore(s), QStringLiteral("Score 0"));

    QTest::keyClick(s, Qt::Key_P);
    EXPECT_FALSE(s->game().combat().answering()) << "a player whose labels are grey cannot buzz again";
    wait(s, 3.0);
    EXPECT_EQ(text(s, "average_score_label"), QStringLiteral("Steal Time 7"));
    QTest::keyClick(s, Qt::Key_Q);
    ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::q);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(wrongSquare(s))]));
    EXPECT_EQ(qScore(s), QStringLiteral("Score -1"));
    EXPECT_TRUE(shown(s, "puzzle_square_yellow_combat"));
    EXPECT_EQ(s->findChild<QWidget*>("puzzle_square_yellow_combat")->geometry().center(),
              s->squares().puzzle_square_background[static_cast<std::size_t>(rightSquare(s))]->geometry().center());
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
    wait(s, 20.0);
    EXPECT_EQ(pScore(s), QStringLiteral("Score -1")) << "nothing else changes";
    EXPECT_EQ(qScore(s), QStringLiteral("Score -1"));
    EXPECT_TRUE(f.readLog().empty());
}

// The answer clock: 5 seconds (8 on level nine), noticed on the first tick after the
// rounded seconds pass the limit; then the steal clock of 10 (15) seconds.
TEST_F(CombatTest, AnswerTimeOutThenStealTimeOut) {
    const struct {
        int game_code;
        double timeout_after;
        double steal_after;
    } cases[] = {{4, 5.6, 10.6}, {7, 8.6, 15.6}};
    for (const auto& c : cases) {
        NumberPropForm* s = startCombat(c.game_code);
        QTest::keyClick(s, Qt::Key_Q);
        wait(s, c.timeout_after - 0.2);
        ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::q) << c.game_code;
        wait(s, 0.2);
        EXPECT_FALSE(s->game().combat().holder() == CombatPlayer::q) << c.game_code;
        EXPECT_EQ(text(s, "instruction_label"),
                  QStringLiteral("Sorry, Player Q, you took too long.  Player P may steal: press \"P\"."));
        EXPECT_EQ(qScore(s), QStringLiteral("Score -1"));
        EXPECT_TRUE(s->game().combat().stealRunning());
        if (c.game_code == 4) {
            // A click keeps naming who may act, rather than asking for P or Q.
            ASSERT_TRUE(clickAt(s->squares().puzzle_square[1]));
            EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Only Player P may answer now: press the \"P\" key."));
        }
        if (c.game_code == 7) {
            EXPECT_FALSE(s->typedEntry().answer_textbox->isEnabled());
        }
        wait(s, c.steal_after);
        EXPECT_FALSE(s->game().combat().stealRunning()) << c.game_code;
        EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
        EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
        EXPECT_EQ(pScore(s), QStringLiteral("Score 0"));
        if (c.game_code == 7) {
            EXPECT_EQ(text(s, "wrong_answer_label"), QStringLiteral(" The correct answer is") +
                                                         QString::fromStdString(signSlot(s->problem()->correct_answer)) +
                                                         ".");
        } else {
            EXPECT_TRUE(shown(s, "puzzle_square_yellow_combat"));
        }
    }
}

// Level nine: two wrong typed answers; the line names the answer after the second.
TEST_F(CombatTest, LevelNineTwoWrongAnswers) {
    NumberPropForm* s = open(7, GameKind::combat);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.correct_answer == 30; });
    startAndReveal(s);
    EXPECT_FALSE(shown(s, "answer_textbox"));
    QTest::keyClick(s, Qt::Key_Q);
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Player Q please type in the correct answer."));
    ASSERT_TRUE(shown(s, "answer_textbox"));
    typeAnswer(s, QStringLiteral("31"));
    EXPECT_EQ(qScore(s), QStringLiteral("Score -1"));
    QTest::keyClick(s->typedEntry().answer_textbox, Qt::Key_P);  // the box has focus; the key preview sees it first
    ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::p);
    EXPECT_EQ(s->typedEntry().answer_textbox->text(), QString());
    typeAnswer(s, QStringLiteral("29"));
    EXPECT_EQ(pScore(s), QStringLiteral("Score -1"));
    EXPECT_EQ(text(s, "wrong_answer_label"), QStringLiteral(" The correct answer is 30."));
    EXPECT_GE(s->controller().beeps(), 1);
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
}

// "Skip Problem" before anyone buzzes shows the right answer and costs nobody a point.
TEST_F(CombatTest, SkipBeforeAnyBuzz) {
    NumberPropForm* s = startCombat(6);
    auto* skip = s->findChild<QPushButton*>("skip_problem_command");
    ASSERT_TRUE(clickAt(skip));
    EXPECT_FALSE(skip->isVisibleTo(s));
    EXPECT_TRUE(shown(s, "puzzle_square_yellow_combat"));
    EXPECT_EQ(pScore(s), QStringLiteral("Score 0"));
    EXPECT_EQ(qScore(s), QStringLiteral("Score 0"));
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
    QTest::keyClick(s, Qt::Key_Q);
    EXPECT_FALSE(s->game().combat().answering());
}

// Buzzers work during the reveal; the first to five points wins; nothing is logged;
// "Play Again" starts a new game's first problem at once.
TEST_F(CombatTest, FirstToFiveWinsAndPlayAgain) {
    NumberPropForm* s = open(2, GameKind::combat);
    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
        f.clock.advance(0.1);
        s->onFastTick();
        QTest::keyClick(s, Qt::Key_Q);  // during the reveal
        ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::q) << k;
        reveal(s);
        ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
        tick(s);
        EXPECT_EQ(qScore(s), QStringLiteral("Score ") + QString::number(k));
    }
    EXPECT_EQ(text(s, "advanced_well_done_label"), QStringLiteral("Well Done, Player Q!!!"));
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Play Again"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Click on the Play Again button to start another game."));
    EXPECT_TRUE(f.readLog().empty());
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NumberPropForm* fresh = current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, s);
    EXPECT_EQ(fresh->game().problemIndex(), 1);
    EXPECT_TRUE(fresh->game().revealing());
    EXPECT_EQ(text(fresh, "q_player_score_label"), QStringLiteral("Score 0"));
}

// In combat the levels without combat are disabled; the title names both players.
TEST_F(CombatTest, MenusAndTitleInCombat) {
    NumberPropForm* s = open(7, GameKind::combat);
    const bool enabled[9] = {false, false, false, true, false, true, false, true, true};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s->level_items[static_cast<std::size_t>(i)]->isEnabled(), enabled[i]) << i;
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Tovanix - Level 9") + QString(11, ' ') + " Players P and Q Playing" +
                                    QString(26, ' ') + "Combat Game");
    EXPECT_TRUE(s->findChild<QAction*>("combat_item")->isChecked());
}

} // namespace
} // namespace zentaro::testing
