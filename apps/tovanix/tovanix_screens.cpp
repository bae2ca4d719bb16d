/*
 * Tells the shell how to build tovanix's screens. It builds one game screen, NumberPropForm, and
 * answers the shell's has_game_screen question through NumberPropForm::hasScreen. It also adds the
 * score screen's menus: nine level items in their stored wording, shown translated, then five help
 * items, the glossary and the About caption.
 */
#include "tovanix_screens.h"

#include "ui/boards/numprops/number_prop_form.h"
#include "ui/boards/numprops/tovanix_glossary.h"
#include "ui/boards/sidegame/side_score_menus.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"

#include <QCoreApplication>

namespace zentaro {

namespace {

// The score screen words its level items its own way, as stored; the menus show them translated.
const SideScoreMenus kScoreMenus{
    {QT_TRANSLATE_NOOP("SideScoreMenus", "level one - classify numbers - with clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level two - classify numbers - without clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level three - numbers 1-10 with clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level four - numbers 1-10 without clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level five - numbers 1-25 with clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level six - numbers 1-25 without clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level seven - numbers 1-100 with clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level eight - numbers 1-100 without clues"),
     QT_TRANSLATE_NOOP("SideScoreMenus", "level nine - numbers 1-100 fill in the blank")},
    {{QT_TRANSLATE_NOOP("SideScoreMenus", "Scoring"), 17},
     {QT_TRANSLATE_NOOP("SideScoreMenus", "Combat! Game Instructions"), 21},
     {QT_TRANSLATE_NOOP("SideScoreMenus", "Why Play?"), 18},
     {QT_TRANSLATE_NOOP("SideScoreMenus", "Benchmark Numbers"), 19},
     {QT_TRANSLATE_NOOP("SideScoreMenus", "Game Tips and Strategies"), 20}},
    tovanixGlossary,
    QT_TRANSLATE_NOOP("SideScoreMenus", "About Tovanix")};

} // namespace

void registerTovanixScreens(ShellContext& context) {
    context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    // Start-up, sign-in and score screens are the shared ones; only the game screen and menus are
    // tovanix's own.
    context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    // Every game_code plays here; one outside the levels (a damaged log line) plays level one.
    context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* { return new NumberPropForm(c); });
    // The game factory builds NumberPropForm for any code, so this hook is the only place where
    // the shell can learn which codes have a screen of their own.
    context.has_game_screen = [](int code) { return NumberPropForm::hasScreen(code); };
    // Each score screen the shell builds gets the same constant menus.
    context.add_score_menus = [](MainScreen& screen) { addSideScoreMenus(screen, kScoreMenus); };
}

} // namespace zentaro
