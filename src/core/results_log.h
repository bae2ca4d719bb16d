#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// One finished game: one line of the results log.
struct GameRecord {
    std::string player_name;
    std::string date_text;  // "MM-DD-YYYY"; written, never interpreted
    int game_code = 0;
    bool time_trial = false;
    int score = 0;
    int hint_delay = 15;  // not stored by logs with five fields
};

// What the sign-in restore needs from one player's lines.
struct PlayerSummary {
    int games = 0;  // number of the player's lines
    int last_game_code = 0;
    bool last_time_trial = false;
    int last_hint_delay = 0;
    bool any_puzzle = false;              // a game_code above 0
    bool any_time_trial = false;
    bool any_advanced_warmup = false;     // game_code 0
    bool any_intermediate_warmup = false; // game_code -1
    bool any_unsolvable_level = false;    // game_code 3, 4, 7 or 8
};

// The results log: a plain text file of comma-separated lines ended by CR LF,
//   "name","MM-DD-YYYY",game_code,#TRUE#|#FALSE#,score[,hint_delay]
// Files are opened, used and closed within each call; the file only ever grows. Anything
// but a regular file (a FIFO, a device, a folder) is refused like an unreadable file, and so
// is a link another account made or, in a shared folder, a link leading out of it.
class ResultsLog {
public:
    // Far longer than any line the program writes (a name typed at sign-in included); a
    // longer line is damage and is skipped without being held in memory.
#ifdef ZENTARO_LOG_MAX_LINE_BYTES
    static constexpr std::size_t kMaxLineBytes = ZENTARO_LOG_MAX_LINE_BYTES;  // fuzzing reaches it sooner
#else
    static constexpr std::size_t kMaxLineBytes = 256 * 1024;
#endif

    // Whether the reader keeps `line` (a formatted line, its line end included): a longer one
    // would be passed over as damaged, the game lost while the write looked fine. Every path
    // that writes a game's line refuses one it would not keep.
    static bool readerKeeps(std::string_view line) { return line.size() + 2 <= kMaxLineBytes; }

    ResultsLog(std::string path, int fields_per_line);

    const std::string& path() const { return path_; }
    int fieldsPerLine() const { return fields_; }

    // The log lies in a folder other accounts write (the class folder): a link in it must
    // lead to a file inside that folder.
    ResultsLog& inSharedFolder(std::filesystem::path folder);
    const std::filesystem::path& sharedFolder() const { return shared_folder_; }
    // Where a finished game is kept when the log cannot be reached (PendingGames); empty
    // when games are not kept for later.
    ResultsLog& keepingGamesIn(std::filesystem::path pending_file);
    const std::filesystem::path& pendingFile() const { return pending_file_; }

    // Creates an empty file when there is none; an existing file is left as it is.
    bool createIfMissing() const;

    // Which names of the log are the player looked up (a pupil may have played under several).
    using NameMatch = std::function<bool(const std::string& log_name)>;
    // One name in any form canonicalName makes one: "Renée" in Latin-1 and in UTF-8, " Maya"
    // and "Maya" are one player.
    static NameMatch sameNameAs(const std::string& player_name);

    // Distinct names in order of first appearance, each in its canonicalName form (case kept,
    // a name in Latin-1 and in UTF-8 one entry, blanks tidied; a name of blanks only left out). `read_ok`, when given, is false when the file
    // could not be read (see forEachRecord).
    std::vector<std::string> buildRoster(bool* read_ok = nullptr) const;

    PlayerSummary summarize(const std::string& player_name) const;
    PlayerSummary summarize(const NameMatch& is_player, bool* read_ok = nullptr) const;

    // Scores of the player's games of one game_code and kind, in file order.
    std::vector<int> history(const std::string& player_name, int game_code, bool time_trial,
                             bool* read_ok = nullptr) const;
    std::vector<int> history(const NameMatch& is_player, int game_code, bool time_trial,
                             bool* read_ok = nullptr) const;

    // Appends one line with a single write to a file opened for appending, then flushes it
    // to disk. A record lock (RecordLock) is held around the write and the check before it
    // that the last line is whole, so programs appending at once, on this machine or on
    // others sharing the folder, neither mix nor split lines.
    // Returns false when the line could not be stored (no folder, read-only, full, not a
    // regular file, a line the reader would not keep); the file is then byte for byte as it
    // was, a write cut short included.
    bool append(const GameRecord& record) const;

    // The log open for appending, under its lock: what adding kept games needs to add each
    // once only, whatever crashed before.
    class Locked {
    public:
        // Where a line appended now would start (after the line end a cut last line needs).
        std::uint64_t nextLineOffset() const;
        // True when the log holds `line` byte for byte at `offset`.
        bool holdsAt(std::uint64_t offset, std::string_view line) const;
        // Appends one formatted line as append() does: whole, flushed to disk, or not at all;
        // a line the reader would not keep is refused.
        bool append(std::string line);

    private:
        friend class ResultsLog;
        explicit Locked(int fd) : fd_(fd) {}
        int fd_;
    };
    // Opens the log for appending (creating it), waits for its lock and runs `work` while
    // holding it. False when the log cannot be opened or `work` returns false.
    bool whileLocked(const std::function<bool(Locked&)>& work) const;

    // Calls `visit` for every readable line in file order, reading the file as a stream
    // (memory stays bounded whatever its size). Names are kept byte for byte, whether or not
    // they are valid UTF-8. Lines that cannot be read as a record are skipped (their count is returned through `skipped`). False when the file
    // cannot be opened or read (a folder, a disk error); the lines read before still count.
    bool forEachRecord(const std::function<void(const GameRecord&)>& visit,
                       std::size_t* skipped = nullptr) const;

    std::string formatLine(const GameRecord& record) const;
    std::optional<GameRecord> parseLine(std::string_view line) const;

private:
    // Opens the log as `flags` say, refusing what is not a regular file and refused links.
    int open(int flags) const;

    std::string path_;
    int fields_;
    std::filesystem::path shared_folder_;
    std::filesystem::path pending_file_;
};

// The score of a total-score caption ("Total Score 1258"): its last four characters read
// as a number, leading blanks ignored, reading stopping at the first non-digit.
int scoreFromCaption(std::string_view caption);

// Why a typed name cannot be stored in the log (a double quote or a control character
// would break the line), or nothing when it is fine.
std::optional<std::string> nameStorageProblem(std::string_view name);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF). Logs written elsewhere may hold names in another encoding.
bool isValidUtf8(std::string_view bytes);

} // namespace zentaro
