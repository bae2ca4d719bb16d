#include "shell/results_log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace zentaro;

namespace {

// A 100,000-line log of 2,000 players, written once per run.
const std::string& bigLog() {
    static const std::string path = [] {
        char tmpl[] = "/tmp/zentaro-bench-XXXXXX";
        const int fd = ::mkstemp(tmpl);
        ::close(fd);
        std::ofstream out(tmpl, std::ios::binary);
        const ResultsLog log(tmpl, 6);
        for (int i = 0; i < 100000; ++i) {
            GameRecord r{"Player number " + std::to_string(i % 2000), "03-15-1998", i % 17 - 5, i % 3 == 0,
                         800 + i % 500, 15};
            out << log.formatLine(r);
        }
        return std::string(tmpl);
    }();
    return path;
}

void BM_RosterBuild100kLines(benchmark::State& state) {
    const ResultsLog log(bigLog(), 6);
    for (auto _ : state) {
        auto roster = log.buildRoster();
        benchmark::DoNotOptimize(roster.data());
    }
}
BENCHMARK(BM_RosterBuild100kLines)->Unit(benchmark::kMillisecond);

void BM_History100kLines(benchmark::State& state) {
    const ResultsLog log(bigLog(), 6);
    for (auto _ : state) {
        auto h = log.history("Player number 7", 2, false);
        benchmark::DoNotOptimize(h.data());
    }
}
BENCHMARK(BM_History100kLines)->Unit(benchmark::kMillisecond);

} // namespace
