#pragma once
#include <array>

#include "core/random.h"

namespace zentaro {

inline constexpr int kLargestRiddleAnswer = 99;

// The five purple squares: an arithmetic run around the answer, never below 0 nor above 99.
struct RiddleChoices {
    int choice_step = 1;
    int answer_position = 1;           // 1..5 from the left
    std::array<int, 5> choice_values{}; // left to right
};

// 1 for answers up to 19, 2 for 20..39, ... 5 for 80..99.
int riddleChoiceStep(int correct_answer);

// Builds the choices for an answer in 0..99 (the riddle reader guarantees that range).
RiddleChoices buildRiddleChoices(int correct_answer, Random& random);

} // namespace zentaro
