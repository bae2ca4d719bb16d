// Step entry on a puzzle board as drawn: the pops of the flask, picks and refusals, the move
// of a number into its row, a worked step and its verdict, undoing a step, and the program's
// own third and fourth step on five numbers. The step entry (PuzzleSteps) decides; this
// draws what it decided.
#include "ui/boards/puzzles/puzzle_steps_view.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "games/puzzles/game_texts.h"
#include "games/puzzles/combine.h"
#include "ui/kit/trail_overlay.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/click_label.h"

#include <QFrame>

namespace zentaro {

namespace {
QString firstNumberWords() { return PuzzleBoardTexts::tr("Click on the first number from your solution."); }
} // namespace

// Each refusal that has words maps to its table message. no_turn, step_error_waiting and
// uneven_division leave words null, so the instruction line is left as it is for them.
void PuzzleStepsView::drawRefusal(Refusal why) {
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
void PuzzleStepsView::drawPick(int step, int source, bool second) {
    // The hourglass stays until finishFirstOperandMove, drawAccepted, drawRejected or drawUndo
    // sets the pointer back to normal.
    view_.setWindowPointer(Pointer::hourglass);
    view_.makeUsed(source, step);
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    const int value = game_.steps().sources[static_cast<std::size_t>(source)].value;
    // There are only three colours, so step 4 reuses step 3's: min(4, 3) - 1 = 2.
    const QColor ink = table_.step_colours[static_cast<std::size_t>(std::min(step, 3) - 1)];
    // Only threeDM passes false for the shrink flag of setNumberText.
    const bool shrink = table_.screen != Screen::threeDM;
    ClickLabel* label = second ? row.second : row.first;
    view_.setNumberText(label, value, shrink);
    setTextColour(label, ink);
    // Only a first pick goes on to show the row title (step 1), drop the second hint (step 2) and
    // ask for the operation.
    if (second) return;
    if (step == 1) {
        row.title.setVisible(true);
    } else if (step == 2 && table_.second_hint) {
        view_.second_hint_label->hide();
        view_.showButton(view_.second_hint, false);
    }
    // On threeDM the words drop "below" when the first number picked is step 1's answer.
    const bool answerOnThree = table_.screen == Screen::threeDM && source == game_.steps().answerSource(1);
    view_.say(answerOnThree ? PuzzleBoardTexts::tr("Now click on the correct operation.")
                            : PuzzleBoardTexts::tr("Now click below on the correct operation."),
              Backdrop::transparent, table_.message_left);
}

// The whole step is undone; the player starts it again from its first number.
void PuzzleStepsView::unevenDivisionRefused(int step, int source, int first_source) {
    // threeDS keeps the backdrop, threeD4's first step makes it transparent, and every other case
    // makes it opaque.
    const Backdrop backdrop = table_.screen == Screen::threeDS                        ? Backdrop::unchanged
                              : (table_.screen == Screen::threeD4 && step == 1) ? Backdrop::transparent
                                                                                  : Backdrop::opaque;
    view_.say(PuzzleBoardTexts::tr("Oops, the numbers must divide evenly.  Select again."), backdrop,
              table_.message_left);
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    // The fourth operation picture and the first operand's label, cover, shape and gray are
    // hidden, so the row looks as it did before its first pick.
    row.operation_pictures[3]->hide();
    row.first->hide();
    row.first_cover->hide();
    row.first_cover_shape->hide();
    row.first_gray->hide();
    view_.hideEmptyRowFrame(step);
    view_.makeAvailable(source);
    // A negative first_source means no first operand to give back.
    if (first_source >= 0) view_.makeAvailable(first_source);
    view_.showButton(view_.erase, false);
    // Undoing step 1 frees every given number and brings back the UNSOLVABLE claim if the step
    // entry still shows it.
    if (step == 1) {
        for (int i = 0; i < table_.number_count; ++i) view_.makeAvailable(i);
        if (game_.steps().claim_shown) view_.showClaim(true);
    }
}

void PuzzleStepsView::drawMoveStart(int step, int source, bool second) {
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    ClickLabel* label = second ? row.second : row.first;
    // The slide ends slide_top_offset pixels above the destination label. Gray, label, shape and
    // cover are then shown and raised in that order, so the cover ends on top.
    view_.slideNumber(source, QPoint(label->x(), label->y() - table_.slide_top_offset));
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

void PuzzleStepsView::finishFirstOperandMove(int step, int source) {
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    for (ClickLabel* l : row.operation_labels) {
        l->show();
        l->raise();
    }
    // Only step 1 asks for the operation in words; later steps only show the choices.
    if (step == 1)
        view_.say(PuzzleBoardTexts::tr("Now select plus, minus, times, or divides."), Backdrop::transparent,
                  table_.message_left);
    view_.drawPointers(game_.steps());
    view_.showButton(view_.erase, true);
    view_.wipeNumber(source, row.first->pos());
    view_.setWindowPointer(Pointer::normal);
}

void PuzzleStepsView::drawRejected(int step, bool two_players) {
    // Outside a two-player game a rejected step sets the time-bonus caption to zero.
    if (!two_players) view_.setTimeBonusText(PuzzleBoardTexts::tr("Time Bonus %1").arg(0));
    view_.setWindowPointer(Pointer::normal);
    view_.instruction->clear();
    view_.instruction->hide();
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    // In combat a rejected step ends the turn (threeDM's wrong last step keeps its words).
    const bool combatWords = two_players && !(table_.screen == Screen::threeDM && step == 2);
    row.error_label->setText(combatWords ? PuzzleBoardTexts::tr("Oops, you are wrong. Click to continue")
                                         : puzzleText(table_.step_error_texts[static_cast<std::size_t>(step - 1)]));
    // The label is widened to its text plus 20 pixels. The error image goes 10 pixels to its
    // right, centred on it vertically, with the dark copy 3 pixels down and right. The image takes
    // the focus and the label's text is announced.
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

// A step undone by the step entry, drawn: `before` is the row as it stood.
void PuzzleStepsView::drawUndo(int step, const PuzzleRow& before, bool by_erase) {
    view_.clearRow(step);
    // Both operand sources of the undone row return; a negative source means that operand was
    // never picked.
    for (int s : {before.first.source, before.second.source})
        if (s >= 0) view_.makeAvailable(s);
    if (step == 1) {
        for (int s = 0; s < table_.number_count; ++s) view_.makeAvailable(s);
        if (game_.steps().claim_shown) view_.showClaim(true);
    } else {
        // The answer of the step before can only be used from this step on.
        view_.makeAvailable(game_.steps().answerSource(step - 1));
    }
    // On threeD4's first step, an Erase with claims offered names UNSOLVABLE at left edge 20, and
    // an undo not made by Erase clears the line. Every other case says the first-number words at
    // redo_left.
    if (by_erase && table_.screen == Screen::threeD4 && step == 1 && game_.steps().claims_offered) {
        view_.say(PuzzleBoardTexts::tr("Click on the first number from your solution or on UNSOLVABLE."),
                  Backdrop::unchanged, 20);
    } else if (!by_erase && table_.screen == Screen::threeD4 && step == 1) {
        view_.instruction->clear();
    } else {
        view_.say(firstNumberWords(), Backdrop::unchanged, table_.redo_left);
    }
    view_.setWindowPointer(Pointer::normal);
    view_.drawPointers(game_.steps());
}

// The k-th pop: a given number, or (after the last of them) the target.
void PuzzleStepsView::drawReveal(int k) {
    const int n = table_.number_count;
    const Problem& p = game_.problem();
    // k counts from 1. Example with n = 4: pops 1 to 4 show puzzle_numbers[0..3], pop 4 also shows
    // the blue equal sign, and pop 5 shows the target.
    if (k <= n) {
        PuzzleBoardView::Source& src = view_.sources[static_cast<std::size_t>(k - 1)];
        view_.setNumberText(src.label, p.puzzle_numbers[static_cast<std::size_t>(k - 1)], false);
        src.background->show();
        src.label->show();
        src.label->raise();
        if (k == n) view_.equal_sign_blue->show();
        return;
    }
    view_.setNumberText(view_.answer_square, p.target_number, false);
    view_.answer_square_background->show();
    view_.answer_square->show();
}

void PuzzleStepsView::prepareReplay() {
    // The plan is dereferenced, so the game must hold a replay plan whenever this runs.
    const ReplayPlan& plan = *game_.replayPlan();
    for (int step = 3; step <= 4; ++step) {
        const WorkedStep& w = step == 3 ? plan.third : plan.fourth;
        PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
        // Numbers for rows 3 and 4 and their answer sources are written here; drawReplayStage then
        // shows them stage by stage.
        view_.setNumberText(row.first, w.first.value, true);
        view_.setNumberText(row.second, w.second.value, true);
        view_.setNumberText(view_.sources[static_cast<std::size_t>(game_.steps().answerSource(step))].label, w.answer, true);
    }
    // Only the third step's operands are tinted darker green, and only when their index lies
    // within the view's sources.
    for (const Operand& o : {plan.third.first, plan.third.second}) {
        if (o.source >= 0 && o.source < view_.sourceCount())
            setFill(view_.sources[static_cast<std::size_t>(o.source)].label, colours::darker_green);
    }
}

// One slow-clock tick of the program playing a step: the title and the first operand, the
// operation, the second operand, each source used, then the answer.
void PuzzleStepsView::drawReplayStage(int step, ReplayStage stage) {
    const ReplayPlan& plan = *game_.replayPlan();
    const WorkedStep& w = step == 3 ? plan.third : plan.fourth;
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    // useSource marks a source used as by step 3, inks it magenta and gives it the no-drop
    // pointer; an out-of-range source is skipped.
    auto useSource = [&](int source) {
        if (source < 0 || source >= view_.sourceCount()) return;
        view_.makeUsed(source, 3);
        setTextColour(view_.sources[static_cast<std::size_t>(source)].label, colours::magenta);
        view_.setSourcePointer(source, Pointer::no_drop);
    };
    // arrive slides the source's number above the label and shows it in magenta, with a 150 gray
    // where the player's own moves use 170.
    auto arrive = [&](ClickLabel* label, QLabel* gray, QFrame* shape, int source) {
        view_.slideNumber(source, QPoint(label->x(), label->y() - table_.slide_top_offset));
        setTextColour(label, colours::magenta);
        view_.placeBackground(gray, label, table_.gray_dx, table_.gray_dy, QColor(150, 150, 150));
        gray->show();
        label->show();
        label->raise();
        shape->show();
        shape->raise();
    };
    // Each stage depends on the one before it. operation wipes the number that first_operand slid
    // in, and sources_used wipes the one from second_operand.
    switch (stage) {
    case ReplayStage::first_operand:
        row.title.setVisible(true);
        row.panel->show();
        arrive(row.first, row.first_gray, row.first_cover_shape, w.first.source);
        break;
    case ReplayStage::operation:
        view_.wipeNumber(w.first.source, row.first->pos());
        useSource(w.first.source);
        // Operation values start at 1, so the picture index is operation - 1.
        row.operation_pictures[static_cast<std::size_t>(static_cast<int>(w.operation) - 1)]->show();
        break;
    case ReplayStage::second_operand: arrive(row.second, row.second_gray, row.second_cover_shape, w.second.source); break;
    case ReplayStage::sources_used:
        view_.wipeNumber(w.second.source, row.second->pos());
        useSource(w.second.source);
        break;
    case ReplayStage::answer: {
        const int answer = game_.steps().answerSource(step);
        PuzzleBoardView::Source& src = view_.sources[static_cast<std::size_t>(answer)];
        row.equal->show();
        view_.makeAvailable(answer);
        view_.setSourcePointer(answer, Pointer::no_drop);
        src.background->show();
        src.label->show();
        src.label->raise();
        break;
    }
    }
}

// The second operand arrived: the step's numbers in the order worked, its answer green.
void PuzzleStepsView::drawWorked(int step, int source) {
    PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    const PuzzleRow& entered = game_.steps().row(step);
    const bool shrink = table_.screen != Screen::threeDM;
    view_.setNumberText(row.first, entered.first.value, shrink);
    view_.setNumberText(row.second, entered.second.value, shrink);
    // The operation pictures are raised above the operand labels that were just rewritten.
    for (QLabel* pic : row.operation_pictures) pic->raise();

    // The answer source takes the step entry's value and becomes available for later steps. Erase
    // is hidden since both operands are in.
    const int answer = game_.steps().answerSource(step);
    PuzzleBoardView::Source& a = view_.sources[static_cast<std::size_t>(answer)];
    view_.setNumberText(a.label, game_.steps().sources[static_cast<std::size_t>(answer)].value, shrink);
    view_.makeAvailable(answer);
    row.equal->show();
    a.label->show();
    view_.hint_label->hide();
    view_.wipeNumber(source, row.second->pos());
    a.background->show();
    a.label->raise();
    view_.showButton(view_.erase, false);
}

// The step as it now stands on the board, before the verdict on it.
void PuzzleStepsView::announceWorked(int step) {
    const PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    QLabel* answer = view_.sources[static_cast<std::size_t>(game_.steps().answerSource(step))].label;
    // The operands are read from the labels as drawn, and the operation is given in spoken words.
    announce(answer, PuzzleBoardTexts::tr("%1 %2 %3 equals %4.")
                         .arg(row.first->text(), spokenOperation(game_.steps().row(step).operation), row.second->text(),
                              answer->text()));
}

// A good step that does not yet solve the problem: the next row opens.
void PuzzleStepsView::drawAccepted(int step) {
    view_.setWindowPointer(Pointer::normal);
    view_.drawPointers(game_.steps());
    // Rows are indexed from 0, so rows[step] is the next row; step must leave a next row.
    PuzzleBoardView::StepRow& next = view_.rows[static_cast<std::size_t>(step)];
    next.title.setVisible(true);
    // After step 1, threeDM's claim is hidden and the second hint's text is loaded. After step 2
    // the claim, instruction, hint and second-hint button all go.
    if (step == 1) {
        if (table_.screen == Screen::threeDM) view_.showClaim(false);
        if (table_.second_hint) view_.second_hint_label->setText(QString::fromStdString(game_.steps().hints.second_text));
    } else if (step == 2) {
        view_.showClaim(false);
        view_.instruction->hide();
        view_.hint_label->hide();
        view_.showButton(view_.second_hint, false);
    }
}

} // namespace zentaro
