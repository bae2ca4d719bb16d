/*
 * Records a finished one-player game: it builds the record from the app state, the clock's date
 * text and the score, appends it to the log, then updates the state's counters.
 */
#include "game_record_writer.h"

namespace zentaro {

bool recordFinishedGame(AppState& state, const ResultsLog& log, const Clock& clock, int score) {
    state.last_game_score = score;
    const GameRecord record{state.player_name, clock.dateText(), state.game_code, state.time_trial, score,
                            playerHintDelay(state)};
    const bool stored = log.append(record);
    state.last_game_saved = stored;
    ++state.games_finished;
    if (state.time_trial) state.time_trial_played = true;
    return stored;
}

} // namespace zentaro
