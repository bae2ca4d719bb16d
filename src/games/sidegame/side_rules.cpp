/*
 * Holds stateless rule functions shared by the side games: the time bonus, score halving, the two
 * end tests, the trial seconds left, and the combat clock options.
 */
#include "games/sidegame/side_rules.h"

#include "core/rounding.h"

namespace zentaro {

int timeBonus(const TimeBonusRule& rule, double t) {
    // Example with window 22 and factor 1.25: at t = 2 the bonus is 25; at t = 21.6 it is 0.5,
    // which rounds half to even to 0.
    if (t < 0.0) t = 0.0;
    if (t >= rule.window_seconds) return 0;
    return static_cast<int>(roundHalfEven(rule.factor * (rule.window_seconds - t)));
}

// Half to even: 25 gives 12, 75 gives 38.
int halveScore(int problem_score) { return static_cast<int>(roundHalfEven(problem_score / 2.0)); }

bool gameIsOver(const GameEndInput& in) {
    switch (in.game_mode) {
    // Asked after a close, so the tenth close ends the game; noMoreProblems tests 11 because
    // start() has already counted the new problem.
    case 1: return in.problem_index >= 10;
    case 2: return in.trial_elapsed_seconds >= in.trial_seconds;
    case 3: return in.p_score >= CombatGame::kWinningPoints || in.q_score >= CombatGame::kWinningPoints;
    default: return false;
    }
}

bool noMoreProblems(const GameEndInput& in) {
    if (in.game_mode == 1) return in.problem_index >= 11;
    if (in.game_mode == 2) return in.trial_elapsed_seconds >= in.trial_seconds;
    return false;
}

int trialSecondsLeft(int trial_seconds, int trial_elapsed_seconds, double since) {
    // Seconds since answerable are truncated, and a negative value counts as 0.
    const int left = trial_seconds - trial_elapsed_seconds - static_cast<int>(since < 0.0 ? 0.0 : since);
    return left > 0 ? left : 0;
}

CombatOptions sideCombatOptions(int answer_limit, int steal_time_limit) {
    CombatOptions options;
    options.start_time_limit = answer_limit;
    options.steal_time_limit = steal_time_limit;
    options.first_pick_clock = false;
    return options;
}

} // namespace zentaro
