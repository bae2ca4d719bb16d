#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro {

class ShellContext;
struct ProgramProfile;

// What a program brings to the shared start besides its profile.
struct ProgramWiring {
    // Registers the program's screens and fills the context's hooks (the class view's).
    std::function<void(ShellContext&)> register_screens;
    // Runs before the screens are registered, with the installation's data folder of the program.
    std::function<void(const std::filesystem::path& installed_data)> prepare;
    // A command line that runs instead of the game (the teacher's class report), in the
    // language the game would speak: its exit code, or nothing when the game is to start.
    std::function<std::optional<int>(int argc, char** argv, const std::string& language)> run_instead;
};

// What each program's main() does: the application with the suite's look, the player's data
// folder when started from the desktop menu, the real clock, randomness, sound and dialogs,
// the program's screens, and the start-up screen.
int runProgram(int argc, char** argv, std::string_view program, const ProgramProfile& profile,
               const ProgramWiring& wiring);

} // namespace zentaro
