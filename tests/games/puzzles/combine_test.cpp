#include "games/puzzles/combine.h"

#include <gtest/gtest.h>

using namespace zentaro;

namespace {
constexpr int X = kInvalidResult;
}

// Results come in code order; differences are never negative, quotients never fractional.
TEST(Combine, FullRuleTable) {
    const struct { int x, y; StepResults out; } cases[] = {
        {7, 2, {9, 5, 14, X}},
        {2, 7, {9, 5, 14, X}},
        {12, 4, {16, 8, 48, 3}},
        {5, 5, {10, 0, 25, 1}},
        {0, 6, {6, 6, 0, X}},       // a 0 from an earlier difference: no division
        {6, 0, {6, 6, 0, X}},
        {0, 0, {0, 0, 0, X}},
        {100, 99, {199, 1, 9900, X}},
        {100, 100, {200, 0, X, 1}},  // a product of 10000 is too large
        {1, 13, {14, 12, 13, 13}},
    };
    for (const auto& c : cases) EXPECT_EQ(combine_full(c.x, c.y), c.out) << c.x << " o " << c.y;
}

// The easy rule multiplies only by 0, 1 or 2 and divides only by 1 or 2, or to 1 or 2.
TEST(Combine, EasyRuleTable) {
    const struct { int x, y; StepResults out; } cases[] = {
        {3, 6, {9, 3, X, 2}},
        {2, 7, {9, 5, 14, X}},
        {2, 8, {10, 6, 16, 4}},
        {1, 9, {10, 8, 9, 9}},
        {9, 1, {10, 8, 9, 9}},
        {0, 7, {7, 7, 0, X}},
        {5, 5, {10, 0, X, 1}},
        {3, 9, {12, 6, X, X}},     // 9 / 3 is whole but not easy
        {4, 12, {16, 8, X, X}},
        {8, 4, {12, 4, X, 2}},
        {2, 2, {4, 0, 4, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(combine_easy(c.x, c.y), c.out) << c.x << " o " << c.y;
}

// Whatever the easy rule allows, the full rule allows with the same result.
TEST(Combine, EasyResultsAreFullResults) {
    for (int x = 0; x <= 60; ++x) {
        for (int y = 0; y <= 60; ++y) {
            const StepResults easy = combine_easy(x, y);
            const StepResults full = combine_full(x, y);
            for (int i = 0; i < 4; ++i) {
                if (usable(easy[i])) {
                    EXPECT_EQ(easy[i], full[i]) << x << " " << y << " op " << i + 1;
                }
            }
        }
    }
}
