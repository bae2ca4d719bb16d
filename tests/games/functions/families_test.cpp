/*
 * Checks the functions game's number helpers and its twenty function families against hand-worked
 * values and exact texts. The auxiliary helpers (divisor count, largest factor besides itself,
 * largest prime not above x) feed families 9-17, and hiddenQuantity must return whichever one a
 * family uses. familyValue is checked row by row, inBase by converting its digits back, and
 * formulaText, hintText and the menu captions by exact string equality, so every space in the
 * expected texts counts. Each test builds its inputs inline and calls the functions directly, with
 * no state shared between tests.
 */
#include "games/functions/families.h"

#include <gtest/gtest.h>

using namespace zentaro::functions;

namespace {
// Builds FamilyParams from four values in aggregate order. The defaults 3 and 1 suit most cases,
// and rows below pass 1 or -1 as the fourth value to choose plus or minus in families 5, 7, 10, 13
// and 16.
FamilyParams params(int a, int b, int d = 3, int s = 1) { return FamilyParams{a, b, d, s}; }
} // namespace

// The auxiliary values behind families 9-17, checked by hand, including 1 and primes.
TEST(FunctionFamilies, AuxiliaryValues) {
    // Worked row: 12 has the divisors 1, 2, 3, 4, 6 and 12, so six of them; its largest factor
    // besides itself is 6, and the largest prime not above it is 11. Primes such as 17 have two
    // divisors and largest factor 1.
    const struct { int x, divisors, largestFactor, largestPrime; } cases[] = {
        {1, 1, 0, 2}, {2, 2, 1, 2}, {3, 2, 1, 3}, {4, 3, 2, 3}, {9, 3, 3, 7}, {10, 4, 5, 7},
        {12, 6, 6, 11}, {16, 5, 8, 13}, {17, 2, 1, 17}, {20, 6, 10, 19}, {21, 4, 7, 19},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(divisorCount(c.x), c.divisors) << c.x;
        EXPECT_EQ(largestFactor(c.x), c.largestFactor) << c.x;
        EXPECT_EQ(largestPrime(c.x), c.largestPrime) << c.x;
    }
}

// Family values on hand-checked columns, including the worked examples of families 12, 15 and 18-20.
TEST(FunctionFamilies, ValuesOfEveryFamily) {
    // Traces of a few rows: family 3 at x = 2 with b = -5 gives 4 - 10 = -6. Family 7 at x = 14, d
    // = 4, s = -1 gives 14 - 2 = 12. Family 8 at x = 20, d = 6 gives 20 · 2 = 40. Family 17 at x =
    // 21 gives 21 · 19 = 399. Family 18 writes 8 in base three as 22.
    const struct { int family, x; FamilyParams p; int y; } cases[] = {
        {1, 4, params(2, 0), 8},   {1, 3, params(1, 3), 6},  {1, 1, params(3, -5), -2},
        {2, 5, params(1, -5), 20}, {2, 1, params(1, 4), 5},
        {3, 2, params(1, -5), -6}, {3, 6, params(1, 4), 60},
        {4, 6, params(3, 0), 108}, {4, 5, params(1, 0), 25},
        {5, 4, params(1, 0, 3, 1), 25}, {5, 4, params(1, 0, 3, -1), 9}, {5, 1, params(1, 0, 3, -1), 0},
        {6, 14, params(1, 0, 4), 2}, {6, 12, params(1, 0, 6), 0}, {6, 17, params(1, 0, 5), 2},
        {7, 14, params(1, 0, 4, 1), 16}, {7, 14, params(1, 0, 4, -1), 12}, {7, 9, params(1, 0, 3, -1), 9},
        {8, 19, params(1, 0, 6), 19}, {8, 20, params(1, 0, 6), 40},
        {9, 12, params(1, 0), 6}, {9, 1, params(1, 0), 1},
        {10, 12, params(1, 0, 3, 1), 18}, {10, 2, params(1, 0, 3, -1), 0},
        {11, 20, params(1, 0), 120},
        {12, 2, params(1, 0), 1}, {12, 9, params(1, 0), 3}, {12, 12, params(1, 0), 6},
        {13, 12, params(1, 0, 3, -1), 6}, {13, 21, params(1, 0, 3, 1), 28},
        {14, 21, params(1, 0), 147},
        {15, 2, params(1, 0), 2}, {15, 10, params(1, 0), 7}, {15, 21, params(1, 0), 19},
        {16, 10, params(1, 0, 3, -1), 3}, {16, 8, params(1, 0, 3, 1), 15},
        {17, 21, params(1, 0), 399},
        {18, 2, params(1, 0), 2}, {18, 3, params(1, 0), 10}, {18, 8, params(1, 0), 22},
        {18, 9, params(1, 0), 100}, {18, 21, params(1, 0), 210},
        {19, 16, params(1, 0), 100}, {19, 21, params(1, 0), 111}, {19, 3, params(1, 0), 3},
        {20, 21, params(1, 0), 41}, {20, 5, params(1, 0), 10}, {20, 4, params(1, 0), 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(familyValue(c.family, c.x, c.p), c.y) << "family " << c.family << " x " << c.x;
}

// Only families 9-17 carry a hidden quantity, and it is the right one of the three.
TEST(FunctionFamilies, HiddenQuantityByFamily) {
    // Every family outside 9-17 must report no hidden quantity and return 0 for it; x = 12 is a
    // column where all three auxiliary values are nonzero.
    for (int family = 1; family <= 20; ++family) {
        const bool hidden = family >= 9 && family <= 17;
        EXPECT_EQ(hasHiddenQuantity(family), hidden) << family;
        if (!hidden) {
            EXPECT_EQ(hiddenQuantity(family, 12), 0) << family;
        }
    }
    // At x = 12, family 10 uses the divisor count 6, family 13 the largest factor 6 and family 16
    // the largest prime 11. At x = 21, family 14 uses the largest factor 7.
    EXPECT_EQ(hiddenQuantity(10, 12), 6);
    EXPECT_EQ(hiddenQuantity(13, 12), 6);
    EXPECT_EQ(hiddenQuantity(16, 12), 11);
    EXPECT_EQ(hiddenQuantity(14, 21), 7);
}

// Base families write every x up to 21 with at most three digits, each below the base.
TEST(FunctionFamilies, BaseDigitsAreBelowTheBase) {
    // The result spells x's digits in the given base as a decimal number, so reading them back
    // must give x again. For example, 21 in base three is 210, and 2·9 + 1·3 + 0 = 21. Staying
    // below 1000 means no more than three digits.
    for (int base = 3; base <= 5; ++base) {
        for (int x = 1; x <= 21; ++x) {
            const int y = inBase(x, base);
            ASSERT_LT(y, 1000) << x;
            int back = 0, weight = 1;
            for (int rest = y; rest > 0; rest /= 10) {
                ASSERT_LT(rest % 10, base) << x;
                back += (rest % 10) * weight;
                weight *= base;
            }
            EXPECT_EQ(back, x) << "base " << base;
        }
    }
}

// Formula texts, with the sign-slot blank before every number and the special cases of
// a = 1, b = 0, b = 1 and negative b.
TEST(FunctionFamilies, FormulaTexts) {
    // Expected texts keep a blank sign slot before each number, which doubles some spaces. A
    // coefficient of 1 is dropped ("x", not "1x"), and b = ±1 in family 3 shows as a bare x. With
    // b = 0 the term is dropped: family 1 still keeps a trailing space, while families 2 and 3 end
    // at x².
    const struct { int family; FamilyParams p; const char* text; } cases[] = {
        {1, params(2, 0), "y =  2x "},
        {1, params(1, 0), "y = x "},
        {1, params(1, 3), "y = x  +  3"},
        {1, params(2, -1), "y =  2x  -  1"},
        {1, params(3, -5), "y =  3x  -  5"},
        {1, params(3, 4), "y =  3x  +  4"},
        {2, params(1, 4), "y = x² +  4"},
        {2, params(1, 0), "y = x²"},
        {2, params(1, -5), "y = x² -  5"},
        {3, params(1, 1), "y = x² + x"},
        {3, params(1, 2), "y = x² +  2x"},
        {3, params(1, 0), "y = x²"},
        {3, params(1, -1), "y = x² - x"},
        {3, params(1, -3), "y = x² -  3x"},
        {4, params(1, 0), "y = x²"},
        {4, params(3, 0), "y =  3x²"},
        {5, params(1, 0, 3, 1), "y = (x+1)²"},
        {5, params(1, 0, 3, -1), "y = (x - 1)²"},
        {6, params(1, 0, 4), "y = the remainder of x divided by  4"},
        {7, params(1, 0, 3, 1), "y = x plus the remainder of x divided by  3"},
        {7, params(1, 0, 6, -1), "y = x minus the remainder of x divided by  6"},
        {8, params(1, 0, 5), "y = x times the remainder of x divided by  5"},
        {9, params(1, 0), "y = The number of factors of x."},
        {10, params(1, 0, 3, 1), "y = x plus the number of factors of x."},
        {10, params(1, 0, 3, -1), "y = x minus the number of factors of x."},
        {11, params(1, 0), "y = x times the number of factors of x."},
        {12, params(1, 0), "y = The largest factor of x besides itself."},
        {13, params(1, 0, 3, -1), "y = x minus the largest factor of x besides itself."},
        {14, params(1, 0), "y = x times the largest factor of x besides itself."},
        {15, params(1, 0), "y = the largest prime number that is not bigger than x."},
        {16, params(1, 0, 3, 1), "y = x plus the largest prime number that is not bigger than x."},
        {17, params(1, 0), "y = x times the largest prime number that is not bigger than x."},
        {18, params(1, 0), "y = x in base three."},
        {19, params(1, 0), "y = x in base four."},
        {20, params(1, 0), "y = x in base five."},
    };
    for (const auto& c : cases) EXPECT_EQ(formulaText(c.family, c.p), c.text) << "family " << c.family;
}

// The formula replaces the hint on level one, for families 2-5 up to level five, and in practice.
TEST(FunctionFamilies, HintTexts) {
    // These rows return the formula after "Hint: ": game code 1 in family 1, codes up to 5 in
    // families 2-5, and every negative code shown. The other rows return a group hint with three
    // spaces after the colon, as family 2 does at code 6.
    const struct { int family, gameCode; FamilyParams p; const char* text; } cases[] = {
        {1, 1, params(2, 0), "Hint: y =  2x "},
        {1, 1, params(1, -1), "Hint: y = x  -  1"},
        {1, 2, params(1, 3), "Hint:   y = ax + b, a and b are integers."},
        {1, 5, params(1, 3), "Hint:   y = ax + b, a and b are integers."},
        {1, -1, params(1, 3), "Hint: y = x  +  3"},
        {2, 2, params(1, -2), "Hint: y = x² -  2"},
        {3, 5, params(1, 1), "Hint: y = x² + x"},
        {4, 5, params(3, 0), "Hint: y =  3x²"},
        {5, 5, params(1, 0, 3, -1), "Hint: y = (x - 1)²"},
        {2, 6, params(1, 3), "Hint:   y = ax²+ bx + c; a, b, and c are integers."},
        {4, 20, params(2, 0), "Hint:   y = ax²+ bx + c; a, b, and c are integers."},
        {5, 6, params(1, 0, 3, 1), "Hint:   y = (x + 1)², or y = (x - 1)²"},
        {2, -21, params(1, 0), "Hint: y = x²"},
        {6, 6, params(1, 0, 4), "Hint:   functions using remainders."},
        {8, 20, params(1, 0, 4), "Hint:   functions using remainders."},
        {8, -22, params(1, 0, 3), "Hint: y = x times the remainder of x divided by  3"},
        {11, 11, params(1, 0), "Hint:   functions using the number of factors of x."},
        {13, 15, params(1, 0, 3, 1), "Hint:   functions using the largest factor of x besides itself."},
        {13, -13, params(1, 0, 3, 1), "Hint: y = x plus the largest factor of x besides itself."},
        {17, 17, params(1, 0), "Hint:   functions using the largest prime number that is not bigger than x."},
        {19, 19, params(1, 0), "Hint:   y is x expressed in base three, four, or five."},
        {20, -26, params(1, 0), "Hint: y = x in base five."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hintText(c.family, c.gameCode, c.p), c.text) << "family " << c.family << " code " << c.gameCode;
}

// Menu captions as the menus show them, worded alike (" - " after every level, bases in words);
// the later levels follow the pattern with digits.
TEST(FunctionFamilies, MenuCaptions) {
    // Level captions take a zero-based index. Indices 0 to 10 spell the level out (level one to
    // level eleven), while 11 onward use digits.
    EXPECT_EQ(levelMenuCaption(0), "level one - function  ax+b");
    EXPECT_EQ(levelMenuCaption(5), "level six - any one of six functions");
    EXPECT_EQ(levelMenuCaption(6), "level seven - any one of seven functions");
    EXPECT_EQ(levelMenuCaption(7), "level eight - any one of eight functions");
    EXPECT_EQ(levelMenuCaption(10), "level eleven - any one of eleven functions");
    EXPECT_EQ(levelMenuCaption(11), "level 12 - any one of 12 functions");
    EXPECT_EQ(levelMenuCaption(19), "level 20 - any one of 20 functions");
    // Function captions also count from zero; the spaces between the number and the wording differ
    // between captions and are part of the expected text.
    EXPECT_EQ(functionMenuCaption(0), "Function 1      ax+ b");
    EXPECT_EQ(functionMenuCaption(12), "Function 13    x plus or minus the largest factor of x besides itself");
    EXPECT_EQ(functionMenuCaption(17), "Function 18   x in base three");
    EXPECT_EQ(functionMenuCaption(19), "Function 20   x in base five");
    EXPECT_EQ(groupMenuCaption(0), "Function Group 1   ax² + bx + c; a, b, and c are integers");
    EXPECT_EQ(groupMenuCaption(5), "Function Group 6   y is x expressed in base three, four, or five");
    // Indices -1 and 20 fall outside the twenty levels and functions and must give an empty
    // caption; there are six groups, so index 6 is already out of range.
    for (int bad : {-1, 20}) {
        EXPECT_EQ(levelMenuCaption(bad), "");
        EXPECT_EQ(functionMenuCaption(bad), "");
    }
    EXPECT_EQ(groupMenuCaption(6), "");
}
