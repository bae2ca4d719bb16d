#include "tovanix_screens.h"

#include "ui/boards/numprops/number_prop_form.h"
#include "ui/boards/numprops/tovanix_glossary.h"
#include "ui/boards/sidegame/side_score_menus.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"

namespace zentaro {

namespace {

// The score screen words its level items its own way, as stored.
const SideScoreMenus kScoreMenus{
    {"level one - classify numbers - with clues", "level two - classify numbers - without clues",
     "level three - numbers 1-10 with clues", "level four - numbers 1-10 without clues",
     "level five - numbers 1-25 with clues", "level six - numbers 1-25 without clues",
     "level seven - numbers 1-100 with clues", "level eight - numbers 1-100 without clues",
     "level nine - numbers 1-100 fill in the blank"},
    {{"Scoring", 17},
     {"Combat! Game Instructions", 21},
     {"Why Play?", 18},
     {"Benchmark Numbers", 19},
     {"Game Tips and Strategies", 20}},
    tovanixGlossary,
    "About Tovanix"};

} // namespace

void registerTovanixScreens(ShellContext& context) {
    context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    // Every game_code plays here; one outside the levels (a damaged log line) plays level one.
    context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* { return new NumberPropForm(c); });
    context.has_game_screen = [](int code) { return NumberPropForm::hasScreen(code); };
    context.add_score_menus = [](MainScreen& screen) { addSideScoreMenus(screen, kScoreMenus); };
}

} // namespace zentaro
