#include "fendorra_profile.h"
#include "fendorra_screens.h"

#include "shell/player_folder.h"
#include "shell/qt_sound_output.h"
#include "shell/shell_context.h"
#include "shell/ui_helpers.h"

#include <QApplication>

using namespace zentaro;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    usePlayerDataFolderIfStartedFromMenu(argc, argv, "fendorra");
    // Screens replace one another; the program ends only when a screen says so.
    app.setQuitOnLastWindowClosed(false);
    applySuiteStyle(app);

    AppState state;
    SystemClock clock;
    StdRandom random;
    QtSoundOutput output({QStringLiteral(ZENTARO_SOUND_DIR),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/../share/fendorra/sounds")});
    Sounds sounds(state, output, random);
    QtDialogs dialogs;
    ShellContext context(state, fendorraProfile(), clock, random, sounds, dialogs);
    context.quit = [] { QCoreApplication::quit(); };
    registerFendorraScreens(context);

    context.open(ScreenId::startup);
    return app.exec();
}
