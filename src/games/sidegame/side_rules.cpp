#include "games/sidegame/side_rules.h"

#include "core/clock.h"
#include "core/rounding.h"

namespace zentaro {

int timeBonus(const TimeBonusRule& rule, double t) {
    if (t < 0.0) t = 0.0;
    if (t >= rule.window_seconds) return 0;
    return static_cast<int>(roundHalfEven(rule.factor * (rule.window_seconds - t)));
}

int halveScore(int problem_score) { return static_cast<int>(roundHalfEven(problem_score / 2.0)); }

bool gameIsOver(const GameEndInput& in) {
    switch (in.game_mode) {
    case 1: return in.problem_index >= 10;
    case 2: return in.trial_elapsed_seconds >= in.trial_seconds;
    case 3: return in.p_score >= kCombatWinningPoints || in.q_score >= kCombatWinningPoints;
    default: return false;
    }
}

bool noMoreProblems(const GameEndInput& in) {
    if (in.game_mode == 1) return in.problem_index >= 11;
    if (in.game_mode == 2) return in.trial_elapsed_seconds >= in.trial_seconds;
    return false;
}

int trialSecondsLeft(int trial_seconds, int trial_elapsed_seconds, double since) {
    const int left = trial_seconds - trial_elapsed_seconds - static_cast<int>(since < 0.0 ? 0.0 : since);
    return left > 0 ? left : 0;
}

void CombatRules::startProblem() {
    p_answering = q_answering = false;
    buzz_count = 0;
    steal_running = false;
    p_may_buzz_ = q_may_buzz_ = true;
}

void CombatRules::closeProblem() {
    p_answering = q_answering = false;
    steal_running = false;
    p_may_buzz_ = q_may_buzz_ = false;
}

bool CombatRules::buzz(Player p, double now) {
    if (!mayBuzz(p) || answering(p)) return false;
    steal_running = false;
    ++buzz_count;
    p_answering = p == Player::P;
    q_answering = p == Player::Q;
    buzz_time = now;
    setMayBuzz(otherPlayer(p), false);
    setMayBuzz(p, false);  // one buzz per player and problem
    return true;
}

int CombatRules::answerSeconds(double now) const {
    return static_cast<int>(roundHalfEven(elapsedSeconds(buzz_time, now)));
}

int CombatRules::stealSeconds(double now) const {
    return static_cast<int>(roundHalfEven(elapsedSeconds(steal_start_time, now)));
}

void CombatRules::answeredRight() {
    if (!anyoneAnswering()) return;
    addPoints(answeringPlayer(), 1);
    closeProblem();
}

MissOutcome CombatRules::missed(double now) {
    const Player p = answeringPlayer();
    if (anyoneAnswering()) addPoints(p, -1);
    p_answering = q_answering = false;
    if (buzz_count <= 1) {
        // The other player has not buzzed yet in this problem: the steal opens for them.
        setMayBuzz(otherPlayer(p), true);
        steal_running = true;
        steal_start_time = now;
        return MissOutcome::steal_open;
    }
    closeProblem();
    return MissOutcome::problem_over;
}

} // namespace zentaro
