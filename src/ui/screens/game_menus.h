#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace zentaro {

class ShellContext;

// The Game menu of the game screens and the score screen (every level and warm-up), and
// the Exit and Help entries that follow the other menus.
class GameMenus final : public QObject {
    Q_OBJECT
public:
    // Caption variants of the screens that carry the menu.
    struct Config {
        QString intermediate_caption = QCoreApplication::translate("zentaro::GameMenus", "Intermediate Warm-up Game");
        QString advanced_caption = QCoreApplication::translate("zentaro::GameMenus", "Advanced Warm-up Game");
        QString subtraction_caption = QCoreApplication::translate("zentaro::GameMenus", "Subtraction");
        bool advanced_plays_click = true;
        // The tips entry of the Help menu: "Game Tips" on threeDM, "Puzzle Game Tips and
        // Strategies" on threeD4 and the warm-up screen.
        QString tips_caption = QCoreApplication::translate("zentaro::GameMenus", "Game Tips and Strategies");
    };
    GameMenus(QMenuBar* bar, ShellContext& context, Config config);

    // Exit and Help go after whatever menus the screen adds in between.
    void addExitAndHelp(QMenuBar* bar);

    QMenu* game_menu = nullptr;
    std::array<QMenu*, 3> size_menus{};          // Three, Four, Five Number Game
    std::array<QAction*, 12> level_items{};      // game_code 1..12 at [0..11]
    std::array<QAction*, 4> basic_items{};       // addition .. division
    QAction* intermediate_item = nullptr;
    QAction* advanced_item = nullptr;
    QAction* exit_item = nullptr;
    QMenu* help_menu = nullptr;  // screens put their own help entries before `about_item`
    QAction* about_item = nullptr;
    // The help screens of the main program; only where the program has them.
    QAction* grand_overview_item = nullptr;
    QAction* puzzle_overview_item = nullptr;
    QAction* puzzle_instructions_item = nullptr;
    std::array<QAction*, 2> warmup_instructions_items{};  // intermediate, advanced
    QAction* scoring_item = nullptr;  // a "Combat Game Instructions" entry goes before this one
    QAction* why_play_item = nullptr;
    QAction* tips_item = nullptr;

private:
    void chooseLevel(int game_code);
    void chooseWarmup(int game_code, bool* tutorial_seen, bool click);
    void addHelpScreens();
    ShellContext& context_;
    QString tips_caption_;
};

// Level routing after a level was chosen (game_code already set): the puzzle tutorial
// first for a player who has never seen it, the no-solution explanation before the first
// game of a level with unsolvable problems, otherwise the game screen. Gates whose
// screens the program does not have are passed by.
void routeToLevel(ShellContext& context);

} // namespace zentaro
