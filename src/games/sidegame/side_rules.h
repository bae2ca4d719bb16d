#pragma once
// Rules the two side programs' game screens share, kept apart from any widget: the time
// bonus, the halving of a problem's score and the end-of-game test. Combat is CombatGame,
// the one combat model of all three programs.

#include "games/combat/combat.h"

namespace zentaro {

// The bonus is factor x (window - t), rounded half to even, while t is below the window.
struct TimeBonusRule {
    double window_seconds = 22.0;
    double factor = 1.25;
};
int timeBonus(const TimeBonusRule& rule, double seconds_since_answerable);

// A wrong answer halves the problem's base score, rounded half to even (25 -> 12).
int halveScore(int problem_score);

// 1 ten-problem game, 2 time trial, 3 combat (AppState game_mode).
struct GameEndInput {
    int game_mode = 1;
    int problem_index = 0;
    int trial_elapsed_seconds = 0;
    int trial_seconds = 0;
    int p_score = 0;
    int q_score = 0;
};
// Asked when a problem has just closed.
bool gameIsOver(const GameEndInput& in);
// Asked when the start button starts the next problem: a ten-problem game has had ten, or
// the time trial's answering time is used up.
bool noMoreProblems(const GameEndInput& in);

// Seconds a time trial has left while a problem is live; never below 0.
int trialSecondsLeft(int trial_seconds, int trial_elapsed_seconds, double seconds_since_answerable);

// The side games' combat clocks: one answer clock from the key press, and the steal clock.
CombatOptions sideCombatOptions(int answer_limit, int steal_time_limit);

} // namespace zentaro
