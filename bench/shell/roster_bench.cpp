// Start-up to sign-in over big classes: reading the roster from the log and filling the
// sign-in list, over generated logs of one-game players (10^4, 10^5, 10^6), and the log
// reads of a score screen.
#include "core/clock.h"
#include "core/random.h"
#include "core/results_log.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"
#include "core/sound.h"

#include "zentaro_profile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

using namespace zentaro;

namespace {

QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// A log of `players` one-game players, written once per size and run.
const std::string& logOf(int players) {
    static std::map<int, std::string> paths;
    auto& path = paths[players];
    if (path.empty()) {
        path = QDir(benchDir().path()).filePath(QStringLiteral("math-%1.txt").arg(players)).toStdString();
        std::ofstream out(path, std::ios::binary);
        const ResultsLog log(path, 6);
        for (int i = 0; i < players; ++i) {
            // Distinct names in a scattered order, as a class log has them.
            const GameRecord r{"Pupil " + std::to_string(static_cast<long long>(i) * 7919 % players) + " Example", "03-15-1998", i % 17 - 5,
                               i % 3 == 0, 800 + i % 500, 15};
            out << log.formatLine(r);
        }
    }
    return path;
}

void BM_RosterRead(benchmark::State& state) {
    const ResultsLog log(logOf(static_cast<int>(state.range(0))), 6);
    for (auto _ : state) {
        auto roster = log.buildRoster();
        benchmark::DoNotOptimize(roster.data());
    }
    state.counters["players"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RosterRead)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

class NoSound final : public SoundOutput {
public:
    void start(Cue) override {}
};

class NoDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
};

// The sign-in screen built over the roster, shown and drawn once: what the player waits for.
void BM_SignInList(benchmark::State& state) {
    AppState app;
    app.roster_names = ResultsLog(logOf(static_cast<int>(state.range(0))), 6).buildRoster();
    FakeClock clock;
    StdRandom random{1};
    NoSound output;
    Sounds sounds{app, output, random};
    NoDialogs dialogs;
    ShellContext context(app, zentaroProfile(), clock, random, sounds, dialogs);
    // Where the time goes: building the screen (sorting, filling the list), showing it (the
    // list's first layout and drawing), and closing it after sign-in (freeing the items).
    double build_ms = 0, show_ms = 0, close_ms = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto screen = std::make_unique<SignInScreen>(context);
        build_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        screen->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(screen->findChild<QListWidget*>("player_name_list")->count());
        show_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        screen->setLeaving();
        screen.reset();
        close_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["players"] = static_cast<double>(state.range(0));
    state.counters["build_ms"] = build_ms / runs;
    state.counters["show_ms"] = show_ms / runs;
    state.counters["close_ms"] = close_ms / runs;
}
BENCHMARK(BM_SignInList)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A score screen's read of one player's history over the biggest log.
void BM_History(benchmark::State& state) {
    const ResultsLog log(logOf(1'000'000), 6);
    for (auto _ : state) {
        auto h = log.history("Pupil 7 Example", 2, false);
        benchmark::DoNotOptimize(h.data());
    }
}
BENCHMARK(BM_History)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
