#pragma once
#include "games/flask/flask_presentation.h"
#include "play/game_controller.h"
#include "games/combat/combat.h"
#include "ui/boards/puzzles/puzzle_combat_panel.h"
#include "games/puzzles/puzzle_game.h"
#include "games/puzzles/generator.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/scoring.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/kit/board_pictures.h"
#include "ui/screens/main_screen.h"
#include "ui/kit/status_bar.h"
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
    // When GAME_OVER or the bonus box, and correct_image, came on view (seconds since midnight).
    double box_since = 0.0;
    double correct_since = 0.0;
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

    // Left edges of the bonus box's numbers: right-aligned by hand, as their width shrinks.
    static constexpr int kBonusNumberLeft = 381;
    static int bonusNumberLeft(int value);

    // System beeps asked for (only while sound is on): the hint offers and refused claims.
    int beeps() const { return beeps_; }
    TrailOverlay* trail() const { return trail_; }
    const CombatGame& combat() const { return combat_; }

private:
    // Controls of a number source: a given square or a step answer.
    struct Source {
        ClickLabel* label = nullptr;
        QLabel* background = nullptr;    // the black (available) or gray (used) picture
        QFrame* cover = nullptr;         // the cover shape shown while used
        ClickLabel* click_cover = nullptr;  // threeDS: catches and ignores clicks while used
        QFrame* yellow = nullptr;        // the press frame
        int index = 0;
    };
    struct StepRow {
        ShadowedLabel title;
        ClickLabel* first = nullptr;
        ClickLabel* second = nullptr;
        ClickLabel* first_cover = nullptr;
        ClickLabel* second_cover = nullptr;
        QLabel* first_gray = nullptr;
        QLabel* second_gray = nullptr;
        QFrame* first_cover_shape = nullptr;
        QFrame* second_cover_shape = nullptr;
        std::array<QLabel*, 4> operation_pictures{};
        QLabel* equal = nullptr;
        QFrame* panel = nullptr;
        std::array<ClickLabel*, 4> operation_labels{};  // steps the player enters
        QLabel* error_label = nullptr;
        ClickLabel* error_image = nullptr;
        QLabel* error_dark = nullptr;
    };
    // A picture that is clicked, its caption, its pressed shadow and what stands behind it.
    struct ImageButton {
        ClickLabel* image = nullptr;
        ClickLabel* label = nullptr;
        QLabel* shadow = nullptr;     // black copy of the caption, where there is one
        QLabel* dark = nullptr;
        QWidget* backing = nullptr;   // panel behind, where there is one
        void setVisible(bool on) const;
        bool shown() const;
    };

    // Building (puzzle_screen.cpp).
    void buildBoard();
    void buildSources();
    void buildRows();
    void buildButtons();
    void buildStatusBar();
    void buildPictures();
    void buildMenus();
    void runLoadSequence();
    ImageButton makeImageButton(const char* image_name, const char* label_name, const char* dark_name,
                                const QString& caption, const QRect& geometry, const QColor& top,
                                const QColor& bottom, const QFont& font, const QColor& text);
    void connectControls();

    // Small helpers.
    QWidget* boardWidget() const { return board_widget_; }
    bool shown(const QWidget* w) const;
    void say(const Message& message, int left);
    void sayPlain(const QString& text, Backdrop backdrop, int left = -1, int points = 0);
    void setScoreCaption(int score);
    void setTimeBonusText(const QString& text);
    void setWindowPointer(Pointer pointer);
    Pointer windowPointer() const;
    void beep();
    int sourceCount() const;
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
    QRect sourceRect(int source) const;
    void placeBackground(QLabel* picture, const QWidget* over, int dx, int dy, const QColor& fill);
    void setNumberText(QLabel* label, int value, bool shrink_above_99);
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
    void displayTimes();
    bool shownLongEnough(double since, double seconds) const;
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

    // Keyboard play and screen readers (puzzle_screen_keys.cpp).
    void setUpAccess();
    void installInput();
    static CombatPlayer buzzerOf(const QKeyEvent& e);
    void refreshAccess();
    void focusLikelyControl();
    QString sourceName(int source) const;
    void onDigitKey(int digit);
    void pickTyped(bool pause_ended);
    void moveAmongNumbers(int delta);
    void pressOperationKey(int op);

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
    void slideNumber(int source, QPoint destination);
    void wipeNumber(int source, QPoint destination);

    const PuzzleScreenTable& table_;
    GameController controller_;  // the finished game's log line
    int level_ = 1;
    PuzzleBoard board_;
    PuzzleSteps steps_;
    PuzzleGenerator generator_;
    FlaskPresentation presentation_;

    QWidget* board_widget_ = nullptr;
    QTimer* fast_timer_ = nullptr;
    QTimer* slow_timer_ = nullptr;
    int beeps_ = 0;

    std::array<Source, PuzzleSteps::kMaxSources> sources_{};
    std::array<QLabel*, 5> letters_{};
    QLabel* answer_square_ = nullptr;
    QLabel* answer_square_background_ = nullptr;
    QLabel* equal_sign_blue_ = nullptr;
    std::array<StepRow, 4> rows_{};
    QFrame* puzzle_square_yellow_ = nullptr;
    QFrame* operation_yellow_ = nullptr;

    QLabel* instruction_ = nullptr;
    QLabel* hint_label_ = nullptr;
    QLabel* second_hint_label_ = nullptr;
    ImageButton start_, erase_, first_hint_, second_hint_, replay_, claim_;
    QLabel* no_solution_label_ds_ = nullptr;  // threeDS: "NO SOLUTION", never shown

    StatusBar bar_;

    FlaskWidget* bottle_ = nullptr;
    TrailOverlay* trail_ = nullptr;
    QLabel* correct_image_ = nullptr;
    QFrame* game_over_box_ = nullptr;
    QLabel* well_done_label_ = nullptr;
    QFrame* bonus_box_ = nullptr;
    QLabel* congratulations_label_ = nullptr;
    QLabel* your_score_number_ = nullptr;
    QLabel* your_bonus_number_ = nullptr;
    QLabel* your_new_score_number_ = nullptr;

    CombatGame combat_;
    std::unique_ptr<PuzzleCombatPanel> combat_panel_;

    GameMenus* game_menus_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;

    QString typed_digits_;             // digits typed for a number of two or more
    QTimer* digit_timer_ = nullptr;    // the pause that ends a typed number
};

} // namespace zentaro
