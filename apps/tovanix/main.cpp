#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include "numprops/number_prop_form.h"
#include "numprops/riddle_file.h"
#include "shell/player_folder.h"
#include "shell/qt_sound_output.h"
#include "shell/shell_context.h"
#include "shell/ui_helpers.h"

#include <QApplication>

using namespace zentaro;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    usePlayerDataFolderIfStartedFromMenu(argc, argv, "tovanix");
    // Screens replace one another; the program ends only when a screen says so.
    app.setQuitOnLastWindowClosed(false);
    applySuiteStyle(app);

    AppState state;
    SystemClock clock;
    StdRandom random;
    const std::filesystem::path installed =
        installedDataFolder(QCoreApplication::applicationDirPath().toStdString(), "tovanix");
    QtSoundOutput output({QStringLiteral(ZENTARO_SOUND_DIR), QString::fromStdString((installed / "sounds").string())});
    // Riddles: the working directory first, then the source tree the build was made from,
    // or the installation's data folder where there is no source tree.
    std::error_code missing;
    if (!std::filesystem::exists(committedRiddleFolder() / std::string(kRiddleFileName), missing))
        NumberPropForm::setRiddleFallbackFolder(installed / "riddles");
    Sounds sounds(state, output, random);
    QtDialogs dialogs;
    ShellContext context(state, tovanixProfile(), clock, random, sounds, dialogs);
    context.quit = [] { QCoreApplication::quit(); };
    registerTovanixScreens(context);

    context.open(ScreenId::startup);
    return app.exec();
}
