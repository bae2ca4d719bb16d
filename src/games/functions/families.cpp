/*
 * Computes the values and captions of the twenty numbered function families of the functions game.
 * familyValue maps a family number and x to y using FamilyParams, formulaText and hintText give
 * the rule as text, and the menu captions map zero-based indexes to translatable strings. Families
 * 9 to 17 build on three arithmetic helpers (divisor count, largest proper factor, largest prime
 * not above x), and families 18 to 20 write x's digits in base three, four or five as a
 * decimal-looking number. Family numbers run from 1, and anything outside 1..20 gives 0 or an
 * empty string.
 */
#include "games/functions/families.h"

#include <QCoreApplication>

#include <array>

namespace zentaro::functions {

namespace {

// A number as captions write it: one leading blank where a minus sign would stand.
std::string signSlot(int n) {
    // For example, -3 gives "-3" and 7 gives " 7", so positive and negative numbers line up in
    // captions.
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// Trial division stops at the square root. For 91, k = 7 divides it, so 91 is not prime.
bool isPrime(int n) {
    if (n < 2) return false;
    for (int k = 2; k * k <= n; ++k)
        if (n % k == 0) return false;
    return true;
}

// The rules' words are translated where they are made; with no catalogue they stay English.
struct FunctionRules {
    // Gives tr() the "FunctionRules" context, the same context the QT_TRANSLATE_NOOP tables below
    // are marked with, so both kinds share one catalogue.
    Q_DECLARE_TR_FUNCTIONS(FunctionRules)
};
std::string text(const QString& s) { return s.toStdString(); }

} // namespace

// Tests every k from 1 to x, so the cost grows linearly with x. For 12 the divisors are 1, 2, 3,
// 4, 6 and 12, giving 6. Any x of 0 or below gives 0.
int divisorCount(int x) {
    int count = 0;
    for (int k = 1; k <= x; ++k)
        if (x % k == 0) ++count;
    return count;
}

// Scans down from x / 2, where the largest proper divisor can be at most. For 12 this gives 6, and
// for a prime such as 7 it gives 1. For x of 1 or below the loop never runs and the result is 0.
int largestFactor(int x) {
    for (int k = x / 2; k >= 1; --k)
        if (x % k == 0) return k;
    return 0;
}

// Scans down from x itself, so a prime x returns x, and 10 gives 7. Any x below 2 returns 2.
int largestPrime(int x) {
    for (int k = x; k >= 2; --k)
        if (isPrime(k)) return k;
    return 2;
}

// Each base digit is written into the next decimal place. For 7 in base 3, the remainder 1 goes to
// the ones place and 2 goes to the tens place, giving 21. Bases are limited to 2..10 so every
// digit fits one decimal place. Non-positive x or any other base returns x unchanged.
int inBase(int x, int base) {
    if (x <= 0 || base < 2 || base > 10) return x;
    int result = 0;
    int place = 1;
    for (int rest = x; rest > 0; rest /= base) {
        result += (rest % base) * place;
        place *= 10;
    }
    return result;
}

// These families are exactly the ones whose value depends on one of the three helper quantities.
bool hasHiddenQuantity(int family) { return family >= 9 && family <= 17; }

// Returns the helper quantity behind the family's value, grouped in threes as in familyValue, and
// 0 outside 9 to 17.
int hiddenQuantity(int family, int x) {
    if (family >= 9 && family <= 11) return divisorCount(x);
    if (family >= 12 && family <= 14) return largestFactor(x);
    if (family >= 15 && family <= 17) return largestPrime(x);
    return 0;
}

// C++ % keeps the sign of x, so for families 6 to 8 a negative x gives a remainder of 0 or below.
// p.d must be nonzero for those families.
int familyValue(int family, int x, const FamilyParams& p) {
    switch (family) {
    case 1: return p.a * x + p.b;
    case 2: return x * x + p.b;
    case 3: return x * x + p.b * x;
    case 4: return p.a * x * x;
    case 5: return (x + p.s) * (x + p.s);
    case 6: return x % p.d;
    case 7: return x + p.s * (x % p.d);
    case 8: return x * (x % p.d);
    case 9: return divisorCount(x);
    case 10: return x + p.s * divisorCount(x);
    case 11: return x * divisorCount(x);
    case 12: return largestFactor(x);
    case 13: return x + p.s * largestFactor(x);
    case 14: return x * largestFactor(x);
    case 15: return largestPrime(x);
    case 16: return x + p.s * largestPrime(x);
    case 17: return x * largestPrime(x);
    case 18: return inBase(x, 3);
    case 19: return inBase(x, 4);
    case 20: return inBase(x, 5);
    default: return 0;
    }
}

std::string formulaText(int family, const FamilyParams& p) {
    switch (family) {
    case 1: {
        // A coefficient of 1 is left out. For a = 2 and b = -3, the blank-padded pieces give "y =
        // 2x  -  3", and b = 0 appends nothing.
        std::string text = p.a == 1 ? "y = x " : "y = " + signSlot(p.a) + "x ";
        if (p.b > 0) text += " + " + signSlot(p.b);
        if (p.b < 0) text += " - " + signSlot(-p.b);
        return text;
    }
    case 2:
        if (p.b > 0) return "y = x² + " + signSlot(p.b);
        if (p.b < 0) return "y = x² - " + signSlot(-p.b);
        return "y = x²";
    case 3:
        // A coefficient of ±1 before x is left out, and b = 0 leaves only "y = x²".
        if (p.b == 1) return "y = x² + x";
        if (p.b == -1) return "y = x² - x";
        if (p.b > 0) return "y = x² + " + signSlot(p.b) + "x";
        if (p.b < 0) return "y = x² - " + signSlot(-p.b) + "x";
        return "y = x²";
    case 4: return p.a == 1 ? "y = x²" : "y = " + signSlot(p.a) + "x²";
    // Only the sign of s picks the caption, while familyValue squares x + s with s itself.
    case 5: return p.s > 0 ? "y = (x+1)²" : "y = (x - 1)²";
    // d goes through signSlot so its leading blank survives inside the translated sentence.
    case 6: return text(FunctionRules::tr("y = the remainder of x divided by %1").arg(QString::fromStdString(signSlot(p.d))));
    case 7:
        return text((p.s > 0 ? FunctionRules::tr("y = x plus the remainder of x divided by %1")
                             : FunctionRules::tr("y = x minus the remainder of x divided by %1"))
                        .arg(QString::fromStdString(signSlot(p.d))));
    case 8: return text(FunctionRules::tr("y = x times the remainder of x divided by %1").arg(QString::fromStdString(signSlot(p.d))));
    case 9: return text(FunctionRules::tr("y = The number of factors of x."));
    case 10:
        return text(p.s > 0 ? FunctionRules::tr("y = x plus the number of factors of x.")
                            : FunctionRules::tr("y = x minus the number of factors of x."));
    case 11: return text(FunctionRules::tr("y = x times the number of factors of x."));
    case 12: return text(FunctionRules::tr("y = The largest factor of x besides itself."));
    case 13:
        return text(p.s > 0 ? FunctionRules::tr("y = x plus the largest factor of x besides itself.")
                            : FunctionRules::tr("y = x minus the largest factor of x besides itself."));
    case 14: return text(FunctionRules::tr("y = x times the largest factor of x besides itself."));
    case 15: return text(FunctionRules::tr("y = the largest prime number that is not bigger than x."));
    case 16:
        return text(p.s > 0 ? FunctionRules::tr("y = x plus the largest prime number that is not bigger than x.")
                            : FunctionRules::tr("y = x minus the largest prime number that is not bigger than x."));
    case 17: return text(FunctionRules::tr("y = x times the largest prime number that is not bigger than x."));
    case 18: return text(FunctionRules::tr("y = x in base three."));
    case 19: return text(FunctionRules::tr("y = x in base four."));
    case 20: return text(FunctionRules::tr("y = x in base five."));
    default: return {};
    }
}

std::string hintText(int family, int gameCode, const FamilyParams& p) {
    // Practice, level one, and the quadratic families on the first five levels show the rule itself.
    const bool showsFormula = gameCode < 0 || (family == 1 && gameCode == 1) ||
                              (family >= 2 && family <= 5 && gameCode < 6);
    if (showsFormula) return text(FunctionRules::tr("Hint: %1").arg(QString::fromStdString(formulaText(family, p))));
    // Outside the formula cases each family falls back to its group's hint. For example, family 3
    // at game code 6 gets the ax²+bx+c hint, and families 6 to 20 get their group hint at every
    // non-negative game code.
    if (family == 1) return text(FunctionRules::tr("Hint:   y = ax + b, a and b are integers."));
    if (family >= 2 && family <= 4) return text(FunctionRules::tr("Hint:   y = ax²+ bx + c; a, b, and c are integers."));
    if (family == 5) return text(FunctionRules::tr("Hint:   y = (x + 1)², or y = (x - 1)²"));
    if (family >= 6 && family <= 8) return text(FunctionRules::tr("Hint:   functions using remainders."));
    if (family >= 9 && family <= 11) return text(FunctionRules::tr("Hint:   functions using the number of factors of x."));
    if (family >= 12 && family <= 14) return text(FunctionRules::tr("Hint:   functions using the largest factor of x besides itself."));
    if (family >= 15 && family <= 17)
        return text(FunctionRules::tr("Hint:   functions using the largest prime number that is not bigger than x."));
    if (family >= 18 && family <= 20) return text(FunctionRules::tr("Hint:   y is x expressed in base three, four, or five."));
    return {};
}

// The index is zero-based, so 0 is "level one".
std::string levelMenuCaption(int index) {
    static const std::array<const char*, 11> kWords = {
        QT_TRANSLATE_NOOP("FunctionRules", "level one - function  ax+b"),
        QT_TRANSLATE_NOOP("FunctionRules", "level two - either of two functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level three - any one of three functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level four - any one of four functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level five - any one of five functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level six - any one of six functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level seven - any one of seven functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level eight - any one of eight functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level nine - any one of nine functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level ten - any one of ten functions"),
        QT_TRANSLATE_NOOP("FunctionRules", "level eleven - any one of eleven functions"),
    };
    if (index < 0 || index >= kFamilyCount) return {};
    // Indexes past the eleven worded entries are built from the numeric pattern, where every %1
    // takes index + 1. Index 11, for example, gives "level 12 - any one of 12 functions".
    if (index < static_cast<int>(kWords.size())) return text(QCoreApplication::translate("FunctionRules", kWords[static_cast<std::size_t>(index)]));
    return text(FunctionRules::tr("level %1 - any one of %1 functions").arg(index + 1));
}

// Index 0 is "Function 1", one below the family number that familyValue and formulaText take.
std::string functionMenuCaption(int index) {
    static const std::array<const char*, kFamilyCount> kCaptions = {
        QT_TRANSLATE_NOOP("FunctionRules", "Function 1      ax+ b"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 2      x² + b"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 3      x² + bx"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 4      ax² "),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 5      (x - 1)² or (x + 1)²"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 6     The remainder of x divided by one of 3,4,5, or 6"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 7     x plus or minus the remainder of x divided by one of 3,4,5 or 6"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 8     x times the remainder of x divided by one of 3,4,5 or 6"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 9     The number of factors (divisors) of x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 10   x plus or minus the number of factors of x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 11   x times the number of factors of x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 12   The largest factor of x besides itself"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 13    x plus or minus the largest factor of x besides itself"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 14   x times the largest factor of x besides itself"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 15   The largest prime number that is not bigger than x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 16   x plus or minus the largest prime number that is not bigger than x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 17   x times the largest prime number that is not bigger than x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 18   x in base three"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 19   x in base four"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function 20   x in base five"),
    };
    if (index < 0 || index >= kFamilyCount) return {};
    return text(QCoreApplication::translate("FunctionRules", kCaptions[static_cast<std::size_t>(index)]));
}

// The six groups match hintText's grouping: families 2 to 5, 6 to 8, 9 to 11, 12 to 14, 15 to 17
// and 18 to 20.
std::string groupMenuCaption(int index) {
    static const std::array<const char*, kGroupCount> kCaptions = {
        QT_TRANSLATE_NOOP("FunctionRules", "Function Group 1   ax² + bx + c; a, b, and c are integers"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function Group 2   Functions using remainders"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function Group 3   Functions using the number of factors of x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function Group 4   Functions using the largest factor of x besides itself"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function Group 5   Functions using the largest prime number that is not bigger than x"),
        QT_TRANSLATE_NOOP("FunctionRules", "Function Group 6   y is x expressed in base three, four, or five"),
    };
    if (index < 0 || index >= kGroupCount) return {};
    // QT_TRANSLATE_NOOP only marks the entries for extraction, and the lookup translates them here
    // in the same context.
    return text(QCoreApplication::translate("FunctionRules", kCaptions[static_cast<std::size_t>(index)]));
}

} // namespace zentaro::functions
