#include "shell/program_main.h"

#include "shell/accessibility.h"
#include "shell/focus_ring.h"
#include "shell/key_map.h"
#include "shell/player_folder.h"
#include "shell/qt_sound_output.h"
#include "shell/shell_context.h"
#include "shell/ui_helpers.h"

#include <QApplication>

namespace zentaro {

int runProgram(int argc, char** argv, std::string_view program, const ProgramProfile& profile,
               const std::function<void(ShellContext&)>& registerScreens,
               const std::function<void(const std::filesystem::path& installed_data)>& prepare) {
    QApplication app(argc, argv);
    usePlayerDataFolderIfStartedFromMenu(argc, argv, program);
    // Screens replace one another; the program ends only when a screen says so.
    app.setQuitOnLastWindowClosed(false);
    applySuiteStyle(app);
    installAccessibility();
    FocusRing::install(app);
    installEnterOnButtons(app);

    const std::filesystem::path installed =
        installedDataFolder(QCoreApplication::applicationDirPath().toStdString(), program);
    if (prepare) prepare(installed);

    AppState state;
    SystemClock clock;
    StdRandom random;
    QtSoundOutput output({QStringLiteral(ZENTARO_SOUND_DIR), QString::fromStdString((installed / "sounds").string())});
    Sounds sounds(state, output, random);
    QtDialogs dialogs;
    ShellContext context(state, profile, clock, random, sounds, dialogs);
    context.quit = [] { QCoreApplication::quit(); };
    registerScreens(context);

    context.open(ScreenId::startup);
    return app.exec();
}

} // namespace zentaro
