#pragma once
#include <cmath>

namespace zentaro {

// Rounding to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// The one rounding rule of the suite; use it wherever a value is "rounded".
inline long roundHalfEven(double x) {
    const double f = std::floor(x);
    const double diff = x - f;
    long r = static_cast<long>(f);
    if (diff > 0.5 || (diff == 0.5 && (r % 2 != 0))) ++r;
    return r;
}

} // namespace zentaro
