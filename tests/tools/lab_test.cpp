// Runs the problem labs (puzzle-lab, warmup-lab) and checks their output against the
// libraries they drive; what they share (timing line, repeatability, refusing bad arguments)
// is checked for both from one table.
#include "games/puzzles/generator.h"
#include "games/warmups/warmup_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace zentaro;

namespace {

// The result of one lab run: exit_code stays -1 when popen fails or the program does not exit
// normally, and lines holds standard output split at newlines.
struct LabRun {
    int exit_code = -1;
    std::vector<std::string> lines;
};

LabRun runLab(const char* program, const std::string& args) {
    LabRun run;
    // Standard error is discarded, so only what the lab prints to standard output is counted;
    // RefuseBadArguments relies on this when it expects no lines.
    const std::string command = std::string(program) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    const int status = ::pclose(pipe);
    // A run killed by a signal gives -1, which no test expects, so a crash fails the test.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// Splits on commas and converts each item with std::stoi; for example, "3,10,7" gives {3, 10, 7}.
std::vector<int> numbersIn(const std::string& csv) {
    std::vector<int> out;
    std::istringstream in(csv);
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
    return out;
}

// Joins the first `count` values with commas and no trailing comma; for example, {4, -1000, 2}
// with count 2 gives "4,-1000".
template <typename Values>
std::string csv(const Values& values, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(values[static_cast<std::size_t>(i)]);
    return out;
}

// Drops entry 0 of the table, so result[k] is table[k + 1]; the printed "ways" lists are expected
// to start at target 1.
std::vector<int> counts(const std::array<int, kMaxTarget + 1>& table) { return {table.begin() + 1, table.end()}; }

} // namespace

// Every screen and level prints one JSON object per problem, in consecutive ten-problem
// games, exactly what the library makes from the same seed.
TEST(PuzzleLab, PrintsTheProblemsTheLibraryMakes) {
    // Captures, in order: game, problem, numbers, target, no_solution, hint (no quotes or
    // backslashes), ways, the optional easy_ways group (8) and its list (9).
    const std::regex line_form(
        R"re(\{"game":(\d+),"problem":(\d+),"numbers":\[([0-9,]+)\],"target":(\d+),"no_solution":(true|false),)re"
        R"re("hint":"([^"\\]*)","ways":\[([0-9,]+)\](,"easy_ways":\[([0-9,]+)\])?\})re");
    const char* screens[] = {"threeDM", "threeD4", "threeDS"};
    for (int s = 0; s < 3; ++s) {
        for (int level = 1; level <= 4; ++level) {
            const LabRun run = runLab(PUZZLE_LAB_PATH, std::string("--screen ") + screens[s] + " --level " +
                                                           std::to_string(level) + " --count 12 --seed 77");
            ASSERT_EQ(run.exit_code, 0);
            ASSERT_EQ(run.lines.size(), 12u);

            // Screen index times 4 plus level: threeDM level 1 gives 1, threeD4 level 2 gives 6,
            // and threeDS level 4 gives 12.
            const int code = s * 4 + level;
            // Seed 77 as passed to the lab; the expected problems match only if they are drawn in
            // the same order from one generator.
            StdRandom random(77);
            DrawnSeedSource seeds(random);
            int unsolvable = 0;
            for (int i = 0; i < 12; ++i) {
                SCOPED_TRACE(run.lines[i]);
                // Problems are numbered 1 to 10 within a game: i = 10 is problem 1 of game 2 (i /
                // 10 + 1), and the no-solution count starts again.
                const int problem = i % 10 + 1;
                if (problem == 1) unsolvable = 0;
                WayTables tables;
                // The no-solution problems already made in this game are passed in, so that each
                // problem is made under the same conditions as in the lab.
                const Problem p = makeProblem({code, problem, unsolvable, false}, random, seeds, &tables);
                if (p.no_solution_problem) ++unsolvable;

                std::smatch m;
                ASSERT_TRUE(std::regex_match(run.lines[i], m, line_form));
                EXPECT_EQ(std::stoi(m[1]), i / 10 + 1);
                EXPECT_EQ(std::stoi(m[2]), problem);
                EXPECT_EQ(numbersIn(m[3]), std::vector<int>(p.puzzle_numbers.begin(), p.puzzle_numbers.begin() + p.number_count));
                EXPECT_EQ(std::stoi(m[4]), p.target_number);
                EXPECT_EQ(m[5] == "true", p.no_solution_problem);
                EXPECT_EQ(m[6], p.first_hint);
                EXPECT_EQ(numbersIn(m[7]), counts(tables.ways_to_reach));
                // easy_ways is expected on threeDS at every level and on threeD4 from level 2, and
                // never on threeDM.
                EXPECT_EQ(m[8].matched, s == 2 || (s == 1 && level >= 2));
                if (m[8].matched) {
                    EXPECT_EQ(numbersIn(m[9]), counts(tables.ways_with_easy_ops));
                }
            }
        }
    }
}

// Each game code prints one line per problem, exactly what the library makes from the seed.
TEST(WarmupLab, PrintsTheProblemsTheLibraryMakes) {
    // Every game code from kDivisionWarmup through kAdvancedWarmup, inclusive.
    for (int code = kDivisionWarmup; code <= kAdvancedWarmup; ++code) {
        const LabRun run = runLab(WARMUP_LAB_PATH, "--game-code " + std::to_string(code) + " --count 25 --seed 31");
        ASSERT_EQ(run.exit_code, 0) << code;
        ASSERT_EQ(run.lines.size(), 25u) << code;
        StdRandom random(31);
        DrawnSeedSource seeds(random);
        for (const std::string& line : run.lines) {
            const WarmupProblem p = makeWarmupProblem(code, random, seeds);
            std::string expected = "{\"game_code\":" + std::to_string(code) + ",\"numbers\":[" +
                                   std::to_string(p.first_number) + "," + std::to_string(p.second_number) +
                                   "],\"results\":[" + csv(p.operation_results, 4) + "],\"choices\":[" +
                                   csv(p.choice_values, 5) + "]";
            // The advanced warmup ends with distinct_count distinct results in place of a single
            // correct_answer.
            if (code == kAdvancedWarmup) expected += ",\"distinct_results\":[" + csv(p.distinct_results, p.distinct_count) + "]}";
            else expected += ",\"correct_answer\":" + std::to_string(p.correct_answer) + "}";
            EXPECT_EQ(line, expected);
        }
    }
    // The invalid-result marker is printed as -1000 (7 and 2 have no whole quotient).
    const LabRun many = runLab(WARMUP_LAB_PATH, "--game-code 0 --count 400 --seed 5");
    bool marker = false;
    // Matches -1000 only when it is the last entry of a printed list; 400 problems give the marker
    // many chances to appear.
    for (const std::string& line : many.lines) marker = marker || line.find(",-1000]") != std::string::npos;
    EXPECT_TRUE(marker);
}

namespace {
// One row per lab: a good run with its problem count, and argument strings that must each be
// refused.
struct LabCase {
    const char* program;
    std::string good;  // arguments for a run of `count` problems
    std::size_t count;
    std::vector<const char*> bad;
};

// The refused strings cover no arguments, an unknown screen or game code, a level out of range, a
// negative count or seed, a missing seed, a non-number, an unknown option and an option without
// its value.
const LabCase kLabs[] = {
    {PUZZLE_LAB_PATH, "--screen threeDS --level 4 --count 30 --seed 9", 30,
     {"", "--screen threeDX --level 1 --count 1 --seed 1", "--screen threeDM --level 5 --count 1 --seed 1",
      "--screen threeDM --level 1 --count -3 --seed 1", "--screen threeDM --level 1 --count 1",
      "--screen threeDM --level 1 --count 1 --seed x"}},
    {WARMUP_LAB_PATH, "--game-code -1 --count 2000 --seed 3", 2000,
     {"", "--game-code 1 --count 3 --seed 1", "--game-code -6 --count 3 --seed 1", "--game-code 0 --count -1 --seed 1",
      "--game-code 0 --count 3", "--game-code x --count 3 --seed 1", "--game-code 0 --count 3 --seed -4",
      "--game-code 0 --count 3 --seed 1 --bogus 2", "--game-code 0 --count 3 --seed"}},
};
} // namespace

// With --timing a last line gives the generation times; the problems before it are the ones
// the same seed prints without it.
TEST(Labs, TimingLineAndRepeatability) {
    for (const LabCase& lab : kLabs) {
        SCOPED_TRACE(lab.program);
        const LabRun timed = runLab(lab.program, lab.good + " --timing");
        const LabRun plain = runLab(lab.program, lab.good);
        ASSERT_EQ(timed.exit_code, 0);
        // Each of the count problems on its own line, plus the timing line.
        ASSERT_EQ(timed.lines.size(), lab.count + 1);
        EXPECT_TRUE(std::regex_match(timed.lines.back(),
                                     std::regex(R"(generation_us p50=[0-9.]+ p99=[0-9.]+ p999=[0-9.]+ max=[0-9.]+)")))
            << timed.lines.back();
        // The timed output without its last line must equal the untimed output, so --timing does
        // not change which problems are drawn.
        EXPECT_EQ(std::vector<std::string>(timed.lines.begin(), timed.lines.end() - 1), plain.lines);
    }
}

// Anything but the lab's own options, each once with a good value, --count and --seed is
// refused with exit code 2 and nothing printed.
TEST(Labs, RefuseBadArguments) {
    // Each bad string is a separate run; anything on standard error is discarded, so it does not
    // count as printed.
    for (const LabCase& lab : kLabs)
        for (const char* args : lab.bad) {
            const LabRun run = runLab(lab.program, args);
            EXPECT_EQ(run.exit_code, 2) << lab.program << " " << args;
            EXPECT_TRUE(run.lines.empty()) << lab.program << " " << args;
        }
}
