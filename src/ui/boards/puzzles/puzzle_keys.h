#pragma once
#include "games/combat/combat.h"
#include "games/puzzles/puzzle_steps.h"
#include "ui/boards/puzzles/puzzle_board_view.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QTimer;

namespace zentaro {

class MainScreen;

// Keyboard play and screen readers on a puzzle board: one input table for every key (F1
// lists it), the controls' names and key tips, the Tab order, typed numbers, and where the
// focus goes when its control leaves. A key presses the control its click would, so the
// screen's click handlers decide everything.
class PuzzleKeys final : public QObject {
public:
    // What the keys need of the game around them.
    struct Hooks {
        std::function<bool()> combat_game;       // a two-player game is on
        std::function<void(CombatPlayer)> buzz;  // P or Q pressed
    };

    PuzzleKeys(MainScreen& screen, PuzzleBoardView& view, const PuzzleScreenTable& table, const PuzzleSteps& steps,
               Hooks hooks);

    // Names, tips, the Tab order and the keys; F1 and the Help menu's Keyboard item before `before`.
    void install(QMenu* help, QAction* before);
    // After every tick and key: screen readers hear names that changed, the target is named,
    // and the focus never rests on a control that has gone.
    void refresh();

private:
    void installInput(QMenu* help, QAction* before);
    // The player whose buzzer a key is: P or Q as typed, with or without Shift.
    static CombatPlayer buzzerOf(const QKeyEvent& e);
    // The control a player most likely wants next.
    void focusLikelyControl();
    QString sourceName(int source) const;
    void onDigitKey(int digit);
    // Picks the number typed so far: at once when no longer available number begins with it,
    // otherwise when the pause after the last digit ends (or Enter presses the focused one).
    void pickTyped(bool pause_ended);
    void moveAmongNumbers(int delta);
    void pressOperationKey(int op);

    MainScreen& screen_;
    PuzzleBoardView& view_;
    const PuzzleScreenTable& table_;
    const PuzzleSteps& steps_;
    Hooks hooks_;
    QString typed_digits_;           // digits typed for a number of two or more
    QTimer* digit_timer_ = nullptr;  // the pause that ends a typed number
};

} // namespace zentaro
