#pragma once
// The class view's figures: every player of the three programs' results logs in one folder,
// read as a stream (only per-player totals and the last scores are kept, never the lines).
#include "core/score_logic.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::classview {

enum class Program { zentaro = 0, tovanix = 1, fendorra = 2 };
constexpr int kProgramCount = 3;
constexpr std::array<Program, kProgramCount> kPrograms{Program::zentaro, Program::tovanix, Program::fendorra};

struct ProgramLog {
    const char* key;       // "zentaro": CSV column prefix
    const char* title;     // "Zentaro": what the window shows
    const char* log_file;  // "math.txt"
    int fields;
};
const ProgramLog& programLog(Program p);

// How a program names one of its game codes for a teacher ("4 Numbers, level 2",
// "Level 3", "Function 7"); time-trial games add " (time trial)". In English for the CSV's
// documented columns, or in the running language for what the window and the report show.
enum class Words { english, shown };
std::string levelName(Program p, int game_code, Words words = Words::english);
std::string levelName(Program p, int game_code, bool time_trial, Words words = Words::english);

// The program's own order of levels, the order a child moves along them. Levels of two
// kinds of game that have no order between them are on different tracks (`levelTrack`);
// `levelRank` orders the levels of one track (higher is further on).
int levelTrack(Program p, int game_code);
int levelRank(Program p, int game_code);

// Dates: the log's "MM-DD-YYYY" text as a day number YYYYMMDD (which sorts as dates do);
// nothing when the text is not a real calendar date.
std::optional<int> parseDateText(std::string_view text);
int dayKey(const QDate& d);
QDate dateOf(int day_key);
std::string isoDate(int day_key);  // "2026-03-15", or "" for 0

// What the window, the charts and the report show, written as the running language writes it
// (the default QLocale, which the program sets to its language); the CSV keeps isoDate and
// plain decimals. A date has its day and month in two digits and the year in four, so a
// column of dates lines up and no year is mistaken: "14.12.2026" in German, "14/12/2026" in
// Spanish. English keeps "2026-12-14": English readers write the day first in some countries
// and the month first in others, and no one reads this form the wrong way round.
QString shownDateFormat();
QString shownDate(const QDate& d);
QString shownDate(int day_key);                     // "" for 0
QString shownDecimal(double value, int decimals = 1);  // "812,5" in German

// Inclusive range of day keys; 0 at either end leaves that end open.
struct DateRange {
    int from = 0;
    int to = 0;
    bool active() const { return from != 0 || to != 0; }
    bool contains(int key) const { return (from == 0 || key >= from) && (to == 0 || key <= to); }
};
DateRange thisWeek(const QDate& today);   // Monday to Sunday of today's week
DateRange thisMonth(const QDate& today);
DateRange betweenDates(const QDate& from, const QDate& to);

struct Filter {
    DateRange dates;
    std::array<bool, kProgramCount> programs{true, true, true};
};

// Where a class's files are: one log per program and the class list. A class folder holds
// all of them; without one, a single account's logs may be in three data folders.
struct ClassFiles {
    std::filesystem::path folder;  // shown to the teacher; exports default here
    std::array<std::filesystem::path, kProgramCount> logs;
    std::filesystem::path class_list;  // empty: no class list
    static ClassFiles inFolder(const std::filesystem::path& folder);  // math.txt, ..., class-list.txt
    // Without a class folder: this account's own logs, each in its program's data folder
    // (where a program started from the menu keeps it); no class list.
    static ClassFiles ofAccount();
};

// One game as read from a log, kept compactly so a class of millions of games fits.
struct StoredGame {
    std::uint32_t player = 0;  // index into ClassGames::names
    std::int32_t date = 0;     // day key, 0 when the date text is not a real date
    std::int16_t game_code = 0;
    bool time_trial = false;
    std::int32_t score = 0;
};

// Every game of the class, read once. Filters, figures and charts are worked out from it in
// memory, so changing a filter never reads a file again.
struct ClassGames {
    ClassFiles files;
    std::vector<std::string> names;  // distinct log names (canonical UTF-8), first appearance order
    std::array<std::vector<StoredGame>, kProgramCount> games;  // per program, in file order
    // Names that fold to the same (case and accents ignored) share a group; groups are
    // numbered by folded name, so rows come out by name without sorting names again.
    std::vector<std::uint32_t> name_group;  // per name; empty when not made
    std::vector<QString> group_folded;      // per group: the folded name
    std::size_t damaged_lines = 0;
    std::array<bool, kProgramCount> log_found{};
    std::vector<std::string> unreadable_logs;  // present but could not be read ("math.txt")
    std::vector<std::string> linked_logs;      // links another account made, not followed ("fendo.txt")
    bool out_of_memory = false;                // reading stopped: the class is too big for this machine
    bool cancelled = false;                    // `progress` asked to stop
};

// The logs of a shared class folder (one with the set-group-ID bit, so its files belong to
// the class's group) that the group cannot write: an account with umask 022 made them, and
// every other pupil's games now wait on their own computers. File names, e.g. "math.txt".
std::vector<std::string> logsClosedToGroup(const ClassFiles& files);

// Reads every log of `files`. `progress` (may be empty) gets the bytes read so far and the
// total, and returns false to stop early (the games read so far are kept).
ClassGames loadClassGames(const ClassFiles& files,
                          const std::function<bool(std::uint64_t done, std::uint64_t total)>& progress = {});

// Why a pupil needs help; a row may carry several.
enum Flag : unsigned { kNotPlayed = 1u, kStuck = 2u, kFalling = 4u };
// When a flag is raised (the README's "Who needs help" gives the same figures):
// not played: no game for this many days before today, or no game in the chosen dates;
inline constexpr int kNotPlayedDays = 7;
// stuck: at least this many games at the level worked at, never further on that level's track,
// and the ten-game average there under this rank's mark (LEARNER: 800, in a time trial 150);
inline constexpr int kStuckGames = 10;
inline constexpr int kStuckBelowRank = 1;
// falling: the average of the last kFallingGames games at the level worked at is under
// kFallingShare of the average of the kFallingGames before them.
inline constexpr int kFallingGames = 5;
inline constexpr double kFallingShare = 0.8;
// "not played", "stuck", "falling", space-separated in that order; "" for none.
std::string flagWords(unsigned flags);

// One player's figures in one program, over the games the filter keeps.
struct ProgramFigures {
    int games = 0;
    int first_date = 0;  // day keys of the readable dates; 0 when none
    int last_date = 0;
    // The highest level reached by the program's own order of levels (not the largest code).
    int highest_level = 0;
    std::string highest_level_name;  // full name; several kinds without an order are joined by "; "
    std::string highest_level_title;  // the same in the running language
    // The level the player works at: the level and kind of the last game, unless that was a
    // single revision game below the level before it.
    int working_level = 0;
    bool working_time_trial = false;
    int working_track = 0;  // levelTrack and levelRank of the working level
    int working_rank = 0;
    std::string working_level_name;  // levelName(program, working_level, working_time_trial)
    std::string working_level_title;  // the same in the running language
    // The current level is the game_code and kind of the player's last line; best and
    // average are over the games at the working level and kind, as the score screen counts them.
    int current_level = 0;
    bool current_time_trial = false;
    int level_games = 0;           // games at the working level and kind
    int best = 0;
    double recent_average = 0.0;   // last ten games at the working level (all when fewer)
    std::vector<int> last_scores;  // up to 20 at the working level, oldest first
    unsigned flags = 0;            // kStuck, kFalling for this program
    int bestRank() const;          // index into the rank table of the working kind
    int averageRank() const;
    // Sorting averages only makes sense within one level: this key orders by working level
    // (program order), kind, then average.
    double averageSortKey() const;
};

struct PlayerRow {
    std::string name;  // the class list's name, or the log name (canonical UTF-8)
    std::vector<std::string> other_names;  // log names merged into this row (sign-in aliases)
    bool on_class_list = false;
    unsigned flags = 0;  // every program's flags, and kNotPlayed
    std::array<ProgramFigures, kProgramCount> programs;
    int totalGames() const;
    int firstDate() const;  // over every program; 0 when none
    int lastDate() const;
    const ProgramFigures& of(Program p) const { return programs[static_cast<std::size_t>(p)]; }
};

struct ClassReport {
    std::vector<PlayerRow> players;  // class list order first, then other names by name
    std::size_t damaged_lines = 0;   // lines no reader could read
    std::size_t undated_lines = 0;   // readable lines left out because the date filter could not place them
    std::array<bool, kProgramCount> log_found{};
    std::vector<std::string> unreadable_logs;  // present but could not be read
    std::vector<std::string> linked_logs;      // links another account made, not followed
    bool out_of_memory = false;
    std::string class_list_problem;  // why an existing class list could not be read
    // "3 lines could not be read." and the like; empty when all was read.
    std::string footnote() const;
};

class ClassList;

// Figures of every pupil from games read once. `today` (a day key) decides "not played for
// 7 days" when the filter has no dates; with dates, "not played" means no game in them.
ClassReport buildClassReport(const ClassGames& games, const ClassList& list, const Filter& filter, int today);
// Reads the folder's logs and class list, then builds the report (the command line's path).
ClassReport buildClassReport(const std::filesystem::path& folder, const Filter& filter = {}, int today = 0);

// Every game of some players, for their charts.
struct GamePoint {
    int date = 0;  // day key, 0 when unreadable
    int game_code = 0;
    bool time_trial = false;
    int score = 0;
};
using PlayerGames = std::array<std::vector<GamePoint>, kProgramCount>;
// The games of each row (its own name and the other names merged into it), filter applied.
std::vector<PlayerGames> collectGames(const ClassGames& games, const std::vector<const PlayerRow*>& rows,
                                      const Filter& filter);
std::vector<PlayerGames> collectGames(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                      const Filter& filter = {});

// A chart's line: x is the game's number within the program (1 = the player's first game
// there), y its score; the average line holds the ten-game average at each game. A level's
// games are not joined across other levels' games: `segments` splits them into runs of
// consecutive game numbers.
struct ChartLine {
    int game_code = 0;
    bool time_trial = false;
    std::vector<std::pair<int, int>> scores;
    std::vector<std::pair<int, double>> averages;
    std::vector<int> dates;  // day key of each score, parallel to `scores`
    // Index ranges [first, last) of `scores` whose game numbers follow one another.
    std::vector<std::pair<std::size_t, std::size_t>> segments() const;
};
std::vector<ChartLine> levelLines(Program p, const std::vector<GamePoint>& games);  // by level order, then kind
std::vector<ChartLine> levelLines(const std::vector<GamePoint>& games);  // by game code, then kind

// The score screen's chart figures are a player's own: they live with the scores.
using zentaro::ScoreChart;
using zentaro::scoreChart;

// The rank's name as the score screen's rank column shows it ("LEARNER", "MATH PRO").
std::string rankNameOf(int index, bool time_trial);

// A name as the screens show it: UTF-8, or Latin-1 letters for a log written elsewhere.
QString readableName(const std::string& name);

// CSV (RFC 4180, UTF-8, CR LF): one row per player, by name; the columns are listed in csvHeader().
std::vector<std::string> csvHeader();
std::string csvCell(std::string_view text);  // quoted; a leading = + - @ tab or CR is defused with '
bool writeCsv(const ClassReport& report, std::ostream& out);

} // namespace zentaro::classview
