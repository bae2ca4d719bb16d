/*
 * Runs one puzzle game as a state machine. start() generates a problem and enters presenting,
 * where fastTick reveals one number per tick until the extra tick ends presentation. The game then
 * moves through answering, moving after a pick, and judging once a move completes; a wrong step
 * stays in step_rejected until dismissError. A solve or a right claim ends in problem_over or
 * game_over, and threeDS may offer a replay first. Each call returns its PuzzleEvents. score_
 * holds points that hints and mistakes halve, along with the problem clock, and combat games route
 * turns through combat_.
 */
#include "games/puzzles/puzzle_game.h"

#include "games/puzzles/hints.h"

#include <algorithm>

namespace zentaro {

FlaskGeometry flaskGeometryOf(Screen screen) {
    switch (screen) {
    case Screen::threeDM: return FlaskGeometry::threeDM();
    case Screen::threeD4: return FlaskGeometry::threeD4();
    case Screen::threeDS: return FlaskGeometry::threeDS();
    }
    // Reached only for a Screen value outside the three cases.
    return FlaskGeometry::threeDM();
}

int flaskStepOf(Screen screen) { return screen == Screen::threeDM ? 40 : 30; }

PuzzleSetup PuzzleSetup::fromState(const AppState& s) {
    PuzzleSetup setup;
    setup.player_name = s.player_name;
    setup.game_code = std::clamp(s.game_code, kMinGameCode, kMaxGameCode);
    // threeDS takes its kind only from the time-trial flag, and the other screens ask gameKind.
    setup.kind = screenOf(setup.game_code) == Screen::threeDS
                     ? (s.time_trial ? GameKind::time_trial : GameKind::ten_problem)
                     : gameKind(s);
    setup.trial_seconds = s.trial_seconds;
    setup.hint_delay = s.hint_delay;
    setup.record_hint_delay = playerHintDelay(s);
    setup.problem_number = s.problem_number;
    return setup;
}

// generator_ re-seeds the same Random that presentation_ later draws from, so each problem's
// reveal draws continue from its fresh seed.
PuzzleGame::PuzzleGame(const PuzzleSetup& setup, Random& random, const Clock& clock)
    : setup_(setup),
      clock_(clock),
      random_(random),
      generator_(random, clock),
      presentation_(flaskGeometryOf(screenOf(setup.game_code))),
      steps_(screenOf(setup.game_code)),
      problem_number_(setup.problem_number) {
    // Five numbers know only the ten-problem game and the time trial.
    if (steps_.screen == Screen::threeDS && setup_.kind == GameKind::combat) setup_.kind = GameKind::ten_problem;
    // Claims are offered only on three and four numbers, and only for game codes that can have
    // unsolvable problems.
    steps_.claims_offered = steps_.screen != Screen::threeDS && hasUnsolvableProblems(setup_.game_code);
}

// ---------------------------------------------------------------------------------------
// Reads

std::optional<ReplayStage> PuzzleGame::replayStage() const {
    if (state_ != PuzzleState::replaying) return std::nullopt;
    return replay_stage_;
}

double PuzzleGame::elapsed() const {
    return score_.clock_running ? problemElapsedSeconds(score_.problem_start, clock_.secondsSinceMidnight())
                                : score_.stopped_elapsed;
}

// The problem's time stands still where it stopped: its score and a time trial's count keep it.
void PuzzleGame::stopClock() {
    if (!score_.clock_running) return;
    // The elapsed time must be read while clock_running is still true; otherwise elapsed() would
    // return the old stopped_elapsed.
    score_.stopped_elapsed = elapsed();
    score_.clock_running = false;
}

int PuzzleGame::problemScore() const {
    const PuzzleHints& h = steps_.hints;
    // Opening either hint counts as one flag for the score.
    const ProblemScoreState s{score_.problem_points, h.first_used || h.second_used, score_.time_bonus_lost};
    return zentaro::problemScore(setup_.game_code, s, elapsed());
}

GameProgress PuzzleGame::progress() const {
    GameProgress p;
    p.kind = setup_.kind;
    p.problem_number = problem_number_;
    p.trial_elapsed_seconds = score_.trial_elapsed_seconds;
    p.trial_seconds = setup_.trial_seconds;
    p.p_points = combat_.score(CombatPlayer::p);
    p.q_points = combat_.score(CombatPlayer::q);
    return p;
}

int PuzzleGame::trialSecondsLeft() const { return zentaro::trialSecondsLeft(progress(), elapsed()); }

// ---------------------------------------------------------------------------------------
// A new problem and its presentation

PuzzleEvents PuzzleGame::start() {
    PuzzleEvents out;
    // Any other state ignores the call and returns no events.
    if (state_ != PuzzleState::waiting_to_start && state_ != PuzzleState::problem_over) return out;
    addSound(out, Cue::click);
    steps_.reset();
    score_.problem_points = 100;
    score_.time_bonus_lost = false;
    score_.clock_running = false;
    score_.stopped_elapsed = 0.0;
    score_.problem_finished = false;
    replay_plan_.reset();
    replay_next_ = 3;
    overlays_.endCorrect(out);
    // The number is raised before the request, so the request carries the already-counted number,
    // which is 1 for the first problem.
    ++problem_number_;
    if (combatGame()) combat_.newProblem();

    ProblemRequest request;
    request.game_code = setup_.game_code;
    request.problem_number = problem_number_;
    request.unsolvable_count = unsolvable_count_;
    request.combat_game = combatGame();
    problem_ = generator_.makeProblem(request);
    // The counter rises after generation, so only the next request sees this problem.
    if (problem_.no_solution_problem) ++unsolvable_count_;
    // The problem is generated and counted before this check, and the check sees the raised
    // problem number.
    if (!problemMayStart(progress())) {
        // The game was already over: nothing more is presented.
        state_ = PuzzleState::game_over;
        return out;
    }
    state_ = PuzzleState::presenting;
    // The presentation gets one tick more than there are numbers, and that last tick ends it.
    presentation_.start(steps_.numberCount() + 1, flaskStepOf(steps_.screen), clock_.secondsSinceMidnight());
    return out;
}

void PuzzleGame::endPresentation(PuzzleEvents& out) {
    presentation_.stop();
    steps_.busy = false;
    if (steps_.claims_offered) {
        steps_.claim_shown = true;
        steps_.claim_locked = combatGame();
    }
    for (int i = 0; i < steps_.numberCount(); ++i) steps_.at(i).pickable = !combatGame();
    state_ = PuzzleState::answering;
    // The problem clock starts only here, so the time spent revealing numbers never counts.
    score_.problem_start = clock_.secondsSinceMidnight();
    score_.clock_running = true;
    out.push_back(PuzzleEvent{PuzzleEventKind::problem_shown});
    if (!combatGame()) return;
    // In combat the claim stays locked and no number is pickable until a turn holder exists; a
    // holder then gets the claim and the green sources.
    if (!combat_.problemOpen()) {
        // Both turns ran out while the numbers were still popping out.
        stopClock();
        steps_.claim_shown = false;
        return;
    }
    if (combat_.holder() != CombatPlayer::none) {
        steps_.claim_locked = false;
        for (int i = 0; i < steps_.numberCount(); ++i) steps_.at(i).pickable = steps_.green(i);
    }
}

// ---------------------------------------------------------------------------------------
// The clocks

PuzzleEvents PuzzleGame::fastTick() {
    PuzzleEvents out;
    if (state_ == PuzzleState::presenting) {
        const int n = steps_.numberCount();
        const int k = presentation_.tick(random_, clock_.secondsSinceMidnight());
        if (k > 0) {
            addSound(out, Cue::pop);
            // Example with three numbers: a k of 1 to 3 fills slots 0 to 2. A k of 4 fills
            // nothing, but it still sounds, posts its event and ends the presentation. A k of 0
            // means nothing happened this tick.
            if (k <= n) {
                PuzzleSource& s = steps_.at(k - 1);
                s.value = problem_.puzzle_numbers[static_cast<std::size_t>(k - 1)];
                s.shown = s.available = true;
            }
            out.push_back(PuzzleEvent{PuzzleEventKind::number_revealed, 0, k});
            if (k == n + 1) endPresentation(out);
        }
    }
    if (!combatGame()) offerHints(out);
    // A move that finishes this tick is judged right away.
    if (steps_.moving && steps_.moveTick(out)) judge(out, steps_.move_step);
    if (state_ == PuzzleState::moving && !steps_.moving) state_ = PuzzleState::answering;
    return out;
}

PuzzleEvents PuzzleGame::slowTick() {
    PuzzleEvents out;
    overlays_.tick(out, clock_.secondsSinceMidnight());
    if (state_ == PuzzleState::replaying) replayTick(out);
    if (!combatGame()) return out;
    // The combat clock is told whether a rejected step is still waiting to be dismissed.
    const CombatTick t = combat_.tick(clock_.secondsSinceMidnight(), steps_.rejected_step > 0);
    if (t.event == CombatEvent::turn_timed_out) {
        steps_.clearWholeBoard();
        // A timeout during presentation leaves the reveal running.
        if (state_ != PuzzleState::presenting) state_ = PuzzleState::answering;
        combatFailed(out, t.player, t.after, true);
    }
    if (t.event == CombatEvent::steal_expired) combatUnanswered(out);
    return out;
}

void PuzzleGame::showOverlay(PuzzleEvents& out, Overlay overlay) {
    overlays_.show(out, overlay, clock_.secondsSinceMidnight());
}

// ---------------------------------------------------------------------------------------
// Hints

void PuzzleGame::offerHints(PuzzleEvents& out) {
    // Hint timing gets no problem time while the clock is stopped.
    steps_.offerHints(out, score_.clock_running ? std::optional<double>(elapsed()) : std::nullopt,
                      clock_.secondsSinceMidnight(), setup_.hint_delay);
}

PuzzleEvents PuzzleGame::openHint(int which) {
    PuzzleEvents out;
    if (!steps_.openHint(which)) return out;
    addSound(out, Cue::click);
    PuzzleEvent e{PuzzleEventKind::hint_opened, 0, which};
    if (which == 1) {
        // The first hint's text was prepared at generation, while the second comes from the step
        // state.
        if (firstHintCostsPoints(setup_.game_code)) score_.problem_points = halvedScore(score_.problem_points);
        e.text = problem_.first_hint;
    } else {
        score_.problem_points = halvedScore(score_.problem_points);
        e.text = steps_.hints.second_text;
    }
    out.push_back(e);
    return out;
}

// ---------------------------------------------------------------------------------------
// Steps

PuzzleEvents PuzzleGame::pick(int source) {
    PuzzleEvents out;
    // problem_finished blocks picks once a threeDS problem is solved but before the game moves on.
    if (source < 0 || source >= steps_.sourceCount() || !steps_.at(source).shown || score_.problem_finished)
        return out;
    if (combatGame() && combat_.holder() == CombatPlayer::none) {
        PuzzleEvent e{PuzzleEventKind::refused};
        e.refusal = Refusal::no_turn;
        out.push_back(e);
        return out;
    }
    if (!steps_.pick(out, source)) return out;
    // The combat clock hears of the pick only after the step state accepted it.
    if (combatGame()) combat_.firstPick(clock_.secondsSinceMidnight());
    state_ = PuzzleState::moving;
    return out;
}

PuzzleEvents PuzzleGame::chooseOperation(int step, int operation) {
    PuzzleEvents out;
    steps_.chooseOperation(out, step, operation);
    return out;
}

PuzzleEvents PuzzleGame::erase() {
    PuzzleEvents out;
    if (steps_.erase(out)) state_ = PuzzleState::answering;
    return out;
}

PuzzleEvents PuzzleGame::dismissError() {
    PuzzleEvents out;
    const int step = steps_.rejected_step;
    // A rejected_step of 0 means no rejection is pending.
    if (step == 0) return out;
    addSound(out, Cue::laser);
    steps_.rejected_step = 0;
    state_ = PuzzleState::answering;
    if (!combatGame()) {
        // Outside combat the rejected step is simply undone; in combat the holder's turn fails and
        // the board is cleared.
        steps_.undo(out, step, false);
        return out;
    }
    const CombatPlayer holder = combat_.holder();
    if (holder == CombatPlayer::none) return out;
    steps_.clearWholeBoard();
    combatFailed(out, holder, combat_.failTurn(clock_.secondsSinceMidnight()), false);
    return out;
}

void PuzzleGame::judge(PuzzleEvents& out, int step) {
    const WorkedStep worked = steps_.work(out, step);
    const StepVerdict verdict = steps_.judge(out, step, worked, problem_.target_number, clock_.secondsSinceMidnight());
    if (!verdict.on_track) {
        // A wrong step halves the points and drops the time bonus, and the game waits in
        // step_rejected until dismissError.
        score_.problem_points = halvedScore(score_.problem_points);
        score_.time_bonus_lost = true;
        state_ = PuzzleState::step_rejected;
        return;
    }
    if (verdict.solves_problem) {
        // solved() reads replay_plan_, so the plan must be stored first.
        replay_plan_ = verdict.replay;
        solved(out);
        return;
    }
    state_ = PuzzleState::answering;
}

// ---------------------------------------------------------------------------------------
// The no-solution claim

PuzzleEvents PuzzleGame::claimUnsolvable() {
    PuzzleEvents out;
    if (!steps_.claim_shown) return out;
    PuzzleEvent e{PuzzleEventKind::claim_judged};
    // A locked claim is refused but stays shown.
    if (steps_.claim_locked) {
        PuzzleEvent refused{PuzzleEventKind::refused};
        refused.refusal = Refusal::no_turn;
        out.push_back(refused);
        return out;
    }
    addSound(out, Cue::click);
    // Hiding the claim means a wrong claim cannot be repeated in this problem.
    steps_.claim_shown = false;
    e.on_track = problem_.no_solution_problem;
    if (problem_.no_solution_problem) {
        addSound(out, Cue::tada);
        out.push_back(e);
        steps_.claimAccepted();
        // The score is taken while the clock is still live, and the clock is stopped before the
        // time-trial total adds whole seconds.
        const int points = problemScore();
        stopClock();
        score_.trial_elapsed_seconds += wholeSeconds(elapsed());
        finishProblem(out, points);
        return out;
    }
    addSound(out, Cue::error);
    out.push_back(e);
    score_.problem_points = halvedScore(score_.problem_points);
    score_.time_bonus_lost = true;
    if (combatGame()) {
        // The turn passes as after a wrong answer.
        const CombatPlayer holder = combat_.holder();
        if (holder == CombatPlayer::none) return out;
        steps_.clearWholeBoard();
        combatFailed(out, holder, combat_.failTurn(clock_.secondsSinceMidnight()), false);
        return out;
    }
    if (steps_.screen == Screen::threeD4) steps_.busy = false;
    return out;
}

// ---------------------------------------------------------------------------------------
// The end of a problem and of the game

void PuzzleGame::solved(PuzzleEvents& out) {
    addSound(out, Cue::tada);
    const int points = problemScore();
    stopClock();
    score_.trial_elapsed_seconds += wholeSeconds(elapsed());
    steps_.closeHints();
    // The constructor turns a threeDS combat setup into a ten-problem game, so this branch adds
    // the score directly with no combat point.
    if (steps_.screen != Screen::threeDS) {
        finishProblem(out, points);
        return;
    }
    score_.total += points;
    score_.problem_finished = true;
    out.push_back(PuzzleEvent{PuzzleEventKind::problem_solved, 0, points});
    steps_.busy = false;
    steps_.lockAll();
    // A replay is offered only when the judge returned a plan and no wrong answer was given in the
    // problem.
    if (replay_plan_ && !steps_.wrong_answer_given) {
        addSound(out, Cue::tada);
        replay_next_ = 3;
        state_ = PuzzleState::replay_offered;
        out.push_back(PuzzleEvent{PuzzleEventKind::replay_offered, 3});
    } else {
        afterReplay(out);
    }
}

// Three and four numbers, and a right claim: the problem's score (or the turn holder's
// point) counts, then the next problem or the end of the game.
void PuzzleGame::finishProblem(PuzzleEvents& out, int points) {
    if (combatGame()) {
        // In combat the turn holder wins one point, and the problem's score is not used.
        combat_.scorePoint();
        out.push_back(PuzzleEvent{PuzzleEventKind::problem_solved, 0, 1});
    } else {
        score_.total += points;
        out.push_back(PuzzleEvent{PuzzleEventKind::problem_solved, 0, points});
    }
    steps_.lockAll();
    // Only threeDM hides the claim here; on threeD4 it stays as it was.
    if (steps_.screen == Screen::threeDM) steps_.claim_shown = false;
    afterReplay(out);
}

void PuzzleGame::afterReplay(PuzzleEvents& out) {
    if (steps_.screen == Screen::threeDS) addSound(out, Cue::tada);
    // The game-over check is made after the finished problem has been counted.
    if (gameOverAfterProblem(progress())) {
        gameOver(out);
        return;
    }
    state_ = PuzzleState::problem_over;
    showOverlay(out, Overlay::correct);
    out.push_back(PuzzleEvent{PuzzleEventKind::praise});
}

void PuzzleGame::gameOver(PuzzleEvents& out) {
    state_ = PuzzleState::game_over;
    PuzzleEvent e{PuzzleEventKind::game_over};
    if (combatGame()) {
        // A combat game names its winner and writes nothing to the results log.
        addSound(out, Cue::cheer);
        showOverlay(out, Overlay::game_over);
        e.text = combat_.winnerName();
        out.push_back(e);
        return;
    }
    int final_score = score_.total;
    // A time trial played without any hint earns the bonus. Only final_score includes it, while
    // score_.total keeps the plain sum.
    if (setup_.kind == GameKind::time_trial && !steps_.hints.used_this_game) {
        final_score += noHintBonus(score_.total);
        addSound(out, Cue::applause);
        showOverlay(out, Overlay::bonus);
    } else {
        showOverlay(out, Overlay::game_over);
        addSound(out, Cue::cheer);
    }
    record_ = GameRecord{setup_.player_name, clock_.dateText(), setup_.game_code,
                         setup_.kind == GameKind::time_trial, final_score, setup_.record_hint_delay};
    e.value = final_score;
    out.push_back(e);
}

} // namespace zentaro
