#pragma once
#include "games/flask/flask_presentation.h"
#include "games/puzzles/generator.h"
#include "ui/kit/board_pictures.h"
#include "ui/screens/main_screen.h"
#include "games/warmups/warmup_generator.h"
#include "games/warmups/warmup_rules.h"

#include <array>
#include <deque>

class QFrame;
class QTimer;

namespace zentaro {

class FlaskWidget;
class GameMenus;
class SettingsMenus;

// The state of one warm-up game; it lives as long as the screen.
struct WarmupBoard {
    WarmupProblem problem;
    int warmup_problem_count = 0;
    bool presentation_running = false;
    double presentation_start_time = 0.0;
    int squares_popped = 0;
    int flask_step = 53;
    bool answering = false;
    double problem_start_time = 0.0;
    bool problem_unsolved = false;
    int problem_score = 100;
    bool time_bonus_lost = false;
    bool hint_said = false;  // the hint is announced once, though its sign is set each tick of its second
    int shown_score = 0;  // the number score_label shows: what the problem adds when solved
    int total_score = 0;
    TrialTime trial_time;
    int trial_elapsed_seconds = 0;
    int answer_operation = 0;
    int solutions_found = 0;
    std::array<bool, 4> operations_found{};
    bool restore_pending = false;
    int restore_ticks = 0;
    int blink_ticks = 0;
    int game_over_ticks = 0;
    bool game_over = false;
    bool score_saved = true;
    int beeps = 0;
};

// `Multiple_Choice_form`: the basic (game_code -2..-5), intermediate (-1) and advanced (0)
// multiple-choice warm-ups, a ten-problem game or a 60-second time trial.
class WarmupScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit WarmupScreen(ShellContext& context);

    static bool hasScreen(int game_code) { return isWarmupGameCode(game_code); }

    const WarmupBoard& board() const { return board_; }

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
    struct ChalkRow {
        QLabel* first = nullptr;
        QLabel* operation = nullptr;
        QLabel* second = nullptr;
        QLabel* equal = nullptr;
        QLabel* answer = nullptr;
        void setVisible(bool on) const;
    };
    // What the presentation does after a pop, each after its own pause (seconds).
    enum class Reveal { plus, minus, times, divide, equal, answer };
    struct PendingReveal {
        Reveal what;
        double pause;
    };

    // Building (warmup_screen_build.cpp).
    void buildBoard();
    void buildSquares();
    void buildSigns();
    void buildStartButton();
    void buildChalkBoard();
    void buildStatusBar();
    void buildMenus();
    void connectControls();
    void runLoadSequence();

    // Keyboard play and screen readers (warmup_screen_keys.cpp).
    void setUpAccess();
    void refreshAccess();
    QString choiceName(int square) const;
    void moveAmongChoices(int delta);

    // Flow (warmup_screen.cpp).
    void onStartClicked();
    void startProblem();
    void presentationTick();
    bool runPendingReveals(double now);
    void reveal(Reveal what);
    void endPresentation();
    void onGivenClicked();
    void onChoicePressed(int choice);
    void onChoiceClicked(int choice);
    void onSignClicked();
    void wrongClick(int choice);
    void rightClick(int choice);
    void solutionFound(int choice);
    void writeChalkRow(int row, int first, int op, int second, int value);
    void showOnlySign(int op);
    void placeSignsInBlock();
    void offerHint();
    void trialClock();
    void updateTimeBonus();
    void finishProblem();
    void gameOver();
    void blinkStart();
    void restoreSigns();
    void gameOverPanelTick();
    void reopen();
    void setFlaskShown(bool on);
    void setStartVisible(bool on);
    // `spoken`: screen readers hear it (false where a fuller announcement follows).
    void say(const QString& text, bool opaque, bool spoken = true);
    void setScoreCaption(int score);
    void beep(bool always);
    void hideChoices();
    double elapsed() const;
    double now() const;
    bool shown(const QWidget* w) const { return w && !w->isHidden(); }
    QLabel* signOf(int op) const { return signs_[static_cast<std::size_t>(op - 1)]; }

    WarmupBoard board_;
    ClockSeedSource seeds_;
    FlaskPresentation presentation_;
    std::deque<PendingReveal> pending_;
    double last_reveal_time_ = 0.0;
    double longest_tick_us_ = 0.0;

    QWidget* board_widget_ = nullptr;
    QTimer* fast_timer_ = nullptr;
    QTimer* slow_timer_ = nullptr;

    std::array<ClickLabel*, 7> squares_{};     // puzzle_square 0..6
    std::array<QLabel*, 7> backgrounds_{};     // puzzle_square_background 0..6
    std::array<QLabel*, 7> red_x_{};           // Big_red_X 2..6 at [2..6]
    QFrame* yellow_frame_ = nullptr;           // puzzle_square_yellow
    QLabel* answer_square_ = nullptr;
    QLabel* answer_background_ = nullptr;
    QLabel* equal_sign_ = nullptr;
    std::array<ClickLabel*, 4> signs_{};       // plus, minus, times, divide
    QLabel* instruction_ = nullptr;
    QLabel* correct_image_ = nullptr;

    QFrame* start_panel_ = nullptr;
    ClickLabel* start_image_ = nullptr;
    QLabel* start_label_ = nullptr;
    QLabel* start_dark_ = nullptr;

    QFrame* chalk_board_ = nullptr;
    QLabel* solutions_label_ = nullptr;
    std::array<ChalkRow, 4> chalk_rows_{};
    QFrame* game_over_panel_ = nullptr;  // advanced_game_over
    QLabel* well_done_label_ = nullptr;

    FlaskWidget* bottle_ = nullptr;

    QLabel* game_level_label_ = nullptr;
    QLabel* problem_number_label_ = nullptr;
    QLabel* average_score_label_ = nullptr;
    QLabel* time_bonus_ = nullptr;
    QLabel* score_label_ = nullptr;
    QLabel* total_game_score_label_ = nullptr;
    QLabel* score_not_saved_ = nullptr;

    GameMenus* game_menus_ = nullptr;
    SettingsMenus* settings_menus_ = nullptr;
};

} // namespace zentaro
