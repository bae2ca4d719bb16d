// The two-player game's turns, clocks and points, on times given by the test.
#include "games/combat/combat.h"

#include <gtest/gtest.h>

using namespace zentaro;

namespace {

constexpr double kNoon = 43200.0;

// A problem on the board with `who` holding the turn from `at`.
CombatGame turnOf(CombatPlayer who, double at = kNoon) {
    CombatGame g;
    g.newProblem();
    EXPECT_TRUE(g.takeTurn(who, at));
    return g;
}

} // namespace

TEST(CombatKeys, EitherCaseOfPAndQOnly) {
    EXPECT_EQ(CombatGame::playerOfKey(u'p'), CombatPlayer::p);
    EXPECT_EQ(CombatGame::playerOfKey(u'P'), CombatPlayer::p);
    EXPECT_EQ(CombatGame::playerOfKey(u'q'), CombatPlayer::q);
    EXPECT_EQ(CombatGame::playerOfKey(u'Q'), CombatPlayer::q);
    for (char16_t c : {u'a', u' ', u'0', u'\r', u'\0', u'o', u'R'}) EXPECT_EQ(CombatGame::playerOfKey(c), CombatPlayer::none);
}

// The first key takes the turn; a second key (the other's, or his own again) finds the
// keys no longer watched.
TEST(CombatTurns, SecondKeyIgnored) {
    CombatGame g = turnOf(CombatPlayer::p);
    EXPECT_FALSE(g.takeTurn(CombatPlayer::q, kNoon));
    EXPECT_FALSE(g.takeTurn(CombatPlayer::p, kNoon));
    EXPECT_EQ(g.holder(), CombatPlayer::p);
    EXPECT_EQ(g.buzzCount(), 1);
    EXPECT_TRUE(g.locked(CombatPlayer::q));
    EXPECT_FALSE(g.locked(CombatPlayer::p));
    EXPECT_FALSE(g.skipAllowed());
    EXPECT_EQ(g.clockCaption(), "Time Left 8");
}

TEST(CombatTurns, NoTurnBeforeAProblemOrAfterItEnded) {
    CombatGame g;
    EXPECT_FALSE(g.takeTurn(CombatPlayer::p, kNoon));
    g.newProblem();
    EXPECT_TRUE(g.skip());
    EXPECT_FALSE(g.takeTurn(CombatPlayer::p, kNoon));
    EXPECT_FALSE(g.skip()) << "a problem ends once";
}

struct ClockCase {
    const char* name;
    bool picked;           // the holder made his first pick at the turn's start
    bool error_waiting;    // a rejected step waits for its click
    double after;          // seconds after the key press
    CombatEvent event;
    const char* caption;
};

class CombatClocks : public ::testing::TestWithParam<ClockCase> {};

// Elapsed times are whole seconds, halves to even: 8.5 s is still 8 (no timeout), a little
// more is 9. The finish clock does not run while a rejected step waits.
TEST_P(CombatClocks, TimeoutsAndCaptions) {
    const ClockCase& c = GetParam();
    CombatGame g = turnOf(CombatPlayer::p);
    if (c.picked) g.firstPick(kNoon);
    const CombatTick t = g.tick(kNoon + c.after, c.error_waiting);
    EXPECT_EQ(t.event, c.event);
    EXPECT_EQ(g.clockCaption(), c.caption);
    if (c.event == CombatEvent::turn_timed_out) {
        EXPECT_EQ(t.player, CombatPlayer::p);
        EXPECT_EQ(t.after, AfterFailedTurn::steal_offered);
        EXPECT_EQ(g.score(CombatPlayer::p), -1);
    } else {
        EXPECT_EQ(g.holder(), CombatPlayer::p);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CombatClocks,
    ::testing::Values(ClockCase{"start_0_4", false, false, 0.4, CombatEvent::none, "Time Left 8"},
                      ClockCase{"start_2_5_to_even", false, false, 2.5, CombatEvent::none, "Time Left 6"},
                      ClockCase{"start_3_5_to_even", false, false, 3.5, CombatEvent::none, "Time Left 4"},
                      ClockCase{"start_8_5_not_yet", false, false, 8.5, CombatEvent::none, "Time Left 0"},
                      ClockCase{"start_8_6_too_long", false, false, 8.6, CombatEvent::turn_timed_out,
                                "Steal Time 15"},
                      ClockCase{"finish_39", true, false, 39.0, CombatEvent::none, "Time Left 1"},
                      ClockCase{"finish_40_6_too_long", true, false, 40.6, CombatEvent::turn_timed_out,
                                "Steal Time 15"},
                      ClockCase{"finish_stands_still", true, true, 100.0, CombatEvent::none, "Time Left 40"},
                      // The start clock is not paused by an error: there is no step before a pick.
                      ClockCase{"start_ignores_error", false, true, 9.0, CombatEvent::turn_timed_out,
                                "Steal Time 15"}),
    [](const auto& info) { return std::string(info.param.name); });

// A turn that runs across midnight counts the seconds actually passed.
TEST(CombatMidnight, TurnAcrossMidnight) {
    CombatGame g = turnOf(CombatPlayer::q, 86397.0);
    EXPECT_EQ(g.tick(2.0, false).event, CombatEvent::none);
    EXPECT_EQ(g.clockCaption(), "Time Left 3");
    EXPECT_EQ(g.tick(5.4, false).event, CombatEvent::none) << "8 s: not yet";
    EXPECT_EQ(g.tick(5.6, false).event, CombatEvent::turn_timed_out);
    EXPECT_EQ(combatElapsedSeconds(86399.5, 0.5), 1);
}

// P too slow, Q lets the steal time run out: the problem ends unanswered, no further points.
TEST(CombatSteal, RunsOut) {
    CombatGame g = turnOf(CombatPlayer::p);
    const CombatTick t = g.tick(kNoon + 9.0, false);
    ASSERT_EQ(t.event, CombatEvent::turn_timed_out);
    EXPECT_TRUE(g.stealRunning());
    EXPECT_TRUE(g.skipAllowed());
    EXPECT_TRUE(g.keyWatching());
    EXPECT_TRUE(g.locked(CombatPlayer::p));
    EXPECT_FALSE(g.locked(CombatPlayer::q));
    EXPECT_FALSE(g.takeTurn(CombatPlayer::p, kNoon + 10.0)) << "the player who failed cannot steal back";
    EXPECT_EQ(g.tick(kNoon + 24.0, false).event, CombatEvent::none);
    EXPECT_EQ(g.clockCaption(), "Steal Time 0");
    EXPECT_EQ(g.tick(kNoon + 24.6, false).event, CombatEvent::steal_expired);
    EXPECT_FALSE(g.problemOpen());
    EXPECT_FALSE(g.keyWatching());
    EXPECT_EQ(g.clockCaption(), "");
    EXPECT_EQ(g.tick(kNoon + 100.0, false).event, CombatEvent::none) << "no clock after the end";
    EXPECT_EQ(g.score(CombatPlayer::p), -1);
    EXPECT_EQ(g.score(CombatPlayer::q), 0);
}

struct StealCase {
    const char* name;
    bool q_right;
    int p_points, q_points;
};

class CombatStealAnswers : public ::testing::TestWithParam<StealCase> {};

// P wrong, Q steals and answers: right gives Q a point, wrong costs him one; either way the
// problem is over.
TEST_P(CombatStealAnswers, WrongThenStolen) {
    const StealCase& c = GetParam();
    CombatGame g = turnOf(CombatPlayer::p);
    g.firstPick(kNoon + 1.0);
    EXPECT_EQ(g.failTurn(kNoon + 5.0), AfterFailedTurn::steal_offered);
    EXPECT_TRUE(g.takeTurn(CombatPlayer::q, kNoon + 7.0));
    EXPECT_FALSE(g.stealRunning());
    EXPECT_EQ(g.clockCaption(), "Time Left 8");
    if (c.q_right) g.scorePoint();
    else EXPECT_EQ(g.failTurn(kNoon + 9.0), AfterFailedTurn::problem_over);
    EXPECT_FALSE(g.problemOpen());
    EXPECT_EQ(g.score(CombatPlayer::p), c.p_points);
    EXPECT_EQ(g.score(CombatPlayer::q), c.q_points);
    g.scorePoint();
    EXPECT_EQ(g.score(CombatPlayer::q), c.q_points) << "no second point for an ended problem";
}

INSTANTIATE_TEST_SUITE_P(Table, CombatStealAnswers,
                         ::testing::Values(StealCase{"stolen_right", true, -1, 1},
                                           StealCase{"stolen_wrong", false, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// First to 5 wins; the picture names Q only when P has fewer points.
TEST(CombatGameEnd, FirstToFive) {
    CombatGame g;
    for (int i = 0; i < 3; ++i) {
        g.newProblem();
        g.takeTurn(CombatPlayer::q, kNoon);
        g.scorePoint();
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(g.gameOver());
        g.newProblem();
        g.takeTurn(CombatPlayer::p, kNoon);
        g.scorePoint();
    }
    EXPECT_TRUE(g.gameOver());
    EXPECT_EQ(g.winnerName(), "Player P");
    CombatGame h;
    for (int i = 0; i < 5; ++i) {
        h.newProblem();
        h.takeTurn(CombatPlayer::q, kNoon);
        h.scorePoint();
    }
    EXPECT_EQ(h.winnerName(), "Player Q");
}

// The one model in each program's use: the puzzles' start and finish clocks, and the side
// games' single answer clock (5 s, or 8 s at tovanix's riddles) with their steal times.
struct UseCase {
    const char* name;
    CombatOptions options;
    double pick_at;      // the holder's first pick, seconds after his key press
    double last_calm;    // the last tick with no timeout
    int calm_left;       // what the clock shows then
    double timed_out_at; // the first tick that times the turn out
    int steal_limit;
};

class CombatUses : public ::testing::TestWithParam<UseCase> {};

CombatOptions sideUse(int answer, int steal) {
    CombatOptions o;
    o.start_time_limit = answer;
    o.steal_time_limit = steal;
    o.first_pick_clock = false;
    return o;
}

// The holder picks, goes quiet and times out; the other player's steal runs out; a second
// problem with two wrong answers ends at once. Points go below zero.
TEST_P(CombatUses, TimeoutStealAndTwoMisses) {
    const UseCase& c = GetParam();
    CombatGame g(c.options);
    g.newProblem();
    ASSERT_TRUE(g.takeTurn(CombatPlayer::p, kNoon));
    g.firstPick(kNoon + c.pick_at);
    EXPECT_EQ(g.tick(kNoon + c.last_calm, false).event, CombatEvent::none);
    EXPECT_EQ(g.clockCaption(), "Time Left " + std::to_string(c.calm_left));
    const CombatTick t = g.tick(kNoon + c.timed_out_at, false);
    ASSERT_EQ(t.event, CombatEvent::turn_timed_out);
    EXPECT_EQ(t.after, AfterFailedTurn::steal_offered);
    EXPECT_EQ(g.clockCaption(), "Steal Time " + std::to_string(c.steal_limit));
    const double steal_end = kNoon + c.timed_out_at + c.steal_limit;
    EXPECT_EQ(g.tick(steal_end + 0.4, false).event, CombatEvent::none);
    EXPECT_EQ(g.tick(steal_end + 0.6, false).event, CombatEvent::steal_expired);
    EXPECT_EQ(g.score(CombatPlayer::p), -1);

    g.newProblem();
    ASSERT_TRUE(g.takeTurn(CombatPlayer::q, kNoon + 100.0));
    EXPECT_FALSE(g.takeTurn(CombatPlayer::p, kNoon + 100.5)) << "one answers at a time";
    EXPECT_EQ(g.failTurn(kNoon + 101.0), AfterFailedTurn::steal_offered);
    EXPECT_FALSE(g.takeTurn(CombatPlayer::q, kNoon + 102.0)) << "a player who missed cannot press again";
    ASSERT_TRUE(g.takeTurn(CombatPlayer::p, kNoon + 103.0));
    EXPECT_EQ(g.failTurn(kNoon + 104.0), AfterFailedTurn::problem_over);
    EXPECT_TRUE(g.locked(CombatPlayer::p));
    EXPECT_TRUE(g.locked(CombatPlayer::q));
    EXPECT_FALSE(g.problemOpen());
    EXPECT_EQ(g.score(CombatPlayer::p), -2);
    EXPECT_EQ(g.score(CombatPlayer::q), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CombatUses,
    ::testing::Values(
        // The first pick at 2 s starts the 40-second finish clock: 42.4 s after the key is 40.
        UseCase{"puzzles", CombatOptions{}, 2.0, 42.4, 0, 42.6, 15},
        // One clock from the key press: a pick changes nothing, 5.5 s is 6 (halves to even).
        UseCase{"side_games", sideUse(5, 10), 2.0, 5.4, 0, 5.5, 10},
        UseCase{"riddles", sideUse(8, 15), 1.0, 7.0, 1, 8.6, 15}),
    [](const auto& info) { return std::string(info.param.name); });
