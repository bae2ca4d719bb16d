#include "ui/screens/program_main.h"

#include "ui/kit/accessibility.h"
#include "core/class_folder.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/key_map.h"
#include "core/language.h"
#include "ui/kit/translations.h"
#include "core/pending_games.h"
#include "core/player_folder.h"
#include "core/profile.h"
#include "ui/screens/qt_sound_output.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"
#include "ui/kit/window_scale.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zentaro {

namespace {
struct ProgramTexts {
    Q_DECLARE_TR_FUNCTIONS(Program)
};
} // namespace

int runProgram(int argc, char** argv, std::string_view program, const ProgramProfile& profile,
               const ProgramWiring& wiring) {
    // A file-size limit must not kill the program halfway through a log line or an export:
    // the write fails instead, the file is put back as it was (or never replaced) and the
    // user is told.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!applyWindowScale(argc, argv)) return 2;  // Qt takes its scale factor when the application starts
    std::string language_problem;
    const std::optional<std::string> language_argument = languageArgument(argc, argv, language_problem);
    if (!language_problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "zentaro", language_problem.c_str());
        return 2;
    }
    std::string folder_problem;
    const std::filesystem::path class_folder = classFolderSetting(argc, argv, &folder_problem);
    if (!folder_problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "zentaro", folder_problem.c_str());
        return 2;
    }
    // Before the first window (the class report's too), so every text is made in the chosen language.
    const std::string language = chooseLanguage(language_argument, storedLanguageChoice(), [](const char* name) {
        return static_cast<const char*>(std::getenv(name));
    });
    // The teacher's class report runs instead of the game.
    if (wiring.run_instead) {
        if (const auto done = wiring.run_instead(argc, argv, language)) return *done;
    }
    QApplication app(argc, argv);
    const DataFolderChoice data_folder = usePlayerDataFolderIfStartedFromMenu(argc, argv, program);
    // Screens replace one another; the program ends only when a screen says so.
    app.setQuitOnLastWindowClosed(false);
    applySuiteStyle(app);
    installAccessibility();
    FocusRing::install(app);
    installEnterOnButtons(app);

    const std::filesystem::path installed =
        installedDataFolder(QCoreApplication::applicationDirPath().toStdString(), program);
    QString catalogue_problem;
    if (!installLanguage(app, language, installed, &catalogue_problem))
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "zentaro", qPrintable(catalogue_problem));
    if (wiring.prepare) wiring.prepare(installed);

    // Started from the menu with no folder to keep scores in, the working directory (often
    // "/" or the home folder itself) is no place for them: nothing is saved, and the player
    // hears so once now and again when a game's line is not stored.
    // With a class folder, the log is the class's, wherever the program was started from;
    // games it cannot take are kept in the player's own data folder until it can.
    ProgramProfile running_profile = profile;
    std::filesystem::path pending_file;
    if (!class_folder.empty()) {
        running_profile.log_file = (class_folder / profile.log_file).string();
        for (const auto& folder : accountDataFolders(program)) {
            if (makeFolder(folder)) {
                pending_file = folder / kPendingGamesFile;
                break;
            }
        }
    } else if (data_folder.from_menu && !data_folder.entered) {
        running_profile.log_file.clear();
    }

    AppState state;
    SystemClock clock;
    StdRandom random;
    // Spoken praise in the running language where it has its own (sounds/<code>/), else English.
    QtSoundOutput output({QString::fromStdString((installed / "sounds" / language).string()),
                          QString::fromStdString((installed / "sounds").string())});
    Sounds sounds(state, output, random);
    QtDialogs dialogs;
    ShellContext context(state, running_profile, clock, random, sounds, dialogs);
    context.quit = [] { QCoreApplication::quit(); };
    context.class_folder = class_folder;
    context.pending_games_file = pending_file;
    context.language = language;
    wiring.register_screens(context);
    // Games kept while the class folder could not be reached go to it now if it is back.
    if (!pending_file.empty()) PendingGames(pending_file).addTo(context.log());

    if (class_folder.empty() && data_folder.from_menu && !data_folder.entered)
        dialogs.message(Dialogs::Icon::exclamation, ProgramTexts::tr("Scores cannot be kept"),
                        QString::fromStdString(noDataFolderMessage(data_folder)));
    context.open(ScreenId::startup);
    return app.exec();
}

} // namespace zentaro
