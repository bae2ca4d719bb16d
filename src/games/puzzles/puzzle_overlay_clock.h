#pragma once
#include "games/puzzles/puzzle_steps.h"

namespace zentaro {

// How long an overlay stays over the board.
inline constexpr double kCorrectSeconds = 2.0;
inline constexpr double kBonusSeconds = 10.0;
inline constexpr double kGameOverSeconds = 8.0;

// When each picture over a puzzle board comes and goes, on the game's clock: each show and
// each end is an event, so a board draws them and keeps no time of its own.
class PuzzleOverlayClock {
public:
    Overlay current() const { return overlay_; }
    void show(PuzzleEvents& out, Overlay overlay, double now);
    // The next problem takes the place of "Correct!" before its time is up.
    void endCorrect(PuzzleEvents& out);
    // A slow tick: the picture whose time is up ends; the bonus box gives way to the
    // game-over box with a cheer.
    void tick(PuzzleEvents& out, double now);

private:
    void end(PuzzleEvents& out);

    Overlay overlay_ = Overlay::none;
    double since_ = 0.0;
};

} // namespace zentaro
