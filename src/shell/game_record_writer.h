#pragma once
#include "shell/app_state.h"
#include "shell/clock.h"
#include "shell/results_log.h"

namespace zentaro {

// The one line every finished one-player game writes. Sets `last_game_score` and counts
// the game; returns false when the line could not be stored, so the screen can say so.
bool recordFinishedGame(AppState& state, const ResultsLog& log, const Clock& clock, int score);

// The one line a game screen shows when its score could not be stored.
inline constexpr const char* kScoreNotSavedText = "Your score could not be saved: the results file cannot be written.";

} // namespace zentaro
