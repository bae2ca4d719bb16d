#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace zentaro {

// The argument the desktop menu entry of each program passes. Started from a terminal, a
// program keeps its results log in the working directory; started from the menu (whose
// working directory is wherever the desktop happens to be) it keeps it in the player's
// data folder instead.
inline constexpr std::string_view kDesktopMenuArgument = "--from-desktop-menu";

bool startedFromDesktopMenu(int argc, const char* const* argv);

// The player's data folder of one program: $XDG_DATA_HOME/<program>, or
// $HOME/.local/share/<program> when XDG_DATA_HOME is unset or unusable. The environment is
// outside input: a value is used only when it is an absolute path with no "." or ".."
// parts and no control characters. Nothing when neither variable gives such a path.
std::optional<std::filesystem::path> playerDataFolder(std::string_view program, const char* xdg_data_home,
                                                      const char* home);

// Creates `folder` (missing parts readable by the owner only) and makes it the working
// directory, so the results log and the files looked up beside it are kept there. False,
// with the working directory unchanged, when that cannot be done.
bool enterFolder(const std::filesystem::path& folder);

// What main() calls first: when started from the desktop menu, enters the player's data
// folder of `program` (read from the environment). False when the program stays in the
// working directory.
bool usePlayerDataFolderIfStartedFromMenu(int argc, const char* const* argv, std::string_view program);

// Where the installation keeps a program's data (sounds/, riddles/): <prefix>/share/<program>
// beside <prefix>/bin, the folder of the program's executable.
std::filesystem::path installedDataFolder(const std::filesystem::path& executable_folder, std::string_view program);

} // namespace zentaro
