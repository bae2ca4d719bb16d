#pragma once
// zentaro as the monkey runs it: every screen main() wires, played through the puzzle driver.
#include "monkey.h"

#include <memory>

namespace zentaro::testing {

std::unique_ptr<MonkeyWorld> makeZentaroWorld();

// Opens the game screen of `game_code` for a signed-in player.
MainScreen* openZentaroGame(MonkeyWorld& world, int game_code);

} // namespace zentaro::testing
