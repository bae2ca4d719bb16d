#pragma once
#include <array>
#include <vector>

#include "core/random.h"

// The flask presentation that reveals a new problem: ten small squares shake inside a
// flask and pop out of its neck one by one; each pop uncovers the next given number and
// the last one the target. Pure logic: positions are pixels inside the flask picture, and
// a widget draws whatever state this holds.

namespace zentaro {

struct FlaskSquare {
    int left = 0;
    int top = 0;
    bool visible = true;
};

// Where the flask's walls, neck and squares are, per screen.
struct FlaskGeometry {
    int neck_top = 100;        // a square at or above this line has left the body
    int neck_left_min = 199;   // a pop needs 199 < left < 361
    int neck_left_max = 361;
    int divider_left = 286;    // between the two walls
    int square_width = 20;
    // A rise (move 1) lifts a square by this many steps.
    int rise_steps = 3;
    std::array<FlaskSquare, 10> design;  // where each square starts
    // After this long a square in the neck window may pop without having risen, and every
    // tick pops one square, so a presentation can never go on indefinitely. On the puzzle
    // screens fewer than one presentation in a thousand lasts that long.
    double time_limit_seconds = 3.0;
    // When above 0, the squares below the neck line shake only until this many seconds
    // times (pops so far + 1) after the start; after that they stand still and one in the
    // neck window pops without having risen. This paces the pops evenly (the warm-up).
    double shake_seconds_per_pop = 0.0;

    static FlaskGeometry threeDM();   // neck line 100, step 40
    static FlaskGeometry threeD4();   // neck line 65, step 30
    static FlaskGeometry threeDS();   // as threeD4
    static FlaskGeometry warmup();    // neck line 50, step 53, a rise of two steps
};

class FlaskPresentation {
public:
    explicit FlaskPresentation(FlaskGeometry geometry);

    // Every square back at its design place and visible; `reveals` pops are needed
    // (the N numbers and the target). `step` is the move size (40 or 30).
    void start(int reveals, int step, double now);

    // One tick of the fast clock: at most two passes of moves and at most one pop.
    // Returns the number of the pop made in this tick (1..reveals), or 0.
    int tick(Random& random, double now);

    // One move of every visible square below the neck line, and no pop: a reveal whose
    // squares only shake inside the flask while the screen uncovers the problem itself.
    void shake(Random& random);

    // True once the time limit has passed for a presentation started at start().
    bool pastTimeLimit(double now) const;
    // True while the squares below the neck line may still move (always without a
    // shaking allowance).
    bool shaking(double now) const;

    bool running() const { return running_; }
    int ticks() const { return ticks_; }
    int popped() const { return popped_; }
    int reveals() const { return reveals_; }
    const std::array<FlaskSquare, 10>& squares() const { return squares_; }
    const FlaskGeometry& geometry() const { return geometry_; }

    // Stops at once (a game left mid-presentation).
    void stop() { running_ = false; }

private:
    FlaskGeometry geometry_;
    std::array<FlaskSquare, 10> squares_{};
    int reveals_ = 0;
    int popped_ = 0;
    int step_ = 40;
    double started_ = 0.0;
    int ticks_ = 0;
    bool running_ = false;

    void moveSquare(FlaskSquare& square, Random& random) const;
    bool inNeckWindow(const FlaskSquare& square) const;
    int pop(int index);
};

// The rectangle, in flask pixels, that the squares can ever cover when started at their
// design places and moved by `step`: the flask picture must hold it.
struct FlaskArea {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive: left + width
    int bottom = 0;  // exclusive: top + height
};
FlaskArea reachableArea(const FlaskGeometry& geometry, int step);
// Every place (left, top) those squares can ever take.
std::vector<FlaskSquare> reachablePlaces(const FlaskGeometry& geometry, int step);

} // namespace zentaro
