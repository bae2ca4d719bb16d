#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace zentaro {

class ShellContext;
struct ProgramProfile;

// What each program's main() does: the application with the suite's look, the player's data
// folder when started from the desktop menu, the real clock, randomness, sound and dialogs,
// the program's screens, and the start-up screen. `prepare` runs before the screens are
// registered, with the installation's data folder of the program.
int runProgram(int argc, char** argv, std::string_view program, const ProgramProfile& profile,
               const std::function<void(ShellContext&)>& registerScreens,
               const std::function<void(const std::filesystem::path& installed_data)>& prepare = {});

} // namespace zentaro
