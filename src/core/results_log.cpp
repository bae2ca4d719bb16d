#include "results_log.h"

#include "core/file_lock.h"
#include "core/player_names.h"
#include "core/safe_file.h"

#include <QCoreApplication>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace zentaro {

namespace {
struct NameTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayerName)
};

// Reads the file as a stream, one line at a time, so a log of any size needs only the
// buffer and the longest line it keeps. A line longer than kMaxLineBytes cannot be one the
// program wrote: it is passed over whole and reported as damaged. A UTF-8 byte-order mark
// at the very start (left by some editors) is not part of the first line.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    // The next line without its line feed and trailing carriage returns. `too_long` tells
    // that the line was cut away. False at the end of the file or on a read error.
    bool next(std::string& line, bool& too_long) {
        line.clear();
        too_long = false;
        bool any = false;
        for (;;) {
            if (pos_ == len_ && !fill()) break;
            any = true;
            const char* start = buf_ + pos_;
            const void* nl = std::memchr(start, '\n', len_ - pos_);
            const std::size_t take = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) : len_ - pos_;
            if (!too_long) {
                // One byte of slack for the CR of a CR LF line end, which is not content.
                if (line.size() + take > ResultsLog::kMaxLineBytes + 1) {
                    too_long = true;
                    line.clear();
                    line.shrink_to_fit();
                } else {
                    line.append(start, take);
                }
            }
            pos_ += take;
            if (nl) {
                ++pos_;
                break;
            }
        }
        if (hole_) {
            // Zeros a file system keeps as a hole are no line the program wrote.
            hole_ = false;
            any = true;
            too_long = true;
            line.clear();
        }
        if (!any) return false;
        if (first_) {
            first_ = false;
            if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        }
        // A line ended by CR LF, or a last line ended by a bare CR, keeps its record.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > ResultsLog::kMaxLineBytes) {
            too_long = true;
            line.clear();
        }
        return true;
    }

    bool failed() const { return failed_; }

private:
    bool fill() {
        pos_ = 0;
        len_ = 0;
        if (at_end_) return false;
        skipHole();
        if (at_end_) return false;
        for (;;) {
            const ssize_t n = ::read(fd_, buf_, sizeof buf_);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed_ = true;
            if (n > 0) offset_ += n;
            else at_end_ = true;
            len_ = n > 0 ? static_cast<std::size_t>(n) : 0;
            return n > 0;
        }
    }

    // A sparse file (a pupil's `truncate -s 1T math.txt`) would otherwise be read through,
    // terabytes of zeros at every start: the hole is stepped over and its line counted as
    // damaged. File systems without SEEK_DATA are read as they are.
    void skipHole() {
        if (!seek_holes_) return;
        const off_t data = ::lseek(fd_, offset_, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) {
                // Nothing but a hole (or nothing at all) up to the end.
                struct stat st {};
                if (::fstat(fd_, &st) == 0 && st.st_size > offset_) hole_ = true;
                at_end_ = true;
            } else {
                seek_holes_ = false;
            }
            return;
        }
        if (data > offset_) {
            hole_ = true;
            offset_ = data;
        }
    }

    int fd_;
    char buf_[1 << 16];
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool first_ = true;
    bool failed_ = false;
    off_t offset_ = 0;  // of the next read
    bool at_end_ = false;
    bool hole_ = false;  // the line being read ran into a hole
    bool seek_holes_ = true;
};

// Splits one field off the front of `rest`. Quoted fields run to their closing quote
// (commas inside belong to the text); unquoted ones to the next comma. `more` tells
// whether a comma followed, i.e. whether another field must come.
bool takeField(std::string_view& rest, std::string_view& field, bool& quoted, bool& more) {
    std::size_t i = 0;
    while (i < rest.size() && rest[i] == ' ') ++i;
    if (i < rest.size() && rest[i] == '"') {
        const std::size_t close = rest.find('"', i + 1);
        if (close == std::string_view::npos) return false;
        field = rest.substr(i + 1, close - i - 1);
        quoted = true;
        std::size_t j = close + 1;
        while (j < rest.size() && rest[j] == ' ') ++j;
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
    return ec == std::errc{} && end == s.data() + s.size();
}

} // namespace

ResultsLog::ResultsLog(std::string path, int fields_per_line)
    : path_(std::move(path)), fields_(fields_per_line == 5 ? 5 : 6) {}

ResultsLog& ResultsLog::inSharedFolder(std::filesystem::path folder) {
    shared_folder_ = std::move(folder);
    return *this;
}

ResultsLog& ResultsLog::keepingGamesIn(std::filesystem::path pending_file) {
    pending_file_ = std::move(pending_file);
    return *this;
}

int ResultsLog::open(int flags) const {
    // A log another account replaced by a link would have our games written wherever it
    // points: refused like a FIFO or a device.
    if (linkRefusal(path_, shared_folder_) != FileRefusal::none) {
        errno = EPERM;
        return -1;
    }
    return openRegularFile(path_, flags);
}

bool ResultsLog::createIfMissing() const {
    const int fd = open(O_WRONLY | O_APPEND | O_CREAT);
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
        r.hint_delay = 0;
    }
    return r;
}

bool ResultsLog::forEachRecord(const std::function<void(const GameRecord&)>& visit,
                               std::size_t* skipped) const {
    if (skipped) *skipped = 0;
    const int fd = open(O_RDONLY);
    if (fd < 0) return false;
    // The reader's buffer is large: keep it off the stack of whatever handler calls us.
    auto reader = std::make_unique<LineReader>(fd);
    std::string line;
    bool too_long = false;
    while (reader->next(line, too_long)) {
        if (too_long) {
            if (skipped) ++*skipped;
            continue;
        }
        if (trimBlanks(line).empty()) continue;
        if (auto r = parseLine(line)) visit(*r);
        else if (skipped) ++*skipped;
    }
    ::close(fd);
    return !reader->failed();
}

ResultsLog::NameMatch ResultsLog::sameNameAs(const std::string& player_name) {
    return [wanted = canonicalName(player_name)](const std::string& log_name) {
        // Most names are in that form already: compare their bytes without making a copy.
        return isCanonicalName(log_name) ? log_name == wanted : canonicalName(log_name) == wanted;
    };
}

std::vector<std::string> ResultsLog::buildRoster(bool* read_ok) const {
    std::vector<std::string> roster;
    std::unordered_set<std::string> seen;
    const bool ok = forEachRecord([&](const GameRecord& r) {
        // Most lines name a player already seen: look before copying the name.
        if (isCanonicalName(r.player_name)) {
            if (!r.player_name.empty() && seen.insert(r.player_name).second) roster.push_back(r.player_name);
        } else {
            // A name of blanks only names nobody who could pick it.
            std::string name = canonicalName(r.player_name);
            if (!name.empty() && seen.insert(name).second) roster.push_back(std::move(name));
        }
    });
    if (read_ok) *read_ok = ok;
    return roster;
}

PlayerSummary ResultsLog::summarize(const std::string& player_name) const {
    return summarize(sameNameAs(player_name));
}

PlayerSummary ResultsLog::summarize(const NameMatch& is_player, bool* read_ok) const {
    PlayerSummary s;
    const bool ok = forEachRecord([&](const GameRecord& r) {
        if (!is_player(r.player_name)) return;
        ++s.games;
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
    if (read_ok) *read_ok = ok;
    return s;
}

std::vector<int> ResultsLog::history(const std::string& player_name, int game_code, bool time_trial,
                                     bool* read_ok) const {
    return history(sameNameAs(player_name), game_code, time_trial, read_ok);
}

std::vector<int> ResultsLog::history(const NameMatch& is_player, int game_code, bool time_trial,
                                     bool* read_ok) const {
    std::vector<int> scores;
    const bool ok = forEachRecord([&](const GameRecord& r) {
        if (r.game_code == game_code && r.time_trial == time_trial && is_player(r.player_name))
            scores.push_back(r.score);
    });
    if (read_ok) *read_ok = ok;
    return scores;
}

bool ResultsLog::append(const GameRecord& record) const {
    std::string line = formatLine(record);
    // Refused before the log is opened: the caller tells the player it was not saved.
    if (!readerKeeps(line)) return false;
    return whileLocked([&](Locked& log) { return log.append(std::move(line)); });
}

bool ResultsLog::whileLocked(const std::function<bool(Locked&)>& work) const {
    const int fd = open(O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0) return false;
    bool ok = false;
    {
        // Programs appending at once (on this machine or another one sharing the folder)
        // wait here, so a check of the last byte and the write after it cannot interleave
        // with theirs. Where the file system has no locks the write goes ahead anyway.
        const RecordLock lock(fd);
        Locked log(fd);
        ok = work(log);
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

std::uint64_t ResultsLog::Locked::nextLineOffset() const { return zentaro::nextLineOffset(fd_); }

bool ResultsLog::Locked::holdsAt(std::uint64_t offset, std::string_view line) const {
    std::string found(line.size(), '\0');
    std::size_t done = 0;
    while (done < found.size()) {
        const ssize_t n = ::pread(fd_, found.data() + done, found.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return found == line;
}

bool ResultsLog::Locked::append(std::string line) {
    return readerKeeps(line) && appendWholeLine(fd_, std::move(line));
}

int scoreFromCaption(std::string_view caption) {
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
        if (c == '"' || c < 0x20 || c == 0x7f)
            return NameTexts::tr("Sorry, a name cannot contain a double quote (\") or a special character.  Please "
                                 "type your name again.")
                .toStdString();
    }
    return std::nullopt;
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c == 0xE0) { more = 2; lo = 0xA0; }
        else if (c == 0xED) { more = 2; hi = 0x9F; }
        else if (c >= 0xE1 && c <= 0xEF) more = 2;
        else if (c == 0xF0) { more = 3; lo = 0x90; }
        else if (c >= 0xF1 && c <= 0xF3) more = 3;
        else if (c == 0xF4) { more = 3; hi = 0x8F; }
        else return false;
        if (n - i <= static_cast<std::size_t>(more)) return false;
        for (int k = 1; k <= more; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return false;
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

} // namespace zentaro
