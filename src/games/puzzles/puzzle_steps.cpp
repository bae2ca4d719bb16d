/*
 * Carries out the player's steps on the board's numbers and reports each outcome as events. A pick
 * passes ordered refusal tests, then starts a move that moveTick advances one stage per fast tick.
 * A first operand's arrival opens the operation choice; a second's tells the caller to call work
 * and then judge, which opens the next row or leaves the step rejected until it is undone. Erase,
 * undo and the uneven-division path give the used numbers back and re-point hands through
 * pointHandsForStep, while hint offers, claims and the combat lock are flags that PuzzleGame
 * drives.
 */
#include "games/puzzles/puzzle_steps.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/hints.h"
#include "games/puzzles/scoring.h"

#include <algorithm>
#include <optional>

namespace zentaro {

void addSound(PuzzleEvents& out, Cue cue) {
    PuzzleEvent e{PuzzleEventKind::sound};
    e.cue = cue;
    out.push_back(e);
}

namespace {
void refuse(PuzzleEvents& out, Refusal why, int step = 0, int source = -1) {
    PuzzleEvent e{PuzzleEventKind::refused, step};
    e.refusal = why;
    e.source = source;
    out.push_back(e);
}
} // namespace

bool PuzzleSteps::green(int source) const {
    const PuzzleSource& s = sources[static_cast<std::size_t>(source)];
    return s.shown && s.available;
}

// Row 1 counts as the current step even before its title shows; from row 2 up the highest titled
// row wins, so with rows 1 and 2 titled and row 3 not, the result is 2.
int PuzzleSteps::currentStep() const {
    int step = 1;
    for (int k = 2; k <= stepsEntered(); ++k)
        if (row(k).titled) step = k;
    return step;
}

// The fresh board keeps the screen, whether claims are offered and whether a hint was used this
// game, since those last the whole game; busy is left set, so every pick is refused with wait
// until something clears it.
void PuzzleSteps::reset() {
    const Screen s = screen;
    const bool claims = claims_offered;
    const bool hinted = hints.used_this_game;
    *this = PuzzleSteps(s);
    claims_offered = claims;
    hints.used_this_game = hinted;
    busy = true;
}

bool PuzzleSteps::pick(PuzzleEvents& out, int source) {
    const bool square = isSquare(source);
    const int step = currentStep();
    // Touching a square withdraws the first hint's offer and hides the claim, and touching an
    // answer from step 2 on withdraws the second hint's offer, even when the pick is then refused.
    if (square) {
        hints.first_offered = false;
        claim_shown = false;
    } else if (step >= 2) {
        hints.second_offered = false;
    }

    // The refusals, in the order the board tests them.
    const PuzzleSource& s = at(source);
    const Refusal used = operation_due ? Refusal::operation_due : Refusal::not_green;
    const bool ops_shown = std::any_of(rows.begin(), rows.end(), [](const PuzzleRow& r) { return r.choosing; });
    std::optional<Refusal> why;
    // Squares test green before a waiting rejected step, while answers test the rejected step
    // first, so the green answer of a rejected step gets the step-error refusal.
    if (square) {
        if (!green(source)) why = used;
        else if (rejected_step > 0) why = Refusal::step_error_waiting;
        else if (busy) why = Refusal::wait;
        else if (!s.pickable) why = ops_shown ? Refusal::square_ops_shown : Refusal::square_not_now;
    } else {
        if (rejected_step > 0) why = Refusal::step_error_waiting;
        else if (!green(source)) why = used;
        else if (busy) why = Refusal::wait;
        else if (!s.pickable) why = Refusal::answer_not_now;
    }
    if (why) {
        addSound(out, Cue::error);
        refuse(out, *why, step, source);
        return false;
    }

    // The count of picks in this step decides whether this pick is the first or the second
    // operand.
    at(source).pickable = false;
    ++picks_in_step;
    const bool first = picks_in_step == 1;
    // The first pick makes an operation due and takes every hand away; chooseOperation points them
    // again.
    if (first) {
        operation_due = true;
        for (int i = 0; i < sourceCount(); ++i) at(i).pickable = false;
    }
    // A second pick while the operation is still due is refused, and the count drops back to 1 so
    // the first operand still stands.
    if (!first && operation_due) {
        picks_in_step = 1;
        addSound(out, Cue::error);
        refuse(out, Refusal::early_second_pick, step, source);
        return false;
    }
    PuzzleRow& r = row(step);
    // Division is checked before anything moves; an uneven pair undoes the whole step rather than
    // just refusing the number.
    if (!first && r.operation == 4 && !divisionPickAllowed(r.first.value, s.value)) {
        unevenDivision(out, step, source);
        return false;
    }

    // The number starts to move into its row.
    moving = true;
    move_stage = MoveStage::leaving;
    moving_source = source;
    move_step = step;
    move_second = !first;
    busy = true;
    for (int i = 0; i < sourceCount(); ++i) at(i).pickable = false;
    addSound(out, Cue::drop);
    at(source).available = false;
    const Operand operand{at(source).value, source};
    if (first) {
        r.first = operand;
        // Step 1's first number titles row 1; starting step 2 on any screen but threeDM withdraws
        // the second hint and marks the second step begun, so offerHints stops offering it.
        if (step == 1) {
            first_number_picked = true;
            r.titled = true;
        } else if (step == 2 && screen != Screen::threeDM) {
            hints.second_shown = false;
            hints.second_offered = false;
            hints.second_step_begun = true;
        }
    } else {
        r.second = operand;
        // A second operand completes the step's picks, so the count starts again at 0 for the next
        // step.
        picks_in_step = 0;
    }
    PuzzleEvent e{PuzzleEventKind::picked, step};
    e.source = source;
    e.second = !first;
    out.push_back(e);
    return true;
}

void PuzzleSteps::unevenDivision(PuzzleEvents& out, int step, int source) {
    // Four numbers: a given number as the second operand of step 2 gets the error cue alone.
    if (!(screen == Screen::threeD4 && step == 2 && isSquare(source))) addSound(out, Cue::shhh);
    addSound(out, Cue::error);
    refuse(out, Refusal::uneven_division, step, source);

    // The whole step is undone; the player starts it again from its first number.
    PuzzleRow& r = row(step);
    picks_in_step = 0;
    operation_due = false;
    at(source).available = at(source).pickable = true;
    // Both operands go back to green and pickable; on step 1 every given number does too and the
    // row loses its title.
    if (r.first.source >= 0) at(r.first.source).available = at(r.first.source).pickable = true;
    r.first = Operand{};
    r.operation = 0;
    erase_shown = false;
    if (step == 1) {
        for (int i = 0; i < numberCount(); ++i) at(i).available = at(i).pickable = true;
        first_number_picked = false;
        r.titled = false;
        if (screen == Screen::threeDM && claims_offered) claim_shown = true;
    }
    pointHandsForStep(step);
}

bool PuzzleSteps::chooseOperation(PuzzleEvents& out, int step, int operation) {
    // Out-of-range steps or operations and rows whose choices are not on view are ignored without
    // any event.
    if (step < 1 || step > stepsEntered() || operation < 1 || operation > 4) return false;
    PuzzleRow& r = row(step);
    if (!r.choosing) return false;
    operation_due = false;
    r.operation = operation;
    r.choosing = false;
    addSound(out, Cue::drop);
    out.push_back(PuzzleEvent{PuzzleEventKind::operation_chosen, step, operation});
    pointHandsForStep(step);
    return true;
}

// Hands point at every green given number and at the green answers of earlier steps only, so step
// 3 can take the answers of steps 1 and 2 but never its own.
void PuzzleSteps::pointHandsForStep(int step) {
    for (int s = 0; s < numberCount(); ++s)
        if (green(s)) at(s).pickable = true;
    for (int k = 1; k < step; ++k)
        if (green(answerSource(k))) at(answerSource(k)).pickable = true;
}

bool PuzzleSteps::moveTick(PuzzleEvents& out) {
    // A move takes three fast ticks: leaving with the whoosh, sliding, then settling, which lands
    // the operand.
    switch (move_stage) {
    case MoveStage::leaving:
        addSound(out, Cue::whoosh);
        move_stage = MoveStage::sliding;
        return false;
    case MoveStage::sliding: move_stage = MoveStage::settling; return false;
    case MoveStage::settling: break;
    }
    moving = false;
    PuzzleEvent e{PuzzleEventKind::number_arrived, move_step};
    e.second = move_second;
    e.source = moving_source;
    out.push_back(e);
    // The step is complete; busy stays set while the caller works and judges it.
    if (move_second) return true;
    row(move_step).choosing = true;
    // The previous step's answer loses its hand, since it was pointed for the first pick and may
    // not be taken by this second pick without being green and re-pointed.
    if (move_step >= 2) at(answerSource(move_step - 1)).pickable = false;
    erase_shown = true;
    busy = false;
    return false;
}

WorkedStep PuzzleSteps::work(PuzzleEvents& out, int step) {
    PuzzleRow& r = row(step);
    // An unchosen operation is worked as 1; when workStep swaps the operands, the row swaps them
    // too so the board shows the order that was worked.
    const WorkedStep worked = workStep(r.first, static_cast<Operation>(std::max(1, r.operation)), r.second);
    if (worked.swapped) {
        addSound(out, Cue::drop);
        std::swap(r.first, r.second);
    }
    PuzzleSource& a = at(answerSource(step));
    // An answer that usable() rejects is stored as 0, though the slot is still shown, green and
    // pickable.
    a.value = usable(worked.answer) ? worked.answer : 0;
    a.shown = a.available = a.pickable = true;
    hints.first_shown = false;
    erase_shown = false;
    out.push_back(PuzzleEvent{PuzzleEventKind::step_worked, step, a.value});
    return worked;
}

std::vector<Operand> PuzzleSteps::greenOperands(int except) const {
    std::vector<Operand> out;
    for (int s = 0; s < sourceCount(); ++s)
        if (s != except && green(s)) out.push_back(Operand{sources[static_cast<std::size_t>(s)].value, s});
    return out;
}

StepVerdict PuzzleSteps::judge(PuzzleEvents& out, int step, const WorkedStep& worked, int target, double now) {
    // The step is judged against the green numbers other than its own answer; a step that solves
    // the problem gets only the verdict event and no sound here.
    const std::vector<Operand> others = greenOperands(answerSource(step));
    const StepVerdict verdict = judgeStep(screen, step, worked, others, target);
    PuzzleEvent e{PuzzleEventKind::step_judged, step};
    e.on_track = verdict.on_track;
    out.push_back(e);
    if (!verdict.on_track) {
        addSound(out, Cue::error);
        reject(step);
    } else if (!verdict.solves_problem) {
        addSound(out, Cue::tada);
        accept(step);
        if (step == 1 && screen != Screen::threeDM) {
            hints.second_start = now;
            hints.second_text = verdict.second_hint;
        }
    }
    return verdict;
}

void PuzzleSteps::offerHints(PuzzleEvents& out, std::optional<double> problem_elapsed, double now, int hint_delay) {
    PuzzleHints& h = hints;
    // The first hint needs the problem clock running, no number picked and no offer already made.
    if (problem_elapsed && !first_number_picked && !h.first_shown && !h.first_offered &&
        hintOfferDue(*problem_elapsed, hint_delay)) {
        h.first_offered = true;
        out.push_back(PuzzleEvent{PuzzleEventKind::hint_offered, 0, 1});
    }
    if (screen == Screen::threeDM) return;
    // The second hint needs its wait started (second_start above 0), no second step begun and no
    // offer already made.
    if (h.second_start > 0 && !h.second_shown && !h.second_step_begun && !h.second_offered &&
        hintOfferDue(problemElapsedSeconds(h.second_start, now), hint_delay)) {
        h.second_offered = true;
        out.push_back(PuzzleEvent{PuzzleEventKind::hint_offered, 0, 2});
    }
}

bool PuzzleSteps::openHint(int which) {
    PuzzleHints& h = hints;
    // Opening moves a hint from offered to shown and marks it used for the problem and the game;
    // one not on offer changes nothing.
    if (which == 1 && h.first_offered) {
        h.first_offered = false;
        h.first_shown = h.first_used = true;
    } else if (which == 2 && h.second_offered) {
        h.second_offered = false;
        h.second_shown = h.second_used = true;
    } else {
        return false;
    }
    h.used_this_game = true;
    return true;
}

void PuzzleSteps::closeHints() { hints.first_shown = hints.first_offered = hints.second_offered = false; }

void PuzzleSteps::problemUnanswered() {
    moving = false;
    lockAll();
    busy = false;
    // Marking the first hint shown keeps offerHints from offering it while the problem stands
    // over.
    hints.first_shown = true;
    claim_shown = false;
}

void PuzzleSteps::claimAccepted() {
    clearRow(1);
    row(1).titled = false;
    // Setting first_number_picked stops the first hint from being offered again.
    first_number_picked = true;
    closeHints();
    erase_shown = false;
    busy = false;
}

void PuzzleSteps::accept(int step) {
    busy = false;
    // Accepting step k opens row k+1 with hands on it; accepting step 2 also hides the claim and
    // ends the second hint's chances.
    pointHandsForStep(step + 1);
    row(step + 1).titled = true;
    if (step == 1 && screen == Screen::threeDM) claim_shown = false;
    if (step == 2) {
        claim_shown = false;
        hints.first_shown = false;
        hints.second_offered = false;
        hints.second_step_begun = true;
    }
}

void PuzzleSteps::reject(int step) {
    wrong_answer_given = true;
    busy = false;
    rejected_step = step;
}

void PuzzleSteps::clearRow(int step) {
    PuzzleRow& r = row(step);
    // The emptied answer slot is available and pickable but not shown, so green() still reports it
    // unused.
    const bool titled = r.titled && step > 1;  // a row's title stays; the first row's goes
    r = PuzzleRow{};
    r.titled = titled;
    PuzzleSource& a = at(answerSource(step));
    a = PuzzleSource{};
    a.available = a.pickable = true;
}

void PuzzleSteps::undo(PuzzleEvents& out, int step, bool by_erase) {
    // The operand sources are read before the row is cleared, since clearRow wipes them.
    const int first = row(step).first.source;
    const int second = row(step).second.source;
    moving = false;
    clearRow(step);
    for (int s : {first, second})
        if (s >= 0) at(s).available = at(s).pickable = true;
    // Undoing step 1 frees every given number and shows the claim again; a later step frees the
    // previous step's answer, and undoing step 2 lets the second hint be offered again.
    if (step == 1) {
        for (int s = 0; s < numberCount(); ++s) at(s).available = at(s).pickable = true;
        first_number_picked = false;
        if (claims_offered) claim_shown = true;
    } else {
        at(answerSource(step - 1)).available = at(answerSource(step - 1)).pickable = true;
        if (step == 2) hints.second_step_begun = false;
    }
    busy = false;
    picks_in_step = 0;
    operation_due = false;
    // Clearing rejected_step is what lets picks through again after a wrong step.
    rejected_step = 0;
    pointHandsForStep(step);
    PuzzleEvent e{PuzzleEventKind::step_undone, step};
    e.second = by_erase;
    out.push_back(e);
}

bool PuzzleSteps::erase(PuzzleEvents& out) {
    if (!erase_shown) return false;
    addSound(out, Cue::laser);
    erase_shown = false;
    // The step being entered is the highest whose first operand has arrived.
    int step = 0;
    // A first operand still in flight does not count, so its step is skipped and the step below is
    // erased.
    for (int k = 1; k <= stepsEntered(); ++k)
        if (row(k).first.source >= 0 && !(moving && move_step == k && !move_second)) step = k;
    if (step > 0) undo(out, step, true);
    return true;
}

void PuzzleSteps::clearWholeBoard() {
    moving = false;
    moving_source = -1;
    for (int k = 1; k <= stepsEntered(); ++k) {
        row(k) = PuzzleRow{};
        at(answerSource(k)) = PuzzleSource{};
    }
    for (int i = 0; i < numberCount(); ++i) {
        // Given numbers stay shown and green but lose their hands, so nothing is picked until a
        // turn points them; the second hint's wait starts over from nothing.
        at(i).available = at(i).shown = true;
        at(i).pickable = false;
    }
    erase_shown = false;
    picks_in_step = 0;
    operation_due = false;
    rejected_step = 0;
    first_number_picked = false;
    hints.second_start = 0.0;
    hints.second_step_begun = false;
    hints.second_offered = hints.second_shown = false;
    busy = false;
    // With claims offered, the claim shows but stays locked until a player buzzes in.
    if (claims_offered) {
        claim_shown = true;
        claim_locked = true;
    }
}

void PuzzleSteps::lockAll() {
    for (int i = 0; i < sourceCount(); ++i) at(i).pickable = false;
}

} // namespace zentaro
