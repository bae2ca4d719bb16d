#pragma once
// SideGameScreen: the game-screen mechanics that `number_prop_form` (tovanix) and
// `series_form` (fendorra) share.
//
// How a game screen derives from it:
//   1. Build a SideGameSetup for the current game_code (bonus rule, trial seconds, combat
//      limits, flask, timer periods, well-done ending) and pass it, with the screen itself
//      as its SideBoard, to the constructor. The base builds the common controls on board():
//      the start button (SideStartButton), status bar, instruction_label, correct_image,
//      chalk board with the game-over panel, combat panel with "Skip Problem", the flask
//      (bottle_image, run by the GameController), Timer1 and Timer2.
//   2. In the derived constructor build the screen's own controls on board() and its menus
//      (its Level menu first, then menus_.build() with its Help and Glossary items),
//      then call finishLoad() last.
//   3. Implement the SideBoard hooks (side_board.h): resetProblem() clears the own controls
//      for a new problem, drawProblem() makes the problem, revealTick() runs one Timer1 step
//      of the reveal and calls finishReveal() when it is done, and the combat hooks say how
//      the own answer controls follow the buzzers (setAnswersClickable, onBuzzedIn,
//      showRightAnswer).
//   4. Judge the player's answers in the derived screen and report them with
//      wrongAnswerPenalty() / markSolved() (one-player games) or combatFlow().right() / .miss()
//      (combat). The SideGame model returns what happened and the screen plays it: Timer1
//      closes the problem, adds its score and tests for game over; the controller writes the
//      results log line and the screen moves on to the score screen.
// Tests drive the clocks with onFastTick() (Timer1) and onSlowTick() (Timer2).

#include "games/flask/flask_presentation.h"
#include "play/game_controller.h"
#include "ui/screens/main_screen.h"
#include "core/results_log.h"
#include "ui/boards/sidegame/side_game_widgets.h"
#include "ui/boards/sidegame/side_combat_panel.h"
#include "games/sidegame/side_game.h"
#include "ui/boards/sidegame/side_board.h"
#include "ui/boards/sidegame/side_combat_flow.h"
#include "ui/boards/sidegame/side_game_keys.h"
#include "ui/boards/sidegame/side_game_menus.h"
#include "ui/boards/sidegame/side_start_button.h"
#include "ui/boards/sidegame/side_status_bar.h"
#include "games/sidegame/side_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace zentaro {

class FlaskWidget;
class SettingsMenus;
struct AppState;

// The kind of game being played (state.game_type_name, kept in English for the results log),
// in the player's language, for the window title.
QString gameTypeName(const AppState& state);

struct SideGameSetup {
    QString program_name;              // "Tovanix": the About item and box
    TimeBonusRule bonus;
    int trial_seconds = 120;
    CombatOptions combat = sideCombatOptions(5, 10);
    bool combat_available = true;      // combat may be chosen at this game_code
    QString combat_refused_title;      // the message when it may not
    QString combat_refused_text;
    int fast_interval_ms = 100;        // Timer1
    int slow_interval_ms = 100;        // Timer2
    FlaskGeometry flask;
    int flask_step = 53;
    QString combat_well_done_end;  // after "Well Done, Player P!!!"
    bool buzz_only_after_reveal = false;  // fendorra ignores buzzers during the reveal
    bool buzz_hides_skip = false;         // fendorra hides "Skip Problem" while answering
    QSize board_size{680, 500};
};

// The flask reveal's own counters (the game's flow is SideGame's).
struct RevealState {
    int flask_step = 53;
    int squares_popped = 0;
    int shake_seed = 0;
};

class SideGameScreen : public MainScreen {
    Q_OBJECT
    friend class SideCombatFlow;  // the combat half works the same controls and model
public:
    // `board` is the derived screen itself; the screen calls it only once built.
    SideGameScreen(ShellContext& context, const char* objectName, SideGameSetup setup, SideBoard& board);
    ~SideGameScreen() override;

    void onFastTick();  // Timer1: reveal, clocks, closing a problem
    void onSlowTick();  // Timer2: blinking, game-over cue, combat clocks
    QTimer* fastTimer() const { return fast_timer_; }
    QTimer* slowTimer() const { return slow_timer_; }

    const SideGame& game() const { return game_; }
    const RevealState& reveal() const { return reveal_; }
    const SideGameSetup& setup() const { return setup_; }
    bool isCombat() const;
    // "start", "Next Problem", "show scores" or "Play Again".
    const SideStartButton& startButton() const { return start_button_; }
    // Speech, cues, beeps, the log line and the flask (bottle_image), as every game screen has them.
    GameController& controller() { return controller_; }
    const GameController& controller() const { return controller_; }
    // Options, Settings, Help and Exit.
    const SideGameMenus& menus() const { return menus_; }

    // The start button's click, as a player's click on start_image does it.
    void onStartClicked();

    // Reloads the screen: a fresh game with the state's level and kind of game.
    void reopen();

    // Keyboard play (the screen's key map, Help > Keyboard): Space or Enter press the control
    // that has the focus; Enter elsewhere presses the big button; a digit picks an answer by
    // its position; the arrows move between the answer controls. Keys call the click handlers.

protected:
    // Combat: the buzzers, a player's right or wrong answer, the steal and the skip.
    SideCombatFlow& combatFlow() { return combat_flow_; }

    // --- What the base offers ---
    QWidget* board() const { return board_; }
    RevealState& revealState() { return reveal_; }
    void finishLoad();
    void finishReveal();
    // One-player wrong answer: halve, freeze the bonus, captions. zero: the score becomes 0.
    void wrongAnswerPenalty(bool zero = false);
    void markSolved();
    void say(const QString& text);             // instruction_label, visible, announced
    void showInstruction(const QString& text); // the same, told to screen readers by the caller
    void sayOnYellow(const QString& text);     // instruction_label on a yellow back
    void beep() { controller_.beep(); }
    // The flask: its squares home and `pops` pops to make (none: it only shakes).
    void startFlask(int pops);
    void setWindowPointer(Pointer pointer);
    void showTotalLabel();
    double now() const;
    double sinceAnswerable() const;

    // The answer box's Enter and buzzers, the beeping combat labels; derived screens chain to it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Shared controls, named as in the design.
    QLabel* instruction_label = nullptr;
    QLabel* correct_image = nullptr;
    SideStatusBar status_bar_;      // level, problem, average or clock, bonus, score, total
    QFrame* chalk_board = nullptr;
    QLabel* advanced_well_done_label = nullptr;
    QLabel* advanced_game_over_label = nullptr;
    QLabel* score_not_saved_label = nullptr;  // on the chalk board when the log line failed
    SideStartButton start_button_;
    SideCombatPanel combat_panel_;
    SideGameMenus menus_;  // built by the derived screen after its own Level menu  // the players' names, points, press lines and "Skip Problem"

    SideGameSetup setup_;

private:
    void buildCommonControls();
    void startProblem();
    void trialAndBonusClocks();
    // Plays what the game says happened, in order.
    void play(const SideEvents& events);
    void drawClosed(bool over);
    SideGameRules rulesFor(const AppState& s) const;
    void gameOver();
    void leaveForScores();
    void installInput();

    SideBoard& side_board_;
    SideGame game_;
    SideCombatFlow combat_flow_{*this};
    SideGameKeys keys_{*this, [this] { return side_board_.answerControls(); }};  // the input table and the focus
    RevealState reveal_;
    GameController controller_;
    bool key_preview_ = false;
    bool last_problem_ = false;  // the time trial's clock says "Last problem!"

    QWidget* board_ = nullptr;
    QTimer* fast_timer_ = nullptr;
    QTimer* slow_timer_ = nullptr;
};

} // namespace zentaro
