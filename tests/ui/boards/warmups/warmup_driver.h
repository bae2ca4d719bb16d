#pragma once
// Plays the warm-up screen the way a player would: opens it on a program fixture, clicks
// its real controls where they stand, and runs its two clocks on the fake clock.
#include "shell_fixture.h"

#include "ui/boards/warmups/warmup_screen.h"

#include <QLabel>
#include <QString>

namespace zentaro::testing {

class WarmupDriver {
public:
    WarmupDriver();
    ~WarmupDriver();
    WarmupDriver(const WarmupDriver&) = delete;
    WarmupDriver& operator=(const WarmupDriver&) = delete;

    // Opens the warm-up screen of `game_code` for a signed-in player, its timers stopped.
    WarmupScreen* open(int game_code, bool time_trial = false);
    WarmupScreen* screen() const;
    WarmupBoard board() const { return screen()->board(); }
    const WarmupProblem& problem() const { return screen()->game().problem(); }

    QWidget* widget(const char* name, int index = -1) const;
    QLabel* label(const char* name, int index = -1) const;
    QString text(const char* name, int index = -1) const;
    bool shown(const char* name, int index = -1) const;

    // Clicks at the control's centre; fails the test when something covers it.
    void click(const char* name, int index = -1);

    void fast(int ticks = 1, bool advance = true);
    void slow(int ticks = 1, bool advance = true);
    // Both clocks for `seconds`, as the timers would run them.
    void run(double seconds);

    // Clicks the start button and runs the presentation until the problem is on the clock.
    void startProblem();
    // The square (2..6) holding `value`, or -1.
    int choiceHolding(int value) const;
    // A shown choice that is not a solution, or -1.
    int wrongChoice() const;
    // Clicks every solution (advanced) or the one answer.
    void answerRight();

    ShellFixture f;
};

} // namespace zentaro::testing
