/*
 * Runs the rules of one puzzle game without drawing anything. Each input (start, pick,
 * chooseOperation, erase, dismissError, claimUnsolvable, openHint, buzz, skip, showReplayStep) and
 * each timer call (fastTick, slowTick) returns a list of PuzzleEvents: sounds, refusals, reveals
 * and verdicts for the screen to play. A problem moves from presenting, while numbers pop out of
 * the flask, to answering, to moving while a picked number slides into its row, then to
 * step_rejected after a wrong step, and ends in problem_over or game_over; five numbers add
 * replay_offered and replaying, where the program plays its third and fourth steps. Sources are
 * the given numbers followed by one answer per step, and rows hold each step's operands and
 * operation. In the two-player game combat_ decides who holds the turn, and a failed turn clears
 * the whole board.
 */
#include "puzzles/puzzle_game.h"

#include "puzzles/combine.h"
#include "puzzles/hints.h"

#include <algorithm>

namespace zentaro {

namespace {

// Builds an event whose step and value default to 0; every other field keeps its default.
PuzzleEvent event(PuzzleEventKind kind, int step = 0, int value = 0) {
    PuzzleEvent e{kind};
    e.step = step;
    e.value = value;
    return e;
}

// A refusal event carries only its reason; a caller adds the error sound when one is wanted.
PuzzleEvent refusal(Refusal why) {
    PuzzleEvent e{PuzzleEventKind::refused};
    e.refusal = why;
    return e;
}

} // namespace

// The trailing return covers a value outside the listed enumerators, so every path returns a
// geometry.
FlaskGeometry flaskGeometryOf(Screen screen) {
    switch (screen) {
    case Screen::threeDM: return FlaskGeometry::threeDM();
    case Screen::threeD4: return FlaskGeometry::threeD4();
    case Screen::threeDS: return FlaskGeometry::threeDS();
    }
    return FlaskGeometry::threeDM();
}

// The step handed to presentation_.start: 40 for three numbers, 30 for four and five.
int flaskStepOf(Screen screen) { return screen == Screen::threeDM ? 40 : 30; }

// The game code is clamped into [kMinGameCode, kMaxGameCode] before anything is derived from it. A
// five-number screen takes only a time trial or a ten-problem game, chosen by s.time_trial; every
// other screen takes gameKind(s).
PuzzleSetup PuzzleSetup::fromState(const AppState& s) {
    PuzzleSetup setup;
    setup.player_name = s.player_name;
    setup.game_code = std::clamp(s.game_code, kMinGameCode, kMaxGameCode);
    setup.kind = screenOf(setup.game_code) == Screen::threeDS
                     ? (s.time_trial ? GameKind::time_trial : GameKind::ten_problem)
                     : gameKind(s);
    setup.trial_seconds = s.trial_seconds;
    setup.hint_delay = s.hint_delay;
    setup.record_hint_delay = playerHintDelay(s);
    setup.problem_number = s.problem_number;
    return setup;
}

// Generator and presentation are built from the same random source, clock and screen. The setup is
// copied, so the correction below changes only this game's copy.
PuzzleGame::PuzzleGame(const PuzzleSetup& setup, Random& random, const Clock& clock)
    : setup_(setup),
      screen_(screenOf(setup.game_code)),
      clock_(clock),
      random_(random),
      generator_(random, clock),
      presentation_(flaskGeometryOf(screen_)),
      problem_number_(setup.problem_number) {
    // Five numbers know only the ten-problem game and the time trial.
    if (screen_ == Screen::threeDS && setup_.kind == GameKind::combat) setup_.kind = GameKind::ten_problem;
}

// ---------------------------------------------------------------------------------------
// Reads

int PuzzleGame::sourceCount() const {
    // Five numbers show the program's third and fourth answers too.
    return numberCount() + (screen_ == Screen::threeDS ? 4 : stepsEntered());
}

// The current step is the highest step from 2 upward whose row is titled, else 1. With rows 1 and
// 2 titled and row 3 not, it is 2; judge() titles the next row when a step is on track.
int PuzzleGame::currentStep() const {
    int step = 1;
    for (int k = 2; k <= stepsEntered(); ++k)
        if (rows_[index(k)].titled) step = k;
    return step;
}

// The stage means something only while the program replays a step; in every other state this is
// empty.
std::optional<ReplayStage> PuzzleGame::replayStage() const {
    if (state_ != PuzzleState::replaying) return std::nullopt;
    return replay_stage_;
}

// While the clock runs, this is the seconds since problem_start_; once stopped, it is the value
// frozen by stopClock.
double PuzzleGame::elapsed() const {
    return clock_running_ ? problemElapsedSeconds(problem_start_, now()) : stopped_elapsed_;
}

// The problem's time stands still where it stopped: its score and a time trial's count keep it.
void PuzzleGame::stopClock() {
    // A second call returns here, so the frozen time is not taken again.
    if (!clock_running_) return;
    stopped_elapsed_ = elapsed();
    clock_running_ = false;
}

// Points start at 100 in prepareProblem and are halved by paid hints, wrong steps and wrong
// claims; zentaro::problemScore turns them, the hint flag, the lost time bonus and the elapsed
// time into the score.
int PuzzleGame::problemScore() const {
    const ProblemScoreState s{problem_points_, first_hint_used_ || second_hint_used_, time_bonus_lost_};
    // Three numbers: the second hint does not exist, so only the first one counts.
    return zentaro::problemScore(setup_.game_code, s, elapsed());
}

// A snapshot that problemMayStart, gameOverAfterProblem and trialSecondsLeft judge from, so it
// must be taken after trial_elapsed_seconds_ and the combat points are updated.
GameProgress PuzzleGame::progress() const {
    GameProgress p;
    p.kind = setup_.kind;
    p.problem_number = problem_number_;
    p.trial_elapsed_seconds = trial_elapsed_seconds_;
    p.trial_seconds = setup_.trial_seconds;
    p.p_points = combat_.score(CombatPlayer::p);
    p.q_points = combat_.score(CombatPlayer::q);
    return p;
}

int PuzzleGame::trialSecondsLeft() const {
    return zentaro::trialSecondsLeft(progress(), elapsed());
}

// The UNSOLVABLE claim exists only on the three- and four-number screens, and only for game codes
// that can deal unsolvable problems.
bool PuzzleGame::claimsOffered() const {
    return screen_ != Screen::threeDS && hasUnsolvableProblems(setup_.game_code);
}

// Sounds travel as events in the same list, so they play in the order the rules produced them.
void PuzzleGame::sound(PuzzleEvents& out, Cue cue) const {
    PuzzleEvent e{PuzzleEventKind::sound};
    e.cue = cue;
    out.push_back(e);
}

// ---------------------------------------------------------------------------------------
// A new problem

PuzzleEvents PuzzleGame::start() {
    // Only a game waiting to start or a finished problem can start one; any other call returns an
    // empty list, so a repeated Enter does nothing.
    PuzzleEvents out;
    if (state_ != PuzzleState::waiting_to_start && state_ != PuzzleState::problem_over) return out;
    sound(out, Cue::click);
    // prepareProblem raises problem_number_ first, so the request below already carries the new
    // problem's number.
    prepareProblem(out);
    ProblemRequest request;
    request.game_code = setup_.game_code;
    request.problem_number = problem_number_;
    request.unsolvable_count = unsolvable_count_;
    request.combat_game = combatGame();
    problem_ = generator_.makeProblem(request);
    // Counted after generation, so the next request knows how many unsolvable problems were dealt
    // before it.
    if (problem_.no_solution_problem) ++unsolvable_count_;
    // The problem is generated before this check, but a game already over presents nothing and
    // ends here.
    if (!problemMayStart(progress())) {
        // The game was already over: nothing more is presented.
        state_ = PuzzleState::game_over;
        return out;
    }
    state_ = PuzzleState::presenting;
    // The flask runs numberCount() + 1 stages: one per number, plus a last stage that ends the
    // presentation in fastTick.
    presentation_.start(numberCount() + 1, flaskStepOf(screen_), now());
    return out;
}

// Resets every per-problem flag and row. A correct overlay is cleared, but a bonus or game-over
// overlay keeps running. busy_ stays true until endPresentation.
void PuzzleGame::prepareProblem(PuzzleEvents& out) {
    (void)out;
    for (Row& row : rows_) row = Row{};
    for (PuzzleSource& s : sources_) s = PuzzleSource{};
    picks_in_step_ = 0;
    operation_due_ = false;
    moving_ = false;
    moving_source_ = -1;
    rejected_step_ = 0;
    first_number_picked_ = false;
    wrong_answer_given_ = false;
    erase_shown_ = false;
    claim_shown_ = false;
    claim_locked_ = false;
    clock_running_ = false;
    stopped_elapsed_ = 0.0;
    problem_finished_ = false;
    first_hint_offered_ = first_hint_shown_ = first_hint_used_ = false;
    second_hint_offered_ = second_hint_shown_ = second_hint_used_ = false;
    second_step_begun_ = false;
    second_hint_start_ = 0.0;
    second_hint_text_.clear();
    replay_plan_.reset();
    replay_next_ = 3;
    replaying_step_ = 0;
    if (overlay_ == Overlay::correct) overlay_ = Overlay::none;
    ++problem_number_;
    if (combatGame()) combat_.newProblem();
    busy_ = true;
    problem_points_ = 100;
    time_bonus_lost_ = false;
}

// The problem clock starts here rather than in start(), so the flask animation never counts
// against the player.
void PuzzleGame::endPresentation(PuzzleEvents& out) {
    presentation_.stop();
    busy_ = false;
    if (claimsOffered()) {
        claim_shown_ = true;
        // In combat the claim button is shown but locked until a player takes the turn.
        claim_locked_ = combatGame();
    }
    // Outside combat every given number can be picked at once; in combat none can until somebody
    // buzzes.
    for (int i = 0; i < numberCount(); ++i) src(i).pickable = !combatGame();
    state_ = PuzzleState::answering;
    problem_start_ = now();
    clock_running_ = true;
    push(out, event(PuzzleEventKind::problem_shown));
    if (!combatGame()) return;
    // combatTick runs on slowTick even during the presentation, so both turns may already have
    // ended.
    if (!combat_.problemOpen()) {
        // Both turns ran out while the numbers were still popping out.
        stopClock();
        claim_shown_ = false;
        return;
    }
    // A player who buzzed during the presentation got no pickable numbers from buzz(), so they are
    // pointed here.
    if (combat_.holder() != CombatPlayer::none) {
        claim_locked_ = false;
        for (int i = 0; i < numberCount(); ++i) src(i).pickable = green(i);
    }
}

// ---------------------------------------------------------------------------------------
// The clocks

PuzzleEvents PuzzleGame::fastTick() {
    PuzzleEvents out;
    if (state_ == PuzzleState::presenting) {
        const int n = numberCount();
        // tick returns 0 when nothing happens, 1..n for the number to reveal, and n + 1 when the
        // flask is done. With four numbers, stages 1 to 4 fill sources 0 to 3 and stage 5 ends the
        // presentation.
        const int k = presentation_.tick(random_, now());
        if (k > 0) {
            sound(out, Cue::pop);
            if (k <= n) {
                PuzzleSource& s = src(k - 1);
                s.value = problem_.puzzle_numbers[static_cast<std::size_t>(k - 1)];
                s.shown = true;
                s.available = true;
            }
            push(out, event(PuzzleEventKind::number_revealed, 0, k));
            if (k == n + 1) endPresentation(out);
        }
    }
    // Hints are never offered in the two-player game.
    if (!combatGame()) offerHints(out);
    // Each fast tick moves the picked number one stage on; see moveTick.
    if (moving_) moveTick(out);
    return out;
}

PuzzleEvents PuzzleGame::slowTick() {
    PuzzleEvents out;
    // Overlays are timed before the replay and combat ticks, so a picture's end and the events
    // those ticks raise land in one list in that order.
    overlayTick(out);
    if (state_ == PuzzleState::replaying) replayTick(out);
    if (combatGame()) combatTick(out);
    return out;
}

void PuzzleGame::showOverlay(PuzzleEvents& out, Overlay overlay) {
    overlay_ = overlay;
    overlay_since_ = now();
    PuzzleEvent e{PuzzleEventKind::overlay_shown};
    e.overlay = overlay;
    out.push_back(e);
}

// The correct, bonus and game-over pictures each stay up for their own constant number of seconds,
// measured from showOverlay.
void PuzzleGame::overlayTick(PuzzleEvents& out) {
    if (overlay_ == Overlay::none) return;
    const double shown_for = elapsedSeconds(overlay_since_, now());
    const double length = overlay_ == Overlay::correct ? kCorrectSeconds
                          : overlay_ == Overlay::bonus ? kBonusSeconds
                                                       : kGameOverSeconds;
    if (shown_for < length) return;
    PuzzleEvent e{PuzzleEventKind::overlay_hidden};
    e.overlay = overlay_;
    out.push_back(e);
    if (overlay_ == Overlay::bonus) {
        // The bonus picture gives way to the game-over picture.
        showOverlay(out, Overlay::game_over);
        sound(out, Cue::cheer);
        return;
    }
    // A correct or game-over picture simply goes away.
    overlay_ = Overlay::none;
}

// ---------------------------------------------------------------------------------------
// Hints

void PuzzleGame::offerHints(PuzzleEvents& out) {
    // The first hint is offered once per problem: the clock runs, no first number has been picked,
    // the hint has been neither shown nor offered, and the hint delay has passed.
    if (clock_running_ && !first_number_picked_ && !first_hint_shown_ && !first_hint_offered_ &&
        hintOfferDue(elapsed(), setup_.hint_delay)) {
        first_hint_offered_ = true;
        push(out, event(PuzzleEventKind::hint_offered, 0, 1));
    }
    // Three numbers have no second hint.
    if (screen_ == Screen::threeDM) return;
    // second_hint_start_ is set in judge once step 1 is on track, and 0 means the timer has not
    // started. The offer stops once the second step has begun.
    if (second_hint_start_ > 0 && !second_hint_shown_ && !second_step_begun_ && !second_hint_offered_ &&
        hintOfferDue(problemElapsedSeconds(second_hint_start_, now()), setup_.hint_delay)) {
        second_hint_offered_ = true;
        push(out, event(PuzzleEventKind::hint_offered, 0, 2));
    }
}

PuzzleEvents PuzzleGame::openHint(int which) {
    PuzzleEvents out;
    // Only an offered hint opens; a stale click does nothing.
    if (!hintOffered(which)) return out;
    sound(out, Cue::click);
    // One opened hint in the game is enough to lose the time trial's no-hint bonus in gameOver.
    hint_used_this_game_ = true;
    if (which == 1) {
        first_hint_offered_ = false;
        first_hint_shown_ = true;
        first_hint_used_ = true;
        // The first hint halves the points only where firstHintCostsPoints says so; the second
        // hint always halves them.
        if (firstHintCostsPoints(setup_.game_code)) problem_points_ = halvedScore(problem_points_);
    } else {
        second_hint_offered_ = false;
        second_hint_shown_ = true;
        second_hint_used_ = true;
        problem_points_ = halvedScore(problem_points_);
    }
    PuzzleEvent e = event(PuzzleEventKind::hint_opened, 0, which);
    e.text = hintText(which);
    out.push_back(e);
    return out;
}

// ---------------------------------------------------------------------------------------
// Picks and operations

PuzzleEvents PuzzleGame::pick(int source) {
    PuzzleEvents out;
    // Out-of-range sources, sources not yet shown and a finished problem are ignored silently,
    // with no sound.
    if (source < 0 || source >= sourceCount() || !src(source).shown || problem_finished_) return out;
    // In combat nobody may pick before buzzing; this refusal carries no error sound.
    if (combatGame() && combat_.holder() == CombatPlayer::none) {
        push(out, refusal(Refusal::no_turn));
        return out;
    }
    const bool square = isSquare(source);
    const int step = currentStep();
    // Touching a given number withdraws the first-hint offer and the claim button, and touching an
    // answer from step 2 on withdraws the second-hint offer, even when the pick is refused below.
    if (square) {
        first_hint_offered_ = false;
        claim_shown_ = false;
    } else if (step >= 2) {
        second_hint_offered_ = false;
    }

    // The refusals, in the order the board tests them.
    const PuzzleSource& s = src(source);
    // A number that is not green reads as "choose the operation first" while an operation is
    // awaited.
    const Refusal used = operation_due_ ? Refusal::operation_due : Refusal::not_green;
    std::optional<Refusal> why;
    const bool ops_shown = std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.choosing; });
    // The tests run in a different order for given numbers and answers: a given number is checked
    // for green before a waiting wrong step, an answer the other way round.
    if (square) {
        if (!green(source)) why = used;
        else if (rejected_step_ > 0) why = Refusal::step_error_waiting;
        else if (busy_) why = Refusal::wait;
        else if (!s.pickable) why = ops_shown ? Refusal::square_ops_shown : Refusal::square_not_now;
    } else {
        if (rejected_step_ > 0) why = Refusal::step_error_waiting;
        else if (!green(source)) why = used;
        else if (busy_) why = Refusal::wait;
        else if (!s.pickable) why = Refusal::answer_not_now;
    }
    if (why) {
        sound(out, Cue::error);
        push(out, refusal(*why));
        return out;
    }

    if (combatGame()) combat_.firstPick(now());
    src(source).pickable = false;
    ++picks_in_step_;
    // The first pick of a step makes an operation due and takes every source out of reach until
    // chooseOperation points them again.
    const bool first = picks_in_step_ == 1;
    if (first) {
        operation_due_ = true;
        for (int i = 0; i < sourceCount(); ++i) src(i).pickable = false;
    }
    // A second pick while the operation is still due is refused; the count goes back to one so the
    // step keeps its first operand.
    if (!first && operation_due_) {
        picks_in_step_ = 1;
        sound(out, Cue::error);
        push(out, refusal(Refusal::early_second_pick));
        return out;
    }
    Row& row = rows_[index(step)];
    // When the operation chosen for the row is 4, divisionPickAllowed must accept the first
    // operand's value with this one, or the whole step is undone.
    if (!first && row.operation == 4 && !divisionPickAllowed(row.first.value, s.value)) {
        unevenDivision(out, step, source);
        return out;
    }

    // The number starts to move into its row.
    moving_ = true;
    move_stage_ = MoveStage::leaving;
    moving_source_ = source;
    move_step_ = step;
    move_second_ = !first;
    busy_ = true;
    state_ = PuzzleState::moving;
    for (int i = 0; i < sourceCount(); ++i) src(i).pickable = false;
    sound(out, Cue::drop);
    src(source).available = false;
    // The operand keeps its source index as well as its value, so undo and erase can give that
    // source back.
    const Operand operand{src(source).value, source};
    if (first) {
        row.first = operand;
        // The first pick of step 1 titles row 1 and ends first-hint offers through
        // first_number_picked_.
        if (step == 1) {
            first_number_picked_ = true;
            row.titled = true;
        } else if (step == 2 && screen_ != Screen::threeDM) {
            second_hint_shown_ = false;
            second_hint_offered_ = false;
            second_step_begun_ = true;
        }
    } else {
        row.second = operand;
        // With both operands picked the count resets for the next step.
        picks_in_step_ = 0;
    }
    PuzzleEvent e = event(PuzzleEventKind::picked, step);
    e.source = source;
    e.second = !first;
    out.push_back(e);
    return out;
}

void PuzzleGame::unevenDivision(PuzzleEvents& out, int step, int source) {
    // Four numbers: a given number as the second operand of step 2 gets the error cue alone.
    if (!(screen_ == Screen::threeD4 && step == 2 && isSquare(source))) sound(out, Cue::shhh);
    sound(out, Cue::error);
    PuzzleEvent e = refusal(Refusal::uneven_division);
    e.step = step;
    e.source = source;
    out.push_back(e);

    // The whole step is undone; the player starts it again from its first number.
    Row& row = rows_[index(step)];
    picks_in_step_ = 0;
    operation_due_ = false;
    src(source).available = true;
    src(source).pickable = true;
    // A first operand that was never placed has source -1, and nothing is given back for it.
    if (row.first.source >= 0) {
        src(row.first.source).available = true;
        src(row.first.source).pickable = true;
    }
    row.first = Operand{};
    row.operation = 0;
    erase_shown_ = false;
    // Undoing step 1 returns every given number and untitles row 1.
    if (step == 1) {
        for (int i = 0; i < numberCount(); ++i) src(i).available = src(i).pickable = true;
        first_number_picked_ = false;
        row.titled = false;
        // Only the three-number screen shows the claim button again here.
        if (screen_ == Screen::threeDM && claimsOffered()) claim_shown_ = true;
    }
    pointHandsForStep(step);
}

// Accepted only for a step already entered, an operation from 1 to 4, and a row waiting for its
// operation, which moveTick sets when the first operand lands.
PuzzleEvents PuzzleGame::chooseOperation(int step, int operation) {
    PuzzleEvents out;
    if (step < 1 || step > stepsEntered() || operation < 1 || operation > 4) return out;
    Row& row = rows_[index(step)];
    if (!row.choosing) return out;
    operation_due_ = false;
    row.operation = operation;
    row.choosing = false;
    sound(out, Cue::drop);
    push(out, event(PuzzleEventKind::operation_chosen, step, operation));
    pointHandsForStep(step);
    return out;
}

// Points every green given number and the answers of all earlier steps. For step 3 that means the
// answers of steps 1 and 2.
void PuzzleGame::pointHandsForStep(int step) {
    for (int s = 0; s < numberCount(); ++s)
        if (green(s)) src(s).pickable = true;
    for (int k = 1; k < step; ++k)
        if (green(answerSource(k))) src(answerSource(k)).pickable = true;
}

// One fast tick of a moving number: it leaves, slides, settles, then stands in its row.
void PuzzleGame::moveTick(PuzzleEvents& out) {
    // Three fast ticks: leaving to sliding with a whoosh, sliding to settling, and settling to
    // arrival.
    switch (move_stage_) {
    case MoveStage::leaving:
        sound(out, Cue::whoosh);
        move_stage_ = MoveStage::sliding;
        return;
    case MoveStage::sliding: move_stage_ = MoveStage::settling; return;
    case MoveStage::settling: break;
    }
    moving_ = false;
    const int step = move_step_;
    PuzzleEvent e = event(PuzzleEventKind::number_arrived, step);
    e.second = move_second_;
    e.source = moving_source_;
    out.push_back(e);
    // The second operand's arrival completes the step at once.
    if (move_second_) {
        completeStep(out, step);
        return;
    }
    // The first operand's arrival asks for the operation and shows Erase; the previous step's
    // answer stays out of reach until chooseOperation points the hands again.
    rows_[index(step)].choosing = true;
    if (step >= 2) src(answerSource(step - 1)).pickable = false;
    erase_shown_ = true;
    busy_ = false;
    state_ = PuzzleState::answering;
}

void PuzzleGame::completeStep(PuzzleEvents& out, int step) {
    Row& row = rows_[index(step)];
    // A row with no operation, 0, is worked as operation 1.
    const Operation op = static_cast<Operation>(std::max(1, row.operation));
    const WorkedStep worked = workStep(row.first, op, row.second);
    // When workStep swaps the operands, the row swaps them too, so the board shows the order that
    // was worked.
    if (worked.swapped) {
        sound(out, Cue::drop);
        std::swap(row.first, row.second);
    }
    PuzzleSource& a = src(answerSource(step));
    // An answer that usable() rejects is shown as 0.
    a.value = usable(worked.answer) ? worked.answer : 0;
    a.shown = true;
    a.available = true;
    a.pickable = true;
    first_hint_shown_ = false;
    erase_shown_ = false;
    push(out, event(PuzzleEventKind::step_worked, step, a.value));
    judge(out, step, worked);
}

void PuzzleGame::judge(PuzzleEvents& out, int step, const WorkedStep& worked) {
    const int answer = answerSource(step);
    std::vector<Operand> others;
    // Every other green source goes to judgeStep, which decides whether the target can still be
    // reached from them.
    for (int s = 0; s < sourceCount(); ++s)
        if (s != answer && green(s)) others.push_back(Operand{src(s).value, s});
    const StepVerdict verdict = judgeStep(screen_, step, worked, others, problem_.target_number);
    PuzzleEvent e = event(PuzzleEventKind::step_judged, step);
    e.on_track = verdict.on_track;
    out.push_back(e);
    if (!verdict.on_track) {
        penalty(out, step);
        return;
    }
    // A solving step keeps the verdict's replay plan, which five numbers use to play the program's
    // third and fourth steps.
    if (verdict.solves_problem) {
        replay_plan_ = verdict.replay;
        solved(out);
        return;
    }
    sound(out, Cue::tada);
    busy_ = false;
    state_ = PuzzleState::answering;
    pointHandsForStep(step + 1);
    // The next row gets its title, and currentStep moves on to it.
    rows_[index(step + 1)].titled = true;
    if (step == 1) {
        if (screen_ == Screen::threeDM) claim_shown_ = false;
        // On four and five numbers the second-hint timer starts once step 1 is on track, with the
        // text the verdict supplies.
        if (screen_ != Screen::threeDM) {
            second_hint_start_ = now();
            second_hint_text_ = verdict.second_hint;
        }
    } else if (step == 2) {
        claim_shown_ = false;
        first_hint_shown_ = false;
        second_hint_offered_ = false;
        second_step_begun_ = true;
    }
}

// A wrong step halves the points and loses the time bonus. rejected_step_ blocks further picks
// until dismissError.
void PuzzleGame::penalty(PuzzleEvents& out, int step) {
    sound(out, Cue::error);
    wrong_answer_given_ = true;
    problem_points_ = halvedScore(problem_points_);
    time_bonus_lost_ = true;
    busy_ = false;
    rejected_step_ = step;
    state_ = PuzzleState::step_rejected;
}

// ---------------------------------------------------------------------------------------
// Undo and Erase

void PuzzleGame::clearRow(int step) {
    Row& row = rows_[index(step)];
    // A later row keeps its title after clearing, but row 1 loses its own.
    const bool titled = row.titled && step > 1;  // a row's title stays; the first row's goes
    row = Row{};
    row.titled = titled;
    PuzzleSource& a = src(answerSource(step));
    // The step's answer source is emptied, yet left available and pickable.
    a = PuzzleSource{};
    a.available = true;
    a.pickable = true;
}

void PuzzleGame::undoStep(PuzzleEvents& out, int step, bool by_erase) {
    Row& row = rows_[index(step)];
    // The operands' sources are read before clearRow wipes the row, so they can be handed back.
    const int first = row.first.source;
    const int second = row.second.source;
    moving_ = false;
    clearRow(step);
    for (int s : {first, second})
        if (s >= 0) src(s).available = src(s).pickable = true;
    if (step == 1) {
        for (int s = 0; s < numberCount(); ++s) src(s).available = src(s).pickable = true;
        first_number_picked_ = false;
        if (claimsOffered()) claim_shown_ = true;
    } else {
        // Undoing a later step returns the previous step's answer, since that answer was one of
        // its operands.
        src(answerSource(step - 1)).available = src(answerSource(step - 1)).pickable = true;
        if (step == 2) second_step_begun_ = false;
    }
    busy_ = false;
    picks_in_step_ = 0;
    operation_due_ = false;
    rejected_step_ = 0;
    state_ = PuzzleState::answering;
    pointHandsForStep(step);
    PuzzleEvent e = event(PuzzleEventKind::step_undone, step);
    e.second = by_erase;
    out.push_back(e);
}

PuzzleEvents PuzzleGame::erase() {
    PuzzleEvents out;
    // Erase works only while its button is shown: from the arrival of a first operand until the
    // step is completed or undone.
    if (!erase_shown_) return out;
    sound(out, Cue::laser);
    erase_shown_ = false;
    // The step being entered is the highest whose first operand has arrived.
    int step = 0;
    for (int k = 1; k <= stepsEntered(); ++k) {
        const Row& row = rows_[index(k)];
        const bool arrived = row.first.source >= 0 && !(moving_ && move_step_ == k && !move_second_);
        if (arrived) step = k;
    }
    if (step > 0) undoStep(out, step, true);
    return out;
}

PuzzleEvents PuzzleGame::dismissError() {
    PuzzleEvents out;
    if (rejected_step_ == 0) return out;
    sound(out, Cue::laser);
    const int step = rejected_step_;
    rejected_step_ = 0;
    // In combat a wrong step costs the whole turn instead of undoing one step.
    if (combatGame()) {
        combatWrongAnswer(out);
        return out;
    }
    undoStep(out, step, false);
    return out;
}

// ---------------------------------------------------------------------------------------
// The no-solution claim

PuzzleEvents PuzzleGame::claimUnsolvable() {
    PuzzleEvents out;
    if (!claim_shown_) return out;
    // In combat the claim belongs to the turn holder; until somebody buzzes it is refused without
    // an error sound.
    if (claim_locked_) {
        push(out, refusal(Refusal::no_turn));
        return out;
    }
    sound(out, Cue::click);
    claim_shown_ = false;
    PuzzleEvent e{PuzzleEventKind::claim_judged};
    e.on_track = problem_.no_solution_problem;
    if (problem_.no_solution_problem) {
        sound(out, Cue::tada);
        out.push_back(e);
        // A right claim empties row 1, freezes the clock and adds the problem's whole seconds to
        // the time trial's count before finishing the problem.
        clearRow(1);
        rows_[0].titled = false;
        stopClock();
        trial_elapsed_seconds_ += wholeSeconds(elapsed());
        // Setting first_number_picked_ stops any further first-hint offer for this problem.
        first_number_picked_ = true;
        first_hint_shown_ = first_hint_offered_ = second_hint_offered_ = false;
        erase_shown_ = false;
        busy_ = false;
        finishProblem(out);
        return out;
    }
    sound(out, Cue::error);
    out.push_back(e);
    // A wrong claim costs like a wrong step: the points are halved and the time bonus is lost.
    problem_points_ = halvedScore(problem_points_);
    time_bonus_lost_ = true;
    if (combatGame()) {
        combatWrongAnswer(out);
        return out;
    }
    // Only four numbers clear busy_ after a wrong claim; three numbers leave it as it stands.
    if (screen_ == Screen::threeD4) busy_ = false;
    return out;
}

// ---------------------------------------------------------------------------------------
// The end of a problem and of the game

void PuzzleGame::solved(PuzzleEvents& out) {
    sound(out, Cue::tada);
    // The score is taken before the clock stops. Three and four numbers take it again in
    // finishProblem.
    const int points = problemScore();
    stopClock();
    trial_elapsed_seconds_ += wholeSeconds(elapsed());
    first_hint_shown_ = first_hint_offered_ = second_hint_offered_ = false;
    // Five numbers add the score here and may offer the replay first; the other screens finish the
    // problem now.
    if (screen_ != Screen::threeDS) {
        finishProblem(out);
        return;
    }
    problem_finished_ = true;
    total_score_ += points;
    push(out, event(PuzzleEventKind::problem_solved, 0, points));
    busy_ = false;
    for (int i = 0; i < sourceCount(); ++i) src(i).pickable = false;
    // The replay is offered only when there is a plan and no wrong answer was given in this
    // problem.
    if (replay_plan_ && !wrong_answer_given_) {
        sound(out, Cue::tada);
        replay_next_ = 3;
        state_ = PuzzleState::replay_offered;
        push(out, event(PuzzleEventKind::replay_offered, 3));
    } else {
        afterReplay(out);
    }
}

void PuzzleGame::finishProblem(PuzzleEvents& out) {
    // In combat the turn holder's point replaces the problem's score.
    if (combatGame()) {
        // The turn holder's point takes the place of the problem's score.
        combat_.scorePoint();
        push(out, event(PuzzleEventKind::problem_solved, 0, 1));
    } else {
        const int points = problemScore();
        total_score_ += points;
        push(out, event(PuzzleEventKind::problem_solved, 0, points));
    }
    for (int i = 0; i < sourceCount(); ++i) src(i).pickable = false;
    // progress() already holds this problem's trial time and points, so the last problem of a game
    // goes straight to game over with no correct picture.
    if (gameOverAfterProblem(progress())) {
        gameOver(out);
        return;
    }
    if (screen_ == Screen::threeDM) claim_shown_ = false;
    correctShown(out);
}

void PuzzleGame::correctShown(PuzzleEvents& out) {
    state_ = PuzzleState::problem_over;
    showOverlay(out, Overlay::correct);
    push(out, event(PuzzleEventKind::praise));
}

// The end of five numbers, reached either after the replay or with no replay at all.
void PuzzleGame::afterReplay(PuzzleEvents& out) {
    sound(out, Cue::tada);
    if (gameOverAfterProblem(progress())) gameOver(out);
    else correctShown(out);
}

void PuzzleGame::gameOver(PuzzleEvents& out) {
    state_ = PuzzleState::game_over;
    if (combatGame()) {
        // A combat game names its winner and writes nothing to the results log.
        sound(out, Cue::cheer);
        showOverlay(out, Overlay::game_over);
        PuzzleEvent e = event(PuzzleEventKind::game_over);
        e.text = combat_.winnerName();
        out.push_back(e);
        return;
    }
    // Only a time trial with no hint opened in the whole game gets noHintBonus, shown by the bonus
    // picture, which overlayTick later swaps for game over.
    final_score_ = total_score_;
    if (timeTrial() && !hint_used_this_game_) {
        final_score_ += noHintBonus(total_score_);
        sound(out, Cue::applause);
        showOverlay(out, Overlay::bonus);
    } else {
        showOverlay(out, Overlay::game_over);
        sound(out, Cue::cheer);
    }
    // The record holds the final score, with any bonus, and the hint delay taken from the setup.
    record_ = GameRecord{setup_.player_name,      clock_.dateText(), setup_.game_code, timeTrial(), final_score_,
                         setup_.record_hint_delay};
    push(out, event(PuzzleEventKind::game_over, 0, final_score_));
}

// ---------------------------------------------------------------------------------------
// Five numbers: the program's third and fourth step

PuzzleEvents PuzzleGame::showReplayStep() {
    PuzzleEvents out;
    // Runs only while a replay is offered and a plan exists.
    if (state_ != PuzzleState::replay_offered || !replay_plan_) return out;
    sound(out, Cue::click);
    replaying_step_ = replay_next_;
    // The replayed step alternates: 3, then 4, then 3 again.
    replay_next_ = replay_next_ == 3 ? 4 : 3;
    replay_stage_ = ReplayStage::first_operand;
    state_ = PuzzleState::replaying;
    return out;
}

// One slow tick of the program playing a step: the first operand, the operation, the
// second operand, the sources used, then the answer.
void PuzzleGame::replayTick(PuzzleEvents& out) {
    const int step = replaying_step_;
    const WorkedStep& w = step == 3 ? replay_plan_->third : replay_plan_->fourth;
    // An operand whose source is out of range is placed in the row, but no source is used up.
    auto use = [&](int source) {
        if (source < 0 || source >= sourceCount()) return;
        src(source).available = false;
        src(source).pickable = false;
        sound(out, Cue::whoosh);
    };
    push(out, event(PuzzleEventKind::replay_stage, step, static_cast<int>(replay_stage_)));
    switch (replay_stage_) {
    case ReplayStage::first_operand:
        sound(out, Cue::drop);
        rows_[index(step)].titled = true;
        rows_[index(step)].first = w.first;
        replay_stage_ = ReplayStage::operation;
        return;
    case ReplayStage::operation:
        use(w.first.source);
        rows_[index(step)].operation = static_cast<int>(w.operation);
        replay_stage_ = ReplayStage::second_operand;
        return;
    case ReplayStage::second_operand:
        sound(out, Cue::drop);
        rows_[index(step)].second = w.second;
        replay_stage_ = ReplayStage::sources_used;
        return;
    case ReplayStage::sources_used:
        use(w.second.source);
        replay_stage_ = ReplayStage::answer;
        return;
    case ReplayStage::answer: break;
    }
    PuzzleSource& a = src(answerSource(step));
    a.value = w.answer;
    a.shown = true;
    a.available = true;
    a.pickable = false;
    replaying_step_ = 0;
    // After step 3 the replay of step 4 is offered; after step 4 the problem ends.
    if (step == 3) {
        sound(out, Cue::tada);
        state_ = PuzzleState::replay_offered;
        push(out, event(PuzzleEventKind::replay_offered, 4));
    } else {
        afterReplay(out);
    }
}

// ---------------------------------------------------------------------------------------
// The two-player game

PuzzleEvents PuzzleGame::buzz(CombatPlayer player) {
    PuzzleEvents out;
    // combat_.takeTurn decides whether this player may take the turn; a refused buzz returns no
    // events.
    if (!combatGame() || !combat_.takeTurn(player, now())) return out;
    claim_locked_ = false;
    // While the numbers still pop out of the flask the end of the presentation points them.
    if (!presentation_.running())
        for (int i = 0; i < numberCount(); ++i)
            if (green(i)) src(i).pickable = true;
    PuzzleEvent e{PuzzleEventKind::turn_taken};
    e.player = player;
    out.push_back(e);
    return out;
}

void PuzzleGame::combatTick(PuzzleEvents& out) {
    // Whether a wrong step is waiting goes to the combat clock with each tick.
    const CombatTick t = combat_.tick(now(), rejected_step_ > 0);
    // A turn that runs out clears the board before the failure is handled, just as a wrong answer
    // does.
    if (t.event == CombatEvent::turn_timed_out) {
        clearWholeBoard();
        combatAfterFail(out, t.player, t.after, true);
    }
    if (t.event == CombatEvent::steal_expired) combatUnanswered(out);
}

void PuzzleGame::combatWrongAnswer(PuzzleEvents& out) {
    const CombatPlayer holder = combat_.holder();
    // Without a turn holder there is no turn to fail.
    if (holder == CombatPlayer::none) return;
    clearWholeBoard();
    const AfterFailedTurn after = combat_.failTurn(now());
    combatAfterFail(out, holder, after, false);
}

void PuzzleGame::combatAfterFail(PuzzleEvents& out, CombatPlayer player, AfterFailedTurn after, bool timed_out) {
    for (int i = 0; i < numberCount(); ++i) src(i).pickable = false;
    PuzzleEvent e{PuzzleEventKind::turn_failed};
    e.player = player;
    e.timed_out = timed_out;
    // The event's value carries what follows the failed turn.
    e.value = static_cast<int>(after);
    out.push_back(e);
    // When no steal is left, the problem ends unanswered.
    if (after == AfterFailedTurn::problem_over) {
        combatUnanswered(out);
        return;
    }
    // Otherwise the claim button is shown for the steal but stays locked until the other player
    // buzzes.
    if (claimsOffered()) {
        claim_shown_ = true;
        claim_locked_ = true;
    }
}

PuzzleEvents PuzzleGame::skip() {
    PuzzleEvents out;
    // Skip works only in the two-player game, while answering, and when combat_.skipAllowed says
    // so.
    if (!combatGame() || state_ != PuzzleState::answering || !combat_.skipAllowed()) return out;
    sound(out, Cue::click);
    combat_.skip();
    combatUnanswered(out);
    return out;
}

void PuzzleGame::combatUnanswered(PuzzleEvents& out) {
    stopClock();
    moving_ = false;
    for (int i = 0; i < sourceCount(); ++i) src(i).pickable = false;
    busy_ = false;
    first_hint_shown_ = true;  // the first step is shown when nobody answered
    claim_shown_ = false;
    state_ = PuzzleState::problem_over;
    push(out, event(PuzzleEventKind::problem_unanswered));
}

// After a failed turn nothing of it stays on the board: every row empty, every given number
// green again (the next key press points them).
void PuzzleGame::clearWholeBoard() {
    moving_ = false;
    moving_source_ = -1;
    for (int k = 1; k <= stepsEntered(); ++k) {
        rows_[index(k)] = Row{};
        src(answerSource(k)) = PuzzleSource{};
    }
    for (int i = 0; i < numberCount(); ++i) {
        src(i).available = true;
        src(i).shown = true;
        src(i).pickable = false;
    }
    erase_shown_ = false;
    picks_in_step_ = 0;
    operation_due_ = false;
    rejected_step_ = 0;
    first_number_picked_ = false;
    second_hint_start_ = 0.0;
    second_step_begun_ = false;
    second_hint_offered_ = second_hint_shown_ = false;
    busy_ = false;
    // A failure during the flask's animation leaves it presenting, so the presentation can still
    // end normally.
    if (state_ != PuzzleState::presenting) state_ = PuzzleState::answering;
    if (claimsOffered()) {
        claim_shown_ = true;
        claim_locked_ = true;
    }
}

} // namespace zentaro
