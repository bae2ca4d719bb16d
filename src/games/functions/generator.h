#pragma once
#include "games/functions/families.h"
#include "core/random.h"

#include <array>
#include <string>

// Drawing one problem of the function-rule game: the family for the chosen game, six x values,
// the hidden column, the answer with its five choices, and the formula and hint texts.
namespace zentaro::functions {

inline constexpr int kColumns = 6;
inline constexpr int kChoices = 5;
inline constexpr int kMaxAttempts = 10;       // families 9-17 redraw when the hidden quantity repeats
inline constexpr int kHiddenColumnDraws = 20; // tries to hide a column whose y fits the choices
inline constexpr int kLargestHiddenY = 100;

struct FunctionProblem {
    int family = 1;                         // 1..20
    FamilyParams params;                    // as drawn, after the first-problem demonstration
    std::array<int, kColumns> x{};          // different, ascending; shown left to right
    std::array<int, kColumns> y{};          // y[i] = f(x[i])
    std::array<int, kColumns> hidden_quantity{}; // families 9-17: factor count, largest factor or prime
    int hidden_column = 1;                  // 1..6; its y square shows "?"
    int correct_answer = 0;                 // y of the hidden column
    std::array<int, kChoices> choice_values{}; // left to right
    int correct_place = 1;                  // 1..5: the choice that holds correct_answer
    int attempts = 1;                       // draws of the x values this problem took (1..10)
    std::string formula_text;               // the rule, shown after the answer
    std::string hint_text;                  // shown after the hint delay
};

// The families a game code draws from: levels 1..20 (families 1..n), single-function practice
// -1..-20 (family n), group practice -21..-26. Every set is a run first..first+count-1.
struct FamilyRange {
    int first = 1;
    int count = 1;
};

// True for the codes this game offers: 1..20 and -26..-1.
bool isValidGameCode(int gameCode);
// The families of a game code; a code this game does not offer is played as level one.
FamilyRange familiesFor(int gameCode);
// The family of one problem: uniform over familiesFor(gameCode); no draw when only one fits.
int pickFamily(int gameCode, Random& random);

// Six different x values, ascending: one from 1..5, two from 1..10, three from 1..20, each
// redrawn until new; families 12 to 20 add 1 to each (their rules need x of 2 or more).
std::array<int, kColumns> drawXValues(int family, Random& random);

// a, b, d and s in that order, always all four. Levels one and two and every practice game
// (a game code below 3) narrow a to 1..2 and b to -1..3 for family 1. The first-problem
// demonstration then forces a = 2 and b = 0 whatever the family.
FamilyParams drawParams(int gameCode, int family, bool firstProblemDemo, Random& random);

// The hidden column 1..6: redrawn until its y is at most 100, at most twenty draws; the last
// draw stands when none of them fits.
int drawHiddenColumn(const std::array<int, kColumns>& y, Random& random);

// Pairs of different columns, both other than the hidden one, whose quantities are equal.
int equalQuantityPairs(const std::array<int, kColumns>& quantities, int hiddenColumn);

// The five choices with correctAnswer at place 1..5: a run spaced by 2, or by a tenth of the
// answer when it is above 20 or below -20, each rounded half to even.
std::array<int, kChoices> choicesAround(int correctAnswer, int place);

// One whole problem. The caller seeds `random` from the clock before each problem; the
// attempts and the choices go on drawing from that one stream (re-seeding from a clock that
// has not moved within one click would only repeat the same draws).
FunctionProblem drawFunctionProblem(int gameCode, bool firstProblemDemo, Random& random);

} // namespace zentaro::functions
