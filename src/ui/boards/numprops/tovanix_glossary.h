#pragma once
#include "ui/boards/sidegame/glossary_table.h"
#include "ui/boards/sidegame/side_game_menus.h"

#include <vector>

namespace zentaro {

// The glossary and help texts of tovanix: topics 1 to 21 and 26 to 33.
const GlossaryBook& tovanixGlossary();

using GlossaryItem = SideMenuItem;
// The Glossary submenu of tovanix, in the order of its captions.
const std::vector<GlossaryItem>& tovanixGlossaryItems();

} // namespace zentaro
