// Step entry on a puzzle screen: picking numbers and operations, the move of a picked
// number into its step row, working out and judging a step, Erase and undoing a rejected
// step. Every judgement comes from the puzzle engine; this file shows it.
#include "puzzles/puzzle_screen.h"

#include "flask/trail_overlay.h"
#include "puzzles/combine.h"
#include "puzzles/scoring.h"
#include "puzzles/step_rules.h"
#include "shell/accessibility.h"
#include "shell/shell_context.h"

#include <QFrame>

#include <vector>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
// kFirstNumber is also the prompt undoStep shows when a step starts over from its first number.
const QString kUnevenDivision = QStringLiteral("Oops, the numbers must divide evenly.  Select again.");
const QString kFirstNumber = QStringLiteral("Click on the first number from your solution.");
} // namespace

// The operation whose picture a row shows (1..4), or 0.
static int shownOperation(const std::array<QLabel*, 4>& pictures) {
    // Scans the four pictures in order and returns the first visible one, counted from 1, skipping
    // null entries. A row with the divide picture up yields 4, the value that onSourceClicked and
    // completeStep test for.
    for (int op = 0; op < 4; ++op)
        if (pictures[static_cast<std::size_t>(op)] && !pictures[static_cast<std::size_t>(op)]->isHidden()) return op + 1;
    return 0;
}

void PuzzleScreen::onSourcePressed(int source) {
    Source& s = sources_[static_cast<std::size_t>(source)];
    // The highlight appears only for a source whose pointer is the hand. Any source locked to
    // no_drop gets none.
    if (!s.yellow || pointerOf(s.label) != Pointer::hand) return;
    const QRect r = s.label->geometry();
    // The highlight is 2 px wider than the label on each side, starts 1 px above it and reaches 3
    // px below it.
    s.yellow->setGeometry(r.x() - 2, r.y() - 1, r.width() + 4, r.height() + 4);
    s.yellow->show();
    s.yellow->raise();
}

void PuzzleScreen::onSourceClicked(int source) {
    Source& src = sources_[static_cast<std::size_t>(source)];
    // A solved threeDS board keeps its green answers on view for steps 3 and 4; they are
    // not picks any more, so a click on them does nothing.
    if (!shown(src.label) || board_.problem_finished) return;
    // In a combat game nothing can be picked before a player has pressed his key.
    if (combatGame() && combat_.holder() == CombatPlayer::none) {
        beep();
        return;
    }
    // A given number (a square) clears the first-number aids and the claim button. An answer only
    // hides its own highlight, and from step 2 on also the second hint.
    const bool square = isSquare(source);
    const int step = currentStep();
    if (square) {
        puzzle_square_yellow_->hide();
        first_hint_.setVisible(false);
        showClaim(false);
    } else {
        if (src.yellow) src.yellow->hide();
        if (step >= 2) second_hint_.setVisible(false);
    }

    // The refusals, in the order the board tests them.
    const Message* refusal = nullptr;
    // refused turns the click down with the error cue alone and no message. That happens only
    // while an error label is showing.
    bool refused = false;
    const bool hourglass = windowPointer() == Pointer::hourglass;
    const bool noDrop = pointerOf(src.label) == Pointer::no_drop;
    // The not-green message depends on whether the board is waiting for an operation after a first
    // pick.
    const Message& notGreen = board_.operation_due ? table_.msg_operation_due : table_.msg_not_green;
    // The tests run in a different order for the two kinds of source. For a square, not being
    // green is tested before a showing error label. For an answer, the error label comes first.
    if (square) {
        if (!isGreen(source)) refusal = &notGreen;
        else if (errorLabelShown()) refused = true;
        else if (hourglass) refusal = &table_.msg_wait;
        else if (noDrop) refusal = operationLabelsShown() ? &table_.msg_square_ops_shown : &table_.msg_square_not_now;
    } else {
        if (errorLabelShown()) refused = true;
        else if (!isGreen(source)) refusal = &notGreen;
        else if (hourglass) refusal = &table_.msg_wait;
        else if (noDrop) refusal = &table_.msg_answer_not_now;
    }
    if (refusal || refused) {
        context().sounds.play(Cue::error);
        if (refusal) say(*refusal, table_.message_left);
        return;
    }

    // An accepted pick.
    if (combatGame()) combatPicked();
    // The picked source is locked at once, so a second click on it during the move fails the
    // noDrop test.
    setSourcePointer(source, Pointer::no_drop);
    // picks_in_step counts picks within the step: 1 marks the first operand and 2 the second. It
    // returns to 0 once the second operand is placed.
    ++board_.picks_in_step;
    const bool first = board_.picks_in_step == 1;
    // After a first pick every source is locked and operation_due is set, so the next accepted
    // click has to be an operation.
    if (first) {
        board_.operation_due = true;
        for (int i = 0; i < sourceCount(); ++i) setSourcePointer(i, Pointer::no_drop);
    }
    // A second pick while no operation has been chosen keeps the first operand by setting the
    // count back to 1.
    if (!first && board_.operation_due) {
        board_.picks_in_step = 1;
        context().sounds.play(Cue::error);
        say(table_.msg_early_second_pick, table_.message_left);
        return;
    }
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    const int value = sourceValue(source);
    // With division shown in the row, a second operand that divisionPickAllowed rejects against
    // the first undoes the whole step instead of moving.
    if (!first && shownOperation(row.operation_pictures) == 4 && !divisionPickAllowed(board_.first_operand, value)) {
        unevenDivisionRefused(step, source);
        return;
    }

    // The number starts to move into its row.
    board_.move_stage = MoveStage::leaving;
    board_.moving_source = source;
    board_.source_moving[static_cast<std::size_t>(source)] = true;
    setWindowPointer(Pointer::hourglass);
    for (int i = 0; i < sourceCount(); ++i) setSourcePointer(i, Pointer::no_drop);
    context().sounds.play(Cue::drop);
    makeUsed(source, step);

    // Steps beyond 3 share the third colour, so step 4 reads step_colours[2], as step 3 does.
    const QColor ink = table_.step_colours[static_cast<std::size_t>(std::min(step, 3) - 1)];
    // The shrink flag is passed as true on every screen but threeDM.
    const bool shrink = table_.screen != Screen::threeDM;
    if (first) {
        board_.first_operand = value;
        board_.first_source[static_cast<std::size_t>(step - 1)] = source;
        setNumberText(row.first, value, shrink);
        setTextColour(row.first, ink);
        // Step 1's first pick brings back the row title that hideEmptyRowFrame hides.
        if (step == 1) {
            board_.first_number_picked = true;
            row.title.setVisible(true);
        } else if (step == 2 && table_.second_hint) {
            second_hint_label_->hide();
            second_hint_.setVisible(false);
            board_.second_step_begun = true;
        }
        // moveTick later finds the row and side by comparing against this position, so it must
        // equal a row label's pos exactly.
        board_.move_destination = row.first->pos();
        // The wording drops "below" when threeDM's first answer is the number picked.
        const bool answerOnThree = table_.screen == Screen::threeDM && source == answerSource(1);
        sayPlain(answerOnThree ? QStringLiteral("Now click on the correct operation.")
                               : QStringLiteral("Now click below on the correct operation."),
                 Backdrop::transparent, table_.message_left);
    } else {
        board_.second_operand = value;
        board_.second_source[static_cast<std::size_t>(step - 1)] = source;
        setNumberText(row.second, value, shrink);
        setTextColour(row.second, ink);
        board_.move_destination = row.second->pos();
        // Resetting the count makes the next pick the first operand of the next step.
        board_.picks_in_step = 0;
    }
}

void PuzzleScreen::unevenDivisionRefused(int step, int source) {
    // On threeD4 a given number as the second operand of step 2 is answered by the error cue alone.
    if (!(table_.screen == Screen::threeD4 && step == 2 && isSquare(source))) context().sounds.play(Cue::shhh);
    context().sounds.play(Cue::error);
    // threeDS leaves the message backdrop as it is, threeD4's step 1 uses a transparent one, and
    // every other case an opaque one.
    const Backdrop backdrop = table_.screen == Screen::threeDS                        ? Backdrop::unchanged
                              : (table_.screen == Screen::threeD4 && step == 1) ? Backdrop::transparent
                                                                                  : Backdrop::opaque;
    sayPlain(kUnevenDivision, backdrop, table_.message_left);

    // The whole step is undone; the player starts it again from its first number.
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    board_.picks_in_step = 0;
    board_.move_stage = MoveStage::leaving;
    board_.operation_due = false;
    // Only the divide picture needs hiding, since this path is reached only while division is
    // shown.
    row.operation_pictures[3]->hide();
    row.first->hide();
    row.first_cover->hide();
    row.first_cover_shape->hide();
    row.first_gray->hide();
    hideEmptyRowFrame(step);
    // The refused second source and the first operand, still recorded as moving_source from the
    // first pick, both become pickable again.
    makeAvailable(source);
    if (board_.moving_source >= 0) makeAvailable(board_.moving_source);
    board_.first_source[static_cast<std::size_t>(step - 1)] = -1;
    erase_.setVisible(false);
    // On step 1 every given number is freed. On threeDM games that contain unsolvable problems,
    // the claim button also returns.
    if (step == 1) {
        for (int i = 0; i < table_.number_count; ++i) makeAvailable(i);
        board_.first_number_picked = false;
        if (table_.screen == Screen::threeDM && hasUnsolvableProblems(context().state.game_code)) showClaim(true);
    }
    pointHandsForStep(step);
}

void PuzzleScreen::onOperationClicked(int step, int op) {
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    // Hidden labels ignore clicks, so an operation can be chosen only while finishFirstOperandMove
    // has the labels up.
    if (!shown(row.operation_labels[static_cast<std::size_t>(op - 1)])) return;
    operation_yellow_->hide();
    // Clearing operation_due lets the next number click be taken as the second operand rather than
    // refused.
    board_.operation_due = false;
    // op runs from 1 to 4 and maps directly onto Operation.
    board_.order_sensitive_operation = isOrderSensitive(static_cast<Operation>(op));
    row.panel->show();
    context().sounds.play(Cue::drop);
    sayPlain(QStringLiteral("Now click on the next number from your solution."), Backdrop::transparent,
             table_.message_left);
    row.operation_pictures[static_cast<std::size_t>(op - 1)]->show();
    row.operation_pictures[static_cast<std::size_t>(op - 1)]->raise();
    // Hiding all four labels leaves only the chosen picture, which shownOperation later reads
    // back.
    for (ClickLabel* l : row.operation_labels) l->hide();
    pointHandsForStep(step);
}

void PuzzleScreen::onCoverClicked(int step, bool second) {
    // Covers on threeDS make no sound and give no message.
    if (table_.screen == Screen::threeDS) return;
    context().sounds.play(Cue::error);
    // The covers of the last row only sound.
    const bool lastRow = step == table_.steps_entered && (table_.screen == Screen::threeD4 || second);
    if (lastRow) return;
    const StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    const ClickLabel* cover = second ? row.second_cover : row.first_cover;
    // Only a locked cover gets a message. Which message depends on whether the operation labels
    // are up.
    if (pointerOf(cover) == Pointer::no_drop) {
        say(operationLabelsShown() ? table_.msg_square_ops_shown : table_.msg_square_not_now, table_.message_left);
    }
}

// ---------------------------------------------------------------------------------------
// The move of a picked number (ticks of Timer1)

void PuzzleScreen::moveTick() {
    // Ticks with no number under way do nothing, so the timer can keep running between moves.
    const int source = board_.moving_source;
    if (source < 0 || !board_.source_moving[static_cast<std::size_t>(source)]) return;
    // Which operand label the number goes to, in row order.
    int step = 0;
    bool second = false;
    // The loop stops at the first row whose first or second label sits at move_destination. A
    // destination equal to rows_[1].second->pos() gives step 2 with second set.
    for (int k = 1; k <= table_.steps_entered && step == 0; ++k) {
        const StepRow& row = rows_[static_cast<std::size_t>(k - 1)];
        if (board_.move_destination == row.first->pos()) step = k;
        else if (board_.move_destination == row.second->pos()) {
            step = k;
            second = true;
        }
    }
    if (step == 0) {  // not a place a number can go: stop rather than leave the board waiting
        board_.source_moving[static_cast<std::size_t>(source)] = false;
        setWindowPointer(Pointer::normal);
        return;
    }
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    ClickLabel* label = second ? row.second : row.first;
    // Each tick advances one stage, so a move takes three ticks. leaving starts the slide and
    // shows the target label with its gray backing and cover, sliding only waits, and settling
    // finishes either the first operand or the whole step.
    switch (board_.move_stage) {
    case MoveStage::leaving: {
        context().sounds.play(Cue::whoosh);
        // The slide ends slide_top_offset above the label, the same point that wipeNumber clears
        // to.
        slideNumber(source, QPoint(board_.move_destination.x(), board_.move_destination.y() - table_.slide_top_offset));
        board_.move_stage = MoveStage::sliding;
        QLabel* gray = second ? row.second_gray : row.first_gray;
        QFrame* shape = second ? row.second_cover_shape : row.first_cover_shape;
        ClickLabel* cover = second ? row.second_cover : row.first_cover;
        // The gray backing is offset from the label by gray_dx and gray_dy.
        placeBackground(gray, label, table_.gray_dx, table_.gray_dy, QColor(170, 170, 170));
        gray->show();
        label->show();
        label->raise();
        shape->move(label->pos());
        shape->show();
        shape->raise();
        cover->show();
        cover->raise();
        break;
    }
    case MoveStage::sliding: board_.move_stage = MoveStage::settling; break;
    case MoveStage::settling:
        if (second) completeStep(step);
        else finishFirstOperandMove(step);
        break;
    }
}

void PuzzleScreen::finishFirstOperandMove(int step) {
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    // The four operation labels come up for this step, and onOperationClicked hides them again.
    for (ClickLabel* l : row.operation_labels) {
        l->show();
        l->raise();
    }
    if (step == 1)
        sayPlain(QStringLiteral("Now select plus, minus, times, or divides."), Backdrop::transparent,
                 table_.message_left);
    // From step 2 on, the previous step's answer is locked as well.
    if (step >= 2) setSourcePointer(answerSource(step - 1), Pointer::no_drop);
    board_.source_moving[static_cast<std::size_t>(board_.moving_source)] = false;
    // Erase is on offer only from here until the step is completed or undone, since completeStep,
    // unevenDivisionRefused and onEraseClicked all hide it.
    erase_.setVisible(true);
    erase_.backing->raise();
    erase_.image->raise();
    erase_.shadow->raise();
    erase_.label->raise();
    // The slide's trail is wiped only once the number has arrived.
    wipeNumber(board_.moving_source, board_.move_destination);
    setWindowPointer(Pointer::normal);
}

void PuzzleScreen::completeStep(int step) {
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    const std::size_t i = static_cast<std::size_t>(step - 1);
    // With no picture shown, shownOperation returns 0, which is clamped to 1 so the cast always
    // names an operation.
    const Operation op = static_cast<Operation>(std::max(1, shownOperation(row.operation_pictures)));
    const WorkedStep worked = workStep(Operand{board_.first_operand, board_.first_source[i]}, op,
                                       Operand{board_.second_operand, board_.second_source[i]});
    // When the engine swaps the operands, the board's record is swapped too. The row then shows
    // the engine's order, and undo frees the right sources.
    if (worked.swapped) {
        context().sounds.play(Cue::drop);
        std::swap(board_.first_operand, board_.second_operand);
        std::swap(board_.first_source[i], board_.second_source[i]);
    }
    const bool shrink = table_.screen != Screen::threeDM;
    setNumberText(row.first, worked.first.value, shrink);
    setNumberText(row.second, worked.second.value, shrink);
    for (QLabel* pic : row.operation_pictures) pic->raise();

    const int answer = answerSource(step);
    Source& a = sources_[static_cast<std::size_t>(answer)];
    // An answer that usable rejects is shown as 0.
    setNumberText(a.label, usable(worked.answer) ? worked.answer : 0, shrink);
    // The answer is made available as a source for the following steps.
    makeAvailable(answer);
    row.equal->show();
    a.label->show();
    hint_label_->hide();
    wipeNumber(board_.moving_source, board_.move_destination);
    a.background->show();
    a.label->raise();
    board_.source_moving[static_cast<std::size_t>(board_.moving_source)] = false;
    erase_.setVisible(false);
    // The step as it now stands on the board, before the verdict on it.
    announce(a.label, QStringLiteral("%1 %2 %3 equals %4.")
                          .arg(row.first->text(), QString::fromLatin1(operationWord(static_cast<int>(op))),
                               row.second->text(), a.label->text()));
    // Judging comes after the announcement, so the step is spoken before any error text that
    // penalty announces.
    judgeStep(step, worked);
}

// ---------------------------------------------------------------------------------------
// Judging a step

void PuzzleScreen::judgeStep(int step, const WorkedStep& worked) {
    // The engine receives every green source except this step's own answer as the remaining
    // numbers, each paired with its source index.
    const int answer = answerSource(step);
    std::vector<Operand> others;
    for (int s = 0; s < sourceCount(); ++s)
        if (s != answer && isGreen(s)) others.push_back(Operand{sourceValue(s), s});
    const StepVerdict verdict =
        zentaro::judgeStep(table_.screen, step, worked, others, board_.problem.target_number);
    // An off-track step costs points and stays on the board until its error label is clicked.
    if (!verdict.on_track) {
        penalty(step);
        return;
    }
    board_.step_on_track = true;
    // The replay plan must be stored before problemSolved runs.
    if (verdict.solves_problem) {
        board_.replay_plan = verdict.replay;
        problemSolved();
        return;
    }
    context().sounds.play(Cue::tada);
    setWindowPointer(Pointer::normal);
    pointHandsForStep(step + 1);
    // rows_[step] is the next row, because rows are indexed from 0.
    StepRow& next = rows_[static_cast<std::size_t>(step)];
    next.title.setVisible(true);
    if (step == 1) {
        if (table_.screen == Screen::threeDM) showClaim(false);
        if (table_.second_hint) {
            // The second hint's timing starts now, counted in seconds since midnight.
            board_.second_hint_start_time = context().clock.secondsSinceMidnight();
            second_hint_label_->setText(fromStd(verdict.second_hint));
        }
    } else if (step == 2) {
        showClaim(false);
        instruction_->hide();
        hint_label_->hide();
        second_hint_.setVisible(false);
        board_.second_step_begun = true;
    }
}

void PuzzleScreen::penalty(int step) {
    context().sounds.play(Cue::error);
    board_.wrong_answer_given = true;
    // Each rejected step passes the problem score through halvedScore and forfeits the time bonus
    // for the rest of the problem.
    board_.problem_score = halvedScore(board_.problem_score);
    setScoreCaption(board_.problem_score);
    board_.time_bonus_lost = true;
    // Combat games show no time-bonus caption.
    if (!combatGame()) setTimeBonusText(QStringLiteral("Time Bonus 0"));
    setWindowPointer(Pointer::normal);
    instruction_->clear();
    instruction_->hide();
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    // In combat a rejected step ends the turn (threeDM's wrong last step keeps its words).
    const bool combatWords = combatGame() && !(table_.screen == Screen::threeDM && step == 2);
    row.error_label->setText(combatWords ? QStringLiteral("Oops, you are wrong. Click to continue")
                                         : QString::fromLatin1(table_.step_error_texts[static_cast<std::size_t>(step - 1)]));
    // The label is sized to its text plus 20 px, and the error image sits 10 px to its right,
    // centred vertically. A 30 px label with a 20 px image puts the image 5 px below the label's
    // top.
    row.error_label->resize(row.error_label->fontMetrics().horizontalAdvance(row.error_label->text()) + 20,
                            row.error_label->height());
    const int es = row.error_image->width();
    row.error_image->move(row.error_label->x() + row.error_label->width() + 10,
                          row.error_label->y() + (row.error_label->height() - es) / 2);
    // error_dark sits 3 px right of and below the image.
    row.error_dark->move(row.error_image->x() + 3, row.error_image->y() + 3);
    row.error_label->show();
    row.error_label->raise();
    row.error_image->show();
    row.error_image->raise();
    // Focus goes to the error image, so a keyboard user can press it to continue.
    row.error_image->setFocus();
    announce(row.error_label, row.error_label->text());
}

// ---------------------------------------------------------------------------------------
// Undo and Erase

// A row with nothing in it shows no panel, and the first row no title either (the first
// pick of the problem brings both back).
void PuzzleScreen::hideEmptyRowFrame(int step) {
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    row.panel->hide();
    if (step == 1) row.title.setVisible(false);
}

void PuzzleScreen::clearRow(int step) {
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    hideEmptyRowFrame(step);
    // Every widget of the row goes, the equals sign and gray backings included.
    for (QWidget* w : std::initializer_list<QWidget*>{row.first, row.second, row.first_cover, row.second_cover,
                                                       row.first_gray, row.second_gray, row.first_cover_shape,
                                                       row.second_cover_shape, row.equal})
        w->hide();
    for (QLabel* pic : row.operation_pictures) pic->hide();
    // Operation labels and the error widgets are checked for null before use.
    for (ClickLabel* l : row.operation_labels)
        if (l) l->hide();
    if (row.error_label) {
        row.error_label->hide();
        row.error_image->hide();
        row.error_dark->hide();
    }
    // Fonts go back to the table's number size in bold.
    row.first->setFont(arialFont(table_.number_points, true));
    row.second->setFont(arialFont(table_.number_points, true));
    // The row's answer source is hidden along with its background and covers, but is left
    // available.
    const int answer = answerSource(step);
    Source& a = sources_[static_cast<std::size_t>(answer)];
    makeAvailable(answer);
    a.label->setFont(arialFont(table_.number_points, true));
    a.label->hide();
    a.background->hide();
    a.cover->hide();
    if (a.click_cover) a.click_cover->hide();
}

void PuzzleScreen::undoStep(int step, bool by_erase) {
    const std::size_t i = static_cast<std::size_t>(step - 1);
    const int game_code = context().state.game_code;
    const bool claims = table_.claim_button && hasUnsolvableProblems(game_code);
    // A move still under way ends with the step it belongs to.
    board_.source_moving.fill(false);
    clearRow(step);
    // Both operands recorded for the step are freed. An entry of -1 means no operand was picked.
    for (int s : {board_.first_source[i], board_.second_source[i]})
        if (s >= 0) makeAvailable(s);
    if (step == 1) {
        for (int s = 0; s < table_.number_count; ++s) makeAvailable(s);
        board_.first_number_picked = false;
        if (claims) showClaim(true);
    } else {
        // The answer of the step before can only be used from this step on.
        makeAvailable(answerSource(step - 1));
        if (step == 2) board_.second_step_begun = false;
    }
    board_.first_source[i] = -1;
    board_.second_source[i] = -1;

    // threeD4's step 1 after Erase, with claims possible, invites a claim too. The same step after
    // an error click clears the instruction. Every other case prompts for the first number at
    // redo_left.
    if (by_erase && table_.screen == Screen::threeD4 && step == 1 && claims) {
        sayPlain(QStringLiteral("Click on the first number from your solution or on UNSOLVABLE."), Backdrop::unchanged,
                 20);
    } else if (!by_erase && table_.screen == Screen::threeD4 && step == 1) {
        instruction_->clear();
    } else {
        sayPlain(kFirstNumber, Backdrop::unchanged, table_.redo_left);
    }
    setWindowPointer(Pointer::normal);
    // The pick state is reset last, so the next click is taken as the step's first operand.
    board_.picks_in_step = 0;
    board_.move_stage = MoveStage::leaving;
    board_.operation_due = false;
    pointHandsForStep(step);
}

void PuzzleScreen::onErrorClicked(int step) {
    StepRow& row = rows_[static_cast<std::size_t>(step - 1)];
    if (!shown(row.error_image)) return;
    context().sounds.play(Cue::laser);
    row.error_dark->hide();
    row.error_label->hide();
    row.error_image->hide();
    // In combat the wrong answer goes to combatWrongAnswer instead of undoing the step here.
    if (combatGame()) {
        combatWrongAnswer();
        return;
    }
    undoStep(step, false);
}

void PuzzleScreen::onEraseClicked() {
    if (!erase_.shown()) return;
    context().sounds.play(Cue::laser);
    erase_.dark->hide();
    erase_.setVisible(false);
    // The step being entered is the highest whose first operand has arrived.
    int step = 0;
    for (int k = 1; k <= table_.steps_entered; ++k)
        if (shown(rows_[static_cast<std::size_t>(k - 1)].first)) step = k;
    // With no first operand showing in any row there is nothing to erase.
    if (step == 0) return;
    undoStep(step, true);
}

// ---------------------------------------------------------------------------------------
// The trail of a moving number

void PuzzleScreen::slideNumber(int source, QPoint destination) {
    const QRect from = sourceRect(source);
    // The slide draws a cube picture the size of the source, moving it from the source's corner to
    // destination.
    trail_->slide(pictures::cube(from.size()), from.x(), from.y(), destination.x(), destination.y());
}

void PuzzleScreen::wipeNumber(int source, QPoint destination) {
    // A negative source means no number is moving, so there is nothing to wipe.
    if (source < 0) return;
    // The wipe's block is a little larger than the slide's picture: on a slanted line the
    // corners of the picture between two of the twenty places would otherwise stay behind.
    constexpr int margin = 8;
    // With margin 8, a 40 by 40 source becomes a 56 by 56 block whose corner starts 8 px up and 8
    // px left of the source.
    const QRect from = sourceRect(source).adjusted(-margin, -margin, margin, margin);
    // The end point applies the same slide_top_offset as slideNumber, less the margin.
    const QPoint to(destination.x() - margin, destination.y() - table_.slide_top_offset - margin);
    trail_->wipe(from.size(), colours::cyan, from.x(), from.y(), to.x(), to.y());
    // The wipe's copies start one step along the line; the slide's first copies lie before
    // that, so their place is painted over too.
    trail_->wipe(from.size(), colours::cyan, from.x(), from.y(), from.x(), from.y());
}

} // namespace zentaro
