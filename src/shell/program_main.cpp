#include "shell/program_main.h"

#include "classview/class_command_line.h"
#include "shell/accessibility.h"
#include "shell/focus_ring.h"
#include "shell/key_map.h"
#include "shell/player_folder.h"
#include "shell/profile.h"
#include "shell/qt_sound_output.h"
#include "shell/shell_context.h"
#include "shell/ui_helpers.h"
#include "shell/window_scale.h"

#include <QApplication>

#include <csignal>

namespace zentaro {

int runProgram(int argc, char** argv, std::string_view program, const ProgramProfile& profile,
               const std::function<void(ShellContext&)>& registerScreens,
               const std::function<void(const std::filesystem::path& installed_data)>& prepare) {
    if (!applyWindowScale(argc, argv)) return 2;  // Qt takes its scale factor when the application starts
    // The teacher's class report runs instead of the game.
    if (const auto done = classview::runClassReportCommand(argc, argv, program)) return *done;
    QApplication app(argc, argv);
    // A file-size limit must not kill the program halfway through a log line: the write
    // fails instead, the log is put back as it was and the player is told.
    std::signal(SIGXFSZ, SIG_IGN);
    const DataFolderChoice data_folder = usePlayerDataFolderIfStartedFromMenu(argc, argv, program);
    // Screens replace one another; the program ends only when a screen says so.
    app.setQuitOnLastWindowClosed(false);
    applySuiteStyle(app);
    installAccessibility();
    FocusRing::install(app);
    installEnterOnButtons(app);

    const std::filesystem::path installed =
        installedDataFolder(QCoreApplication::applicationDirPath().toStdString(), program);
    if (prepare) prepare(installed);

    // Started from the menu with no folder to keep scores in, the working directory (often
    // "/" or the home folder itself) is no place for them: nothing is saved, and the player
    // hears so once now and again when a game's line is not stored.
    ProgramProfile running_profile = profile;
    if (data_folder.from_menu && !data_folder.entered) running_profile.log_file.clear();

    AppState state;
    SystemClock clock;
    StdRandom random;
    QtSoundOutput output({QString::fromStdString((installed / "sounds").string())});
    Sounds sounds(state, output, random);
    QtDialogs dialogs;
    ShellContext context(state, running_profile, clock, random, sounds, dialogs);
    context.quit = [] { QCoreApplication::quit(); };
    registerScreens(context);

    if (data_folder.from_menu && !data_folder.entered)
        dialogs.message(Dialogs::Icon::exclamation, QStringLiteral("Scores cannot be kept"),
                        QString::fromStdString(noDataFolderMessage(data_folder)));
    context.open(ScreenId::startup);
    return app.exec();
}

} // namespace zentaro
