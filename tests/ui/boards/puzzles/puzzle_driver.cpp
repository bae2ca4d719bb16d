/*
 * Plays puzzle screens in tests through their real controls: it opens a screen via the shell
 * fixture, looks up widgets by object name and an optional "index" property, clicks them, and
 * calls the fast and slow tick handlers against the fixture's fake clock. recordedWay turns a
 * problem's solution record into the player's steps, and solve, finish and finishFromHere enter
 * those steps with enterStep. Timers are stopped on open, so the game moves only when the driver
 * ticks it. Every call but the constructor and open needs a screen open; screen() turns null once
 * the context leaves the puzzle screen, which the tick loops check before each tick.
 */
#include "puzzle_driver.h"
#include "player_click.h"

#include "zentaro_profile.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/step_rules.h"
#include "ui/screens/score_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace zentaro::testing {

namespace {

// Returns the 1-based operation whose combine_full entry equals target, first match wins. For
// example, if only entry 2 equals target, the result is 2. Throws when no entry matches.
int opReaching(int a, int b, int target) {
    const StepResults r = combine_full(a, b);
    for (int q = 0; q < 4; ++q)
        if (r[static_cast<std::size_t>(q)] == target) return q + 1;
    throw std::logic_error("the recorded way does not reach the target");
}

// op is 1-based (1..4), so op 1 reads entry 0.
int result(int a, int op, int b) { return combine_full(a, b)[static_cast<std::size_t>(op - 1)]; }

} // namespace

// Record slots are 1-based number positions; indices[2] is the first step's operation. Sources
// from n up name step answers: n is the first step's answer and n + 1 the second's.
std::vector<PlannedStep> recordedWay(const Problem& p) {
    if (p.no_solution_problem) return {};
    const SolutionRecord& r = p.recordOfTarget();
    const int n = p.number_count;
    // Turns a 1-based slot into a 0-based source index.
    auto src = [](int slot) { return slot - 1; };
    auto value = [&](int slot) { return p.puzzle_numbers[static_cast<std::size_t>(slot - 1)]; };
    const PlannedStep first{src(r.indices[0]), r.indices[2], src(r.indices[1])};
    const int r1 = result(value(r.indices[0]), r.indices[2], value(r.indices[1]));
    switch (p.screen) {
    case Screen::threeDM: {
        // The third number is the lowest slot step one left unused; with indices 1 and 3 it
        // becomes 2. Its operation comes from opReaching, not the record.
        int third = 1;
        while (third == r.indices[0] || third == r.indices[1]) ++third;
        return {first, {n, opReaching(r1, value(third), p.target_number), src(third)}};
    }
    case Screen::threeD4: {
        // Shape 1 chains: step two joins the first answer with slot indices[3] by indices[4], and
        // step three joins the second answer with indices[5]. Other shapes pair indices[3] and
        // indices[5] by indices[4] first, then join the two answers n and n + 1.
        if (r.shape == 1) {
            const int q = r.indices[4];
            const int r2 = result(r1, q, value(r.indices[3]));
            return {first,
                    {n, q, src(r.indices[3])},
                    {n + 1, opReaching(r2, value(r.indices[5]), p.target_number), src(r.indices[5])}};
        }
        const int q = r.indices[4];
        const int g = result(value(r.indices[3]), q, value(r.indices[5]));
        return {first, {src(r.indices[3]), q, src(r.indices[5])}, {n, opReaching(r1, g, p.target_number), n + 1}};
    }
    case Screen::threeDS:
        // Only two player steps; shape 1 chains onto the first answer, other shapes pair slots
        // indices[3] and indices[4] by indices[5].
        if (r.shape == 1) return {first, {n, r.indices[4], src(r.indices[3])}};
        return {first, {src(r.indices[3]), r.indices[5], src(r.indices[4])}};
    }
    return {};
}

// The game factory returns nullptr for codes without a puzzle screen, so open() can then return
// null.
PuzzleDriver::PuzzleDriver() : f(zentaroProfile()) {
    f.context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* {
        return PuzzleScreen::hasScreen(c.state.game_code) ? new PuzzleScreen(c) : nullptr;
    });
    f.context.has_game_screen = [](int code) { return PuzzleScreen::hasScreen(code); };
    f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    f.state.player_name = "Mary Lou Smith";
    f.state.player_first_name = "Mary";
}

PuzzleDriver::~PuzzleDriver() = default;

PuzzleScreen* PuzzleDriver::open(int game_code, GameKind kind) {
    // State is set before context.open because the game factory reads c.state.game_code.
    f.state.game_code = game_code;
    f.state.trial_seconds = trialSecondsForGameCode(game_code);
    chooseGameKind(f.state, kind);
    f.context.open(ScreenId::game);
    PuzzleScreen* s = screen();
    if (s) {
        s->fastTimer()->stop();
        s->slowTimer()->stop();
    }
    return s;
}

PuzzleScreen* PuzzleDriver::screen() const { return qobject_cast<PuzzleScreen*>(f.context.current()); }

// With index < 0 the first child of that name wins; otherwise the "index" property must match.
// Throws when nothing matches, so shown() on an absent control throws instead of returning false.
QWidget* PuzzleDriver::widget(const char* name, int index) const {
    const QString n = QString::fromLatin1(name);
    for (QWidget* w : f.context.current()->findChildren<QWidget*>(n)) {
        if (index < 0 || w->property("index").toInt() == index) return w;
    }
    throw std::logic_error(std::string("no control named ") + name);
}

QLabel* PuzzleDriver::label(const char* name, int index) const {
    auto* l = qobject_cast<QLabel*>(widget(name, index));
    if (!l) throw std::logic_error(std::string(name) + " is not a label");
    return l;
}

QString PuzzleDriver::text(const char* name, int index) const {
    // A picture button's caption is its own text.
    if (auto* button = qobject_cast<QAbstractButton*>(widget(name, index))) return button->text();
    return label(name, index)->text();
}

QColor PuzzleDriver::captionColour(const char* name) const {
    auto* button = qobject_cast<GameButton*>(widget(name));
    if (!button) throw std::logic_error(std::string(name) + " is not a picture button");
    return button->captionColour();
}

bool PuzzleDriver::shown(const char* name, int index) const { return !widget(name, index)->isHidden(); }

// Below number_count a source is the puzzle square of that index; from there on it is a step
// answer label in order, so with 3 numbers source(4) is the second step's answer.
QWidget* PuzzleDriver::source(int index) const {
    const int n = screen()->table().number_count;
    if (index < n) return widget("puzzle_square", index);
    static const char* answers[] = {"first_step_answer_label", "SECOND_STEP_ANSWER_LABEL", "THIRD_STEP_ANSWER_LABEL",
                                    "FOURTH_STEP_ANSWER_LABEL"};
    return widget(answers[index - n]);
}

void PuzzleDriver::click(QWidget* w, std::source_location where) {
    clickAt(w, Qt::LeftButton, Qt::NoModifier, where);
}

// The click goes to the window at w's centre, so whatever widget lies on top there receives it.
void PuzzleDriver::clickPlaceOf(QWidget* w) { clickWindowAt(w->window(), centreInWindow(w)); }

void PuzzleDriver::click(const char* name, int index, std::source_location where) {
    click(widget(name, index), where);
}

void PuzzleDriver::chooseOperation(int step, int op) {
    static const char* first[] = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                  "division_operation_label"};
    static const char* words[] = {"first", "second", "third"};
    static const char* ops[] = {"plus", "minus", "times", "division"};
    // Step 1 has its own labels; later steps build names such as
    // "second_step_minus_operation_label" for step 2, op 2.
    if (step == 1) {
        click(first[op - 1]);
    } else {
        const std::string name = std::string(words[step - 1]) + "_step_" + ops[op - 1] + "_operation_label";
        click(name.c_str());
    }
}

void PuzzleDriver::fast(int ticks, bool advance) {
    for (int i = 0; i < ticks && screen(); ++i) {
        // The period is in milliseconds; the clock gets seconds.
        if (advance) f.clock.advance(screen()->table().fast_ms / 1000.0);
        screen()->onFastTick();
    }
}

void PuzzleDriver::slow(int ticks, bool advance) {
    for (int i = 0; i < ticks && screen(); ++i) {
        if (advance) f.clock.advance(screen()->table().slow_ms / 1000.0);
        screen()->onSlowTick();
    }
}

void PuzzleDriver::run(double seconds) {
    // Whole milliseconds, so the two periods meet exactly.
    const int fastMs = screen()->table().fast_ms;
    const int slowMs = screen()->table().slow_ms;
    // Rounds to whole milliseconds: run(0.0504) gives 50.
    const int total = static_cast<int>(seconds * 1000 + 0.5);
    const double base = f.clock.secondsSinceMidnight();
    // With fast_ms 50 and slow_ms 1000, run(1.0) gives 20 fast ticks and one slow tick at ms 1000,
    // where the fast tick runs first. The clock is set to the due time before the ticks.
    for (int ms = 1; ms <= total && screen(); ++ms) {
        const bool fastDue = ms % fastMs == 0;
        const bool slowDue = ms % slowMs == 0;
        if (fastDue || slowDue) f.clock.set(base + ms / 1000.0);
        if (fastDue) screen()->onFastTick();
        // The fast tick may have closed the screen.
        if (screen() && slowDue) screen()->onSlowTick();
    }
    // Leaves the clock at the full span even when the screen closed early.
    f.clock.set(base + total / 1000.0);
}

void PuzzleDriver::startProblem() {
    click("start_image");
    // The presentation runs on fast ticks that move the clock, for at most 400 ticks.
    for (int i = 0; i < 400 && screen() && !game().score().clock_running; ++i) fast();
    if (!screen() || !game().score().clock_running) throw std::logic_error("the presentation did not end");
}

bool PuzzleDriver::moving() const {
    return screen()->steps().moving;
}

int PuzzleDriver::currentStep() const {
    int current = 1;
    static const char* titles[] = {"step_one_label", "second_step_label", "step_three_label"};
    // The highest step whose title shows wins; step 1 is the default, since its title is never
    // checked.
    for (int i = 2; i <= screen()->table().steps_entered; ++i)
        if (shown(titles[i - 1])) current = i;
    return current;
}

void PuzzleDriver::enterStep(const PlannedStep& step) {
    // The step number is read before picking, so the operation labels are those of the step being
    // entered.
    const int k = currentStep();
    pick(step.first);
    // Picks start moves; the operation and second pick wait until no move runs, with no time
    // passing.
    tickUntil([&] { return !moving(); });
    chooseOperation(k, step.op);
    pick(step.second);
    tickUntil([&] { return !moving(); });
}

bool PuzzleDriver::finishFromHere() {
    static const char* errors[] = {"first_step_error_image", "second_step_error_image", "third_step_error_image"};
    // Each pass handles one situation and starts over, for at most 40 passes, checking in this
    // order: replay running, replay button, problem done, clock stopped, rejected step,
    // half-entered step, claim, then a new step.
    for (int guard = 0; guard < 40 && screen(); ++guard) {
        const PuzzleScreenTable& t = screen()->table();
        tickUntil([&] { return !moving(); });
        if (game().replayStage().has_value()) {
            // Replay stages advance on slow ticks without moving the clock.
            for (int i = 0; i < 20 && game().replayStage().has_value(); ++i) slow(1, false);
            continue;
        }
        if (t.replay && shown("SHOW_STEPS_3_AND_4_IMAGE")) {
            click("SHOW_STEPS_3_AND_4_IMAGE");
            continue;
        }
        if (shown("start_image")) return true;
        if (!game().score().clock_running) {
            // For example, while a presentation runs; waits up to 2000 fast ticks.
            tickUntil([&] { return game().score().clock_running; }, 2000);
            if (!game().score().clock_running) return false;
            continue;
        }
        bool undone = false;
        for (int k = 0; k < t.steps_entered && !undone; ++k) {
            if (shown(errors[k])) {
                click(errors[k]);
                undone = true;
            }
        }
        if (undone) continue;
        if (shown("erase_image")) {
            click("erase_image");
            continue;
        }
        const Problem& p = game().problem();
        if (p.no_solution_problem) {
            if (shown("no_solution_image")) {
                click("no_solution_image");
                continue;
            }
            // The claim comes back when a half-entered step is erased.
            int square = 0;
            while (square < t.number_count && pointerOf(source(square)) != Pointer::hand) ++square;
            if (square == t.number_count) return false;
            pick(square);
            continue;
        }
        // A step from the numbers that may be picked now that keeps the target in reach.
        std::vector<int> open;
        // Candidates are the numbers and step answers that are visible and show the hand pointer.
        for (int i = 0; i < t.number_count + t.rows; ++i) {
            QWidget* w = source(i);
            if (!w->isHidden() && pointerOf(w) == Pointer::hand) open.push_back(i);
        }
        const int k = currentStep();
        // The last step must hit the target exactly; on threeDS this is never true, so each step
        // only has to keep the target reachable.
        const bool last = t.screen != Screen::threeDS && k == t.steps_entered;
        bool entered = false;
        for (std::size_t a = 0; a < open.size() && !entered; ++a) {
            for (std::size_t b = a + 1; b < open.size() && !entered; ++b) {
                const int x = static_cast<QLabel*>(source(open[a]))->text().toInt();
                const int y = static_cast<QLabel*>(source(open[b]))->text().toInt();
                for (int op = 1; op <= 4 && !entered; ++op) {
                    const int r = result(x, op, y);
                    if (!usable(r)) continue;
                    // The new result plus every other open value is what canReachTarget searches.
                    std::vector<int> rest{r};
                    for (int o : open)
                        if (o != open[a] && o != open[b]) rest.push_back(static_cast<QLabel*>(source(o))->text().toInt());
                    const bool good = last ? r == p.target_number : canReachTarget(rest, p.target_number);
                    if (!good) continue;
                    enterStep({open[a], op, open[b]});
                    entered = true;
                }
            }
        }
        if (!entered) return false;
    }
    // True only when the screen is still open with its start button shown.
    return screen() != nullptr && shown("start_image");
}

void PuzzleDriver::solve() {
    for (const PlannedStep& step : recordedWay(game().problem())) enterStep(step);
    // The replay is played only when the table allows it, a plan exists and no wrong answer was
    // given.
    if (screen()->table().replay && game().replayPlan() && !screen()->steps().wrong_answer_given) playReplay();
}

void PuzzleDriver::playReplay() {
    // The first click shows step 3 and the second step 4, each followed by up to 20 slow ticks
    // with no time passing.
    for (int i = 0; i < 2; ++i) {
        click("SHOW_STEPS_3_AND_4_IMAGE");
        for (int t = 0; t < 20 && game().replayStage().has_value(); ++t) slow(1, false);
    }
}

void PuzzleDriver::finish() {
    // An unsolvable problem is claimed at once, with no steps entered.
    if (game().problem().no_solution_problem) click("no_solution_image");
    else solve();
}

} // namespace zentaro::testing
