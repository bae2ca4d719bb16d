/*
 * Checks the three program profiles field by field: the window and startup titles they share, the
 * sign-in heading, the log file name and field count, the About box and the welcome screen.
 * Tovanix and Fendorra lead their About text with their own title, followed by the zentaro text.
 */
#include "fendorra_profile.h"
#include "tovanix_profile.h"
#include "zentaro_profile.h"

#include <gtest/gtest.h>

namespace {

using zentaro::ProgramProfile;

// Each program's names, titles and About box, as its profile words them from its names.
struct ProfileCase {
    const char* program;
    const ProgramProfile& profile;
    const char* title;
    const char* heading;
    const char* log_file;
    // The count is 6 for math.txt and fendo.txt and 5 for tovax.txt, whose lines, as in the
    // fixture, lack the last field.
    int log_fields;
    const char* about_text;
};

TEST(ProgramProfiles, NamesTitlesAndAboutBox) {
    const ProfileCase cases[] = {
        {"zentaro", zentaro::zentaroProfile(), "Zentaro - Math Edition", "Welcome to Zentaro - Math Edition",
         "math.txt", 6,
         "Zentaro - Math Edition\n\nVersion 1.0\n\nOrlumet Software\nMath games for learners\n\nMade with Qt"},
        {"tovanix", zentaro::tovanixProfile(), "Tovanix", "Welcome to Tovanix", "tovax.txt", 5,
         "Tovanix\nZentaro - Math Edition\n\nVersion 1.0\n\nOrlumet Software\nMath games for learners\n\nMade with Qt"},
        {"fendorra", zentaro::fendorraProfile(), "Fendorra", "Welcome to Fendorra", "fendo.txt", 6,
         "Fendorra\nZentaro - Math Edition\n\nVersion 1.0\n\nOrlumet Software\nMath games for learners\n\nMade with "
         "Qt"},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(c.profile.window_title, c.title);
        EXPECT_EQ(c.profile.startup_title, c.title);
        EXPECT_EQ(c.profile.sign_in_heading, c.heading);
        EXPECT_EQ(c.profile.log_file, c.log_file);
        EXPECT_EQ(c.profile.log_fields, c.log_fields);
        EXPECT_EQ(c.profile.about_title, "About Zentaro - Math Edition");
        EXPECT_EQ(c.profile.about_text, c.about_text);
        // Only zentaro is expected to have a welcome screen.
        EXPECT_EQ(c.profile.has_welcome_screen, std::string(c.program) == "zentaro");
    }
}

} // namespace
