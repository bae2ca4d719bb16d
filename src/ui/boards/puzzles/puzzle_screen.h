#pragma once
#include "games/puzzles/puzzle_game.h"
#include "play/game_controller.h"
#include "ui/boards/puzzles/puzzle_board_view.h"
#include "ui/boards/puzzles/puzzle_combat_view.h"
#include "ui/boards/puzzles/puzzle_end_view.h"
#include "ui/boards/puzzles/puzzle_keys.h"
#include "ui/boards/puzzles/puzzle_status_bar.h"
#include "ui/boards/puzzles/puzzle_steps_view.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/ui_helpers.h"
#include "ui/screens/main_screen.h"

#include <QPoint>

#include <memory>

class QTimer;

namespace zentaro {

class GameMenus;
class SettingsMenus;

// One of the three puzzle screens (`threeDM`, `threeD4`, `threeDS`), chosen by AppState
// game_code, played from the start button to the score screen. The game is a PuzzleGame:
// every click, key, screen-reader press and timer tick becomes one of its actions, and the
// screen draws on its PuzzleBoardView what the game says happened.
class PuzzleScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit PuzzleScreen(ShellContext& context);
    ~PuzzleScreen() override;

    // game_code 1..12 have a puzzle screen.
    static bool hasScreen(int game_code) { return game_code >= kMinGameCode && game_code <= kMaxGameCode; }

    const PuzzleScreenTable& table() const { return table_; }
    const PuzzleGame& game() const { return *game_; }
    // The numbers and the steps entered: what the board draws.
    const PuzzleSteps& steps() const { return game_->steps(); }
    const CombatGame& combat() const { return game_->combat(); }
    int level() const { return level_; }
    // The number at the end of score_label.
    int shownScore() const { return status_->shownScore(); }

    // The two screen clocks (Timer1, Timer2); their timers only call these.
    void onFastTick();
    void onSlowTick();
    QTimer* fastTimer() const { return fast_timer_; }
    QTimer* slowTimer() const { return slow_timer_; }

    // System beeps asked for (only while sound is on): the hint offers and refused claims.
    int beeps() const { return controller_.beeps(); }

private:
    using Source = PuzzleBoardView::Source;
    using StepRow = PuzzleBoardView::StepRow;

    // Building (puzzle_screen.cpp).
    void buildMenus();
    void runLoadSequence();
    void connectControls();

    // Small helpers.
    void playSounds(const PuzzleEvents& events);

    // Problem flow (puzzle_screen_flow.cpp).
    void onStartClicked();
    void startProblem();
    void prepareBoard();
    void endPresentation();
    void drawHintOffer(int which);
    void drawTick(const PuzzleEvents& events);
    void leaveForScores();
    void reopen();
    void setFlaskShown(bool on);
    void onClaimClicked();
    void onHintClicked(int which);
    void onReplayClicked();

    // The two-player game (puzzle_screen_combat.cpp).
    bool combatGame() const;
    void combatKey(CombatPlayer player);
    void combatSkip();
    void addCombatHelpItem();

    // Step entry (puzzle_screen_steps.cpp).
    void onSourceClicked(int source);
    void onSourcePressed(int source);
    void onOperationClicked(int step, int op);
    void onCoverClicked(int step, bool second);
    void onEraseClicked();
    void onErrorClicked(int step);
    // The second operand arrived: the step worked out and judged, as `events` from `from` say.
    void completeStep(int step, int source, const PuzzleEvents& events, std::size_t from);

    const PuzzleScreenTable& table_;
    GameController controller_;  // the finished game's log line and the beeps
    PuzzleBoardView view_;
    int level_ = 1;
    std::unique_ptr<PuzzleGame> game_;
    std::unique_ptr<PuzzleStatusBar> status_;
    std::unique_ptr<PuzzleCombatView> combat_view_;
    std::unique_ptr<PuzzleStepsView> steps_view_;
    std::unique_ptr<PuzzleEndView> end_view_;

    QTimer* fast_timer_ = nullptr;
    QTimer* slow_timer_ = nullptr;

    GameMenus* game_menus_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;

    PuzzleKeys* keys_ = nullptr;  // keyboard play and screen readers
};

} // namespace zentaro
