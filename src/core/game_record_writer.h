#pragma once
#include "core/app_state.h"
#include "core/clock.h"
#include "core/results_log.h"

#include <QCoreApplication>
#include <QString>

namespace zentaro {

// The one line every finished one-player game writes. Sets `last_game_score` and counts
// the game; returns false when the line could not be stored, so the screen can say so.
// A log that keeps games for later (a class folder) first gets the games kept before, and
// when it cannot be reached this game is kept too (`last_game_kept`).
bool recordFinishedGame(AppState& state, const ResultsLog& log, const Clock& clock, int score);

// The one line a game screen shows when its score could not be stored.
inline constexpr const char* kScoreNotSavedText =
    QT_TRANSLATE_NOOP("zentaro::GameRecord", "Your score could not be saved: the results file cannot be written.");
// The line it shows instead when the score is kept until the class folder can be reached.
inline constexpr const char* kScoreKeptForLaterText =
    QT_TRANSLATE_NOOP("zentaro::GameRecord", "Your score is kept on this computer and will go to your class later.");

// Which of the two the screen shows for the last game.
inline const char* scoreNotSavedText(const AppState& state) {
    return state.last_game_kept ? kScoreKeptForLaterText : kScoreNotSavedText;
}

// One of the two lines above in the running language.
inline QString shownRecordText(const char* text) { return QCoreApplication::translate("zentaro::GameRecord", text); }

} // namespace zentaro
