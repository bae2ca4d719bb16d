#include "random.h"

#include <cmath>

namespace zentaro {

double StdRandom::next() {
    // 53 random bits give every double in [0, 1) the same chance and never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
    if (values_.empty()) return 0.0;
    const double v = pos_ < values_.size() ? values_[pos_] : values_.back();
    ++pos_;
    return v;
}

std::uint64_t seedFromSeconds(double secondsSinceMidnight) {
    return static_cast<std::uint64_t>(std::llround(secondsSinceMidnight * 1000.0));
}

} // namespace zentaro
