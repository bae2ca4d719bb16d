// warmup-lab --game-code -5..0 --count N --seed S [--timing]
//
// Makes N warm-up problems from one generator seeded once with S; the clock's re-seeding
// before each problem is replaced by seeds drawn from that generator, so a seed always
// gives the same output. One JSON object per problem and line (the invalid-result marker
// is -1000); with --timing a last line with the generation time per problem in
// microseconds. Bad arguments exit with 2.

#include "games/warmups/warmup_generator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zentaro;

namespace {

struct Options {
    int game_code = 0;
    long count = 10;
    std::uint64_t seed = 1;
    bool timing = false;
};

void usage() { std::fputs("usage: warmup-lab --game-code -5..0 --count N --seed S [--timing]\n", stderr); }

bool parseNumber(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    bool have_code = false, have_count = false, have_seed = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--timing") {
            options.timing = true;
            continue;
        }
        if (a + 1 >= argc) return false;
        const char* value = argv[++a];
        long long n = 0;
        if (arg == "--game-code") {
            if (!parseNumber(value, -5, 0, n)) return false;
            options.game_code = static_cast<int>(n);
            have_code = true;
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
    return have_code && have_count && have_seed;
}

template <typename Values>
void appendArray(std::string& out, const char* key, const Values& values, int count) {
    out += ",\"";
    out += key;
    out += "\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[static_cast<std::size_t>(i)]);
    }
    out += ']';
}

std::string problemLine(const WarmupProblem& p) {
    std::string line = "{\"game_code\":" + std::to_string(p.game_code);
    line += ",\"numbers\":[" + std::to_string(p.first_number) + "," + std::to_string(p.second_number) + "]";
    appendArray(line, "results", p.operation_results, 4);
    appendArray(line, "choices", p.choice_values, kChoiceCount);
    if (p.game_code == kAdvancedWarmup) appendArray(line, "distinct_results", p.distinct_results, p.distinct_count);
    else line += ",\"correct_answer\":" + std::to_string(p.correct_answer);
    line += "}\n";
    return line;
}

double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0.0;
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
    std::vector<double> micros;
    if (options.timing) micros.reserve(static_cast<std::size_t>(options.count));
    std::string out;
    for (long n = 0; n < options.count; ++n) {
        const auto start = std::chrono::steady_clock::now();
        const WarmupProblem p = makeWarmupProblem(options.game_code, random, seeds);
        const auto stop = std::chrono::steady_clock::now();
        if (options.timing) micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        out += problemLine(p);
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (options.timing) {
        std::sort(micros.begin(), micros.end());
        std::printf("generation_us p50=%.2f p99=%.2f p999=%.2f max=%.2f\n", percentile(micros, 0.50),
                    percentile(micros, 0.99), percentile(micros, 0.999), micros.empty() ? 0.0 : micros.back());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
