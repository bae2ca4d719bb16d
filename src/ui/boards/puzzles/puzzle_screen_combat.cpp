// The two-player game on threeDM and threeD4: the P and Q keys, the players' labels and
// borders, the answer clocks in the status bar, stealing, skipping and ending a problem
// unanswered. The turns, clocks and points themselves are CombatGame's (combat.h); this
// file shows them.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/flask/trail_overlay.h"
#include "ui/boards/puzzles/combat_help.h"
#include "ui/screens/game_menus.h"
#include "ui/screens/shell_context.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
} // namespace

bool PuzzleScreen::combatGame() const { return table_.combat_item && context().state.combat_game; }

void PuzzleScreen::combatScoreCaptions() {
    const int p = combat_.score(CombatPlayer::p);
    const int q = combat_.score(CombatPlayer::q);
    const QString pScore = table_.screen == Screen::threeD4 ? QStringLiteral("Score  ") : QStringLiteral("Score ");
    combat_panel_->scoreLabel(CombatPlayer::p)->setText(pScore + fromStd(plainForm(p)));
    combat_panel_->scoreLabel(CombatPlayer::q)->setText(QStringLiteral("Score ") + fromStd(plainForm(q)));
    bar_.total_game_score->setText(QStringLiteral("P's Score  ") + fromStd(plainForm(p)));
    bar_.time_bonus->setText(QStringLiteral("Q's Score  ") + fromStd(plainForm(q)));
}

// ---------------------------------------------------------------------------------------
// A problem starts and is shown

void PuzzleScreen::combatNewProblem() {
    combat_.newProblem();
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) combat_panel_->setGrey(pl, false);
    combat_panel_->border(CombatPlayer::p)->hide();
    combat_panel_->border(CombatPlayer::q)->hide();
    bar_.average_score->hide();
    combat_panel_->turnPanel()->hide();
    if (claim_.image) setPointer(claim_.image, Pointer::no_drop);
}

// End of the presentation: both players are asked for their key, unless one already
// pressed it while the numbers were popping out.
void PuzzleScreen::combatProblemShown() {
    if (claim_.image) setPointer(claim_.image, Pointer::no_drop);
    if (!combat_.problemOpen()) {
        // Both turns ran out while the numbers were still popping out: the problem is over.
        board_.problem_clock_running = false;
        showClaim(false);
        return;
    }
    if (combat_.holder() != CombatPlayer::none) {
        combat_panel_->showPlayers(true);
        combatTurnLook();
        return;
    }
    combat_panel_->showPlayers(true);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        combat_panel_->setGrey(pl, combat_.locked(pl));
        combat_panel_->instructions(pl)->setVisible(!combat_.locked(pl));
        combat_panel_->instructions(pl)->raise();
    }
    combat_panel_->skipButton()->setVisible(combat_.skipAllowed());
    combat_panel_->skipButton()->setEnabled(combat_.skipAllowed());
    combat_panel_->skipButton()->raise();
    combat_panel_->showTurn(combat_);
}

// ---------------------------------------------------------------------------------------
// Taking the turn

void PuzzleScreen::combatKey(CombatPlayer player) {
    if (!combat_.takeTurn(player, context().clock.secondsSinceMidnight())) return;
    combatTurnLook();
}

void PuzzleScreen::combatTurnLook() {
    const CombatPlayer holder = combat_.holder();
    const CombatPlayer other = CombatGame::other(holder);
    if (claim_.image) setPointer(claim_.image, Pointer::hand);
    combat_panel_->skipButton()->hide();
    combat_panel_->skipButton()->setEnabled(false);
    bar_.average_score->setText(fromStd(combat_.clockCaption()));
    bar_.average_score->show();
    combat_panel_->border(holder)->show();
    combat_panel_->border(other)->hide();
    combat_panel_->playerLabel(holder)->show();
    combat_panel_->scoreLabel(holder)->show();
    combat_panel_->setGrey(holder, false);
    combat_panel_->setGrey(other, true);
    combat_panel_->border(holder)->raise();
    sayPlain(holder == CombatPlayer::q
                 ? QStringLiteral("Player Q please click on the first number of your solution.")
                 : QStringLiteral("Player P please click on first number of your solution."),
             Backdrop::opaque, table_.message_left, 12);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) combat_panel_->instructions(pl)->hide();
    // While the numbers still pop out of the flask the end of the presentation points them.
    if (!presentation_.running()) {
        for (int i = 0; i < table_.number_count; ++i)
            if (isGreen(i)) setSourcePointer(i, Pointer::hand);
    }
    combat_panel_->showTurn(combat_);
}

// An accepted pick by the turn holder.
void PuzzleScreen::combatPicked() {
    combat_panel_->showPlayers(false);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) combat_panel_->instructions(pl)->hide();
    combat_panel_->border(CombatPlayer::p)->hide();
    combat_panel_->border(CombatPlayer::q)->hide();
    combat_.firstPick(context().clock.secondsSinceMidnight());
}

// ---------------------------------------------------------------------------------------
// The clocks (Timer2)

void PuzzleScreen::combatTick() {
    const CombatTick t = combat_.tick(context().clock.secondsSinceMidnight(), errorLabelShown());
    if (t.event == CombatEvent::turn_timed_out) combatTimedOut(t.player, t.after);
    if (t.event == CombatEvent::steal_expired) {
        combat_panel_->skipButton()->hide();
        combat_panel_->skipButton()->setEnabled(false);
        combatLockWaiting();
        combatEndUnanswered();
    }
    const QString caption = fromStd(combat_.clockCaption());
    if (caption.isEmpty()) {
        bar_.average_score->hide();
    } else {
        bar_.average_score->setText(caption);
        bar_.average_score->show();
    }
    combat_panel_->showTurn(combat_);
}

void PuzzleScreen::combatTimedOut(CombatPlayer player, AfterFailedTurn after) {
    // Whatever the slow player had entered goes: the other player starts from a clean board.
    clearWholeBoard();
    combat_panel_->showPlayers(true);
    sayPlain(player == CombatPlayer::q ? QStringLiteral("Sorry, Player Q, you took too long to answer.")
                                       : QStringLiteral("Sorry, Player P, you took too long to answer."),
             Backdrop::opaque, table_.message_left, 12);
    combatFailLook(player);
    combatAfterFail(after);
}

// A rejected step was clicked away, or a no-solution claim was wrong.
void PuzzleScreen::combatWrongAnswer() {
    const CombatPlayer holder = combat_.holder();
    if (holder == CombatPlayer::none) return;
    clearWholeBoard();
    combat_panel_->showPlayers(true);
    instruction_->hide();
    const AfterFailedTurn after = combat_.failTurn(context().clock.secondsSinceMidnight());
    combatFailLook(holder);
    combatAfterFail(after);
}

void PuzzleScreen::combatFailLook(CombatPlayer player) {
    combat_panel_->border(player)->hide();
    combatScoreCaptions();
    for (int i = 0; i < table_.number_count; ++i) setSourcePointer(i, Pointer::no_drop);
    combat_panel_->setGrey(player, true);
    combat_panel_->skipButton()->hide();
    combat_panel_->skipButton()->setEnabled(false);
}

void PuzzleScreen::combatAfterFail(AfterFailedTurn after) {
    if (after == AfterFailedTurn::problem_over) {
        combatEndUnanswered();
        return;
    }
    combat_panel_->skipButton()->show();
    combat_panel_->skipButton()->setEnabled(true);
    combat_panel_->skipButton()->raise();
    if (table_.claim_button && hasUnsolvableProblems(context().state.game_code)) {
        showClaim(true);
        setPointer(claim_.image, Pointer::no_drop);
    }
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        if (combat_.locked(pl)) continue;
        combat_panel_->instructions(pl)->show();
        combat_panel_->instructions(pl)->raise();
        combat_panel_->setGrey(pl, false);
    }
    bar_.average_score->setText(fromStd(combat_.clockCaption()));
    bar_.average_score->show();
    combat_panel_->showTurn(combat_);
}

// ---------------------------------------------------------------------------------------
// Skipping and ending a problem unanswered

void PuzzleScreen::combatSkip() {
    if (!shown(combat_panel_->skipButton()) || !combat_panel_->skipButton()->isEnabled() || !combat_.skipAllowed()) return;
    context().sounds.play(Cue::click);
    combat_panel_->skipButton()->hide();
    combatLockWaiting();
    combat_.skip();
    combatEndUnanswered();
}

// Every player still asked for his key is told the problem is over.
void PuzzleScreen::combatLockWaiting() {
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        if (!shown(combat_panel_->instructions(pl))) continue;
        combat_panel_->instructions(pl)->hide();
        combat_panel_->border(pl)->hide();
        for (int i = 0; i < table_.number_count; ++i) setSourcePointer(i, Pointer::no_drop);
        combat_panel_->setGrey(pl, true);
    }
}

void PuzzleScreen::combatEndUnanswered() {
    board_.problem_clock_running = false;
    steps_.problemUnanswered();
    drawPointers();
    setWindowPointer(Pointer::normal);
    hint_label_->show();
    hint_label_->raise();
    sayPlain(QStringLiteral("Please click on next problem button."), Backdrop::transparent, table_.message_left, 12);
    start_.label->setText(QStringLiteral("Next Problem"));
    start_.label->setFont(arialFont(12, true));
    showClaim(false);
    combat_panel_->skipButton()->hide();
    bar_.average_score->hide();
    combat_panel_->turnPanel()->hide();
    showStartButton();
}

// After a failed turn nothing of it stays on the board: every row empty, every given number
// green again (the next key press points them).
void PuzzleScreen::clearWholeBoard() {
    steps_.clearWholeBoard();
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows_[static_cast<std::size_t>(k - 1)];
        clearRow(k);
        row.title.setVisible(false);
        row.panel->hide();
        row.first->move(table_.first_left, row.first->y());
        row.second->move(table_.second_left, row.second->y());
    }
    for (int i = 0; i < table_.number_count; ++i) {
        makeAvailable(i);
        setSourcePointer(i, Pointer::no_drop);
        Source& s = sources_[static_cast<std::size_t>(i)];
        s.background->show();
        s.label->show();
        s.label->raise();
    }
    puzzle_square_yellow_->hide();
    operation_yellow_->hide();
    erase_.setVisible(false);
    board_.step_on_track = false;
    second_hint_.setVisible(false);
    if (second_hint_label_) second_hint_label_->hide();
    trail_->clear();
    setWindowPointer(Pointer::normal);
    if (table_.claim_button && hasUnsolvableProblems(context().state.game_code)) {
        showClaim(true);
        setPointer(claim_.image, Pointer::no_drop);
    }
}

// ---------------------------------------------------------------------------------------
// Help > "Combat Game Instructions"

void PuzzleScreen::addCombatHelpItem() {
    ShellContext& c = context();
    QMenu* help = game_menus_->help_menu;
    if (!help) return;
    // The window is the puzzle screens' own; the first screen that offers it tells the program.
    if (!c.canOpen(ScreenId::combat_instructions)) c.setHelpFactory(ScreenId::combat_instructions, makeCombatHelpWindow);
    auto* item = new QAction(QStringLiteral("Combat Game Instructions"), help);
    item->setObjectName("combat_instructions_item");
    help->insertAction(game_menus_->scoring_item ? game_menus_->scoring_item : game_menus_->about_item, item);
    connect(item, &QAction::triggered, this, [this] { context().openHelp(ScreenId::combat_instructions); });
}

} // namespace zentaro
