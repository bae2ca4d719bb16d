#pragma once

namespace zentaro {

// The six properties a player ticks on levels one and two.
struct NumberProperties {
    bool odd = false;
    bool even = false;
    bool prime = false;
    bool composite = false;
    bool square = false;
    bool cube = false;
    int property_count = 0; // how many of the six hold: 2..4 for 1..99
};

// Properties of n; the game draws n from 1..99. Numbers below 1 have none.
NumberProperties decideProperties(int n);

// The property check boxes of levels one and two, in the screen's order.
enum class PropertyBox { Odd, Even, Prime, Composite, Square, Cube };

// Whether the ticked `box` holds for a number of `properties`: a right tick.
bool holds(const NumberProperties& properties, PropertyBox box);

} // namespace zentaro
