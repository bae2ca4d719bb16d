#pragma once
#include <string>

namespace zentaro {

// The two ways a number goes into a caption. Sign-slot form: one space where a minus sign
// would stand (125 -> " 125", -3 -> "-3"). Plain form: just the digits (125 -> "125").
inline std::string signSlot(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
inline std::string plainForm(long n) { return std::to_string(n); }

} // namespace zentaro
