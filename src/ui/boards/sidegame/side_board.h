#pragma once
// SideBoard: what a tovanix or fendorra board supplies to the side game screen, which runs the
// flow (start button, clocks, combat, game over) and calls these at its steps. A board
// implements it beside deriving from SideGameScreen and hands itself to the screen's
// constructor:
//
//   class SeriesForm final : public SideGameScreen, public SideBoard { ... };
//   SeriesForm::SeriesForm(ShellContext& c) : SideGameScreen(c, "series_form", setup, *this) {}

#include "games/combat/combat.h"
#include "games/sidegame/side_game.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QWidget;

namespace zentaro {

class InputTable;

class SideBoard {
public:
    virtual ~SideBoard() = default;

    // Clear the screen's own controls for a new problem (start button steps of its own).
    virtual void resetProblem() = 0;
    // Make the problem (after the end-of-game test, only when the game goes on).
    virtual void drawProblem() = 0;
    // Called when the reveal starts (the flask squares are at their home places).
    virtual void startReveal() {}
    // Every Timer1 tick, before the reveal step (fendorra offers its hint here).
    virtual void beforeRevealStep() {}
    // One Timer1 step of the reveal; the screen's finishReveal() ends it.
    virtual void revealTick() = 0;
    // At the end of the reveal, after the common steps: show the answer controls.
    virtual void showAnswerControls() = 0;
    // A live problem is lost without being solved (a wrong typed answer shows its line).
    virtual bool problemLost() const { return false; }
    // The answer controls can (hand) or cannot (no-drop) be used now.
    virtual void setAnswersClickable(bool on) = 0;
    // Combat: the answering player may now answer (type-in controls, pointers).
    virtual void onBuzzedIn(CombatPlayer p) { (void)p; setAnswersClickable(true); }
    // Combat: the top line once `p` buzzed in.
    virtual QString buzzInstruction(CombatPlayer p) const {
        return QCoreApplication::translate("zentaro::SideGameScreen", "Player %1 please click on the correct answer.")
            .arg(QChar(CombatGame::playerLetter(p)));
    }
    // Combat: the answer entry is turned off (a miss, the steal clock ran out, a skip).
    virtual void disableAnswerEntry() {}
    // Combat: the first miss opened the steal (timed_out: the miss was a time-out).
    virtual void onStealOpened(bool timed_out) { (void)timed_out; }
    // Combat: show the right answer without anyone answering it.
    virtual void showRightAnswer(ShowReason reason) = 0;
    // Game over: hide the screen's own answer controls.
    virtual void hideAnswerControls() = 0;
    // Timer2 while the game-over panel shows (ticks from 1).
    virtual void gameOverTick(int ticks) { (void)ticks; }
    // A window title for the current game.
    virtual QString screenTitle() const = 0;
    // The answer controls in reading order (squares, check boxes, the typed answer): the
    // arrows move between the visible ones, and the focus goes to the first when a problem
    // can be answered.
    virtual QList<QWidget*> answerControls() const = 0;
    // The controls a reader meets before and after the answer controls (texts to read).
    virtual QList<QWidget*> readingBefore() const { return {}; }
    virtual QList<QWidget*> readingAfter() const { return {}; }
    // Digit key n (0..9) picks answer n as a click on it would; false when it means nothing here.
    virtual bool pickAnswer(int n) = 0;
    // The screen's own keyboard rows (its answer keys), shown in Help > Keyboard.
    virtual void addAnswerKeys(InputTable& keys) = 0;
    // What a screen reader hears when the problem can be answered: the problem and what to do.
    virtual QString problemAnnouncement() const = 0;
    // Said between "Correct!" and the next instruction when a problem is solved (the rule).
    virtual QString solvedAnnouncement() const { return {}; }
};

} // namespace zentaro
