#pragma once
#include "ui/boards/sidegame/glossary_table.h"

namespace zentaro {

// The glossary and help texts of fendorra: the topics its menus open (7, 12, 14, 16 to 18,
// 20 to 25); topic 16 is its instructions.
const GlossaryBook& fendorraGlossary();

} // namespace zentaro
