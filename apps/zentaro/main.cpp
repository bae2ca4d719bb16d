#include "zentaro_profile.h"

#include "help/help_screens.h"
#include "puzzles/puzzle_screen.h"
#include "tutorials/warmup_tutorial.h"
#include "warmups/warmup_screen.h"

#include "shell/main_screen.h"
#include "shell/player_folder.h"
#include "shell/qt_sound_output.h"
#include "shell/score_screen.h"
#include "shell/shell_context.h"
#include "shell/sign_in_screen.h"
#include "shell/startup_screen.h"
#include "shell/ui_helpers.h"
#include "shell/welcome_screen.h"
#include "tutorials/puzzle_tutorial.h"

#include <QApplication>

using namespace zentaro;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    usePlayerDataFolderIfStartedFromMenu(argc, argv, "zentaro");
    // Screens replace one another; the program ends only when a screen says so.
    app.setQuitOnLastWindowClosed(false);
    applySuiteStyle(app);

    AppState state;
    SystemClock clock;
    StdRandom random;
    QtSoundOutput output({QStringLiteral(ZENTARO_SOUND_DIR),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zentaro/sounds")});
    Sounds sounds(state, output, random);
    QtDialogs dialogs;
    ShellContext context(state, zentaroProfile(), clock, random, sounds, dialogs);
    context.quit = [] { QCoreApplication::quit(); };

    context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    context.setFactory(ScreenId::operation_chooser, [](ShellContext& c) { return new OperationChooser(c); });
    context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* {
        if (PuzzleScreen::hasScreen(c.state.game_code)) return new PuzzleScreen(c);
        if (WarmupScreen::hasScreen(c.state.game_code)) return new WarmupScreen(c);
        return nullptr;
    });
    context.has_game_screen = [](int code) { return PuzzleScreen::hasScreen(code) || WarmupScreen::hasScreen(code); };
    registerHelpScreens(context);
    context.setFactory(ScreenId::puzzle_tutorial, [](ShellContext& c) { return new PuzzleTutorial(c); });
    context.setFactory(ScreenId::warmup_tutorial, [](ShellContext& c) { return new WarmupTutorial(c); });

    context.open(ScreenId::startup);
    return app.exec();
}
