#pragma once
#include "shell/profile.h"

namespace zentaro {

// The number-properties program.
const ProgramProfile& tovanixProfile();

} // namespace zentaro
