#pragma once
#include "games/puzzles/combine.h"
#include "games/puzzles/generator.h"  // SeedSource
#include "core/random.h"

#include <array>

// Making one multiple-choice warm-up problem: the two given numbers, their four results,
// the five choices and which of them are right.
//
//   ClockSeedSource seeds(clock);
//   WarmupProblem p = makeWarmupProblem(game_code, random, seeds);   // game_code -5..0
//
// Every draw loop has a per-draw chance of success of at least 1/12 and is capped: after
// kMaxDraws failed draws the value is chosen by a scan that always succeeds, so a problem
// is made in a bounded number of steps whatever the random generator returns.

namespace zentaro {

inline constexpr int kAdvancedWarmup = 0;
inline constexpr int kIntermediateWarmup = -1;
inline constexpr int kAdditionWarmup = -2;
inline constexpr int kSubtractionWarmup = -3;
inline constexpr int kMultiplicationWarmup = -4;
inline constexpr int kDivisionWarmup = -5;
inline constexpr int kChoiceCount = 5;

constexpr bool isWarmupGameCode(int game_code) { return game_code >= kDivisionWarmup && game_code <= kAdvancedWarmup; }
constexpr bool isBasicWarmup(int game_code) { return game_code <= kAdditionWarmup && game_code >= kDivisionWarmup; }

// The operation of a basic game: 1 plus (-2), 2 minus (-3), 3 times (-4), 4 divide (-5); 0 otherwise.
constexpr int basicOperation(int game_code) { return isBasicWarmup(game_code) ? -game_code - 1 : 0; }

struct WarmupProblem {
    int game_code = kIntermediateWarmup;
    int first_number = 0;   // the larger given number
    int second_number = 0;  // the smaller
    StepResults operation_results{};  // sum, difference, product, quotient (kInvalidResult when not allowed)
    std::array<int, kChoiceCount> choice_values{};  // ascending
    int correct_answer = 0;                          // basic and intermediate
    std::array<int, 4> distinct_results{};           // advanced: the first distinct_count entries
    int distinct_count = 0;

    // A value the player may click as right: basic and intermediate the one correct answer,
    // advanced any of the four results.
    bool isSolution(int value) const;
};

// Cap on the draws of one value before the scan takes over; with a chance of success of at
// least 1/12 per draw, a fair generator reaches it with a probability below 1e-37.
inline constexpr int kMaxDraws = 1000;

WarmupProblem makeWarmupProblem(int game_code, Random& random, SeedSource& seeds);
// The same without the re-seeding, for tests that script the draws.
WarmupProblem makeWarmupProblemFrom(int game_code, Random& random);
// The next problem of a game: drawn again (at most kMaxDraws times) while its given numbers
// are those of `previous`, so a problem never follows itself.
WarmupProblem makeNextWarmupProblem(int game_code, Random& random, SeedSource& seeds, const WarmupProblem& previous);

// The operation the screen shows for a value v of the given numbers f and s: the last of
// plus, minus, divide, times whose result is v (1 plus, 2 minus, 3 times, 4 divide; 0 none).
int operationOfValue(int first, int second, int value);

} // namespace zentaro
