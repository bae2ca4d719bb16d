/*
 * Runs one warm-up game as a state machine driven by next(), pickChoice() and two timer ticks,
 * reading the time from clock_. next() resets the board, makes a problem and starts the flask.
 * fastTick() pops the seven squares and plays queued sign, equal and "?" reveals between pops.
 * After the seventh pop, answering opens and the problem clock restarts. A right pick sets judged,
 * and the next fastTick's finishProblem() adds the score and the trial time, then chooses the next
 * problem or game over with a record. slowTick() drives the start blink, the advanced game's sign
 * restore, the cheer and the panel timeout.
 */
#include "games/warmups/warmup_game.h"

#include "games/puzzles/game_texts.h"
#include "games/puzzles/scoring.h"

namespace zentaro {

namespace {
constexpr double kRevealPause = 0.2;  // seconds between a sign, the equal sign and the "?"
// These count slow ticks; at Timer2's 100 ms they are 3 s, 1 s and 8 s.
constexpr int kRestoreTicks = 30;
constexpr int kCheerTick = 10;
constexpr int kGameOverPanelTicks = 80;

WarmupEvent event(WarmupEvent::Kind kind) {
    WarmupEvent e;
    e.kind = kind;
    return e;
}
} // namespace

// The game code and trial flag are copied for the game's life; app_ stays a reference so
// hint_delay is read live.
WarmupGame::WarmupGame(const AppState& state, const Clock& clock, Random& random, SeedSource& seeds)
    : app_(state),
      clock_(clock),
      random_(random),
      seeds_(seeds),
      game_code_(state.game_code),
      time_trial_(state.time_trial),
      presentation_(FlaskGeometry::warmup()) {}

bool WarmupGame::startOffered() const {
    return state_ == WarmupState::waiting_to_start || state_ == WarmupState::problem_over || state_ == WarmupState::game_over;
}

bool WarmupGame::squareFound(int square) const {
    // Out-of-range squares report false instead of indexing the array.
    return square >= 0 && square < 7 && square_found_[static_cast<std::size_t>(square)];
}

int WarmupGame::operationShownFor(int value) const {
    // A basic game shows only its own sign, even where another operation gives the same value.
    if (isBasicWarmup(game_code_)) return basicOperation(game_code_);
    return operationOfValue(problem_.first_number, problem_.second_number, value);
}

double WarmupGame::elapsed() const { return problemElapsedSeconds(problem_start_time_, now()); }

void WarmupGame::stop() {
    pending_.clear();
    presentation_.stop();
    // In `left` the start button is off, so next() does nothing more and the hint and bonus steps
    // stay idle.
    state_ = WarmupState::left;
}

void WarmupGame::enterWaitingForStart(WarmupState state) {
    state_ = state;
    // Restarting the count means the caption first turns yellow on the fifth slow tick after this.
    blink_ticks_ = 0;
}

// ---------------------------------------------------------------------------------------
// The start button and a new problem

WarmupEvents WarmupGame::next() {
    WarmupEvents out;
    // Clicks while a problem is live are ignored.
    if (!startOffered()) return out;
    if (state_ == WarmupState::game_over) {
        // "show scores": the game is on disk already.
        state_ = WarmupState::left;
        out.push_back(event(WarmupEvent::Kind::show_scores));
        return out;
    }
    startProblem(out);
    return out;
}

void WarmupGame::startProblem(WarmupEvents& out) {
    // Found squares and operations are per problem; an advanced problem starts with none.
    operations_found_.fill(false);
    square_found_.fill(false);
    solutions_found_ = 0;
    ++warmup_problem_count_;
    restore_pending_ = false;
    restore_ticks_ = 0;
    // This start time is replaced when the last pop opens the choices; only the answering time is
    // scored.
    problem_start_time_ = now();
    problem_score_ = 100;
    time_bonus_lost_ = false;
    hint_said_ = false;
    // The previous problem is passed in as well as the seeds.
    problem_ = makeNextWarmupProblem(game_code_, random_, seeds_, problem_);
    WarmupEvent e = event(WarmupEvent::Kind::problem_started);
    e.count = warmup_problem_count_;
    out.push_back(e);

    pending_.clear();
    presentation_.start(7, kFlaskStep, now());
    state_ = WarmupState::presenting;
}

// ---------------------------------------------------------------------------------------
// The flask presentation

void WarmupGame::presentationTick(WarmupEvents& out) {
    const double t = now();
    // A pause after a pop holds the flask until its reveals are done.
    if (!runPendingReveals(t, out)) return;

    // k is the 1-based square just popped, 0 when none popped this tick; squares 0 and 1 are the
    // given numbers and 2..6 map to choice_values[k - 3].
    const int k = presentation_.tick(random_, t);
    if (k == 0) return;
    WarmupEvent e = event(WarmupEvent::Kind::number_revealed);
    e.square = k - 1;
    e.value = k == 1 ? problem_.first_number
              : k == 2 ? problem_.second_number
                       : problem_.choice_values[static_cast<std::size_t>(k - 3)];
    out.push_back(e);
    last_reveal_time_ = t;
    if (k == 1) {
        const int own = basicOperation(game_code_);
        // Enum order plus one gives sign numbers 1..4. A basic game (own non-zero) queues only its
        // own sign; the others queue all four, 0.2 s apart.
        for (Reveal r : {Reveal::plus, Reveal::minus, Reveal::times, Reveal::divide}) {
            const int op = static_cast<int>(r) + 1;
            if (own == 0 || own == op) pending_.push_back({r, kRevealPause});
        }
    } else if (k == 2) {
        pending_.push_back({Reveal::equal, kRevealPause});
        pending_.push_back({Reveal::answer, kRevealPause});
    } else if (k == 7) {
        presentation_.stop();
        // By now every queued reveal has run, since a pop waits for them; the clear only
        // guarantees none is left.
        pending_.clear();
        problem_start_time_ = t;
        state_ = WarmupState::answering;
        out.push_back(event(WarmupEvent::Kind::problem_shown));
        // The score caption opens at the full bonus for t = 0.
        const int bonus = warmupTimeBonus(0.0);
        shown_score_ = 100 + bonus;
        WarmupEvent b = event(WarmupEvent::Kind::bonus);
        b.value = bonus;
        b.score = shown_score_;
        out.push_back(b);
    }
}

// Runs the reveals whose pause is over; true when none is left waiting.
bool WarmupGame::runPendingReveals(double t, WarmupEvents& out) {
    while (!pending_.empty()) {
        const PendingReveal next = pending_.front();
        // The pause counts from the previous reveal, pop or sign, so four signs appear about 0.8 s
        // after the first number.
        if (elapsedSeconds(last_reveal_time_, t) < next.pause) return false;
        pending_.pop_front();
        last_reveal_time_ = t;
        if (next.what == Reveal::equal) {
            out.push_back(event(WarmupEvent::Kind::equal_shown));
        } else if (next.what == Reveal::answer) {
            out.push_back(event(WarmupEvent::Kind::question_shown));
        } else {
            WarmupEvent e = event(WarmupEvent::Kind::sign_shown);
            e.op = static_cast<int>(next.what) + 1;
            out.push_back(e);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Clicks on the board

WarmupEvents WarmupGame::clickGiven() {
    WarmupEvent e = event(WarmupEvent::Kind::explained);
    e.text = WarmupGameTexts::tr("Please click one of the five purple squares.").toStdString();
    return {e};
}

WarmupEvents WarmupGame::clickSign() {
    WarmupEvent e = event(WarmupEvent::Kind::explained);
    e.text = WarmupGameTexts::tr("Please click on one of the purple squares.").toStdString();
    e.always = true;
    return {e};
}

WarmupEvents WarmupGame::pickChoice(int square) {
    WarmupEvents out;
    // Bad or already-found squares are ignored silently, even during the presentation.
    if (square < 2 || square > 6 || squareFound(square)) return out;
    if (state_ == WarmupState::presenting) {
        WarmupEvent e = event(WarmupEvent::Kind::explained);
        e.text = WarmupGameTexts::tr("Please wait until all choices are visible.").toStdString();
        out.push_back(e);
        return out;
    }
    // Only a problem on the clock takes answers.
    if (state_ != WarmupState::answering) return out;
    // Any pick cancels a sign restore still waiting from an earlier solution.
    restore_pending_ = false;
    restore_ticks_ = 0;
    const int value = problem_.choice_values[static_cast<std::size_t>(square - 2)];
    // Only the advanced game needs several solutions; in the other games one right pick ends the
    // problem.
    if (!problem_.isSolution(value)) wrongPick(square, out);
    else if (game_code_ == kAdvancedWarmup) solutionPick(square, out);
    else rightPick(square, out);
    return out;
}

void WarmupGame::wrongPick(int square, WarmupEvents& out) {
    // The state stays answering, so the player may pick again: 100 -> 50 -> 25 -> 12.
    problem_score_ = halvedScore(problem_score_);
    shown_score_ = problem_score_;
    time_bonus_lost_ = true;
    WarmupEvent e = event(WarmupEvent::Kind::choice_wrong);
    e.square = square;
    e.value = problem_.choice_values[static_cast<std::size_t>(square - 2)];
    e.score = problem_score_;
    out.push_back(e);
}

void WarmupGame::rightPick(int square, WarmupEvents& out) {
    const int value = problem_.choice_values[static_cast<std::size_t>(square - 2)];
    state_ = WarmupState::judged;
    const int op = operationShownFor(value);
    // When the value has no operation (0), the previous answer_operation_ is kept.
    if (op != 0) answer_operation_ = op;
    WarmupEvent e = event(WarmupEvent::Kind::answer_right);
    e.square = square;
    e.value = value;
    e.op = answer_operation_;
    out.push_back(e);
}

void WarmupGame::solutionPick(int square, WarmupEvents& out) {
    const int value = problem_.choice_values[static_cast<std::size_t>(square - 2)];
    square_found_[static_cast<std::size_t>(square)] = true;
    // The count gives the chalk row: the first solution writes row 0, the second row 1.
    ++solutions_found_;
    const int op = operationOfValue(problem_.first_number, problem_.second_number, value);
    if (op != 0) answer_operation_ = op;
    const bool more = solutions_found_ < problem_.distinct_count;
    WarmupEvent e = event(WarmupEvent::Kind::solution_found);
    e.square = square;
    e.value = value;
    e.op = op;
    e.row = solutions_found_ - 1;
    e.more = more;
    e.count = solutions_found_;
    out.push_back(e);
    if (op != 0) operations_found_[static_cast<std::size_t>(op - 1)] = true;
    // Operation 3 with second number 1: n x 1 equals n / 1, so the divide row and the divide
    // operation are marked too.
    if (op == 3 && problem_.second_number == 1) {
        // The product and the quotient are the same value: the board shows both.
        WarmupEvent q = event(WarmupEvent::Kind::quotient_row);
        q.value = value;
        q.row = 3;
        out.push_back(q);
        operations_found_[3] = true;
    }
    if (more) {
        // More solutions remain: the sign block comes back after kRestoreTicks slow ticks unless
        // another pick cancels it.
        restore_pending_ = true;
        return;
    }
    state_ = WarmupState::judged;
    out.push_back(event(WarmupEvent::Kind::problem_solved));
}

// ---------------------------------------------------------------------------------------
// The clocks

WarmupEvents WarmupGame::fastTick() {
    WarmupEvents out;
    // The order matters: a pick made between ticks is first shown its final bonus and time, then
    // closed by finishProblem() on the same tick.
    if (state_ == WarmupState::presenting) presentationTick(out);
    offerHint(out);
    const bool on_clock = state_ == WarmupState::answering || state_ == WarmupState::judged;
    if (on_clock && time_trial_) {
        WarmupEvent e = event(WarmupEvent::Kind::time_left);
        // Example for a 60-second trial: 41 seconds used before and 12 whole seconds now give 7.
        e.value = kWarmupTrialSeconds - trial_elapsed_seconds_ - wholeSeconds(elapsed());
        out.push_back(e);
    }
    if (state_ == WarmupState::answering && !time_bonus_lost_) {
        const double t = elapsed();
        // Past the window no bonus event goes out, and shown_score_ keeps the last value set.
        if (t < kWarmupBonusWindow) {
            WarmupEvent e = event(WarmupEvent::Kind::bonus);
            e.value = warmupTimeBonus(t);
            e.score = 100 + e.value;
            shown_score_ = e.score;
            out.push_back(e);
        }
    }
    if (state_ == WarmupState::judged) finishProblem(out);
    return out;
}

void WarmupGame::offerHint(WarmupEvents& out) {
    if (state_ != WarmupState::answering || game_code_ == kAdvancedWarmup) return;
    // Several 70 ms ticks fall inside that whole second, so the beep and hint repeat, and `first`
    // is true only on the first; hint_said_ is reset per problem.
    if (wholeSeconds(elapsed()) != app_.hint_delay) return;
    if (game_code_ == kIntermediateWarmup) out.push_back(event(WarmupEvent::Kind::beeped));
    const int op = operationShownFor(problem_.correct_answer);
    // The intermediate beep has already gone out even when there is no sign to hint.
    if (op == 0) return;
    WarmupEvent e = event(WarmupEvent::Kind::hint_offered);
    e.op = op;
    e.first = !hint_said_;
    hint_said_ = true;
    out.push_back(e);
}

void WarmupGame::finishProblem(WarmupEvents& out) {
    trial_time_.add(elapsed());
    // The trial's whole seconds are re-read from trial_time_ after each problem's elapsed time is
    // added.
    trial_elapsed_seconds_ = trial_time_.wholeSeconds();
    // shown_score_ is 100 plus the bonus, or the halved score after a wrong pick.
    total_score_ += shown_score_;
    WarmupProgress progress;
    progress.time_trial = time_trial_;
    progress.problems_started = warmup_problem_count_;
    progress.trial_elapsed_seconds = trial_elapsed_seconds_;
    const bool more = !warmupGameOver(progress);

    WarmupEvent e = event(WarmupEvent::Kind::problem_finished);
    e.score = shown_score_;
    e.total = total_score_;
    // The average divides by problems started; a time trial reports -1.
    e.average = time_trial_ ? -1 : total_score_ / warmup_problem_count_;
    e.more = more;
    out.push_back(e);
    if (more) {
        enterWaitingForStart(WarmupState::problem_over);
        return;
    }
    enterWaitingForStart(WarmupState::game_over);
    // The tick count restarts with the panel, so the cheer and timeout count from game over.
    game_over_ticks_ = 0;
    panel_open_ = true;
    WarmupEvent over = event(WarmupEvent::Kind::game_over);
    over.total = total_score_;
    record_ = GameRecord{app_.player_name, clock_.dateText(), game_code_, time_trial_, total_score_,
                         playerHintDelay(app_)};
    // The record is kept in record_ for finalRecord() and sent with the event.
    over.record = *record_;
    out.push_back(over);
}

WarmupEvents WarmupGame::slowTick() {
    WarmupEvents out;
    if (startOffered()) {
        ++blink_ticks_;
        // Same cycle as the side game: yellow at tick 5, black at 8, then 13 and 16.
        if (blink_ticks_ % 8 == 0 || blink_ticks_ % 8 == 5) {
            WarmupEvent e = event(WarmupEvent::Kind::start_blink);
            e.black = blink_ticks_ % 8 == 0;
            out.push_back(e);
        }
    }
    // The counter only advances while a restore is pending, through short-circuit evaluation.
    if (restore_pending_ && ++restore_ticks_ >= kRestoreTicks) {
        restore_pending_ = false;
        out.push_back(event(WarmupEvent::Kind::signs_restored));
    }
    if (panel_open_ && state_ == WarmupState::game_over) {
        ++game_over_ticks_;
        if (game_over_ticks_ == kCheerTick) out.push_back(event(WarmupEvent::Kind::cheer));
        // The == tests fire once each; in the non-advanced games the counter keeps rising past 80
        // without repeating.
        if (game_over_ticks_ == kGameOverPanelTicks) {
            // The advanced game's panel goes; the others' panel stays, so it ticks on.
            if (game_code_ == kAdvancedWarmup) panel_open_ = false;
            out.push_back(event(WarmupEvent::Kind::panel_timeout));
        }
    }
    return out;
}

} // namespace zentaro
