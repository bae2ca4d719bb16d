#pragma once
// What the problem labs (puzzle-lab, warmup-lab) share: the command line (--count N --seed S
// [--timing] and each lab's own options), one generator seeded once with S whose draws replace
// the clock's re-seeding (so a seed always gives the same output), timing each problem made,
// buffered output of JSON lines and the closing timing line. A lab is its options and what
// it prints of each problem:
//
//   int level = 1;
//   return lab::run(argc, argv, {"usage: my-lab --level 1..4 --count N --seed S [--timing]",
//                                {lab::numberOption("--level", 1, 4, level)}, 1,
//                                [&](long n, Random& random, SeedSource& seeds, lab::Output& out) {
//                                    const Problem p = out.timed([&] { return make(level, random, seeds); });
//                                    return lineOf(p);
//                                }});

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zentaro {
class Random;
class SeedSource;
} // namespace zentaro

namespace zentaro::lab {

// A whole decimal number in [min, max].
bool parseNumber(const char* text, long long min, long long max, long long& out);
// A seed: a whole number of 64 bits, no sign.
bool parseSeed(const char* text, std::uint64_t& out);

// Reads "--timing" and "--name value" pairs; `option(name, value)` takes every other name and
// says whether it knew the name and the value was good. False for anything wrong.
bool parseOptions(int argc, char** argv, bool& timing,
                  const std::function<bool(const std::string& name, const char* value)>& option);

// ,"key":[v0,v1,...] for `count` values.
template <typename Values>
void appendArray(std::string& out, const char* key, const Values& values, int count, int first = 0) {
    out += ",\"";
    out += key;
    out += "\":[";
    for (int i = first; i < first + count; ++i) {
        if (i > first) out += ',';
        out += std::to_string(values[static_cast<std::size_t>(i)]);
    }
    out += ']';
}

// Nearest rank: the smallest value with at least `fraction` of the sorted samples at or below it.
double percentile(const std::vector<double>& sorted, double fraction);

// Standard output for one run: lines are written in large blocks; with timing on, each
// problem's generation time is kept for the closing line
// "generation_us p50=... p99=... p999=... max=..." (`decimals` after the point).
class Output {
public:
    Output(bool timing, long count, int decimals);

    // Runs `make` and keeps how long it took.
    template <typename Make>
    auto timed(Make&& make) {
        const auto start = std::chrono::steady_clock::now();
        auto made = make();
        const auto stop = std::chrono::steady_clock::now();
        if (timing_) micros_.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        return made;
    }
    void add(const std::string& line);
    // Writes the rest and the timing line; the program's exit code.
    int finish();

private:
    bool timing_;
    int decimals_;
    std::vector<double> micros_;
    std::string out_;
};

// One option of a lab's own: its name ("--level") and how its value is read; false for a
// value it refuses. Each is required.
struct Option {
    std::string name;
    std::function<bool(const char* value)> read;
};
// A whole number in [min, max], into `into`.
Option numberOption(std::string name, long long min, long long max, int& into);
// One of `names`, into `into` as its place among them.
Option choiceOption(std::string name, std::vector<std::string> names, int& into);

struct Lab {
    std::string usage;            // written to standard error for bad arguments
    std::vector<Option> options;  // besides --count, --seed and --timing
    int decimals = 1;             // after the point in the timing line
    // Makes problem `n` (0, 1, ...) from the generator, under out.timed, and gives its line.
    std::function<std::string(long n, Random& random, SeedSource& seeds, Output& out)> problem;
};

// Reads the command line and prints `count` problems: the exit code (2 for bad arguments).
int run(int argc, char** argv, const Lab& lab);

} // namespace zentaro::lab
