// Runs the warmup-lab program and checks its output against the library it drives.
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

struct LabRun {
    int exit_code = -1;
    std::vector<std::string> lines;
};

// Stderr is thrown away, so only the program's standard output becomes lines. All output is read
// before pclose, which waits for the child. An exit_code of -1 means popen failed or the child did
// not exit normally, for example when a signal killed it; a test expecting 0 or 2 then fails.
LabRun runLab(const std::string& args) {
    LabRun run;
    const std::string command = std::string(WARMUP_LAB_PATH) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    const int status = ::pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// Joins the first count values with commas and no trailing comma: {9, 5, 14} with count 3 gives
// "9,5,14". For the advanced game the count is distinct_count, so unused slots are never printed.
template <typename Values>
std::string csv(const Values& values, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(values[static_cast<std::size_t>(i)]);
    return out;
}

} // namespace

// Each game code prints one line per problem, exactly what the library makes from the seed.
TEST(WarmupLab, PrintsTheProblemsTheLibraryMakes) {
    for (int code = kDivisionWarmup; code <= kAdvancedWarmup; ++code) {
        const LabRun run = runLab("--game-code " + std::to_string(code) + " --count 25 --seed 31");
        ASSERT_EQ(run.exit_code, 0) << code;
        ASSERT_EQ(run.lines.size(), 25u) << code;
        // The library is replayed from the same seed, 31, with the random source and seed source
        // built in the same order. The lab must therefore make exactly one problem per line, in
        // sequence, for the lines to match.
        StdRandom random(31);
        DrawnSeedSource seeds(random);
        for (const std::string& line : run.lines) {
            const WarmupProblem p = makeWarmupProblem(code, random, seeds);
            // The field order is game_code, numbers, results and choices, then distinct_results
            // for the advanced game or correct_answer for the others.
            std::string expected = "{\"game_code\":" + std::to_string(code) + ",\"numbers\":[" +
                                   std::to_string(p.first_number) + "," + std::to_string(p.second_number) +
                                   "],\"results\":[" + csv(p.operation_results, 4) + "],\"choices\":[" +
                                   csv(p.choice_values, 5) + "]";
            if (code == kAdvancedWarmup) expected += ",\"distinct_results\":[" + csv(p.distinct_results, p.distinct_count) + "]}";
            else expected += ",\"correct_answer\":" + std::to_string(p.correct_answer) + "}";
            EXPECT_EQ(line, expected);
        }
    }
    // The invalid-result marker is printed as -1000 (7 and 2 have no whole quotient).
    const LabRun many = runLab("--game-code 0 --count 400 --seed 5");
    bool marker = false;
    // The quotient is the last of the results, so a missing quotient closes the results array as
    // ",-1000]".
    for (const std::string& line : many.lines) marker = marker || line.find(",-1000]") != std::string::npos;
    EXPECT_TRUE(marker);
}

TEST(WarmupLab, TimingLineAndBadArguments) {
    // Produces 2000 problem lines and then one timing summary line.
    const LabRun run = runLab("--game-code -1 --count 2000 --seed 3 --timing");
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_EQ(run.lines.size(), 2001u);
    EXPECT_TRUE(std::regex_match(run.lines.back(),
                                 std::regex(R"(generation_us p50=[0-9.]+ p99=[0-9.]+ p999=[0-9.]+ max=[0-9.]+)")))
        << run.lines.back();
    // Each row must exit with 2: no arguments, game codes 1 and -6 outside 0 to -5, a negative
    // count, a missing seed, a non-numeric code, a negative seed, an unknown option, and an option
    // with no value.
    for (const char* bad : {"", "--game-code 1 --count 3 --seed 1", "--game-code -6 --count 3 --seed 1",
                            "--game-code 0 --count -1 --seed 1", "--game-code 0 --count 3", "--game-code x --count 3 --seed 1",
                            "--game-code 0 --count 3 --seed -4", "--game-code 0 --count 3 --seed 1 --bogus 2",
                            "--game-code 0 --count 3 --seed"}) {
        EXPECT_EQ(runLab(bad).exit_code, 2) << bad;
    }
}
