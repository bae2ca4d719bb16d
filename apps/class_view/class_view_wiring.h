#pragma once
#include "ui/screens/program_main.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro {

class ShellContext;

// Joins the teacher's class view to a program: the score screen's chart of the last games and
// its "Class Results" item (the class window on the program's results). Only the programs and
// the tests of these link the class view's windows and charts.
void wireClassView(ShellContext& context);

// The teacher's class report on the command line, run instead of the game, in `language`: its
// exit code, or nothing when the command line asks for the game.
std::optional<int> runClassReport(int argc, char** argv, std::string_view program, const std::string& language);

// A program's wiring with the class view joined in: `register_screens`, then the hooks above,
// and the class report on the command line of `program`.
ProgramWiring classViewWiring(std::string_view program, std::function<void(ShellContext&)> register_screens);

} // namespace zentaro
