#include "class_report.h"

#include "shell/results_log.h"
#include "shell/score_logic.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace zentaro::classview {

namespace {

constexpr std::array<ProgramLog, kProgramCount> kLogs{{
    {"zentaro", "Zentaro", "math.txt", 6},
    {"tovanix", "Tovanix", "tovax.txt", 5},
    {"fendorra", "Fendorra", "fendo.txt", 6},
}};

constexpr int kRecent = 10;
constexpr int kTrend = 20;

std::size_t at(Program p) { return static_cast<std::size_t>(p); }

// What the aggregation keeps per player, program and level: the best score and the last
// twenty scores in a ring.
struct LevelAcc {
    int code = 0;
    bool trial = false;
    int count = 0;
    int best = 0;
    std::array<int, kTrend> ring{};

    void add(int score) {
        if (count == 0 || score > best) best = score;
        ring[static_cast<std::size_t>(count % kTrend)] = score;
        ++count;
    }
    // The last `n` scores (fewer when there are fewer), oldest first.
    std::vector<int> last(int n) const {
        const int k = std::min({n, count, kTrend});
        std::vector<int> out;
        out.reserve(static_cast<std::size_t>(k));
        for (int i = count - k; i < count; ++i) out.push_back(ring[static_cast<std::size_t>(i % kTrend)]);
        return out;
    }
};

struct ProgramAcc {
    std::uint32_t last_level = 0;  // where the previous game went: the next one most often goes there too
    int games = 0;
    int first_date = 0;
    int last_date = 0;
    int highest = 0;
    int current = 0;
    bool current_trial = false;
    std::vector<LevelAcc> levels;

    void add(const GameRecord& r, int date) {
        if (games == 0 || r.game_code > highest) highest = r.game_code;
        ++games;
        if (date != 0) {
            if (first_date == 0 || date < first_date) first_date = date;
            if (date > last_date) last_date = date;
        }
        current = r.game_code;
        current_trial = r.time_trial;
        if (last_level < levels.size()) {
            LevelAcc& l = levels[last_level];
            if (l.code == r.game_code && l.trial == r.time_trial) {
                l.add(r.score);
                return;
            }
        }
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].code == r.game_code && levels[i].trial == r.time_trial) {
                levels[i].add(r.score);
                last_level = static_cast<std::uint32_t>(i);
                return;
            }
        last_level = static_cast<std::uint32_t>(levels.size());
        levels.push_back(LevelAcc{r.game_code, r.time_trial});
        levels.back().add(r.score);
    }

    ProgramFigures figures() const {
        ProgramFigures f;
        f.games = games;
        if (games == 0) return f;
        f.first_date = first_date;
        f.last_date = last_date;
        f.highest_level = highest;
        f.current_level = current;
        f.current_time_trial = current_trial;
        for (const LevelAcc& l : levels) {
            if (l.code != current || l.trial != current_trial) continue;
            f.level_games = l.count;
            f.best = l.best;
            const std::vector<int> recent = l.last(kRecent);
            long sum = 0;
            for (int s : recent) sum += s;
            f.recent_average = recent.empty() ? 0.0 : static_cast<double>(sum) / static_cast<double>(recent.size());
            f.last_scores = l.last(kTrend);
        }
        return f;
    }
};

struct PlayerAcc {
    std::string name;
    std::array<ProgramAcc, kProgramCount> programs;
};

// Names to player numbers. A flat table of (hash, number) pairs probed in a row: a class of
// twenty thousand names is looked up two million times, and a node per name would cost a
// cache miss on every line. A name is compared only when its hash matches.
class NameIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The number of `name`, or kNone; `hash` is filled in for insert().
    template <typename NameOf>
    std::size_t find(const std::string& name, std::uint64_t& hash, NameOf nameOf) const {
        hash = std::hash<std::string>{}(name);
        if (slots_.empty()) return kNone;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.index == kEmpty) return kNone;
            if (s.hash == hash && nameOf(s.index) == name) return s.index;
        }
    }
    void insert(std::uint64_t hash, std::uint32_t index) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place(hash, index);
        ++count_;
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t index = kEmpty;
    };
    void place(std::uint64_t hash, std::uint32_t index) {
        std::size_t i = hash & mask_;
        while (slots_[i].index != kEmpty) i = (i + 1) & mask_;
        slots_[i] = Slot{hash, index};
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& s : old)
            if (s.index != kEmpty) place(s.hash, s.index);
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

// Reads every selected log once, handing each line the filter keeps to `visit` with its
// player's index and day key. `seen` is called for each line's player whether or not the
// date filter keeps the line, so a player who did not play in the range is still listed.
template <typename Seen, typename Visit>
void streamLogs(const std::filesystem::path& folder, const Filter& filter, ClassReport& report, Seen seen,
                Visit visit) {
    for (Program p : kPrograms) {
        if (!filter.programs[at(p)]) continue;
        const ProgramLog& log = kLogs[at(p)];
        const std::filesystem::path path = folder / log.log_file;
        std::error_code ec;
        // A program nobody played in this folder is an empty column, not an error.
        if (!std::filesystem::exists(path, ec)) continue;
        report.log_found[at(p)] = true;
        std::size_t skipped = 0;
        const bool ok = ResultsLog(path.string(), log.fields)
                            .forEachRecord(
                                [&](const GameRecord& r) {
                                    const std::size_t player = seen(r.player_name);
                                    const std::optional<int> date = parseDateText(r.date_text);
                                    if (filter.dates.active()) {
                                        if (!date) {
                                            ++report.undated_lines;
                                            return;
                                        }
                                        if (!filter.dates.contains(*date)) return;
                                    }
                                    visit(p, player, r, date.value_or(0));
                                },
                                &skipped);
        report.damaged_lines += skipped;
        if (!ok) report.unreadable_logs.push_back(log.log_file);
    }
}

std::string rankName(int index, bool time_trial) {
    const std::string& caption = rankCaption(index, time_trial);
    std::size_t i = 0;
    while (i < caption.size() && (caption[i] == ' ' || (caption[i] >= '0' && caption[i] <= '9'))) ++i;
    return caption.substr(i);
}

} // namespace

const ProgramLog& programLog(Program p) { return kLogs[at(p)]; }

std::string levelName(Program p, int code) {
    switch (p) {
    case Program::zentaro:
        if (code >= 1 && code <= 12)
            return std::to_string((code - 1) / 4 + 3) + " Numbers, level " + std::to_string((code - 1) % 4 + 1);
        switch (code) {
        case 0: return "Advanced warm-up";
        case -1: return "Intermediate warm-up";
        case -2: return "Addition warm-up";
        case -3: return "Subtraction warm-up";
        case -4: return "Multiplication warm-up";
        case -5: return "Division warm-up";
        default: return "Game " + std::to_string(code);
        }
    case Program::tovanix: return "Level " + std::to_string(code + 2);
    case Program::fendorra:
        if (code > 0) return "Level " + std::to_string(code);
        if (code >= -20) return "Function " + std::to_string(-code);
        return "Function group " + std::to_string(-code - 20);
    }
    return std::to_string(code);
}

std::string levelName(Program p, int code, bool time_trial) {
    return levelName(p, code) + (time_trial ? " (time trial)" : "");
}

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
    if (!QDate::isValid(v[2], v[0], v[1]) || v[2] == 0) return std::nullopt;
    return v[2] * 10000 + v[0] * 100 + v[1];
}

int dayKey(const QDate& d) { return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0; }

QDate dateOf(int key) { return key == 0 ? QDate() : QDate(key / 10000, key / 100 % 100, key % 100); }

std::string isoDate(int key) {
    if (key == 0) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", key / 10000, key / 100 % 100, key % 100);
    return buf;
}

DateRange thisWeek(const QDate& today) {
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {dayKey(monday), dayKey(monday.addDays(6))};
}

DateRange thisMonth(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    return {dayKey(first), dayKey(first.addMonths(1).addDays(-1))};
}

DateRange betweenDates(const QDate& from, const QDate& to) {
    if (from.isValid() && to.isValid() && to < from) return {dayKey(to), dayKey(from)};
    return {dayKey(from), dayKey(to)};
}

int ProgramFigures::bestRank() const { return rankIndex(best, current_time_trial); }
int ProgramFigures::averageRank() const { return rankIndex(recent_average, current_time_trial); }

int PlayerRow::totalGames() const {
    int n = 0;
    for (const auto& p : programs) n += p.games;
    return n;
}

int PlayerRow::firstDate() const {
    int d = 0;
    for (const auto& p : programs)
        if (p.first_date != 0 && (d == 0 || p.first_date < d)) d = p.first_date;
    return d;
}

int PlayerRow::lastDate() const {
    int d = 0;
    for (const auto& p : programs) d = std::max(d, p.last_date);
    return d;
}

std::string ClassReport::footnote() const {
    std::string s;
    auto add = [&](const std::string& sentence) {
        if (!s.empty()) s += ' ';
        s += sentence;
    };
    if (damaged_lines == 1) add("1 line could not be read.");
    else if (damaged_lines > 1) add(std::to_string(damaged_lines) + " lines could not be read.");
    if (undated_lines == 1) add("1 game has no readable date and is left out of the date range.");
    else if (undated_lines > 1)
        add(std::to_string(undated_lines) + " games have no readable date and are left out of the date range.");
    for (const std::string& f : unreadable_logs) add(f + " could not be read to its end.");
    return s;
}

ClassReport buildClassReport(const std::filesystem::path& folder, const Filter& filter, int) {
    ClassReport report;
    std::vector<PlayerAcc> players;
    NameIndex index;
    std::size_t previous = NameIndex::kNone;
    streamLogs(
        folder, filter, report,
        [&](const std::string& name) {
            // A player often plays several games in a row.
            if (previous != NameIndex::kNone && players[previous].name == name) return previous;
            std::uint64_t hash = 0;
            const auto nameOf = [&](std::uint32_t i) -> const std::string& { return players[i].name; };
            std::size_t found = index.find(name, hash, nameOf);
            if (found == NameIndex::kNone) {
                found = players.size();
                index.insert(hash, static_cast<std::uint32_t>(found));
                players.push_back(PlayerAcc{name, {}});
            }
            previous = found;
            return found;
        },
        [&](Program p, std::size_t player, const GameRecord& r, int date) {
            players[player].programs[at(p)].add(r, date);
        });
    report.players.reserve(players.size());
    for (PlayerAcc& a : players) {
        PlayerRow row;
        row.name = std::move(a.name);
        for (Program p : kPrograms) row.programs[at(p)] = a.programs[at(p)].figures();
        report.players.push_back(std::move(row));
        a.programs = {};
    }
    return report;
}

std::vector<PlayerGames> collectGames(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                      const Filter& filter) {
    std::vector<PlayerGames> out(names.size());
    std::unordered_map<std::string, std::size_t> wanted;
    for (std::size_t i = 0; i < names.size(); ++i) wanted.emplace(names[i], i);
    constexpr std::size_t kNotWanted = static_cast<std::size_t>(-1);
    ClassReport ignored;
    streamLogs(
        folder, filter, ignored,
        [&](const std::string& name) {
            const auto it = wanted.find(name);
            return it == wanted.end() ? kNotWanted : it->second;
        },
        [&](Program p, std::size_t player, const GameRecord& r, int date) {
            if (player == kNotWanted) return;
            out[player][at(p)].push_back(GamePoint{date, r.game_code, r.time_trial, r.score});
        });
    return out;
}

std::vector<ChartLine> levelLines(const std::vector<GamePoint>& games) {
    std::vector<ChartLine> lines;
    std::vector<std::vector<int>> recent;
    int number = 0;
    for (const GamePoint& g : games) {
        ++number;
        auto it = std::find_if(lines.begin(), lines.end(), [&](const ChartLine& l) {
            return l.game_code == g.game_code && l.time_trial == g.time_trial;
        });
        if (it == lines.end()) {
            lines.push_back(ChartLine{g.game_code, g.time_trial, {}, {}});
            recent.emplace_back();
            it = lines.end() - 1;
        }
        std::vector<int>& r = recent[static_cast<std::size_t>(it - lines.begin())];
        r.push_back(g.score);
        if (r.size() > kRecent) r.erase(r.begin());
        long sum = 0;
        for (int s : r) sum += s;
        it->scores.emplace_back(number, g.score);
        it->averages.emplace_back(number, static_cast<double>(sum) / static_cast<double>(r.size()));
    }
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (lines[a].game_code != lines[b].game_code) return lines[a].game_code < lines[b].game_code;
        return lines[a].time_trial < lines[b].time_trial;
    });
    std::vector<ChartLine> sorted;
    for (std::size_t i : order) sorted.push_back(std::move(lines[i]));
    return sorted;
}

ScoreChart scoreChart(const std::vector<int>& history, bool last_is_this_game, int count) {
    ScoreChart c;
    const int n = static_cast<int>(history.size());
    const int start = std::max(0, n - count);
    for (int i = start; i < n; ++i) {
        const int from = std::max(0, i - kRecent + 1);
        long sum = 0;
        for (int k = from; k <= i; ++k) sum += history[static_cast<std::size_t>(k)];
        c.game_numbers.push_back(i + 1);
        c.scores.push_back(history[static_cast<std::size_t>(i)]);
        c.averages.push_back(static_cast<double>(sum) / static_cast<double>(i - from + 1));
    }
    if (last_is_this_game && n > 0) c.marked = static_cast<int>(c.scores.size()) - 1;
    return c;
}

QString readableName(const std::string& name) {
    if (isValidUtf8(name)) return QString::fromStdString(name);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<std::string> csvHeader() {
    std::vector<std::string> h{"name", "first_date", "last_date", "total_games"};
    for (Program p : kPrograms) {
        const std::string k = kLogs[at(p)].key;
        for (const char* c : {"_games", "_first_date", "_last_date", "_highest_level", "_current_level",
                              "_current_kind", "_level_games", "_best", "_recent_average", "_best_rank",
                              "_average_rank", "_last_scores"})
            h.push_back(k + c);
    }
    return h;
}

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

bool writeCsv(const ClassReport& report, std::ostream& out) {
    auto row = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) out << ',';
            out << cells[i];
        }
        out << "\r\n";
    };
    std::vector<std::string> header;
    for (const std::string& h : csvHeader()) header.push_back(h);
    row(header);
    char avg[32];
    for (const PlayerRow& p : report.players) {
        std::vector<std::string> cells{csvCell(readableName(p.name).toStdString()), isoDate(p.firstDate()),
                                       isoDate(p.lastDate()), std::to_string(p.totalGames())};
        for (Program prog : kPrograms) {
            const ProgramFigures& f = p.of(prog);
            if (f.games == 0) {
                cells.push_back("0");
                cells.insert(cells.end(), 11, std::string());
                continue;
            }
            std::snprintf(avg, sizeof avg, "%.1f", f.recent_average);
            std::string last;
            for (int s : f.last_scores) last += (last.empty() ? "" : " ") + std::to_string(s);
            cells.insert(cells.end(),
                         {std::to_string(f.games), isoDate(f.first_date), isoDate(f.last_date),
                          std::to_string(f.highest_level), std::to_string(f.current_level),
                          f.current_time_trial ? "time trial" : "ten problem", std::to_string(f.level_games),
                          std::to_string(f.best), avg, csvCell(rankName(f.bestRank(), f.current_time_trial)),
                          csvCell(rankName(f.averageRank(), f.current_time_trial)), csvCell(last)});
        }
        row(cells);
    }
    out.flush();
    return static_cast<bool>(out);
}

std::string rankNameOf(int index, bool time_trial) { return rankName(index, time_trial); }

} // namespace zentaro::classview
