#include "games/puzzles/combine.h"
#include "games/puzzles/step_rules.h"

#include <gtest/gtest.h>

using namespace zentaro;

// The second pick of a division must divide evenly with the first; a 0 is refused the
// same way and never divided.
TEST(StepRules, EvenDivisionCheck) {
    const struct { int a, b; bool allowed; } cases[] = {
        {12, 5, false}, {5, 12, false}, {4, 12, true}, {12, 4, true}, {6, 6, true}, {7, 1, true},
        {1, 7, true},   {0, 5, false},  {5, 0, false}, {0, 0, false}, {9, 6, false},
    };
    for (const auto& c : cases) EXPECT_EQ(divisionPickAllowed(c.a, c.b), c.allowed) << c.a << " / " << c.b;
}

// Subtraction and division put the larger number first (and say so); + and x keep the
// order picked.
TEST(StepRules, WorkedStepSwapsOrderSensitiveOperands) {
    const struct {
        int a; Operation op; int b;
        int first, second, answer; bool swapped;
    } cases[] = {
        {3, Operation::subtract, 8, 8, 3, 5, true},
        {4, Operation::divide, 12, 12, 4, 3, true},
        {9, Operation::subtract, 4, 9, 4, 5, false},
        {3, Operation::add, 8, 3, 8, 11, false},
        {3, Operation::multiply, 8, 3, 8, 24, false},
        {12, Operation::multiply, 11, 12, 11, 132, false},
        {5, Operation::subtract, 5, 5, 5, 0, false},
    };
    for (const auto& c : cases) {
        const WorkedStep s = workStep({c.a, 0}, c.op, {c.b, 1});
        EXPECT_EQ(s.first.value, c.first);
        EXPECT_EQ(s.second.value, c.second);
        EXPECT_EQ(s.answer, c.answer);
        EXPECT_EQ(s.swapped, c.swapped);
        // The sources travel with their numbers.
        EXPECT_EQ(s.first.source, c.swapped ? 1 : 0);
    }
}

// A division the check refuses never reaches a quotient (and never divides by zero).
TEST(StepRules, RefusedDivisionGivesTheInvalidMarker) {
    EXPECT_EQ(workStep({0, 5}, Operation::divide, {4, 2}).answer, kInvalidResult);
    EXPECT_EQ(workStep({12, 0}, Operation::divide, {5, 1}).answer, kInvalidResult);
}

// On threeD4 the step 12 x 11 = 132 is drawn at 20 points; up to 99 stays at 30.
TEST(StepRules, LabelsAbove99AreDrawnSmaller) {
    EXPECT_EQ(stepLabelPoints(workStep({12, 0}, Operation::multiply, {11, 1}).answer), 20);
    EXPECT_EQ(stepLabelPoints(99), 30);
    EXPECT_EQ(stepLabelPoints(100), 20);
}

TEST(StepRules, SourcesAndLetters) {
    EXPECT_EQ(firstAnswerSource(Screen::threeDM), 3);
    EXPECT_EQ(secondAnswerSource(Screen::threeD4), 5);
    EXPECT_EQ(firstAnswerSource(Screen::threeDS), 5);
    EXPECT_EQ(sourceLetter(Screen::threeDS, 4), 'E');
    EXPECT_EQ(sourceLetter(Screen::threeDS, 5), '\0');
    EXPECT_EQ(sourceLetter(Screen::threeDM, 3), '\0');
}
