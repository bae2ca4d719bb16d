#pragma once
// Games finished while the class folder could not be reached (the file server down, the
// folder not mounted or not writable): kept in the player's own data folder and added to
// the class folder's log when it can be reached again, each game once.
#include "core/results_log.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace zentaro {

// The file in the player's data folder that keeps such games.
inline constexpr std::string_view kPendingGamesFile = "pending-games.txt";

// The kept games are a journal that only grows until every game in it is in the log:
//   game <id> <the log line>       a game kept
//   try <id> <offset>              written before the line goes to the log, where it will start
//   done <id>                      the log holds it
// A game with a `try` and no `done` (the program stopped between the two) is looked for at
// its offset in the log before it is added again: the log only grows, so the line is there
// exactly when the append happened. The journal's own lock keeps two programs of the same
// player from adding the same game; the log's lock keeps every program's lines whole.
class PendingGames {
public:
    // More than a class could play offline in a term; a larger file is not read.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    explicit PendingGames(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& file() const { return file_; }

    // Keeps `record` as a line of `log` for later. False when it cannot be kept either, or
    // when its line is one the log would refuse (too long for its reader).
    bool keep(const ResultsLog& log, const GameRecord& record) const;

    struct Outcome {
        int added = 0;    // games now in the log
        int waiting = 0;  // games still kept (the log could not be reached)
    };
    // Adds to `log` every kept game it lacks, in the order they were kept, under the lock.
    Outcome addTo(const ResultsLog& log) const;

    // Games kept and not yet in a log.
    int waiting() const;

private:
    std::filesystem::path file_;
};

} // namespace zentaro
