#pragma once
#include "ui/boards/sidegame/definitions_form.h"

#include <utility>
#include <vector>

namespace zentaro {

class MainScreen;

// The score screen's menus of tovanix and fendorra, given as data: Level (back into the game
// at another level, where the program has one), Help (glossary topics and the About box) and
// Exit.
struct SideScoreMenus {
    // The Level menu's items as the score screen words them; item i plays game_code i - 1.
    // None: no Level menu. They and the About caption are translated under "SideScoreMenus",
    // the Help items under kGlossaryContext (mark them with QT_TRANSLATE_NOOP there).
    std::vector<const char*> levels;
    // The Help menu's items: caption and the glossary topic each opens.
    std::vector<std::pair<const char*, int>> help_topics;
    const GlossaryBook& (*glossary)() = nullptr;
    const char* about = "";  // the About item's caption
};

void addSideScoreMenus(MainScreen& screen, const SideScoreMenus& menus);

} // namespace zentaro
