#pragma once
#include "core/profile.h"

namespace zentaro {

// The main program: puzzles, warm-ups, tutorials.
const ProgramProfile& zentaroProfile();

} // namespace zentaro
