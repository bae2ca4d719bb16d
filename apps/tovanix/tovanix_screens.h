#pragma once

namespace zentaro {

class ShellContext;

// Registers tovanix's screens: start-up, sign-in, the game screen number_prop_form and the
// score screen with tovanix's menus.
void registerTovanixScreens(ShellContext& context);

} // namespace zentaro
