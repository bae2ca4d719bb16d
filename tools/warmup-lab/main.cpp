// warmup-lab --game-code -5..0 --count N --seed S [--timing]
//
// Makes N warm-up problems from one generator seeded once with S; the clock's re-seeding
// before each problem is replaced by seeds drawn from that generator, so a seed always
// gives the same output. One JSON object per problem and line (the invalid-result marker
// is -1000); with --timing a last line with the generation time per problem in
// microseconds. Bad arguments exit with 2.

#include "games/warmups/warmup_generator.h"
#include "lab.h"

#include <cstdio>
#include <string>

using namespace zentaro;

namespace {

struct Options {
    int game_code = 0;
    long count = 10;
    std::uint64_t seed = 1;
    bool timing = false;
};

void usage() { std::fputs("usage: warmup-lab --game-code -5..0 --count N --seed S [--timing]\n", stderr); }

bool parse(int argc, char** argv, Options& options) {
    bool have_code = false, have_count = false, have_seed = false;
    const bool read = lab::parseOptions(argc, argv, options.timing, [&](const std::string& arg, const char* value) {
        long long n = 0;
        if (arg == "--game-code") {
            if (!lab::parseNumber(value, -5, 0, n)) return false;
            options.game_code = static_cast<int>(n);
            return have_code = true;
        }
        if (arg == "--count") {
            if (!lab::parseNumber(value, 0, 100000000, n)) return false;
            options.count = static_cast<long>(n);
            return have_count = true;
        }
        if (arg == "--seed") return have_seed = lab::parseSeed(value, options.seed);
        return false;
    });
    return read && have_code && have_count && have_seed;
}

std::string problemLine(const WarmupProblem& p) {
    std::string line = "{\"game_code\":" + std::to_string(p.game_code);
    line += ",\"numbers\":[" + std::to_string(p.first_number) + "," + std::to_string(p.second_number) + "]";
    lab::appendArray(line, "results", p.operation_results, 4);
    lab::appendArray(line, "choices", p.choice_values, kChoiceCount);
    if (p.game_code == kAdvancedWarmup) lab::appendArray(line, "distinct_results", p.distinct_results, p.distinct_count);
    else line += ",\"correct_answer\":" + std::to_string(p.correct_answer);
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
    lab::Output out(options.timing, options.count, 2);
    for (long n = 0; n < options.count; ++n)
        out.add(problemLine(out.timed([&] { return makeWarmupProblem(options.game_code, random, seeds); })));
    return out.finish();
}
