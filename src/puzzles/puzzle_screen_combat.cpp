// The two-player game on threeDM and threeD4: the P and Q keys, the players' labels and
// borders, the answer clocks in the status bar, stealing, skipping and ending a problem
// unanswered. The turns, clocks and points themselves are CombatGame's (combat.h); this
// file shows them.
#include "puzzles/puzzle_screen.h"

#include "flask/trail_overlay.h"
#include "puzzles/combat_help.h"
#include "shell/game_menus.h"
#include "shell/shell_context.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
// A player who may play the current problem: yellow on black; locked out: greyed.
const QColor kLockedGrey(0xE0, 0xE0, 0xE0);
const QColor kLockedText(150, 150, 150);
} // namespace

// A screen plays combat only when its table has a combat menu item and the program state also asks
// for a combat game; either alone is not enough.
bool PuzzleScreen::combatGame() const { return table_.combat_item && context().state.combat_game; }

// The six combat labels are laid out in pairs: 0 and 1 are the name labels, 2 and 3 the score
// labels, 4 and 5 the instructions. Q takes the even slot of each pair, and any other player
// value, including none, falls to P's slot.
QLabel* PuzzleScreen::playerLabel(CombatPlayer player) const {
    return combat_labels_[player == CombatPlayer::q ? 0 : 1];
}
QLabel* PuzzleScreen::playerScoreLabel(CombatPlayer player) const {
    return combat_labels_[player == CombatPlayer::q ? 2 : 3];
}
QLabel* PuzzleScreen::playerInstructions(CombatPlayer player) const {
    return combat_labels_[player == CombatPlayer::q ? 4 : 5];
}
QFrame* PuzzleScreen::playerBorder(CombatPlayer player) const {
    return combat_borders_[player == CombatPlayer::q ? 0 : 1];
}

// Only the name and score labels change colour; the instructions and the border are left as they
// are.
void PuzzleScreen::setPlayerGrey(CombatPlayer player, bool grey) {
    for (QLabel* l : {playerLabel(player), playerScoreLabel(player)}) {
        setFill(l, grey ? kLockedGrey : colours::black);
        setTextColour(l, grey ? kLockedText : colours::yellow);
    }
}

// Only slots 0 to 3, the names and scores, are toggled; the instructions in slots 4 and 5 are
// shown and hidden by their callers. Visible borders are raised after the labels so that they stay
// on top of them.
void PuzzleScreen::showPlayerLabels(bool on) {
    for (std::size_t i = 0; i < 4; ++i) {
        combat_labels_[i]->setVisible(on);
        if (on) combat_labels_[i]->raise();
    }
    for (QFrame* b : combat_borders_)
        if (!b->isHidden()) b->raise();
}

// In a combat game the status bar's total-score and time-bonus labels are reused to show P's and
// Q's scores. With P at 30, the first reads "P's Score  " followed by plainForm(30). On threeD4,
// P's own caption has two spaces, presumably to line up with its layout.
void PuzzleScreen::combatScoreCaptions() {
    const int p = combat_.score(CombatPlayer::p);
    const int q = combat_.score(CombatPlayer::q);
    const QString pScore = table_.screen == Screen::threeD4 ? QStringLiteral("Score  ") : QStringLiteral("Score ");
    playerScoreLabel(CombatPlayer::p)->setText(pScore + fromStd(plainForm(p)));
    playerScoreLabel(CombatPlayer::q)->setText(QStringLiteral("Score ") + fromStd(plainForm(q)));
    total_game_score_label_->setText(QStringLiteral("P's Score  ") + fromStd(plainForm(p)));
    time_bonus_->setText(QStringLiteral("Q's Score  ") + fromStd(plainForm(q)));
}

// The large panel beside the board: whose turn it is and his seconds, or who may steal.
void PuzzleScreen::showTurnPanel() {
    // The panel's text and style are chosen from three cases: a turn holder, a running steal, or
    // neither. With neither, the text stays empty and the panel is hidden.
    const CombatPlayer holder = combat_.holder();
    QString text;
    QString style;
    if (holder != CombatPlayer::none) {
        // For example, P holding the turn with 12 seconds left gives "P's turn" on one line and
        // "12" on the next.
        text = QStringLiteral("%1's turn\n%2").arg(holder == CombatPlayer::p ? 'P' : 'Q').arg(combat_.secondsLeft());
        style = QStringLiteral("background: black; color: yellow; border: 5px solid rgb(0,255,0); border-radius: 10px;");
    } else if (combat_.stealRunning()) {
        // The thief is worked out from the locks: if P is locked out, Q may steal; otherwise the
        // panel names P.
        const CombatPlayer thief = combat_.locked(CombatPlayer::p) ? CombatPlayer::q : CombatPlayer::p;
        text = QStringLiteral("%1 may\nsteal: %2").arg(thief == CombatPlayer::p ? 'P' : 'Q').arg(combat_.secondsLeft());
        style = QStringLiteral("background: rgb(150,0,0); color: white; border: 5px solid rgb(255,200,0);"
                               " border-radius: 10px;");
    }
    if (text.isEmpty()) {
        turn_panel_->hide();
        return;
    }
    turn_panel_->setText(text);
    // The rule is scoped by the object name combat_turn_panel, so it applies only to a label with
    // that name and not to other QLabels inside it.
    turn_panel_->setStyleSheet(QStringLiteral("QLabel#combat_turn_panel { %1 }").arg(style));
    turn_panel_->show();
    turn_panel_->raise();
}

// ---------------------------------------------------------------------------------------
// A problem starts and is shown

void PuzzleScreen::combatNewProblem() {
    // CombatGame is reset first; the screen then clears every trace of the last problem's turns:
    // no grey, no borders, no clock caption and no turn panel.
    combat_.newProblem();
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) setPlayerGrey(pl, false);
    for (QFrame* b : combat_borders_) b->hide();
    average_score_label_->hide();
    turn_panel_->hide();
    // The claim image gets the no-drop pointer because nobody may claim before a turn is taken.
    if (claim_.image) setPointer(claim_.image, Pointer::no_drop);
}

// End of the presentation: both players are asked for their key, unless one already
// pressed it while the numbers were popping out.
void PuzzleScreen::combatProblemShown() {
    if (claim_.image) setPointer(claim_.image, Pointer::no_drop);
    // problemOpen() going false during the presentation means both turns ended before the problem
    // was fully shown. The clock is stopped and the claim hidden, and nothing asks for a key.
    if (!combat_.problemOpen()) {
        // Both turns ran out while the numbers were still popping out: the problem is over.
        board_.problem_clock_running = false;
        showClaim(false);
        return;
    }
    // A key pressed while the numbers were still popping out already gave a turn, so the board
    // goes straight to the turn holder's look.
    if (combat_.holder() != CombatPlayer::none) {
        showPlayerLabels(true);
        combatTurnLook();
        return;
    }
    showPlayerLabels(true);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        setPlayerGrey(pl, combat_.locked(pl));
        playerInstructions(pl)->setVisible(!combat_.locked(pl));
        playerInstructions(pl)->raise();
    }
    // Whether the skip button appears and works is decided by CombatGame alone.
    skip_problem_->setVisible(combat_.skipAllowed());
    skip_problem_->setEnabled(combat_.skipAllowed());
    skip_problem_->raise();
    showTurnPanel();
}

// ---------------------------------------------------------------------------------------
// Taking the turn

void PuzzleScreen::keyPressEvent(QKeyEvent* event) {
    // In a combat game a repeated key is swallowed so that a held P or Q cannot retake a turn.
    // Outside combat, every key, repeated or not, goes to the base screen.
    if (!combatGame() || event->isAutoRepeat()) {
        // A held key repeats; only its first press counts.
        if (combatGame()) event->accept();
        else MainScreen::keyPressEvent(event);
        return;
    }
    const QString t = event->text();
    // Only single-character key text can name a player. Anything that maps to no player, including
    // keys with empty or longer text, is passed on to the base screen.
    const CombatPlayer who = t.size() == 1 ? CombatGame::playerOfKey(t.at(0).unicode()) : CombatPlayer::none;
    if (who == CombatPlayer::none) {
        MainScreen::keyPressEvent(event);
        return;
    }
    event->accept();
    combatKey(who);
}

void PuzzleScreen::combatKey(CombatPlayer player) {
    // If CombatGame refuses the turn, the board is left untouched.
    if (!combat_.takeTurn(player, context().clock.secondsSinceMidnight())) return;
    combatTurnLook();
}

void PuzzleScreen::combatTurnLook() {
    const CombatPlayer holder = combat_.holder();
    const CombatPlayer other = CombatGame::other(holder);
    if (claim_.image) setPointer(claim_.image, Pointer::hand);
    skip_problem_->hide();
    skip_problem_->setEnabled(false);
    // average_score_label_ is reused as the combat clock caption, whose text comes from
    // CombatGame.
    average_score_label_->setText(fromStd(combat_.clockCaption()));
    average_score_label_->show();
    playerBorder(holder)->show();
    playerBorder(other)->hide();
    playerLabel(holder)->show();
    playerScoreLabel(holder)->show();
    setPlayerGrey(holder, false);
    setPlayerGrey(other, true);
    playerBorder(holder)->raise();
    sayPlain(holder == CombatPlayer::q
                 ? QStringLiteral("Player Q please click on the first number of your solution.")
                 : QStringLiteral("Player P please click on first number of your solution."),
             Backdrop::opaque, table_.message_left, 12);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) playerInstructions(pl)->hide();
    // While the numbers still pop out of the flask the end of the presentation points them.
    if (!presentation_.running()) {
        for (int i = 0; i < table_.number_count; ++i)
            if (isGreen(i)) setSourcePointer(i, Pointer::hand);
    }
    showTurnPanel();
}

// An accepted pick by the turn holder.
void PuzzleScreen::combatPicked() {
    // Once the holder's first number is accepted, the labels, instructions and borders all go.
    // firstPick is then told the time of that pick.
    showPlayerLabels(false);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) playerInstructions(pl)->hide();
    for (QFrame* b : combat_borders_) b->hide();
    combat_.firstPick(context().clock.secondsSinceMidnight());
}

// ---------------------------------------------------------------------------------------
// The clocks (Timer2)

void PuzzleScreen::combatTick() {
    // The tick gets the current time and whether the error label is on view. Its result reports at
    // most one event, a turn timeout or an expired steal.
    const CombatTick t = combat_.tick(context().clock.secondsSinceMidnight(), errorLabelShown());
    if (t.event == CombatEvent::turn_timed_out) combatTimedOut(t.player, t.after);
    if (t.event == CombatEvent::steal_expired) {
        skip_problem_->hide();
        skip_problem_->setEnabled(false);
        // Players still waiting for a key are greyed before the problem is ended, so both sides
        // show as locked out.
        combatLockWaiting();
        combatEndUnanswered();
    }
    const QString caption = fromStd(combat_.clockCaption());
    // An empty caption means no clock is running, so the caption label is hidden rather than shown
    // blank.
    if (caption.isEmpty()) {
        average_score_label_->hide();
    } else {
        average_score_label_->setText(caption);
        average_score_label_->show();
    }
    showTurnPanel();
}

void PuzzleScreen::combatTimedOut(CombatPlayer player, AfterFailedTurn after) {
    // Whatever the slow player had entered goes: the other player starts from a clean board.
    clearWholeBoard();
    showPlayerLabels(true);
    sayPlain(player == CombatPlayer::q ? QStringLiteral("Sorry, Player Q, you took too long to answer.")
                                       : QStringLiteral("Sorry, Player P, you took too long to answer."),
             Backdrop::opaque, table_.message_left, 12);
    combatFailLook(player);
    combatAfterFail(after);
}

// A rejected step was clicked away, or a no-solution claim was wrong.
void PuzzleScreen::combatWrongAnswer() {
    // With no turn holder there is no turn to fail, so the call does nothing.
    const CombatPlayer holder = combat_.holder();
    if (holder == CombatPlayer::none) return;
    clearWholeBoard();
    showPlayerLabels(true);
    instruction_->hide();
    // failTurn returns whether the problem ends or the other player may still steal;
    // combatAfterFail acts on that.
    const AfterFailedTurn after = combat_.failTurn(context().clock.secondsSinceMidnight());
    combatFailLook(holder);
    combatAfterFail(after);
}

void PuzzleScreen::combatFailLook(CombatPlayer player) {
    playerBorder(player)->hide();
    // The captions are refreshed because failing a turn can change the players' points.
    combatScoreCaptions();
    for (int i = 0; i < table_.number_count; ++i) setSourcePointer(i, Pointer::no_drop);
    setPlayerGrey(player, true);
    skip_problem_->hide();
    skip_problem_->setEnabled(false);
}

void PuzzleScreen::combatAfterFail(AfterFailedTurn after) {
    if (after == AfterFailedTurn::problem_over) {
        combatEndUnanswered();
        return;
    }
    skip_problem_->show();
    skip_problem_->setEnabled(true);
    skip_problem_->raise();
    // The claim button comes back only on screens whose table has one, and only for game codes
    // that contain unsolvable problems. It keeps the no-drop pointer until a key gives a turn.
    if (table_.claim_button && hasUnsolvableProblems(context().state.game_code)) {
        showClaim(true);
        setPointer(claim_.image, Pointer::no_drop);
    }
    // A locked-out player is skipped, so only a player who may still steal is asked for his key
    // and shown in yellow.
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        if (combat_.locked(pl)) continue;
        playerInstructions(pl)->show();
        playerInstructions(pl)->raise();
        setPlayerGrey(pl, false);
    }
    average_score_label_->setText(fromStd(combat_.clockCaption()));
    average_score_label_->show();
    showTurnPanel();
}

// ---------------------------------------------------------------------------------------
// Skipping and ending a problem unanswered

void PuzzleScreen::combatSkip() {
    // All three checks must pass: the skip button is on view, it is enabled, and CombatGame allows
    // a skip.
    if (!shown(skip_problem_) || !skip_problem_->isEnabled() || !combat_.skipAllowed()) return;
    context().sounds.play(Cue::click);
    skip_problem_->hide();
    // The players still waiting are locked while their instructions are still visible, because
    // combatLockWaiting finds them by that visibility. Only then is CombatGame told of the skip
    // and the problem ended.
    combatLockWaiting();
    combat_.skip();
    combatEndUnanswered();
}

// Every player still asked for his key is told the problem is over.
void PuzzleScreen::combatLockWaiting() {
    // A visible instruction label is the mark of a player still waiting for his key; players
    // without one are left alone.
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        if (!shown(playerInstructions(pl))) continue;
        playerInstructions(pl)->hide();
        playerBorder(pl)->hide();
        for (int i = 0; i < table_.number_count; ++i) setSourcePointer(i, Pointer::no_drop);
        setPlayerGrey(pl, true);
    }
}

void PuzzleScreen::combatEndUnanswered() {
    // Ending the problem stops its clock and every move. It sets the no-drop pointer on every
    // number, including the step answers, and turns the start button into "Next Problem".
    board_.problem_clock_running = false;
    board_.source_moving.fill(false);
    for (int i = 0; i < sourceCount(); ++i) setSourcePointer(i, Pointer::no_drop);
    setWindowPointer(Pointer::normal);
    hint_label_->show();
    hint_label_->raise();
    sayPlain(QStringLiteral("Please click on next problem button."), Backdrop::transparent, table_.message_left, 12);
    start_.label->setText(QStringLiteral("Next Problem"));
    start_.label->setFont(arialFont(12, true));
    showClaim(false);
    skip_problem_->hide();
    average_score_label_->hide();
    turn_panel_->hide();
    showStartButton();
}

// After a failed turn nothing of it stays on the board: every row empty, every given number
// green again (the next key press points them).
void PuzzleScreen::clearWholeBoard() {
    // The pending move is cancelled first, so that no half-finished slide lands in a row that is
    // being emptied.
    board_.source_moving.fill(false);
    board_.moving_source = -1;
    board_.move_stage = MoveStage::leaving;
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows_[static_cast<std::size_t>(k - 1)];
        clearRow(k);
        row.title.setVisible(false);
        row.panel->hide();
        // Each row's operand labels are moved back to their own columns, keeping their heights; a
        // move may have left them elsewhere.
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
    board_.picks_in_step = 0;
    board_.operation_due = false;
    board_.first_operand = 0;
    board_.second_operand = 0;
    // Every row's sources are reset to -1, meaning no number has been taken yet.
    board_.first_source.fill(-1);
    board_.second_source.fill(-1);
    board_.first_number_picked = false;
    board_.step_on_track = false;
    board_.second_hint_start_time = 0.0;
    // The second-hint state is reset along with the board, so the next holder's second step starts
    // its own hint delay.
    board_.second_step_begun = false;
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
    // Without a help menu there is nowhere to put the item, so nothing is added.
    if (!help) return;
    // The window is the puzzle screens' own; the first screen that offers it tells the program.
    if (!c.canOpen(ScreenId::combat_instructions)) c.setHelpFactory(ScreenId::combat_instructions, makeCombatHelpWindow);
    auto* item = new QAction(QStringLiteral("Combat Game Instructions"), help);
    item->setObjectName("combat_instructions_item");
    // The item goes before the scoring item if there is one, otherwise before the about item. Qt
    // appends the item when that pointer is null.
    help->insertAction(game_menus_->scoring_item ? game_menus_->scoring_item : game_menus_->about_item, item);
    // The lambda uses this screen as the connection's context, so the connection ends when the
    // screen is destroyed.
    connect(item, &QAction::triggered, this, [this] { context().openHelp(ScreenId::combat_instructions); });
}

} // namespace zentaro
