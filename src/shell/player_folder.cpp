/*
 * Chooses and enters the folder where a program keeps its results when it is started from the
 * desktop menu. The folder comes from XDG_DATA_HOME or HOME, and each is used only after it and
 * the program name pass strict checks. enterFolder then creates the folder and makes it the
 * working directory.
 */
#include "shell/player_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaro {

namespace {

// Only plain absolute folders: "." and ".." parts or control characters in an environment
// value would make the folder something other than what it reads as.
std::optional<std::filesystem::path> safeAbsoluteFolder(const char* value) {
    if (!value || value[0] != '/') return std::nullopt;
    const std::string_view text(value);
    if (text.size() > 1024) return std::nullopt;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    const std::filesystem::path path(text);
    // relative_path drops the leading "/", so "/home/a/../b" yields the parts home, a, .. and b,
    // and it is refused.
    for (const auto& part : path.relative_path())
        if (part == "." || part == "..") return std::nullopt;
    return path;
}

bool plainProgramName(std::string_view program) {
    if (program.empty()) return false;
    for (char c : program)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
    return true;
}

} // namespace

bool startedFromDesktopMenu(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] && kDesktopMenuArgument == argv[i]) return true;
    return false;
}

std::optional<std::filesystem::path> playerDataFolder(std::string_view program, const char* xdg_data_home,
                                                      const char* home) {
    if (!plainProgramName(program)) return std::nullopt;
    if (const auto base = safeAbsoluteFolder(xdg_data_home)) return *base / program;
    // With XDG_DATA_HOME unset and HOME set to "/home/p", the program "zen" gets
    // "/home/p/.local/share/zen".
    if (const auto base = safeAbsoluteFolder(home)) return *base / ".local" / "share" / program;
    return std::nullopt;
}

bool enterFolder(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        // Each prefix is made in turn from the root down, and one that already exists is passed
        // over.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    // EEXIST also comes back when a part is a file, so the result must prove to be a folder before
    // it is entered.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::chdir(folder.c_str()) == 0;
}

bool usePlayerDataFolderIfStartedFromMenu(int argc, const char* const* argv, std::string_view program) {
    if (!startedFromDesktopMenu(argc, argv)) return false;
    const auto folder = playerDataFolder(program, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return folder && enterFolder(*folder);
}

std::filesystem::path installedDataFolder(const std::filesystem::path& executable_folder, std::string_view program) {
    // An executable folder of "/usr/bin" gives "/usr/share/<program>".
    return (executable_folder / ".." / "share" / program).lexically_normal();
}

} // namespace zentaro
