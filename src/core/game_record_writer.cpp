#include "game_record_writer.h"

#include "core/pending_games.h"

namespace zentaro {

bool recordFinishedGame(AppState& state, const ResultsLog& log, const Clock& clock, int score) {
    state.last_game_score = score;
    const GameRecord record{state.player_name, clock.dateText(), state.game_code, state.time_trial, score,
                            playerHintDelay(state)};
    bool stored = false;
    state.last_game_kept = false;
    if (log.pendingFile().empty()) {
        stored = log.append(record);
    } else {
        // Games kept earlier go first, so the log keeps the order they were played in.
        const PendingGames pending(log.pendingFile());
        const bool earlier_waiting = pending.addTo(log).waiting > 0;
        stored = log.append(record);
        if (!stored) state.last_game_kept = pending.keep(log, record);
        else if (earlier_waiting) pending.addTo(log);  // the folder came back in between
    }
    state.last_game_saved = stored;
    ++state.games_finished;
    if (state.time_trial) state.time_trial_played = true;
    return stored;
}

} // namespace zentaro
