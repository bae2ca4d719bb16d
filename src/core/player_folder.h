#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// The argument the desktop menu entry of each program passes. Started from a terminal, a
// program keeps its results log in the working directory; started from the menu (whose
// working directory is wherever the desktop happens to be) it keeps it in the player's
// data folder instead.
inline constexpr std::string_view kDesktopMenuArgument = "--from-desktop-menu";

bool startedFromDesktopMenu(int argc, const char* const* argv);

// The folders a program may keep its player data in, in the order they are tried:
// $XDG_DATA_HOME/<program>, $HOME/.local/share/<program>, then the same under the home folder
// the password database gives (for a start with HOME unset or wrong). The environment is
// outside input: a value is used only when it is an absolute path with no "." or ".." parts
// and no control characters. Empty when none gives such a path.
std::vector<std::filesystem::path> playerDataFolders(std::string_view program, const char* xdg_data_home,
                                                     const char* home, const char* account_home);

// Only plain absolute folders: "." and ".." parts or control characters in a value from
// outside (the environment, a settings file) would make the folder something other than what
// it reads as.
std::optional<std::filesystem::path> safeAbsoluteFolder(const char* value);

// playerDataFolders of this account: from the environment and the password database.
std::vector<std::filesystem::path> accountDataFolders(std::string_view program);

// Creates `folder` with its missing parts readable by the owner only; false when it cannot
// be made or is not a folder.
bool makeFolder(const std::filesystem::path& folder);

// Creates `folder` (missing parts readable by the owner only) and makes it the working
// directory, so the results log and the files looked up beside it are kept there. False,
// with the working directory unchanged, when that cannot be done.
bool enterFolder(const std::filesystem::path& folder);

// Where a program started from the desktop menu keeps its data.
struct DataFolderChoice {
    bool from_menu = false;         // false: the program stays in its working directory
    bool entered = false;           // the data folder is now the working directory
    std::filesystem::path folder;   // the folder entered, or the first one tried when none could be
};

// What main() calls first: when started from the desktop menu, enters the first of the
// player's data folders of `program` that can be made (read from the environment and the
// password database).
DataFolderChoice usePlayerDataFolderIfStartedFromMenu(int argc, const char* const* argv, std::string_view program);

// Enters the first of `folders` that can be made (see enterFolder).
DataFolderChoice enterFirstFolder(const std::vector<std::filesystem::path>& folders);

// The one message a program started from the menu shows when no data folder could be made.
std::string noDataFolderMessage(const DataFolderChoice& choice);

// Where the installation keeps a program's data (sounds/, riddles/): <prefix>/share/<program>
// beside <prefix>/bin, the folder of the program's executable.
std::filesystem::path installedDataFolder(const std::filesystem::path& executable_folder, std::string_view program);

} // namespace zentaro
