// What of a puzzle game takes turns with the player: the program's third and
// fourth step on five numbers, and the two players of a combat game.
#include "games/puzzles/puzzle_game.h"

namespace zentaro {

// ---------------------------------------------------------------------------------------
// Five numbers: the program's third and fourth step

PuzzleEvents PuzzleGame::showReplayStep() {
    PuzzleEvents out;
    if (state_ != PuzzleState::replay_offered || !replay_plan_) return out;
    addSound(out, Cue::click);
    replaying_step_ = replay_next_;
    replay_next_ = replay_next_ == 3 ? 4 : 3;
    replay_stage_ = ReplayStage::first_operand;
    state_ = PuzzleState::replaying;
    return out;
}

// One slow tick of the program playing a step: the first operand, the operation, the
// second operand, the sources used, then the answer.
void PuzzleGame::replayTick(PuzzleEvents& out) {
    const int step = replaying_step_;
    const WorkedStep& w = step == 3 ? replay_plan_->third : replay_plan_->fourth;
    PuzzleRow& row = steps_.row(step);
    auto use = [&](int source) {
        if (source < 0 || source >= steps_.sourceCount()) return;
        steps_.at(source).available = steps_.at(source).pickable = false;
        addSound(out, Cue::whoosh);
    };
    out.push_back(PuzzleEvent{PuzzleEventKind::replay_stage, step, static_cast<int>(replay_stage_)});
    switch (replay_stage_) {
    case ReplayStage::first_operand:
        addSound(out, Cue::drop);
        row.titled = true;
        row.first = w.first;
        replay_stage_ = ReplayStage::operation;
        return;
    case ReplayStage::operation:
        use(w.first.source);
        row.operation = static_cast<int>(w.operation);
        replay_stage_ = ReplayStage::second_operand;
        return;
    case ReplayStage::second_operand:
        addSound(out, Cue::drop);
        row.second = w.second;
        replay_stage_ = ReplayStage::sources_used;
        return;
    case ReplayStage::sources_used:
        use(w.second.source);
        replay_stage_ = ReplayStage::answer;
        return;
    case ReplayStage::answer: break;
    }
    PuzzleSource& a = steps_.at(steps_.answerSource(step));
    a.value = w.answer;
    a.shown = a.available = true;
    a.pickable = false;
    replaying_step_ = 0;
    if (step == 3) {
        addSound(out, Cue::tada);
        state_ = PuzzleState::replay_offered;
        out.push_back(PuzzleEvent{PuzzleEventKind::replay_offered, 4});
    } else {
        afterReplay(out);
    }
}

// ---------------------------------------------------------------------------------------
// The two-player game

PuzzleEvents PuzzleGame::buzz(CombatPlayer player) {
    PuzzleEvents out;
    if (!combatGame() || !combat_.takeTurn(player, clock_.secondsSinceMidnight())) return out;
    steps_.claim_locked = false;
    // While the numbers still pop out of the flask the end of the presentation points them.
    if (!presentation_.running())
        for (int i = 0; i < steps_.numberCount(); ++i)
            if (steps_.green(i)) steps_.at(i).pickable = true;
    PuzzleEvent e{PuzzleEventKind::turn_taken};
    e.player = player;
    out.push_back(e);
    return out;
}

PuzzleEvents PuzzleGame::skip() {
    PuzzleEvents out;
    if (!combatGame() || state_ != PuzzleState::answering || !combat_.skipAllowed()) return out;
    addSound(out, Cue::click);
    combat_.skip();
    combatUnanswered(out);
    return out;
}

// A turn lost (too slow, a wrong step clicked away, a wrong claim): the steal offer or
// the end of the problem.
void PuzzleGame::combatFailed(PuzzleEvents& out, CombatPlayer player, AfterFailedTurn after, bool timed_out) {
    for (int i = 0; i < steps_.numberCount(); ++i) steps_.at(i).pickable = false;
    PuzzleEvent e{PuzzleEventKind::turn_failed};
    e.player = player;
    e.timed_out = timed_out;
    e.value = static_cast<int>(after);
    out.push_back(e);
    if (after == AfterFailedTurn::problem_over) {
        combatUnanswered(out);
        return;
    }
    if (steps_.claims_offered) {
        steps_.claim_shown = true;
        steps_.claim_locked = true;
    }
}

void PuzzleGame::combatUnanswered(PuzzleEvents& out) {
    stopClock();
    steps_.problemUnanswered();
    state_ = PuzzleState::problem_over;
    out.push_back(PuzzleEvent{PuzzleEventKind::problem_unanswered});
}

} // namespace zentaro
