// Whole puzzle games played on the model alone, by its actions, to the results-log line:
// a player who reads the board, works out a step with its own solver and enters it.
#include "games/puzzles/puzzle_game.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace zentaro {
namespace {

using puzzle_test::Rule;
using puzzle_test::solvable;

constexpr double kFastSeconds = 0.07;

// How the player meets each problem.
enum class Plan {
    solve,                  // think, then enter a right solution
    hint_then_solve,        // wait for the hint, open it, then solve
    wrong_step_then_solve,  // a wrong first step, its click, then a right solution
    p_times_out_q_steals,   // combat: P presses and sits still, Q steals and solves
};

struct GameCase {
    const char* name;
    int game_code;
    GameKind kind;
    int trial_seconds;
    Plan plan;
    double think_seconds;  // before the first pick
    int problems;          // problems played to the end of the game
    std::optional<int> record_score;  // the log line's score; none for a combat game
    const char* winner;    // combat
    bool claims_expected;  // some problems are unsolvable and claimed
};

// A step as the player enters it: the first pick, the operation, the second pick.
struct Step {
    int first;
    int operation;
    int second;
};

std::optional<int> apply(int op, int x, int y) {
    switch (op) {
    case 1: return x + y;
    case 2: return x - y;
    case 3: return x * y;
    default: return y != 0 && x % y == 0 ? std::optional(x / y) : std::nullopt;
    }
}

class Player {
public:
    Player(PuzzleGame& game, FakeClock& clock) : game_(game), clock_(clock) {}

    int value(int source) const { return game_.steps().sources[static_cast<std::size_t>(source)].value; }

    void record(const PuzzleEvents& events) {
        for (const PuzzleEvent& e : events) {
            if (e.kind == PuzzleEventKind::hint_opened) hint_texts_.push_back(e.text);
            if (e.kind == PuzzleEventKind::game_over) winner_ = e.text;
            if (e.kind == PuzzleEventKind::claim_judged && e.on_track) ++claims_;
            if (e.kind == PuzzleEventKind::refused) refusals_.push_back(e.refusal);
        }
    }

    void present() {
        for (int i = 0; i < 2000 && game_.state() == PuzzleState::presenting; ++i) {
            clock_.advance(kFastSeconds);
            record(game_.fastTick());
        }
        ASSERT_NE(game_.state(), PuzzleState::presenting) << "the flask never emptied";
    }

    void think(double seconds) {
        clock_.advance(seconds);
        record(game_.fastTick());
    }

    // The numbers this step may use (green squares, earlier steps' green answers).
    std::vector<int> usableSources() const {
        std::vector<int> out;
        for (int s = 0; s < game_.steps().numberCount(); ++s)
            if (game_.steps().green(s)) out.push_back(s);
        for (int k = 1; k < game_.steps().currentStep(); ++k)
            if (game_.steps().green(game_.steps().answerSource(k))) out.push_back(game_.steps().answerSource(k));
        return out;
    }

    bool unsolvable() const {
        std::vector<int> values;
        for (int s : usableSources()) values.push_back(value(s));
        return !solvable(values, game_.problem().target_number, Rule::full);
    }

    // A step that keeps the target in reach (right) or loses it (wrong).
    std::optional<Step> findStep(bool right) const {
        const std::vector<int> sources = usableSources();
        const int target = game_.problem().target_number;
        for (int a : sources) {
            for (int b : sources) {
                if (a == b) continue;
                const int x = value(a);
                const int y = value(b);
                if (x < y) continue;  // the larger number first, as the board wants it
                for (int op = 1; op <= 4; ++op) {
                    const std::optional<int> r = apply(op, x, y);
                    if (!r) continue;
                    std::vector<int> rest{*r};
                    for (int s : sources)
                        if (s != a && s != b) rest.push_back(value(s));
                    const bool keeps = solvable(rest, target, Rule::full);
                    if (keeps == right) return Step{a, op, b};
                }
            }
        }
        return std::nullopt;
    }

    void settle() {
        for (int i = 0; i < 3 && game_.steps().moving; ++i) record(game_.fastTick());
        ASSERT_FALSE(game_.steps().moving) << "a number never arrived";
    }

    void enter(const Step& s) {
        const int step = game_.steps().currentStep();
        record(game_.pick(s.first));
        settle();
        ASSERT_TRUE(game_.steps().row(step).choosing);
        record(game_.chooseOperation(step, s.operation));
        record(game_.pick(s.second));
        settle();
    }

    void solve() {
        for (int guard = 0; guard < 4; ++guard) {
            const PuzzleState st = game_.state();
            if (st != PuzzleState::answering) return;
            if (game_.steps().claim_shown && !game_.steps().claim_locked && unsolvable()) {
                record(game_.claimUnsolvable());
                return;
            }
            const std::optional<Step> step = findStep(true);
            ASSERT_TRUE(step) << "no right step on a solvable board";
            enter(*step);
        }
    }

    void playReplay() {
        for (int shown = 0; shown < 2 && game_.state() == PuzzleState::replay_offered; ++shown) {
            record(game_.showReplayStep());
            for (int i = 0; i < 5 && game_.state() == PuzzleState::replaying; ++i) {
                clock_.advance(0.1);
                record(game_.slowTick());
            }
        }
    }

    int claims() const { return claims_; }
    const std::string& winner() const { return winner_; }
    const std::vector<Refusal>& refusals() const { return refusals_; }
    const std::vector<std::string>& hintTexts() const { return hint_texts_; }

private:
    PuzzleGame& game_;
    FakeClock& clock_;
    int claims_ = 0;
    std::string winner_;
    std::vector<Refusal> refusals_;
    std::vector<std::string> hint_texts_;
};

class PuzzleGameTest : public testing::TestWithParam<GameCase> {};

TEST_P(PuzzleGameTest, PlaysAWholeGameToItsLogLine) {
    const GameCase& c = GetParam();
    FakeClock clock(36000.0, "11-02-2026");
    StdRandom random(7);
    PuzzleSetup setup;
    setup.player_name = "Maya";
    setup.game_code = c.game_code;
    setup.kind = c.kind;
    setup.trial_seconds = c.trial_seconds;
    setup.hint_delay = c.plan == Plan::hint_then_solve ? 5 : kNoHintDelay;
    setup.record_hint_delay = 25;
    PuzzleGame game(setup, random, clock);
    Player player(game, clock);

    for (int problem = 0; problem < 12 && game.state() != PuzzleState::game_over; ++problem) {
        player.record(game.start());
        if (game.state() == PuzzleState::game_over) break;
        player.present();
        ASSERT_EQ(game.state(), PuzzleState::answering);
        switch (c.plan) {
        case Plan::solve: player.think(c.think_seconds); break;
        case Plan::hint_then_solve:
            player.think(c.think_seconds);
            ASSERT_TRUE(game.steps().hints.first_offered);
            player.record(game.openHint(1));
            EXPECT_TRUE(game.steps().hints.first_shown);
            ASSERT_FALSE(player.hintTexts().empty());
            EXPECT_EQ(player.hintTexts().back(), game.problem().first_hint);
            break;
        case Plan::wrong_step_then_solve: {
            player.think(c.think_seconds);
            const std::optional<Step> wrong = player.findStep(false);
            ASSERT_TRUE(wrong) << "every step keeps this board solvable";
            player.enter(*wrong);
            ASSERT_EQ(game.state(), PuzzleState::step_rejected);
            // Nothing more is taken until the rejected step is clicked away.
            player.record(game.pick(player.usableSources().front()));
            EXPECT_EQ(player.refusals().back(), Refusal::step_error_waiting);
            player.record(game.dismissError());
            ASSERT_EQ(game.state(), PuzzleState::answering);
            EXPECT_EQ(game.score().problem_points, 50);
            break;
        }
        case Plan::p_times_out_q_steals:
            player.record(game.buzz(CombatPlayer::p));
            clock.advance(CombatGame::kStartTimeLimit + 1);
            player.record(game.slowTick());
            EXPECT_TRUE(game.combat().stealRunning());
            player.record(game.pick(0));
            EXPECT_EQ(player.refusals().back(), Refusal::no_turn);
            player.record(game.buzz(CombatPlayer::q));
            break;
        }
        if (c.kind == GameKind::combat && c.plan == Plan::solve) player.record(game.buzz(CombatPlayer::p));
        player.solve();
        player.playReplay();
        ASSERT_TRUE(game.state() == PuzzleState::problem_over || game.state() == PuzzleState::game_over)
            << "problem " << game.progress().problem_number << " did not end";
        clock.advance(3.0);
        player.record(game.slowTick());
        EXPECT_NE(game.overlay(), Overlay::correct) << "the correct picture outlasts its two seconds";
    }

    ASSERT_EQ(game.state(), PuzzleState::game_over);
    EXPECT_EQ(game.progress().problem_number, c.problems);
    EXPECT_EQ(player.claims() > 0, c.claims_expected);
    const std::optional<GameRecord>& record = game.finalRecord();
    ASSERT_EQ(record.has_value(), c.record_score.has_value());
    if (record) {
        EXPECT_EQ(record->player_name, "Maya");
        EXPECT_EQ(record->date_text, "11-02-2026");
        EXPECT_EQ(record->game_code, c.game_code);
        EXPECT_EQ(record->time_trial, c.kind == GameKind::time_trial);
        EXPECT_EQ(record->score, *c.record_score);
        EXPECT_EQ(record->hint_delay, 25);
    } else {
        EXPECT_EQ(player.winner(), c.winner);
    }
}

// A three-number game (level 1) with the first problem on the board and its clock running.
struct ProblemOnTheBoard {
    explicit ProblemOnTheBoard(int hint_delay) : game(setupWith(hint_delay), random, clock), player(game, clock) {
        player.record(game.start());
        player.present();
    }
    static PuzzleSetup setupWith(int hint_delay) {
        PuzzleSetup setup;
        setup.game_code = 1;
        setup.hint_delay = hint_delay;
        return setup;
    }
    FakeClock clock{36000.0, "11-02-2026"};
    StdRandom random{7};
    PuzzleGame game;
    Player player;
};

// "Correct!" stays its two seconds as the slow clock counts them: a tick that falls a
// fraction of a millisecond short (the ticks' rounding) ends it, one well short does not.
TEST(PuzzleGameOverlay, CorrectPictureEndsOnTheTickThatReachesItsTime) {
    struct Case {
        double short_by;
        bool still_shown;
    };
    for (const Case c : {Case{0.0005, false}, Case{0.05, true}}) {
        ProblemOnTheBoard b(kNoHintDelay);
        b.player.think(5);
        b.player.solve();
        ASSERT_EQ(b.game.overlay(), Overlay::correct);
        b.clock.advance(kCorrectSeconds - c.short_by);
        b.game.slowTick();
        EXPECT_EQ(b.game.overlay() == Overlay::correct, c.still_shown) << "short by " << c.short_by;
    }
}

// "Next Problem" clicked while "Correct!" is still up ends it with its end event, so a
// board that draws only the game's overlay events takes it down.
TEST(PuzzleGameOverlay, NextProblemEndsCorrectPictureEarly) {
    ProblemOnTheBoard b(kNoHintDelay);
    b.player.think(5);
    b.player.solve();
    ASSERT_EQ(b.game.overlay(), Overlay::correct);
    b.clock.advance(kCorrectSeconds / 2);
    const PuzzleEvents events = b.game.start();
    const auto hidden = std::find_if(events.begin(), events.end(), [](const PuzzleEvent& e) {
        return e.kind == PuzzleEventKind::overlay_hidden && e.overlay == Overlay::correct;
    });
    EXPECT_NE(hidden, events.end());
    EXPECT_EQ(b.game.overlay(), Overlay::none);
    b.clock.advance(kCorrectSeconds);
    for (const PuzzleEvent& e : b.game.slowTick()) EXPECT_NE(e.kind, PuzzleEventKind::overlay_hidden);
}

// A hint delay picked in the middle of a problem counts from the problem's start at once:
// the offer held back by "never" comes on the next tick.
TEST(PuzzleGameHints, DelayChangedDuringAProblemTakesEffect) {
    ProblemOnTheBoard b(kNoHintDelay);
    b.player.think(20);
    ASSERT_FALSE(b.game.steps().hints.first_offered);
    b.game.setHintDelay(15);
    b.player.think(0.07);
    EXPECT_TRUE(b.game.steps().hints.first_offered);
}

// Scores: 100 + the time bonus at `think_seconds` per problem (threeDM levels 1-2: 1.25 x
// (25 - t); level 3: 0.41666 x (65 - t); threeD4 level 1: 1.25 x (30 - t); threeDS 0.42 x
// (65 - t)); a hint or a wrong step leaves the halved 100; a time trial without hints adds 20%.
const GameCase kGames[] = {
    {"ten_problems_three_numbers", 1, GameKind::ten_problem, 0, Plan::solve, 10, 10, 1190, "", false},
    {"ten_problems_four_numbers", 5, GameKind::ten_problem, 0, Plan::solve, 10, 10, 1250, "", false},
    {"ten_problems_five_numbers_three_step_replay", 9, GameKind::ten_problem, 0, Plan::solve, 10, 10, 1230, "",
     false},
    {"ten_problems_with_unsolvable_claims", 3, GameKind::ten_problem, 0, Plan::solve, 10, 10, 1230, "", true},
    {"ten_problems_each_with_a_wrong_step", 1, GameKind::ten_problem, 0, Plan::wrong_step_then_solve, 10, 10, 500,
     "", false},
    {"time_trial_no_hint_bonus", 2, GameKind::time_trial, 60, Plan::solve, 20, 3, 318 + 63, "", false},
    {"time_trial_five_numbers", 10, GameKind::time_trial, 60, Plan::solve, 20, 3, 357 + 71, "", false},
    {"time_trial_with_hints_no_bonus", 6, GameKind::time_trial, 60, Plan::hint_then_solve, 20, 3, 150, "", false},
    {"combat_p_answers_every_problem", 1, GameKind::combat, 0, Plan::solve, 0, 5, std::nullopt, "Player P", false},
    {"combat_q_steals_every_problem", 5, GameKind::combat, 0, Plan::p_times_out_q_steals, 0, 5, std::nullopt,
     "Player Q", false},
};

INSTANTIATE_TEST_SUITE_P(Games, PuzzleGameTest, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentaro
