/*
 * Reads the three programs' results logs of a class folder into compact per-game records, turns
 * them into one row per pupil with figures per program, and formats those rows for the window, the
 * CSV and the charts. loadClassGames parses each log once and numbers player names through a hash
 * index. buildClassReport then folds names into rows with RowMaker, class-list pupils first, and
 * makes each program's figures in a forward pass over its games (ProgramHead) and a backward pass
 * (LevelTail). collectGames and levelLines pick chosen pupils' games out again for charts, and
 * writeCsv writes a report's rows in folded-name order. Level codes get their names, tracks and
 * ranks here, and dates travel as integer day keys, with 0 meaning none.
 */
#include "class_report.h"

#include "core/safe_file.h"
#include "core/class_list.h"
#include "core/player_names.h"
#include "core/player_folder.h"
#include "core/results_log.h"
#include "core/score_logic.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace zentaro::classview {

namespace {

// One entry per program, indexed by at(Program), so its order must follow the Program enumeration.
// The third field is the file name looked for in a folder, and the last is the field count handed
// to ResultsLog for that log.
constexpr std::array<ProgramLog, kProgramCount> kLogs{{
    {"zentaro", "Zentaro", "math.txt", 6},
    {"tovanix", "Tovanix", "tovax.txt", 5},
    {"fendorra", "Fendorra", "fendo.txt", 6},
}};

// How many of the newest scores at the level worked at are kept per pupil and program; LevelTail's
// array, and so last_scores, never hold more.
constexpr int kTrend = 20;

std::size_t at(Program p) { return static_cast<std::size_t>(p); }

// Arithmetic mean of [first, last). An empty range gives 0 rather than dividing by zero, and
// scores are summed in a long before the one division.
double mean(const int* first, const int* last) {
    if (first == last) return 0.0;
    long sum = 0;
    for (const int* i = first; i != last; ++i) sum += *i;
    return static_cast<double>(sum) / static_cast<double>(last - first);
}

// A level as played: its code and whether it was a time trial. Two games are at the same level
// only when both match.
struct Played {
    int code = 0;
    bool trial = false;
};

// (levelTrack, levelRank) of a code: looked up for the codes the programs write, as it is
// asked for every game of every filter change.
std::pair<int, int> levelOrder(Program p, int code) {
    // The table covers codes -32 to 31 and is built on the first call; a function-local static is
    // initialised once even with several threads. Codes outside it are worked out on each call.
    constexpr int kLowest = -32;
    constexpr int kCodes = 64;
    static const auto table = [] {
        std::array<std::array<std::pair<int, int>, kCodes>, kProgramCount> t{};
        for (Program q : kPrograms)
            for (int c = 0; c < kCodes; ++c)
                t[at(q)][static_cast<std::size_t>(c)] = {levelTrack(q, c + kLowest), levelRank(q, c + kLowest)};
        return t;
    }();
    if (code >= kLowest && code < kLowest + kCodes) return table[at(p)][static_cast<std::size_t>(code - kLowest)];
    return {levelTrack(p, code), levelRank(p, code)};
}

// The figures are made in two passes over one program's games, each keeping a few bytes per
// player so that a class of millions of games stays in the processor's caches. The first pass,
// in file order, finds what the last games and the highest levels are ...
struct ProgramHead {
    static constexpr int kTracks = 4;  // a program has at most three; one more for odd codes
    int games = 0;
    int first_date = 0;
    int last_date = 0;
    // last and before are the newest two games in file order; working() compares only these two.
    Played last;
    Played before;
    int tracks = 0;
    std::array<std::pair<int, int>, kTracks> highest{};  // (track, code), in order of first play

    void add(Program p, const StoredGame& g) {
        ++games;
        // Undated games (date 0) count as games but never move the first or last date.
        if (g.date != 0) {
            if (first_date == 0 || g.date < first_date) first_date = g.date;
            if (g.date > last_date) last_date = g.date;
        }
        before = last;
        last = Played{g.game_code, g.time_trial};
        const auto [track, rank] = levelOrder(p, g.game_code);
        // A track already seen keeps its highest code by rank. A later game that only equals that
        // rank leaves the first such code in place.
        for (int i = 0; i < tracks; ++i) {
            auto& [t, code] = highest[static_cast<std::size_t>(i)];
            if (t != track) continue;
            if (rank > levelOrder(p, code).second) code = g.game_code;
            return;
        }
        // A track played for the first time gets a slot while room is left; once all four slots
        // are taken, a further track is not recorded.
        if (tracks < kTracks) highest[static_cast<std::size_t>(tracks++)] = {track, g.game_code};
    }

    // The level worked at: one revision game below the level played just before it does not
    // move the pupil back.
    Played working(Program p) const {
        const auto [last_track, last_rank] = levelOrder(p, last.code);
        const auto [before_track, before_rank] = levelOrder(p, before.code);
        // Example for zentaro: before is code 5 (rank 10) and last is code 2 (rank 7), both on
        // track 0, so the working level stays code 5. With a single game, or when the last game is
        // on another track, the last game is the working level.
        if (games >= 2 && last_track == before_track && last_rank < before_rank) return before;
        return last;
    }
};

// ... and the second, from the end of the file back, gathers the games at the level worked at.
struct LevelTail {
    int games = 0;
    int best = 0;
    int kept = 0;
    // Filled from index 0 with the newest score first, because the pass runs from the end of the
    // file back.
    std::array<int, kTrend> newest_first{};

    void add(int score) {
        // The first score sets best even when it is zero or negative.
        if (games == 0 || score > best) best = score;
        ++games;
        if (kept < kTrend) newest_first[static_cast<std::size_t>(kept++)] = score;
    }
};

// Turns one pupil's two passes into the figures shown. A pupil with no kept games gets only games
// = 0 and the defaults.
ProgramFigures figuresOf(Program p, const ProgramHead& head, const LevelTail& tail) {
    ProgramFigures f;
    f.games = head.games;
    if (head.games == 0) return f;
    f.first_date = head.first_date;
    f.last_date = head.last_date;
    f.current_level = head.last.code;
    f.current_time_trial = head.last.trial;
    const Played working = head.working(p);
    f.working_level = working.code;
    f.working_time_trial = working.trial;
    f.working_level_name = levelName(p, working.code, working.trial);
    f.working_level_title = levelName(p, working.code, working.trial, Words::shown);
    f.working_track = levelTrack(p, working.code);
    f.working_rank = levelRank(p, working.code);
    // The highest level starts as the working level, then takes the recorded highest of the
    // working track when there is one.
    f.highest_level = working.code;
    std::vector<std::pair<int, int>> tracks(head.highest.begin(), head.highest.begin() + head.tracks);
    // Sorting by (track, code) puts the level names in track order, joined with "; ", whatever
    // order the tracks were first played in.
    std::sort(tracks.begin(), tracks.end());
    for (const auto& [t, code] : tracks) {
        if (t == f.working_track) f.highest_level = code;
        if (!f.highest_level_name.empty()) {
            f.highest_level_name += "; ";
            f.highest_level_title += "; ";
        }
        f.highest_level_name += levelName(p, code);
        f.highest_level_title += levelName(p, code, Words::shown);
    }
    f.level_games = tail.games;
    f.best = tail.best;
    // Reads the kept scores in reverse so last_scores runs oldest to newest. With kept 3,
    // newest_first starts [c, b, a], and last_scores becomes [a, b, c].
    f.last_scores.assign(tail.newest_first.rbegin() + (kTrend - tail.kept), tail.newest_first.rend());
    // The recent average uses at most kRecentGames of the newest scores, and fewer when fewer were
    // kept.
    const int recent = std::min(kRecentGames, tail.kept);
    const int* last = f.last_scores.data() + f.last_scores.size();
    f.recent_average = mean(last - recent, last);
    // Stuck needs three things: enough games at the working level, a working level that is the
    // highest reached on its track, and a recent average whose rank index is below
    // kStuckBelowRank.
    if (tail.games >= kStuckGames && levelRank(p, f.highest_level) == f.working_rank &&
        rankIndex(f.recent_average, working.trial) < kStuckBelowRank)
        f.flags |= kStuck;
    // Falling compares the mean of the newest kFallingGames scores with the mean of the
    // kFallingGames before them, so it needs twice that many kept. All of these scores are at the
    // working level.
    if (tail.kept >= 2 * kFallingGames) {
        const double later = mean(last - kFallingGames, last);
        const double earlier = mean(last - 2 * kFallingGames, last - kFallingGames);
        if (later < kFallingShare * earlier) f.flags |= kFalling;
    }
    return f;
}

// Names to player numbers. A flat table of (hash, number) pairs probed in a row: a class of
// twenty thousand names is looked up two million times, and a node per name would cost a
// cache miss on every line. A name is compared only when its hash matches.
class NameIndex {
public:
    // find()'s answer for a name not yet inserted.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The number of `name`, or kNone; `hash` is filled in for insert().
    template <typename NameOf>
    std::size_t find(const std::string& name, std::uint64_t& hash, NameOf nameOf) const {
        // The hash is made even on an empty table, so the caller can insert with it without
        // hashing the name again.
        hash = std::hash<std::string>{}(name);
        if (slots_.empty()) return kNone;
        // Linear probing from the hash's slot. The table is never more than half full, so an empty
        // slot always ends the search for a missing name.
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.index == kEmpty) return kNone;
            if (s.hash == hash && nameOf(s.index) == name) return s.index;
        }
    }
    void insert(std::uint64_t hash, std::uint32_t index) {
        // Grows before the insert that would push the load past one half. With 1024 slots the
        // 512th name still fits, and the 513th doubles the table first; the very first insert
        // makes the 1024 slots.
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place(hash, index);
        ++count_;
    }

private:
    // Marks a free slot in Slot::index.
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t index = kEmpty;
    };
    // Only called while a free slot is left, which insert() and grow() ensure. The hash is kept in
    // the slot so grow() can re-place entries without hashing names again.
    void place(std::uint64_t hash, std::uint32_t index) {
        std::size_t i = hash & mask_;
        while (slots_[i].index != kEmpty) i = (i + 1) & mask_;
        slots_[i] = Slot{hash, index};
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        // Sizes stay powers of two, starting at 1024, so mask_ = size - 1 turns a hash into a slot
        // number.
        slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& s : old)
            if (s.index != kEmpty) place(s.hash, s.index);
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

// The memory the system can still give (MemAvailable), or 0 when it does not say.
std::uint64_t availableMemory() {
    // Linux reports this in /proc/meminfo. Where the file is missing the answer is 0, which
    // buildClassReport takes as no limit known.
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return 0;
    char line[256];
    std::uint64_t kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "MemAvailable: %" SCNu64 " kB", &kb) == 1) break;
    std::fclose(f);
    return kb * 1024;
}

// Names that fold to the same (foldedName) in one group; groups numbered by folded name.
std::pair<std::vector<std::uint32_t>, std::vector<QString>> groupNames(const std::vector<std::string>& names) {
    // Folded names are made once up front, not again in every comparison of the sort.
    std::vector<QString> folded(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) folded[i] = foldedName(names[i]);
    std::vector<std::uint32_t> order(names.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting by folded name, then by the name itself, makes equal folded names adjacent and the
    // order fixed.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (folded[a] != folded[b]) return folded[a] < folded[b];
        return names[a] < names[b];
    });
    std::pair<std::vector<std::uint32_t>, std::vector<QString>> groups;
    groups.first.resize(names.size());
    for (std::uint32_t name : order) {
        // A new group starts whenever the folded name changes, so group numbers rise with the
        // folded name; RowMaker::order() relies on this.
        if (groups.second.empty() || groups.second.back() != folded[name]) groups.second.push_back(std::move(folded[name]));
        groups.first[name] = static_cast<std::uint32_t>(groups.second.size() - 1);
    }
    return groups;
}

// symlink_status does not follow links, so a link to a missing target still counts as present. Its
// log is then tried and the failure reported, instead of being taken as a program never played.
bool fileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

// Which log names make one row: the class list's pupil when the name is on the list, else the
// names of one group (they fold to the same). Rows are made as names first appear.
class RowMaker {
public:
    // Marks a name or group that has no row yet.
    static constexpr std::uint32_t kNoRow = 0xFFFFFFFFu;

    RowMaker(const ClassGames& games, const ClassList& list) : games_(games), list_(list) {
        // All the room at once: a class too big for memory fails here, before any work.
        rows_.reserve(list.pupils().size() + games.names.size());
        // Rows 0 to listed - 1 are the class list's pupils in the list's order, present even when
        // they never played. Each log name adds at most one more row, so the capacity reserved
        // above is never exceeded.
        rows_.resize(list.pupils().size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i].name = list.pupils()[i].name;
            rows_[i].on_class_list = true;
        }
        // of_name_ caches each name's row, so assign() runs only once per name.
        of_name_.assign(games.names.size(), kNoRow);
        // Games put together by hand may come without groups.
        if (games.name_group.size() != games.names.size()) {
            // Grouped here when the groups are missing. The result is kept in local_, so the
            // pointers below stay valid for the maker's whole life.
            local_ = groupNames(games.names);
            name_group_ = &local_.first;
            group_folded_ = &local_.second;
        } else {
            name_group_ = &games.name_group;
            group_folded_ = &games.group_folded;
        }
        of_group_.assign(group_folded_->size(), kNoRow);
    }

    std::uint32_t rowOf(std::uint32_t name) {
        const std::uint32_t row = of_name_[name];
        return row != kNoRow ? row : assign(name);
    }

    std::vector<PlayerRow>& rows() { return rows_; }
    // Rows not on the class list by name, after the list's pupils in the list's order.
    std::vector<std::uint32_t> order() const {
        const std::size_t listed = list_.pupils().size();
        std::vector<std::uint32_t> order(rows_.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        // Groups are numbered by folded name already.
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(listed), order.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return row_group_[a - listed] < row_group_[b - listed]; });
        return order;
    }

private:
    // A name whose folded group matches a listed pupil joins that pupil's row. Otherwise all names
    // of its group share one new row, named after the first of them seen.
    std::uint32_t assign(std::uint32_t name) {
        std::uint32_t& row = of_name_[name];
        const std::string& log_name = games_.names[name];
        const std::uint32_t group = (*name_group_)[name];
        if (const auto pupil = list_.findFolded((*group_folded_)[group])) {
            row = static_cast<std::uint32_t>(*pupil);
        } else {
            std::uint32_t& group_row = of_group_[group];
            if (group_row == kNoRow) {
                group_row = static_cast<std::uint32_t>(rows_.size());
                rows_.emplace_back();
                rows_.back().name = log_name;
                row_group_.push_back(group);
            }
            row = group_row;
        }
        PlayerRow& r = rows_[row];
        // Log names that differ from the row's name are kept in other_names; each name reaches
        // this line only once.
        if (log_name != r.name) r.other_names.push_back(log_name);
        return row;
    }

    const ClassGames& games_;
    const ClassList& list_;
    std::pair<std::vector<std::uint32_t>, std::vector<QString>> local_;
    const std::vector<std::uint32_t>* name_group_ = nullptr;
    const std::vector<QString>* group_folded_ = nullptr;
    std::vector<PlayerRow> rows_;
    std::vector<std::uint32_t> of_name_;
    std::vector<std::uint32_t> of_group_;
    std::vector<std::uint32_t> row_group_;  // of rows not on the list, from the first such row
};

// Calls visit(game, row) for every game of program `p` the filter's dates keep, in file order
// or from the end back. Every player of the program gets a row, whether or not the dates keep
// any of their games.
template <typename Visit>
void forEachKeptGame(const ClassGames& games, Program p, const Filter& filter, RowMaker& rows, bool backward,
                     std::size_t* undated, Visit visit) {
    const std::vector<StoredGame>& all = games.games[at(p)];
    const std::size_t n = all.size();
    for (std::size_t k = 0; k < n; ++k) {
        const StoredGame& g = all[backward ? n - 1 - k : k];
        // The row is made before the date test, so a player whose games all fall outside the dates
        // still gets a row.
        const std::uint32_t row = rows.rowOf(g.player);
        if (filter.dates.active()) {
            // With a date range, an undated game is left out and counted when a counter is given;
            // without a range, undated games are kept.
            if (g.date == 0) {
                if (undated) ++*undated;
                continue;
            }
            if (!filter.dates.contains(g.date)) continue;
        }
        visit(g, row);
    }
}

} // namespace

const ProgramLog& programLog(Program p) { return kLogs[at(p)]; }

// Names a level code for a program. Words picks the running language, for the window and the
// report, or English, for the CSV.
std::string levelName(Program p, int code, Words words) {
    // The CSV's columns are documented in English; the window and the report say it in the
    // running language.
    auto say = [words](const char* text) {
        return words == Words::shown ? QCoreApplication::translate("ClassReport", text) : QString::fromLatin1(text);
    };
    QString name;
    switch (p) {
    case Program::zentaro:
        if (code >= 1 && code <= 12) {
            // QT_TRANSLATE_NOOP only marks the text for the translation tools; say() translates it
            // when words is shown. Codes 1 to 12 run four levels per size: code 6 gives 5 / 4 + 3
            // = 4 and 5 % 4 + 1 = 2, so "4 Numbers, level 2", and code 12 gives "5 Numbers, level
            // 4".
            name = say(QT_TRANSLATE_NOOP("ClassReport", "%1 Numbers, level %2")).arg((code - 1) / 4 + 3).arg((code - 1) % 4 + 1);
            break;
        }
        switch (code) {
        case 0: name = say(QT_TRANSLATE_NOOP("ClassReport", "Advanced warm-up")); break;
        case -1: name = say(QT_TRANSLATE_NOOP("ClassReport", "Intermediate warm-up")); break;
        case -2: name = say(QT_TRANSLATE_NOOP("ClassReport", "Addition warm-up")); break;
        case -3: name = say(QT_TRANSLATE_NOOP("ClassReport", "Subtraction warm-up")); break;
        case -4: name = say(QT_TRANSLATE_NOOP("ClassReport", "Multiplication warm-up")); break;
        case -5: name = say(QT_TRANSLATE_NOOP("ClassReport", "Division warm-up")); break;
        // Any other zentaro code is named by its number.
        default: name = say(QT_TRANSLATE_NOOP("ClassReport", "Game %1")).arg(code); break;
        }
        break;
    // Tovanix codes start at -1, shown as Level 1; code 7 is shown as Level 9.
    case Program::tovanix: name = say(QT_TRANSLATE_NOOP("ClassReport", "Level %1")).arg(code + 2); break;
    case Program::fendorra:
        // Fendorra: positive codes are levels, -1 to -20 are single functions (-3 is Function 3),
        // and codes below -20 are groups (-23 is Function group 3).
        if (code > 0) name = say(QT_TRANSLATE_NOOP("ClassReport", "Level %1")).arg(code);
        else if (code >= -20) name = say(QT_TRANSLATE_NOOP("ClassReport", "Function %1")).arg(-code);
        else name = say(QT_TRANSLATE_NOOP("ClassReport", "Function group %1")).arg(-code - 20);
        break;
    }
    return name.toStdString();
}

// The order a child moves along: zentaro's basic warm-ups (in the Game menu's order), the
// intermediate and the advanced warm-up, then the twelve puzzle levels; tovanix's nine levels;
// fendorra's twenty levels, and apart from them (no order between the three) the twenty single
// functions and the six function groups. A code no program writes is a track of its own.
int levelTrack(Program p, int code) {
    // Codes outside a program's known ranges each get a track of 1000 + code.
    switch (p) {
    case Program::zentaro: return code >= -5 && code <= 12 ? 0 : 1000 + code;
    case Program::tovanix: return code >= -1 && code <= 7 ? 0 : 1000 + code;
    case Program::fendorra:
        if (code >= 1 && code <= 20) return 0;
        if (code <= -1 && code >= -20) return 1;
        if (code <= -21 && code >= -26) return 2;
        return 1000 + code;
    }
    return 1000 + code;
}

// Rank orders levels within one track; ranks of different tracks are not compared. For zentaro, -2
// to -5 give 0 to 3, -1 gives 4, 0 gives 5 and puzzle code n gives n + 5.
int levelRank(Program p, int code) {
    switch (p) {
    case Program::zentaro:
        if (code <= -2 && code >= -5) return -code - 2;  // addition 0 .. division 3
        if (code == -1) return 4;
        if (code == 0) return 5;
        return code + 5;                                  // puzzle levels 6..17
    // Tovanix: code -1 ranks 0 and code 7 ranks 8.
    case Program::tovanix: return code + 1;
    case Program::fendorra:
        // Fendorra: a level's rank is its code, a function's rank is its number, and a group's
        // rank is its number past 20, each counted within its own track.
        if (code > 0) return code;
        if (code >= -20) return -code;
        return -code - 20;
    }
    return code;
}

// In English the time-trial mark is appended as it is; otherwise the whole phrase is translated,
// so a language can place the level name inside it.
std::string levelName(Program p, int code, bool time_trial, Words words) {
    if (!time_trial) return levelName(p, code, words);
    const QString level = QString::fromStdString(levelName(p, code, words));
    if (words == Words::english) return (level + QStringLiteral(" (time trial)")).toStdString();
    return QCoreApplication::translate("ClassReport", "%1 (time trial)").arg(level).toStdString();
}

// Reads month-day-year text: exactly ten characters, dashes at positions 2 and 5 and digits
// everywhere else, so no sign, space or short field passes. The key is year * 10000 + month * 100
// + day, which orders like the dates themselves.
std::optional<int> parseDateText(std::string_view t) {
    if (t.size() != 10 || t[2] != '-' || t[5] != '-') return std::nullopt;
    int v[3] = {0, 0, 0};
    const int starts[3] = {0, 3, 6};
    const int lengths[3] = {2, 2, 4};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < lengths[k]; ++i) {
            const char c = t[static_cast<std::size_t>(starts[k] + i)];
            if (c < '0' || c > '9') return std::nullopt;
            v[k] = v[k] * 10 + (c - '0');
        }
    // QDate::isValid takes (year, month, day), so an impossible day such as the 31st of a 30-day
    // month fails here. Year 0 is refused as well.
    if (!QDate::isValid(v[2], v[0], v[1]) || v[2] == 0) return std::nullopt;
    return v[2] * 10000 + v[0] * 100 + v[1];
}

// Invalid dates map to 0, the key for no date.
int dayKey(const QDate& d) { return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0; }

// Splits a key back into its parts with / and %; 0 gives a null QDate.
QDate dateOf(int key) { return key == 0 ? QDate() : QDate(key / 10000, key / 100 % 100, key % 100); }

// Always in zero-padded year-month-day form. Key 0 gives an empty string, which becomes an empty
// CSV cell.
std::string isoDate(int key) {
    if (key == 0) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", key / 10000, key / 100 % 100, key % 100);
    return buf;
}

// English and the C locale get ISO dates. Other locales keep their short format's field order,
// widened so every field has a fixed width.
QString shownDateFormat() {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return QStringLiteral("yyyy-MM-dd");
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The lookarounds touch only a lone d, M or yy, so "d.M.yy" becomes "dd.MM.yyyy" while a "dd"
    // or "yyyy" already there is left alone.
    format.replace(QRegularExpression(QStringLiteral("(?<!d)d(?!d)")), QStringLiteral("dd"));
    format.replace(QRegularExpression(QStringLiteral("(?<!M)M(?!M)")), QStringLiteral("MM"));
    format.replace(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")), QStringLiteral("yyyy"));
    return format;
}

QString shownDate(const QDate& d) { return d.isValid() ? QLocale().toString(d, shownDateFormat()) : QString(); }

QString shownDate(int key) { return shownDate(dateOf(key)); }

// A decimal in the running locale, with a decimal comma where the locale uses one; writeCsv does
// not use this.
QString shownDecimal(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

DateRange thisWeek(const QDate& today) {
    // Qt's dayOfWeek runs from 1 for Monday to 7 for Sunday, so this steps back to the Monday, and
    // a Sunday steps back six days. The range runs Monday to Sunday, both included.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {dayKey(monday), dayKey(monday.addDays(6))};
}

DateRange thisMonth(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    // The last day is the first of the next month less one day, which covers every month length
    // and leap years.
    return {dayKey(first), dayKey(first.addMonths(1).addDays(-1))};
}

DateRange betweenDates(const QDate& from, const QDate& to) {
    // Dates given in reverse are swapped; an invalid date becomes key 0.
    if (from.isValid() && to.isValid() && to < from) return {dayKey(to), dayKey(from)};
    return {dayKey(from), dayKey(to)};
}

int ProgramFigures::bestRank() const { return rankIndex(best, working_time_trial); }
int ProgramFigures::averageRank() const { return rankIndex(recent_average, working_time_trial); }

int PlayerRow::totalGames() const {
    int n = 0;
    for (const auto& p : programs) n += p.games;
    return n;
}

// The earliest non-zero first date across programs, or 0 when none has a date.
int PlayerRow::firstDate() const {
    int d = 0;
    for (const auto& p : programs)
        if (p.first_date != 0 && (d == 0 || p.first_date < d)) d = p.first_date;
    return d;
}

int PlayerRow::lastDate() const {
    int d = 0;
    // Keys order like dates and 0 is below any real key, so max gives the latest date, or 0.
    for (const auto& p : programs) d = std::max(d, p.last_date);
    return d;
}

// Joins one sentence per problem, space-separated, in a fixed order: damaged lines, undated games,
// unreadable logs, linked logs, class list, memory. The result is empty when there was no problem.
std::string ClassReport::footnote() const {
    std::string s;
    auto add = [&](const std::string& sentence) {
        if (!s.empty()) s += ' ';
        s += sentence;
    };
    auto said = [&](const QString& sentence) { add(sentence.toStdString()); };
    if (damaged_lines == 1) said(QCoreApplication::translate("ClassReport", "1 line could not be read."));
    else if (damaged_lines > 1) said(QCoreApplication::translate("ClassReport", "%1 lines could not be read.").arg(damaged_lines));
    if (undated_lines == 1) said(QCoreApplication::translate("ClassReport", "1 game has no readable date and is left out of the date range."));
    else if (undated_lines > 1)
        said(QCoreApplication::translate("ClassReport", "%1 games have no readable date and are left out of the date range.").arg(undated_lines));
    for (const std::string& f : unreadable_logs) said(QCoreApplication::translate("ClassReport", "%1 could not be read to its end.").arg(QString::fromStdString(f)));
    for (const std::string& f : linked_logs)
        said(QCoreApplication::translate("ClassReport", "%1 is a link another account made, so it was not read.").arg(QString::fromStdString(f)));
    if (!class_list_problem.empty())
        said(QCoreApplication::translate("ClassReport", "The class list could not be read: %1")
                 .arg(QString::fromStdString(class_list_problem)));
    if (out_of_memory) said(QCoreApplication::translate("ClassReport", "The class is too big to read on this computer: its memory ran out."));
    return s;
}

// Every file of the class sits directly in folder.
ClassFiles ClassFiles::inFolder(const std::filesystem::path& folder) {
    ClassFiles f;
    f.folder = folder;
    for (Program p : kPrograms) f.logs[at(p)] = folder / kLogs[at(p)].log_file;
    f.class_list = folder / kClassListFile;
    return f;
}

ClassFiles ClassFiles::ofAccount() {
    ClassFiles f;
    for (Program p : kPrograms) {
        const std::vector<std::filesystem::path> folders = accountDataFolders(kLogs[at(p)].key);
        if (folders.empty()) continue;
        // The first folder that exists is the one the program entered; else where it would go.
        std::filesystem::path chosen = folders.front();
        std::error_code ec;
        for (const auto& folder : folders)
            if (std::filesystem::is_directory(folder, ec)) {
                chosen = folder;
                break;
            }
        f.logs[at(p)] = chosen / kLogs[at(p)].log_file;
        if (p == Program::zentaro) f.folder = chosen;
    }
    return f;
}

// Lists the logs that the folder's group cannot write. It looks only when the folder exists with
// its set-group-ID bit set, and only at regular files directly in it that lack group write. lstat
// keeps a link from counting as the file it points at.
std::vector<std::string> logsClosedToGroup(const ClassFiles& files) {
    std::vector<std::string> closed;
    struct stat folder {};
    if (files.folder.empty() || ::stat(files.folder.c_str(), &folder) != 0 || !(folder.st_mode & S_ISGID))
        return closed;
    for (Program p : kPrograms) {
        struct stat log {};
        const std::filesystem::path& path = files.logs[at(p)];
        if (path.empty() || path.parent_path() != files.folder || ::lstat(path.c_str(), &log) != 0) continue;
        if (S_ISREG(log.st_mode) && !(log.st_mode & S_IWGRP)) closed.push_back(kLogs[at(p)].log_file);
    }
    return closed;
}

// Reads every named log into ClassGames. progress gets (bytes done, total bytes) about every 16384
// lines and cancels by returning false. A bad_alloc at any point sets out_of_memory, and what was
// read is then dropped.
ClassGames loadClassGames(const ClassFiles& files,
                          const std::function<bool(std::uint64_t done, std::uint64_t total)>& progress) {
    ClassGames g;
    g.files = files;
    // The total counts only logs whose size can be taken; done is capped at it when it is
    // reported.
    std::uint64_t total = 0;
    for (const auto& log : files.logs) {
        std::error_code ec;
        if (!log.empty()) {
            const auto size = std::filesystem::file_size(log, ec);
            if (!ec) total += size;
        }
    }
    std::uint64_t done = 0;
    bool stop = false;
    try {
        NameIndex index;
        // kNone cut to 32 bits is at least names.size() at the start, so the first record always
        // takes the lookup path.
        std::uint32_t previous = NameIndex::kNone & 0xFFFFFFFFu;
        // find() checks a hash match against the names already stored, by number.
        const auto nameOf = [&](std::uint32_t i) -> const std::string& { return g.names[i]; };
        for (Program p : kPrograms) {
            const std::filesystem::path& path = files.logs[at(p)];
            // A program nobody played in this folder is an empty column, not an error.
            if (stop || !fileExists(path)) continue;
            // log_found marks that something sits at the path, even when reading it then fails.
            g.log_found[at(p)] = true;
            std::vector<StoredGame>& out = g.games[at(p)];
            std::error_code size_ec;
            const std::uint64_t log_size = std::filesystem::file_size(path, size_ec);
            std::size_t skipped = 0;
            std::uint64_t read = 0;
            std::uint32_t lines = 0;
            const bool ok = ResultsLog(path.string(), kLogs[at(p)].fields)
                                .forEachRecord(
                                    [&](const GameRecord& r) {
                                        if (stop) return;
                                        try {
                                            // A code outside 16 bits cannot be stored in
                                            // StoredGame, so its line is counted as damaged
                                            // instead.
                                            if (r.game_code < std::numeric_limits<std::int16_t>::min() ||
                                                r.game_code > std::numeric_limits<std::int16_t>::max()) {
                                                ++g.damaged_lines;
                                                return;
                                            }
                                            // A player often plays several games in a row.
                                            std::uint32_t player = previous;
                                            // Same name as the previous record: its number is
                                            // reused without hashing.
                                            if (player >= g.names.size() || g.names[player] != r.player_name) {
                                                // Most names are in their one form already: look them
                                                // up as they are.
                                                const bool as_is = isCanonicalName(r.player_name);
                                                const std::string converted =
                                                    as_is ? std::string() : canonicalName(r.player_name);
                                                const std::string& name = as_is ? r.player_name : converted;
                                                std::uint64_t hash = 0;
                                                // Names are indexed in canonical form, so spellings
                                                // that canonicalName maps together share one number.
                                                std::size_t found = index.find(name, hash, nameOf);
                                                if (found == NameIndex::kNone) {
                                                    found = g.names.size();
                                                    g.names.push_back(name);
                                                    index.insert(hash, static_cast<std::uint32_t>(found));
                                                }
                                                player = static_cast<std::uint32_t>(found);
                                                previous = player;
                                            }
                                            // An unreadable date is stored as 0. Once 4096 games
                                            // are stored, the reserve below scales them by the
                                            // bytes estimated so far. A 100 MB log whose first
                                            // 4096 lines came to about 200 KB gets room for about
                                            // 500 × 4096 × 1.02 + 1024, roughly 2.09 million
                                            // games.
                                            out.push_back(StoredGame{player, parseDateText(r.date_text).value_or(0),
                                                                     static_cast<std::int16_t>(r.game_code),
                                                                     r.time_trial, r.score});
                                            // About the line's length: the name, the date and the numbers.
                                            read += r.player_name.size() + r.date_text.size() + 24;
                                            // Room for the whole log at once, from the length of its
                                            // first lines: doubling a vector of millions of games would
                                            // need half as much again while it moves.
                                            if (out.size() == 4096 && log_size > read)
                                                out.reserve(static_cast<std::size_t>(
                                                    static_cast<double>(log_size) / static_cast<double>(read) *
                                                    4096.0 * 1.02) + 1024);
                                            // A false answer sets stop, so the remaining records
                                            // and logs are skipped, and cancelled tells the caller
                                            // the data is partial.
                                            if (progress && ++lines % 16384 == 0 &&
                                                !progress(std::min(done + read, total), total)) {
                                                stop = true;
                                                g.cancelled = true;
                                            }
                                        } catch (const std::bad_alloc&) {
                                            // The catch sits inside the callback, so running out
                                            // of memory sets stop; later records are then skipped
                                            // at the top of the callback.
                                            stop = true;
                                            g.out_of_memory = true;
                                        }
                                    },
                                    &skipped);
            // Lines the reader itself could not parse are counted together with those dropped
            // above.
            g.damaged_lines += skipped;
            // A pupil's account may have put a link where a log belongs: the teacher is told
            // so, not just that the log could not be read.
            if (!ok)
                (linkRefusal(path) == FileRefusal::foreign_link ? g.linked_logs : g.unreadable_logs)
                    .push_back(kLogs[at(p)].log_file);
            // When the size could not be taken, the bytes estimated while reading are counted
            // instead.
            done += size_ec ? read : log_size;
        }
        // Groups are built only after a complete read. RowMaker builds its own when they are
        // missing.
        if (!g.out_of_memory && !g.cancelled) {
            auto groups = groupNames(g.names);
            g.name_group = std::move(groups.first);
            g.group_folded = std::move(groups.second);
        }
    } catch (const std::bad_alloc&) {
        g.out_of_memory = true;
    }
    if (g.out_of_memory) {
        // What was read is not the class: give the memory back for the message that follows.
        g.names = {};
        g.games = {};
        g.name_group = {};
        g.group_folded = {};
    } else if (progress && !g.cancelled) {
        // A final call at the total shows completion, unless the read was cancelled or ran out of
        // memory.
        progress(total, total);
    }
    return g;
}

// English words for the CSV, space-separated in the order not played, stuck, falling; empty when
// no flag is set.
std::string flagWords(unsigned flags) {
    std::string s;
    for (const auto& [flag, word] : {std::pair{kNotPlayed, "not played"}, {kStuck, "stuck"}, {kFalling, "falling"}})
        if (flags & flag) s += (s.empty() ? "" : " ") + std::string(word);
    return s;
}

double ProgramFigures::averageSortKey() const {
    if (games == 0) return -1.0;
    // Level, kind and average in one number that a double holds exactly: tracks and ranks
    // are small for every code a program writes (odd codes from a damaged log are clamped),
    // and an average stays under a million.
    const double track = std::clamp(working_track, -1000, 2000) + 1000;
    const double rank = std::clamp(working_rank, -40000, 40000) + 40000;
    const double level = (track * 80001.0 + rank) * 2.0 + (working_time_trial ? 1.0 : 0.0);
    return level * 1e6 + std::clamp(recent_average, 0.0, 999999.0);
}

// Makes the rows for one filter from games loaded once, so a filter change needs no new read. Load
// problems are copied first, and running out of memory while loading gives a report with no
// players.
ClassReport buildClassReport(const ClassGames& games, const ClassList& list, const Filter& filter, int today) {
    ClassReport report;
    report.damaged_lines = games.damaged_lines;
    report.log_found = games.log_found;
    report.unreadable_logs = games.unreadable_logs;
    report.linked_logs = games.linked_logs;
    report.out_of_memory = games.out_of_memory;
    if (games.out_of_memory) return report;
    // A row with its figures, strings and last scores takes about this much; the system may
    // promise more memory than it has, so a class that cannot fit is refused before it is tried.
    constexpr std::uint64_t kBytesPerRow = 1024;
    const std::uint64_t available = availableMemory();
    // Example: 20000 names and 30 pupils need about 20.5 MB at 1024 bytes a row, and the class is
    // refused when less is available. An unknown amount (0) skips the check.
    if (available != 0 && (games.names.size() + list.pupils().size()) * kBytesPerRow > available) {
        report.out_of_memory = true;
        return report;
    }
    try {
        // One RowMaker serves all programs, so a name gets the same row in each of them.
        RowMaker rows(games, list);
        std::vector<ProgramHead> heads;
        std::vector<Played> working;
        std::vector<LevelTail> tails;
        for (Program p : kPrograms) {
            if (!filter.programs[at(p)]) continue;
            // Heads for the rows made so far. Rows added during the pass are made room for in the
            // visit, since rowOf runs before visit.
            heads.assign(rows.rows().size(), ProgramHead{});
            forEachKeptGame(games, p, filter, rows, false, &report.undated_lines,
                            [&](const StoredGame& g, std::uint32_t row) {
                                if (row >= heads.size()) heads.resize(rows.rows().size());
                                heads[row].add(p, g);
                            });
            // Every row gets a head, including rows made for other programs and rows this
            // program's dates left without a kept game.
            heads.resize(rows.rows().size());
            working.resize(heads.size());
            for (std::size_t i = 0; i < heads.size(); ++i) working[i] = heads[i].working(p);
            tails.assign(heads.size(), LevelTail{});
            // The forward pass has already given every player of this program a row, so row always
            // falls within working and tails here. Only games at the working code and kind feed
            // the tail, newest first.
            forEachKeptGame(games, p, filter, rows, true, nullptr, [&](const StoredGame& g, std::uint32_t row) {
                if (g.game_code == working[row].code && g.time_trial == working[row].trial) tails[row].add(g.score);
            });
            for (std::size_t i = 0; i < heads.size(); ++i) {
                PlayerRow& row = rows.rows()[i];
                // Every row gets this program's figures, zero games included; a program the filter
                // leaves out keeps its defaults.
                row.programs[at(p)] = figuresOf(p, heads[i], tails[i]);
                row.flags |= row.programs[at(p)].flags;
            }
        }
        std::vector<PlayerRow>& all = rows.rows();
        // today is a day key, and cutoff is the day kNotPlayedDays before it; a today of 0 turns
        // the age check off.
        const int cutoff = today == 0 ? 0 : dayKey(dateOf(today).addDays(-kNotPlayedDays));
        for (PlayerRow& row : all) {
            // With dates: no game in them. Without: none for a week, or none ever.
            const bool none = row.totalGames() == 0;
            // A row whose games are all undated has lastDate 0 and is not flagged by age.
            if (none || (!filter.dates.active() && cutoff != 0 && row.lastDate() != 0 && row.lastDate() <= cutoff))
                row.flags |= kNotPlayed;
        }
        // Rows are moved into the report in order(): class-list pupils first, then the others by
        // folded name.
        const std::vector<std::uint32_t> order = rows.order();
        report.players.reserve(all.size());
        for (std::uint32_t i : order) report.players.push_back(std::move(all[i]));
    } catch (const std::bad_alloc&) {
        report.players = {};
        report.out_of_memory = true;
    }
    return report;
}

namespace {

// The folder's files with only the logs of the programs the filter keeps.
ClassFiles keptFiles(const std::filesystem::path& folder, const Filter& filter) {
    // Clearing a log path makes loadClassGames skip that program entirely.
    ClassFiles files = ClassFiles::inFolder(folder);
    for (Program p : kPrograms)
        if (!filter.programs[at(p)]) files.logs[at(p)].clear();
    return files;
}

// 0 means today by the system clock.
int todayOr(int today) { return today != 0 ? today : dayKey(QDate::currentDate()); }

} // namespace

ClassReport buildClassReport(const std::filesystem::path& folder, const Filter& filter, int today) {
    const ClassFiles files = keptFiles(folder, filter);
    std::string problem;
    const ClassList list = ClassList::read(files.class_list, &problem);
    // A problem reading the class list is kept here and shown in the footnote.
    ClassReport report = buildClassReport(loadClassGames(files), list, filter, todayOr(today));
    report.class_list_problem = problem;
    return report;
}

// Gathers the kept games of chosen rows for their charts, with out[i] for rows[i]; a null row gets
// no games.
std::vector<PlayerGames> collectGames(const ClassGames& games, const std::vector<const PlayerRow*>& rows,
                                      const Filter& filter) {
    std::vector<PlayerGames> out(rows.size());
    // Keys view the rows' own strings, which outlive this call. emplace keeps the first row for a
    // name given twice.
    std::unordered_map<std::string_view, std::uint32_t> wanted;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        wanted.emplace(rows[i]->name, static_cast<std::uint32_t>(i));
        for (const std::string& o : rows[i]->other_names) wanted.emplace(o, static_cast<std::uint32_t>(i));
    }
    constexpr std::uint32_t kNotWanted = 0xFFFFFFFFu;
    // Each log name number is mapped to its row once, so each game then costs one array read.
    std::vector<std::uint32_t> of_name(games.names.size(), kNotWanted);
    for (std::size_t n = 0; n < games.names.size(); ++n)
        if (const auto it = wanted.find(games.names[n]); it != wanted.end()) of_name[n] = it->second;
    for (Program p : kPrograms) {
        if (!filter.programs[at(p)]) continue;
        for (const StoredGame& g : games.games[at(p)]) {
            const std::uint32_t row = g.player < of_name.size() ? of_name[g.player] : kNotWanted;
            if (row == kNotWanted) continue;
            if (filter.dates.active() && (g.date == 0 || !filter.dates.contains(g.date))) continue;
            // Games go in file order, the order the charts number them in.
            out[row][at(p)].push_back(GamePoint{g.date, g.game_code, g.time_trial, g.score});
        }
    }
    return out;
}

// Loads the folder again and rebuilds the report with today 0, so no not-played cutoff, only to
// find rows by exact name. A name not found gets no games, and with duplicate names the last
// matching row wins.
std::vector<PlayerGames> collectGames(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                      const Filter& filter) {
    const ClassFiles files = keptFiles(folder, filter);
    const ClassGames games = loadClassGames(files);
    const ClassReport report = buildClassReport(games, ClassList::read(files.class_list), filter, 0);
    std::vector<const PlayerRow*> rows(names.size(), nullptr);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (const PlayerRow& r : report.players)
            if (r.name == names[i]) rows[i] = &r;
    // report is still alive here, so the row pointers remain valid.
    return collectGames(games, rows, filter);
}

// Splits a line into runs of consecutive game numbers, as half-open index ranges into scores.
// Numbers 3, 4, 5, 9 give (0, 3) and (3, 4), so a chart breaks the line where other levels were
// played.
std::vector<std::pair<std::size_t, std::size_t>> ChartLine::segments() const {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (i > 0 && scores[i].first == scores[i - 1].first + 1) runs.back().second = i + 1;
        else runs.emplace_back(i, i + 1);
    }
    return runs;
}

namespace {

// Splits games into one line per (code, kind), in order of first play, then sorts them with
// before. stable_sort keeps first-play order among equal keys.
std::vector<ChartLine> linesOf(const std::vector<GamePoint>& games,
                               const std::function<bool(const ChartLine&, const ChartLine&)>& before) {
    std::vector<ChartLine> lines;
    std::vector<std::vector<int>> recent;  // per line: its last ten scores
    int number = 0;
    for (const GamePoint& g : games) {
        // number counts every game, not just a line's, so all lines share one x axis.
        ++number;
        auto it = std::find_if(lines.begin(), lines.end(), [&](const ChartLine& l) {
            return l.game_code == g.game_code && l.time_trial == g.time_trial;
        });
        if (it == lines.end()) {
            lines.push_back(ChartLine{g.game_code, g.time_trial, {}, {}, {}});
            recent.emplace_back();
            it = lines.end() - 1;
        }
        std::vector<int>& r = recent[static_cast<std::size_t>(it - lines.begin())];
        r.push_back(g.score);
        // A sliding window of kRecentGames: each point's average covers at most that many of the
        // newest scores on the same line.
        if (r.size() > kRecentGames) r.erase(r.begin());
        it->scores.emplace_back(number, g.score);
        it->averages.emplace_back(number, mean(r.data(), r.data() + r.size()));
        it->dates.push_back(g.date);
    }
    std::stable_sort(lines.begin(), lines.end(), before);
    return lines;
}

} // namespace

// Orders lines the way a child moves: by track, then rank, with the ten-problem game before the
// time trial at one level.
std::vector<ChartLine> levelLines(Program p, const std::vector<GamePoint>& games) {
    return linesOf(games, [p](const ChartLine& a, const ChartLine& b) {
        const auto key = [p](const ChartLine& l) {
            return std::tuple(levelTrack(p, l.game_code), levelRank(p, l.game_code), l.time_trial);
        };
        return key(a) < key(b);
    });
}

// Without a program, lines go by raw code, then kind.
std::vector<ChartLine> levelLines(const std::vector<GamePoint>& games) {
    return linesOf(games, [](const ChartLine& a, const ChartLine& b) {
        return std::pair(a.game_code, a.time_trial) < std::pair(b.game_code, b.time_trial);
    });
}


QString readableName(const std::string& name) { return QString::fromStdString(canonicalName(name)); }


// Header names: four overall columns, twelve per program, then on_class_list and flags, then two
// level-name columns per program, each prefixed with the program's key.
std::vector<std::string> csvHeader() {
    std::vector<std::string> h{"name", "first_date", "last_date", "total_games"};
    for (Program p : kPrograms) {
        const std::string k = kLogs[at(p)].key;
        for (const char* c : {"_games", "_first_date", "_last_date", "_highest_level", "_current_level",
                              "_current_kind", "_level_games", "_best", "_recent_average", "_best_rank",
                              "_average_rank", "_last_scores"})
            h.push_back(k + c);
    }
    // Columns added later come after the first ones, so a sheet made for those still reads them.
    h.push_back("on_class_list");
    h.push_back("flags");
    for (Program p : kPrograms) {
        const std::string k = kLogs[at(p)].key;
        h.push_back(k + "_highest_level_name");
        h.push_back(k + "_working_level_name");
    }
    return h;
}

// Always quoted, with quotes doubled, so a"b becomes "a""b". A leading apostrophe goes before the
// formula characters.
std::string csvCell(std::string_view text) {
    std::string out = "\"";
    // A spreadsheet runs a cell that starts with one of these as a formula.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                          text[0] == '\t' || text[0] == '\r'))
        out += '\'';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// Writes the header, then one row per player, with CRLF line ends. It returns true when the stream
// is still good after the flush.
bool writeCsv(const ClassReport& report, std::ostream& out) {
    std::string line;
    auto cell = [&](const std::string& text) {
        if (!line.empty()) line += ',';
        line += text;
    };
    for (const std::string& h : csvHeader()) cell(h);
    out << line << "\r\n";
    // Rows by name, whether or not the name is on the class list.
    std::vector<std::pair<QString, const PlayerRow*>> rows;
    rows.reserve(report.players.size());
    for (const PlayerRow& p : report.players) rows.emplace_back(foldedName(p.name), &p);
    // Folded name first, then the raw name, so rows that differ only before folding come out in
    // one fixed order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->name < b.second->name;
    });
    char avg[32];
    for (const auto& [key, row] : rows) {
        const PlayerRow& p = *row;
        line.clear();
        cell(csvCell(canonicalName(p.name)));
        cell(isoDate(p.firstDate()));
        cell(isoDate(p.lastDate()));
        cell(std::to_string(p.totalGames()));
        for (Program prog : kPrograms) {
            const ProgramFigures& f = p.of(prog);
            cell(std::to_string(f.games));
            if (f.games == 0) {
                // Eleven empty cells fill the columns after <key>_games, so every row stays as
                // wide as the header.
                for (int i = 0; i < 11; ++i) cell("");
                continue;
            }
            // to_chars, not printf: the application takes the system's locale, whose decimal
            // comma would change a documented column.
            const auto written = std::to_chars(avg, avg + sizeof avg - 1, f.recent_average, std::chars_format::fixed, 1);
            *written.ptr = '\0';
            // The last scores, oldest first, go space-separated into one quoted cell.
            std::string last;
            for (int s : f.last_scores) last += (last.empty() ? "" : " ") + std::to_string(s);
            // The order follows csvHeader: first and last date, highest and current level codes,
            // current kind, level games, best, average with one decimal, the two ranks and the
            // last scores.
            for (const std::string& c :
                 {isoDate(f.first_date), isoDate(f.last_date), std::to_string(f.highest_level),
                  std::to_string(f.current_level), std::string(f.current_time_trial ? "time trial" : "ten problem"),
                  std::to_string(f.level_games), std::to_string(f.best), std::string(avg),
                  csvCell(rankName(f.bestRank(), f.working_time_trial)),
                  csvCell(rankName(f.averageRank(), f.working_time_trial)), csvCell(last)})
                cell(c);
        }
        // on_class_list and flags come after every program's block, as the header places them.
        cell(p.on_class_list ? "yes" : "no");
        cell(csvCell(flagWords(p.flags)));
        for (Program prog : kPrograms) {
            const ProgramFigures& f = p.of(prog);
            cell(f.games == 0 ? std::string() : csvCell(f.highest_level_name));
            cell(f.games == 0 ? std::string() : csvCell(f.working_level_name));
        }
        out << line << "\r\n";
    }
    out.flush();
    // False when any write failed, going by the stream's state.
    return static_cast<bool>(out);
}

// Forwards to rankName unchanged.
std::string rankNameOf(int index, bool time_trial) { return rankName(index, time_trial); }

} // namespace zentaro::classview
