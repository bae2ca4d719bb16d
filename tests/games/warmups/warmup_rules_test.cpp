// Titles, the time bonus, the end of a game and the chalk-board places.
#include "games/warmups/warmup_generator.h"
#include "games/warmups/warmup_rules.h"

#include <gtest/gtest.h>

using namespace zentaro;

TEST(WarmupRules, TitlesInstructionsAndLevels) {
    struct Row {
        int code;
        const char* title;
        const char* instruction;
        int level;
    };
    // Code 0 is the advanced game at level 3 and -1 the intermediate at level 2. Codes -2 to -5
    // are the basic addition, subtraction, multiplication and division games at level 1. The mixed
    // instruction really holds two spaces before "to solve".
    const Row rows[] = {
        {0, "Advanced Warm-up Game", "Use addition, subtraction, multiplication, or division  to solve.", 3},
        {-1, "Intermediate Multiple Choice Warm-up Game",
         "Use addition, subtraction, multiplication, or division  to solve.", 2},
        {-2, "Basic Multiple Choice Warm-up Game - Addition", "Use addition to solve.", 1},
        {-3, "Basic Multiple Choice Warm-up Game - Subtraction", "Use subtraction to solve.", 1},
        {-4, "Basic Multiple Choice Warm-up Game - Multiplication", "Use multiplication to solve.", 1},
        {-5, "Basic Multiple Choice Warm-up Game - Division", "Use division to solve.", 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(warmupGameTitle(r.code), r.title);
        EXPECT_EQ(warmupInstruction(r.code), r.instruction);
        EXPECT_EQ(warmupLevel(r.code), r.level);
    }
    // The product name, the game title and "<name> Playing" are joined with " / ".
    EXPECT_EQ(warmupWindowTitle(-3, "Ann"),
              "Zentaro - Math Edition / Basic Multiple Choice Warm-up Game - Subtraction / Ann Playing");
}

// What a screen reader says of a problem: a basic game its numbers and operation in words,
// the others the two numbers and their instruction; then the five choices in order.
TEST(WarmupRules, ProblemAsSpoken) {
    struct Row {
        int code;
        const char* spoken;
    };
    const Row rows[] = {
        {-2, "10 plus 8 equals what? Use addition to solve. Choices: 2, 16, 18, 80, 81."},
        {-3, "10 minus 8 equals what? Use subtraction to solve. Choices: 2, 16, 18, 80, 81."},
        {-4, "10 times 8 equals what? Use multiplication to solve. Choices: 2, 16, 18, 80, 81."},
        {-5, "10 divided by 8 equals what? Use division to solve. Choices: 2, 16, 18, 80, 81."},
        {-1, "10 and 8. Use addition, subtraction, multiplication, or division  to solve. Choices: 2, 16, 18, 80, 81."},
        {0, "10 and 8. Use addition, subtraction, multiplication, or division  to solve. Choices: 2, 16, 18, 80, 81."},
    };
    // Only the game code changes between rows. The spoken text is built from the numbers and
    // choices alone, so 10 divided by 8, which is not whole, is still read out.
    for (const Row& r : rows) {
        WarmupProblem p;
        p.game_code = r.code;
        p.first_number = 10;
        p.second_number = 8;
        p.choice_values = {2, 16, 18, 80, 81};
        EXPECT_EQ(warmupProblemSpoken(p), r.spoken) << r.code;
    }
}

TEST(WarmupRules, TimeBonusRoundsHalvesToEvenAndEndsAt22Seconds) {
    struct Row {
        double t;
        int bonus;
    };
    // 1.25 x (22 - t): 27.5 -> 28, 26.5 -> 26, 1.25 -> 1, 0.625 -> 1, 0.5 at 21.6 -> 0.
    const Row rows[] = {{0.0, 28}, {0.39, 27}, {0.4, 27}, {0.8, 26}, {1.0, 26}, {10.0, 15},
                        {21.0, 1}, {21.5, 1},  {21.6, 0}, {22.0, 0}, {40.0, 0}, {-3.0, 28}};
    for (const Row& r : rows) EXPECT_EQ(warmupTimeBonus(r.t), r.bonus) << r.t;
}

TEST(WarmupRules, GameOverAfterTenProblemsOrSixtySeconds) {
    // With the first field false, the game ends at 10 problems and 100 in the third field does not
    // end it. With the first field true, the game ends when the third field reaches the fourth,
    // whatever the count: 40 problems at 59 of 60 go on.
    EXPECT_FALSE(warmupGameOver({false, 9, 100, 60}));
    EXPECT_TRUE(warmupGameOver({false, 10, 0, 60}));
    EXPECT_FALSE(warmupGameOver({true, 40, 59, 60}));
    EXPECT_TRUE(warmupGameOver({true, 3, 60, 60}));
}

// Whole seconds per problem would lose the fractions: 80 problems of 0.75 s use 60 s.
TEST(WarmupRules, TrialTimeKeepsTheFractions) {
    TrialTime time;
    // 79 x 0.75 = 59.25, which shows as 59; the 80th add gives 60.0. A negative add does not lower
    // the total.
    for (int i = 0; i < 79; ++i) time.add(0.75);
    EXPECT_EQ(time.wholeSeconds(), 59);
    time.add(0.75);
    EXPECT_EQ(time.wholeSeconds(), 60);
    time.add(-5.0);
    EXPECT_EQ(time.wholeSeconds(), 60);
}

TEST(WarmupRules, ChalkRowPlaces) {
    struct Row {
        int row, first, answer;
        ChalkRowPlaces places;
    };
    // One-digit values sit further right than two-digit ones: first number 7 at 130 against 12 at
    // 89, and answer 8 at equal + 47 against 14 at equal + 31. Rows 2 and 3 move every other place
    // 317 to the right, and the odd rows sit 16 below the even ones.
    const Row rows[] = {
        {0, 12, 14, {89, 53, 100, 131, 167, 198}},
        {1, 7, 8, {130, 69, 100, 131, 167, 214}},
        {2, 12, 36, {89, 370, 417, 448, 484, 515}},
        {3, 7, 7, {130, 386, 417, 448, 484, 531}},
    };
    for (const Row& r : rows) {
        const ChalkRowPlaces p = chalkRowPlaces(r.row, r.first, r.answer);
        EXPECT_EQ(p.top, r.places.top);
        EXPECT_EQ(p.first_left, r.places.first_left);
        EXPECT_EQ(p.sign_left, r.places.sign_left);
        EXPECT_EQ(p.second_left, r.places.second_left);
        EXPECT_EQ(p.equal_left, r.places.equal_left);
        EXPECT_EQ(p.answer_left, r.places.answer_left);
    }
    // Sign codes 3 and 4 match times and divide as numbered by operationOfValue.
    EXPECT_STREQ(operationSign(3), "x");
    EXPECT_STREQ(operationSign(4), "/");
}
