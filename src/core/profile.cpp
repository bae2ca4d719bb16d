/*
 * Builds a program's ProgramProfile from its names and puts the profile's captions in the running
 * language. profileNamed copies the name, log file and field count, then calls
 * wordedInRunningLanguage. That function keeps the rules and log settings, rebuilds the titles,
 * heading and About box from the translated name and suite, and translates each caption through
 * the "ProgramProfile" context.
 */
#include "core/profile.h"

#include <QString>

namespace zentaro {

namespace {
// tr runs in the "ProgramProfile" context, the one the header's caption defaults are marked in, so
// those captions find their translations.
struct ProfileTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgramProfile)
};

const char* const kSuite = QT_TRANSLATE_NOOP("ProgramProfile", "Zentaro - Math Edition");

// A caption in the running language: its translation, or itself when it has none (a name).
std::string inLanguage(const std::string& english) { return ProfileTexts::tr(english.c_str()).toStdString(); }
} // namespace

ProgramProfile profileNamed(const ProgramNames& names) {
    ProgramProfile p;
    p.name = names.name;
    p.log_file = names.log_file;
    p.log_fields = names.log_fields;
    return wordedInRunningLanguage(p);
}

ProgramProfile wordedInRunningLanguage(const ProgramProfile& english) {
    ProgramProfile p = english;
    const QString name = QString::fromStdString(inLanguage(english.name));
    const QString suite = ProfileTexts::tr(kSuite);
    p.window_title = name.toStdString();
    p.startup_title = p.window_title;
    p.sign_in_heading = ProfileTexts::tr("Welcome to %1").arg(name).toStdString();
    p.about_title = ProfileTexts::tr("About %1").arg(suite).toStdString();
    const QString about =
        ProfileTexts::tr("%1\n\nVersion 1.0\n\nOrlumet Software\nMath games for learners\n\nMade with Qt").arg(suite);
    // The suite's own program shows the suite once; any other puts its name on a line above, so
    // "Tovanix" gives "Tovanix\nZentaro - Math Edition\n\nVersion 1.0...".
    p.about_text = (english.name == kSuite ? about : name + QLatin1Char('\n') + about).toStdString();
    p.maker_line = inLanguage(english.maker_line);
    p.play_again_caption = inLanguage(english.play_again_caption);
    p.score_note = inLanguage(english.score_note);
    return p;
}

} // namespace zentaro
