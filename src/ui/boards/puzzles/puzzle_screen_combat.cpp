// The two-player game on threeDM and threeD4, as actions: the P and Q keys take the turn,
// the skip button ends a problem nobody wants; the Help menu explains the game. What each
// turn looks like is PuzzleCombatView's.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "ui/boards/puzzles/combat_help.h"
#include "ui/screens/game_menus.h"
#include "ui/screens/shell_context.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace zentaro {

bool PuzzleScreen::combatGame() const { return table_.combat_item && context().state.combat_game; }

void PuzzleScreen::combatKey(CombatPlayer player) {
    if (game_->buzz(player).empty()) return;
    combat_view_->turnTaken();
}

void PuzzleScreen::combatSkip() {
    if (!view_.shown(view_.combat_panel->skipButton()) || !view_.combat_panel->skipButton()->isEnabled()) return;
    const PuzzleEvents events = game_->skip();
    if (events.empty()) return;
    playSounds(events);
    view_.combat_panel->skipButton()->hide();
    combat_view_->lockWaiting();
    combat_view_->endUnanswered();
}

// Help > "Combat Game Instructions"
void PuzzleScreen::addCombatHelpItem() {
    ShellContext& c = context();
    QMenu* help = game_menus_->help_menu;
    if (!help) return;
    // The window is the puzzle screens' own; the first screen that offers it tells the program.
    if (!c.canOpen(ScreenId::combat_instructions)) c.setHelpFactory(ScreenId::combat_instructions, makeCombatHelpWindow);
    auto* item = new QAction(PuzzleBoardTexts::tr("Combat Game Instructions"), help);
    item->setObjectName("combat_instructions_item");
    help->insertAction(game_menus_->scoring_item ? game_menus_->scoring_item : game_menus_->about_item, item);
    connect(item, &QAction::triggered, this, [this] { context().openHelp(ScreenId::combat_instructions); });
}

} // namespace zentaro
