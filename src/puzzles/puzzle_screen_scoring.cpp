/*
 * Adapts the screens' Progress record to the engine's GameProgress and passes each call on to the
 * function of the same name in the zentaro namespace, so results match the engine's. Only the
 * three end-of-game tests go through engineProgress. The timing, score and caption helpers take
 * plain numbers and forward them unchanged.
 */
#include "puzzles/puzzle_screen_scoring.h"

#include "puzzles/scoring.h"

namespace zentaro::puzzle_scoring {

namespace {
GameProgress engineProgress(const Progress& g) {
    GameProgress p;
    // game_mode 2 maps to time_trial and 3 to combat. Every other value, 1 included and also
    // out-of-range codes such as 0 or 7, falls through to ten_problem.
    p.kind = g.game_mode == 2 ? GameKind::time_trial : g.game_mode == 3 ? GameKind::combat : GameKind::ten_problem;
    p.problem_number = g.problem_number;
    p.trial_elapsed_seconds = g.trial_elapsed_seconds;
    p.trial_seconds = g.trial_seconds;
    p.p_points = g.p_points;
    p.q_points = g.q_points;
    return p;
}
} // namespace

// Each call builds a fresh GameProgress from the record, so nothing carries over between tests.
bool gameOverAfterProblem(const Progress& game) { return zentaro::gameOverAfterProblem(engineProgress(game)); }
bool problemMayStart(const Progress& game) { return zentaro::problemMayStart(engineProgress(game)); }
int trialSecondsLeft(const Progress& game, double elapsed_seconds) {
    return zentaro::trialSecondsLeft(engineProgress(game), elapsed_seconds);
}

double problemElapsedSeconds(double start, double now) { return zentaro::problemElapsedSeconds(start, now); }
int wholeSeconds(double elapsed_seconds) { return zentaro::wholeSeconds(elapsed_seconds); }
int timeBonusPoints(int game_code, double elapsed_seconds) { return zentaro::timeBonusPoints(game_code, elapsed_seconds); }
int halvedScore(int problem_score) { return zentaro::halvedScore(problem_score); }
int noHintBonus(int total_score) { return zentaro::noHintBonus(total_score); }

std::string signSlot(int n) { return zentaro::signSlot(n); }
std::string plainForm(int n) { return zentaro::plainForm(n); }
std::string scoreCaption(int score) { return zentaro::scoreCaption(score); }
std::string timeBonusCaption(int bonus) { return zentaro::timeBonusCaption(bonus); }
std::string levelCaption(int level) { return zentaro::levelCaption(level); }
std::string problemNumberCaption(int n, bool of_ten) { return zentaro::problemNumberCaption(n, of_ten); }
std::string timeLeftCaption(int seconds_left) { return zentaro::timeLeftCaption(seconds_left); }
std::string averageScoreCaption(int total, int n) { return zentaro::averageScoreCaption(total, n); }
std::string totalScoreCaption(int total) { return zentaro::totalScoreCaption(total); }

} // namespace zentaro::puzzle_scoring
