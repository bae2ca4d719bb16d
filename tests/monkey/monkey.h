#pragma once
// A monkey for the main screens: a long seeded run of clicks at window positions (most of
// them on visible controls, delivered to whatever widget lies on top there, as a player's
// click is), key presses, menu choices, the window's close box and clock ticks on the fake
// clock, with checks after every event. A failing run names its seed so it can be replayed.
#include "shell_fixture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zentaro::testing {

// One program of the suite as the monkey runs it: a fixture wired with the screens its
// moves lead to, and a way to see whether a problem on the current screen can be finished.
class MonkeyWorld {
public:
    virtual ~MonkeyWorld() = default;
    virtual ShellFixture& fixture() = 0;
    // True when whatever problem the current screen has started can still be played to its
    // end; it may play on to find out. True when no problem is under way.
    virtual bool finishCurrentProblem() { return true; }
    // Plays the game under way to its end (its line written to the log), so that long runs
    // reach the end of games a monkey alone seldom finishes. True when there was none.
    virtual bool finishCurrentGame() { return finishCurrentProblem(); }
};

struct MonkeyProgram {
    const char* name;
    std::function<std::unique_ptr<MonkeyWorld>()> make;
};

// One main screen: its name and how to open it in its program (setting first what AppState
// it needs). The monkey reopens it whenever the player's moves have led elsewhere for a while.
struct MonkeyRow {
    const char* name;
    const MonkeyProgram* program;
    std::function<MainScreen*(MonkeyWorld&)> open;
};

struct MonkeyResult {
    bool ok = true;
    std::string failure;  // what broke, at which event
    long events = 0;
    long clicks = 0, control_clicks = 0, keys = 0, menu_choices = 0, ticks = 0, close_boxes = 0;
    long reopened = 0, problems_checked = 0, games_finished = 0, log_lines_added = 0, quit_requests = 0;
    double clock_seconds = 0;  // fake time that passed
};

// Runs `events` seeded events on the row's screen.
MonkeyResult runMonkey(const MonkeyRow& row, std::uint64_t seed, long events);

} // namespace zentaro::testing
