#include "core/profile.h"

namespace zentaro {

namespace {
const char* const kSuite = "Zentaro - Math Edition";
}

ProgramProfile profileNamed(const ProgramNames& names) {
    ProgramProfile p;
    p.window_title = names.name;
    p.startup_title = names.name;
    p.sign_in_heading = "Welcome to " + names.name;
    p.log_file = names.log_file;
    p.log_fields = names.log_fields;
    p.about_title = std::string("About ") + kSuite;
    p.about_text = (names.name == kSuite ? std::string() : names.name + "\n") + kSuite +
                   "\n\nVersion 1.0\n\nOrlumet Software\nMath games for learners\n\nMade with Qt";
    return p;
}

} // namespace zentaro
