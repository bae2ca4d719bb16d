#pragma once
#include "games/flask/flask_presentation.h"
#include "games/combat/combat.h"
#include "games/puzzles/generator.h"
#include "games/puzzles/puzzle_overlay_clock.h"
#include "games/puzzles/puzzle_steps.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/scoring.h"
#include "core/app_state.h"
#include "core/clock.h"
#include "core/random.h"
#include "core/results_log.h"

#include <optional>
#include <string>

// One game on a three-, four- or five-number puzzle screen, without a widget: the problem,
// the steps being entered (PuzzleSteps), the score, the clocks and where the game stands.
// A board shows what this holds and turns clicks, keys and a screen reader's presses into
// the actions below; every action returns what happened, in order, for the board to show
// and sound.
//
//   PuzzleGame game(setup, random, clock);
//   game.start();                         // the start button: a problem comes out of the flask
//   while (game.state() == PuzzleState::presenting) game.fastTick();
//   game.pick(0); game.fastTick() x3; game.chooseOperation(1, 1); game.pick(1); ...
//   game.finalRecord();                   // the results-log line once the game is over

namespace zentaro {

enum class PuzzleState {
    waiting_to_start,  // the start button, before the first problem
    presenting,        // the numbers pop out of the flask one by one
    answering,         // the problem is on the board; steps are entered
    moving,            // a picked number travels into its step row
    step_rejected,     // a wrong step waits for its click
    replay_offered,    // five numbers: "SEE THIRD STEP " / "SEE FOURTH STEP " waits
    replaying,         // five numbers: the program plays its step
    problem_over,      // solved, claimed or ended unanswered: "Next Problem" waits
    game_over,         // the game's end: "show scores" or "Play Again" waits
};

// The flask of each screen and the size of its squares' moves.
FlaskGeometry flaskGeometryOf(Screen screen);
int flaskStepOf(Screen screen);

// What a game is played with: the player, the puzzle and the kind of game.
struct PuzzleSetup {
    std::string player_name;
    int game_code = 1;                      // 1..12
    GameKind kind = GameKind::ten_problem;  // five numbers: combat plays as ten problems
    int trial_seconds = 0;                  // a time trial's length
    int hint_delay = 15;                    // seconds before a hint is offered; kNoHintDelay: never
    int record_hint_delay = 15;             // the delay the results log keeps (the player's own)
    int problem_number = 0;                 // problems already played in this game

    // The game the program state asks for (five numbers know no combat game).
    static PuzzleSetup fromState(const AppState& state);
};

// The score of the problem in play and of the game, and the problem's clock.
struct PuzzleScore {
    int problem_points = 100;  // 100, halved by each penalty
    bool time_bonus_lost = false;
    int total = 0;
    int trial_elapsed_seconds = 0;
    bool clock_running = false;
    double problem_start = 0.0;
    double stopped_elapsed = 0.0;  // where the clock stood when it stopped
    bool problem_finished = false;  // five numbers: solved, its score no longer changes
};

class PuzzleGame {
public:
    PuzzleGame(const PuzzleSetup& setup, Random& random, const Clock& clock);

    // ---- actions ----
    PuzzleEvents start();  // the start / "Next Problem" button
    PuzzleEvents fastTick();
    PuzzleEvents slowTick();
    PuzzleEvents pick(int source);
    PuzzleEvents chooseOperation(int step, int operation);  // 1..4
    PuzzleEvents erase();
    PuzzleEvents dismissError();       // the click on a rejected step
    PuzzleEvents openHint(int which);  // 1 or 2
    PuzzleEvents claimUnsolvable();
    PuzzleEvents buzz(CombatPlayer player);
    PuzzleEvents skip();
    PuzzleEvents showReplayStep();  // "SEE THIRD STEP " / "SEE FOURTH STEP "
    // The player picked another hint delay during the game: the next offers wait that long.
    void setHintDelay(int seconds) { setup_.hint_delay = seconds; }

    // ---- what the board shows ----
    PuzzleState state() const { return state_; }
    const PuzzleSetup& setup() const { return setup_; }
    const PuzzleSteps& steps() const { return steps_; }
    const Problem& problem() const { return problem_; }
    const FlaskPresentation& presentation() const { return presentation_; }
    const CombatGame& combat() const { return combat_; }
    const PuzzleScore& score() const { return score_; }
    // What the status bar's score shows now: 100 + the time bonus, or what penalties left.
    int problemScore() const;
    double elapsed() const;
    int trialSecondsLeft() const;
    GameProgress progress() const;
    Overlay overlay() const { return overlays_.current(); }
    std::optional<ReplayStage> replayStage() const;
    // Five numbers: the program's third and fourth step of the problem solved, if it has them.
    const std::optional<ReplayPlan>& replayPlan() const { return replay_plan_; }
    // The results-log line of a finished one-player game (a combat game writes none).
    const std::optional<GameRecord>& finalRecord() const { return record_; }

private:
    bool combatGame() const { return setup_.kind == GameKind::combat; }
    void stopClock();
    void endPresentation(PuzzleEvents& out);
    void offerHints(PuzzleEvents& out);
    void judge(PuzzleEvents& out, int step);
    void solved(PuzzleEvents& out);
    void finishProblem(PuzzleEvents& out, int points);
    void afterReplay(PuzzleEvents& out);
    void gameOver(PuzzleEvents& out);
    void showOverlay(PuzzleEvents& out, Overlay overlay);
    void replayTick(PuzzleEvents& out);
    void combatFailed(PuzzleEvents& out, CombatPlayer player, AfterFailedTurn after, bool timed_out);
    void combatUnanswered(PuzzleEvents& out);

    PuzzleSetup setup_;
    const Clock& clock_;
    Random& random_;
    PuzzleGenerator generator_;
    FlaskPresentation presentation_;
    CombatGame combat_;
    PuzzleSteps steps_;
    PuzzleScore score_;

    PuzzleState state_ = PuzzleState::waiting_to_start;
    Problem problem_;
    int problem_number_ = 0;
    int unsolvable_count_ = 0;

    // Five numbers: the program's third and fourth step.
    std::optional<ReplayPlan> replay_plan_;
    int replay_next_ = 3;
    int replaying_step_ = 0;
    ReplayStage replay_stage_ = ReplayStage::first_operand;

    PuzzleOverlayClock overlays_;

    std::optional<GameRecord> record_;
};

} // namespace zentaro
