#pragma once
#include "games/flask/flask_presentation.h"
#include "play/game_controller.h"
#include "games/combat/combat.h"
#include "ui/boards/puzzles/puzzle_board_view.h"
#include "ui/boards/puzzles/puzzle_keys.h"
#include "games/puzzles/puzzle_game.h"
#include "games/puzzles/generator.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/scoring.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/kit/board_pictures.h"
#include "ui/screens/main_screen.h"
#include "ui/kit/ui_helpers.h"

#include <QPoint>

#include <array>
#include <memory>
#include <optional>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace zentaro {

class FlaskWidget;
class GameMenus;
class SettingsMenus;
class TrailOverlay;

// The problem, clock, score and hint state of one puzzle screen (the numbers and steps are
// its PuzzleSteps). It lives as long as the screen: a new game is a freshly loaded screen.
struct PuzzleBoard {
    Problem problem;  // puzzle_numbers, target_number, no_solution_problem, solution_record
    int unsolvable_count = 0;
    int problem_score = 100;
    bool time_bonus_lost = false;
    int total_score = 0;
    int trial_elapsed_seconds = 0;

    // The verdict on the last step entered (the entry itself is the screen's PuzzleSteps).
    bool step_on_track = false;
    bool problem_clock_running = false;
    double problem_start_time = 0.0;

    // Flow and clocks.
    bool problem_finished = false;  // threeDS: solved, its score no longer changes
    // The start caption's blink is a rhythm of its clock's ticks (yellow at 5, black at 8).
    int start_blink_ticks = 0;
    int shown_score = 0;  // the number at the end of score_label
    bool game_over = false;
    bool score_saved = true;

    // threeDS: the program's third and fourth step.
    std::optional<ReplayPlan> replay_plan;
    int replay_step = 0;  // 3 or 4 while that step is being played
    ReplayStage replay_stage = ReplayStage::first_operand;
};

// One of the three puzzle screens (`threeDM`, `threeD4`, `threeDS`), chosen by AppState
// game_code, played from the start button to the score screen.
class PuzzleScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit PuzzleScreen(ShellContext& context);

    // game_code 1..12 have a puzzle screen.
    static bool hasScreen(int game_code) { return game_code >= kMinGameCode && game_code <= kMaxGameCode; }

    const PuzzleScreenTable& table() const { return table_; }
    const PuzzleBoard& board() const { return board_; }
    // The numbers and the steps entered: what the board draws.
    const PuzzleSteps& steps() const { return steps_; }
    int level() const { return level_; }

    // The two screen clocks (Timer1, Timer2); their timers only call these.
    void onFastTick();
    void onSlowTick();
    QTimer* fastTimer() const { return fast_timer_; }
    QTimer* slowTimer() const { return slow_timer_; }

    // System beeps asked for (only while sound is on): the hint offers and refused claims.
    int beeps() const { return beeps_; }
    TrailOverlay* trail() const { return view_.trail; }
    const CombatGame& combat() const { return combat_; }

private:
    using Source = PuzzleBoardView::Source;
    using StepRow = PuzzleBoardView::StepRow;
    using ImageButton = PuzzleBoardView::ImageButton;

    // Building (puzzle_screen.cpp).
    void buildMenus();
    void runLoadSequence();
    void connectControls();

    // Small helpers.
    void setScoreCaption(int score);
    void setWindowPointer(Pointer pointer);
    Pointer windowPointer() const;
    void beep();
    bool isSquare(int source) const { return source < table_.number_count; }
    int answerSource(int step) const { return table_.number_count + step - 1; }
    int sourceValue(int source) const { return steps_.sources[static_cast<std::size_t>(source)].value; }
    bool isGreen(int source) const { return steps_.green(source); }
    void makeAvailable(int source);
    void makeUsed(int source, int step);
    void setSourcePointer(int source, Pointer pointer);
    int currentStep() const { return steps_.currentStep(); }
    bool operationLabelsShown() const;
    bool errorLabelShown() const { return steps_.rejected_step > 0; }
    // Each number's pointer as the step entry says: the hand where a pick is taken now.
    void drawPointers();
    void revealSource(int source, int value);
    void playSounds(const PuzzleEvents& events);

    // Problem flow (puzzle_screen_flow.cpp).
    void onStartClicked();
    void startProblem();
    void prepareBoard();
    void presentationTick();
    void endPresentation();
    void announceProblem();
    QString correctWithScore() const;
    void updateScoreCaptions();
    void offerHints();
    void problemSolved();
    void finishProblem();
    void decideAfterReplay();
    void gameOver();
    void showStartButton();
    void leaveForScores();
    void reopen();
    void setFlaskShown(bool on);
    void showClaim(bool on);
    void onClaimClicked();
    void onFirstHintClicked();
    void onSecondHintClicked();
    void onReplayClicked();
    void replayTick();
    void prepareReplay();
    void blinkStart();
    void trialClock();
    double elapsed() const;
    GameProgress progress() const;

    // The two-player game (puzzle_screen_combat.cpp).
    bool combatGame() const;
    void combatNewProblem();
    void combatProblemShown();
    void combatKey(CombatPlayer player);
    void combatTurnLook();
    void combatPicked();
    void combatTick();
    void combatTimedOut(CombatPlayer player, AfterFailedTurn after);
    void combatWrongAnswer();
    void combatFailLook(CombatPlayer player);
    void combatAfterFail(AfterFailedTurn after);
    void combatSkip();
    void combatEndUnanswered();
    void combatScoreCaptions();
    void combatLockWaiting();
    void clearWholeBoard();
    void addCombatHelpItem();

    // Step entry (puzzle_screen_steps.cpp).
    void onSourceClicked(int source);
    void onSourcePressed(int source);
    void onOperationClicked(int step, int op);
    void onCoverClicked(int step, bool second);
    void onEraseClicked();
    void onErrorClicked(int step);
    void drawRefusal(Refusal why);
    void drawPick(int step, int source, bool second);
    void unevenDivisionRefused(int step, int source, int first_source);
    void moveTick();
    void finishFirstOperandMove(int step);
    void completeStep(int step);
    void judgeStep(int step, const WorkedStep& worked);
    void penalty(int step);
    void hideEmptyRowFrame(int step);
    void clearRow(int step);
    // Letters, target and step rows out of sight and the rows emptied: the board between problems.
    void hideTargetAndSteps();
    void drawUndo(int step, const PuzzleRow& before, bool by_erase);

    const PuzzleScreenTable& table_;
    GameController controller_;  // the finished game's log line
    PuzzleBoardView view_;
    int level_ = 1;
    PuzzleBoard board_;
    PuzzleSteps steps_;
    PuzzleGenerator generator_;
    FlaskPresentation presentation_;

    QTimer* fast_timer_ = nullptr;
    QTimer* slow_timer_ = nullptr;
    int beeps_ = 0;

    CombatGame combat_;

    GameMenus* game_menus_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;

    PuzzleKeys* keys_ = nullptr;  // keyboard play and screen readers
};

} // namespace zentaro
