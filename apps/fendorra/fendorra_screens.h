#pragma once

namespace zentaro {

class ShellContext;

// Registers fendorra's screens: start-up, sign-in, the game screen series_form and the
// score screen with fendorra's menus.
void registerFendorraScreens(ShellContext& context);

} // namespace zentaro
