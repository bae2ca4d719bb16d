#pragma once
#include "play/game_controller.h"
#include "games/puzzles/generator.h"
#include "ui/screens/main_screen.h"
#include "ui/boards/warmups/warmup_board_view.h"
#include "games/warmups/warmup_game.h"

class QTimer;

namespace zentaro {

class GameMenus;
class SettingsMenus;

// What tests and the other screens read of a game under way.
struct WarmupBoard {
    WarmupProblem problem;
    int warmup_problem_count = 0;
    bool presentation_running = false;
    bool answering = false;        // the problem clock runs (until the tick after the solution)
    bool problem_unsolved = false;
    int problem_score = 100;
    bool game_over = false;
    int beeps = 0;
};

// `Multiple_Choice_form`: the basic (game_code -2..-5), intermediate (-1) and advanced (0)
// multiple-choice warm-ups, a ten-problem game or a 60-second time trial. The game is a
// `WarmupGame`; this screen turns clicks, keys and timer ticks into its actions and draws
// what it says happened on a `WarmupBoardView`.
class WarmupScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit WarmupScreen(ShellContext& context);

    static bool hasScreen(int game_code) { return isWarmupGameCode(game_code); }

    WarmupBoard board() const;
    const WarmupGame& game() const { return game_; }

    // Timer1 (70 ms) and Timer2 (100 ms) only call these.
    void onFastTick();
    void onSlowTick();
    QTimer* fastTimer() const { return fast_timer_; }
    QTimer* slowTimer() const { return slow_timer_; }

    // The longest tick handled so far, in microseconds of this thread's processor time.
    double longestTickMicros() const { return longest_tick_us_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (warmup_screen_build.cpp).
    void buildMenus();
    void connectControls();
    void runLoadSequence();

    // Keyboard play and screen readers (warmup_screen_keys.cpp).
    void setUpAccess();
    void refreshAccess();
    QString choiceName(int square) const;
    void moveAmongChoices(int delta);

    // Input (warmup_screen.cpp).
    void onStartClicked();
    void onGivenClicked();
    void onChoicePressed(int choice);
    void onChoiceClicked(int choice);
    void onSignClicked();

    // Drawing what the game says happened (warmup_screen.cpp).
    void draw(const WarmupEvents& events);
    void draw(const WarmupEvent& event);
    void drawProblemStarted(int count);
    void drawPopped(const WarmupEvent& e);
    void drawPresentationEnded();
    void drawWrong(const WarmupEvent& e);
    void drawRight(const WarmupEvent& e);
    void drawSolution(const WarmupEvent& e);
    void drawSolved();
    void drawHint(const WarmupEvent& e);
    void drawFinished(const WarmupEvent& e);
    void drawGameOver(const WarmupEvent& e);
    void drawShowScores();
    void drawPanelTimeout();

    void reopen();
    void setFlaskShown(bool on);
    void setScoreCaption(int score);
    bool basic() const { return isBasicWarmup(game_.gameCode()); }

    ClockSeedSource seeds_;
    WarmupGame game_;
    WarmupBoardView view_;
    GameController controller_;  // speech, cues and the log line
    double longest_tick_us_ = 0.0;

    QTimer* fast_timer_ = nullptr;
    QTimer* slow_timer_ = nullptr;
    GameMenus* game_menus_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;
};

} // namespace zentaro
