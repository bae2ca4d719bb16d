#pragma once
#include "games/puzzles/board.h"
#include "core/clock.h"
#include "core/random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Making one puzzle problem: draw the numbers, enumerate every way of combining them,
// decide whether the problem is unsolvable, pick the target from the level's window and
// keep one way per value for the hints. The whole decision is here; a screen only shows
// the result.
//
//   PuzzleGenerator generator(random, clock);            // one per screen, lives with it
//   Problem p = generator.makeProblem({game_code, problem_number, unsolvable_count, combat});
//   if (p.no_solution_problem) ++unsolvable_count;       // the game's own counter
//
// Generation runs to its end (the attempt loop has no limit but is fast: see puzzle-lab
// --timing); it never allocates inside the enumeration loops.

namespace zentaro {

// Where the generator takes a fresh seed before each problem (and, on threeDS, again
// before the target is drawn in each attempt).
class SeedSource {
public:
    virtual ~SeedSource() = default;
    virtual std::uint64_t nextSeed() = 0;
};

// The games' source: the clock's seconds since midnight. A clock that has not moved
// since the last seed (or went back at midnight) would hand out the same seed again and
// make an attempt repeat the numbers it just threw away, so each seed is at least one
// above the previous one.
class ClockSeedSource final : public SeedSource {
public:
    explicit ClockSeedSource(const Clock& clock) : clock_(clock) {}
    std::uint64_t nextSeed() override;

private:
    const Clock& clock_;
    std::optional<std::uint64_t> last_;
};

// For tools and benchmarks: seeds drawn from a generator (usually the one being
// re-seeded), so a run depends only on its starting seed.
class DrawnSeedSource final : public SeedSource {
public:
    explicit DrawnSeedSource(Random& random) : random_(random) {}
    std::uint64_t nextSeed() override;

private:
    Random& random_;
};

struct ProblemRequest {
    int game_code = 1;          // 1..12
    int problem_number = 1;     // this problem's number in the game, already counted (1 for the first)
    int unsolvable_count = 0;   // unsolvable problems given so far in this game (threeDM, threeD4)
    bool combat_game = false;   // the first hint then starts "First step of problem:  "
};

// The result of one generation: what the board keeps until the next problem.
struct Problem {
    int game_code = 1;
    Screen screen = Screen::threeDM;
    int number_count = 3;
    std::array<int, 5> puzzle_numbers{};   // slots 1..N at [0..N-1]; sorted on threeD4/threeDS
    int target_number = 0;
    bool no_solution_problem = false;
    std::array<SolutionRecord, kMaxTarget + 1> solution_record{};  // [v] for v in 1..50
    std::string first_hint;                // the text of HINT_LABEL
    int attempts = 0;                      // attempts made (for tools and benchmarks)

    const SolutionRecord& recordOfTarget() const { return solution_record[target_number]; }
};

// The working tables of the attempt that produced the problem, for tools and tests.
// ways_to_reach is as the target was chosen (after the recount for an unsolvable
// problem, after the sign table on threeDM level 1).
struct WayTables {
    std::array<int, kMaxTarget + 1> ways_to_reach{};       // [v] for v in 1..50
    std::array<int, kMaxTarget + 1> ways_with_easy_ops{};  // meaningful when easy_ways_counted
    bool easy_ways_counted = false;  // threeD4 levels 2-4 and all of threeDS
};

// One enumeration of the generator over given numbers (slots 1..N in order; threeD4 and
// threeDS expect them sorted), counting the ways to each value 1..50 exactly as a
// generation does:
//   level_rule  the level's rule and limits (threeDM level 1: before the sign table);
//   easy_rule   combine_easy throughout (the count of ways_with_easy_ops);
//   recount     threeDM/threeD4: combine_full with intermediate results of any size, as
//               for an unsolvable problem; threeDS has none and counts as level_rule.
enum class WayCount { level_rule, easy_rule, recount };
std::array<int, kMaxTarget + 1> countWays(int game_code, std::span<const int> numbers, WayCount count);

// Makes the next problem. Seeds `random` from `seeds` first, as every problem starts.
Problem makeProblem(const ProblemRequest& request, Random& random, SeedSource& seeds,
                    WayTables* tables = nullptr);

// What a puzzle screen owns: its random generator, re-seeded from its clock.
class PuzzleGenerator {
public:
    PuzzleGenerator(Random& random, const Clock& clock) : random_(random), seeds_(clock) {}
    Problem makeProblem(const ProblemRequest& request) { return zentaro::makeProblem(request, random_, seeds_); }

private:
    Random& random_;
    ClockSeedSource seeds_;
};

} // namespace zentaro
