/*
 * Draws one complete problem of the function-rule game from a single Random stream.
 * drawFunctionProblem picks the family once, then redraws the x values, parameters and hidden
 * column on each attempt until the visible hidden quantities vary enough or kMaxAttempts runs out.
 * After that it places the answer among the choices and builds the texts. Every draw comes from
 * `random` in a fixed order, so a scripted Random reproduces a whole problem.
 */
#include "games/functions/generator.h"

#include "core/rounding.h"

#include <algorithm>

namespace zentaro::functions {

namespace {

// A draw in 1..range that is none of taken[0..count). A Random that keeps giving taken values
// (a broken or scripted one) must not freeze the game, so after many misses the smallest free
// value is taken instead.
int drawDistinct(int range, const std::array<int, kColumns>& taken, int count, Random& random) {
    // Only the first count slots are searched, so the still-zero slots of a partly filled array
    // never count as taken.
    const auto isTaken = [&](int v) { return std::find(taken.begin(), taken.begin() + count, v) != taken.begin() + count; };
    for (int tries = 0; tries < 1000; ++tries) {
        const int v = random.draw(range);
        if (!isTaken(v)) return v;
    }
    // Fallback after a thousand misses: the smallest value not yet taken, found without drawing.
    for (int v = 1; v <= range; ++v)
        if (!isTaken(v)) return v;
    // Reached only when every value 1..range is already taken; range itself is then returned.
    return range;
}

} // namespace

bool isValidGameCode(int gameCode) {
    return (gameCode >= 1 && gameCode <= kFamilyCount) || (gameCode <= -1 && gameCode >= -(kFamilyCount + kGroupCount));
}

FamilyRange familiesFor(int gameCode) {
    // Indexed by -gameCode - 21, so -21 gives families 2..5 and -26 gives families 18..20.
    static constexpr FamilyRange kGroups[kGroupCount] = {{2, 4}, {6, 3}, {9, 3}, {12, 3}, {15, 3}, {18, 3}};
    if (!isValidGameCode(gameCode)) return {1, 1};
    if (gameCode > 0) return {1, gameCode};
    // Single-function practice: -7 gives {7, 1}, family 7 only.
    if (gameCode >= -kFamilyCount) return {-gameCode, 1};
    return kGroups[-gameCode - kFamilyCount - 1];
}

int pickFamily(int gameCode, Random& random) {
    const FamilyRange r = familiesFor(gameCode);
    // A single-family set consumes no draw, so the draws that follow are the same as for any other
    // one-family code.
    if (r.count == 1) return r.first;
    return r.first + random.draw(r.count) - 1;
}

std::array<int, kColumns> drawXValues(int family, Random& random) {
    static constexpr int kRanges[kColumns] = {5, 10, 10, 20, 20, 20};
    std::array<int, kColumns> x{};
    // Column i draws from kRanges[i] and avoids columns 0..i-1. At most six values are taken from
    // ranges of at least five and up to 20, so a free value is normally found.
    for (int i = 0; i < kColumns; ++i) x[i] = drawDistinct(kRanges[i], x, i, random);
    if (family >= 12) {
        for (int& v : x) ++v;
    }
    // Sorting comes after the draws and the shift, so the value drawn from 1..5 can end up in any
    // column.
    std::sort(x.begin(), x.end());
    return x;
}

FamilyParams drawParams(int gameCode, int family, bool firstProblemDemo, Random& random) {
    // Negative practice codes are below 3 too, so every practice game on family 1 is narrowed as
    // well.
    const bool narrow = gameCode < 3 && family == 1;
    FamilyParams p;
    p.a = narrow ? random.draw(2) : random.draw(3);
    // draw(5) - 2 gives -1..3; draw(10) - 6 gives -5..4.
    p.b = narrow ? random.draw(5) - 2 : random.draw(10) - 6;
    p.d = random.draw(4) + 2;
    // A draw of 1 gives s = -1 and a draw of 2 gives +1.
    p.s = random.draw(2) == 1 ? -1 : 1;
    // The override comes after all four draws, so the demonstration consumes the stream exactly as
    // a normal problem does.
    if (firstProblemDemo) {
        p.a = 2;
        p.b = 0;
    }
    return p;
}

int drawHiddenColumn(const std::array<int, kColumns>& y, Random& random) {
    int c = 1;
    for (int draws = 0; draws < kHiddenColumnDraws; ++draws) {
        c = random.draw(kColumns);
        if (y[c - 1] <= kLargestHiddenY) break;
    }
    return c;
}

int equalQuantityPairs(const std::array<int, kColumns>& quantities, int hiddenColumn) {
    int pairs = 0;
    for (int i = 0; i < kColumns; ++i) {
        if (i == hiddenColumn - 1) continue;
        for (int j = i + 1; j < kColumns; ++j) {
            if (j == hiddenColumn - 1) continue;
            // With quantities {2, 2, 2, 3, 4, 5} and column 6 hidden, the first three columns make
            // 3 pairs.
            if (quantities[i] == quantities[j]) ++pairs;
        }
    }
    return pairs;
}

std::array<int, kChoices> choicesAround(int correctAnswer, int place) {
    std::array<int, kChoices> choices{};
    const bool wide = correctAnswer > 20 || correctAnswer < -20;
    for (int k = 1; k <= kChoices; ++k) {
        // offset runs from 1 - place to 5 - place, and it is 0 at the answer's own place. For
        // example, answer 7 at place 2 gives 5, 7, 9, 11, 13, and answer 30 at place 3 gives 24,
        // 27, 30, 33, 36.
        const int offset = k - place;
        // The wide step is a twentieth of the answer, so choice k is answer * (10 + offset) / 10.
        // Dividing the exact integer product once keeps true halves exact for the rounding.
        const double value = wide ? static_cast<double>(correctAnswer * (10 + offset)) / 10.0
                                  : static_cast<double>(correctAnswer + 2 * offset);
        // Answer 25 at place 2 gives 22.5 and 27.5 for its neighbours, which round to 22 and 28.
        choices[k - 1] = static_cast<int>(roundHalfEven(value));
    }
    return choices;
}

FunctionProblem drawFunctionProblem(int gameCode, bool firstProblemDemo, Random& random) {
    FunctionProblem p;
    p.family = pickFamily(gameCode, random);
    // The family stays fixed across attempts. When no attempt passes, the tenth attempt's values
    // stand.
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        p.attempts = attempt;
        p.x = drawXValues(p.family, random);
        p.params = drawParams(gameCode, p.family, firstProblemDemo, random);
        for (int i = 0; i < kColumns; ++i) {
            p.hidden_quantity[i] = hiddenQuantity(p.family, p.x[i]);
            p.y[i] = familyValue(p.family, p.x[i], p.params);
        }
        p.hidden_column = drawHiddenColumn(p.y, random);
        // Visible columns that mostly share one quantity show too little of the rule.
        if (!hasHiddenQuantity(p.family) || equalQuantityPairs(p.hidden_quantity, p.hidden_column) <= 3) break;
    }
    p.correct_answer = p.y[p.hidden_column - 1];
    // The place is drawn after the attempt loop, so retries do not change how many draws precede
    // it.
    p.correct_place = random.draw(kChoices);
    p.choice_values = choicesAround(p.correct_answer, p.correct_place);
    p.formula_text = formulaText(p.family, p.params);
    p.hint_text = hintText(p.family, gameCode, p.params);
    return p;
}

} // namespace zentaro::functions
