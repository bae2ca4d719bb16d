#pragma once
#include "games/flask/flask_presentation.h"
#include "games/puzzles/generator.h"  // SeedSource
#include "core/app_state.h"
#include "core/clock.h"
#include "core/random.h"
#include "core/results_log.h"  // GameRecord
#include "games/warmups/warmup_generator.h"
#include "games/warmups/warmup_rules.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// One multiple-choice warm-up game without a window: the ten problems or the 60-second time
// trial, the flask presentation's pops and pauses, the choices, the hint, the scores, the
// two clocks and the record the results log gets.
//
//   WarmupGame game(state, clock, random, seeds);   // state.game_code -5..0, time_trial
//   auto events = game.next();                      // the start button
//   events = game.fastTick();                       // every 70 ms; game.slowTick() every 100 ms
//   events = game.pickChoice(2);                    // squares 2..6 are the five choices
//
// Every action returns what happened, in order; a board draws it, a test reads it. The
// model reads `hint_delay` from the state at each tick (the Settings menu may change it
// during a game); game code and game kind are fixed for the game's life.

namespace zentaro {

// Where a warm-up game stands, in the puzzle game's words (PuzzleState) where they mean the
// same; the puzzle game has no moment like `judged` or `left`.
enum class WarmupState {
    waiting_to_start,  // before the first start click
    presenting,        // the numbers pop out of the flask
    answering,         // the choices are open and the problem clock runs
    judged,            // solved; the next fast tick closes the problem
    problem_over,      // "Next Problem" waits
    game_over,         // the record is made; "show scores" waits
    left,              // "show scores" was pressed, or the screen went away (stop)
};

struct WarmupEvent {
    enum class Kind {
        problem_started,   // count: the new problem's number; the board is cleared
        number_revealed,   // square 0..6 shows value (a pop of the flask)
        sign_shown,        // op 1..4 appears in the sign block
        equal_shown,
        question_shown,    // the "?" answer square
        problem_shown,     // every number is out; the choices open and the clock runs
        explained,         // text: where to click instead (always: the beep ignores sound_on)
        beeped,            // always: the beep ignores sound_on
        choice_wrong,      // square, score: the halved problem score
        answer_right,      // square, value, op: basic and intermediate
        solution_found,    // square, value, op, row (chalk row), more (solutions left)
        quotient_row,      // value: advanced n x 1 also writes n / 1 in row 3
        problem_solved,    // the last solution of an advanced problem (praise)
        hint_offered,      // op: the answer's sign; first: the first tick of the hint's second
        time_left,         // value: seconds left in a time trial ("Time Left 0" at 0)
        bonus,             // value: the time bonus; score: 100 + bonus
        problem_finished,  // score: what it added; total, average (-1 in a time trial), more
        game_over,         // record: the results-log line
        show_scores,       // "show scores" pressed
        start_blink,       // black: the start caption turns black (else yellow)
        signs_restored,    // advanced: the sign block is back 3 s after a solution
        cheer,             // one second into the game-over panel
        panel_timeout,     // eight seconds into the game-over panel
    };
    Kind kind = Kind::problem_started;
    int square = -1;
    int value = 0;
    int op = 0;
    int score = 0;
    int total = 0;
    int average = -1;
    int row = -1;
    int count = 0;
    bool more = false;
    bool first = false;
    bool always = false;
    bool black = false;
    std::string text;
    GameRecord record{};
};
using WarmupEvents = std::vector<WarmupEvent>;

class WarmupGame {
public:
    WarmupGame(const AppState& state, const Clock& clock, Random& random, SeedSource& seeds);

    // Actions.
    WarmupEvents next();                 // the start button: start, "Next Problem", "show scores"
    WarmupEvents pickChoice(int square); // 2..6
    WarmupEvents clickGiven();           // a click on one of the two given numbers
    WarmupEvents clickSign();            // a click on a sign picture
    WarmupEvents fastTick();             // Timer1, 70 ms
    WarmupEvents slowTick();             // Timer2, 100 ms
    void stop();                         // the screen goes away mid-game

    // State.
    WarmupState state() const { return state_; }
    bool startOffered() const;           // the start button is on the board
    bool choicesOpen() const { return state_ == WarmupState::answering; }
    bool squareFound(int square) const;  // advanced: a solution already clicked
    const WarmupProblem& problem() const { return problem_; }
    const FlaskPresentation& presentation() const { return presentation_; }
    int gameCode() const { return game_code_; }
    bool timeTrial() const { return time_trial_; }
    int problemCount() const { return warmup_problem_count_; }
    int problemScore() const { return problem_score_; }
    int shownScore() const { return shown_score_; }
    int totalScore() const { return total_score_; }
    int trialElapsedSeconds() const { return trial_elapsed_seconds_; }
    int answerOperation() const { return answer_operation_; }
    const std::array<bool, 4>& operationsFound() const { return operations_found_; }
    // The sign a basic game shows, or the operation of a value of this problem.
    int operationShownFor(int value) const;
    // The results-log line, once the game is over.
    const std::optional<GameRecord>& finalRecord() const { return record_; }

    static constexpr int kFlaskStep = 53;

private:
    enum class Reveal { plus, minus, times, divide, equal, answer };
    struct PendingReveal {
        Reveal what;
        double pause;
    };

    void startProblem(WarmupEvents& out);
    void presentationTick(WarmupEvents& out);
    bool runPendingReveals(double t, WarmupEvents& out);
    void wrongPick(int square, WarmupEvents& out);
    void rightPick(int square, WarmupEvents& out);
    void solutionPick(int square, WarmupEvents& out);
    void offerHint(WarmupEvents& out);
    void finishProblem(WarmupEvents& out);
    void enterWaitingForStart(WarmupState state);
    double elapsed() const;
    double now() const { return clock_.secondsSinceMidnight(); }

    const AppState& app_;
    const Clock& clock_;
    Random& random_;
    SeedSource& seeds_;
    const int game_code_;
    const bool time_trial_;

    WarmupState state_ = WarmupState::waiting_to_start;
    WarmupProblem problem_;
    FlaskPresentation presentation_;
    std::deque<PendingReveal> pending_;
    double last_reveal_time_ = 0.0;
    int warmup_problem_count_ = 0;
    double problem_start_time_ = 0.0;
    int problem_score_ = 100;
    bool time_bonus_lost_ = false;
    bool hint_said_ = false;
    int shown_score_ = 0;  // what score_label shows: what the problem adds when solved
    int total_score_ = 0;
    TrialTime trial_time_;
    int trial_elapsed_seconds_ = 0;
    int answer_operation_ = 0;
    int solutions_found_ = 0;
    std::array<bool, 4> operations_found_{};
    std::array<bool, 7> square_found_{};
    bool restore_pending_ = false;
    int restore_ticks_ = 0;
    int blink_ticks_ = 0;
    int game_over_ticks_ = 0;
    bool panel_open_ = false;
    std::optional<GameRecord> record_;
};

} // namespace zentaro
