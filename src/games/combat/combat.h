#pragma once
#include <string>

// The two-player game of all three programs: whose turn it is, the answer clocks and the
// points. No widgets and no timers: the screen calls in with the time of its clock and
// shows what this says. The puzzles run a start clock (key press to first pick) and a finish
// clock; the side games run one answer clock from the key press (CombatOptions).
//
//   CombatGame game;
//   game.newProblem();                       // key watching on, both players may press
//   game.takeTurn(game.playerOfKey(u'p'), now);
//   game.firstPick(now);                     // the finish clock starts
//   CombatTick t = game.tick(now, false);    // timeouts and the end of the steal time

namespace zentaro {

enum class CombatPlayer { none, p, q };

// What the last clock tick did.
enum class CombatEvent {
    none,
    turn_timed_out,  // the holder lost a point for being too slow (then steal or problem over)
    steal_expired,   // nobody stole: the problem ended unanswered
};

// What becomes of a problem after a failed turn.
enum class AfterFailedTurn { steal_offered, problem_over };

struct CombatTick {
    CombatEvent event = CombatEvent::none;
    CombatPlayer player = CombatPlayer::none;      // who timed out
    AfterFailedTurn after = AfterFailedTurn::problem_over;
};

// The clock the status bar shows.
enum class CombatClock { hidden, time_left, steal_time };

// The clocks of one program's combat. The defaults are the puzzles'.
struct CombatOptions {
    int start_time_limit = 8;    // key press to the first pick (with no first-pick clock: to the answer)
    int finish_time_limit = 40;  // first pick to the right answer
    int steal_time_limit = 15;   // the other player's time to press after a failed turn
    // False: one answer clock runs from the key press; a pick does not restart it.
    bool first_pick_clock = true;
};

class CombatGame {
public:
    static constexpr int kStartTimeLimit = CombatOptions{}.start_time_limit;
    static constexpr int kFinishTimeLimit = CombatOptions{}.finish_time_limit;
    static constexpr int kStealTimeLimit = CombatOptions{}.steal_time_limit;
    static constexpr int kWinningPoints = 5;

    CombatGame() = default;
    explicit CombatGame(const CombatOptions& options) : options_(options) {}
    const CombatOptions& options() const { return options_; }

    // 'p'/'P' and 'q'/'Q'; every other character is nobody's key.
    static CombatPlayer playerOfKey(char16_t key);
    static CombatPlayer other(CombatPlayer player);
    // "Player P" or "Player Q".
    static std::string playerName(CombatPlayer player);
    // 'P' or 'Q'.
    static char playerLetter(CombatPlayer player) { return player == CombatPlayer::q ? 'Q' : 'P'; }

    // A new problem: nobody holds the turn, both may press, keys are watched.
    void newProblem();

    // A key press by `player`: takes the turn when keys are watched and he is neither
    // locked out nor already answering. False (and nothing changed) otherwise.
    bool takeTurn(CombatPlayer player, double now);

    // An accepted pick by the turn holder; the first of his turn starts the finish clock.
    void firstPick(double now);

    // Every slow-clock tick. `step_error_waiting`: a rejected step waits for its click, and
    // the finish clock stands still meanwhile.
    CombatTick tick(double now, bool step_error_waiting);

    // The holder answered wrongly (a rejected step clicked, a wrong claim): one point less,
    // then the steal offer when the other player has not had a turn, else the problem is over.
    AfterFailedTurn failTurn(double now);

    // The holder's answer was right: one point more; the problem is over.
    void scorePoint();

    // "Skip Problem" (before the first key press or during the steal time): the problem
    // ends unanswered. False when skipping is not possible now.
    bool skip();
    // The right answer is shown without anyone having answered it (the steal time ran out,
    // a skip, the second failed turn): nobody may press any more.
    void closeProblem() { endProblem(); }

    // Reads.
    int score(CombatPlayer player) const;
    CombatPlayer holder() const { return holder_; }
    bool answering() const { return holder_ != CombatPlayer::none; }
    bool started() const { return started_; }
    bool locked(CombatPlayer player) const;  // his labels are grey: no turn at this problem
    bool keyWatching() const { return key_watching_; }
    bool stealRunning() const { return steal_running_; }
    bool problemOpen() const { return problem_open_; }
    int buzzCount() const { return buzz_count_; }
    bool skipAllowed() const;
    bool gameOver() const;
    // The winner's name for the game-over picture: "Player Q" when P has fewer points, else
    // "Player P".
    std::string winnerName() const;

    // The clock as the last tick left it, never below 0.
    CombatClock clock() const { return clock_; }
    int secondsLeft() const { return seconds_left_; }
    // "Time Left 7", "Steal Time 15", or empty while no clock runs.
    std::string clockCaption() const;

private:
    void endProblem();

    CombatOptions options_;
    int p_score_ = 0;
    int q_score_ = 0;
    CombatPlayer holder_ = CombatPlayer::none;
    bool started_ = false;
    bool p_locked_ = false;
    bool q_locked_ = false;
    double buzz_time_ = 0.0;
    double first_pick_time_ = 0.0;
    int buzz_count_ = 0;
    bool steal_running_ = false;
    double steal_start_time_ = 0.0;
    bool key_watching_ = false;
    bool problem_open_ = false;
    CombatClock clock_ = CombatClock::hidden;
    int seconds_left_ = 0;
};

// Whole seconds from `start` to `now` (seconds since midnight), rounded halves to even; a
// span across midnight counts the time actually passed.
int combatElapsedSeconds(double start, double now);

} // namespace zentaro
