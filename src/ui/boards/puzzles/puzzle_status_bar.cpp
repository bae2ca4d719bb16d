/*
 * Writes a puzzle board's status-bar captions from the game's score, hints and clock, using the
 * screen table to pick each screen's rules. update() recomputes the bonus and problem score while
 * the clock runs, and showTimeLeft() puts a time trial's seconds in the problem-number slot.
 * showTotals() fills the average and total after a problem. spokenScores() reads the captions back
 * as they stand, so it speaks whatever the other methods last wrote.
 */
#include "ui/boards/puzzles/puzzle_status_bar.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "games/puzzles/scoring.h"
#include "ui/kit/accessibility.h"

#include <QLabel>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void PuzzleStatusBar::setScore(int score) {
    shown_score_ = score;
    bar_.score->setText(fromStd(scoreCaption(score)));
}

void PuzzleStatusBar::showTimeLeft() {
    const AppState& s = state_;
    if (!game_.score().clock_running || !s.time_trial) return;
    if (table_.screen == Screen::threeDS && game_.score().problem_finished) return;
    // The caption is remembered before the write so "time left 0" is announced only on the tick
    // that first reaches zero, not on each later tick that writes the same text.
    const QString before = bar_.problem_number->text();
    bar_.problem_number->setText(fromStd(timeLeftCaption(game_.trialSecondsLeft())));
    if (bar_.problem_number->text() == fromStd(timeLeftCaption(0)) && before != bar_.problem_number->text())
        announce(bar_.problem_number, bar_.problem_number->text());
}

// The time bonus and the score as they stand.
void PuzzleStatusBar::update() {
    const PuzzleScore& score = game_.score();
    if (!score.clock_running) return;
    const bool combat = two_players_();
    const PuzzleHints& hints = game_.steps().hints;
    const bool hinted = hints.first_used || hints.second_used;
    // The number is the game's own problem score; the time-bonus words are the screen's.
    auto showNoBonus = [&] {
        if (!combat) bar_.time_bonus->setText(fromStd(timeBonusCaption(0)));
        setScore(game_.problemScore());
    };
    auto showBonus = [&] {
        if (!combat) bar_.time_bonus->setText(fromStd(timeBonusCaption(timeBonusPoints(state_.game_code, game_.elapsed()))));
        setScore(game_.problemScore());
    };
    // threeDM keeps the live bonus until the first hint, and threeD4 until either hint. threeDS
    // first writes no bonus and then the live one only when there is no penalty and no hint; it
    // stops on a finished problem rather than on a lost bonus.
    switch (table_.screen) {
    case Screen::threeDM:
        if (score.time_bonus_lost) return;
        if (hints.first_used) showNoBonus();
        else showBonus();
        break;
    case Screen::threeD4:
        if (score.time_bonus_lost) return;
        if (!combat) bar_.time_bonus->setText(PuzzleBoardTexts::tr("Time Bonus %1").arg(0));
        if (hinted) showNoBonus();
        else showBonus();
        break;
    case Screen::threeDS:
        if (score.problem_finished) return;
        showNoBonus();
        if (!score.time_bonus_lost && !hinted) showBonus();
        break;
    }
}

// "Correct!" with what the problem scored and the game's total (a two-player game: the
// players' points).
QString PuzzleStatusBar::spokenScores() const {
    QStringList parts{PuzzleBoardTexts::tr("Correct!")};
    if (two_players_()) {
        parts.append(bar_.total_game_score->text().trimmed() + QLatin1Char('.'));
        parts.append(bar_.time_bonus->text().trimmed() + QLatin1Char('.'));
    } else {
        parts.append(bar_.score->text().trimmed() + QLatin1Char('.'));
        parts.append(bar_.total_game_score->text().trimmed() + QLatin1Char('.'));
    }
    return parts.join(QLatin1Char(' '));
}

void PuzzleStatusBar::showTotals() {
    const int total = game_.score().total;
    // In a time trial the average label is emptied but still shown; threeDS words its total
    // through signSlot.
    bar_.average_score->setText(state_.time_trial ? QString() : fromStd(averageScoreCaption(total, state_.problem_number)));
    bar_.average_score->show();
    bar_.total_game_score->setText(table_.screen == Screen::threeDS
                                       ? PuzzleBoardTexts::tr("Total Score %1").arg(fromStd(signSlot(total)))
                                       : fromStd(totalScoreCaption(total)));
}

} // namespace zentaro
