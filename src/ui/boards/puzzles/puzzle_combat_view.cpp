// The two-player game on a puzzle board (threeDM and threeD4): what each turn, lost turn and
// unanswered problem looks like. CombatGame decides them; this draws them.
#include "ui/boards/puzzles/puzzle_combat_view.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "ui/kit/trail_overlay.h"
#include "ui/kit/click_label.h"

#include <QFrame>
#include <QPushButton>

#include <algorithm>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void PuzzleCombatView::showScores() {
    const int p = game_.combat().score(CombatPlayer::p);
    const int q = game_.combat().score(CombatPlayer::q);
    // The four-number board's P score keeps two blanks, as it always had.
    const QString pScore =
        table_.screen == Screen::threeD4 ? PuzzleBoardTexts::tr("Score  %1") : PuzzleBoardTexts::tr("Score %1");
    view_.combat_panel->scoreLabel(CombatPlayer::p)->setText(pScore.arg(fromStd(plainForm(p))));
    view_.combat_panel->scoreLabel(CombatPlayer::q)
        ->setText(PuzzleBoardTexts::tr("Score %1").arg(fromStd(plainForm(q))));
    view_.bar.total_game_score->setText(PuzzleBoardTexts::tr("P's Score  %1").arg(fromStd(plainForm(p))));
    view_.bar.time_bonus->setText(PuzzleBoardTexts::tr("Q's Score  %1").arg(fromStd(plainForm(q))));
}

void PuzzleCombatView::newProblem() {
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) view_.combat_panel->setGrey(pl, false);
    view_.combat_panel->border(CombatPlayer::p)->hide();
    view_.combat_panel->border(CombatPlayer::q)->hide();
    view_.bar.average_score->hide();
    view_.combat_panel->turnPanel()->hide();
    if (view_.claim) setPointer(view_.claim, Pointer::no_drop);
}

// End of the presentation: both players are asked for their key, unless one already
// pressed it while the numbers were popping out.
void PuzzleCombatView::problemShown() {
    if (view_.claim) setPointer(view_.claim, Pointer::no_drop);
    if (!game_.combat().problemOpen()) {
        // Both turns ran out while the numbers were still popping out: the problem is over.
        view_.showClaim(false);
        return;
    }
    if (game_.combat().holder() != CombatPlayer::none) {
        view_.combat_panel->showPlayers(true);
        turnTaken();
        return;
    }
    view_.combat_panel->showPlayers(true);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        view_.combat_panel->setGrey(pl, game_.combat().locked(pl));
        view_.combat_panel->instructions(pl)->setVisible(!game_.combat().locked(pl));
        view_.combat_panel->instructions(pl)->raise();
    }
    view_.combat_panel->skipButton()->setVisible(game_.combat().skipAllowed());
    view_.combat_panel->skipButton()->setEnabled(game_.combat().skipAllowed());
    view_.combat_panel->skipButton()->raise();
    view_.combat_panel->showTurn(game_.combat());
}

void PuzzleCombatView::turnTaken() {
    const CombatPlayer holder = game_.combat().holder();
    const CombatPlayer other = CombatGame::other(holder);
    if (view_.claim) setPointer(view_.claim, Pointer::hand);
    view_.combat_panel->skipButton()->hide();
    view_.combat_panel->skipButton()->setEnabled(false);
    view_.bar.average_score->setText(fromStd(game_.combat().clockCaption()));
    view_.bar.average_score->show();
    view_.combat_panel->border(holder)->show();
    view_.combat_panel->border(other)->hide();
    view_.combat_panel->playerLabel(holder)->show();
    view_.combat_panel->scoreLabel(holder)->show();
    view_.combat_panel->setGrey(holder, false);
    view_.combat_panel->setGrey(other, true);
    view_.combat_panel->border(holder)->raise();
    view_.say(holder == CombatPlayer::q
                  ? PuzzleBoardTexts::tr("Player Q please click on the first number of your solution.")
                  : PuzzleBoardTexts::tr("Player P please click on first number of your solution."),
              Backdrop::opaque, table_.message_left, 12);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) view_.combat_panel->instructions(pl)->hide();
    // While the numbers still pop out of the flask the end of the presentation points them.
    if (!game_.presentation().running()) {
        for (int i = 0; i < table_.number_count; ++i)
            if (game_.steps().green(i)) view_.setSourcePointer(i, Pointer::hand);
    }
    view_.combat_panel->showTurn(game_.combat());
}

// An accepted pick by the turn holder.
void PuzzleCombatView::picked() {
    view_.combat_panel->showPlayers(false);
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) view_.combat_panel->instructions(pl)->hide();
    view_.combat_panel->border(CombatPlayer::p)->hide();
    view_.combat_panel->border(CombatPlayer::q)->hide();
}

// What a slow tick of the two-player game brought: a turn ran out, or the steal time.
void PuzzleCombatView::tick(const PuzzleEvents& events) {
    const bool failed = std::any_of(events.begin(), events.end(),
                                    [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::turn_failed; });
    for (const PuzzleEvent& e : events) {
        if (e.kind == PuzzleEventKind::turn_failed) turnFailed(e, false);
        if (e.kind == PuzzleEventKind::problem_unanswered && !failed) {
            view_.combat_panel->skipButton()->hide();
            view_.combat_panel->skipButton()->setEnabled(false);
            lockWaiting();
            endUnanswered();
        }
    }
    const QString caption = fromStd(game_.combat().clockCaption());
    if (caption.isEmpty()) {
        view_.bar.average_score->hide();
    } else {
        view_.bar.average_score->setText(caption);
        view_.bar.average_score->show();
    }
    view_.combat_panel->showTurn(game_.combat());
}

// A turn lost: too slow (`clicked_away` false), or a rejected step clicked away or a wrong
// no-solution claim. Whatever the player had entered goes: the other player starts from a
// clean board.
void PuzzleCombatView::turnFailed(const PuzzleEvent& failed, bool clicked_away) {
    clearWholeBoard();
    view_.combat_panel->showPlayers(true);
    if (clicked_away) {
        view_.instruction->hide();
    } else {
        view_.say(failed.player == CombatPlayer::q
                      ? PuzzleBoardTexts::tr("Sorry, Player Q, you took too long to answer.")
                      : PuzzleBoardTexts::tr("Sorry, Player P, you took too long to answer."),
                  Backdrop::opaque, table_.message_left, 12);
    }
    failLook(failed.player);
    afterFail(static_cast<AfterFailedTurn>(failed.value));
}

void PuzzleCombatView::failLook(CombatPlayer player) {
    view_.combat_panel->border(player)->hide();
    showScores();
    for (int i = 0; i < table_.number_count; ++i) view_.setSourcePointer(i, Pointer::no_drop);
    view_.combat_panel->setGrey(player, true);
    view_.combat_panel->skipButton()->hide();
    view_.combat_panel->skipButton()->setEnabled(false);
}

void PuzzleCombatView::afterFail(AfterFailedTurn after) {
    if (after == AfterFailedTurn::problem_over) {
        endUnanswered();
        return;
    }
    view_.combat_panel->skipButton()->show();
    view_.combat_panel->skipButton()->setEnabled(true);
    view_.combat_panel->skipButton()->raise();
    if (game_.steps().claims_offered) {
        view_.showClaim(true);
        setPointer(view_.claim, Pointer::no_drop);
    }
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        if (game_.combat().locked(pl)) continue;
        view_.combat_panel->instructions(pl)->show();
        view_.combat_panel->instructions(pl)->raise();
        view_.combat_panel->setGrey(pl, false);
    }
    view_.bar.average_score->setText(fromStd(game_.combat().clockCaption()));
    view_.bar.average_score->show();
    view_.combat_panel->showTurn(game_.combat());
}

// Every player still asked for his key is told the problem is over.
void PuzzleCombatView::lockWaiting() {
    for (CombatPlayer pl : {CombatPlayer::p, CombatPlayer::q}) {
        if (!view_.shown(view_.combat_panel->instructions(pl))) continue;
        view_.combat_panel->instructions(pl)->hide();
        view_.combat_panel->border(pl)->hide();
        for (int i = 0; i < table_.number_count; ++i) view_.setSourcePointer(i, Pointer::no_drop);
        view_.combat_panel->setGrey(pl, true);
    }
}

void PuzzleCombatView::endUnanswered() {
    view_.drawPointers(game_.steps());
    view_.setWindowPointer(Pointer::normal);
    view_.hint_label->show();
    view_.hint_label->raise();
    view_.say(PuzzleBoardTexts::tr("Please click on next problem button."), Backdrop::transparent, table_.message_left,
              12);
    view_.setStartCaption(PuzzleBoardTexts::tr("Next Problem"));
    view_.showClaim(false);
    view_.combat_panel->skipButton()->hide();
    view_.bar.average_score->hide();
    view_.combat_panel->turnPanel()->hide();
    view_.showStartButton();
}

// After a failed turn nothing of it stays on the board: every row empty, every given number
// green again (the next key press points them).
void PuzzleCombatView::clearWholeBoard() {
    for (int k = 1; k <= table_.rows; ++k) {
        PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        view_.clearRow(k);
        row.title.setVisible(false);
        row.panel->hide();
        row.first->move(table_.first_left, row.first->y());
        row.second->move(table_.second_left, row.second->y());
    }
    for (int i = 0; i < table_.number_count; ++i) {
        view_.makeAvailable(i);
        view_.setSourcePointer(i, Pointer::no_drop);
        PuzzleBoardView::Source& s = view_.sources[static_cast<std::size_t>(i)];
        s.background->show();
        s.label->show();
        s.label->raise();
    }
    view_.puzzle_square_yellow->hide();
    view_.operation_yellow->hide();
    view_.showButton(view_.erase, false);
    view_.showButton(view_.second_hint, false);
    if (view_.second_hint_label) view_.second_hint_label->hide();
    view_.trail->clear();
    view_.setWindowPointer(Pointer::normal);
    if (game_.steps().claims_offered) {
        view_.showClaim(true);
        setPointer(view_.claim, Pointer::no_drop);
    }
}

} // namespace zentaro
