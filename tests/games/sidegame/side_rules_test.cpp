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

} // namespace
} // namespace zentaro
