#pragma once
#include <QString>

#include <vector>

class QMenu;

namespace zentaro {

struct GlossaryBook;
class SettingsMenus;
class SideGameScreen;

// A menu item that opens a topic of the program's glossary.
struct SideMenuItem {
    const char* caption;  // English, marked under kGlossaryContext, translated when the menu is made
    int topic;
};

// What a side program's Help menu holds: its items in order, then the Glossary submenu,
// all opening topics of `book`; and whether Settings offers the Hint Delay.
struct SideHelp {
    const GlossaryBook* book = nullptr;
    std::vector<SideMenuItem> help;
    std::vector<SideMenuItem> glossary;
    bool hint_delay_menu = false;
};

// The menus every side game screen has after its own Level menu: Options (ten-problem, time
// trial, combat when the level allows it), Settings (Sound, the Hint Delay if asked for,
// which starts a fresh game, Flask Graphics), Help (the items, the Glossary, "About " and the
// program's name) and Exit.
class SideGameMenus {
public:
    void build(SideGameScreen& screen, const SideHelp& help);
    SettingsMenus* settings() const { return settings_; }
    QMenu* help() const { return help_; }

private:
    SettingsMenus* settings_ = nullptr;
    QMenu* help_ = nullptr;
};

} // namespace zentaro
