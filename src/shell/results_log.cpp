/*
 * Reads and appends the results log, a comma-separated text file with one game per line. A line
 * holds a quoted name, a quoted date, the game code, #TRUE# or #FALSE# for a time trial, the score
 * and, in six-field logs, the hint delay. Every query reads the whole file again and passes each
 * line that parses to a visitor. Each append opens the file, writes one CRLF-ended line and syncs
 * it.
 */
#include "results_log.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace zentaro {

namespace {

// Returns false only when the file cannot be opened; the text is read in blocks of 64 KiB.
bool readWholeFile(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return true;
}

// Splits one field off the front of `rest`. Quoted fields run to their closing quote
// (commas inside belong to the text); unquoted ones to the next comma. `more` tells
// whether a comma followed, i.e. whether another field must come.
bool takeField(std::string_view& rest, std::string_view& field, bool& quoted, bool& more) {
    std::size_t i = 0;
    while (i < rest.size() && rest[i] == ' ') ++i;
    // A quoted field ends at the next quote and has no escape, which is why nameStorageProblem
    // refuses names that hold one. For example, ` "Ann, B" ,12` gives the field "Ann, B", more set
    // to true and rest "12".
    if (i < rest.size() && rest[i] == '"') {
        const std::size_t close = rest.find('"', i + 1);
        if (close == std::string_view::npos) return false;
        field = rest.substr(i + 1, close - i - 1);
        quoted = true;
        std::size_t j = close + 1;
        while (j < rest.size() && rest[j] == ' ') ++j;
        // Only blanks may stand between the closing quote and the comma, so `"Ann"x,` fails.
        if (j < rest.size() && rest[j] != ',') return false;
        more = j < rest.size();
        rest = more ? rest.substr(j + 1) : std::string_view{};
        return true;
    }
    const std::size_t comma = rest.find(',');
    field = rest.substr(0, comma);
    quoted = false;
    more = comma != std::string_view::npos;
    rest = more ? rest.substr(comma + 1) : std::string_view{};
    return true;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool parseInt(std::string_view s, int& out) {
    s = trimBlanks(s);
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be the number: "12x", "+5" and values beyond the range of int fail,
    // while "-3" passes.
    return ec == std::errc{} && end == s.data() + s.size();
}

template <typename Fn>
void forEachLine(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A CRLF line loses its CR. A last line with no break is still visited, and a trailing
        // break adds no empty line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        start = end + 1;
    }
}

bool writeAll(int fd, const std::string& data) {
    // One write() carries the whole line; the loop only matters if the kernel takes part.
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing counts as a failure, so the loop cannot run forever.
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// True when the file is empty or its last byte ends a line. A line cut short by a crash
// or a full disk must not run into the next one.
bool endsWithLineBreak(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) return true;
    char last = '\n';
    // When the size or the last byte cannot be read, the file is taken to end cleanly.
    if (::pread(fd, &last, 1, st.st_size - 1) != 1) return true;
    return last == '\n';
}

} // namespace

// Any count other than 5 gives the six-field form.
ResultsLog::ResultsLog(std::string path, int fields_per_line)
    : path_(std::move(path)), fields_(fields_per_line == 5 ? 5 : 6) {}

bool ResultsLog::createIfMissing() const {
    // O_CREAT with O_APPEND never truncates, so an existing log keeps its lines.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string ResultsLog::formatLine(const GameRecord& r) const {
    std::string line;
    line.reserve(64 + r.player_name.size());
    line += '"';
    line += r.player_name;
    line += "\",\"";
    line += r.date_text;
    line += "\",";
    line += std::to_string(r.game_code);
    // In the six-field form, Ann with date d, code 2, a time trial, score 17 and hint delay 3
    // gives "Ann","d",2,#TRUE#,17,3 followed by CRLF.
    line += r.time_trial ? ",#TRUE#," : ",#FALSE#,";
    line += std::to_string(r.score);
    if (fields_ == 6) {
        line += ',';
        line += std::to_string(r.hint_delay);
    }
    line += "\r\n";
    return line;
}

std::optional<GameRecord> ResultsLog::parseLine(std::string_view line) const {
    if (trimBlanks(line).empty()) return std::nullopt;
    GameRecord r;
    std::string_view rest = line, f;
    bool quoted = false, more = false;
    int index = 0;
    // Each field must be present, of its kind, and followed by a comma unless it is the last.
    auto next = [&](bool wantQuoted) {
        ++index;
        return takeField(rest, f, quoted, more) && quoted == wantQuoted && more == (index < fields_);
    };
    if (!next(true)) return std::nullopt;
    r.player_name.assign(f);
    if (!next(true)) return std::nullopt;
    r.date_text.assign(f);
    if (!next(false) || !parseInt(f, r.game_code)) return std::nullopt;
    if (!next(false)) return std::nullopt;
    f = trimBlanks(f);
    if (f == "#TRUE#") r.time_trial = true;
    else if (f == "#FALSE#") r.time_trial = false;
    else return std::nullopt;
    if (!next(false) || !parseInt(f, r.score)) return std::nullopt;
    if (fields_ == 6) {
        if (!next(false) || !parseInt(f, r.hint_delay)) return std::nullopt;
    } else {
        // Five-field logs hold no hint delay, so their records report 0.
        r.hint_delay = 0;
    }
    return r;
}

bool ResultsLog::forEachRecord(const std::function<void(const GameRecord&)>& visit,
                               std::size_t* skipped) const {
    std::string text;
    if (skipped) *skipped = 0;
    // Lines that fail to parse are counted in `skipped` when it is given, and blank lines are not
    // counted.
    if (!readWholeFile(path_, text)) return false;
    forEachLine(text, [&](std::string_view line) {
        if (trimBlanks(line).empty()) return;
        if (auto r = parseLine(line)) visit(*r);
        else if (skipped) ++*skipped;
    });
    return true;
}

std::vector<std::string> ResultsLog::buildRoster() const {
    std::vector<std::string> roster;
    std::unordered_set<std::string> seen;
    forEachRecord([&](const GameRecord& r) {
        // Names are kept in the order they first appear and are compared byte for byte.
        if (seen.insert(r.player_name).second) roster.push_back(r.player_name);
    });
    return roster;
}

PlayerSummary ResultsLog::summarize(const std::string& player_name) const {
    PlayerSummary s;
    forEachRecord([&](const GameRecord& r) {
        if (r.player_name != player_name) return;
        ++s.games;
        // The last_ fields are overwritten on each matching line, so they describe the player's
        // latest line in the file.
        s.last_game_code = r.game_code;
        s.last_time_trial = r.time_trial;
        s.last_hint_delay = r.hint_delay;
        if (r.game_code > 0) s.any_puzzle = true;
        if (r.time_trial) s.any_time_trial = true;
        if (r.game_code == 0) s.any_advanced_warmup = true;
        if (r.game_code == -1) s.any_intermediate_warmup = true;
        if (r.game_code == 3 || r.game_code == 4 || r.game_code == 7 || r.game_code == 8)
            s.any_unsolvable_level = true;
    });
    return s;
}

std::vector<int> ResultsLog::history(const std::string& player_name, int game_code,
                                     bool time_trial) const {
    std::vector<int> scores;
    forEachRecord([&](const GameRecord& r) {
        // Scores come back in the order their lines were appended.
        if (r.player_name == player_name && r.game_code == game_code && r.time_trial == time_trial)
            scores.push_back(r.score);
    });
    return scores;
}

bool ResultsLog::append(const GameRecord& record) const {
    // Read-write access lets endsWithLineBreak read the last byte, and O_APPEND sends each write
    // to the current end of the file.
    const int fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string line = formatLine(record);
    // When the previous line was cut short it gets its CRLF first, so the new record starts a line
    // of its own.
    if (!endsWithLineBreak(fd)) line.insert(0, "\r\n");
    bool ok = writeAll(fd, line);
    // With EINVAL or EROFS the file cannot be synced at all, and that is not counted as losing the
    // line.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

int scoreFromCaption(std::string_view caption) {
    // Only the last four characters are read: leading spaces are skipped and digits are read up to
    // the first other character, so "Score:  42" gives 42 and an empty caption gives 0.
    std::string_view tail = caption.size() > 4 ? caption.substr(caption.size() - 4) : caption;
    while (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
    int value = 0;
    for (char c : tail) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::string> nameStorageProblem(std::string_view name) {
    for (unsigned char c : name) {
        // Bytes from 0x80 up pass, so UTF-8 names are allowed. A quote would end the quoted field
        // early, and a control character would break the line.
        if (c == '"' || c < 0x20 || c == 0x7f)
            return std::string("Sorry, a name cannot contain a double quote (\") or a special "
                               "character.  Please type your name again.");
    }
    return std::nullopt;
}

} // namespace zentaro
