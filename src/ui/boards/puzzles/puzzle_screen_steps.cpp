// Step entry on a puzzle screen: picking numbers and operations, the move of a picked
// number into its step row, working out and judging a step, Erase and undoing a rejected
// step. Every judgement comes from the puzzle engine; this file shows it.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "ui/kit/trail_overlay.h"
#include "games/puzzles/combine.h"
#include "games/puzzles/scoring.h"
#include "games/puzzles/step_rules.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"

#include <QFrame>

#include <algorithm>
#include <vector>

namespace zentaro {

void PuzzleScreen::onSourcePressed(int source) {
    Source& s = view_.sources[static_cast<std::size_t>(source)];
    if (!s.yellow || pointerOf(s.label) != Pointer::hand) return;
    const QRect r = s.label->geometry();
    s.yellow->setGeometry(r.x() - 2, r.y() - 1, r.width() + 4, r.height() + 4);
    s.yellow->show();
    s.yellow->raise();
}

// The step entry decides whether a pick is taken; this shows its answer.
void PuzzleScreen::onSourceClicked(int source) {
    Source& src = view_.sources[static_cast<std::size_t>(source)];
    // A solved threeDS board keeps its green answers on view for steps 3 and 4; they are
    // not picks any more, so a click on them does nothing.
    if (!view_.shown(src.label) || game_->score().problem_finished) return;
    // In a combat game nothing can be picked before a player has pressed his key.
    if (combatGame() && combat().holder() == CombatPlayer::none) {
        controller_.beep();
        return;
    }
    const int step = steps().currentStep();
    if (steps().isSquare(source)) {
        view_.puzzle_square_yellow->hide();
        view_.showButton(view_.first_hint, false);
        view_.showClaim(false);
    } else {
        if (src.yellow) src.yellow->hide();
        if (step >= 2) view_.showButton(view_.second_hint, false);
    }
    const int first_before = steps().row(step).first.source;
    const PuzzleEvents events = game_->pick(source);
    const bool moves = std::any_of(events.begin(), events.end(),
                                   [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::picked; });
    const auto refused = std::find_if(events.begin(), events.end(),
                                      [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::refused; });
    // A pick past the board's refusals starts the turn holder's answer, taken or not.
    const bool pastRefusals = moves || (refused != events.end() && (refused->refusal == Refusal::uneven_division ||
                                                                    refused->refusal == Refusal::early_second_pick));
    if (combatGame() && pastRefusals) combat_view_->picked();
    playSounds(events);
    if (moves) steps_view_->drawPick(step, source, steps().move_second);
    else if (refused != events.end() && refused->refusal == Refusal::uneven_division) steps_view_->unevenDivisionRefused(step, source, first_before);
    else if (refused != events.end()) steps_view_->drawRefusal(refused->refusal);
    view_.drawPointers(steps());
}

void PuzzleScreen::onOperationClicked(int step, int op) {
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    if (!view_.shown(row.operation_labels[static_cast<std::size_t>(op - 1)])) return;
    const PuzzleEvents events = game_->chooseOperation(step, op);
    if (events.empty()) return;
    view_.operation_yellow->hide();
    row.panel->show();
    playSounds(events);
    view_.say(PuzzleBoardTexts::tr("Now click on the next number from your solution."), Backdrop::transparent,
              table_.message_left);
    row.operation_pictures[static_cast<std::size_t>(op - 1)]->show();
    row.operation_pictures[static_cast<std::size_t>(op - 1)]->raise();
    for (ClickLabel* l : row.operation_labels) l->hide();
    view_.drawPointers(steps());
}

void PuzzleScreen::onCoverClicked(int step, bool second) {
    if (table_.screen == Screen::threeDS) return;
    context().sounds.play(Cue::error);
    // The covers of the last row only sound.
    const bool lastRow = step == table_.steps_entered && (table_.screen == Screen::threeD4 || second);
    if (lastRow) return;
    const StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    const ClickLabel* cover = second ? row.second_cover : row.first_cover;
    if (pointerOf(cover) == Pointer::no_drop) {
        const auto& rows = steps().rows;
        const bool choosing = std::any_of(rows.begin(), rows.end(), [](const PuzzleRow& r) { return r.choosing; });
        view_.say(choosing ? table_.msg_square_ops_shown : table_.msg_square_not_now, table_.message_left);
    }
}

// ---------------------------------------------------------------------------------------
// The move of a picked number (ticks of Timer1)

void PuzzleScreen::completeStep(int step, int source, const PuzzleEvents& events, std::size_t from) {
    steps_view_->drawWorked(step, source);
    bool announced = false;
    for (std::size_t i = from; i < events.size(); ++i) {
        const PuzzleEvent& e = events[i];
        if (e.kind == PuzzleEventKind::sound) context().sounds.play(e.cue);
        if (e.kind == PuzzleEventKind::step_worked && !announced) {
            steps_view_->announceWorked(step);
            announced = true;
        }
        if (e.kind == PuzzleEventKind::problem_solved) {
            end_view_->drawSolved(events, i);
            return;
        }
        if (e.kind != PuzzleEventKind::step_judged) continue;
        if (!e.on_track) {
            status_->setScore(game_->score().problem_points);
            steps_view_->drawRejected(step, combatGame());
            continue;
        }
        const bool solves = std::any_of(events.begin() + static_cast<std::ptrdiff_t>(i), events.end(),
                                        [](const PuzzleEvent& x) { return x.kind == PuzzleEventKind::problem_solved; });
        if (!solves) steps_view_->drawAccepted(step);
    }
}

// ---------------------------------------------------------------------------------------
// Undo and Erase

void PuzzleScreen::onErrorClicked(int step) {
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    if (!view_.shown(row.error_image)) return;
    row.error_dark->hide();
    row.error_label->hide();
    row.error_image->hide();
    const PuzzleRow before = steps().row(step);
    const PuzzleEvents events = game_->dismissError();
    playSounds(events);
    for (const PuzzleEvent& e : events) {
        if (e.kind == PuzzleEventKind::turn_failed) combat_view_->turnFailed(e, true);
        if (e.kind == PuzzleEventKind::step_undone) steps_view_->drawUndo(step, before, false);
    }
}

void PuzzleScreen::onEraseClicked() {
    if (!view_.shown(view_.erase)) return;
    const std::array<PuzzleRow, 4> before = steps().rows;
    const PuzzleEvents events = game_->erase();
    if (events.empty()) return;
    playSounds(events);
    view_.showButton(view_.erase, false);
    for (const PuzzleEvent& e : events)
        if (e.kind == PuzzleEventKind::step_undone) steps_view_->drawUndo(e.step, before[static_cast<std::size_t>(e.step - 1)], true);
}

// ---------------------------------------------------------------------------------------
// The trail of a moving number

} // namespace zentaro
