#pragma once
// The class view's figures: every player of the three programs' results logs in one folder,
// read as a stream (only per-player totals and the last scores are kept, never the lines).
#include <QDate>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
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
// "Level 3", "Function 7"); time-trial games add " (time trial)".
std::string levelName(Program p, int game_code);
std::string levelName(Program p, int game_code, bool time_trial);

// Dates: the log's "MM-DD-YYYY" text as a day number YYYYMMDD (which sorts as dates do);
// nothing when the text is not a real calendar date.
std::optional<int> parseDateText(std::string_view text);
int dayKey(const QDate& d);
QDate dateOf(int day_key);
std::string isoDate(int day_key);  // "2026-03-15", or "" for 0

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

// One player's figures in one program, over the games the filter keeps.
struct ProgramFigures {
    int games = 0;
    int first_date = 0;  // day keys of the readable dates; 0 when none
    int last_date = 0;
    int highest_level = 0;  // the largest game_code played
    // The current level is the game_code and kind of the player's last line; best and
    // average are over the games at that level and kind, as the score screen counts them.
    int current_level = 0;
    bool current_time_trial = false;
    int level_games = 0;
    int best = 0;
    double recent_average = 0.0;  // last ten games at the current level (all when fewer)
    std::vector<int> last_scores;  // up to 20 at the current level, oldest first
    int bestRank() const;          // index into the rank table of the current kind
    int averageRank() const;
};

struct PlayerRow {
    std::string name;  // bytes as in the log
    std::array<ProgramFigures, kProgramCount> programs;
    int totalGames() const;
    int firstDate() const;  // over every program; 0 when none
    int lastDate() const;
    const ProgramFigures& of(Program p) const { return programs[static_cast<std::size_t>(p)]; }
};

struct ClassReport {
    std::vector<PlayerRow> players;  // in order of first appearance (math, tovax, fendo)
    std::size_t damaged_lines = 0;   // lines no reader could read
    std::size_t undated_lines = 0;   // readable lines left out because the date filter could not place them
    std::array<bool, kProgramCount> log_found{};
    std::vector<std::string> unreadable_logs;  // present but could not be read
    // "3 lines could not be read." and the like; empty when all was read.
    std::string footnote() const;
};

ClassReport buildClassReport(const std::filesystem::path& folder, const Filter& filter = {});

// Every game of some players, for their charts: one pass over the logs.
struct GamePoint {
    int date = 0;  // day key, 0 when unreadable
    int game_code = 0;
    bool time_trial = false;
    int score = 0;
};
using PlayerGames = std::array<std::vector<GamePoint>, kProgramCount>;
std::vector<PlayerGames> collectGames(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                      const Filter& filter = {});

// A chart's line: x is the game's number within the program (1 = the player's first game
// there), y its score; the average line holds the ten-game average at each game.
struct ChartLine {
    int game_code = 0;
    bool time_trial = false;
    std::vector<std::pair<int, int>> scores;
    std::vector<std::pair<int, double>> averages;
};
std::vector<ChartLine> levelLines(const std::vector<GamePoint>& games);  // by game_code, then kind

// The score screen's chart: the last 20 games of one level and kind.
struct ScoreChart {
    std::vector<int> game_numbers;  // the game's number in the player's history of the level
    std::vector<int> scores;
    std::vector<double> averages;  // ten-game average ending at each game
    int marked = -1;               // index of this game, or -1 when it was not stored
};
ScoreChart scoreChart(const std::vector<int>& history_in_file_order, bool last_is_this_game, int count = 20);

// The rank's name as the score screen's rank column shows it ("LEARNER", "MATH PRO").
std::string rankNameOf(int index, bool time_trial);

// A name as the screens show it: UTF-8, or Latin-1 letters for a log written elsewhere.
QString readableName(const std::string& name);

// CSV (RFC 4180, UTF-8, CR LF): one row per player; the columns are listed in csvHeader().
std::vector<std::string> csvHeader();
std::string csvCell(std::string_view text);  // quoted; a leading = + - @ tab or CR is defused with '
bool writeCsv(const ClassReport& report, std::ostream& out);

} // namespace zentaro::classview
