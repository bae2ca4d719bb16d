// puzzle-lab --screen threeDM|threeD4|threeDS --level 1..4 --count N --seed S [--timing]
//
// Makes N problems as consecutive ten-problem games (problem 1..10 in each game, the
// unsolvable count carried within a game) from one generator seeded once with S; the
// clock's re-seeding is replaced by seeds drawn from that generator, so a seed always
// gives the same output. One JSON object per problem and line; with --timing a last
// line with the generation time per problem in microseconds.

#include "games/puzzles/generator.h"
#include "lab.h"

#include <cstdio>
#include <string>

using namespace zentaro;

namespace {

struct Options {
    Screen screen = Screen::threeDM;
    int level = 1;
    long count = 10;
    std::uint64_t seed = 1;
    bool timing = false;
};

void usage() {
    std::fputs("usage: puzzle-lab --screen threeDM|threeD4|threeDS --level 1..4 --count N --seed S [--timing]\n",
               stderr);
}

bool parse(int argc, char** argv, Options& options) {
    bool have_screen = false, have_level = false, have_count = false, have_seed = false;
    const bool read = lab::parseOptions(argc, argv, options.timing, [&](const std::string& arg, const char* value) {
        long long n = 0;
        if (arg == "--screen") {
            const std::string s = value;
            if (s == "threeDM") options.screen = Screen::threeDM;
            else if (s == "threeD4") options.screen = Screen::threeD4;
            else if (s == "threeDS") options.screen = Screen::threeDS;
            else return false;
            return have_screen = true;
        }
        if (arg == "--level") {
            if (!lab::parseNumber(value, 1, 4, n)) return false;
            options.level = static_cast<int>(n);
            return have_level = true;
        }
        if (arg == "--count") {
            if (!lab::parseNumber(value, 0, 100000000, n)) return false;
            options.count = static_cast<long>(n);
            return have_count = true;
        }
        if (arg == "--seed") return have_seed = lab::parseSeed(value, options.seed);
        return false;
    });
    return read && have_screen && have_level && have_count && have_seed;
}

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
    std::string line = "{\"game\":" + std::to_string(game) + ",\"problem\":" + std::to_string(problem) + ",\"numbers\":[";
    for (int s = 0; s < p.number_count; ++s) {
        if (s > 0) line += ',';
        line += std::to_string(p.puzzle_numbers[s]);
    }
    line += "],\"target\":" + std::to_string(p.target_number);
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
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    StdRandom random(options.seed);
    DrawnSeedSource seeds(random);
    const int game_code = gameCodeOf(options.screen, options.level);

    lab::Output out(options.timing, options.count, 1);
    int unsolvable_count = 0;
    for (long n = 0; n < options.count; ++n) {
        const long game = n / 10 + 1;
        const int problem = static_cast<int>(n % 10) + 1;
        if (problem == 1) unsolvable_count = 0;
        WayTables tables;
        const Problem p =
            out.timed([&] { return makeProblem({game_code, problem, unsolvable_count, false}, random, seeds, &tables); });
        if (p.no_solution_problem) ++unsolvable_count;
        out.add(problemLine(game, problem, p, tables));
    }
    return out.finish();
}
