// Properties of the warm-up generators over many seeds, and the edge cases that matter.
#include "games/warmups/warmup_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zentaro;

namespace {

// Seeds drawn from the generator itself, as the lab tool does.
struct SeededRun {
    explicit SeededRun(std::uint64_t seed) : random(seed), seeds(random) {}
    WarmupProblem next(int game_code) { return makeWarmupProblem(game_code, random, seeds); }
    StdRandom random;
    DrawnSeedSource seeds;
};

constexpr int kProblemsPerGame = 20000;

int countResultsAmong(const WarmupProblem& p) {
    int n = 0;
    for (int c : p.choice_values)
        if (std::find(p.operation_results.begin(), p.operation_results.end(), c) != p.operation_results.end()) ++n;
    return n;
}

void expectResultsOf(const WarmupProblem& p) {
    const StepResults r = combine_full(p.first_number, p.second_number);
    EXPECT_EQ(p.operation_results, r);
    EXPECT_GE(p.first_number, p.second_number);
    EXPECT_TRUE(std::is_sorted(p.choice_values.begin(), p.choice_values.end()));
}

} // namespace

// Given numbers per game: ranges and the pair rules.
TEST(WarmupGenerator, GivenNumbersKeepTheirRangesAndPairRules) {
    for (int code = kDivisionWarmup; code <= kAdvancedWarmup; ++code) {
        SeededRun run(100 + static_cast<std::uint64_t>(code + 10));
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < kProblemsPerGame; ++i) {
            const WarmupProblem p = run.next(code);
            ASSERT_EQ(p.game_code, code);
            expectResultsOf(p);
            const int a = p.first_number, b = p.second_number;
            seen.insert({a, b});
            switch (code) {
            case kAdditionWarmup:
                EXPECT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 10) << a << "," << b;
                break;
            case kSubtractionWarmup:
                EXPECT_TRUE(a >= 1 && a <= 30 && b >= 1 && b <= 30) << a << "," << b;
                break;
            case kDivisionWarmup:
                // first = product, second = first draw; quotient 1..10 and never 100 / 10.
                ASSERT_EQ(a % b, 0) << a << "," << b;
                EXPECT_TRUE(b >= 1 && b <= 10 && a / b >= 1 && a / b <= 10) << a << "," << b;
                EXPECT_FALSE(a == 100) << a << "," << b;
                break;
            default:  // the default pair
                EXPECT_TRUE(b >= 1 && a <= 12) << a << "," << b;
                EXPECT_LE(a * b, 99) << a << "," << b;
                EXPECT_TRUE(a <= 10 || b <= 3) << a << "," << b;
                EXPECT_FALSE(a == 10 && b == 10);
                break;
            }
        }
        // Every game reaches far into its range.
        EXPECT_GT(seen.size(), code == kSubtractionWarmup ? 300u : 40u) << code;
    }
}

// Basic: five consecutive values in ascending order, none negative, holding the result of
// the game's operation once.
TEST(WarmupGenerator, BasicChoicesAreConsecutiveAndHoldTheResult) {
    for (int code = kDivisionWarmup; code <= kAdditionWarmup; ++code) {
        SeededRun run(7 + static_cast<std::uint64_t>(-code));
        std::set<int> positions;
        for (int i = 0; i < kProblemsPerGame; ++i) {
            const WarmupProblem p = run.next(code);
            const int answer = p.operation_results[static_cast<std::size_t>(basicOperation(code) - 1)];
            ASSERT_EQ(p.correct_answer, answer);
            for (int j = 1; j < kChoiceCount; ++j) ASSERT_EQ(p.choice_values[j], p.choice_values[0] + j);
            ASSERT_GE(p.choice_values[0], 0);
            const auto at = std::find(p.choice_values.begin(), p.choice_values.end(), answer);
            ASSERT_NE(at, p.choice_values.end());
            positions.insert(static_cast<int>(at - p.choice_values.begin()));
            for (int c : p.choice_values) EXPECT_EQ(p.isSolution(c), c == answer);
        }
        EXPECT_EQ(positions.size(), 5u) << "the answer stands in every position in game " << code;
    }
}

// Intermediate: exactly one choice is a result of any operation; it is never 0.
TEST(WarmupGenerator, IntermediateHasExactlyOneResultAmongTheChoices) {
    SeededRun run(2024);
    std::set<int> answer_ops;
    for (int i = 0; i < kProblemsPerGame * 3; ++i) {
        const WarmupProblem p = run.next(kIntermediateWarmup);
        expectResultsOf(p);
        ASSERT_EQ(countResultsAmong(p), 1) << p.first_number << "," << p.second_number;
        ASSERT_GT(p.correct_answer, 0);
        ASSERT_NE(std::find(p.choice_values.begin(), p.choice_values.end(), p.correct_answer), p.choice_values.end());
        std::set<int> distinct(p.choice_values.begin(), p.choice_values.end());
        ASSERT_EQ(distinct.size(), 5u);
        for (int c : p.choice_values) {
            ASSERT_GE(c, 0);
            ASSERT_LE(c, 99);
        }
        answer_ops.insert(operationOfValue(p.first_number, p.second_number, p.correct_answer));
    }
    EXPECT_EQ(answer_ops, (std::set<int>{1, 2, 3, 4})) << "each operation gives the answer sometimes";
}

// Advanced: every distinct valid result is a choice, nothing else among the choices is a result.
TEST(WarmupGenerator, AdvancedChoicesHoldEveryDistinctResultAndNothingElseCounts) {
    SeededRun run(99);
    std::set<int> counts;
    for (int i = 0; i < kProblemsPerGame * 3; ++i) {
        const WarmupProblem p = run.next(kAdvancedWarmup);
        expectResultsOf(p);
        std::set<int> expected;
        for (int r : p.operation_results)
            if (r >= 0) expected.insert(r);
        const std::set<int> listed(p.distinct_results.begin(), p.distinct_results.begin() + p.distinct_count);
        ASSERT_EQ(listed, expected);
        ASSERT_GE(p.distinct_count, 3);
        counts.insert(p.distinct_count);
        int solutions = 0;
        for (int c : p.choice_values) {
            ASSERT_GE(c, 0);
            ASSERT_LE(c, p.first_number * p.second_number + 4);
            if (p.isSolution(c)) ++solutions;
            EXPECT_EQ(p.isSolution(c), expected.count(c) == 1);
        }
        ASSERT_EQ(solutions, p.distinct_count);
        ASSERT_EQ(std::set<int>(p.choice_values.begin(), p.choice_values.end()).size(), 5u);
    }
    // The product is always allowed and the difference never negative, and no two of sum,
    // difference and product agree except for 2 and 2 (whose quotient then counts): 3 or 4.
    EXPECT_EQ(counts, (std::set<int>{3, 4}));
}

// The edge cases, with the draws scripted: each row gives the draws in the order the
// generator takes them.
struct EdgeCase {
    const char* name;
    int game_code;
    std::vector<double> draws;
    int first, second;
    std::array<int, 5> choices;
    int correct;  // basic, intermediate
    std::vector<int> distinct;  // advanced
};

class WarmupEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(WarmupEdgeCases, GiveTheExpectedProblem) {
    const EdgeCase& c = GetParam();
    ScriptedRandom random(c.draws);
    const WarmupProblem p = makeWarmupProblemFrom(c.game_code, random);
    EXPECT_EQ(p.first_number, c.first);
    EXPECT_EQ(p.second_number, c.second);
    EXPECT_EQ(p.choice_values, c.choices);
    if (c.game_code == kAdvancedWarmup) {
        EXPECT_EQ(std::vector<int>(p.distinct_results.begin(), p.distinct_results.begin() + p.distinct_count),
                  c.distinct);
    } else {
        EXPECT_EQ(p.correct_answer, c.correct);
    }
}

// Draw r gives Int(n * r); the default pair takes a, then b, before a basic game's own draws.
INSTANTIATE_TEST_SUITE_P(
    Cases, WarmupEdgeCases,
    ::testing::Values(
        // Equal numbers in subtraction: 0 is the answer and always the first choice, even
        // when the position drawn is 5.
        EdgeCase{"subtraction_equal", kSubtractionWarmup, {0.0, 0.0, 0.5, 0.5, 0.99}, 16, 16, {0, 1, 2, 3, 4}, 0, {}},
        // The draw 10 and 10 becomes 90 and 10: the quotient 9.
        EdgeCase{"division_ten_ten", kDivisionWarmup, {0.0, 0.0, 0.95, 0.95, 0.0}, 90, 10, {9, 10, 11, 12, 13}, 9, {}},
        // 1 as a given number in division: 7 / 1.
        EdgeCase{"division_by_one", kDivisionWarmup, {0.0, 0.0, 0.0, 0.65, 0.5}, 7, 1, {5, 6, 7, 8, 9}, 7, {}},
        // Addition 1 + 1 with the answer drawn in position 5: no negative choice, so it moves to 1.
        EdgeCase{"addition_small", kAdditionWarmup, {0.0, 0.0, 0.0, 0.0, 0.99}, 1, 1, {2, 3, 4, 5, 6}, 2, {}},
        // Intermediate with equal numbers 4 and 4: results 8, 0, 16, 1; wrong draws of 0, 1
        // and 8 are drawn again; the answer is a candidate other than 0 (here 16).
        EdgeCase{"intermediate_equal",
                 kIntermediateWarmup,
                 {0.3, 0.3, 0.0, 0.1, 0.2, 0.75, 0.25, 0.5, 0.6},
                 4, 4, {2, 5, 6, 16, 60}, 16, {}},
        // Division not exact: 7 and 2 give no quotient; the advanced game then has three solutions.
        EdgeCase{"advanced_not_exact", kAdvancedWarmup, {0.55, 0.1, 0.0, 0.1}, 7, 2, {0, 1, 5, 9, 14}, 0, {9, 5, 14}},
        // 7 and 1: results 8, 6, 7, 7 give three solutions 8, 6, 7; a wrong draw of 6 is drawn again.
        EdgeCase{"advanced_seven_one", kAdvancedWarmup, {0.55, 0.0, 0.0, 0.5, 0.75}, 7, 1, {0, 6, 7, 8, 9}, 0, {8, 6, 7}}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// A generator that always returns the same draw still ends with a valid problem for every
// game: each loop is capped and its scan always finds a value.
TEST(WarmupGenerator, EndsEvenWhenEveryDrawIsRefused) {
    for (double stuck : {0.0, 0.5, 0.999999}) {
        for (int code = kDivisionWarmup; code <= kAdvancedWarmup; ++code) {
            ScriptedRandom random({stuck});
            const WarmupProblem p = makeWarmupProblemFrom(code, random);
            EXPECT_LE(random.used(), static_cast<std::size_t>(6 * kMaxDraws)) << code;
            EXPECT_EQ(std::set<int>(p.choice_values.begin(), p.choice_values.end()).size(), 5u) << code;
            if (code == kIntermediateWarmup) {
                EXPECT_EQ(countResultsAmong(p), 1);
            }
            if (code == kAdvancedWarmup) {
                EXPECT_EQ(countResultsAmong(p), p.distinct_count);
            }
            EXPECT_GE(p.second_number, 1) << code;
        }
    }
}

// The operation shown for a value: times over divide over minus over plus.
TEST(WarmupGenerator, OperationOfAValuePrefersTimesThenDivideThenMinus) {
    struct Row {
        int f, s, v, op;
    };
    const Row rows[] = {
        {7, 1, 7, 3},   // 7 x 1 and 7 / 1: times
        {7, 1, 8, 1},   {7, 1, 6, 2},
        {2, 2, 4, 3},   // 2 + 2 and 2 x 2: times
        {4, 2, 2, 4},   // 4 - 2 and 4 / 2: divide
        {6, 3, 3, 2},   // 6 - 3 = 3 but 6 / 3 = 2: minus
        {7, 2, 3, 0},   // 7 / 2 = 3.5 is no quotient
        {5, 5, 0, 2},   {5, 5, 1, 4},
    };
    for (const Row& r : rows) EXPECT_EQ(operationOfValue(r.f, r.s, r.v), r.op) << r.f << " " << r.s << " " << r.v;
}

// A game never shows the same two numbers twice in a row, in any warm-up, and still draws
// every pair of its range.
TEST(WarmupGenerator, NoProblemFollowsItself) {
    for (int code = kDivisionWarmup; code <= kAdvancedWarmup; ++code) {
        StdRandom random(7 + static_cast<std::uint64_t>(code + 10));
        DrawnSeedSource seeds(random);
        WarmupProblem previous;
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 5000; ++i) {
            const WarmupProblem p = makeNextWarmupProblem(code, random, seeds, previous);
            ASSERT_FALSE(p.first_number == previous.first_number && p.second_number == previous.second_number)
                << "game " << code << ", problem " << i << ": " << p.first_number << ", " << p.second_number;
            seen.insert({p.first_number, p.second_number});
            previous = p;
        }
        if (code == kAdditionWarmup) {
            EXPECT_EQ(seen.size(), 55u);  // every pair of 1..10, larger first
        }
    }
}

// A draw that repeats the problem before is thrown away: 4 + 2 after 4 + 2 becomes the next draw.
TEST(WarmupGenerator, RepeatIsDrawnAgain) {
    // Each problem: the default pair (two draws, unused by addition), then a and b as
    // Int(10 r) + 1, then the answer's place among the choices.
    ScriptedRandom random({0.0, 0.0, 0.35, 0.15, 0.0,    // 4 + 2
                           0.0, 0.0, 0.35, 0.15, 0.0,    // 4 + 2 again
                           0.0, 0.0, 0.65, 0.25, 0.0});  // 7 + 3
    struct FixedSeeds final : SeedSource {
        std::uint64_t nextSeed() override { return 1; }
    } seeds;
    const WarmupProblem first = makeWarmupProblemFrom(kAdditionWarmup, random);
    ASSERT_EQ(std::pair(first.first_number, first.second_number), std::pair(4, 2));
    const WarmupProblem next = makeNextWarmupProblem(kAdditionWarmup, random, seeds, first);
    EXPECT_EQ(std::pair(next.first_number, next.second_number), std::pair(7, 3));
}
