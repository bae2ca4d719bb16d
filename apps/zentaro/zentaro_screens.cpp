/*
 * Tells the shell how to build every zentaro screen: start-up, sign-in, welcome, the operation
 * chooser, the score screen, the game screen, the help screens and two tutorials. One game factory
 * chooses between PuzzleScreen and WarmupScreen from the state's game_code.
 */
#include "zentaro_screens.h"

#include "ui/help/help_screens.h"
#include "ui/boards/puzzles/puzzle_screen.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/screens/welcome_screen.h"
#include "tutorials/puzzle_tutorial.h"
#include "tutorials/warmup_tutorial.h"
#include "ui/boards/warmups/warmup_screen.h"

namespace zentaro {

void registerZentaroScreens(ShellContext& context) {
    context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    context.setFactory(ScreenId::operation_chooser, [](ShellContext& c) { return new OperationChooser(c); });
    context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* {
        // Puzzle codes are checked first; a code neither screen accepts yields nullptr.
        if (PuzzleScreen::hasScreen(c.state.game_code)) return new PuzzleScreen(c);
        if (WarmupScreen::hasScreen(c.state.game_code)) return new WarmupScreen(c);
        return nullptr;
    });
    // Uses the same two checks as the game factory, so the shell can ask about a code before any
    // screen is built.
    context.has_game_screen = [](int code) { return PuzzleScreen::hasScreen(code) || WarmupScreen::hasScreen(code); };
    registerHelpScreens(context);
    context.setFactory(ScreenId::puzzle_tutorial, [](ShellContext& c) { return new PuzzleTutorial(c); });
    context.setFactory(ScreenId::warmup_tutorial, [](ShellContext& c) { return new WarmupTutorial(c); });
}

} // namespace zentaro
