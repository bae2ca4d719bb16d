/*
 * Carries the lab's shared runner: `run` reads --count, --seed, --timing and every lab option
 * through `parseOptions` and the option readers, then hands one StdRandom seeded with S, and a
 * DrawnSeedSource drawing from that same generator, to `lab.problem` for each index 0..count-1.
 * Each returned line goes to `Output`, which buffers it and writes in blocks; `Output::timed`
 * gathers per-problem times that `finish` turns into percentiles after the last buffered text.
 */
#include "lab.h"

#include "core/random.h"
#include "games/puzzles/generator.h"  // DrawnSeedSource

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zentaro::lab {

bool parseNumber(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    // strtoll sets errno only on failure, so it is cleared first; trailing text such as "12x", an
    // empty string or a value outside [min, max] is refused.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

bool parseSeed(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long s = std::strtoull(text, &end, 10);
    // strtoull would turn "-1" into the largest 64-bit value, so a leading minus is refused
    // explicitly.
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-') return false;
    out = s;
    return true;
}

bool parseOptions(int argc, char** argv, bool& timing,
                  const std::function<bool(const std::string& name, const char* value)>& option) {
    // Every argument other than --timing takes the next one as its value; a name at the end with
    // no value fails the whole parse.
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--timing") {
            timing = true;
            continue;
        }
        if (a + 1 >= argc) return false;
        if (!option(arg, argv[++a])) return false;
    }
    return true;
}

double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    // Nearest rank: with 1000 samples, 0.99 gives rank 990 and sorted[989]; a fraction of 0 gives
    // rank 0, clamped to 1, the smallest sample.
    std::size_t rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

Output::Output(bool timing, long count, int decimals) : timing_(timing), decimals_(decimals) {
    if (timing_) micros_.reserve(static_cast<std::size_t>(count));
}

void Output::add(const std::string& line) {
    out_ += line;
    // Writes once more than 65536 bytes are buffered, keeping the number of writes small.
    if (out_.size() > (1u << 16)) {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        out_.clear();
    }
}

int Output::finish() {
    std::fwrite(out_.data(), 1, out_.size(), stdout);
    out_.clear();
    if (timing_) {
        std::sort(micros_.begin(), micros_.end());
        std::printf("generation_us p50=%.*f p99=%.*f p999=%.*f max=%.*f\n", decimals_, percentile(micros_, 0.50),
                    decimals_, percentile(micros_, 0.99), decimals_, percentile(micros_, 0.999), decimals_,
                    micros_.empty() ? 0.0 : micros_.back());
    }
    // A failed flush gives exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

Option numberOption(std::string name, long long min, long long max, int& into) {
    // `into` is held by reference, so it must outlive the Option; the value is narrowed to int, so
    // min and max must fit an int.
    return {std::move(name), [min, max, &into](const char* value) {
                long long n = 0;
                if (!parseNumber(value, min, max, n)) return false;
                into = static_cast<int>(n);
                return true;
            }};
}

Option choiceOption(std::string name, std::vector<std::string> names, int& into) {
    // The value is matched exactly against `names`, and the place of the first match is stored.
    return {std::move(name), [names = std::move(names), &into](const char* value) {
                const auto found = std::find(names.begin(), names.end(), value);
                if (found == names.end()) return false;
                into = static_cast<int>(found - names.begin());
                return true;
            }};
}

int run(int argc, char** argv, const Lab& lab) {
    long long count = 0;
    std::uint64_t seed = 0;
    bool timing = false, have_count = false, have_seed = false;
    std::vector<bool> given(lab.options.size(), false);
    // Each read's result is stored, so an option or count whose value is refused counts as not
    // given.
    const bool read = parseOptions(argc, argv, timing, [&](const std::string& name, const char* value) -> bool {
        if (name == "--count") return have_count = parseNumber(value, 0, 100000000, count);
        if (name == "--seed") return have_seed = parseSeed(value, seed);
        for (std::size_t i = 0; i < lab.options.size(); ++i)
            if (name == lab.options[i].name) return given[i] = lab.options[i].read(value);
        return false;
    });
    // Every lab option is required as well as --count and --seed; anything missing or refused
    // prints the usage and exits with 2.
    if (!read || !have_count || !have_seed || std::find(given.begin(), given.end(), false) != given.end()) {
        std::fprintf(stderr, "%s\n", lab.usage.c_str());
        return 2;
    }
    StdRandom random(seed);
    // Both draw from `random`, so the problems depend on the seed and on the order of draws.
    DrawnSeedSource seeds(random);
    Output out(timing, static_cast<long>(count), lab.decimals);
    for (long n = 0; n < count; ++n) out.add(lab.problem(n, random, seeds, out));
    return out.finish();
}

} // namespace zentaro::lab
