#include "core/pending_games.h"

#include "core/file_lock.h"
#include "core/safe_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace zentaro {

namespace {

struct KeptGame {
    unsigned long long id = 0;
    std::string line;  // as the log will hold it, line end included
    std::optional<std::uint64_t> tried_at;
    bool done = false;
};

struct Journal {
    std::vector<KeptGame> games;
    std::unordered_map<unsigned long long, std::size_t> index;  // id -> place in `games`
    unsigned long long last_id = 0;

    KeptGame* find(unsigned long long id) {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : &games[found->second];
    }
    int waiting() const {
        int n = 0;
        for (const KeptGame& g : games) n += g.done ? 0 : 1;
        return n;
    }
};

// Reads a number at the front of `rest` and takes it off.
bool takeNumber(std::string_view& rest, unsigned long long& number) {
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (ec != std::errc{} || end == rest.data()) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
}

// Only whole lines count: a last line without its line feed was cut by a crash while it was
// written, before anything was done on the strength of it.
Journal parse(std::string_view text) {
    Journal journal;
    for (std::size_t nl; (nl = text.find('\n')) != std::string_view::npos; text.remove_prefix(nl + 1)) {
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) continue;
        const std::string_view word = line.substr(0, space);
        std::string_view rest = line.substr(space + 1);
        unsigned long long id = 0;
        if (!takeNumber(rest, id)) continue;
        if (word == "game" && rest.size() > 1 && rest.front() == ' ') {
            std::string kept = std::string(rest.substr(1)) + "\r\n";
            // A line too long for the log's reader (kept by a program that did not refuse it):
            // the log could never read it back, so it is no game and holds up none after it.
            if (!ResultsLog::readerKeeps(kept)) continue;
            if (!journal.index.emplace(id, journal.games.size()).second) continue;
            journal.games.push_back({id, std::move(kept), std::nullopt, false});
            if (id > journal.last_id) journal.last_id = id;
        } else if (KeptGame* game = journal.find(id)) {
            if (word == "done" && rest.empty()) {
                game->done = true;
            } else if (word == "try" && rest.starts_with(' ')) {
                rest.remove_prefix(1);
                unsigned long long offset = 0;
                if (takeNumber(rest, offset) && rest.empty()) game->tried_at = offset;
            }
        }
    }
    return journal;
}

// The whole journal open at `fd`, when it is no larger than PendingGames::kMaxBytes.
std::optional<Journal> readJournal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<unsigned long long>(st.st_size) > PendingGames::kMaxBytes)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pread(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;  // shorter than fstat said: what is there is read
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return parse(text);
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : fd(openRegularFile(path, flags)) {}
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    const int fd;
};

} // namespace

bool PendingGames::keep(const ResultsLog& log, const GameRecord& record) const {
    const std::string line = log.formatLine(record);
    // Refused as the log refuses it: kept, it would reach the log later and read back as
    // damaged, while the player was told it was safe.
    if (!ResultsLog::readerKeeps(line)) return false;
    const OpenFile file(file_, O_RDWR | O_APPEND | O_CREAT);
    if (file.fd < 0) return false;
    const RecordLock lock(file.fd);
    const std::optional<Journal> journal = readJournal(file.fd);
    if (!journal) return false;
    return appendWholeLine(file.fd, "game " + std::to_string(journal->last_id + 1) + " " + line);
}

PendingGames::Outcome PendingGames::addTo(const ResultsLog& log) const {
    Outcome outcome;
    const OpenFile file(file_, O_RDWR | O_APPEND);
    if (file.fd < 0) return outcome;  // no game kept
    // A second program of the same player adding at the same moment waits here, then finds
    // the games done.
    const RecordLock lock(file.fd);
    std::optional<Journal> journal = readJournal(file.fd);
    if (!journal) return outcome;
    if (journal->waiting() > 0) {
        log.whileLocked([&](ResultsLog::Locked& locked) {
            for (KeptGame& game : journal->games) {
                if (game.done) continue;
                const std::string id = std::to_string(game.id);
                if (!(game.tried_at && locked.holdsAt(*game.tried_at, game.line))) {
                    // Where the line goes is on disk before the line, so a stop in between
                    // is found out next time.
                    if (!appendWholeLine(file.fd, "try " + id + " " + std::to_string(locked.nextLineOffset()) + "\r\n") ||
                        !locked.append(game.line))
                        return false;
                }
                game.done = true;
                ++outcome.added;
                if (!appendWholeLine(file.fd, "done " + id + "\r\n")) return false;
            }
            return true;
        });
    }
    outcome.waiting = journal->waiting();
    // Every game is in the log: the journal starts afresh.
    if (outcome.waiting == 0 && ::ftruncate(file.fd, 0) == 0) ::fsync(file.fd);
    return outcome;
}

int PendingGames::waiting() const {
    const OpenFile file(file_, O_RDONLY);
    if (file.fd < 0) return 0;
    const std::optional<Journal> journal = readJournal(file.fd);
    return journal ? journal->waiting() : 0;
}

} // namespace zentaro
