// Ten thousand presentations per puzzle screen at its own tick: every one ends within eight
// seconds, the squares stay where the flask picture can hold them, and no square gets stuck.
#include "games/flask/flask_presentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/random.h"

using namespace zentaro;

namespace {

// One puzzle screen's setup: its flask geometry, how many pops each presentation must produce, the
// step passed to start(), and the simulated seconds added before each tick.
struct Screen {
    const char* name;
    FlaskGeometry geometry;
    int reveals;
    int step;
    double tickSeconds;
};

class FlaskSimulation : public ::testing::TestWithParam<Screen> {};

TEST_P(FlaskSimulation, EveryPresentationEndsWithinEightSeconds) {
    const Screen& screen = GetParam();
    constexpr int kRuns = 10000;
    // Computed once from the geometry and step. Every visible square must fit wholly inside it on
    // every tick, so the right and bottom checks add square_width to left and top.
    const FlaskArea area = reachableArea(screen.geometry, screen.step);
    const FlaskGeometry& g = screen.geometry;

    FlaskPresentation p(g);
    // A fixed seed makes the whole test repeatable. The one generator carries on across runs, so
    // each run draws a different sequence.
    StdRandom random(20240607);
    std::vector<double> seconds;
    seconds.reserve(kRuns);
    double slowestTick = 0.0;
    int reachedLimit = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double start = 30000.0 + run;
        double now = start;
        p.start(screen.reveals, screen.step, now);
        int pops = 0;
        // Far beyond the bound, so a presentation that never ends fails instead of hanging.
        for (int tick = 0; p.running() && tick < 2000; ++tick) {
            now += screen.tickSeconds;
            // The wall-clock cost of each tick call is measured only for the printed report and is
            // never asserted.
            const auto t0 = std::chrono::steady_clock::now();
            const int k = p.tick(random, now);
            const auto t1 = std::chrono::steady_clock::now();
            slowestTick = std::max(slowestTick, std::chrono::duration<double>(t1 - t0).count());
            if (k != 0) {
                // k is compared with the pre-incremented count, so a skipped, repeated or
                // out-of-order pop number fails at once.
                ASSERT_EQ(k, ++pops) << "pops are numbered 1, 2, 3 ... one at a time";
            }
            for (const FlaskSquare& sq : p.squares()) {
                if (!sq.visible) continue;
                ASSERT_GE(sq.left, area.left);
                ASSERT_LE(sq.left + g.square_width, area.right);
                ASSERT_GE(sq.top, area.top);
                ASSERT_LE(sq.top + g.square_width, area.bottom);
                // At or above the neck line, a square must lie strictly between neck_left_min and
                // neck_left_max; being equal to either bound fails.
                if (sq.top <= g.neck_top) {
                    ASSERT_TRUE(sq.left > g.neck_left_min && sq.left < g.neck_left_max)
                        << "a square rose onto a shoulder at " << sq.left << "," << sq.top;
                }
            }
        }
        ASSERT_FALSE(p.running()) << "run " << run;
        ASSERT_EQ(pops, screen.reveals);
        // Runs whose final time is at or past the limit are counted for the report only.
        if (p.pastTimeLimit(now)) ++reachedLimit;
        seconds.push_back(now - start);
    }
    // Sorting lets the longest time be read from the back and the median and 99th percentile by
    // index; with 10000 runs these are indices 5000 and 9900.
    std::sort(seconds.begin(), seconds.end());
    const double longest = seconds.back();
    std::printf("%s: longest %.2f s, median %.2f s, p99 %.2f s, %d of %d reached the %.1f s limit, "
                "slowest tick %.1f us\n",
                screen.name, longest, seconds[kRuns / 2], seconds[kRuns * 99 / 100], reachedLimit, kRuns,
                g.time_limit_seconds, slowestTick * 1e6);
    EXPECT_LE(longest, 8.0);
}

INSTANTIATE_TEST_SUITE_P(Flask, FlaskSimulation,
                         ::testing::Values(Screen{"threeDM", FlaskGeometry::threeDM(), 4, 40, 0.07},
                                           Screen{"threeD4", FlaskGeometry::threeD4(), 5, 30, 0.1},
                                           Screen{"threeDS", FlaskGeometry::threeDS(), 6, 30, 0.07},
                                           Screen{"warmup", FlaskGeometry::warmup(), 7, 53, 0.07}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
