// Properties of generated problems, checked over many seeded games for every level.

#include "games/puzzles/combine.h"
#include "games/puzzles/generator.h"
#include "games/puzzles/hints.h"
#include "games/puzzles/scoring.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

using namespace zentaro;
using puzzle_test::Rule;

namespace {

// Linear search, so the order of the step results does not matter.
bool contains(const StepResults& r, int v) { return std::find(r.begin(), r.end(), v) != r.end(); }

// Walks a record's way with the level's rule; true when it ends at `target` and every
// value it names is the board's.
bool recordReaches(const Problem& p, const SolutionRecord& r, Rule rule, int target) {
    const auto& n = p.puzzle_numbers;
    // Slots in a record are 1-based.
    auto at = [&](int slot) { return n[slot - 1]; };
    // Codes 1 to 4 index the four results of `apply`; any other code yields kInvalidResult, so the
    // comparison with a stored value fails.
    auto op = [&](int a, int b, int code) { return code >= 1 && code <= 4 ? puzzle_test::apply(rule, a, b)[code - 1] : kInvalidResult; };
    const auto& v = r.values;
    const auto& i = r.indices;
    // The first step must take both values from the board slots it names, and its result must
    // match that operation and pass `usable`; every shape below builds on this step.
    if (v[0] != at(i[0]) || v[1] != at(i[1]) || v[2] != op(v[0], v[1], i[2]) || !usable(v[2])) return false;
    switch (p.screen) {
    case Screen::threeDM: {
        // Slots 1 to 3 sum to 6, so this is the slot the first step left unused; for example,
        // slots 1 and 3 leave 2.
        const int third = 6 - i[0] - i[1];
        return v[2] < 50 && contains(combine_full(at(third), v[2]), target);
    }
    case Screen::threeD4:
        if (v[3] != at(i[3]) || v[5] != at(i[5])) return false;
        // Shape 1 chains the first result with slot i[3], then with slot i[5]; otherwise the i[3]
        // and i[5] values form a second pair that meets the first result.
        if (r.shape == 1) return v[4] == op(v[2], v[3], i[4]) && contains(puzzle_test::apply(rule, v[4], v[5]), target);
        return v[4] == op(v[3], v[5], i[4]) && contains(puzzle_test::apply(rule, v[2], v[4]), target);
    case Screen::threeDS:
        if (r.shape == 1) {
            // Shape 1 here chains the first result with one board number and builds a separate
            // pair from slots i[5] and i[6]; those two results then meet.
            return v[3] == at(i[3]) && v[4] == op(v[2], v[3], i[4]) && v[5] == at(i[5]) && v[6] == at(i[6]) &&
                   v[7] == op(v[5], v[6], i[7]) && contains(puzzle_test::apply(rule, v[4], v[7]), target);
        }
        // Shapes 3 and 4 both build a second pair from slots i[3] and i[4].
        if (v[3] != at(i[3]) || v[4] != at(i[4]) || v[5] != op(v[3], v[4], i[5])) return false;
        if (r.shape == 3) {
            // Slots 1 to 5 sum to 15, so `m` is the fifth slot no step touched; for example, 1, 2,
            // 3 and 4 leave 5.
            const int m = 15 - i[0] - i[1] - i[3] - i[4];
            return v[6] == op(v[2], v[5], i[6]) && contains(puzzle_test::apply(rule, v[6], at(m)), target);
        }
        // Shape 4 extends the second pair with the number in slot i[6], then meets the first
        // result; any other shape fails.
        return r.shape == 4 && v[6] == at(i[6]) && v[7] == op(v[5], v[6], i[7]) &&
               contains(puzzle_test::apply(rule, v[7], v[2]), target);
    }
    return false;
}

// Gives every positive result of a, b and c under each choice of sign. A number equal to 1 also
// adds the sum and difference of the other two. For 1, 4 and 6 the signs give 11, 9, 3 and 1, and
// the 1 adds 10 and 2; the set drops repeats.
std::set<int> signValues(int a, int b, int c) {
    std::set<int> out;
    for (int sa : {-1, 1})
        for (int sb : {-1, 1})
            for (int sc : {-1, 1})
                if (sa * a + sb * b + sc * c > 0) out.insert(sa * a + sb * b + sc * c);
    auto mark = [&](int x, int y) {
        out.insert(x + y);
        out.insert(std::abs(x - y));
    };
    if (a == 1) mark(b, c);
    if (b == 1) mark(a, c);
    if (c == 1) mark(a, b);
    return out;
}

// The rank of `target` among the values that `counted` accepts, counted upward from 1.
template <class Pred>
int rankAmong(int target, Pred counted) {
    // Counts accepted values from 1 through `target` itself. With {1, 2, 3, 9, 10, 11}, a target
    // of 9 ranks 4; an accepted target is never 0.
    int rank = 0;
    for (int v = 1; v <= target; ++v)
        if (counted(v)) ++rank;
    return rank;
}

void checkProblem(const Problem& p, const WayTables& t) {
    const int level = levelInScreen(p.game_code);
    const int n = p.number_count;
    // Only the first number_count entries are the board's numbers.
    const std::vector<int> numbers(p.puzzle_numbers.begin(), p.puzzle_numbers.begin() + n);
    // threeDM draws from 1 to 10 at level 1, 18 at level 4 and 15 otherwise; threeD4 from 10 at
    // level 1, else 12; threeDS always from 18.
    const int range = p.screen == Screen::threeDM ? (level == 1 ? 10 : level == 4 ? 18 : 15)
                      : p.screen == Screen::threeD4 ? (level == 1 ? 10 : 12)
                                                    : 18;
    const int target = p.target_number;
    const auto& ways = t.ways_to_reach;
    const auto& easy = t.ways_with_easy_ops;
    SCOPED_TRACE("code " + std::to_string(p.game_code) + " numbers " + ::testing::PrintToString(numbers) + " target " +
                 std::to_string(target));

    // Ranges, distinctness, sorting and sums.
    for (int x : numbers) ASSERT_TRUE(x >= 1 && x <= range);
    // An equal size after putting the numbers in a set means no number repeats.
    ASSERT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    if (p.screen != Screen::threeDM) {
        // threeDM keeps its numbers in the order drawn, so only the other screens are held to
        // sorted order.
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    }
    const int sum = std::accumulate(numbers.begin(), numbers.end(), 0);
    if (p.screen == Screen::threeDM && (level == 2 || level == 3)) {
        EXPECT_GE(sum, 18);
    }
    if (p.screen == Screen::threeDM && level == 4) {
        EXPECT_GE(sum, 24);
    }
    ASSERT_TRUE(target >= 1 && target <= kMaxTarget);
    // Easy-operation counts exist only for threeDS and for threeD4 above level 1.
    EXPECT_EQ(t.easy_ways_counted, p.screen == Screen::threeDS || (p.screen == Screen::threeD4 && level >= 2));

    if (p.screen == Screen::threeDM && level >= 2) {
        int reachable = 0, single = 0;
        // From level 2, threeDM numbers must reach at least 8 of the values 1 to 30, and at level
        // 4 three of them by a single way.
        for (int v = 1; v <= 30; ++v) {
            reachable += ways[v] > 0;
            single += ways[v] == 1;
        }
        EXPECT_GE(reachable, 8);
        if (level == 4) {
            EXPECT_GE(single, 3);
        }
    }

    if (p.no_solution_problem) {
        EXPECT_TRUE(hasUnsolvableProblems(p.game_code));
        EXPECT_EQ(p.first_hint, kNoSolutionHint);
        // Unreachable by any way at all, and one of the five smallest such values.
        EXPECT_FALSE(puzzle_test::solvable(numbers, target, Rule::full));
        EXPECT_EQ(ways[target], 0);
        EXPECT_LE(rankAmong(target, [&](int v) { return ways[v] == 0; }), 5);
        // An unsolvable problem stops here, so none of the solvable-problem checks below apply to
        // it.
        return;
    }

    // Level 1 of the sorted screens uses the easy rule; threeDM level 1 is held to its sign table
    // below instead.
    const Rule rule = (level == 1 && p.screen != Screen::threeDM) ? Rule::easy : Rule::full;
    const SolutionRecord& record = p.recordOfTarget();
    ASSERT_FALSE(record.empty());
    EXPECT_TRUE(recordReaches(p, record, rule, target));
    EXPECT_EQ(p.first_hint, firstHintText(p.screen, record, false));
    EXPECT_TRUE(p.first_hint.ends_with(" = " + signSlot(record.firstResult()))) << p.first_hint;
    EXPECT_GT(ways[target], 0);

    switch (p.screen) {
    case Screen::threeDM:
        EXPECT_LT(target, 50);
        if (level == 1) {
            const std::set<int> values = signValues(numbers[0], numbers[1], numbers[2]);
            EXPECT_TRUE(values.count(target));
            // The level 1 target is one of the three smallest values the sign table yields.
            EXPECT_LE(rankAmong(target, [&](int v) { return values.count(v) > 0; }), 3);
        } else {
            EXPECT_TRUE(puzzle_test::solvable(numbers, target, Rule::full, 49));
            if (level == 4) {
                EXPECT_EQ(ways[target], 1);
                // Level 4 takes a value with exactly one way, from the three smallest such values;
                // levels 2 and 3 take one of the eight smallest reachable values.
                EXPECT_LE(rankAmong(target, [&](int v) { return ways[v] == 1; }), 3);
            } else {
                EXPECT_LE(rankAmong(target, [&](int v) { return ways[v] > 0; }), 8);
            }
        }
        break;
    case Screen::threeD4: {
        EXPECT_TRUE(puzzle_test::solvable(numbers, target, rule, 50));
        if (level == 1) break;
        int hard = 0;
        // Counts the hard values: reachable, but not by the easy operations alone.
        for (int v = 1; v <= kMaxTarget; ++v) hard += ways[v] > 0 && easy[v] == 0;
        if (level == 4) {
            EXPECT_EQ(easy[target], 0);
            EXPECT_FALSE(puzzle_test::solvable(numbers, target, Rule::easy));
        } else {
            // An empty window draws bE = 1: the smallest reachable value.
            EXPECT_LE(rankAmong(target, [&](int v) { return ways[v] > 0; }), std::max(hard, 1));
        }
        break;
    }
    case Screen::threeDS:
        EXPECT_TRUE(puzzle_test::solvable(numbers, target, rule, 50));
        if (level >= 2) {
            // From level 2 a threeDS target has no easy way; level 2 wants more than 5 ways, and
            // level 4 fewer than 5.
            EXPECT_EQ(easy[target], 0);
        }
        if (level == 2) {
            EXPECT_GT(ways[target], 5);
        }
        if (level == 4) {
            EXPECT_LT(ways[target], 5);
        }
        break;
    }
}

class GeneratedProblems : public ::testing::TestWithParam<int> {};

// Every target is reachable by a way its level allows (by its recorded way, and by an
// independent search), or, for an unsolvable problem, by no way at all; the numbers keep
// their ranges and conditions; the target comes from the level's window.
TEST_P(GeneratedProblems, HoldTheLevelRules) {
    const int code = GetParam();
    // threeDS plays 100 games per level and the others 200; each level seeds its own generator, so
    // every run sees the same problems.
    const int games = screenOf(code) == Screen::threeDS ? 100 : 200;
    StdRandom random(9000 + code);
    DrawnSeedSource seeds(random);
    int unsolvable_seen = 0;
    for (int game = 0; game < games; ++game) {
        int count = 0;
        for (int problem = 1; problem <= 10; ++problem) {
            WayTables tables;
            const Problem p = makeProblem({code, problem, count, false}, random, seeds, &tables);
            // `count` carries the game's unsolvable problems so far into the next makeProblem
            // call.
            if (p.no_solution_problem) ++count;
            checkProblem(p, tables);
            // A failed ASSERT only leaves checkProblem, so the test stops here itself.
            if (::testing::Test::HasFatalFailure()) return;
        }
        unsolvable_seen += count;
    }
    // Each level either shows unsolvable problems somewhere in its games or never does, matching
    // hasUnsolvableProblems.
    EXPECT_EQ(unsolvable_seen > 0, hasUnsolvableProblems(code));
}

// Range(1, 13) covers game codes 1 to 12, each run named by its code.
INSTANTIATE_TEST_SUITE_P(EveryLevel, GeneratedProblems, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return "game_code_" + std::to_string(info.param); });

} // namespace
