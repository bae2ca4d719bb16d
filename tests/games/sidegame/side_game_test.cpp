// Whole tovanix/fendorra games played on the model alone, by actions and clock ticks, to the
// results log line they leave.
#include "games/sidegame/side_game.h"

#include "core/game_record_writer.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentaro {
namespace {

// Every game starts its clock 32400 seconds (9 x 3600) into the day, so the times it adds up stay
// well short of midnight.
constexpr double kNine = 9 * 3600.0;

using K = SideEventKind;

// The kinds of `events`, in order.
std::vector<SideEventKind> kinds(const SideEvents& events) {
    // Only the kinds are kept, so the tests can compare whole event lists with a std::vector
    // literal.
    std::vector<SideEventKind> out;
    for (const SideEvent& e : events) out.push_back(e.kind);
    return out;
}

// The line a finished game leaves in a fresh five-field log.
std::string logLine(const SideGame& game, bool time_trial) {
    // mkdtemp rewrites the trailing XXXXXX of this buffer in place, so the string's data() must
    // stay writable; on failure the test is marked failed but goes on.
    std::string dir = (std::filesystem::temp_directory_path() / "side_game_XXXXXX").string();
    if (!mkdtemp(dir.data())) ADD_FAILURE() << "no temporary folder";
    const std::string path = dir + "/tovax.txt";
    // A fresh folder per call means the log holds only the one line written below, whatever ran
    // before.
    const ResultsLog log(path, 5);
    AppState state;
    state.player_name = "Ana";
    state.game_code = 3;
    state.time_trial = time_trial;
    // The fixed clock makes the date field of the line the same on every run.
    const FakeClock clock(kNine, "03-15-1998");
    EXPECT_TRUE(recordFinishedGame(state, log, clock, game.totalScore()));
    // Binary mode keeps the "\r\n" ending as written, so the expected line can check it byte for
    // byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::filesystem::remove_all(dir);
    return all.str();
}

// One problem for one player: the reveal, `wrongs` wrong answers at once, the answer after `after`
// seconds (solved, or lost when the typed answer was wrong), and the tick that closes it.
void playProblem(SideGame& g, double& now, double after, int wrongs, bool lost) {
    // ASSERT_ in a void helper only returns from the helper; the calling test keeps going.
    ASSERT_EQ(kinds(g.start()), std::vector{K::problem_started});
    EXPECT_TRUE(g.revealing());
    // Three seconds of clock pass during the reveal before the problem counts as shown.
    now += 3.0;
    EXPECT_EQ(kinds(g.revealDone(now)), std::vector{K::problem_shown});
    EXPECT_TRUE(g.clockRunning());
    // All wrong answers come at once, before the first tick; each one alone gives score_changed.
    for (int i = 0; i < wrongs; ++i) EXPECT_EQ(kinds(g.wrongAnswer(lost)), std::vector{K::score_changed});
    // Timer1 every tenth of a second until the answer; a wrong answer froze the bonus.
    const double from = now;
    // Ticks run at from, from + 0.1, ... while below `after`: for after = 4.05 the last tick is at
    // 4.0 s, 41 ticks in all.
    for (int i = 0; i * 0.1 < after; ++i) {
        const SideEvents t = g.clockTick(from + i * 0.1, false);
        if (wrongs > 0) {
            // After a wrong answer the bonus is frozen, so no tick reports anything.
            EXPECT_TRUE(t.empty());
        }
    }
    // The answer lands at exactly `after`, not at the last tick.
    now = from + after;
    if (!lost) {
        EXPECT_EQ(kinds(g.solved()), std::vector{K::solved});
    }
    // The closing tick carries the lost flag; problem_closed must be among its events, which may
    // hold others.
    EXPECT_TRUE(happened(g.clockTick(now, lost), K::problem_closed));
    EXPECT_FALSE(g.clockRunning());
}

// One ten-problem game played the same way ten times: bonus is {window seconds, factor}, as in
// 1.25 x (25 - 2) = 28.75, and per_problem is the score every problem must end on.
struct TenCase {
    const char* name;
    TimeBonusRule bonus;
    double after;
    int wrongs;
    bool lost;
    int per_problem;
};

class TenProblemGames : public ::testing::TestWithParam<TenCase> {};

TEST_P(TenProblemGames, PlayedToTheLogLine) {
    const TenCase& c = GetParam();
    // The last rules flag is true here and false in the combat games below, where writesLog() must
    // be false.
    SideGame g(SideGameRules{GameKind::ten_problem, c.bonus, 120, sideCombatOptions(5, 10), true});
    EXPECT_EQ(g.phase(), SidePhase::waiting_to_start);
    double now = kNine;
    for (int k = 1; k <= 10; ++k) {
        playProblem(g, now, c.after, c.wrongs, c.lost);
        EXPECT_EQ(g.problemIndex(), k);
        EXPECT_EQ(g.shownScore(), c.per_problem) << k;
        EXPECT_EQ(g.averageScore(), c.per_problem);
        // Each problem but the tenth leaves the phase at problem_over; the tenth ends the game.
        EXPECT_EQ(g.phase(), k < 10 ? SidePhase::problem_over : SidePhase::game_over) << k;
    }
    EXPECT_TRUE(g.writesLog());
    EXPECT_EQ(g.totalScore(), 10 * c.per_problem);
    // A start after the game is over gives no_more_problems and no new problem.
    EXPECT_EQ(kinds(g.start()), std::vector{K::no_more_problems}) << "show scores: no eleventh problem";
    EXPECT_EQ(g.phase(), SidePhase::no_more_problems);
    // The line holds the quoted name, the quoted date, the game code, #FALSE# for a game that is
    // not a time trial, and the total, ended by CRLF.
    EXPECT_EQ(logLine(g, false), "\"Ana\",\"03-15-1998\",3,#FALSE#," + std::to_string(10 * c.per_problem) + "\r\n");
}

// level_three_bonus: 1.25 x (22 - 4) = 22.5, rounded half to even to 22, for 122; typed_wrong_lost
// ends each problem at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TenProblemGames,
    ::testing::Values(TenCase{"quick_right", {25, 1.25}, 2.0, 0, false, 129},   // 1.25 x 23 = 28.75
                      TenCase{"level_three_bonus", {22, 1.25}, 4.05, 0, false, 122},  // last tick at 4 s: 22.5 -> 22
                      TenCase{"slow_no_bonus", {22, 1.25}, 30.0, 0, false, 100},
                      TenCase{"one_wrong_halves", {22, 1.25}, 2.0, 1, false, 50},
                      TenCase{"three_wrong", {22, 1.25}, 2.0, 3, false, 12},  // 100, 50, 25, 12
                      TenCase{"typed_wrong_lost", {60, 0.45}, 2.0, 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// per_problem_seconds is the answering time of each problem; problems is how many are played
// before the trial ends.
struct TrialCase {
    const char* name;
    int trial_seconds;
    double per_problem_seconds;
    int problems;
    int per_problem;
};

class TimeTrialGames : public ::testing::TestWithParam<TrialCase> {};

// Whole seconds of answering count against the trial; the problem under way when the time is
// used up still counts and is the last.
TEST_P(TimeTrialGames, PlayedToTheLogLine) {
    const TrialCase& c = GetParam();
    SideGame g(SideGameRules{GameKind::time_trial, {25, 1.25}, c.trial_seconds, sideCombatOptions(5, 10), true});
    double now = kNine;
    int played = 0;
    // The ASSERT_LT stops a loop that would never end if the trial never ran out.
    while (!g.over()) {
        ASSERT_LT(played, 100);
        playProblem(g, now, c.per_problem_seconds, 0, false);
        ++played;
        EXPECT_EQ(g.shownScore(), c.per_problem);
    }
    // short_trial: 7.5 s counts as 7 whole seconds, 28 after four problems, so a fifth starts and
    // takes the total to 35; exact_end reaches exactly 30 after three.
    EXPECT_EQ(played, c.problems);
    // The last problem can run past the trial's length, so elapsed is only at least trial_seconds.
    EXPECT_GE(g.trialElapsedSeconds(), c.trial_seconds);
    EXPECT_EQ(g.trialSecondsLeft(now), 0);
    EXPECT_TRUE(happened(g.start(), K::no_more_problems));
    EXPECT_EQ(logLine(g, true), "\"Ana\",\"03-15-1998\",3,#TRUE#," + std::to_string(c.problems * c.per_problem) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeTrialGames,
    ::testing::Values(TrialCase{"short_trial", 30, 7.5, 5, 122},  // 7 s a problem: 28 s after four
                      TrialCase{"exact_end", 30, 10.0, 3, 119},    // 1.25 x 15 = 18.75
                      TrialCase{"long_trial_slow", 120, 40.0, 3, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTrialClock, CountsDownWhileAProblemIsLive) {
    SideGame g(SideGameRules{GameKind::time_trial, {25, 1.25}, 30, sideCombatOptions(5, 10), true});
    ASSERT_TRUE(happened(g.start(), K::problem_started));
    g.revealDone(kNine);
    // 5.9 s counts as 5 whole seconds: 30 - 5 = 25.
    EXPECT_EQ(g.trialSecondsLeft(kNine + 5.9), 25);
    // Time past the trial's end reads as 0, never negative.
    EXPECT_EQ(g.trialSecondsLeft(kNine + 40.0), 0);
}

// Combat, problem by problem: "P+" P presses and is right; "P-Q+" P wrong, Q steals right;
// "P-Q-" both wrong; "Pt" P is too slow and nobody steals; "-" nobody presses, the answer is
// shown (a skip).
struct CombatCase {
    // p and q are the expected final points and winner the name winnerName() gives.
    const char* name;
    CombatOptions clocks;
    std::vector<std::string> problems;
    int p, q;
    const char* winner;
};

class CombatGames : public ::testing::TestWithParam<CombatCase> {};

TEST_P(CombatGames, PlayedToTheWinner) {
    const CombatCase& c = GetParam();
    SideGame g(SideGameRules{GameKind::combat, {22, 1.25}, 120, c.clocks, false});
    double now = kNine;
    // Only used to jump the clock just past each limit.
    const int answer = c.clocks.start_time_limit;
    const int steal = c.clocks.steal_time_limit;
    // What closes a problem without a point: `reason`, and game_over when it was the last.
    const auto unanswered = [&g](const SideEvents& events, ShowReason reason) {
        const auto e = std::find_if(events.begin(), events.end(),
                                    [](const SideEvent& x) { return x.kind == K::problem_unanswered; });
        ASSERT_NE(e, events.end());
        EXPECT_EQ(e->reason, reason);
        EXPECT_EQ(happened(events, K::game_over), g.over());
        EXPECT_FALSE(g.problemOpen());
    };
    for (const std::string& script : c.problems) {
        ASSERT_FALSE(g.over()) << script;
        ASSERT_TRUE(happened(g.start(), K::problem_started));
        EXPECT_TRUE(g.buzz(CombatPlayer::p, now).empty()) << "no key counts during fendorra's reveal";
        // The reveal takes 3 s; now moves forward inside the call.
        g.revealDone(now += 3.0);
        if (script == "-") {
            const SideEvents shown = g.showAnswer(now);
            EXPECT_EQ(kinds(shown), std::vector{K::problem_unanswered});
            unanswered(shown, ShowReason::skipped);
            continue;
        }
        const CombatPlayer first = script[0] == 'P' ? CombatPlayer::p : CombatPlayer::q;
        const SideEvents buzzed = g.buzz(first, now += 1.0);
        ASSERT_EQ(kinds(buzzed), std::vector{K::turn_taken}) << script;
        EXPECT_EQ(buzzed[0].player, first);
        // While one player holds the turn, the other's buzz gives nothing.
        EXPECT_TRUE(g.buzz(CombatGame::other(first), now).empty()) << "one answers at a time";
        if (script[1] == '+') {
            const SideEvents right = g.solved();
            ASSERT_EQ(kinds(right), std::vector{K::solved});
            EXPECT_EQ(right[0].player, first) << "the point is the answering player's";
            const SideEvents closed = g.clockTick(now += 0.1, false);
            EXPECT_TRUE(happened(closed, K::problem_closed));
            EXPECT_EQ(happened(closed, K::game_over), g.over());
            continue;
        }
        if (script[1] == 't') {
            const SideEvents slow = g.slowTick(now + answer + 0.6);
            ASSERT_EQ(kinds(slow), std::vector{K::turn_failed}) << script;
            EXPECT_TRUE(slow[0].timed_out);
            EXPECT_EQ(slow[0].player, first);
            EXPECT_EQ(slow[0].after, AfterFailedTurn::steal_offered);
            EXPECT_TRUE(g.combat().stealRunning());
            now += answer + 0.6;
            // Nobody steals, so the steal clock running out closes the problem unanswered.
            unanswered(g.slowTick(now += steal + 0.6), ShowReason::steal_expired);
            continue;
        }
        const SideEvents missed = g.miss(now += 1.0);
        ASSERT_EQ(kinds(missed), std::vector{K::turn_failed});
        EXPECT_EQ(missed[0].after, AfterFailedTurn::steal_offered);
        EXPECT_FALSE(missed[0].timed_out);
        // The steal goes to the other player, who buzzes in.
        ASSERT_TRUE(happened(g.buzz(CombatGame::other(first), now += 1.0), K::turn_taken)) << script;
        if (script[3] == '+') {
            g.solved();
            g.clockTick(now += 0.1, false);
        } else {
            const SideEvents second = g.miss(now += 1.0);
            ASSERT_EQ(second[0].kind, K::turn_failed);
            // A second wrong answer leaves no steal and ends the problem.
            EXPECT_EQ(second[0].after, AfterFailedTurn::problem_over);
            unanswered(second, ShowReason::wrong_answer);
        }
        EXPECT_FALSE(g.problemOpen()) << script;
    }
    EXPECT_TRUE(g.over());
    EXPECT_EQ(g.combat().score(CombatPlayer::p), c.p);
    EXPECT_EQ(g.combat().score(CombatPlayer::q), c.q);
    EXPECT_EQ(g.combat().winnerName(), c.winner);
    EXPECT_FALSE(g.writesLog()) << "combat leaves no log line";
    // The cheer sounds once, ten Timer2 ticks after the panel shows.
    int cheers = 0;
    // Thirty Timer2 ticks of 0.1 s cover the ten-tick wait with room to show the cheer does not
    // repeat.
    for (int i = 1; i <= 30; ++i) cheers += happened(g.slowTick(now += 0.1), K::cheer) ? 1 : 0;
    EXPECT_EQ(cheers, 1);
}

// Each right answer is a point and each wrong or slow turn loses one: in q_after_misses P reaches
// -4 and Q 5, and in riddle_clocks P ends at 5 and Q at -3.
INSTANTIATE_TEST_SUITE_P(
    Table, CombatGames,
    ::testing::Values(
        CombatCase{"p_straight", sideCombatOptions(5, 10), {"P+", "P+", "P+", "P+", "P+"}, 5, 0, "Player P"},
        CombatCase{"q_after_misses",
                   sideCombatOptions(5, 10),
                   {"P-Q+", "Q-P-", "Pt", "-", "Q+", "Q+", "P-Q+", "Q+", "Q+"},
                   -4, 5, "Player Q"},
        CombatCase{"riddle_clocks", sideCombatOptions(8, 15), {"Qt", "P+", "Q-P+", "P+", "P+", "Q-P+"}, 5, -3,
                   "Player P"}),
    [](const auto& info) { return std::string(info.param.name); });

// The start button blinks while it waits: yellow from the fifth Timer2 tick of eight.
TEST(StartBlink, EightTickCycle) {
    SideGame g(SideGameRules{});
    std::string seen;
    for (int i = 1; i <= 16; ++i) {
        // Y is a change to yellow, B a change back, and a dot a tick with no change.
        if (happened(g.slowTick(kNine), K::blink_changed)) seen += g.blink() == BlinkColour::yellow ? 'Y' : 'B';
        else seen += '.';
    }
    // Yellow on the fifth tick, back on the eighth, again every eight ticks.
    EXPECT_EQ(seen, "....Y..B....Y..B");
    ASSERT_TRUE(happened(g.start(), K::problem_started));
    EXPECT_TRUE(g.slowTick(kNine).empty()) << "no blink while the problem is up";
}

} // namespace
} // namespace zentaro
