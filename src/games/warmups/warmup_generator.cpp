#include "games/warmups/warmup_generator.h"

#include <algorithm>
#include <utility>

namespace zentaro {

namespace {

// Int(n * r): a draw in 0..n-1.
int drawBelow(Random& random, int n) {
    const int v = static_cast<int>(n * random.next());
    return std::clamp(v, 0, n - 1);  // a generator must stay below 1; a faulty one is held in range
}

bool contains(const int* values, int count, int v) {
    return std::find(values, values + count, v) != values + count;
}

// The default pair: product at most 99, no factor above 10 unless the other is at most 3,
// never 10 x 10. The first factor stays while the second is drawn again (swapped or not).
// b = 1 is always accepted, so every draw succeeds with a chance of at least 1/12.
std::pair<int, int> defaultPair(Random& random) {
    int a = drawBelow(random, 12) + 1;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int b = drawBelow(random, 12) + 1;
        if (a * b > 99) continue;
        if (b > a) std::swap(a, b);
        if ((a <= 10 || b <= 3) && !(a == 10 && b == 10)) return {a, b};
    }
    return {a, 1};
}

std::pair<int, int> ordered(int a, int b) { return a >= b ? std::pair{a, b} : std::pair{b, a}; }

std::pair<int, int> givenNumbers(int game_code, Random& random) {
    std::pair<int, int> pair = defaultPair(random);
    switch (game_code) {
    case kAdditionWarmup: {
        const int a = drawBelow(random, 10) + 1;
        const int b = drawBelow(random, 10) + 1;
        pair = ordered(a, b);
        break;
    }
    case kSubtractionWarmup: {
        const int a = drawBelow(random, 30) + 1;
        const int b = drawBelow(random, 30) + 1;
        pair = ordered(a, b);
        break;
    }
    case kDivisionWarmup: {
        const int a = drawBelow(random, 10) + 1;
        int b = drawBelow(random, 10) + 1;
        if (a == 10 && b == 10) b = 9;
        pair = ordered(a, a * b);
        break;
    }
    default: break;
    }
    return pair;
}

void basicChoices(WarmupProblem& p, Random& random) {
    const int answer = p.operation_results[static_cast<std::size_t>(basicOperation(p.game_code) - 1)];
    int position = 1 + drawBelow(random, kChoiceCount);
    if (answer - position + 1 < 0) position = 1;
    for (int j = 1; j <= kChoiceCount; ++j) p.choice_values[static_cast<std::size_t>(j - 1)] = answer - position + j;
    p.correct_answer = answer;
}

// Draws a value in 0..range-1 that is none of `excluded`. At most 7 values are excluded
// from a range of at least 11 (intermediate) or 6 with at most 4 excluded (advanced), so
// each draw succeeds with a chance of at least 1/3; the scan after the cap always finds one.
int drawExcept(Random& random, int range, const int* excluded, int excluded_count) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int v = drawBelow(random, range);
        if (!contains(excluded, excluded_count, v)) return v;
    }
    for (int v = 0; v < range; ++v)
        if (!contains(excluded, excluded_count, v)) return v;
    return range;  // unreachable for the ranges above; still not a result
}

void intermediateChoices(WarmupProblem& p, Random& random) {
    // Results first, then each wrong value as it is drawn: none may equal any of them.
    int excluded[8];
    int count = 0;
    for (int r : p.operation_results) excluded[count++] = r;
    for (int w = 0; w < 4; ++w) {
        const int v = drawExcept(random, w < 3 ? 11 : 100, excluded, count);
        p.choice_values[static_cast<std::size_t>(w)] = v;
        excluded[count++] = v;
    }
    // Candidates: results of 0 or more not yet in a list that starts as 0, 0, 0, 0, so a
    // result of 0 is never the answer and a repeated result counts once.
    std::array<int, 4> taken{0, 0, 0, 0};
    int n = 0;
    for (int r : p.operation_results) {
        if (r >= 0 && std::find(taken.begin(), taken.end(), r) == taken.end()) taken[static_cast<std::size_t>(n++)] = r;
    }
    // The sum of two numbers of at least 1 is at least 2, so there is always a candidate.
    p.correct_answer = n > 0 ? taken[static_cast<std::size_t>(drawBelow(random, n))] : p.operation_results[0];
    p.choice_values[4] = p.correct_answer;
    std::sort(p.choice_values.begin(), p.choice_values.end());
}

void advancedChoices(WarmupProblem& p, Random& random) {
    int n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int r = p.operation_results[i];
        const bool earlier = std::find(p.operation_results.begin(), p.operation_results.begin() + i, r) !=
                             p.operation_results.begin() + i;
        if (r >= 0 && !earlier) p.distinct_results[static_cast<std::size_t>(n++)] = r;
    }
    p.distinct_count = n;
    int excluded[9];
    int count = 0;
    for (int r : p.operation_results) excluded[count++] = r;
    for (int j = 0; j < n; ++j) p.choice_values[static_cast<std::size_t>(j)] = p.distinct_results[static_cast<std::size_t>(j)];
    const int range = p.first_number * p.second_number + 5;
    for (int j = n; j < kChoiceCount; ++j) {
        const int v = drawExcept(random, range, excluded, count);
        p.choice_values[static_cast<std::size_t>(j)] = v;
        excluded[count++] = v;
    }
    std::sort(p.choice_values.begin(), p.choice_values.end());
}

} // namespace

bool WarmupProblem::isSolution(int value) const {
    if (game_code != kAdvancedWarmup) return value == correct_answer;
    return usable(value) && std::find(operation_results.begin(), operation_results.end(), value) !=
                                operation_results.end();
}

WarmupProblem makeWarmupProblemFrom(int game_code, Random& random) {
    WarmupProblem p;
    p.game_code = std::clamp(game_code, kDivisionWarmup, kAdvancedWarmup);
    const auto [a, b] = givenNumbers(p.game_code, random);
    p.first_number = a;
    p.second_number = b;
    p.operation_results = combine_full(a, b);
    if (isBasicWarmup(p.game_code)) basicChoices(p, random);
    else if (p.game_code == kIntermediateWarmup) intermediateChoices(p, random);
    else advancedChoices(p, random);
    return p;
}

WarmupProblem makeWarmupProblem(int game_code, Random& random, SeedSource& seeds) {
    random.seed(seeds.nextSeed());
    return makeWarmupProblemFrom(game_code, random);
}

WarmupProblem makeNextWarmupProblem(int game_code, Random& random, SeedSource& seeds, const WarmupProblem& previous) {
    auto repeats = [&previous](const WarmupProblem& p) {
        return p.first_number == previous.first_number && p.second_number == previous.second_number;
    };
    WarmupProblem p = makeWarmupProblem(game_code, random, seeds);
    for (int draw = 0; draw < kMaxDraws && repeats(p); ++draw) p = makeWarmupProblemFrom(game_code, random);
    return p;
}

int operationOfValue(int first, int second, int value) {
    int op = 0;
    if (value == first + second) op = 1;
    if (value == first - second) op = 2;
    // As a real number: 7 / 2 = 3.5 is no whole value.
    if (second != 0 && static_cast<double>(value) == static_cast<double>(first) / second) op = 4;
    if (value == first * second) op = 3;
    return op;
}

} // namespace zentaro
