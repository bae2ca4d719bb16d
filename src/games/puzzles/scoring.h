#pragma once
#include <string>

#include "core/app_state.h"  // GameKind
#include "core/captions.h"   // signSlot, plainForm

// Scoring of a puzzle problem and game: the time bonus, the halving penalty, the score a
// finished problem adds, the 20 percent no-hint bonus, the game-over tests, and the two
// ways a number is written into a caption. Every rounding here is the suite's one rule,
// halves to even (shell/rounding.h).

namespace zentaro {

// ---- time ----
// Seconds a problem has been on the clock, from two seconds-since-midnight readings.
// Never negative, also across midnight, so neither the bonus nor a time trial is bent.
double problemElapsedSeconds(double problem_start_time, double now);
// The integer part of an elapsed time (what a solved problem adds to trial_elapsed_seconds).
int wholeSeconds(double elapsed_seconds);

// ---- time bonus ----
// While t < window the bonus is factor x (window - t), rounded; after that 0.
struct TimeBonusRule {
    double window_seconds;
    double factor;
};
TimeBonusRule timeBonusRule(int game_code);
int timeBonusPoints(int game_code, double elapsed_seconds);

// ---- penalties and the score of a problem ----
// A penalty (wrong step, wrong claim, opened hint): half, rounded halves to even.
// 100, 50, 25, 12, 6, 3, 2, 1, 0.
int halvedScore(int problem_score);

struct ProblemScoreState {
    int problem_score = 100;        // 100, halved by each penalty
    bool hint_used = false;         // hint_used_this_problem or second_hint_used
    bool time_bonus_lost = false;   // a wrong step or a wrong claim
};
// What score_label shows at `elapsed_seconds`, and so what a problem solved then scores:
// 100 + the time bonus while no hint and no penalty, otherwise problem_score.
int problemScore(int game_code, const ProblemScoreState& state, double elapsed_seconds);

// The 20 percent bonus of a time trial finished without any hint: Int(0.2 x total).
int noHintBonus(int total_score);

// ---- end of the game ----
struct GameProgress {
    GameKind kind = GameKind::ten_problem;
    int problem_number = 0;          // problems started in this game
    int trial_elapsed_seconds = 0;   // time trial: seconds used by finished problems
    int trial_seconds = 0;           // time trial: the game's length
    int p_points = 0;                // combat
    int q_points = 0;                // combat
};
inline constexpr int kCombatWinningPoints = 5;

// After a problem is finished: is the game over?
// ten problems: problem 10 done; time trial: time used up; combat: a player has 5 points.
bool gameOverAfterProblem(const GameProgress& game);
// At a new problem (problem_number already counted): may it be presented? threeDS also
// uses the negation to leave for the score screen after generating.
bool problemMayStart(const GameProgress& game);
// Time trial: seconds left while the current problem has run for `elapsed_seconds`.
int trialSecondsLeft(const GameProgress& game, double elapsed_seconds);

// ---- status-bar captions ----
std::string scoreCaption(int score);                 // "Score  125"
std::string timeBonusCaption(int bonus);             // "Time Bonus  19"
std::string levelCaption(int level);                 // "Level  3"
std::string problemNumberCaption(int problem_number, bool of_ten);  // "Problem  7 of 10"
std::string timeLeftCaption(int seconds_left);       // "Time Left 95"; "Time Left 0" when none left
std::string averageScoreCaption(int total_score, int problem_number);  // "Average Score 118"
std::string totalScoreCaption(int total_score);      // "Total Score  845"

} // namespace zentaro
