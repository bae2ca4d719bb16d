#include "core/clock.h"
#include "core/random.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

using namespace zentaro;

// Halves go to the even neighbour, everything else to the nearest.
TEST(Rounding, HalvesGoToEven) {
    const struct { double in; long out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {12.5, 12}, {6.5, 6}, {168.9, 169},
        {1.49, 1}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.6, -3}, {7.0, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// Elapsed time across midnight is the time that really passed.
TEST(Clock, ElapsedSecondsWrapsAtMidnight) {
    EXPECT_DOUBLE_EQ(elapsedSeconds(100.0, 130.5), 30.5);
    EXPECT_DOUBLE_EQ(elapsedSeconds(86390.0, 5.0), 15.0);
    EXPECT_DOUBLE_EQ(elapsedSeconds(50.0, 50.0), 0.0);
}

TEST(Clock, SystemDateTextHasTheLogForm) {
    const std::string d = SystemClock{}.dateText();
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[2], '-');
    EXPECT_EQ(d[5], '-');
    const double s = SystemClock{}.secondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
}

// Draws in 1..r follow Int(r * x) + 1 and never leave the range.
TEST(Random, DrawUsesIntOfScaledValue) {
    ScriptedRandom r({0.0, 0.3333, 0.9999999});
    EXPECT_EQ(r.draw(6), 1);
    EXPECT_EQ(r.draw(6), 2);
    EXPECT_EQ(r.draw(6), 6);
    EXPECT_EQ(r.used(), 3u);

    StdRandom s(42);
    for (int i = 0; i < 10000; ++i) {
        const double x = s.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(Random, SameSeedSameSequence) {
    StdRandom a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
    a.seed(9);
    b.seed(9);
    EXPECT_EQ(a.draw(50), b.draw(50));
}
