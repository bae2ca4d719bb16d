#pragma once
#include "flask/flask_presentation.h"
#include "puzzles/combat.h"
#include "puzzles/generator.h"
#include "puzzles/reachability.h"
#include "puzzles/scoring.h"
#include "puzzles/step_rules.h"
#include "shell/app_state.h"
#include "shell/clock.h"
#include "shell/random.h"
#include "shell/results_log.h"
#include "shell/sound.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One game on a three-, four- or five-number puzzle screen, without a widget: the problem,
// the steps being entered, the score, the clocks and where the game stands. A board shows
// what this holds and turns clicks, keys and a screen reader's presses into the actions
// below; every action returns what happened, in order, for the board to show and sound.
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

// Where a moving number is (one stage a fast tick).
enum class MoveStage { leaving, sliding, settling };

// Where the program's replayed step is (one stage a slow tick).
enum class ReplayStage { first_operand, operation, second_operand, sources_used, answer };

// A picture shown over the board for a while (measured on the slow clock).
enum class Overlay { none, correct, bonus, game_over };

// Why a pick was refused (the board words it from its table).
enum class Refusal {
    no_turn,             // combat: nobody has pressed his key
    not_green,           // the number is used
    operation_due,       // the number is used while an operation is due
    early_second_pick,   // a second number before an operation
    wait,                // something is still moving
    square_not_now,      // a given number that this step cannot take
    square_ops_shown,    // the same while an operation choice is on view
    answer_not_now,      // a step answer that this step cannot take
    step_error_waiting,  // a rejected step must be clicked first (no words)
    uneven_division,     // the numbers must divide evenly
};

enum class PuzzleEventKind {
    sound,             // cue
    praise,            // one of the praise cues
    number_revealed,   // value: 1..N a given number, N+1 the target
    problem_shown,     // every number is out; the clock runs
    refused,           // refusal
    picked,            // source, step, second
    number_arrived,    // step, second: the operand stands in its row
    operation_chosen,  // step, value = operation 1..4
    step_worked,       // step: the answer stands on the board
    step_judged,       // step, on_track
    step_undone,       // step, by_erase
    hint_offered,      // value 1 or 2
    hint_opened,       // value 1 or 2, text
    claim_judged,      // on_track: the problem had no solution
    problem_solved,    // value: the points the problem added
    replay_offered,    // step 3 or 4
    replay_stage,      // step, replay stage in value
    turn_taken,        // combat: player
    turn_failed,       // combat: player, timed_out, value: AfterFailedTurn
    problem_unanswered,  // combat: nobody answered
    overlay_shown,     // overlay
    overlay_hidden,    // overlay
    game_over,         // value: the final score (one-player games)
};

struct PuzzleEvent {
    explicit PuzzleEvent(PuzzleEventKind k) : kind(k) {}
    PuzzleEventKind kind;
    int step = 0;
    int value = 0;
    int source = -1;
    bool second = false;
    bool on_track = false;
    bool timed_out = false;
    Cue cue = Cue::click;
    Refusal refusal = Refusal::no_turn;
    Overlay overlay = Overlay::none;
    CombatPlayer player = CombatPlayer::none;
    std::string text;
};
using PuzzleEvents = std::vector<PuzzleEvent>;

// The flask of each screen and the size of its squares' moves.
FlaskGeometry flaskGeometryOf(Screen screen);
int flaskStepOf(Screen screen);

// What a game is played with: the player, the puzzle and the kind of game.
struct PuzzleSetup {
    std::string player_name;
    int game_code = 1;            // 1..12
    GameKind kind = GameKind::ten_problem;  // five numbers: combat plays as ten problems
    int trial_seconds = 0;        // a time trial's length
    int hint_delay = 15;          // seconds before a hint is offered; kNoHintDelay: never
    int record_hint_delay = 15;   // the delay the results log keeps (the player's own)
    int problem_number = 0;       // problems already played in this game

    // The game the program state asks for (five numbers know no combat game).
    static PuzzleSetup fromState(const AppState& state);
};

// How long an overlay stays over the board.
inline constexpr double kCorrectSeconds = 2.0;
inline constexpr double kBonusSeconds = 10.0;
inline constexpr double kGameOverSeconds = 8.0;

// A number on the board: a given square or a step's answer.
struct PuzzleSource {
    int value = 0;
    bool shown = false;
    bool available = false;  // green: not used by a step
    bool pickable = false;   // this step may take it now (the hand pointer)
};

class PuzzleGame {
public:
    static constexpr int kMaxSources = 9;  // five squares and four step answers

    PuzzleGame(const PuzzleSetup& setup, Random& random, const Clock& clock);

    // ---- actions ----
    PuzzleEvents start();  // the start / "Next Problem" button
    PuzzleEvents fastTick();
    PuzzleEvents slowTick();
    PuzzleEvents pick(int source);
    PuzzleEvents chooseOperation(int step, int operation);  // 1..4
    PuzzleEvents erase();
    PuzzleEvents dismissError();   // the click on a rejected step
    PuzzleEvents openHint(int which);  // 1 or 2
    PuzzleEvents claimUnsolvable();
    PuzzleEvents buzz(CombatPlayer player);
    PuzzleEvents skip();
    PuzzleEvents showReplayStep();  // "SEE THIRD STEP " / "SEE FOURTH STEP "

    // ---- what the board shows ----
    PuzzleState state() const { return state_; }
    Screen screen() const { return screen_; }
    const PuzzleSetup& setup() const { return setup_; }
    int numberCount() const { return zentaro::numberCount(screen_); }
    int stepsEntered() const { return zentaro::stepsEntered(screen_); }
    int sourceCount() const;
    int answerSource(int step) const { return numberCount() + step - 1; }
    const PuzzleSource& source(int index) const { return sources_[static_cast<std::size_t>(index)]; }
    bool green(int index) const { return source(index).shown && source(index).available; }
    const Problem& problem() const { return problem_; }
    const FlaskPresentation& presentation() const { return presentation_; }
    const CombatGame& combat() const { return combat_; }
    bool combatGame() const { return setup_.kind == GameKind::combat; }
    bool timeTrial() const { return setup_.kind == GameKind::time_trial; }
    int problemNumber() const { return problem_number_; }
    int currentStep() const;
    bool busy() const { return busy_; }  // the hourglass: picks wait
    bool operationDue() const { return operation_due_; }
    int chosenOperation(int step) const { return rows_[index(step)].operation; }
    bool operationChoiceShown(int step) const { return rows_[index(step)].choosing; }
    // The row's operands as they stand (-1 source: none yet).
    Operand firstOperand(int step) const { return rows_[index(step)].first; }
    Operand secondOperand(int step) const { return rows_[index(step)].second; }
    int rejectedStep() const { return rejected_step_; }
    std::optional<MoveStage> moveStage() const { return moving_ ? std::optional(move_stage_) : std::nullopt; }
    std::optional<ReplayStage> replayStage() const;
    int replayStep() const { return replay_next_; }  // the step the replay button shows next
    bool claimShown() const { return claim_shown_; }
    bool claimOpen() const { return claim_shown_ && !claim_locked_; }
    bool eraseShown() const { return erase_shown_; }
    bool hintOffered(int which) const { return which == 1 ? first_hint_offered_ : second_hint_offered_; }
    bool hintShown(int which) const { return which == 1 ? first_hint_shown_ : second_hint_shown_; }
    const std::string& hintText(int which) const { return which == 1 ? problem_.first_hint : second_hint_text_; }
    bool hintUsedThisGame() const { return hint_used_this_game_; }
    Overlay overlay() const { return overlay_; }
    // The score the status bar shows now and the game's total so far.
    int problemScore() const;
    int totalScore() const { return total_score_; }
    int problemPoints() const { return problem_points_; }  // what penalties left of 100
    bool timeBonusLost() const { return time_bonus_lost_; }
    bool clockRunning() const { return clock_running_; }
    double elapsed() const;
    int trialSecondsLeft() const;
    GameProgress progress() const;
    // The results-log line of a finished one-player game (a combat game writes none).
    std::optional<GameRecord> finalRecord() const { return record_; }
    int finalScore() const { return final_score_; }

private:
    struct Row {
        Operand first;
        Operand second;
        int operation = 0;
        bool titled = false;
        bool choosing = false;  // the four operation choices are on view
    };
    static std::size_t index(int step) { return static_cast<std::size_t>(step - 1); }
    PuzzleSource& src(int i) { return sources_[static_cast<std::size_t>(i)]; }
    bool isSquare(int i) const { return i < numberCount(); }
    bool claimsOffered() const;
    double now() const { return clock_.secondsSinceMidnight(); }
    void push(PuzzleEvents& out, PuzzleEvent e) const { out.push_back(std::move(e)); }
    void sound(PuzzleEvents& out, Cue cue) const;

    void stopClock();
    void prepareProblem(PuzzleEvents& out);
    void endPresentation(PuzzleEvents& out);
    void offerHints(PuzzleEvents& out);
    void moveTick(PuzzleEvents& out);
    void completeStep(PuzzleEvents& out, int step);
    void judge(PuzzleEvents& out, int step, const WorkedStep& worked);
    void penalty(PuzzleEvents& out, int step);
    void undoStep(PuzzleEvents& out, int step, bool by_erase);
    void clearRow(int step);
    void pointHandsForStep(int step);
    void unevenDivision(PuzzleEvents& out, int step, int source);
    void solved(PuzzleEvents& out);
    void finishProblem(PuzzleEvents& out);
    void afterReplay(PuzzleEvents& out);
    void correctShown(PuzzleEvents& out);
    void gameOver(PuzzleEvents& out);
    void showOverlay(PuzzleEvents& out, Overlay overlay);
    void overlayTick(PuzzleEvents& out);
    void replayTick(PuzzleEvents& out);
    void combatTick(PuzzleEvents& out);
    void clearWholeBoard();
    void combatWrongAnswer(PuzzleEvents& out);
    void combatAfterFail(PuzzleEvents& out, CombatPlayer player, AfterFailedTurn after, bool timed_out);
    void combatUnanswered(PuzzleEvents& out);

    PuzzleSetup setup_;
    Screen screen_;
    const Clock& clock_;
    Random& random_;
    PuzzleGenerator generator_;
    FlaskPresentation presentation_;
    CombatGame combat_;

    PuzzleState state_ = PuzzleState::waiting_to_start;
    Problem problem_;
    int problem_number_ = 0;
    int unsolvable_count_ = 0;
    std::array<PuzzleSource, kMaxSources> sources_{};
    std::array<Row, 4> rows_{};

    // Step entry.
    int picks_in_step_ = 0;
    bool operation_due_ = false;
    bool busy_ = false;
    bool moving_ = false;
    MoveStage move_stage_ = MoveStage::leaving;
    int moving_source_ = -1;
    int move_step_ = 0;
    bool move_second_ = false;
    int rejected_step_ = 0;
    bool first_number_picked_ = false;
    bool wrong_answer_given_ = false;
    bool erase_shown_ = false;
    bool claim_shown_ = false;
    bool claim_locked_ = false;  // combat: shown but nobody may claim yet

    // Clock and score.
    bool clock_running_ = false;
    double problem_start_ = 0.0;
    double stopped_elapsed_ = 0.0;
    int problem_points_ = 100;
    bool time_bonus_lost_ = false;
    int total_score_ = 0;
    int trial_elapsed_seconds_ = 0;
    bool problem_finished_ = false;  // five numbers: solved, its score no longer changes

    // Hints.
    bool first_hint_offered_ = false;
    bool first_hint_shown_ = false;
    bool first_hint_used_ = false;
    bool second_hint_offered_ = false;
    bool second_hint_shown_ = false;
    bool second_hint_used_ = false;
    bool second_step_begun_ = false;
    bool hint_used_this_game_ = false;
    double second_hint_start_ = 0.0;
    std::string second_hint_text_;

    // Five numbers: the program's third and fourth step.
    std::optional<ReplayPlan> replay_plan_;
    int replay_next_ = 3;
    int replaying_step_ = 0;
    ReplayStage replay_stage_ = ReplayStage::first_operand;

    Overlay overlay_ = Overlay::none;
    double overlay_since_ = 0.0;

    std::optional<GameRecord> record_;
    int final_score_ = 0;
};

} // namespace zentaro
