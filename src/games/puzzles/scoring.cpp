/*
 * Turns elapsed time and penalties into a problem's score, decides when a game ends or the next
 * problem may start, and writes the status-bar captions. timeBonusRule picks a window and a rate
 * by screen and level, and timeBonusPoints applies them. problemScore adds that bonus to 100 only
 * while no hint or penalty is recorded. Every caption but the total score goes through slotted,
 * which fills the translated text's %1.
 */
#include "games/puzzles/scoring.h"

#include "games/puzzles/game_texts.h"
#include "games/puzzles/board.h"
#include "core/clock.h"
#include "core/rounding.h"

#include <cmath>

namespace zentaro {

double problemElapsedSeconds(double problem_start_time, double now) {
    return elapsedSeconds(problem_start_time, now);
}

int wholeSeconds(double elapsed_seconds) {
    if (!(elapsed_seconds > 0.0)) return 0;  // also NaN
    return static_cast<int>(std::floor(elapsed_seconds));
}

TimeBonusRule timeBonusRule(int game_code) {
    switch (screenOf(game_code)) {
    // threeDM levels 1 and 2 and threeD4 level 1 get a short window with a steep rate; later
    // levels get a longer window at about a third of that rate.
    case Screen::threeDM: return levelInScreen(game_code) <= 2 ? TimeBonusRule{25, 1.25} : TimeBonusRule{65, 0.41666};
    case Screen::threeD4: return levelInScreen(game_code) == 1 ? TimeBonusRule{30, 1.25} : TimeBonusRule{70, 0.42};
    case Screen::threeDS: return TimeBonusRule{65, 0.42};
    }
    return {25, 1.25};
}

int timeBonusPoints(int game_code, double elapsed_seconds) {
    const TimeBonusRule rule = timeBonusRule(game_code);
    // A reading from before the problem started counts as the start, so the bonus never
    // grows past its value at t = 0.
    const double t = elapsed_seconds > 0.0 ? elapsed_seconds : 0.0;
    if (!(t < rule.window_seconds)) return 0;
    // Example: threeDM level 1 (window 25, factor 1.25) at t = 5 gives 1.25 x 20 = 25 points; at t
    // = 0 it gives 31.25, rounded to 31.
    return static_cast<int>(roundHalfEven(rule.factor * (rule.window_seconds - t)));
}

// 25 halves to 12.5, which rounds to 12; 3 halves to 1.5, which rounds to 2.
int halvedScore(int problem_score) { return static_cast<int>(roundHalfEven(problem_score * 0.5)); }

int problemScore(int game_code, const ProblemScoreState& state, double elapsed_seconds) {
    // Once a hint or a penalty is recorded, the bonus no longer counts and the stored, halved
    // score is returned unchanged.
    if (state.hint_used || state.time_bonus_lost) return state.problem_score;
    return 100 + timeBonusPoints(game_code, elapsed_seconds);
}

int noHintBonus(int total_score) { return static_cast<int>(std::floor(0.2 * total_score)); }

bool gameOverAfterProblem(const GameProgress& game) {
    switch (game.kind) {
    case GameKind::ten_problem: return game.problem_number >= 10;
    case GameKind::time_trial: return game.trial_elapsed_seconds >= game.trial_seconds;
    case GameKind::combat: return game.p_points >= kCombatWinningPoints || game.q_points >= kCombatWinningPoints;
    }
    return true;
}

bool problemMayStart(const GameProgress& game) {
    switch (game.kind) {
    // problem_number is counted before this test, so problem 10 may start but problem 11 may not;
    // gameOverAfterProblem ends the game once it reaches 10.
    case GameKind::ten_problem: return game.problem_number < 11;
    case GameKind::time_trial: return game.trial_elapsed_seconds < game.trial_seconds;
    case GameKind::combat: return game.p_points < kCombatWinningPoints && game.q_points < kCombatWinningPoints;
    }
    return false;
}

int trialSecondsLeft(const GameProgress& game, double elapsed_seconds) {
    // This can go below zero when the running problem overruns the trial; timeLeftCaption shows
    // any such value as 0.
    return game.trial_seconds - game.trial_elapsed_seconds - wholeSeconds(elapsed_seconds);
}

namespace {

// A caption with its number in the sign slot ("Score  125"), in the player's language.
std::string slotted(const QString& text, int value) {
    return text.arg(QString::fromStdString(signSlot(value))).toStdString();
}

} // namespace

std::string scoreCaption(int score) { return slotted(PuzzleGameTexts::tr("Score %1"), score); }

std::string timeBonusCaption(int bonus) { return slotted(PuzzleGameTexts::tr("Time Bonus %1"), bonus); }

std::string levelCaption(int level) { return slotted(PuzzleGameTexts::tr("Level %1"), level); }

std::string problemNumberCaption(int problem_number, bool of_ten) {
    if (of_ten) return slotted(PuzzleGameTexts::tr("Problem %1 of 10"), problem_number);
    return slotted(PuzzleGameTexts::tr("Problem %1"), problem_number);
}

std::string timeLeftCaption(int seconds_left) {
    if (seconds_left > 0) return slotted(PuzzleGameTexts::tr("Time Left%1"), seconds_left);
    return PuzzleGameTexts::tr("Time Left 0").toStdString();
}

std::string averageScoreCaption(int total_score, int problem_number) {
    // Integer division truncates. With no problems yet the average is 0, so there is no division
    // by zero.
    const int average = problem_number > 0 ? total_score / problem_number : 0;
    return slotted(PuzzleGameTexts::tr("Average Score%1"), average);
}

std::string totalScoreCaption(int total_score) {
    return PuzzleGameTexts::tr("Total Score  %1").arg(QString::fromStdString(plainForm(total_score))).toStdString();
}

} // namespace zentaro
