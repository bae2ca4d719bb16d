#pragma once
#include <string>

// The rules of a warm-up game apart from the problems: its titles and instruction line,
// the time bonus, the end of the game and where the chalk board writes a solution.

namespace zentaro {

// "Basic Multiple Choice Warm-up Game - Addition" ... "Advanced Warm-up Game".
std::string warmupGameTitle(int game_code);
// "Zentaro - Math Edition / " + title + " / " + first name + " Playing".
std::string warmupWindowTitle(int game_code, const std::string& first_name);
// "Use addition to solve." ...
std::string warmupInstruction(int game_code);
// The level the status bar shows: 3 advanced, 2 intermediate, 1 basic.
int warmupLevel(int game_code);

// Sign of an operation as the chalk board writes it: "+", "-", "x", "/".
const char* operationSign(int op);

struct WarmupProblem;
// The problem as a screen reader says it once every choice is on the board: "10 plus 8
// equals what? Use addition to solve. Choices: 2, 16, 18, 80, 1." (a basic game names its
// operation; the others give the two numbers and their instruction).
std::string warmupProblemSpoken(const WarmupProblem& problem);

// 1.25 x (22 - t) rounded, halves to even, while t < 22 (28 at most); 0 after.
inline constexpr double kWarmupBonusWindow = 22.0;
int warmupTimeBonus(double elapsed_seconds);

inline constexpr int kWarmupProblems = 10;
inline constexpr int kWarmupTrialSeconds = 60;

// Where the game stands after a problem: ten problems, or the time trial's seconds used.
struct WarmupProgress {
    bool time_trial = false;
    int problems_started = 0;        // warmup_problem_count
    int trial_elapsed_seconds = 0;
    int trial_seconds = kWarmupTrialSeconds;
};
bool warmupGameOver(const WarmupProgress& progress);

// The time a time trial has used, kept to the fraction: whole seconds only would let a
// player who answers every problem within a second play on for ever.
struct TrialTime {
    double used = 0.0;
    void add(double seconds) { used += seconds > 0.0 ? seconds : 0.0; }
    int wholeSeconds() const { return static_cast<int>(used); }
};

// A chalk-board row's places, in pixels within the board: rows 0 and 1 the left column,
// 2 and 3 the right one; a value below 10 stands 16 pixels further right.
struct ChalkRowPlaces {
    int top = 0;
    int first_left = 0;
    int sign_left = 0;
    int second_left = 0;
    int equal_left = 0;
    int answer_left = 0;
};
ChalkRowPlaces chalkRowPlaces(int row, int first_number, int answer);

} // namespace zentaro
