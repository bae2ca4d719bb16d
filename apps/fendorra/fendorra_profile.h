#pragma once
#include "core/profile.h"

namespace zentaro {

// The function-rule program.
const ProgramProfile& fendorraProfile();

} // namespace zentaro
