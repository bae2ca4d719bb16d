#pragma once
#include <QCoreApplication>

#include <functional>
#include <string>

#include "app_state.h"
#include "results_log.h"

namespace zentaro {

// Captions of the score screen that depend on the program and the game played.
struct ScoreTitles {
    std::string window_title;
    std::string level_label;
    std::string level_number_label;
};

// What makes one program of the suite different from the others; the shared shell
// screens read it instead of knowing which program they run in.
// Its captions are written in English and put in the running language by
// `wordedInRunningLanguage` once the program's language is installed.
struct ProgramProfile {
    std::string name;                // the program's name, as its titles are made from it
    std::string window_title;        // title of the shell screens
    std::string startup_title;       // the big title of the start-up animation
    std::string maker_line = QT_TRANSLATE_NOOP("ProgramProfile", "Orlumet Software Presents");
    std::string sign_in_heading;     // "Welcome to ..."
    std::string log_file;            // in the working directory
    int log_fields = 6;
    bool has_welcome_screen = true;
    std::string about_title;
    std::string about_text;
    // Score screen: the Play Again button and the note beside it.
    std::string play_again_caption = QT_TRANSLATE_NOOP("ProgramProfile", "PLAY SAME LEVEL AGAIN");
    std::string score_note = QT_TRANSLATE_NOOP(
        "ProgramProfile", "To play another game at a different level click on the Game menu at the top of the form.");
    // Start-up, game and score screens sit this many pixels above the display's centre.
    int raise_above_centre = 0;

    std::function<void(AppState&)> apply_startup_values;
    // Sets what sign-in from the roster restores from the player's lines.
    std::function<void(AppState&, const PlayerSummary&)> apply_restore;
    std::function<ScoreTitles(const AppState&)> score_titles;

    ResultsLog log() const { return ResultsLog(log_file, log_fields); }
};

// What tells the programs' profiles apart as data; the rest of a profile is each program's
// own rules (its start-up values, what sign-in restores, the score screen's titles).
struct ProgramNames {
    std::string name;  // "Tovanix": the window's and the start-up animation's title
    std::string log_file;
    int log_fields = 6;
};

// A profile worded from the program's names: the titles, "Welcome to <name>" and the About box
// (the program's name above the suite's, for a program named apart from the suite).
ProgramProfile profileNamed(const ProgramNames& names);

// `english` with its titles, headings, captions and About box in the language the program runs
// in: made again from the name, or the caption's own translation (one marked in the
// "ProgramProfile" context). The rules and the log's name stay as they are.
ProgramProfile wordedInRunningLanguage(const ProgramProfile& english);

} // namespace zentaro
