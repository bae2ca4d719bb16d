#pragma once
#include <array>

#include "shell/random.h"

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
    std::array<FlaskSquare, 10> design;  // where each square starts
    // After this long a square in the neck window may pop without having risen, so a
    // presentation can never go on indefinitely.
    double time_limit_seconds = 0.0;

    static FlaskGeometry threeDM();   // neck line 100, step 40
    static FlaskGeometry threeD4();   // neck line 65, step 30
    static FlaskGeometry threeDS();   // as threeD4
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

    bool running() const { return running_; }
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
    bool running_ = false;
};

} // namespace zentaro
