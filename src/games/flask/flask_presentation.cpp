#include "games/flask/flask_presentation.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/rounding.h"

namespace zentaro {

namespace {

// The flask's walls as straight lines in flask pixels. The decimal slopes are kept exact by
// comparing in hundredths or thousandths, so a square on a wall is judged the same way on
// every machine.
//   rise, left of the divider:   L > -0.78 * T' + 221
//   rise, right of the divider:  L + W < 0.772 * T' + 341
//   sink (the floor):            T < 111 - s
//   go right (right wall):       T > 1.295 * (L + s + W) - 442
//   go left (left wall):         T > -0.78 * (L - s) + 180
bool riseClearsLeftWall(std::int64_t left, std::int64_t newTop) { return 100 * left > -78 * newTop + 22100; }
bool riseClearsRightWall(std::int64_t right, std::int64_t newTop) { return 1000 * right < 772 * newTop + 341000; }
bool rightStepInside(std::int64_t top, std::int64_t newRight) { return 1000 * top > 1295 * newRight - 442000; }
bool leftStepInside(std::int64_t top, std::int64_t newLeft) { return 100 * top > -78 * newLeft + 18000; }

enum Move { rise = 1, sink = 2, go_right = 3, go_left = 4, stay = 5 };

// One move of a square below the neck line; returns the new position.
FlaskSquare applyMove(const FlaskGeometry& g, FlaskSquare sq, int d, int s) {
    const int w = g.square_width;
    switch (d) {
    case rise: {
        const int newTop = sq.top - g.rise_steps * s;
        const bool clear = sq.left < g.divider_left ? riseClearsLeftWall(sq.left, newTop)
                                                    : riseClearsRightWall(sq.left + w, newTop);
        if (clear) sq.top = newTop;
        break;
    }
    case sink:
        if (sq.top < 111 - s) sq.top += s;
        break;
    case go_right:
        sq.left += rightStepInside(sq.top, sq.left + s + w) ? s : -s;
        break;
    case go_left:
        sq.left += leftStepInside(sq.top, sq.left - s) ? -s : s;
        break;
    default:
        break;
    }
    return sq;
}

FlaskGeometry withDesign(int neckTop, std::initializer_list<std::pair<int, int>> places) {
    FlaskGeometry g;
    g.neck_top = neckTop;
    std::size_t i = 0;
    for (const auto& [left, top] : places) g.design[i++] = FlaskSquare{left, top, true};
    return g;
}

} // namespace

// The squares sit in rows and move sideways in whole steps, so their lefts stay on a grid
// of the step. The grids below are chosen so that every rise out of a row lands inside the
// neck window: no square gets stuck on a shoulder in an ordinary game.
FlaskGeometry FlaskGeometry::threeDM() {
    // Step 40, rise 120. Squares 0 and 1 wait in the neck and pop on the first two ticks.
    return withDesign(100,
                      {{240, 70}, {320, 70},
                       {120, 125}, {200, 125}, {360, 125},
                       {80, 150}, {280, 150}, {400, 150},
                       {160, 175}, {320, 175}});
}

FlaskGeometry FlaskGeometry::threeD4() {
    // Step 30, rise 90.
    return withDesign(65,
                      {{140, 100}, {230, 100}, {320, 100},
                       {110, 125}, {200, 125}, {290, 125}, {380, 125},
                       {80, 150}, {260, 150}, {350, 150}});
}

FlaskGeometry FlaskGeometry::threeDS() { return threeD4(); }

FlaskGeometry FlaskGeometry::warmup() {
    // Step 53, rise 106: the lefts 233, 286 and 339 lie in the neck window, and a rise from
    // the rows below lands above the neck line. Seven of the ten squares must pop.
    FlaskGeometry g = withDesign(50,
                                 {{233, 100}, {286, 100},
                                  {180, 125}, {233, 125}, {286, 125}, {339, 125},
                                  {127, 150}, {233, 150}, {286, 150}, {339, 150}});
    g.rise_steps = 2;
    g.shake_seconds_per_pop = 0.5;
    // Past this even squares outside the neck window pop, one a tick: the presentation
    // cannot wait for a square that stopped shaking outside the window.
    g.time_limit_seconds = 5.0;
    return g;
}

FlaskPresentation::FlaskPresentation(FlaskGeometry geometry) : geometry_(std::move(geometry)) {
    squares_ = geometry_.design;
    for (auto& sq : squares_) sq.visible = true;
}

void FlaskPresentation::start(int reveals, int step, double now) {
    squares_ = geometry_.design;
    for (auto& sq : squares_) sq.visible = true;
    // Each pop hides one of the ten squares, so more than ten pops could never happen.
    reveals_ = std::clamp(reveals, 0, static_cast<int>(squares_.size()));
    popped_ = 0;
    step_ = step;
    started_ = now;
    ticks_ = 0;
    running_ = reveals_ > 0;
}

bool FlaskPresentation::pastTimeLimit(double now) const {
    return elapsedSeconds(started_, now) >= geometry_.time_limit_seconds;
}

bool FlaskPresentation::shaking(double now) const {
    if (geometry_.shake_seconds_per_pop <= 0.0) return true;
    return elapsedSeconds(started_, now) < geometry_.shake_seconds_per_pop * (popped_ + 1);
}

bool FlaskPresentation::inNeckWindow(const FlaskSquare& sq) const {
    return sq.left > geometry_.neck_left_min && sq.left < geometry_.neck_left_max;
}

void FlaskPresentation::moveSquare(FlaskSquare& sq, Random& random) const {
    const int d = static_cast<int>(roundHalfEven(4.0 * random.next() + 1.0));
    sq = applyMove(geometry_, sq, d, step_);
}

int FlaskPresentation::pop(int index) {
    squares_[static_cast<std::size_t>(index)].visible = false;
    ++popped_;
    if (popped_ >= reveals_) running_ = false;
    return popped_;
}

int FlaskPresentation::tick(Random& random, double now) {
    if (!running_) return 0;
    ++ticks_;
    const bool late = pastTimeLimit(now);
    const bool moving = shaking(now);
    int poppedIndex = -1;
    for (int pass = 0; pass < 2 && poppedIndex < 0; ++pass) {
        for (int i = 0; i < static_cast<int>(squares_.size()); ++i) {
            FlaskSquare& sq = squares_[static_cast<std::size_t>(i)];
            if (!sq.visible) continue;
            const bool belowNeck = sq.top > geometry_.neck_top;
            // Past the limit a square in the neck window may leave without having risen.
            const bool mayPop = (!belowNeck || late || !moving) && inNeckWindow(sq) && poppedIndex < 0;
            if (mayPop) poppedIndex = i;
            else if (belowNeck && moving) moveSquare(sq, random);
        }
    }
    // Past the limit no tick goes by without a pop, wherever the squares are, so even a
    // square stuck on a shoulder cannot hold the presentation up.
    if (poppedIndex < 0 && late) {
        for (int i = 0; i < static_cast<int>(squares_.size()); ++i) {
            if (squares_[static_cast<std::size_t>(i)].visible) {
                poppedIndex = i;
                break;
            }
        }
    }
    return poppedIndex < 0 ? 0 : pop(poppedIndex);
}

void FlaskPresentation::shake(Random& random) {
    ++ticks_;
    for (FlaskSquare& sq : squares_) {
        if (sq.visible && sq.top > geometry_.neck_top) moveSquare(sq, random);
    }
}

std::vector<FlaskSquare> reachablePlaces(const FlaskGeometry& geometry, int step) {
    // Explored from the design places with every move; a square at or above the neck line no
    // longer moves. The walls keep the set small; the cap only guards against a geometry
    // whose walls do not close.
    constexpr std::size_t kCap = 20000;
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> todo;
    for (const auto& sq : geometry.design) {
        if (seen.insert({sq.left, sq.top}).second) todo.push_back({sq.left, sq.top});
    }
    while (!todo.empty() && seen.size() < kCap) {
        const auto [left, top] = todo.back();
        todo.pop_back();
        if (top <= geometry.neck_top) continue;
        for (int d = rise; d < stay; ++d) {
            const FlaskSquare next = applyMove(geometry, FlaskSquare{left, top, true}, d, step);
            if (seen.insert({next.left, next.top}).second) todo.push_back({next.left, next.top});
        }
    }
    std::vector<FlaskSquare> places;
    places.reserve(seen.size());
    for (const auto& [left, top] : seen) places.push_back(FlaskSquare{left, top, true});
    return places;
}

FlaskArea reachableArea(const FlaskGeometry& geometry, int step) {
    const std::vector<FlaskSquare> places = reachablePlaces(geometry, step);
    const int w = geometry.square_width;
    FlaskArea area{places.front().left, places.front().top, places.front().left + w, places.front().top + w};
    for (const auto& sq : places) {
        area.left = std::min(area.left, sq.left);
        area.top = std::min(area.top, sq.top);
        area.right = std::max(area.right, sq.left + w);
        area.bottom = std::max(area.bottom, sq.top + w);
    }
    return area;
}

} // namespace zentaro
