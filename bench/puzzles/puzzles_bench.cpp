// Generation of one problem (as ten-problem games, so the forced unsolvable problems 9
// and 10 are included) and the step judge's reachability searches.

#include "games/puzzles/generator.h"
#include "games/puzzles/reachability.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace zentaro;

namespace {

void BM_MakeProblem(benchmark::State& state) {
    const int game_code = static_cast<int>(state.range(0));
    StdRandom random(2024);
    DrawnSeedSource seeds(random);
    int problem = 0;
    int unsolvable = 0;
    long attempts = 0;
    for (auto _ : state) {
        if (problem == 10) problem = unsolvable = 0;
        ++problem;
        const Problem p = makeProblem({game_code, problem, unsolvable, false}, random, seeds);
        if (p.no_solution_problem) ++unsolvable;
        attempts += p.attempts;
        benchmark::DoNotOptimize(p.target_number);
    }
    state.counters["attempts_per_problem"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
// Every level; the hardest of each screen are game codes 4, 8 and 12.
BENCHMARK(BM_MakeProblem)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

// threeDS after step 1: four numbers, the most work a judge does; an unreachable target
// runs both passes over every order and shape.
void BM_JudgeFiveNumberFirstStep(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    const WorkedStep step = workStep({17, 4}, Operation::subtract, {13, 3});  // 4 left with 2, 7, 11
    const std::vector<Operand> others{{2, 0}, {7, 1}, {11, 2}};
    for (auto _ : state) {
        const StepVerdict v = judgeStep(Screen::threeDS, 1, step, others, target);
        benchmark::DoNotOptimize(v.on_track);
    }
}
// 41 is reachable, 22 is not.
BENCHMARK(BM_JudgeFiveNumberFirstStep)->Arg(41)->Arg(22)->Unit(benchmark::kNanosecond);

void BM_JudgeFourNumberFirstStep(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    const WorkedStep step = workStep({12, 3}, Operation::multiply, {11, 2});
    const std::vector<Operand> others{{3, 0}, {8, 1}};
    for (auto _ : state) {
        const StepVerdict v = judgeStep(Screen::threeD4, 1, step, others, target);
        benchmark::DoNotOptimize(v.on_track);
    }
}
// 132 with 3 and 8: 36 is reachable, 47 is not.
BENCHMARK(BM_JudgeFourNumberFirstStep)->Arg(36)->Arg(47)->Unit(benchmark::kNanosecond);

void BM_JudgeFiveNumberSecondStep(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    const WorkedStep step = workStep({9, 5}, Operation::add, {3, 0});
    const std::vector<Operand> others{{7, 1}, {16, 4}};
    for (auto _ : state) {
        const StepVerdict v = judgeStep(Screen::threeDS, 2, step, others, target);
        benchmark::DoNotOptimize(v.on_track);
    }
}
// 14 with 7 and 16: 37 is reachable, 47 is not.
BENCHMARK(BM_JudgeFiveNumberSecondStep)->Arg(37)->Arg(47)->Unit(benchmark::kNanosecond);

} // namespace
