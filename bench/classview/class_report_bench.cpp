// The class report over a large results log: 20,000 players, about 2 million lines
// (100 MB), the size of a school's shared folder after years of play.
#include "core/class_list.h"
#include "classview/class_report.h"
#include "core/results_log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using namespace zentaro::classview;

// Writes math.txt into a fresh folder under the system's temporary folder once per run.
const fs::path& bigClassFolder() {
    static const fs::path folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("classview-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream out(dir / "math.txt", std::ios::binary);
        std::mt19937 rng(12345);
        constexpr int kPlayers = 20000;
        constexpr std::uint64_t kTargetBytes = 100ull * 1000 * 1000;
        // Each pupil plays around a level of their own (a few neighbouring levels), now and
        // then a time trial, on dates spread over six school years.
        std::uniform_int_distribution<int> player(0, kPlayers - 1), month(1, 12), day(1, 28), step(0, 2),
            score(300, 1300), trial(0, 5);
        std::uint64_t bytes = 0;
        char line[160];
        while (bytes < kTargetBytes) {
            const int p = player(rng);
            const int n = std::snprintf(line, sizeof line, "\"Pupil %05d of Room %d\",\"%02d-%02d-%04d\",%d,%s,%d,15\r\n",
                                        p, p % 40, month(rng), day(rng), 2020 + p % 6, p % 16 - 5 + step(rng),
                                        trial(rng) == 0 ? "#TRUE#" : "#FALSE#", score(rng));
            out.write(line, n);
            bytes += static_cast<std::uint64_t>(n);
        }
        return dir;
    }();
    return folder;
}

void BM_ClassReportOfHundredMegabytes(benchmark::State& state) {
    const fs::path& folder = bigClassFolder();
    std::size_t players = 0;
    for (auto _ : state) {
        const ClassReport r = buildClassReport(folder);
        players = r.players.size();
        benchmark::DoNotOptimize(players);
    }
    state.counters["players"] = static_cast<double>(players);
    state.counters["MB"] = static_cast<double>(fs::file_size(folder / "math.txt")) / 1e6;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_rss_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ClassReportOfHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

double peakRssMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The window's first step: every game of the class read once into memory.
void BM_LoadClassGames(benchmark::State& state) {
    const fs::path& folder = bigClassFolder();
    std::size_t games = 0;
    for (auto _ : state) {
        const ClassGames g = loadClassGames(ClassFiles::inFolder(folder));
        games = g.games[0].size();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
BENCHMARK(BM_LoadClassGames)->Unit(benchmark::kMillisecond)->Iterations(3);

// A filter change in the window: the figures again from the games in memory, with a class
// list of the first 30 pupils (range(0): 0 no dates, 1 one school year, 2 one week).
void BM_FilterChange(benchmark::State& state) {
    static const ClassGames games = loadClassGames(ClassFiles::inFolder(bigClassFolder()));
    std::string list_text;
    for (int i = 0; i < 30; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Pupil %05d of Room %d\n", i, i % 40);
        list_text += name;
    }
    const ClassList list = ClassList::parse(list_text);
    Filter filter;
    if (state.range(0) == 1) filter.dates = {20230101, 20231231};
    if (state.range(0) == 2) filter.dates = {20230306, 20230312};
    std::size_t rows = 0;
    for (auto _ : state) {
        const ClassReport r = buildClassReport(games, list, filter, 20260320);
        rows = r.players.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FilterChange)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The CSV command's work in one process: read, figure, write the text.
void BM_CsvOfHundredMegabytes(benchmark::State& state) {
    const fs::path& folder = bigClassFolder();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        writeCsv(buildClassReport(folder), out);
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["csv_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CsvOfHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The games of one player for a chart: one more pass over the same log.
void BM_OnePlayersGames(benchmark::State& state) {
    const fs::path& folder = bigClassFolder();
    for (auto _ : state) benchmark::DoNotOptimize(collectGames(folder, {"Pupil 00042 of Room 2"}));
}
BENCHMARK(BM_OnePlayersGames)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the reader alone costs: every line parsed, nothing kept.
void BM_ReaderAlone(benchmark::State& state) {
    const fs::path& folder = bigClassFolder();
    for (auto _ : state) {
        std::size_t n = 0;
        zentaro::ResultsLog((folder / "math.txt").string(), 6).forEachRecord([&](const zentaro::GameRecord&) { ++n; });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

// Removes the generated log when the run ends.
struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("classview-bench-" + std::to_string(::getpid())), ec);
    }
} cleanup;

} // namespace
