// Generation of one warm-up problem per game code, with and without the re-seeding that
// comes before every problem (re-seeding the 64-bit Mersenne Twister is most of the cost).

#include "games/warmups/warmup_generator.h"

#include <benchmark/benchmark.h>

using namespace zentaro;

namespace {

void BM_MakeWarmupProblem(benchmark::State& state) {
    const int game_code = static_cast<int>(state.range(0));
    StdRandom random(2024);
    DrawnSeedSource seeds(random);
    for (auto _ : state) {
        const WarmupProblem p = makeWarmupProblem(game_code, random, seeds);
        benchmark::DoNotOptimize(p.choice_values);
    }
}
BENCHMARK(BM_MakeWarmupProblem)->DenseRange(-5, 0)->Unit(benchmark::kNanosecond);

void BM_MakeWarmupProblemWithoutReseed(benchmark::State& state) {
    const int game_code = static_cast<int>(state.range(0));
    StdRandom random(2024);
    for (auto _ : state) {
        const WarmupProblem p = makeWarmupProblemFrom(game_code, random);
        benchmark::DoNotOptimize(p.choice_values);
    }
}
BENCHMARK(BM_MakeWarmupProblemWithoutReseed)->DenseRange(-5, 0)->Unit(benchmark::kNanosecond);

} // namespace
