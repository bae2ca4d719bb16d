#include "tovanix_screens.h"

#include "ui/boards/numprops/number_prop_form.h"
#include "ui/boards/numprops/tovanix_score_menus.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"

namespace zentaro {

void registerTovanixScreens(ShellContext& context) {
    context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    // Every game_code plays here; one outside the levels (a damaged log line) plays level one.
    context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* { return new NumberPropForm(c); });
    context.has_game_screen = [](int code) { return NumberPropForm::hasScreen(code); };
    context.add_score_menus = [](MainScreen& screen) { addTovanixScoreMenus(screen); };
}

} // namespace zentaro
