#pragma once
#include "games/combat/combat.h"
#include "games/sidegame/side_game.h"

#include <QString>

namespace zentaro {

class SideGameScreen;

// The combat half of a side game screen: the buzzers, a right answer's point, a miss and
// the steal it may open, "Skip Problem", the answer shown when nobody got it, and the
// clocks and captions that go with them. The screen plays the model's combat events here;
// its board reports a player's answer through right() and miss().
class SideCombatFlow {
public:
    explicit SideCombatFlow(SideGameScreen& screen) : s_(screen) {}

    // A buzzer key (P or Q), while the buzzers listen.
    void buzzKey(CombatPlayer p);
    // The answering player's answer was right, or wrong.
    void right();
    void miss();
    // "Skip Problem".
    void skip();
    // What a click on an answer says while nobody is answering and the problem is live.
    QString waitingInstruction() const;

    // The model's combat events.
    void buzzedIn(CombatPlayer p);
    void turnFailed(const SideEvent& e);
    void endShownProblem(ShowReason reason, bool over);
    // Timer2: the clock that runs now (the answer clock, the steal clock) or none.
    void showClock();

private:
    void afterMiss(CombatPlayer p, AfterFailedTurn outcome, bool timed_out);
    // The top line after `missed` missed and the other player may steal.
    QString stealInstruction(CombatPlayer missed, bool timed_out) const;
    void updateCaptions();

    SideGameScreen& s_;
};

} // namespace zentaro
