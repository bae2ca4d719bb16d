#pragma once
#include <optional>
#include <string_view>

namespace zentaro::classview {

// Handles the class report's command line, before any game screen starts:
//   <program> --class-report [FOLDER]                   opens the class window
//   <program> --class-report [FOLDER] --pdf FILE        writes the PDF, no window
//   <program> --class-report [FOLDER] --csv FILE        writes the CSV, no window (both may be given)
// FOLDER defaults to the working folder. Returns the exit code when the command line asked
// for the class report, nothing otherwise. Errors go to stderr with a non-zero code.
std::optional<int> runClassReportCommand(int argc, char** argv, std::string_view program);

} // namespace zentaro::classview
