#pragma once
// tovanix and fendorra as the monkey runs them: every screen their main() wires.
#include "monkey.h"

#include <memory>

namespace zentaro::testing {

std::unique_ptr<MonkeyWorld> makeTovanixWorld();
std::unique_ptr<MonkeyWorld> makeFendorraWorld();

// Opens the game screen of `game_code` for a signed-in player of the world's program.
MainScreen* openSideGame(MonkeyWorld& world, int game_code);

} // namespace zentaro::testing
