#pragma once

namespace zentaro {

class MainScreen;

// The score screen's menus in fendorra: Help (glossary topics and the About box) and Exit.
// There is no Level menu: Play Again leads back to the game screen, whose menus choose.
void addFendorraScoreMenus(MainScreen& screen);

} // namespace zentaro
