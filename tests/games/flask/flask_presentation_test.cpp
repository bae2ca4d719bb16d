// The flask presentation's rules: the move draw, the walls, the neck window, the two passes,
// the time limit and the reset between problems.
#include "games/flask/flask_presentation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/random.h"

using namespace zentaro;

namespace {

constexpr double kStart = 36000.0;
constexpr double kTick = 0.07;

// Draws that force one move each: 4r + 1 rounds to 1, 2, 3, 4 and 5.
constexpr double kRise = 0.0, kSink = 0.25, kRight = 0.5, kLeft = 0.75, kStay = 0.95;

// A flask whose only live square is square 0; the other nine wait above the neck line
// outside the neck window, where they never move, draw or pop.
FlaskGeometry oneSquare(FlaskSquare live, int neckTop = 100, double limit = 1000.0) {
    FlaskGeometry g;
    g.neck_top = neckTop;
    g.time_limit_seconds = limit;
    for (auto& sq : g.design) sq = FlaskSquare{0, 0, true};
    g.design[0] = live;
    return g;
}

struct MoveCase {
    const char* what;
    int neckTop, step;
    int left, top;
    double draw;
    int endLeft, endTop;
    bool popped;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class MoveRules : public ::testing::TestWithParam<MoveCase> {};

// One tick with the move forced by the first draw (a second pass, if any, stays).
TEST_P(MoveRules, OneForcedMoveGoesWhereTheWallsAllow) {
    const MoveCase& c = GetParam();
    FlaskPresentation p(oneSquare(FlaskSquare{c.left, c.top, true}, c.neckTop));
    p.start(1, c.step, kStart);
    ScriptedRandom random({c.draw, kStay});
    p.tick(random, kStart + kTick);
    const FlaskSquare& sq = p.squares()[0];
    EXPECT_EQ(sq.left, c.endLeft) << c.what;
    EXPECT_EQ(sq.top, c.endTop) << c.what;
    EXPECT_EQ(!sq.visible, c.popped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Flask, MoveRules,
    ::testing::Values(
        // The draw 4r + 1 rounded with halves to even: 0.125 gives 2, 0.375 gives 2, 0.625 and 0.875 give 4.
        MoveCase{"r 0.124 rises", 30, 20, 240, 80, 0.124, 240, 20, true},
        MoveCase{"r 0.125 sinks", 30, 20, 240, 80, 0.125, 240, 100, false},
        MoveCase{"r 0.375 sinks", 30, 20, 240, 80, 0.375, 240, 100, false},
        MoveCase{"r 0.376 goes right", 30, 20, 240, 80, 0.376, 260, 80, false},
        MoveCase{"r 0.625 goes left", 30, 20, 240, 80, 0.625, 220, 80, false},
        MoveCase{"r 0.875 goes left", 30, 20, 240, 80, 0.875, 220, 80, false},
        MoveCase{"r 0.876 stays", 30, 20, 240, 80, 0.876, 240, 80, false},
        // Rise by 3s; a square that rises into the neck window pops in the same tick.
        MoveCase{"rise into the window pops", 100, 40, 240, 130, kRise, 240, 10, true},
        MoveCase{"rise on the left, clear of the wall", 100, 40, 190, 200, kRise, 190, 80, false},
        MoveCase{"rise on the left, blocked by the wall", 100, 40, 150, 200, kRise, 150, 200, false},
        MoveCase{"rise on the left, exactly on the wall", 100, 40, 143, 220, kRise, 143, 220, false},
        MoveCase{"rise on the left, one pixel inside", 100, 40, 144, 220, kRise, 144, 100, false},
        MoveCase{"rise on the right, clear of the wall", 100, 40, 380, 200, kRise, 380, 80, false},
        MoveCase{"rise on the right, blocked by the wall", 100, 40, 390, 200, kRise, 390, 200, false},
        // Sink by s only above the floor line 111 - s.
        MoveCase{"sink above the floor", 30, 20, 100, 90, kSink, 100, 110, false},
        MoveCase{"sink at the floor line", 30, 20, 100, 91, kSink, 100, 91, false},
        MoveCase{"sink never happens below the neck of threeDM", 100, 40, 240, 130, kSink, 240, 130, false},
        // Right goes left at the right wall; left goes right at the left wall.
        MoveCase{"right inside the wall", 100, 40, 360, 150, kRight, 400, 150, false},
        MoveCase{"right at the wall turns left", 100, 40, 400, 150, kRight, 360, 150, false},
        MoveCase{"left inside the wall", 100, 40, 80, 150, kLeft, 40, 150, false},
        MoveCase{"left at the wall turns right", 100, 40, 70, 150, kLeft, 110, 150, false},
        MoveCase{"stay", 100, 40, 240, 150, kStay, 240, 150, false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

struct WindowCase {
    int left, top;
    bool pops;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << "left " << c.left << ", top " << c.top; }

class NeckWindow : public ::testing::TestWithParam<WindowCase> {};

// A square at or above the neck line pops only when 199 < left < 361; below the line it never does.
TEST_P(NeckWindow, PopsOnlyInsideTheWindowAtOrAboveTheNeckLine) {
    const WindowCase& c = GetParam();
    FlaskPresentation p(oneSquare(FlaskSquare{c.left, c.top, true}));
    p.start(1, 40, kStart);
    ScriptedRandom random({kStay});
    EXPECT_EQ(p.tick(random, kStart + kTick), c.pops ? 1 : 0);
    EXPECT_EQ(p.squares()[0].visible, !c.pops);
    EXPECT_EQ(p.running(), !c.pops);
}

INSTANTIATE_TEST_SUITE_P(Flask, NeckWindow,
                         ::testing::Values(WindowCase{199, 100, false}, WindowCase{200, 100, true},
                                           WindowCase{360, 100, true}, WindowCase{361, 100, false},
                                           WindowCase{280, 0, true}, WindowCase{280, 101, false}));

// A pass in which a square pops is the last of the tick; otherwise there are two passes.
TEST(FlaskPasses, APassWithAPopIsTheLastAndMovesTheRestFirst) {
    FlaskGeometry g = oneSquare(FlaskSquare{240, 50, true});
    g.design[1] = FlaskSquare{100, 150, true};
    g.design[2] = FlaskSquare{140, 150, true};
    g.design[3] = FlaskSquare{180, 150, true};

    FlaskPresentation p(g);
    p.start(2, 40, kStart);
    ScriptedRandom popTick({kStay});
    EXPECT_EQ(p.tick(popTick, kStart + kTick), 1);
    EXPECT_EQ(popTick.used(), 3u) << "the three body squares still move in the popping pass, and only once";

    ScriptedRandom quietTick({kStay});
    EXPECT_EQ(p.tick(quietTick, kStart + 2 * kTick), 0);
    EXPECT_EQ(quietTick.used(), 6u) << "two passes of three moves";
}

// Two squares ready in the window pop on consecutive ticks, the lower index first.
TEST(FlaskPasses, AtMostOnePopPerTick) {
    FlaskGeometry g = oneSquare(FlaskSquare{320, 60, true});
    g.design[5] = FlaskSquare{240, 60, true};
    FlaskPresentation p(g);
    p.start(2, 40, kStart);
    ScriptedRandom random({kStay});
    EXPECT_EQ(p.tick(random, kStart + kTick), 1);
    EXPECT_FALSE(p.squares()[0].visible);
    EXPECT_TRUE(p.squares()[5].visible);
    EXPECT_EQ(p.tick(random, kStart + 2 * kTick), 2);
    EXPECT_FALSE(p.squares()[5].visible);
    EXPECT_FALSE(p.running());
    EXPECT_EQ(p.tick(random, kStart + 3 * kTick), 0) << "a finished presentation does nothing";
}

// On threeDM two squares wait in the neck: the first two numbers show on the first two ticks.
TEST(FlaskThreeDM, FirstTwoTicksPopTheNeckSquares) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        FlaskPresentation p(FlaskGeometry::threeDM());
        StdRandom random(seed);
        p.start(4, 40, kStart);
        ASSERT_EQ(p.tick(random, kStart + kTick), 1) << "seed " << seed;
        ASSERT_EQ(p.tick(random, kStart + 2 * kTick), 2) << "seed " << seed;
        EXPECT_FALSE(p.squares()[0].visible);
        EXPECT_FALSE(p.squares()[1].visible);
        EXPECT_EQ(p.popped(), 2);
        EXPECT_TRUE(p.running());
    }
}

// A square that has risen above the neck outside the window stays put and visible for good,
// while the others finish the presentation.
TEST(FlaskStuckSquare, NeverMovesOrPopsWhileTheOthersFinish) {
    FlaskGeometry g = FlaskGeometry::threeDM();
    g.time_limit_seconds = 1000.0;
    g.design[4] = FlaskSquare{100, 60, true};  // on the left shoulder
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        FlaskPresentation p(g);
        StdRandom random(seed);
        double now = kStart;
        p.start(4, 40, now);
        int ticks = 0;
        while (p.running() && ticks < 10000) {
            now += kTick;
            p.tick(random, now);
            ++ticks;
            ASSERT_EQ(p.squares()[4].left, 100);
            ASSERT_EQ(p.squares()[4].top, 60);
            ASSERT_TRUE(p.squares()[4].visible);
        }
        EXPECT_FALSE(p.running()) << "seed " << seed;
        EXPECT_EQ(p.popped(), 4);
    }
}

// Until the limit nothing pops from below the neck line; from then on one square pops on
// every tick: first those in the neck window, without having risen.
TEST(FlaskTimeLimit, AfterTheLimitSquaresInTheWindowPopWithoutRising) {
    FlaskGeometry g = FlaskGeometry::threeDM();
    ASSERT_GT(g.time_limit_seconds, 0.5);
    const double limit = g.time_limit_seconds;
    FlaskPresentation p(g);
    ScriptedRandom random({kStay});  // nothing ever moves
    p.start(4, 40, kStart);
    EXPECT_EQ(p.tick(random, kStart + kTick), 1);
    EXPECT_EQ(p.tick(random, kStart + 2 * kTick), 2);
    EXPECT_EQ(p.tick(random, kStart + limit - 0.01), 0);
    EXPECT_FALSE(p.pastTimeLimit(kStart + limit - 0.01));
    EXPECT_TRUE(p.pastTimeLimit(kStart + limit));

    // In the window below the neck: square 3 at left 200, then square 4 at left 360.
    EXPECT_EQ(p.tick(random, kStart + limit), 3);
    EXPECT_FALSE(p.squares()[3].visible);
    EXPECT_EQ(p.squares()[3].top, 125) << "it pops from where it is";
    EXPECT_EQ(p.tick(random, kStart + limit + kTick), 4);
    EXPECT_FALSE(p.squares()[4].visible);
    EXPECT_FALSE(p.running());
}

// With no square in the window at all, the limit still ends the presentation: the next
// visible square pops on each tick.
TEST(FlaskTimeLimit, SquaresOutsideTheWindowStillFinish) {
    FlaskGeometry g;
    g.time_limit_seconds = 2.0;
    const int lefts[] = {40, 80, 120, 160, 400, 40, 80, 120, 160, 400};
    for (std::size_t i = 0; i < g.design.size(); ++i) {
        g.design[i] = FlaskSquare{lefts[i], i < 5 ? 150 : 60, true};  // body, and shoulders above the neck
    }
    FlaskPresentation p(g);
    ScriptedRandom random({kStay});
    p.start(6, 40, kStart);
    double now = kStart;
    while (now + kTick < kStart + 2.0) {
        now += kTick;
        ASSERT_EQ(p.tick(random, now), 0);
    }
    for (int k = 1; k <= 6; ++k) {
        now += kTick;
        EXPECT_EQ(p.tick(random, now), k);
        EXPECT_FALSE(p.squares()[static_cast<std::size_t>(k - 1)].visible);
    }
    EXPECT_FALSE(p.running());
}

// The limit counts the time actually passed when the presentation runs across midnight.
TEST(FlaskTimeLimit, CountsAcrossMidnight) {
    FlaskGeometry g = oneSquare(FlaskSquare{240, 150, true}, 100, 3.0);
    FlaskPresentation p(g);
    ScriptedRandom random({kStay});
    p.start(1, 40, 86399.0);
    EXPECT_EQ(p.tick(random, 1.5), 0);
    EXPECT_EQ(p.tick(random, 2.0), 1);
}

// A new start puts every square back and forgets the last problem's pops; stop() freezes it.
TEST(FlaskStart, ResetsSquaresAndCountsAndStopFreezes) {
    FlaskPresentation p(FlaskGeometry::threeD4());
    StdRandom random(3);
    double now = kStart;
    p.start(5, 30, now);
    while (p.running()) p.tick(random, now += 0.1);
    EXPECT_EQ(p.popped(), 5);

    p.start(5, 30, now);
    EXPECT_TRUE(p.running());
    EXPECT_EQ(p.popped(), 0);
    EXPECT_EQ(p.ticks(), 0);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(p.squares()[i].left, FlaskGeometry::threeD4().design[i].left);
        EXPECT_EQ(p.squares()[i].top, FlaskGeometry::threeD4().design[i].top);
        EXPECT_TRUE(p.squares()[i].visible);
    }
    p.tick(random, now += 0.1);
    const auto before = p.squares();
    p.stop();
    EXPECT_FALSE(p.running());
    EXPECT_EQ(p.tick(random, now + 10.0), 0);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(p.squares()[i].left, before[i].left);
        EXPECT_EQ(p.squares()[i].visible, before[i].visible);
    }
}

// Ten squares can give at most ten pops; nothing to reveal means no presentation.
TEST(FlaskStart, RevealsAreKeptWithinTheTenSquares) {
    FlaskPresentation p(FlaskGeometry::threeDM());
    p.start(0, 40, kStart);
    EXPECT_FALSE(p.running());
    p.start(12, 40, kStart);
    EXPECT_EQ(p.reveals(), 10);
    ScriptedRandom random({kStay});
    double now = kStart;
    int ticks = 0;
    while (p.running() && ticks++ < 1000) p.tick(random, now += kTick);
    EXPECT_EQ(p.popped(), 10);
}

} // namespace

namespace {

// A shake moves every square below the neck line once and never pops one: a square that
// rises to the neck line stays there, still in the flask.
TEST(FlaskShake, MovesBelowTheNeckAndNeverPops) {
    FlaskGeometry g = oneSquare(FlaskSquare{230, 100}, 85);
    g.rise_steps = 3;
    FlaskPresentation p(g);
    p.start(0, 30, kStart);
    EXPECT_FALSE(p.running());
    ScriptedRandom rise({kRise});
    p.shake(rise);
    EXPECT_EQ(p.squares()[0].top, 10) << "a rise of three steps";
    for (int i = 0; i < 20; ++i) p.shake(rise);
    EXPECT_EQ(p.squares()[0].top, 10) << "at the neck line it rests";
    for (const FlaskSquare& sq : p.squares()) EXPECT_TRUE(sq.visible);
    EXPECT_EQ(p.popped(), 0);
    EXPECT_EQ(p.squares()[1].left, 0) << "the squares above the line never moved";
    EXPECT_EQ(rise.used(), 1u) << "only the square below the line drew a move";
}

} // namespace
