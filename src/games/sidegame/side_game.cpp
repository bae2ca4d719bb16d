/*
 * Runs one side game as a phase machine. start() moves to presenting, or to no_more_problems;
 * revealDone() opens answering and stamps the problem's start time; solved() marks it judged; the
 * next clockTick() closes it. close() folds the problem's whole seconds into the trial clock, adds
 * the shown score when asked, and picks problem_over or game_over. Combat presses, misses, shown
 * answers and slowTick's combat timeouts all go through combat_ and end in closeUnanswered(),
 * which closes without a score.
 */
#include "games/sidegame/side_game.h"

#include "core/clock.h"

#include <cmath>

namespace zentaro {

bool happened(const SideEvents& events, SideEventKind kind) {
    for (const SideEvent& e : events)
        if (e.kind == kind) return true;
    return false;
}

SideGame::SideGame(SideGameRules rules) : rules_(rules), combat_(rules.combat) {}

SideEvents SideGame::start() {
    // The index rises before the end test, so a ten-problem game's eleventh press reaches
    // noMoreProblems with index 11 and is refused.
    ++problem_index_;
    problem_score_ = kBaseScore;
    shown_score_ = kBaseScore;
    time_bonus_lost_ = false;
    combat_.newProblem();
    const GameEndInput end{static_cast<int>(rules_.kind), problem_index_, trial_elapsed_seconds_,
                           rules_.trial_seconds, combat_.score(CombatPlayer::p), combat_.score(CombatPlayer::q)};
    // A combat game never runs out of problems here; it ends only when decided() sees a winning
    // score at a close.
    if (!combatGame() && noMoreProblems(end)) {
        phase_ = SidePhase::no_more_problems;
        return {{SideEventKind::no_more_problems}};
    }
    phase_ = SidePhase::presenting;
    return {{SideEventKind::problem_started}};
}

SideEvents SideGame::revealDone(double now) {
    if (phase_ != SidePhase::presenting) return {};
    phase_ = SidePhase::answering;
    problem_start_time_ = now;
    return {{SideEventKind::problem_shown}};
}

// No phase check: each call halves again, 100 -> 50 -> 25 -> 12. Setting time_bonus_lost_ stops
// clockTick from writing base plus bonus over the halved score.
SideEvents SideGame::wrongAnswer(bool zero) {
    problem_score_ = zero ? 0 : halveScore(problem_score_);
    time_bonus_lost_ = true;
    shown_score_ = problem_score_;
    return {{SideEventKind::score_changed}};
}

SideEvents SideGame::solved() {
    // A solve counts only while answering, so a repeat call, or one during the reveal, returns no
    // events.
    if (phase_ != SidePhase::answering) return {};
    SideEvent e{SideEventKind::solved};
    if (combatGame()) {
        // The holder is read before scorePoint(), so the event names the player who earned the
        // point.
        e.player = combat_.holder();
        combat_.scorePoint();
    }
    phase_ = SidePhase::judged;
    return {e};
}

SideEvents SideGame::buzz(CombatPlayer player, double now) {
    if (!combatGame() || !problemOpen()) return {};
    // takeTurn() has the last word: a press it refuses yields no event.
    if (!rules_.buzz_during_reveal && revealing()) return {};
    if (!combat_.takeTurn(player, now)) return {};
    SideEvent e{SideEventKind::turn_taken};
    e.player = player;
    return {e};
}

SideEvents SideGame::miss(double now) {
    SideEvents out;
    SideEvent e{SideEventKind::turn_failed};
    e.player = combat_.holder();
    e.after = combat_.failTurn(now);
    out.push_back(e);
    if (e.after == AfterFailedTurn::problem_over) closeUnanswered(out, now, ShowReason::wrong_answer);
    return out;
}

SideEvents SideGame::showAnswer(double now, ShowReason reason) {
    SideEvents out;
    closeUnanswered(out, now, reason);
    return out;
}

void SideGame::closeUnanswered(SideEvents& out, double now, ShowReason reason) {
    // combat_ is closed even when the problem is no longer open, such as after a solve; then no
    // problem_unanswered is sent.
    combat_.closeProblem();
    if (!problemOpen()) return;
    // No score is added, but the problem's seconds still count toward the trial.
    close(false, now);
    SideEvent e{SideEventKind::problem_unanswered};
    e.reason = reason;
    out.push_back(e);
    if (over()) out.push_back({SideEventKind::game_over});
}

SideEvents SideGame::clockTick(double now, bool lost) {
    SideEvents out;
    if (!clockRunning()) return out;
    const double t = sinceAnswerable(now);
    // The bonus moves only while answering, before any wrong answer and inside the window; after a
    // solve it stays frozen at its last value. Combat tracks the points but leaves the caption
    // alone.
    if (!time_bonus_lost_ && phase_ == SidePhase::answering && t < rules_.bonus.window_seconds) {
        time_bonus_points_ = timeBonus(rules_.bonus, t);
        if (!combatGame()) shown_score_ = kBaseScore + time_bonus_points_;
        out.push_back({SideEventKind::bonus_changed});
    }
    // `lost` lets the screen close a problem still in answering; close(true) then adds whatever
    // shown_score_ holds, such as a halved score.
    if (phase_ == SidePhase::judged || lost) {
        close(true, now);
        out.push_back({SideEventKind::problem_closed});
        if (over()) out.push_back({SideEventKind::game_over});
    }
    return out;
}

SideEvents SideGame::slowTick(double now) {
    SideEvents out;
    if (startWaiting()) {
        // Eight ticks a cycle: yellow from the fifth, black again from the eighth.
        ++blink_ticks_;
        if (blink_ticks_ % 8 == 0 || blink_ticks_ % 8 == 5) {
            blink_ = blink_ticks_ % 8 == 0 ? BlinkColour::black : BlinkColour::yellow;
            out.push_back({SideEventKind::blink_changed});
        }
    }
    if (over()) {
        // The counter keeps rising after kCheerTick, so the == test sends cheer only once.
        ++game_over_ticks_;
        if (game_over_ticks_ == kCheerTick) out.push_back({SideEventKind::cheer});
    }
    if (combatGame() && !over()) {
        const CombatTick tick = combat_.tick(now, false);
        if (tick.event == CombatEvent::turn_timed_out) {
            SideEvent e{SideEventKind::turn_failed};
            e.player = tick.player;
            e.after = tick.after;
            e.timed_out = true;
            out.push_back(e);
            if (tick.after == AfterFailedTurn::problem_over) closeUnanswered(out, now, ShowReason::time_out);
        } else if (tick.event == CombatEvent::steal_expired) {
            closeUnanswered(out, now, ShowReason::steal_expired);
        }
    }
    return out;
}

bool SideGame::startWaiting() const {
    return phase_ == SidePhase::waiting_to_start || phase_ == SidePhase::problem_over || phase_ == SidePhase::game_over;
}

double SideGame::sinceAnswerable(double now) const { return elapsedSeconds(problem_start_time_, now); }

int SideGame::trialSecondsLeft(double now) const {
    // Example: 120 trial seconds, 50 used and 7.6 since answerable give 120 - 50 - 7 = 63.
    return zentaro::trialSecondsLeft(rules_.trial_seconds, trial_elapsed_seconds_, sinceAnswerable(now));
}

void SideGame::close(bool add_score, double now) {
    // Each problem's fraction is dropped: 7.9 s adds 7 to the trial clock.
    trial_elapsed_seconds_ += static_cast<int>(std::floor(sinceAnswerable(now)));
    if (add_score) total_score_ += shown_score_;
    phase_ = decided() ? SidePhase::game_over : SidePhase::problem_over;
}

bool SideGame::decided() const {
    // The game mode is the integer value of rules_.kind; gameIsOver switches on 1, 2 and 3.
    const GameEndInput end{static_cast<int>(rules_.kind), problem_index_, trial_elapsed_seconds_,
                           rules_.trial_seconds, combat_.score(CombatPlayer::p), combat_.score(CombatPlayer::q)};
    return gameIsOver(end);
}

} // namespace zentaro
