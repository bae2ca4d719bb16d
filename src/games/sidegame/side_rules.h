#pragma once
// Rules the two side programs' game screens share, kept apart from any widget: the time
// bonus, the halving of a problem's score, the end-of-game test and the two-player combat
// game (buzzing in with P or Q, the answer and steal clocks, first to five points).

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

inline constexpr int kCombatWinningPoints = 5;

enum class Player { P, Q };
inline Player otherPlayer(Player p) { return p == Player::P ? Player::Q : Player::P; }
inline char playerLetter(Player p) { return p == Player::P ? 'P' : 'Q'; }

// What a miss (a wrong answer or a time-out) leads to.
enum class MissOutcome {
    steal_open,   // first buzz of the problem: the other player may steal
    problem_over, // second buzz: the right answer is shown, "Next Problem" waits
};

// One combat game's points and the state of the problem in play. At most two buzz-ins per
// problem, one per player; a player who missed, or who waits while the other answers,
// may not buzz (their labels are grey).
class CombatRules {
public:
    CombatRules(int answer_limit, int steal_time_limit)
        : answer_limit(answer_limit), steal_time_limit(steal_time_limit) {}

    int p_score = 0;
    int q_score = 0;
    bool p_answering = false;
    bool q_answering = false;
    int buzz_count = 0;
    double buzz_time = 0.0;
    int answer_limit;
    int steal_time_limit;
    bool steal_running = false;
    double steal_start_time = 0.0;

    // A new problem: nobody answering, both may buzz, no steal clock.
    void startProblem();
    // Nobody may buzz any more in this problem (solved, shown or skipped).
    void closeProblem();

    bool mayBuzz(Player p) const { return p == Player::P ? p_may_buzz_ : q_may_buzz_; }
    bool answering(Player p) const { return p == Player::P ? p_answering : q_answering; }
    bool anyoneAnswering() const { return p_answering || q_answering; }
    // The answering player; P when nobody is (ask anyoneAnswering first).
    Player answeringPlayer() const { return q_answering ? Player::Q : Player::P; }
    int score(Player p) const { return p == Player::P ? p_score : q_score; }

    // A buzzer key: counts only for a player who may buzz and is not answering already.
    bool buzz(Player p, double now);

    // Whole seconds since buzzing in, rounded half to even; the answer clock shows
    // answer_limit minus this, and the answer times out once it exceeds answer_limit.
    int answerSeconds(double now) const;
    int answerSecondsLeft(double now) const { return answer_limit - answerSeconds(now); }
    bool answerTimedOut(double now) const { return anyoneAnswering() && answerSeconds(now) > answer_limit; }

    int stealSeconds(double now) const;
    int stealSecondsLeft(double now) const { return steal_time_limit - stealSeconds(now); }
    bool stealTimedOut(double now) const { return steal_running && stealSeconds(now) > steal_time_limit; }

    // The answering player was right: one point; the problem is over.
    void answeredRight();
    // The answering player missed: minus one point (scores may go below zero).
    MissOutcome missed(double now);
    // The steal time ran out, or "Skip Problem": nobody's points change.
    void stealExpired() { closeProblem(); }

    bool gameWon() const { return p_score >= kCombatWinningPoints || q_score >= kCombatWinningPoints; }
    // The winner's name on the game-over panel: P unless P has fewer points than Q.
    Player winner() const { return p_score < q_score ? Player::Q : Player::P; }

private:
    bool p_may_buzz_ = true;
    bool q_may_buzz_ = true;
    void setMayBuzz(Player p, bool on) { (p == Player::P ? p_may_buzz_ : q_may_buzz_) = on; }
    void addPoints(Player p, int d) { (p == Player::P ? p_score : q_score) += d; }
};

} // namespace zentaro
