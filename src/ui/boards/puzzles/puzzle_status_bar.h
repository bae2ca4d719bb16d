#pragma once
#include "core/app_state.h"
#include "games/puzzles/puzzle_game.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/kit/status_bar.h"

#include <QString>

#include <functional>

namespace zentaro {

// The captions of a puzzle board's status bar as the game stands: the time bonus and the
// problem's score (per screen: frozen after a penalty on three and four numbers), a time
// trial's time left, and the totals after a problem.
class PuzzleStatusBar {
public:
    PuzzleStatusBar(StatusBar& bar, const PuzzleScreenTable& table, const AppState& state, const PuzzleGame& game,
                    std::function<bool()> two_players)
        : bar_(bar), table_(table), state_(state), game_(game), two_players_(std::move(two_players)) {}

    void setScore(int score);
    // The number at the end of score_label.
    int shownScore() const { return shown_score_; }
    // The time bonus and the score as they stand (while the problem's clock runs).
    void update();
    // A time trial's time left; "Time Left 0" is spoken once when it comes.
    void showTimeLeft();
    // The average and the total after a problem.
    void showTotals();
    // The scores as "Correct!" speaks them (a two-player game: the players' points).
    QString spokenScores() const;

private:
    StatusBar& bar_;
    const PuzzleScreenTable& table_;
    const AppState& state_;
    const PuzzleGame& game_;
    std::function<bool()> two_players_;
    int shown_score_ = 0;
};

} // namespace zentaro
