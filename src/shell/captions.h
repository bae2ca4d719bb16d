#pragma once
#include <string>

namespace zentaro {

// A number as captions write it: one leading space where a minus sign would stand
// (" 5", "-5"). The plain form is std::to_string.
inline std::string signSlot(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

} // namespace zentaro
