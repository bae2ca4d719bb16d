#include "games/puzzles/generator.h"

#include "games/puzzles/hints.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zentaro;
using puzzle_test::drawOf;
using puzzle_test::ScriptThenRandom;

namespace {

struct Made {
    Problem problem;
    WayTables tables;
    bool overran = false;
};

Made make(int game_code, int problem_number, int unsolvable_count, std::vector<double> script) {
    FakeClock clock;
    ClockSeedSource seeds(clock);
    ScriptThenRandom random(std::move(script));
    Made m;
    m.problem = makeProblem({game_code, problem_number, unsolvable_count, false}, random, seeds, &m.tables);
    m.overran = random.overran();
    return m;
}

std::vector<int> valuesWith(const WayTables& t, bool reachable) {
    std::vector<int> out;
    for (int v = 1; v <= kMaxTarget; ++v)
        if ((t.ways_to_reach[v] > 0) == reachable) out.push_back(v);
    return out;
}

} // namespace

// Level 1 with 1, 4 and 6: the signs give 11, 9, 3 and 1; the 1 adds 10 and 2; the
// target is one of the three smallest.
TEST(ThreeNumberGenerator, LevelOneSignTable) {
    for (int rank = 1; rank <= 3; ++rank) {
        const Made m = make(1, 1, 0, {drawOf(1, 10), drawOf(4, 10), drawOf(6, 10), drawOf(2, 5), drawOf(rank, 3)});
        ASSERT_FALSE(m.overran);
        EXPECT_EQ(valuesWith(m.tables, true), (std::vector<int>{1, 2, 3, 9, 10, 11}));
        EXPECT_EQ(m.problem.target_number, rank);
        EXPECT_EQ((std::vector<int>{m.problem.puzzle_numbers[0], m.problem.puzzle_numbers[1], m.problem.puzzle_numbers[2]}),
                  (std::vector<int>{1, 4, 6}));
        EXPECT_FALSE(m.problem.no_solution_problem);
        EXPECT_FALSE(m.tables.easy_ways_counted);
    }
}

// 15, 6, 9 at level 3: 10 is reached only through 15 x 6 = 90, a first step above 49, so
// the count leaves it out while the recount of an unsolvable problem (first steps of any
// size) finds it; it can be neither a solvable nor an unsolvable target. (These numbers
// reach only 6 values in 1..30, so levels 2-4 throw them away before a target is taken.)
TEST(ThreeNumberGenerator, ValueTenOfFifteenSixNine) {
    const int n[3] = {15, 6, 9};
    const auto ways = countWays(3, n, WayCount::level_rule);
    const auto recount = countWays(3, n, WayCount::recount);
    EXPECT_EQ(ways[10], 0);
    EXPECT_EQ(recount[10], 1);
    int reachable = 0;
    for (int v = 1; v <= 30; ++v) reachable += ways[v] > 0;
    EXPECT_EQ(reachable, 6);  // 1, 4, 5, 12, 18, 30

    // Drawn at level 3 they are thrown away and the next draw is used.
    const Made m = make(3, 1, 0,
                        {drawOf(15, 15), drawOf(6, 15), drawOf(9, 15), 0.1, drawOf(1, 5), drawOf(1, 8),
                         drawOf(2, 15), drawOf(8, 15), drawOf(14, 15), 0.1, drawOf(1, 5), drawOf(1, 8)});
    ASSERT_FALSE(m.overran);
    EXPECT_EQ(m.problem.attempts, 2);
    EXPECT_EQ(m.problem.puzzle_numbers[0], 2);
}

// The target is the bE-th reachable value, or for an unsolvable problem the bD-th value
// that no way of any size reaches.
TEST(ThreeNumberGenerator, RankedWindows) {
    const std::vector<double> numbers{drawOf(2, 15), drawOf(8, 15), drawOf(14, 15)};
    for (int rank = 1; rank <= 8; ++rank) {
        std::vector<double> script = numbers;
        script.insert(script.end(), {0.1, drawOf(1, 5), drawOf(rank, 8)});
        const Made m = make(3, 1, 0, script);
        ASSERT_FALSE(m.overran);
        ASSERT_FALSE(m.problem.no_solution_problem);
        EXPECT_EQ(m.problem.target_number, valuesWith(m.tables, true)[rank - 1]);
        EXPECT_EQ(m.problem.attempts, 1);
    }
    for (int rank = 1; rank <= 5; ++rank) {
        std::vector<double> script = numbers;
        script.insert(script.end(), {0.1, drawOf(rank, 5), drawOf(1, 8)});
        const Made m = make(3, 9, 0, script);  // problem 9 of a game without unsolvable problems
        ASSERT_FALSE(m.overran);
        ASSERT_TRUE(m.problem.no_solution_problem);
        EXPECT_EQ(m.tables.ways_to_reach, countWays(3, std::vector<int>{2, 8, 14}, WayCount::recount));
        EXPECT_EQ(m.problem.target_number, valuesWith(m.tables, false)[rank - 1]);
        EXPECT_EQ(m.problem.first_hint, kNoSolutionHint);
        EXPECT_FALSE(puzzle_test::solvable({2, 8, 14}, m.problem.target_number, puzzle_test::Rule::full));
    }
    // Level 4 ranks only the values with exactly one way.
    for (int rank = 1; rank <= 3; ++rank) {
        const Made m = make(4, 1, 0, {drawOf(2, 18), drawOf(8, 18), drawOf(14, 18), 0.1, drawOf(1, 5), drawOf(rank, 3)});
        ASSERT_FALSE(m.overran);
        std::vector<int> single;
        for (int v = 1; v <= kMaxTarget; ++v)
            if (m.tables.ways_to_reach[v] == 1) single.push_back(v);
        EXPECT_EQ(m.problem.target_number, single[rank - 1]);
    }
}

// One chance in four (a draw r with Int(4r + 1) = 3), never a third one, and problems 9
// and 10 forced while the game has had fewer than two.
TEST(ThreeNumberGenerator, UnsolvableDecision) {
    const struct { int game_code, problem, count; double r; bool unsolvable; } cases[] = {
        {3, 1, 0, 0.6, true},   {3, 1, 0, 0.1, false},  {3, 1, 0, 0.75, false}, {3, 4, 1, 0.5, true},
        {3, 1, 2, 0.6, false},  {3, 9, 0, 0.1, true},   {3, 10, 1, 0.1, true},  {3, 9, 1, 0.9, true},
        {3, 9, 2, 0.6, false},  {3, 10, 2, 0.6, false}, {4, 10, 0, 0.1, true},  {4, 5, 2, 0.6, false},
        {4, 8, 0, 0.1, false},
    };
    for (const auto& c : cases) {
        const int range = c.game_code == 4 ? 18 : 15;
        const Made m = make(c.game_code, c.problem, c.count,
                            {drawOf(2, range), drawOf(8, range), drawOf(14, range), c.r, drawOf(1, 5), drawOf(1, 3)});
        ASSERT_FALSE(m.overran);
        EXPECT_EQ(m.problem.no_solution_problem, c.unsolvable)
            << "code " << c.game_code << " problem " << c.problem << " count " << c.count << " r " << c.r;
    }
    // Level 2 has none and draws nothing for the decision.
    const Made m = make(2, 9, 0, {drawOf(2, 15), drawOf(8, 15), drawOf(14, 15), drawOf(1, 5), drawOf(1, 8)});
    ASSERT_FALSE(m.overran);
    EXPECT_FALSE(m.problem.no_solution_problem);
}

// A number equal to one drawn before it is drawn again; the sum rule throws numbers away.
TEST(ThreeNumberGenerator, RedrawsAndSumRule) {
    // 5, 5 -> 7; 7 -> 5 -> 3: 5, 7, 3 has the sum 15 < 18 and is thrown away; then 14, 8, 2.
    const Made m = make(2, 1, 0,
                        {drawOf(5, 15), drawOf(5, 15), drawOf(7, 15), drawOf(7, 15), drawOf(5, 15), drawOf(3, 15),
                         drawOf(14, 15), drawOf(8, 15), drawOf(2, 15), drawOf(1, 5), drawOf(1, 8)});
    ASSERT_FALSE(m.overran);
    EXPECT_EQ(m.problem.attempts, 2);
    EXPECT_EQ(m.problem.puzzle_numbers[0], 14);  // threeDM keeps the order drawn
    EXPECT_EQ(m.problem.puzzle_numbers[1], 8);
    EXPECT_EQ(m.problem.puzzle_numbers[2], 2);
    // Level 4 wants a sum of at least 24: 2, 8, 13 is thrown away, 2, 8, 14 kept.
    const Made four = make(4, 1, 0,
                           {drawOf(2, 18), drawOf(8, 18), drawOf(13, 18), drawOf(2, 18), drawOf(8, 18), drawOf(14, 18),
                            0.1, drawOf(1, 5), drawOf(1, 3)});
    ASSERT_FALSE(four.overran);
    EXPECT_EQ(four.problem.attempts, 2);
    EXPECT_EQ(four.problem.puzzle_numbers[2], 14);
}

// threeD4 sorts its numbers and, at level 4, takes the bE-th hard value.
TEST(FourNumberGenerator, SortsAndRanksHardValues) {
    const Made m = make(8, 1, 0, {drawOf(9, 12), drawOf(2, 12), drawOf(12, 12), drawOf(5, 12), 0.1, drawOf(1, 5), 0.0});
    ASSERT_FALSE(m.overran);
    EXPECT_EQ((std::vector<int>(m.problem.puzzle_numbers.begin(), m.problem.puzzle_numbers.begin() + 4)),
              (std::vector<int>{2, 5, 9, 12}));
    ASSERT_TRUE(m.tables.easy_ways_counted);
    int first_hard = 0;
    for (int v = 1; v <= kMaxTarget && first_hard == 0; ++v)
        if (m.tables.ways_to_reach[v] > 0 && m.tables.ways_with_easy_ops[v] == 0) first_hard = v;
    EXPECT_EQ(m.problem.target_number, first_hard);
    EXPECT_FALSE(puzzle_test::solvable({2, 5, 9, 12}, first_hard, puzzle_test::Rule::easy));
}

// Every ten-problem game at a level with unsolvable problems has exactly two (problems 9
// and 10 make up what chance did not give), never more; other levels have none.
TEST(Generator, TwoUnsolvableProblemsPerGame) {
    for (int code = 1; code <= 12; ++code) {
        StdRandom random(700 + code);
        DrawnSeedSource seeds(random);
        for (int game = 0; game < 25; ++game) {
            int count = 0;
            for (int problem = 1; problem <= 10; ++problem) {
                const Problem p = makeProblem({code, problem, count, false}, random, seeds);
                if (p.no_solution_problem) ++count;
                ASSERT_LE(count, 2);
            }
            EXPECT_EQ(count, hasUnsolvableProblems(code) ? 2 : 0) << "code " << code << " game " << game;
        }
    }
}

// A clock that does not move still hands out new seeds, so an attempt never repeats the
// numbers it just threw away (threeDS level 4 re-seeds in every attempt).
TEST(Generator, StoppedClockNeverRepeatsASeed) {
    FakeClock clock(36000.0);
    ClockSeedSource seeds(clock);
    const std::uint64_t a = seeds.nextSeed();
    const std::uint64_t b = seeds.nextSeed();
    EXPECT_EQ(a, seedFromSeconds(36000.0));
    EXPECT_GT(b, a);
    clock.set(10.0);  // midnight passed
    EXPECT_GT(seeds.nextSeed(), b);

    StdRandom random(1);
    PuzzleGenerator generator(random, clock);  // as a screen holds it
    for (int code : {9, 10, 11, 12}) {
        for (int problem = 1; problem <= 10; ++problem) {
            const Problem p = generator.makeProblem({code, problem, 0, false});
            EXPECT_GT(p.target_number, 0);
        }
    }
}

// The same seed gives the same problems; the generator depends on nothing else.
TEST(Generator, DeterministicForASeed) {
    for (int code : {4, 8, 12}) {
        StdRandom r1(42), r2(42);
        DrawnSeedSource s1(r1), s2(r2);
        for (int problem = 1; problem <= 10; ++problem) {
            const Problem a = makeProblem({code, problem, 0, false}, r1, s1);
            const Problem b = makeProblem({code, problem, 0, false}, r2, s2);
            EXPECT_EQ(a.puzzle_numbers, b.puzzle_numbers);
            EXPECT_EQ(a.target_number, b.target_number);
            EXPECT_EQ(a.first_hint, b.first_hint);
        }
    }
}

TEST(Generator, CombatPrefixOnTheFirstHint) {
    StdRandom random(5);
    DrawnSeedSource seeds(random);
    const Problem dm = makeProblem({2, 1, 0, true}, random, seeds);
    EXPECT_EQ(dm.first_hint.rfind("First step of problem:  ", 0), 0u) << dm.first_hint;
    const Problem ds = makeProblem({10, 1, 0, true}, random, seeds);
    EXPECT_EQ(ds.first_hint.rfind(" HINT   ", 0), 0u) << ds.first_hint;
}

namespace {

SolutionRecord record(int shape, std::vector<int> values, std::vector<int> indices) {
    SolutionRecord r;
    r.shape = shape;
    for (std::size_t i = 0; i < values.size(); ++i) r.values[i] = static_cast<std::int16_t>(values[i]);
    for (std::size_t i = 0; i < indices.size(); ++i) r.indices[i] = static_cast<std::int8_t>(indices[i]);
    return r;
}

void expectRecord(const Problem& p, int value, const SolutionRecord& expected, const char* hint) {
    const SolutionRecord& r = p.solution_record[value];
    EXPECT_EQ(r.shape, expected.shape) << value;
    EXPECT_EQ(r.values, expected.values) << value;
    EXPECT_EQ(r.indices, expected.indices) << value;
    EXPECT_EQ(firstHintText(p.screen, r, false), hint) << value;
}

} // namespace

// threeDM keeps the first way found: 4 from 2, 8, 14 is first reached as (2 + 8) and 14.
TEST(SolutionRecords, ThreeNumberKeepsTheFirstWay) {
    const Made m = make(3, 1, 0, {drawOf(2, 15), drawOf(8, 15), drawOf(14, 15), 0.1, drawOf(1, 5), drawOf(1, 8)});
    ASSERT_FALSE(m.overran);
    expectRecord(m.problem, 4, record(1, {2, 8, 10}, {1, 2, 1}), "HINT    A + B =  10");
    EXPECT_TRUE(m.problem.solution_record[50].empty());
}

// threeD4 keeps the last chain, else the first pair-of-pairs way. With 2, 5, 9, 12:
// 47 is reached by the chains ((9 - 2) x 5) + 12 and later ((9 + 12) x 2) + 5;
// 49 only by pairs, first (9 - 2) x (12 - 5).
TEST(SolutionRecords, FourNumberKeepsTheLastChainElseTheFirstPair) {
    const Made m = make(6, 1, 0, {drawOf(9, 12), drawOf(2, 12), drawOf(12, 12), drawOf(5, 12), drawOf(1, 5), 0.0});
    ASSERT_FALSE(m.overran);
    expectRecord(m.problem, 47, record(1, {9, 12, 21, 2, 42, 5}, {3, 4, 1, 1, 3, 2}), "HINT    C + D =  21");
    expectRecord(m.problem, 49, record(2, {2, 9, 7, 5, 7, 12}, {1, 3, 2, 2, 2, 4}), "HINT    C - A =  7");
}

// threeDS keeps the last shape-1 way, else the first shape-3 or shape-4 way. With
// 2, 7, 8, 10, 17: 35 ends with ((8 / 2) x 7) + (17 - 10) although shape-3 ways came
// first; 19 is ((2 + 7) o (8 + 10)) = 2, then + 17; 48 is (2 x 7) + ((10 - 8) x 17).
TEST(SolutionRecords, FiveNumberKeepsTheLastShapeOneElseTheFirstOther) {
    const Made m = make(11, 1, 0, {drawOf(10, 18), drawOf(2, 18), drawOf(17, 18), drawOf(7, 18), drawOf(8, 18), 0.0});
    ASSERT_FALSE(m.overran);
    expectRecord(m.problem, 35, record(1, {2, 8, 4, 7, 28, 10, 17, 7}, {1, 3, 4, 2, 3, 4, 5, 2}), " HINT   C / A =  4");
    expectRecord(m.problem, 19, record(3, {2, 7, 9, 8, 10, 18, 2}, {1, 2, 1, 3, 4, 1, 4}), " HINT   A + B =  9");
    expectRecord(m.problem, 48, record(4, {2, 7, 14, 8, 10, 2, 17, 34}, {1, 2, 3, 3, 4, 2, 5, 3}), " HINT   A x B =  14");
}

// The counts of enumerated paths define the levels, so they are pinned here for one set
// of numbers per screen (worked out independently of the generator's code).
TEST(WayCounts, PinnedForOneSetPerScreen) {
    using Row = std::array<int, kMaxTarget>;
    auto row = [](const std::array<int, kMaxTarget + 1>& counts) {
        Row r{};
        std::copy(counts.begin() + 1, counts.end(), r.begin());
        return r;
    };
    const std::vector<int> dm{15, 6, 9};
    EXPECT_EQ(row(countWays(3, dm, WayCount::level_rule)),
              (Row{3, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    // The recount adds 10 (90 / 9) and 39 (54 - 15).
    EXPECT_EQ(row(countWays(3, dm, WayCount::recount)),
              (Row{3, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));

    const std::vector<int> d4{2, 5, 9, 12};
    EXPECT_EQ(row(countWays(6, d4, WayCount::level_rule)),
              (Row{32, 9, 6, 33, 10, 34, 11, 9, 7, 37, 14, 2, 11, 25, 3, 4, 1, 26, 1, 13, 9, 0, 2, 33, 10,
                   0, 1, 30, 0, 7, 12, 3, 0, 0, 12, 2, 1, 6, 6, 5, 1, 0, 1, 0, 4, 1, 2, 0, 4, 1}));
    EXPECT_EQ(row(countWays(6, d4, WayCount::easy_rule)),
              (Row{31, 9, 0, 31, 8, 28, 7, 9, 2, 37, 14, 2, 9, 25, 0, 4, 0, 26, 1, 13, 0, 0, 1, 28, 7,
                   0, 0, 30, 0, 0, 6, 3, 0, 0, 6, 0, 1, 6, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(row(countWays(7, d4, WayCount::recount)),
              (Row{32, 9, 6, 33, 10, 34, 11, 9, 7, 37, 14, 2, 11, 25, 3, 4, 1, 27, 1, 13, 10, 1, 2, 33, 10,
                   0, 1, 30, 0, 7, 12, 3, 0, 0, 12, 6, 1, 6, 7, 5, 1, 4, 2, 0, 4, 1, 2, 0, 12, 1}));

    const std::vector<int> ds{2, 7, 8, 10, 17};
    EXPECT_EQ(row(countWays(10, ds, WayCount::level_rule)),
              (Row{11, 32, 34, 95, 42, 82, 18, 33, 48, 129, 20, 14, 19, 41, 14, 47, 10, 23, 2, 35, 22, 14, 19, 89, 32,
                   32, 13, 32, 36, 52, 1, 1, 13, 2, 5, 15, 16, 14, 15, 42, 1, 2, 12, 41, 13, 0, 2, 1, 9, 14}));
    EXPECT_EQ(row(countWays(10, ds, WayCount::easy_rule)),
              (Row{9, 30, 20, 82, 32, 77, 14, 32, 39, 127, 16, 14, 15, 36, 12, 44, 10, 23, 2, 33, 14, 14, 19, 87, 31,
                   32, 12, 32, 35, 48, 0, 0, 8, 2, 1, 14, 14, 14, 11, 33, 0, 0, 9, 41, 11, 0, 0, 1, 8, 9}));
    // Level 1 counts with the easy rule.
    EXPECT_EQ(countWays(9, ds, WayCount::level_rule), countWays(10, ds, WayCount::easy_rule));
}
