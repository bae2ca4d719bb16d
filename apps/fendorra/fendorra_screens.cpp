/*
 * Tells the shell how to build each of fendorra's screens and how to add menus to its score
 * screen. Each factory is handed the shared ShellContext and returns a new screen built on it. The
 * score menus come from the constant kScoreMenus: an empty level list, five help items, fendorra's
 * glossary and the About caption. No has_game_screen hook is set here, unlike tovanix and zentaro.
 */
#include "fendorra_screens.h"

#include "ui/boards/functions/fendorra_glossary.h"
#include "ui/boards/functions/series_form.h"
#include "ui/boards/sidegame/side_score_menus.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"

#include <QCoreApplication>

namespace zentaro {

namespace {

// fendorra's score screen has no Level menu.
const SideScoreMenus kScoreMenus{{},
                                 {{QT_TRANSLATE_NOOP("SideScoreMenus", "Instructions"), 16},
                                  {QT_TRANSLATE_NOOP("SideScoreMenus", "Scoring"), 17},
                                  {QT_TRANSLATE_NOOP("SideScoreMenus", "Combat! Game Instructions"), 21},
                                  {QT_TRANSLATE_NOOP("SideScoreMenus", "Why Play?"), 18},
                                  {QT_TRANSLATE_NOOP("SideScoreMenus", "Game Tips and Strategies"), 20}},
                                 fendorraGlossary,
                                 QT_TRANSLATE_NOOP("SideScoreMenus", "About Fendorra")};

} // namespace

void registerFendorraScreens(ShellContext& context) {
    // Each factory is called with the context it is building for and returns a fresh screen.
    context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    // Every game_code plays here; one the program does not offer (a damaged log line) plays level one.
    context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* { return new SeriesForm(c); });
    // Called with whichever score screen the shell builds; it adds the same constant menus each
    // time.
    context.add_score_menus = [](MainScreen& screen) { addSideScoreMenus(screen, kScoreMenus); };
}

} // namespace zentaro
