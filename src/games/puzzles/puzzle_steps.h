#pragma once
#include "games/puzzles/board.h"
#include "games/combat/combat.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/step_rules.h"
#include "core/sound.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The numbers on a puzzle board and the steps the player enters: which numbers may be
// picked, the move of a picked number into its row, the operation, undoing a step. What a
// board draws of a problem in play is here; the flow of the game around it is PuzzleGame.

namespace zentaro {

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
    sound,               // cue
    praise,              // one of the praise cues
    number_revealed,     // value: 1..N a given number, N+1 the target
    problem_shown,       // every number is out; the clock runs
    refused,             // refusal
    picked,              // source, step, second
    number_arrived,      // step, second: the operand stands in its row
    operation_chosen,    // step, value = operation 1..4
    step_worked,         // step, value: the answer stands on the board
    step_judged,         // step, on_track
    step_undone,         // step, second: by Erase
    hint_offered,        // value 1 or 2
    hint_opened,         // value 1 or 2, text
    claim_judged,        // on_track: the problem had no solution
    problem_solved,      // value: the points the problem added (combat: the point)
    replay_offered,      // step 3 or 4
    replay_stage,        // step, value: the replay stage
    turn_taken,          // combat: player
    turn_failed,         // combat: player, timed_out, value: AfterFailedTurn
    problem_unanswered,  // combat: nobody answered
    overlay_shown,       // overlay
    overlay_hidden,      // overlay
    game_over,           // value: the final score; text: a combat game's winner
};

struct PuzzleEvent {
    explicit PuzzleEvent(PuzzleEventKind k, int step_ = 0, int value_ = 0) : kind(k), step(step_), value(value_) {}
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

void addSound(PuzzleEvents& out, Cue cue);

// A number on the board: a given square or a step's answer.
struct PuzzleSource {
    int value = 0;
    bool shown = false;
    bool available = false;  // green: not used by a step
    bool pickable = false;   // this step may take it now (the hand pointer)
};

struct PuzzleRow {
    Operand first;           // source -1: not picked yet
    Operand second;
    int operation = 0;       // 1..4 once chosen
    bool titled = false;     // its title is on view (the step being entered, or done)
    bool choosing = false;   // the four operation choices are on view
};

// The hint offers and what the player opened.
struct PuzzleHints {
    bool first_offered = false;
    bool first_shown = false;
    bool first_used = false;
    bool second_offered = false;
    bool second_shown = false;
    bool second_used = false;
    bool second_step_begun = false;
    bool used_this_game = false;
    double second_start = 0.0;  // when the second hint's wait began; 0: not yet
    std::string second_text;
};

struct PuzzleSteps {
    static constexpr int kMaxSources = 9;  // five squares and four step answers

    explicit PuzzleSteps(Screen s) : screen(s) {}

    Screen screen;
    std::array<PuzzleSource, kMaxSources> sources{};
    std::array<PuzzleRow, 4> rows{};
    int picks_in_step = 0;
    bool operation_due = false;
    bool busy = false;  // the hourglass: picks wait
    bool moving = false;
    MoveStage move_stage = MoveStage::leaving;
    int moving_source = -1;
    int move_step = 0;
    bool move_second = false;
    int rejected_step = 0;  // a wrong step waits for its click
    bool first_number_picked = false;
    bool wrong_answer_given = false;
    bool erase_shown = false;
    bool claims_offered = false;  // the game's level gives unsolvable problems
    bool claim_shown = false;
    bool claim_locked = false;    // combat: shown but nobody may claim yet
    PuzzleHints hints;

    int numberCount() const { return zentaro::numberCount(screen); }
    int stepsEntered() const { return zentaro::stepsEntered(screen); }
    // Five numbers show the program's third and fourth answers too.
    int sourceCount() const { return numberCount() + (screen == Screen::threeDS ? 4 : stepsEntered()); }
    int answerSource(int step) const { return numberCount() + step - 1; }
    bool isSquare(int source) const { return source < numberCount(); }
    bool green(int source) const;
    int currentStep() const;
    PuzzleSource& at(int source) { return sources[static_cast<std::size_t>(source)]; }
    PuzzleRow& row(int step) { return rows[static_cast<std::size_t>(step - 1)]; }
    const PuzzleRow& row(int step) const { return rows[static_cast<std::size_t>(step - 1)]; }

    // A fresh problem: nothing on the board.
    void reset();
    // A pick; true when the number starts to move, false when it was refused (told in `out`).
    bool pick(PuzzleEvents& out, int source);
    bool chooseOperation(PuzzleEvents& out, int step, int operation);
    // One fast tick of a moving number; true when a second operand arrived (the step is
    // then worked: see work()).
    bool moveTick(PuzzleEvents& out);
    // The step whose second operand arrived, worked out and its answer on the board.
    WorkedStep work(PuzzleEvents& out, int step);
    // The green numbers besides `except`, for the judge.
    std::vector<Operand> greenOperands(int except) const;
    // The worked step judged on the board as it now stands: a wrong step waits for its
    // click, a good one opens the next row. A step that solves the problem is left as it
    // is: what follows belongs to the game.
    // A good first step on four and five numbers starts the second hint's wait at `now`.
    StepVerdict judge(PuzzleEvents& out, int step, const WorkedStep& worked, int target, double now);
    // The hint offers due now: the first while no number is picked, the second after a
    // good first step (four and five numbers), each once the hint delay has passed.
    // `problem_elapsed` is empty while the problem's clock stands.
    void offerHints(PuzzleEvents& out, std::optional<double> problem_elapsed, double now, int hint_delay);
    // The hint on offer opened; false when it is not on offer.
    bool openHint(int which);
    // The problem is over: no hint stays on offer or on view.
    void closeHints();
    // A right no-solution claim: the first row goes, and nothing is on offer any more.
    void claimAccepted();
    // Combat: nobody answered. Nothing more is picked or claimed; the first step is shown.
    void problemUnanswered();
    void accept(int step);  // on track, not yet solved
    void reject(int step);  // a wrong step: it waits for its click
    void undo(PuzzleEvents& out, int step, bool by_erase);
    // The step being entered, undone; false when Erase is not on view.
    bool erase(PuzzleEvents& out);
    void clearRow(int step);
    void pointHandsForStep(int step);
    // After a failed combat turn: every row empty, every given number green again.
    void clearWholeBoard();
    void lockAll();

private:
    void unevenDivision(PuzzleEvents& out, int step, int source);
};

} // namespace zentaro
