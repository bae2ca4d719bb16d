/*
 * Picks and creates the per-account folder where a program keeps its results when it is started
 * from the desktop menu, and words the message shown when none can be made. Candidates come from
 * XDG_DATA_HOME, HOME and the account's password entry, each checked by safeAbsoluteFolder and
 * de-duplicated. enterFirstFolder creates and changes into the first that works, and the folder
 * entered, or else the first one tried, goes into the message.
 */
#include "core/player_folder.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaro {

namespace {
struct PlayerFolderTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayerFolderTexts)
};

// The home folder of the account running the program, for a start without a usable HOME.
std::string accountHome() {
    // sysconf gives -1 when no limit is known, and 16384 bytes is used then. Any lookup failure
    // gives an empty path, which accountDataFolders passes on as no account home.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

// Only lower-case ASCII letters, digits, '-' and '_' are allowed, so the name cannot add a slash
// or a dot part when it is appended to a folder.
bool plainProgramName(std::string_view program) {
    if (program.empty()) return false;
    for (char c : program)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
    return true;
}

} // namespace

std::optional<std::filesystem::path> safeAbsoluteFolder(const char* value) {
    // Accepted only if absolute, at most 1024 bytes, free of control characters, and with no "."
    // or ".." part, so "/home/a/../b" is refused rather than resolved.
    if (!value || value[0] != '/') return std::nullopt;
    const std::string_view text(value);
    if (text.size() > 1024) return std::nullopt;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    const std::filesystem::path path(text);
    for (const auto& part : path.relative_path())
        if (part == "." || part == "..") return std::nullopt;
    return path;
}

bool startedFromDesktopMenu(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] && kDesktopMenuArgument == argv[i]) return true;
    return false;
}

std::vector<std::filesystem::path> playerDataFolders(std::string_view program, const char* xdg_data_home,
                                                     const char* home, const char* account_home) {
    std::vector<std::filesystem::path> folders;
    if (!plainProgramName(program)) return folders;
    auto add = [&](std::optional<std::filesystem::path> folder) {
        // When HOME equals the account's home, the two .local/share candidates are the same path
        // and only the first is kept.
        if (folder && std::find(folders.begin(), folders.end(), *folder) == folders.end())
            folders.push_back(std::move(*folder));
    };
    if (const auto base = safeAbsoluteFolder(xdg_data_home)) add(*base / program);
    if (const auto base = safeAbsoluteFolder(home)) add(*base / ".local" / "share" / program);
    if (const auto base = safeAbsoluteFolder(account_home)) add(*base / ".local" / "share" / program);
    return folders;
}

bool makeFolder(const std::filesystem::path& folder) {
    std::filesystem::path made;
    // Each prefix is created in turn with owner-only mode, and EEXIST is ignored, including for
    // "/" itself. An existing file in the way is therefore caught only by the final directory
    // check.
    for (const auto& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool enterFolder(const std::filesystem::path& folder) {
    return makeFolder(folder) && ::chdir(folder.c_str()) == 0;
}

std::vector<std::filesystem::path> accountDataFolders(std::string_view program) {
    const std::string account = accountHome();
    return playerDataFolders(program, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                             account.empty() ? nullptr : account.c_str());
}

DataFolderChoice usePlayerDataFolderIfStartedFromMenu(int argc, const char* const* argv, std::string_view program) {
    DataFolderChoice choice;
    if (!startedFromDesktopMenu(argc, argv)) return choice;
    choice.from_menu = true;
    // enterFirstFolder returns a fresh choice, so from_menu is set again after it.
    choice = enterFirstFolder(accountDataFolders(program));
    choice.from_menu = true;
    return choice;
}

DataFolderChoice enterFirstFolder(const std::vector<std::filesystem::path>& folders) {
    DataFolderChoice choice;
    choice.from_menu = true;
    for (const auto& folder : folders) {
        if (enterFolder(folder)) {
            choice.entered = true;
            choice.folder = folder;
            return choice;
        }
    }
    // When nothing could be entered, the first candidate is still reported so the message can name
    // it; with no candidates at all the folder stays empty and the general message is used.
    if (!folders.empty()) choice.folder = folders.front();
    return choice;
}

std::string noDataFolderMessage(const DataFolderChoice& choice) {
    const QString text =
        choice.folder.empty()
            ? PlayerFolderTexts::tr("The folder for your results could not be made in your home folder, so your scores "
                              "cannot be kept. You can play, but your games will not be saved.")
            : PlayerFolderTexts::tr("The folder for your results could not be made (%1), so your scores cannot be kept. You "
                              "can play, but your games will not be saved.")
                  .arg(QString::fromStdString(choice.folder.string()));
    return text.toStdString();
}

std::filesystem::path installedDataFolder(const std::filesystem::path& executable_folder, std::string_view program) {
    // From "/usr/bin" this gives "/usr/share/<program>"; lexically_normal resolves the ".." by
    // text alone, without checking that the folder exists.
    return (executable_folder / ".." / "share" / program).lexically_normal();
}

} // namespace zentaro
