#pragma once
// The class folder: one folder, often on the school's file server, where every pupil's
// account keeps the three programs' logs and the class list.
#include <filesystem>
#include <string>
#include <string_view>

namespace zentaro {

inline constexpr std::string_view kClassFolderArgument = "--class-folder";

// The class folder for this run: `--class-folder DIR` (or `--class-folder=DIR`) on the command
// line, else the key class/folder of the suite's settings (the account's own file, then the
// system-wide one under $XDG_CONFIG_DIRS/zentaro/math-edition.conf). Empty when none is set.
// Only an absolute folder without "." or ".." parts or control characters is taken: a
// command-line value that is not one gives `problem` a message for the terminal; a stored
// one is left unused with a warning on stderr.
std::filesystem::path classFolderSetting(int argc, const char* const* argv, std::string* problem = nullptr);

// Settings > Class Folder...: stores the folder for this account (empty removes the setting).
bool storeClassFolderForAccount(const std::filesystem::path& folder);

// class/pupils-see-results: whether a pupil's score screen offers the Class Results.
bool pupilsSeeResults();

} // namespace zentaro
