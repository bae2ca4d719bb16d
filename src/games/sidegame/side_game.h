#pragma once
// SideGame: the flow of one tovanix or fendorra game, with no widget code. It owns the
// problem's state, its score and time bonus, the time trial's clock, the combat, the start
// button's blink and the game-over cue, and says when the game is over and what its results
// log line holds. The screen calls the actions with the time of its clock, plays the events
// they return and draws what the reads say; the problem itself (properties, riddles, function rules) is the screen's own.
//
//   SideGame game(rules);
//   play(game.start());                 // the start button: the reveal begins
//   play(game.revealDone(now));         // the problem can be answered; its clock starts
//   play(game.solved());                // or wrongAnswer(), miss(), showAnswer()
//   play(game.clockTick(now, false));   // Timer1: bonus, trial clock, closing the problem
//   play(game.slowTick(now));           // Timer2: blink, cheer, combat clocks
// Every action returns the events that happened, in order; the screen plays them.

#include "games/combat/combat.h"
#include "core/app_state.h"
#include "games/sidegame/side_rules.h"

#include <vector>

namespace zentaro {

enum class SidePhase {
    waiting_to_start,  // before the first problem: "start" blinks
    presenting,        // the flask shows the problem
    answering,         // the problem can be answered and its clock runs
    judged,            // answered right; the next clock tick closes it
    problem_over,      // closed: "Next Problem" waits
    game_over,         // the game-over panel: "show scores" or "Play Again"
    no_more_problems,  // the start button found no more problems: off to the scores
};

// The start button's caption colour.
enum class BlinkColour { black, yellow };

// Why a combat problem closed with the answer shown and nobody's point.
enum class ShowReason { wrong_answer, time_out, steal_expired, skipped };

struct SideGameRules {
    GameKind kind = GameKind::ten_problem;
    TimeBonusRule bonus;
    int trial_seconds = 120;
    CombatOptions combat = sideCombatOptions(5, 10);
    bool buzz_during_reveal = true;  // fendorra takes P and Q only once the problem is up
};

enum class SideEventKind {
    problem_started,     // the start button began a problem: the reveal runs
    no_more_problems,    // ... or found none: off to the scores
    problem_shown,       // the reveal is over; the problem's clock runs
    score_changed,       // a wrong answer halved the problem's score (or made it 0)
    bonus_changed,       // a new time bonus (one-player: the captions follow)
    solved,              // the right answer (combat: player scored the point)
    problem_closed,      // an answered problem's score went into the total
    turn_taken,          // combat: player buzzed in
    turn_failed,         // combat: player missed (timed_out) and `after` says what follows
    problem_unanswered,  // combat: the answer is shown without a point, for `reason`
    game_over,           // that close was the last problem's
    blink_changed,       // the start button's caption changed colour
    cheer,               // the game-over cue, once, a moment after the panel shows
};

struct SideEvent {
    SideEventKind kind;
    CombatPlayer player = CombatPlayer::none;
    AfterFailedTurn after = AfterFailedTurn::steal_offered;
    bool timed_out = false;
    ShowReason reason = ShowReason::skipped;
};
using SideEvents = std::vector<SideEvent>;

// Whether `events` holds one of `kind`.
bool happened(const SideEvents& events, SideEventKind kind);

class SideGame {
public:
    static constexpr int kBaseScore = 100;
    static constexpr int kTenProblems = 10;
    static constexpr int kCheerTick = 10;  // Timer2 ticks after game over

    explicit SideGame(SideGameRules rules);

    // --- Actions ---
    // Each action returns what happened, in order, for the screen to show and sound.
    // The start or Next Problem button: problem_started, or no_more_problems when ten are
    // played or the trial's time is used up (the game leaves for the score screen).
    SideEvents start();
    // The reveal is over: the problem can be answered from `now` (problem_shown).
    SideEvents revealDone(double now);
    // A wrong answer: the problem's score halves (or becomes 0) and the bonus is lost.
    SideEvents wrongAnswer(bool zero = false);
    // The right answer (in combat, the answering player's point).
    SideEvents solved();
    // Combat: a P or Q key: turn_taken, or nothing when it counts for nothing now.
    SideEvents buzz(CombatPlayer player, double now);
    // Combat: the answering player was wrong: turn_failed, and problem_unanswered when
    // nobody may steal.
    SideEvents miss(double now);
    // Combat: the right answer is shown without a score for `reason`; the problem closes at
    // once (problem_unanswered, then game_over when that ended the game).
    SideEvents showAnswer(double now, ShowReason reason = ShowReason::skipped);
    // Timer1 after the reveal's step: the time bonus, the trial's clock, and the close of an
    // answered problem (`lost`: the screen showed the answer after a wrong typed one).
    SideEvents clockTick(double now, bool lost);
    // Timer2: the start button's blink, the cheer, and combat's answer and steal clocks.
    SideEvents slowTick(double now);

    // --- Reads ---
    SidePhase phase() const { return phase_; }
    bool revealing() const { return phase_ == SidePhase::presenting; }
    // The problem's clock runs: from the end of the reveal until it closes.
    bool clockRunning() const { return phase_ == SidePhase::answering || phase_ == SidePhase::judged; }
    // Not yet answered (during the reveal too).
    bool problemOpen() const { return phase_ == SidePhase::presenting || phase_ == SidePhase::answering; }
    bool over() const { return phase_ == SidePhase::game_over; }
    // The start button shows (start, Next Problem, show scores, Play Again).
    bool startWaiting() const;
    BlinkColour blink() const { return blink_; }
    int gameOverTicks() const { return game_over_ticks_; }

    const SideGameRules& rules() const { return rules_; }
    bool combatGame() const { return rules_.kind == GameKind::combat; }
    bool timeTrial() const { return rules_.kind == GameKind::time_trial; }
    int problemIndex() const { return problem_index_; }
    int problemScore() const { return problem_score_; }
    int timeBonusPoints() const { return time_bonus_points_; }
    bool timeBonusLost() const { return time_bonus_lost_; }
    // What the score caption shows: the base plus the bonus, or the halved score.
    int shownScore() const { return shown_score_; }
    int totalScore() const { return total_score_; }
    int averageScore() const { return problem_index_ > 0 ? total_score_ / problem_index_ : 0; }
    int trialElapsedSeconds() const { return trial_elapsed_seconds_; }
    double sinceAnswerable(double now) const;
    // The time trial's seconds left while a problem is live.
    int trialSecondsLeft(double now) const;
    const CombatGame& combat() const { return combat_; }
    // The one-player game's results log line takes this score; combat writes none.
    bool writesLog() const { return over() && !combatGame(); }

private:
    void close(bool add_score, double now);
    void closeUnanswered(SideEvents& out, double now, ShowReason reason);
    bool decided() const;

    SideGameRules rules_;
    SidePhase phase_ = SidePhase::waiting_to_start;
    int problem_index_ = 0;
    int problem_score_ = kBaseScore;
    int time_bonus_points_ = 0;
    bool time_bonus_lost_ = false;
    int shown_score_ = kBaseScore;
    int total_score_ = 0;
    int trial_elapsed_seconds_ = 0;
    double problem_start_time_ = 0.0;
    int blink_ticks_ = 0;  // place in the start button's blink cycle
    BlinkColour blink_ = BlinkColour::black;
    int game_over_ticks_ = 0;
    CombatGame combat_;
};

} // namespace zentaro
