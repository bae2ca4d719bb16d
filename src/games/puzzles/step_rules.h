#pragma once
#include "games/puzzles/board.h"

// One step the player builds: two picked numbers and an operation. The rules here are
// the same on every screen; judging the step is reachability.h.

namespace zentaro {

enum class Operation { add = 1, subtract = 2, multiply = 3, divide = 4 };

// A number on the board and where it came from. `source` is the screen's source index:
// 0..N-1 the given-number squares (letters A, B, ...), N the first step's answer, N+1
// the second step's answer; threeDS's program-played third answer is N+2.
struct Operand {
    int value = 0;
    int source = -1;
};

int firstAnswerSource(Screen screen);   // N
int secondAnswerSource(Screen screen);  // N + 1
int thirdAnswerSource(Screen screen);   // N + 2
// "A".."E" for a given-number square; 0 for a step answer.
char sourceLetter(Screen screen, int source);

// Subtraction and division are order-sensitive: the larger number goes first.
constexpr bool isOrderSensitive(Operation op) { return op == Operation::subtract || op == Operation::divide; }

// The check on the second pick of a division step: the larger number must be a whole
// multiple of the smaller. A 0 on either side is refused the same way (nothing is ever
// divided by zero; 0 can only come from an earlier difference of equal numbers).
bool divisionPickAllowed(int first_operand, int second_operand);

struct WorkedStep {
    Operand first;
    Operation operation = Operation::add;
    Operand second;
    int answer = 0;
    bool swapped = false;  // the operands changed places (play "drop2.wav")
};

// The step as the board shows it: for a subtraction or division whose first operand is
// the smaller, the operands are swapped; then the answer. A division that the even-
// division check would refuse yields the invalid marker -1000 instead of a quotient.
WorkedStep workStep(Operand first, Operation operation, Operand second);

// threeD4 and threeDS draw an operand or answer above 99 at 20 points instead of 30.
int stepLabelPoints(int value);

} // namespace zentaro
