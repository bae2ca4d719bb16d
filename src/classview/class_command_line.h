#pragma once
#include "classview/class_report.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentaro::classview {

// The class report's command line, options in any order:
//   <program> --class-report [FOLDER]                   opens the class window
//   <program> --class-report [FOLDER] --pdf FILE        writes the PDF, no window
//   <program> --class-report [FOLDER] --csv FILE        writes the CSV, no window (both may be given)
//   --from YYYY-MM-DD, --to YYYY-MM-DD                  only games of those dates (both included)
//   --program zentaro|tovanix|fendorra                  only that program (may be given again)
// FOLDER defaults to the class folder in effect (classFolderSetting), else the working folder.
struct ClassReportRequest {
    bool asked = false;  // --class-report was given
    bool from_menu = false;  // started from the desktop menu: no terminal sees stderr
    std::string folder;  // empty: the default
    std::string csv;
    std::string pdf;
    Filter filter;
    std::string error;  // the first bad option or value; empty when all is well
};
ClassReportRequest parseClassReportCommand(int argc, char** argv);

// Handles the class report's command line, before any game screen starts. Returns the exit
// code when the command line asked for the class report, nothing otherwise: 2 for a bad
// option or value, a missing folder or one without a results log; 1 when an export failed or
// memory ran out; errors on stderr. Its windows and its PDF speak `language` (a shipped code
// or "pseudo"); a caller that has its application already keeps that one's language.
std::optional<int> runClassReportCommand(int argc, char** argv, std::string_view program,
                                         const std::string& language = "en");

} // namespace zentaro::classview
