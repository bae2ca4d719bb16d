#include "games/warmups/warmup_rules.h"

#include "games/puzzles/combine.h"
#include "core/rounding.h"
#include "games/warmups/warmup_generator.h"

#include <algorithm>

namespace zentaro {

std::string warmupGameTitle(int game_code) {
    switch (game_code) {
    case kAdvancedWarmup: return "Advanced Warm-up Game";
    case kIntermediateWarmup: return "Intermediate Multiple Choice Warm-up Game";
    case kAdditionWarmup: return "Basic Multiple Choice Warm-up Game - Addition";
    case kSubtractionWarmup: return "Basic Multiple Choice Warm-up Game - Subtraction";
    case kMultiplicationWarmup: return "Basic Multiple Choice Warm-up Game - Multiplication";
    case kDivisionWarmup: return "Basic Multiple Choice Warm-up Game - Division";
    default: return "Warm-up Game";
    }
}

std::string warmupWindowTitle(int game_code, const std::string& first_name) {
    return "Zentaro - Math Edition / " + warmupGameTitle(game_code) + " / " + first_name + " Playing";
}

std::string warmupInstruction(int game_code) {
    switch (game_code) {
    case kAdditionWarmup: return "Use addition to solve.";
    case kSubtractionWarmup: return "Use subtraction to solve.";
    case kMultiplicationWarmup: return "Use multiplication to solve.";
    case kDivisionWarmup: return "Use division to solve.";
    default: return "Use addition, subtraction, multiplication, or division  to solve.";
    }
}

int warmupLevel(int game_code) { return std::max(1, game_code + 3); }

const char* operationSign(int op) {
    switch (op) {
    case 1: return "+";
    case 2: return "-";
    case 3: return "x";
    case 4: return "/";
    default: return "";
    }
}

std::string warmupProblemSpoken(const WarmupProblem& p) {
    const std::string first = std::to_string(p.first_number);
    const std::string second = std::to_string(p.second_number);
    const int op = basicOperation(p.game_code);
    std::string text = op != 0 ? first + " " + operationWord(op) + " " + second + " equals what? "
                               : first + " and " + second + ". ";
    text += warmupInstruction(p.game_code) + " Choices:";
    for (std::size_t i = 0; i < p.choice_values.size(); ++i)
        text += (i == 0 ? " " : ", ") + std::to_string(p.choice_values[i]);
    return text + ".";
}

int warmupTimeBonus(double elapsed_seconds) {
    const double t = elapsed_seconds > 0.0 ? elapsed_seconds : 0.0;
    if (!(t < kWarmupBonusWindow)) return 0;
    return static_cast<int>(roundHalfEven(1.25 * (kWarmupBonusWindow - t)));
}

bool warmupGameOver(const WarmupProgress& p) {
    if (p.time_trial) return p.trial_elapsed_seconds >= p.trial_seconds;
    return p.problems_started >= kWarmupProblems;
}

ChalkRowPlaces chalkRowPlaces(int row, int first_number, int answer) {
    const bool right = row >= 2;
    ChalkRowPlaces p;
    p.top = row % 2 == 0 ? 89 : 130;
    const int base = right ? 370 : 53;
    p.first_left = base + (first_number < 10 ? 16 : 0);
    p.sign_left = right ? 417 : 100;
    p.second_left = right ? 448 : 131;
    p.equal_left = right ? 484 : 167;
    p.answer_left = (right ? 515 : 198) + (answer < 10 ? 16 : 0);
    return p;
}

} // namespace zentaro
