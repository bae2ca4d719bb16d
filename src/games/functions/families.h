#pragma once
#include <string>

// The twenty function families of the function-rule game: their values, formula texts,
// hint texts and menu captions. Everything here is pure; the drawing lives in generator.h.
namespace zentaro::functions {

inline constexpr int kFamilyCount = 20;
inline constexpr int kGroupCount = 6;

// The parameters drawn for every problem; each family uses the ones it needs.
struct FamilyParams {
    int a = 1;  // 1..3: families 1 and 4
    int b = 0;  // -5..4: families 1, 2 and 3
    int d = 3;  // 3..6: families 6, 7 and 8 (the divisor of the remainder)
    int s = 1;  // +1 or -1: families 5, 7, 10, 13 and 16
};

// How many whole numbers from 1 to x divide x (0 for x below 1).
int divisorCount(int x);
// The largest divisor of x that is less than x (1 for a prime; 0 for x below 2).
int largestFactor(int x);
// The largest prime not above x; 2 for x below 2.
int largestPrime(int x);
// x written in the given base (2..10) and read back as a decimal numeral: 8 in base 3 gives 22.
int inBase(int x, int base);

// True for families 9 to 17, whose y hides a quantity of x (factor count, largest factor,
// largest prime) that the generator keeps from repeating too often.
bool hasHiddenQuantity(int family);
// That quantity of x for families 9 to 17; 0 for every other family.
int hiddenQuantity(int family, int x);

// y = f(x) of the family with the given parameters.
int familyValue(int family, int x, const FamilyParams& p);

// The rule as shown after the answer, e.g. "y =  2x  +  3".
std::string formulaText(int family, const FamilyParams& p);
// The text shown after the hint delay: "Hint: " + the formula where the level or the practice
// gives the rule away, otherwise the family group's general hint.
std::string hintText(int family, int gameCode, const FamilyParams& p);

// Menu captions exactly as the Level menu shows them; index as in the menu, from 0.
// Out-of-range indexes give an empty text.
std::string levelMenuCaption(int index);     // 0..19, "level one - function  ax+b" ...
std::string functionMenuCaption(int index);  // 0..19, "Function 1      ax+ b" ...
std::string groupMenuCaption(int index);     // 0..5,  "Function Group 1   ax² + bx + c; ..." ...

} // namespace zentaro::functions
