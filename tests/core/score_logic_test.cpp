#include "core/score_logic.h"

#include <gtest/gtest.h>

using namespace zentaro;

// Bounds belong to the rank they open; the two kinds of game have their own tables.
TEST(RankTable, RankOfAValue) {
    const struct { double v; bool trial; int rank; } cases[] = {
        {0, false, 0},    {799.9, false, 0}, {800, false, 1},   {1000, false, 3}, {1229, false, 6},
        {1230, false, 7}, {5000, false, 7},  {1260, false, 7},  {149, true, 0},   {150, true, 1},
        {1000, true, 6},  {1249.5, true, 6}, {1260, true, 7},   {805, false, 1},  {790, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rankIndex(c.v, c.trial), c.rank) << c.v << " " << c.trial;
    EXPECT_EQ(rankWord(1), "player");
    EXPECT_EQ(rankWord(7), "Quixelan");
    EXPECT_EQ(rankCaption(1, false), "  800   LEARNER");
    EXPECT_EQ(rankCaption(3, true), "    450   CALCULATOR");
    EXPECT_EQ(rankCaption(7, true), "  1250   QUIXELAN");
}

// n = 0 and n = 1: zeros and an empty list; one game is its own average.
TEST(ScoreSummary, NoneAndOneGame) {
    const ScoreSummary none = summarizeScores({});
    EXPECT_EQ(none.n, 0);
    EXPECT_EQ(none.highest, 0);
    EXPECT_EQ(none.recent_average, 0.0);
    EXPECT_EQ(none.previous_average, 0);
    EXPECT_EQ(none.high_scores_text, "Your Highest Scores:  ");

    const ScoreSummary one = summarizeScores({845});
    EXPECT_EQ(one.n, 1);
    EXPECT_EQ(one.m, 1);
    EXPECT_EQ(one.highest, 845);
    EXPECT_EQ(one.recent_average, 845.0);
    EXPECT_EQ(one.high_scores_text, "Your Highest Scores:   845   ");
}

// The recent average takes the last ten games; the previous one the ten before the latest.
TEST(ScoreSummary, AveragesOverTheLastTenGames) {
    std::vector<int> s;
    for (int i = 1; i <= 12; ++i) s.push_back(i * 100);
    const ScoreSummary r = summarizeScores(s);
    EXPECT_EQ(r.n, 12);
    EXPECT_EQ(r.m, 10);
    EXPECT_EQ(r.highest, 1200);
    EXPECT_DOUBLE_EQ(r.recent_average, 750.0);   // 300..1200
    EXPECT_EQ(r.previous_average, 650);           // 200..1100
    EXPECT_EQ(r.high_scores_text.rfind("Your Highest Scores:   1200    1100    1000   ", 0), 0u);

    const ScoreSummary ten = summarizeScores(std::vector<int>(10, 900));
    EXPECT_EQ(ten.previous_average, 0);
    EXPECT_FALSE(promotionFor(ten, false).has_value());

    // Halves round to even: ten games summing to 8125 average 812.5 -> 812.
    std::vector<int> h(10, 812);
    h[0] = 817;
    h.push_back(900);
    EXPECT_EQ(summarizeScores(h).previous_average, 812);
}

// The average climbing from 790 to 805 promotes a novice to player.
TEST(ScoreSummary, PromotionFrom790To805) {
    std::vector<int> s(10, 790);
    s.push_back(940);  // the eleventh game replaces a 790 by 940: +15 on the average
    const ScoreSummary r = summarizeScores(s);
    EXPECT_EQ(r.previous_average, 790);
    EXPECT_DOUBLE_EQ(r.recent_average, 805.0);
    const auto p = promotionFor(r, false);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->old_rank, "NOVICE");
    EXPECT_EQ(p->new_rank, "PLAYER");

    // The same numbers in a time trial stay within "math whiz": no promotion.
    EXPECT_FALSE(promotionFor(r, true).has_value());
    // A falling average is never a promotion.
    std::vector<int> down(10, 805);
    down.push_back(655);
    EXPECT_FALSE(promotionFor(summarizeScores(down), false).has_value());
}

// The gap climbs one rank per tick from the bottom; then the reached rank blinks.
TEST(RankClimb, ClimbsThenBlinks) {
    std::array<bool, kRankCount> shown;
    shown.fill(true);
    RankClimb climb(3);
    const std::array<std::array<bool, kRankCount>, 3> expected{{
        {false, true, true, true, true, true, true, true},
        {true, false, true, true, true, true, true, true},
        {true, true, false, true, true, true, true, true},
    }};
    for (const auto& e : expected) {
        climb.tick(shown);
        EXPECT_EQ(shown, e);
    }
    climb.tick(shown);  // c = 4 (even): rank 2 back, rank 3 hidden
    EXPECT_TRUE(shown[2]);
    EXPECT_FALSE(shown[3]);
    climb.tick(shown);  // c = 5 (odd): rank 3 shown
    EXPECT_TRUE(shown[3]);
    climb.tick(shown);
    EXPECT_FALSE(shown[3]);

    // Rank 0 has nothing to climb: it blinks from the first tick.
    shown.fill(true);
    RankClimb bottom(0);
    bottom.tick(shown);
    EXPECT_TRUE(shown[0]);
    bottom.tick(shown);
    EXPECT_FALSE(shown[0]);
    for (std::size_t i = 1; i < kRankCount; ++i) EXPECT_TRUE(shown[i]);
}
