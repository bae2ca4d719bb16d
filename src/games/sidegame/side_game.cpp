#include "games/sidegame/side_game.h"

#include "core/clock.h"

#include <cmath>

namespace zentaro {

SideGame::SideGame(SideGameRules rules) : rules_(rules), combat_(rules.combat) {}

bool SideGame::start() {
    ++problem_index_;
    problem_score_ = kBaseScore;
    shown_score_ = kBaseScore;
    time_bonus_lost_ = false;
    combat_.newProblem();
    const GameEndInput end{static_cast<int>(rules_.kind), problem_index_, trial_elapsed_seconds_,
                           rules_.trial_seconds, combat_.score(CombatPlayer::p), combat_.score(CombatPlayer::q)};
    if (!combatGame() && noMoreProblems(end)) {
        phase_ = SidePhase::no_more;
        return false;
    }
    phase_ = SidePhase::revealing;
    return true;
}

void SideGame::revealDone(double now) {
    if (phase_ != SidePhase::revealing) return;
    phase_ = SidePhase::answering;
    problem_start_time_ = now;
}

void SideGame::wrongAnswer(bool zero) {
    problem_score_ = zero ? 0 : halveScore(problem_score_);
    time_bonus_lost_ = true;
    shown_score_ = problem_score_;
}

void SideGame::solved() {
    if (phase_ != SidePhase::answering) return;
    if (combatGame()) combat_.scorePoint();
    phase_ = SidePhase::judged;
}

bool SideGame::buzz(CombatPlayer player, double now) {
    if (!combatGame() || !problemOpen()) return false;
    if (!rules_.buzz_during_reveal && revealing()) return false;
    return combat_.takeTurn(player, now);
}

AfterFailedTurn SideGame::miss(double now) {
    const AfterFailedTurn after = combat_.failTurn(now);
    if (after == AfterFailedTurn::problem_over) showAnswer(now);
    return after;
}

bool SideGame::showAnswer(double now) {
    combat_.closeProblem();
    if (problemOpen()) close(false, now);
    return over();
}

SideClockTick SideGame::clockTick(double now, bool lost) {
    SideClockTick out;
    if (!clockRunning()) return out;
    const double t = sinceAnswerable(now);
    if (!time_bonus_lost_ && phase_ == SidePhase::answering && t < rules_.bonus.window_seconds) {
        time_bonus_points_ = timeBonus(rules_.bonus, t);
        if (!combatGame()) shown_score_ = kBaseScore + time_bonus_points_;
        out.bonus_changed = true;
    }
    if (phase_ == SidePhase::judged || lost) {
        close(true, now);
        out.closed = true;
        out.game_over = over();
    }
    return out;
}

SideSlowTick SideGame::slowTick(double now) {
    SideSlowTick out;
    if (startWaiting()) {
        // Eight ticks a cycle: yellow from the fifth, black again from the eighth.
        ++blink_ticks_;
        if (blink_ticks_ % 8 == 0 || blink_ticks_ % 8 == 5) {
            blink_ = blink_ticks_ % 8 == 0 ? BlinkColour::black : BlinkColour::yellow;
            out.blink_changed = true;
        }
    }
    if (over()) {
        ++game_over_ticks_;
        out.cheer = game_over_ticks_ == kCheerTick;
    }
    if (combatGame() && !over()) {
        out.combat = combat_.tick(now, false);
        const bool unanswered = out.combat.event == CombatEvent::steal_expired ||
                                (out.combat.event == CombatEvent::turn_timed_out &&
                                 out.combat.after == AfterFailedTurn::problem_over);
        if (unanswered) showAnswer(now);
    }
    return out;
}

bool SideGame::startWaiting() const {
    return phase_ == SidePhase::waiting_start || phase_ == SidePhase::next_problem || phase_ == SidePhase::game_over;
}

double SideGame::sinceAnswerable(double now) const { return elapsedSeconds(problem_start_time_, now); }

int SideGame::trialSecondsLeft(double now) const {
    return zentaro::trialSecondsLeft(rules_.trial_seconds, trial_elapsed_seconds_, sinceAnswerable(now));
}

void SideGame::close(bool add_score, double now) {
    trial_elapsed_seconds_ += static_cast<int>(std::floor(sinceAnswerable(now)));
    if (add_score) total_score_ += shown_score_;
    phase_ = decided() ? SidePhase::game_over : SidePhase::next_problem;
}

bool SideGame::decided() const {
    const GameEndInput end{static_cast<int>(rules_.kind), problem_index_, trial_elapsed_seconds_,
                           rules_.trial_seconds, combat_.score(CombatPlayer::p), combat_.score(CombatPlayer::q)};
    return gameIsOver(end);
}

} // namespace zentaro
