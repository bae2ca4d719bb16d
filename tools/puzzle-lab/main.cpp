// puzzle-lab --screen threeDM|threeD4|threeDS --level 1..4 --count N --seed S [--timing]
//
// Makes N problems as consecutive ten-problem games (problem 1..10 in each game, the
// unsolvable count carried within a game) from one generator seeded once with S (see lab.h).
// One JSON object per problem and line; with --timing a last line with the generation time
// per problem in microseconds. Bad arguments exit with 2.

#include "games/puzzles/generator.h"
#include "lab.h"

#include <cstdio>
#include <string>

using namespace zentaro;

namespace {

constexpr Screen kScreens[] = {Screen::threeDM, Screen::threeD4, Screen::threeDS};

void appendJsonString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

// The counts of targets 1..kMaxTarget.
void appendCounts(std::string& out, const char* key, const std::array<int, kMaxTarget + 1>& counts) {
    lab::appendArray(out, key, counts, kMaxTarget, 1);
}

std::string problemLine(long game, int problem, const Problem& p, const WayTables& tables) {
    std::string line = "{\"game\":" + std::to_string(game) + ",\"problem\":" + std::to_string(problem);
    lab::appendArray(line, "numbers", p.puzzle_numbers, p.number_count);
    line += ",\"target\":" + std::to_string(p.target_number);
    line += ",\"no_solution\":";
    line += p.no_solution_problem ? "true" : "false";
    line += ",\"hint\":";
    appendJsonString(line, p.first_hint);
    appendCounts(line, "ways", tables.ways_to_reach);
    if (tables.easy_ways_counted) appendCounts(line, "easy_ways", tables.ways_with_easy_ops);
    line += "}\n";
    return line;
}

} // namespace

int main(int argc, char** argv) {
    int screen = 0, level = 1;
    int unsolvable_count = 0;
    return lab::run(
        argc, argv,
        {"usage: puzzle-lab --screen threeDM|threeD4|threeDS --level 1..4 --count N --seed S [--timing]",
         {lab::choiceOption("--screen", {"threeDM", "threeD4", "threeDS"}, screen),
          lab::numberOption("--level", 1, 4, level)},
         1,
         [&](long n, Random& random, SeedSource& seeds, lab::Output& out) {
             const long game = n / 10 + 1;
             const int problem = static_cast<int>(n % 10) + 1;
             if (problem == 1) unsolvable_count = 0;
             const int game_code = gameCodeOf(kScreens[screen], level);
             WayTables tables;
             const Problem p = out.timed(
                 [&] { return makeProblem({game_code, problem, unsolvable_count, false}, random, seeds, &tables); });
             if (p.no_solution_problem) ++unsolvable_count;
             return problemLine(game, problem, p, tables);
         }});
}
