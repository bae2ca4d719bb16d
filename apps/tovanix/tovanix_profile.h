#pragma once
#include "core/profile.h"

namespace zentaro {

// The number-properties program.
const ProgramProfile& tovanixProfile();

} // namespace zentaro
