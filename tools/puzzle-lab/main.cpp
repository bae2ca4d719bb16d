// puzzle-lab --screen threeDM|threeD4|threeDS --level 1..4 --count N --seed S [--timing]
//
// Makes N problems as consecutive ten-problem games (problem 1..10 in each game, the
// unsolvable count carried within a game) from one generator seeded once with S; the
// clock's re-seeding is replaced by seeds drawn from that generator, so a seed always
// gives the same output. One JSON object per problem and line; with --timing a last
// line with the generation time per problem in microseconds.

#include "games/puzzles/generator.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

bool parseNumber(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    bool have_screen = false, have_level = false, have_count = false, have_seed = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--timing") {
            options.timing = true;
            continue;
        }
        if (a + 1 >= argc) return false;
        const char* value = argv[++a];
        long long n = 0;
        if (arg == "--screen") {
            const std::string s = value;
            if (s == "threeDM") options.screen = Screen::threeDM;
            else if (s == "threeD4") options.screen = Screen::threeD4;
            else if (s == "threeDS") options.screen = Screen::threeDS;
            else return false;
            have_screen = true;
        } else if (arg == "--level") {
            if (!parseNumber(value, 1, 4, n)) return false;
            options.level = static_cast<int>(n);
            have_level = true;
        } else if (arg == "--count") {
            if (!parseNumber(value, 0, 100000000, n)) return false;
            options.count = static_cast<long>(n);
            have_count = true;
        } else if (arg == "--seed") {
            char* end = nullptr;
            errno = 0;
            const unsigned long long s = std::strtoull(value, &end, 10);
            if (errno != 0 || end == value || *end != '\0' || value[0] == '-') return false;
            options.seed = s;
            have_seed = true;
        } else {
            return false;
        }
    }
    return have_screen && have_level && have_count && have_seed;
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

void appendCounts(std::string& out, const char* key, const std::array<int, kMaxTarget + 1>& counts) {
    out += ",\"";
    out += key;
    out += "\":[";
    for (int v = 1; v <= kMaxTarget; ++v) {
        if (v > 1) out += ',';
        out += std::to_string(counts[v]);
    }
    out += ']';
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

double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    // Nearest rank: the smallest value with at least `fraction` of the samples at or below it.
    std::size_t rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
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

    std::vector<double> micros;
    if (options.timing) micros.reserve(static_cast<std::size_t>(options.count));
    std::string out;
    int unsolvable_count = 0;
    for (long n = 0; n < options.count; ++n) {
        const long game = n / 10 + 1;
        const int problem = static_cast<int>(n % 10) + 1;
        if (problem == 1) unsolvable_count = 0;
        WayTables tables;
        const auto start = std::chrono::steady_clock::now();
        const Problem p = makeProblem({game_code, problem, unsolvable_count, false}, random, seeds, &tables);
        const auto stop = std::chrono::steady_clock::now();
        if (options.timing) micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        if (p.no_solution_problem) ++unsolvable_count;
        out += problemLine(game, problem, p, tables);
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (options.timing) {
        std::sort(micros.begin(), micros.end());
        std::printf("generation_us p50=%.1f p99=%.1f p999=%.1f max=%.1f\n", percentile(micros, 0.50),
                    percentile(micros, 0.99), percentile(micros, 0.999), micros.empty() ? 0.0 : micros.back());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
