#pragma once
#include <string>

// The puzzle engine's scoring rules (puzzles/scoring.h) as the screens call them.
// scoring.h and shell/app_state.h each declare a zentaro::GameKind, so no file can include
// both; the screens include the shell, so they reach the scoring rules through this header,
// which adds no rule of its own: every function forwards to the engine.

namespace zentaro::puzzle_scoring {

// The game in progress, for the end-of-game tests. `game_mode` is AppState's: 1 ten
// problems, 2 time trial, 3 combat.
struct Progress {
    int game_mode = 1;
    int problem_number = 0;
    int trial_elapsed_seconds = 0;
    int trial_seconds = 0;
    int p_points = 0;
    int q_points = 0;
};

bool gameOverAfterProblem(const Progress& game);
bool problemMayStart(const Progress& game);
int trialSecondsLeft(const Progress& game, double elapsed_seconds);

double problemElapsedSeconds(double problem_start_time, double now);
int wholeSeconds(double elapsed_seconds);
int timeBonusPoints(int game_code, double elapsed_seconds);
int halvedScore(int problem_score);
int noHintBonus(int total_score);

std::string signSlot(int n);
std::string plainForm(int n);
std::string scoreCaption(int score);
std::string timeBonusCaption(int bonus);
std::string levelCaption(int level);
std::string problemNumberCaption(int problem_number, bool of_ten);
std::string timeLeftCaption(int seconds_left);
std::string averageScoreCaption(int total_score, int problem_number);
std::string totalScoreCaption(int total_score);

} // namespace zentaro::puzzle_scoring
