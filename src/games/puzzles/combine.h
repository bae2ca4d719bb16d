#pragma once
#include <QtGlobal>

#include <array>

namespace zentaro {

// A step result that is not allowed (an uneven quotient, a product too large, ...).
// It is never a target and is never combined further.
inline constexpr int kInvalidResult = -1000;

// The four candidate results of combining two numbers, in operation-code order:
// [0] add, [1] subtract, [2] multiply, [3] divide.
using StepResults = std::array<int, 4>;

// An operation (1 add ... 4 divide) as a screen reader says it: "plus", "minus", "times",
// "divided by"; empty for anything else. spokenOperation (game_texts.h) says it in the
// player's language.
constexpr const char* operationWord(int op) {
    constexpr const char* kWords[4] = {
        QT_TRANSLATE_NOOP("PuzzleGameTexts", "plus"), QT_TRANSLATE_NOOP("PuzzleGameTexts", "minus"),
        QT_TRANSLATE_NOOP("PuzzleGameTexts", "times"), QT_TRANSLATE_NOOP("PuzzleGameTexts", "divided by")};
    return op >= 1 && op <= 4 ? kWords[op - 1] : "";
}

// True for every result except the invalid marker (0 is usable, but never a target).
constexpr bool usable(int result) { return result != kInvalidResult; }

// The rule the player works with: sum, larger minus smaller, product below 10000,
// larger / smaller when both are non-zero and the quotient is whole.
constexpr StepResults combine_full(int x, int y) {
    const int hi = x > y ? x : y;
    const int lo = x > y ? y : x;
    const int product = x * y;
    return {x + y, hi - lo, product < 10000 ? product : kInvalidResult,
            (lo == 0 || hi % lo != 0) ? kInvalidResult : hi / lo};
}

// The rule a beginner can do in the head: products only by 0, 1 or 2, quotients only
// by 1 or 2 or giving 1 or 2. Values that need more than this count as "hard".
constexpr StepResults combine_easy(int x, int y) {
    const int hi = x > y ? x : y;
    const int lo = x > y ? y : x;
    int product = kInvalidResult;
    if (x == 0 || y == 0) product = 0;
    else if (x == 1) product = y;
    else if (y == 1) product = x;
    else if (x == 2) product = 2 * y;
    else if (y == 2) product = 2 * x;
    int quotient = kInvalidResult;
    if (lo != 0 && (lo == 1 || (lo == 2 && hi % 2 == 0) || hi == lo || hi == 2 * lo)) quotient = hi / lo;
    return {x + y, hi - lo, product, quotient};
}

} // namespace zentaro
