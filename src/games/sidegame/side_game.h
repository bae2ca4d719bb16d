#pragma once
// SideGame: the flow of one tovanix or fendorra game, with no widget code. It owns the
// problem's state, its score and time bonus, the time trial's clock, the combat, the start
// button's blink and the game-over cue, and says when the game is over and what its results
// log line holds. The screen calls the actions with the time of its clock and draws what the
// reads say; the problem itself (properties, riddles, function rules) is the screen's own.
//
//   SideGame game(rules);
//   game.start();                 // the start button: the reveal begins
//   game.revealDone(now);         // the problem can be answered; its clock starts
//   game.solved();                // or wrongAnswer(), miss(), showAnswer()
//   game.clockTick(now, false);   // Timer1: bonus, trial clock, closing the problem
//   game.slowTick(now);           // Timer2: blink, cheer, combat clocks

#include "games/combat/combat.h"
#include "core/app_state.h"
#include "games/sidegame/side_rules.h"

namespace zentaro {

enum class SidePhase {
    waiting_start,  // before the first problem: "start" blinks
    revealing,      // the flask shows the problem
    answering,      // the problem can be answered and its clock runs
    judged,         // answered; the next clock tick closes it
    next_problem,   // closed: "Next Problem" waits
    game_over,      // the game-over panel: "show scores" or "Play Again"
    no_more,        // the start button found no more problems: off to the scores
};

// The start button's caption colour.
enum class BlinkColour { black, yellow };

struct SideGameRules {
    GameKind kind = GameKind::ten_problem;
    TimeBonusRule bonus;
    int trial_seconds = 120;
    CombatOptions combat = sideCombatOptions(5, 10);
    bool buzz_during_reveal = true;  // fendorra takes P and Q only once the problem is up
};

// What a Timer1 tick did.
struct SideClockTick {
    bool bonus_changed = false;  // a new time bonus (one-player: the captions follow)
    bool closed = false;         // the problem closed: its score is in the total
    bool game_over = false;      // ... and it was the last one
};

// What a Timer2 tick did.
struct SideSlowTick {
    bool blink_changed = false;
    bool cheer = false;  // the game-over cue, once, a moment after the panel shows
    CombatTick combat;   // combat: a time-out or the end of the steal time (a problem
                         // over without an answer is closed already)
};

class SideGame {
public:
    static constexpr int kBaseScore = 100;
    static constexpr int kTenProblems = 10;
    static constexpr int kCheerTick = 10;  // Timer2 ticks after game over

    explicit SideGame(SideGameRules rules);

    // --- Actions ---
    // The start or Next Problem button. False when there are no more problems (ten played,
    // or the trial's time is used up): the game leaves for the score screen.
    bool start();
    // The reveal is over: the problem can be answered from `now`.
    void revealDone(double now);
    // A wrong answer: the problem's score halves (or becomes 0) and the bonus is lost.
    void wrongAnswer(bool zero = false);
    // The right answer (in combat, the answering player's point).
    void solved();
    // Combat: a P or Q key. False when it counts for nothing now.
    bool buzz(CombatPlayer player, double now);
    // Combat: the answering player was wrong.
    AfterFailedTurn miss(double now);
    // Combat: the right answer is shown without a score (a miss on the second turn, the steal
    // time ran out, a skip); the problem closes at once. True when that ended the game.
    bool showAnswer(double now);
    // Timer1 after the reveal's step: the time bonus, the trial's clock, and the close of an
    // answered problem (`lost`: the screen showed the answer after a wrong typed one).
    SideClockTick clockTick(double now, bool lost);
    // Timer2.
    SideSlowTick slowTick(double now);

    // --- Reads ---
    SidePhase phase() const { return phase_; }
    bool revealing() const { return phase_ == SidePhase::revealing; }
    // The problem's clock runs: from the end of the reveal until it closes.
    bool clockRunning() const { return phase_ == SidePhase::answering || phase_ == SidePhase::judged; }
    // Not yet answered (during the reveal too).
    bool problemOpen() const { return phase_ == SidePhase::revealing || phase_ == SidePhase::answering; }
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
    bool decided() const;

    SideGameRules rules_;
    SidePhase phase_ = SidePhase::waiting_start;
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
