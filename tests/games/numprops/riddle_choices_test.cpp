#include "games/numprops/riddle_choices.h"

#include <gtest/gtest.h>

using namespace zentaro;

namespace {
// A draw that gives place p: 1 + Int(5 * r).
double place(int p) { return (p - 1) / 5.0 + 0.01; }
} // namespace

// The run around the answer, with the place turned to 1 or redrawn where it would not fit.
TEST(RiddleChoices, BuildsTheRunAroundTheAnswer) {
    const struct {
        int answer;
        std::vector<double> draws;
        int step, position;
        std::array<int, 5> values;
    } cases[] = {
        {0, {place(3)}, 1, 1, {0, 1, 2, 3, 4}},   // 0 - 3 + 1 is below 0: place 1
        {1, {place(3)}, 1, 1, {1, 2, 3, 4, 5}},
        {2, {place(3)}, 1, 3, {0, 1, 2, 3, 4}},
        {1, {place(2)}, 1, 2, {0, 1, 2, 3, 4}},
        {19, {place(5)}, 1, 5, {15, 16, 17, 18, 19}},
        {20, {place(1)}, 2, 1, {20, 22, 24, 26, 28}},
        {40, {place(1)}, 3, 1, {40, 43, 46, 49, 52}},
        {23, {place(2)}, 2, 2, {21, 23, 25, 27, 29}},
        // 95 fits only at place 5: places 1 to 4 are drawn and refused first.
        {95, {place(1), place(2), place(3), place(4), place(5)}, 5, 5, {75, 80, 85, 90, 95}},
        {90, {place(3), place(4)}, 5, 4, {75, 80, 85, 90, 95}},  // place 3 would reach 100
    };
    for (const auto& c : cases) {
        ScriptedRandom random(c.draws);
        const RiddleChoices choices = buildRiddleChoices(c.answer, random);
        EXPECT_EQ(choices.choice_step, c.step) << c.answer;
        EXPECT_EQ(choices.answer_position, c.position) << c.answer;
        EXPECT_EQ(choices.choice_values, c.values) << c.answer;
        EXPECT_EQ(random.used(), c.draws.size()) << c.answer;
    }
}

// Every answer and every place gives five choices in 0..99 with the answer at its place.
TEST(RiddleChoices, StayWithinZeroToNinetyNine) {
    for (int answer = 0; answer <= 99; ++answer) {
        for (int p = 1; p <= 5; ++p) {
            StdRandom random(static_cast<std::uint64_t>(answer * 5 + p));
            const RiddleChoices c = buildRiddleChoices(answer, random);
            EXPECT_EQ(c.choice_values[static_cast<std::size_t>(c.answer_position - 1)], answer);
            EXPECT_GE(c.choice_values[0], 0) << answer;
            EXPECT_LE(c.choice_values[4], 99) << answer;
            for (int k = 1; k < 5; ++k) {
                EXPECT_EQ(c.choice_values[static_cast<std::size_t>(k)] - c.choice_values[static_cast<std::size_t>(k - 1)],
                          riddleChoiceStep(answer));
            }
        }
    }
}

// A generator stuck on a refused place does not freeze the game: place 5 is taken.
TEST(RiddleChoices, StuckGeneratorStillFinishes) {
    ScriptedRandom random({place(1)});
    const RiddleChoices c = buildRiddleChoices(99, random);
    EXPECT_EQ(c.answer_position, 5);
    EXPECT_EQ(c.choice_values, (std::array<int, 5>{79, 84, 89, 94, 99}));
}
