/*
 * Runs one two-player combat match as a state machine driven by the caller's clock readings.
 * newProblem opens a problem, takeTurn gives the turn to the first valid key press and locks the
 * other player out, firstPick switches from the start clock to the finish clock, and tick turns
 * elapsed seconds into the shown countdown and timeouts. failTurn and scorePoint settle a turn: a
 * first failed turn opens the steal time for the other player, while a second failed turn or a
 * right answer ends the problem through endProblem. Scores carry across problems, and newProblem
 * resets only the turn state.
 */
#include "games/combat/combat.h"

#include "core/clock.h"
#include "core/rounding.h"

#include <QCoreApplication>

#include <algorithm>

namespace zentaro {

namespace {

// Exists only to give tr() the "CombatTexts" translation context.
struct CombatTexts {
    Q_DECLARE_TR_FUNCTIONS(CombatTexts)
};

} // namespace

// Rounds half to even, so 7.5 s counts as 8 and 8.5 s also counts as 8.
int combatElapsedSeconds(double start, double now) {
    return static_cast<int>(roundHalfEven(elapsedSeconds(start, now)));
}

CombatPlayer CombatGame::playerOfKey(char16_t key) {
    if (key == u'p' || key == u'P') return CombatPlayer::p;
    if (key == u'q' || key == u'Q') return CombatPlayer::q;
    return CombatPlayer::none;
}

CombatPlayer CombatGame::other(CombatPlayer player) {
    if (player == CombatPlayer::p) return CombatPlayer::q;
    if (player == CombatPlayer::q) return CombatPlayer::p;
    return CombatPlayer::none;
}

std::string CombatGame::playerName(CombatPlayer player) {
    return player == CombatPlayer::q ? CombatTexts::tr("Player Q").toStdString()
                                     : CombatTexts::tr("Player P").toStdString();
}

void CombatGame::newProblem() {
    holder_ = CombatPlayer::none;
    started_ = false;
    p_locked_ = false;
    q_locked_ = false;
    buzz_count_ = 0;
    steal_running_ = false;
    key_watching_ = true;
    problem_open_ = true;
    clock_ = CombatClock::hidden;
    seconds_left_ = 0;
}

bool CombatGame::takeTurn(CombatPlayer player, double now) {
    // A press counts only while a problem is open and keys are watched.
    if (player == CombatPlayer::none || !key_watching_ || !problem_open_) return false;
    // A player cannot take the turn twice in a row, and a player locked out of this problem cannot
    // take it at all.
    if (holder_ == player || locked(player)) return false;
    // The second key of a near-simultaneous pair finds the keys no longer watched.
    key_watching_ = false;
    steal_running_ = false;
    ++buzz_count_;
    holder_ = player;
    started_ = false;
    buzz_time_ = now;
    (player == CombatPlayer::p ? q_locked_ : p_locked_) = true;
    clock_ = CombatClock::time_left;
    // The full limit is shown at once, before the next tick has measured any time.
    seconds_left_ = options_.start_time_limit;
    return true;
}

void CombatGame::firstPick(double now) {
    // Only the first pick of a turn counts. Without a first-pick clock nothing changes, so the
    // start clock stays the single answer clock.
    if (holder_ == CombatPlayer::none || started_ || !options_.first_pick_clock) return;
    started_ = true;
    first_pick_time_ = now;
    clock_ = CombatClock::time_left;
    seconds_left_ = options_.finish_time_limit;
}

CombatTick CombatGame::tick(double now, bool step_error_waiting) {
    CombatTick out;
    if (steal_running_) {
        const int e = combatElapsedSeconds(steal_start_time_, now);
        clock_ = CombatClock::steal_time;
        seconds_left_ = std::max(0, options_.steal_time_limit - e);
        // Expiry needs strictly more than the limit. With a limit of 15, e = 15 shows 0 and the
        // steal stays open, and e = 16 ends the problem.
        if (e > options_.steal_time_limit) {
            endProblem();
            out.event = CombatEvent::steal_expired;
        }
        return out;
    }
    if (holder_ == CombatPlayer::none) {
        clock_ = CombatClock::hidden;
        return out;
    }
    // The shown seconds are left as they were, and no timeout is checked while the click is
    // awaited.
    if (started_ && step_error_waiting) return out;  // the finish clock stands still
    const int limit = started_ ? options_.finish_time_limit : options_.start_time_limit;
    const int e = combatElapsedSeconds(started_ ? first_pick_time_ : buzz_time_, now);
    clock_ = CombatClock::time_left;
    seconds_left_ = std::max(0, limit - e);
    // For example, a limit of 8 with a buzz at 100.0 gives e = 8 at 108.4, which shows 0 with no
    // timeout, and e = 9 at 109.0, which times out. A timeout goes through failTurn, so it costs a
    // point just like a wrong answer.
    if (e > limit) {
        out.event = CombatEvent::turn_timed_out;
        out.player = holder_;
        out.after = failTurn(now);
    }
    return out;
}

AfterFailedTurn CombatGame::failTurn(double now) {
    const CombatPlayer failed = holder_;
    // With no holder, no score changes, and the result only reports the current state.
    if (failed == CombatPlayer::none) return steal_running_ ? AfterFailedTurn::steal_offered : AfterFailedTurn::problem_over;
    // There is no floor, so a score can drop below zero.
    --(failed == CombatPlayer::p ? p_score_ : q_score_);
    holder_ = CombatPlayer::none;
    started_ = false;
    (failed == CombatPlayer::p ? p_locked_ : q_locked_) = true;
    // A buzz count of 1 means only this player has pressed. The opponent is unlocked and keys are
    // watched again, while the failed player stays locked, so takeTurn refuses him.
    if (buzz_count_ == 1) {
        (failed == CombatPlayer::p ? q_locked_ : p_locked_) = false;
        steal_running_ = true;
        steal_start_time_ = now;
        key_watching_ = true;
        clock_ = CombatClock::steal_time;
        seconds_left_ = options_.steal_time_limit;
        return AfterFailedTurn::steal_offered;
    }
    // The second failed turn of a problem has no steal left to offer.
    endProblem();
    return AfterFailedTurn::problem_over;
}

void CombatGame::scorePoint() {
    // Does nothing without a holder or after the problem has closed.
    if (holder_ == CombatPlayer::none || !problem_open_) return;
    ++(holder_ == CombatPlayer::p ? p_score_ : q_score_);
    endProblem();
}

bool CombatGame::skip() {
    if (!skipAllowed()) return false;
    endProblem();
    return true;
}

// Locks both players and stops key watching, so takeTurn refuses every press until the next
// newProblem. Scores are untouched.
void CombatGame::endProblem() {
    holder_ = CombatPlayer::none;
    started_ = false;
    p_locked_ = true;
    q_locked_ = true;
    steal_running_ = false;
    key_watching_ = false;
    problem_open_ = false;
    clock_ = CombatClock::hidden;
}

int CombatGame::score(CombatPlayer player) const {
    if (player == CombatPlayer::p) return p_score_;
    if (player == CombatPlayer::q) return q_score_;
    return 0;
}

bool CombatGame::locked(CombatPlayer player) const {
    if (player == CombatPlayer::p) return p_locked_;
    if (player == CombatPlayer::q) return q_locked_;
    // Nobody's key counts as locked.
    return true;
}

bool CombatGame::skipAllowed() const {
    // Allowed only while nobody answers, and either nobody has pressed yet or the steal time is
    // running.
    return problem_open_ && holder_ == CombatPlayer::none && (buzz_count_ == 0 || steal_running_);
}

bool CombatGame::gameOver() const { return p_score_ >= kWinningPoints || q_score_ >= kWinningPoints; }

std::string CombatGame::winnerName() const {
    return playerName(p_score_ < q_score_ ? CombatPlayer::q : CombatPlayer::p);
}

std::string CombatGame::clockCaption() const {
    switch (clock_) {
    case CombatClock::hidden: return {};
    case CombatClock::time_left: return CombatTexts::tr("Time Left %1").arg(seconds_left_).toStdString();
    case CombatClock::steal_time: return CombatTexts::tr("Steal Time %1").arg(seconds_left_).toStdString();
    }
    // Reached only for a value outside the enum's three cases.
    return {};
}

} // namespace zentaro
