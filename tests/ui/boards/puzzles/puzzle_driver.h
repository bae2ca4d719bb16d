#pragma once
// Plays a puzzle screen the way a player would: opens it on a program fixture, clicks its
// real controls, and runs its two clocks on the fake clock.
#include "shell_fixture.h"

#include "ui/boards/puzzles/puzzle_screen.h"
#include "core/app_state.h"

#include <QLabel>
#include <QString>

#include <source_location>
#include <vector>

namespace zentaro::testing {

// One step as the player enters it: the two sources picked and the operation (1..4).
struct PlannedStep {
    int first = 0;
    int op = 1;
    int second = 0;
};

// The steps that play the generator's recorded way to the target (the player's steps
// only; threeDS stops after step 2). Empty for an unsolvable problem.
std::vector<PlannedStep> recordedWay(const Problem& problem);

class PuzzleDriver {
public:
    PuzzleDriver();
    ~PuzzleDriver();
    PuzzleDriver(const PuzzleDriver&) = delete;
    PuzzleDriver& operator=(const PuzzleDriver&) = delete;

    // Opens the screen of `game_code` for a signed-in player, its timers stopped.
    PuzzleScreen* open(int game_code, GameKind kind = GameKind::ten_problem);
    PuzzleScreen* screen() const;
    const PuzzleGame& game() const { return screen()->game(); }

    QWidget* widget(const char* name, int index = -1) const;
    QLabel* label(const char* name, int index = -1) const;
    QString text(const char* name, int index = -1) const;
    bool shown(const char* name, int index = -1) const;
    // The colour a picture button's caption is drawn in.
    QColor captionColour(const char* name) const;
    QWidget* source(int index) const;

    // Clicks land where a player's would (see player_click.h); failures name the caller.
    void click(QWidget* w, std::source_location where = std::source_location::current());
    void click(const char* name, int index = -1, std::source_location where = std::source_location::current());
    // A click at the place of `w`, on whatever lies on top there (a cover over a used number).
    void clickPlaceOf(QWidget* w);
    void pick(int source, std::source_location where = std::source_location::current()) {
        click(this->source(source), where);
    }
    void chooseOperation(int step, int op);

    // Clock ticks. With `advance` the fake clock moves by the timer's period first.
    void fast(int ticks = 1, bool advance = true);
    void slow(int ticks = 1, bool advance = true);
    // Both clocks as the timers would run them for `seconds`.
    void run(double seconds);
    // Fast ticks without moving the clock until `done` holds (at most `limit` ticks).
    template <typename Pred>
    bool tickUntil(Pred done, int limit = 200) {
        for (int i = 0; i < limit && screen(); ++i) {
            if (done()) return true;
            fast(1, false);
        }
        return screen() && done();
    }

    // Clicks the start button and runs the presentation until the problem is on the clock.
    void startProblem();
    // Enters one step and lets its moves and its judging run (no time passes).
    void enterStep(const PlannedStep& step);
    // Plays the recorded way; on threeDS also asks for and plays steps 3 and 4.
    void solve();
    void playReplay();
    // Solves the problem, or claims it unsolvable when it is.
    void finish();
    // Finishes the problem from whatever state the board is in, as a player would: ends a
    // move, undoes a rejected step or erases one half entered, then enters steps that keep
    // the target in reach (or claims). False when no way on can be found.
    bool finishFromHere();
    // The step being entered, as the board shows it.
    int currentStep() const;
    bool moving() const;

    ShellFixture f;
};

} // namespace zentaro::testing
