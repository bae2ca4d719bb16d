#include "games/sidegame/side_rules.h"

#include <gtest/gtest.h>

namespace zentaro {
namespace {

// The bonus shrinks with the seconds taken and is rounded half to even.
TEST(TimeBonus, ByLevelRules) {
    struct Case {
        TimeBonusRule rule;
        double t;
        int bonus;
    };
    const Case cases[] = {
        {{25, 1.25}, 0.0, 31},   // levels one and two: at most 131 with the base
        {{22, 1.25}, 0.0, 28},   // levels three to eight: at most 128
        {{60, 0.45}, 0.0, 27},   // level nine: at most 127
        {{22, 1.25}, 20.0, 2},   // 2.5 -> 2
        {{22, 1.25}, 19.2, 4},   // 3.5 -> 4
        {{22, 1.25}, 22.0, 0},   // the window is over
        {{22, 1.25}, 40.0, 0},
        {{60, 0.45}, 50.0, 4},   // 4.5 -> 4
    };
    for (const Case& c : cases) EXPECT_EQ(timeBonus(c.rule, c.t), c.bonus) << c.t;
}

// Wrong answers halve, rounding half to even: 100, 50, 25, 12, 6, 3, 2, 1, 0.
TEST(HalveScore, HalvesToEven) {
    int s = 100;
    const int expected[] = {50, 25, 12, 6, 3, 2, 1, 0, 0};
    for (int e : expected) {
        s = halveScore(s);
        EXPECT_EQ(s, e);
    }
}

TEST(GameEnd, ByKindOfGame) {
    struct Case {
        GameEndInput in;
        bool over_after_close;
        bool no_more;
    };
    const Case cases[] = {
        {{1, 9, 0, 0, 0, 0}, false, false},
        {{1, 10, 0, 0, 0, 0}, true, false},
        {{1, 11, 0, 0, 0, 0}, true, true},
        {{2, 4, 29, 30, 0, 0}, false, false},
        {{2, 4, 30, 30, 0, 0}, true, true},
        {{3, 7, 0, 0, 4, -2}, false, false},
        {{3, 7, 0, 0, 2, 5}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gameIsOver(c.in), c.over_after_close) << c.in.game_mode << " " << c.in.problem_index;
        EXPECT_EQ(noMoreProblems(c.in), c.no_more) << c.in.game_mode << " " << c.in.problem_index;
    }
}

TEST(TrialClock, CountsWholeAnsweringSeconds) {
    EXPECT_EQ(trialSecondsLeft(30, 0, 0.0), 30);
    EXPECT_EQ(trialSecondsLeft(30, 10, 5.9), 15);
    EXPECT_EQ(trialSecondsLeft(30, 28, 3.0), 0);
}

// P buzzes and misses (-1), Q steals and misses too: the problem is over, nobody else may buzz.
TEST(CombatRules, MissThenStealMiss) {
    CombatRules c(5, 10);
    c.startProblem();
    ASSERT_TRUE(c.buzz(Player::P, 100.0));
    EXPECT_FALSE(c.buzz(Player::Q, 100.5)) << "only one player answers at a time";
    EXPECT_EQ(c.missed(101.0), MissOutcome::steal_open);
    EXPECT_EQ(c.p_score, -1);
    EXPECT_TRUE(c.steal_running);
    EXPECT_FALSE(c.mayBuzz(Player::P)) << "a player who missed cannot buzz again";
    EXPECT_TRUE(c.mayBuzz(Player::Q));
    ASSERT_TRUE(c.buzz(Player::Q, 105.0));
    EXPECT_FALSE(c.steal_running);
    EXPECT_EQ(c.missed(106.0), MissOutcome::problem_over);
    EXPECT_EQ(c.q_score, -1);
    EXPECT_FALSE(c.mayBuzz(Player::P));
    EXPECT_FALSE(c.mayBuzz(Player::Q));
}

// The answer clock times out on the first tick where the rounded seconds exceed the limit.
TEST(CombatRules, AnswerAndStealClocks) {
    struct Case {
        int limit;
        double after;
        bool timed_out;
        int left;
    };
    const Case cases[] = {{5, 5.4, false, 0}, {5, 5.5, true, -1}, {8, 8.4, false, 0}, {8, 8.6, true, -1}};
    for (const Case& k : cases) {
        CombatRules c(k.limit, 10);
        c.startProblem();
        c.buzz(Player::Q, 1000.0);
        EXPECT_EQ(c.answerTimedOut(1000.0 + k.after), k.timed_out) << k.after;
        EXPECT_EQ(c.answerSecondsLeft(1000.0 + k.after), k.left) << k.after;
    }
    CombatRules c(5, 15);
    c.startProblem();
    c.buzz(Player::Q, 0.0);
    c.missed(2.0);
    EXPECT_FALSE(c.stealTimedOut(17.4));
    EXPECT_TRUE(c.stealTimedOut(17.6));
    EXPECT_EQ(c.stealSecondsLeft(7.0), 10);
}

// Points can go below zero; the first to five wins; P is named unless P has fewer points.
TEST(CombatRules, ScoresAndWinner) {
    CombatRules c(5, 10);
    for (int i = 0; i < 2; ++i) {
        c.startProblem();
        c.buzz(Player::Q, 0.0);
        c.missed(1.0);
    }
    EXPECT_EQ(c.q_score, -2);
    for (int i = 0; i < 5; ++i) {
        c.startProblem();
        ASSERT_FALSE(c.gameWon());
        c.buzz(Player::P, 0.0);
        c.answeredRight();
    }
    EXPECT_TRUE(c.gameWon());
    EXPECT_EQ(c.winner(), Player::P);
    CombatRules d(5, 10);
    d.q_score = 5;
    d.p_score = 5;
    EXPECT_EQ(d.winner(), Player::P);
    d.p_score = 4;
    EXPECT_EQ(d.winner(), Player::Q);
}

} // namespace
} // namespace zentaro
