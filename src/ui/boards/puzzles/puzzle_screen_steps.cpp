// Step entry on a puzzle screen: picking numbers and operations, the move of a picked
// number into its step row, working out and judging a step, Erase and undoing a rejected
// step. Every judgement comes from the puzzle engine; this file shows it.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/flask/trail_overlay.h"
#include "games/puzzles/combine.h"
#include "games/puzzles/scoring.h"
#include "games/puzzles/step_rules.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"

#include <QFrame>

#include <algorithm>
#include <vector>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
const QString kUnevenDivision = QStringLiteral("Oops, the numbers must divide evenly.  Select again.");
const QString kFirstNumber = QStringLiteral("Click on the first number from your solution.");
} // namespace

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
        beep();
        return;
    }
    const int step = currentStep();
    if (isSquare(source)) {
        view_.puzzle_square_yellow->hide();
        view_.first_hint.setVisible(false);
        view_.showClaim(false);
    } else {
        if (src.yellow) src.yellow->hide();
        if (step >= 2) view_.second_hint.setVisible(false);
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
    if (moves) drawPick(step, source, steps().move_second);
    else if (refused != events.end() && refused->refusal == Refusal::uneven_division) unevenDivisionRefused(step, source, first_before);
    else if (refused != events.end()) drawRefusal(refused->refusal);
    view_.drawPointers(steps());
}

void PuzzleScreen::drawRefusal(Refusal why) {
    const Message* words = nullptr;
    switch (why) {
    case Refusal::not_green: words = &table_.msg_not_green; break;
    case Refusal::operation_due: words = &table_.msg_operation_due; break;
    case Refusal::early_second_pick: words = &table_.msg_early_second_pick; break;
    case Refusal::wait: words = &table_.msg_wait; break;
    case Refusal::square_not_now: words = &table_.msg_square_not_now; break;
    case Refusal::square_ops_shown: words = &table_.msg_square_ops_shown; break;
    case Refusal::answer_not_now: words = &table_.msg_answer_not_now; break;
    case Refusal::no_turn:
    case Refusal::step_error_waiting:
    case Refusal::uneven_division: break;
    }
    if (words) view_.say(*words, table_.message_left);
}

// A taken pick: the number turns used and its copy stands in the row while the move runs.
void PuzzleScreen::drawPick(int step, int source, bool second) {
    view_.setWindowPointer(Pointer::hourglass);
    view_.makeUsed(source, step);
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    const int value = sourceValue(source);
    const QColor ink = table_.step_colours[static_cast<std::size_t>(std::min(step, 3) - 1)];
    const bool shrink = table_.screen != Screen::threeDM;
    ClickLabel* label = second ? row.second : row.first;
    view_.setNumberText(label, value, shrink);
    setTextColour(label, ink);
    if (second) return;
    if (step == 1) {
        row.title.setVisible(true);
    } else if (step == 2 && table_.second_hint) {
        view_.second_hint_label->hide();
        view_.second_hint.setVisible(false);
    }
    const bool answerOnThree = table_.screen == Screen::threeDM && source == answerSource(1);
    view_.say(answerOnThree ? QStringLiteral("Now click on the correct operation.")
                           : QStringLiteral("Now click below on the correct operation."),
             Backdrop::transparent, table_.message_left);
}

// The whole step is undone; the player starts it again from its first number.
void PuzzleScreen::unevenDivisionRefused(int step, int source, int first_source) {
    const Backdrop backdrop = table_.screen == Screen::threeDS                        ? Backdrop::unchanged
                              : (table_.screen == Screen::threeD4 && step == 1) ? Backdrop::transparent
                                                                                  : Backdrop::opaque;
    view_.say(kUnevenDivision, backdrop, table_.message_left);
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    row.operation_pictures[3]->hide();
    row.first->hide();
    row.first_cover->hide();
    row.first_cover_shape->hide();
    row.first_gray->hide();
    view_.hideEmptyRowFrame(step);
    view_.makeAvailable(source);
    if (first_source >= 0) view_.makeAvailable(first_source);
    view_.erase.setVisible(false);
    if (step == 1) {
        for (int i = 0; i < table_.number_count; ++i) view_.makeAvailable(i);
        if (steps().claim_shown) view_.showClaim(true);
    }
}

void PuzzleScreen::onOperationClicked(int step, int op) {
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    if (!view_.shown(row.operation_labels[static_cast<std::size_t>(op - 1)])) return;
    const PuzzleEvents events = game_->chooseOperation(step, op);
    if (events.empty()) return;
    view_.operation_yellow->hide();
    row.panel->show();
    playSounds(events);
    view_.say(QStringLiteral("Now click on the next number from your solution."), Backdrop::transparent,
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
        view_.say(operationLabelsShown() ? table_.msg_square_ops_shown : table_.msg_square_not_now, table_.message_left);
    }
}

// ---------------------------------------------------------------------------------------
// The move of a picked number (ticks of Timer1)

void PuzzleScreen::drawMoveStart(const PuzzleSteps& before) {
    const int step = before.move_step;
    const bool second = before.move_second;
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    ClickLabel* label = second ? row.second : row.first;
    view_.slideNumber(before.moving_source, QPoint(label->x(), label->y() - table_.slide_top_offset));
    QLabel* gray = second ? row.second_gray : row.first_gray;
    QFrame* shape = second ? row.second_cover_shape : row.first_cover_shape;
    ClickLabel* cover = second ? row.second_cover : row.first_cover;
    view_.placeBackground(gray, label, table_.gray_dx, table_.gray_dy, QColor(170, 170, 170));
    gray->show();
    label->show();
    label->raise();
    shape->move(label->pos());
    shape->show();
    shape->raise();
    cover->show();
    cover->raise();
}

void PuzzleScreen::finishFirstOperandMove(int step, int source) {
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    for (ClickLabel* l : row.operation_labels) {
        l->show();
        l->raise();
    }
    if (step == 1)
        view_.say(QStringLiteral("Now select plus, minus, times, or divides."), Backdrop::transparent,
                 table_.message_left);
    view_.drawPointers(steps());
    view_.erase.setVisible(true);
    view_.erase.backing->raise();
    view_.erase.image->raise();
    view_.erase.shadow->raise();
    view_.erase.label->raise();
    view_.wipeNumber(source, row.first->pos());
    view_.setWindowPointer(Pointer::normal);
}

void PuzzleScreen::completeStep(int step, int source, const PuzzleEvents& events, std::size_t from) {
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    const PuzzleRow& entered = steps().row(step);  // its operands in the order worked
    const bool shrink = table_.screen != Screen::threeDM;
    view_.setNumberText(row.first, entered.first.value, shrink);
    view_.setNumberText(row.second, entered.second.value, shrink);
    for (QLabel* pic : row.operation_pictures) pic->raise();

    const int answer = answerSource(step);
    Source& a = view_.sources[static_cast<std::size_t>(answer)];
    view_.setNumberText(a.label, sourceValue(answer), shrink);
    view_.makeAvailable(answer);
    row.equal->show();
    a.label->show();
    view_.hint_label->hide();
    view_.wipeNumber(source, row.second->pos());
    a.background->show();
    a.label->raise();
    view_.erase.setVisible(false);
    bool announced = false;
    for (std::size_t i = from; i < events.size(); ++i) {
        const PuzzleEvent& e = events[i];
        if (e.kind == PuzzleEventKind::sound) context().sounds.play(e.cue);
        if (e.kind == PuzzleEventKind::step_worked && !announced) {
            // The step as it now stands on the board, before the verdict on it.
            announce(a.label, QStringLiteral("%1 %2 %3 equals %4.")
                                  .arg(row.first->text(), QString::fromLatin1(operationWord(entered.operation)),
                                       row.second->text(), a.label->text()));
            announced = true;
        }
        if (e.kind == PuzzleEventKind::problem_solved) {
            drawSolved(events, i);
            return;
        }
        if (e.kind != PuzzleEventKind::step_judged) continue;
        if (!e.on_track) {
            penalty(step);
            continue;
        }
        const bool solves = std::any_of(events.begin() + static_cast<std::ptrdiff_t>(i), events.end(),
                                        [](const PuzzleEvent& x) { return x.kind == PuzzleEventKind::problem_solved; });
        if (solves) continue;
        view_.setWindowPointer(Pointer::normal);
        view_.drawPointers(steps());
        StepRow& next = view_.rows[static_cast<std::size_t>(step)];
        next.title.setVisible(true);
        if (step == 1) {
            if (table_.screen == Screen::threeDM) view_.showClaim(false);
            if (table_.second_hint) view_.second_hint_label->setText(fromStd(steps().hints.second_text));
        } else if (step == 2) {
            view_.showClaim(false);
            view_.instruction->hide();
            view_.hint_label->hide();
            view_.second_hint.setVisible(false);
        }
    }
}

void PuzzleScreen::penalty(int step) {
    setScoreCaption(game_->score().problem_points);
    if (!combatGame()) view_.setTimeBonusText(QStringLiteral("Time Bonus 0"));
    view_.setWindowPointer(Pointer::normal);
    view_.instruction->clear();
    view_.instruction->hide();
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    // In combat a rejected step ends the turn (threeDM's wrong last step keeps its words).
    const bool combatWords = combatGame() && !(table_.screen == Screen::threeDM && step == 2);
    row.error_label->setText(combatWords ? QStringLiteral("Oops, you are wrong. Click to continue")
                                         : QString::fromLatin1(table_.step_error_texts[static_cast<std::size_t>(step - 1)]));
    row.error_label->resize(row.error_label->fontMetrics().horizontalAdvance(row.error_label->text()) + 20,
                            row.error_label->height());
    const int es = row.error_image->width();
    row.error_image->move(row.error_label->x() + row.error_label->width() + 10,
                          row.error_label->y() + (row.error_label->height() - es) / 2);
    row.error_dark->move(row.error_image->x() + 3, row.error_image->y() + 3);
    row.error_label->show();
    row.error_label->raise();
    row.error_image->show();
    row.error_image->raise();
    row.error_image->setFocus();
    announce(row.error_label, row.error_label->text());
}

// ---------------------------------------------------------------------------------------
// Undo and Erase

// A step undone by the step entry, drawn: `before` is the row as it stood.
void PuzzleScreen::drawUndo(int step, const PuzzleRow& before, bool by_erase) {
    view_.clearRow(step);
    for (int s : {before.first.source, before.second.source})
        if (s >= 0) view_.makeAvailable(s);
    if (step == 1) {
        for (int s = 0; s < table_.number_count; ++s) view_.makeAvailable(s);
        if (steps().claim_shown) view_.showClaim(true);
    } else {
        // The answer of the step before can only be used from this step on.
        view_.makeAvailable(answerSource(step - 1));
    }
    if (by_erase && table_.screen == Screen::threeD4 && step == 1 && steps().claims_offered) {
        view_.say(QStringLiteral("Click on the first number from your solution or on UNSOLVABLE."), Backdrop::unchanged,
                 20);
    } else if (!by_erase && table_.screen == Screen::threeD4 && step == 1) {
        view_.instruction->clear();
    } else {
        view_.say(kFirstNumber, Backdrop::unchanged, table_.redo_left);
    }
    view_.setWindowPointer(Pointer::normal);
    view_.drawPointers(steps());
}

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
        if (e.kind == PuzzleEventKind::step_undone) drawUndo(step, before, false);
    }
}

void PuzzleScreen::onEraseClicked() {
    if (!view_.erase.shown()) return;
    const std::array<PuzzleRow, 4> before = steps().rows;
    const PuzzleEvents events = game_->erase();
    if (events.empty()) return;
    playSounds(events);
    view_.erase.dark->hide();
    view_.erase.setVisible(false);
    for (const PuzzleEvent& e : events)
        if (e.kind == PuzzleEventKind::step_undone) drawUndo(e.step, before[static_cast<std::size_t>(e.step - 1)], true);
}

// ---------------------------------------------------------------------------------------
// The trail of a moving number

} // namespace zentaro
