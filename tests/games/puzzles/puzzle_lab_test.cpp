// Runs the puzzle-lab program and checks its output against the library it drives.

#include "games/puzzles/generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace zentaro;

namespace {

// Result of one lab run. The exit code stays -1 when the pipe fails to open or the program does
// not exit normally, and lines holds its standard output split at newlines.
struct LabRun {
    int exit_code = -1;
    std::vector<std::string> lines;
};

LabRun runLab(const std::string& args) {
    LabRun run;
    // Standard error is discarded, so only stdout reaches the checks. The args are pasted unquoted
    // into a shell command line.
    const std::string command = std::string(PUZZLE_LAB_PATH) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code, so it is decoded here; a run ended by a
    // signal counts as -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(text);
    // getline drops the newline, and a final trailing newline adds no empty line.
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

std::vector<int> numbersIn(const std::string& csv) {
    std::vector<int> out;
    std::istringstream in(csv);
    // For example, "3,10,7" gives {3, 10, 7}; stoi throws on an item that is not a number.
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
    return out;
}

// Skips index 0 of the table, so element k of the result is the count for target k + 1, which
// gives kMaxTarget values.
std::vector<int> counts(const std::array<int, kMaxTarget + 1>& table) { return {table.begin() + 1, table.end()}; }

} // namespace

// Every screen and level prints one JSON object per problem, in consecutive ten-problem
// games, exactly what the library makes from the same seed.
TEST(PuzzleLab, PrintsTheProblemsTheLibraryMakes) {
    // Group 8 is the optional easy_ways part and group 9 its numbers; groups 1 to 7 are game,
    // problem, numbers, target, no_solution, hint and ways.
    const std::regex line_form(
        R"re(\{"game":(\d+),"problem":(\d+),"numbers":\[([0-9,]+)\],"target":(\d+),"no_solution":(true|false),)re"
        R"re("hint":"([^"\\]*)","ways":\[([0-9,]+)\](,"easy_ways":\[([0-9,]+)\])?\})re");
    const char* screens[] = {"threeDM", "threeD4", "threeDS"};
    for (int s = 0; s < 3; ++s) {
        for (int level = 1; level <= 4; ++level) {
            const LabRun run = runLab(std::string("--screen ") + screens[s] + " --level " + std::to_string(level) +
                                   " --count 12 --seed 77");
            ASSERT_EQ(run.exit_code, 0);
            ASSERT_EQ(run.lines.size(), 12u);

            // Screens take levels in blocks of four: threeDM is 1 to 4, threeD4 is 5 to 8 and
            // threeDS is 9 to 12. For example, threeD4 level 2 gives 6.
            const int code = s * 4 + level;
            // The seed and the order of makeProblem calls must match the lab's, or the shared
            // random stream drifts apart.
            StdRandom random(77);
            DrawnSeedSource seeds(random);
            int unsolvable = 0;
            for (int i = 0; i < 12; ++i) {
                SCOPED_TRACE(run.lines[i]);
                // With i = 10, this gives problem 1 of game 2, so the unsolvable count restarts
                // for each game.
                const int problem = i % 10 + 1;
                if (problem == 1) unsolvable = 0;
                WayTables tables;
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
                // Easy ways appear for threeDS at every level and for threeD4 from level 2 up.
                EXPECT_EQ(m[8].matched, s == 2 || (s == 1 && level >= 2));
                if (m[8].matched) {
                    EXPECT_EQ(numbersIn(m[9]), counts(tables.ways_with_easy_ops));
                }
            }
        }
    }
}

TEST(PuzzleLab, TimingLineAndRepeatability) {
    const LabRun a = runLab("--screen threeDS --level 4 --count 30 --seed 9 --timing");
    const LabRun b = runLab("--screen threeDS --level 4 --count 30 --seed 9");
    ASSERT_EQ(a.exit_code, 0);
    // Thirty problem lines plus one timing line.
    ASSERT_EQ(a.lines.size(), 31u);
    EXPECT_TRUE(std::regex_match(a.lines.back(),
                                 std::regex(R"(generation_us p50=[0-9.]+ p99=[0-9.]+ p999=[0-9.]+ max=[0-9.]+)")))
        << a.lines.back();
    // Asking for timing must not change which problems are printed.
    EXPECT_EQ(std::vector<std::string>(a.lines.begin(), a.lines.end() - 1), b.lines);
}

TEST(PuzzleLab, RefusesBadArguments) {
    // Covers no arguments, an unknown screen, level 5, a negative count, a missing seed and a
    // non-numeric seed.
    for (const char* args : {"", "--screen threeDX --level 1 --count 1 --seed 1",
                             "--screen threeDM --level 5 --count 1 --seed 1", "--screen threeDM --level 1 --count -3 --seed 1",
                             "--screen threeDM --level 1 --count 1", "--screen threeDM --level 1 --count 1 --seed x"}) {
        const LabRun run = runLab(args);
        EXPECT_EQ(run.exit_code, 2) << args;
        EXPECT_TRUE(run.lines.empty()) << args;
    }
}
