#pragma once

namespace zentaro {

class MainScreen;

// The score screen's menus in tovanix: Level (back into the game at another level), Help
// (glossary topics and the About box) and Exit.
void addTovanixScoreMenus(MainScreen& screen);

} // namespace zentaro
