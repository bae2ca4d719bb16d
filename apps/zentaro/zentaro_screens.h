#pragma once

namespace zentaro {

class ShellContext;

// Registers every screen of zentaro: start-up, sign-in, welcome and the operation chooser,
// the puzzle and warm-up game screens, the score screen, the help windows and both
// tutorials. main() and the tests that run the whole program share it.
void registerZentaroScreens(ShellContext& context);

} // namespace zentaro
