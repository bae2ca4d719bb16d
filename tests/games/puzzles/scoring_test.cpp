#include "games/puzzles/scoring.h"

#include <gtest/gtest.h>

using namespace zentaro;

TEST(Scoring, NumberForms) {
    EXPECT_EQ(signSlot(125), " 125");
    EXPECT_EQ(signSlot(0), " 0");
    EXPECT_EQ(signSlot(-3), "-3");
    EXPECT_EQ(plainForm(125), "125");
    EXPECT_EQ(plainForm(-3), "-3");
}

// F x (W - t), rounded with halves to even, by screen and level; 0 from the window's end.
TEST(Scoring, TimeBonusTable) {
    const struct { int game_code; double t; int bonus; } cases[] = {
        {1, 10.0, 19},    // 1.25 x 15 = 18.75
        {1, 0.001, 31},   {2, 30.0, 0},   {1, 25.0, 0},
        {3, 0.001, 27},   {4, 64.9, 0},   {3, 5.0, 25},   // 0.41666 x 60 = 24.9996
        {5, 2.5, 34},     // 1.25 x 27.5 = 34.375
        {5, 0.001, 37},   {5, 10.0, 25},
        {6, 0.001, 29},   {8, 20.0, 21},  // 0.42 x 50 = 21
        {9, 0.001, 27},   {12, 65.0, 0},  {11, 5.0, 25},  // 0.42 x 60 = 25.2
        {5, 28.0, 2},     // 1.25 x 2 = 2.5 -> 2
        {5, 26.0, 5},     // 1.25 x 4 = 5
        {1, 23.0, 2},     // 1.25 x 2 = 2.5 -> 2
        {1, 21.0, 5},
        {1, 22.0, 4},     // 3.75 -> 4
    };
    for (const auto& c : cases) EXPECT_EQ(timeBonusPoints(c.game_code, c.t), c.bonus) << c.game_code << " @" << c.t;
}

// A reading from before the start (a clock gone back) never gives more than the start's bonus.
TEST(Scoring, BonusNeverExceedsItsStartValue) {
    EXPECT_EQ(timeBonusPoints(1, -86000.0), 31);
    EXPECT_EQ(timeBonusPoints(5, -5.0), 38);  // t = 0 exactly: 37.5 -> 38
}

// A problem across midnight counts the time that passed; it never shortens a time trial.
TEST(Scoring, ElapsedTimeAcrossMidnight) {
    EXPECT_DOUBLE_EQ(problemElapsedSeconds(86395.0, 7.0), 12.0);
    EXPECT_EQ(wholeSeconds(problemElapsedSeconds(86395.0, 7.0)), 12);
    EXPECT_EQ(timeBonusPoints(1, problemElapsedSeconds(86395.0, 5.0)), 19);
    GameProgress trial{GameKind::time_trial, 3, 100, 150};
    EXPECT_EQ(trialSecondsLeft(trial, problemElapsedSeconds(86399.5, 9.5)), 40);
    EXPECT_EQ(wholeSeconds(-3.0), 0);
}

TEST(Scoring, HalvingSequence) {
    int score = 100;
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        seen.push_back(score);
        score = halvedScore(score);
    }
    EXPECT_EQ(seen, (std::vector<int>{100, 50, 25, 12, 6, 3, 2, 1, 0}));
    EXPECT_EQ(halvedScore(75), 38);
    EXPECT_EQ(halvedScore(0), 0);
}

// 100 plus the bonus on the screen when nothing went wrong; otherwise problem_score.
TEST(Scoring, ProblemScore) {
    EXPECT_EQ(problemScore(1, {}, 10.0), 119);
    EXPECT_EQ(problemScore(1, {}, 30.0), 100);
    EXPECT_EQ(problemScore(1, {100, true, false}, 2.0), 100);  // level 1 hint: no halving, no bonus
    EXPECT_EQ(problemScore(2, {50, true, false}, 2.0), 50);
    EXPECT_EQ(problemScore(5, {50, false, true}, 1.0), 50);    // one rejected step
    EXPECT_EQ(problemScore(6, {25, false, true}, 1.0), 25);    // two
}

TEST(Scoring, NoHintBonus) {
    EXPECT_EQ(noHintBonus(845), 169);
    EXPECT_EQ(845 + noHintBonus(845), 1014);
    EXPECT_EQ(noHintBonus(4), 0);
    EXPECT_EQ(noHintBonus(0), 0);
}

TEST(Scoring, GameOverByKind) {
    using K = GameKind;
    const struct { GameProgress g; bool over; bool may_start; } cases[] = {
        {{K::ten_problem, 9}, false, true},
        {{K::ten_problem, 10}, true, true},
        {{K::ten_problem, 11}, true, false},
        {{K::time_trial, 7, 149, 150}, false, true},
        {{K::time_trial, 7, 150, 150}, true, false},
        {{K::time_trial, 12, 171, 150}, true, false},
        {{K::combat, 4, 0, 0, 4, 4}, false, true},
        {{K::combat, 4, 0, 0, 5, 1}, true, false},
        {{K::combat, 4, 0, 0, 2, 5}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameOverAfterProblem(c.g), c.over) << static_cast<int>(c.g.kind) << " " << c.g.problem_number;
        EXPECT_EQ(problemMayStart(c.g), c.may_start) << static_cast<int>(c.g.kind) << " " << c.g.problem_number;
    }
}

TEST(Scoring, StatusBarCaptions) {
    EXPECT_EQ(scoreCaption(119), "Score  119");
    EXPECT_EQ(timeBonusCaption(19), "Time Bonus  19");
    EXPECT_EQ(levelCaption(3), "Level  3");
    EXPECT_EQ(problemNumberCaption(7, true), "Problem  7 of 10");
    EXPECT_EQ(problemNumberCaption(7, false), "Problem  7");
    EXPECT_EQ(timeLeftCaption(95), "Time Left 95");
    EXPECT_EQ(timeLeftCaption(0), "Time Left 0");
    EXPECT_EQ(timeLeftCaption(-4), "Time Left 0");
    EXPECT_EQ(averageScoreCaption(355, 3), "Average Score 118");
    EXPECT_EQ(averageScoreCaption(0, 0), "Average Score 0");
    EXPECT_EQ(totalScoreCaption(845), "Total Score  845");
}
