/*
 * Keeps one overlay at a time, with the moment it appeared. Each show and end pushes an event, and
 * each slow tick ends the overlay once its length has passed: 2 seconds for correct, 10 for bonus,
 * and 8 for anything else.
 */
#include "games/puzzles/puzzle_overlay_clock.h"

#include "core/clock.h"

namespace zentaro {

void PuzzleOverlayClock::show(PuzzleEvents& out, Overlay overlay, double now) {
    overlay_ = overlay;
    since_ = now;
    PuzzleEvent e{PuzzleEventKind::overlay_shown};
    e.overlay = overlay;
    out.push_back(e);
}

void PuzzleOverlayClock::end(PuzzleEvents& out) {
    PuzzleEvent e{PuzzleEventKind::overlay_hidden};
    e.overlay = overlay_;
    out.push_back(e);
    overlay_ = Overlay::none;
}

void PuzzleOverlayClock::endCorrect(PuzzleEvents& out) {
    if (overlay_ == Overlay::correct) end(out);
}

void PuzzleOverlayClock::tick(PuzzleEvents& out, double now) {
    if (overlay_ == Overlay::none) return;
    const double length = overlay_ == Overlay::correct ? kCorrectSeconds
                          : overlay_ == Overlay::bonus ? kBonusSeconds
                                                       : kGameOverSeconds;
    // A millisecond short of the time still counts: the slow clock's ticks add up to it only
    // to within rounding.
    if (elapsedSeconds(since_, now) < length - 0.001) return;
    const Overlay ended = overlay_;
    end(out);
    // Only the bonus box chains, straight into the game-over box; a correct or game-over overlay
    // simply ends.
    if (ended != Overlay::bonus) return;
    show(out, Overlay::game_over, now);
    addSound(out, Cue::cheer);
}

} // namespace zentaro
