/*
 * Numbers the operand sources and works out one step of a problem. Given squares have sources
 * 0..N-1 and are the only ones with letters. The step answers take sources N, N+1 and N+2.
 * workStep puts the larger operand first for an order-sensitive operation and records the swap. A
 * division that divisionPickAllowed rejects gets kInvalidResult.
 */
#include "games/puzzles/step_rules.h"

#include "games/puzzles/combine.h"

#include <utility>

namespace zentaro {

int firstAnswerSource(Screen screen) { return numberCount(screen); }
int secondAnswerSource(Screen screen) { return numberCount(screen) + 1; }
int thirdAnswerSource(Screen screen) { return numberCount(screen) + 2; }

char sourceLetter(Screen screen, int source) {
    return source >= 0 && source < numberCount(screen) ? static_cast<char>('A' + source) : '\0';
}

bool divisionPickAllowed(int first_operand, int second_operand) {
    const int a = first_operand;
    const int b = second_operand;
    // Both operands must be positive, and the larger must be a multiple of the smaller, in either
    // order: 12 and 4 pass, 12 and 5 fail, 7 and 7 pass.
    if (a <= 0 || b <= 0) return false;
    if (b < a && a % b > 0) return false;
    if (a < b && b % a > 0) return false;
    return true;
}

WorkedStep workStep(Operand first, Operation operation, Operand second) {
    WorkedStep step;
    if (isOrderSensitive(operation) && first.value < second.value) {
        std::swap(first, second);
        step.swapped = true;
    }
    step.first = first;
    step.operation = operation;
    step.second = second;
    const int a = first.value;
    const int b = second.value;
    switch (operation) {
    case Operation::add: step.answer = a + b; break;
    case Operation::subtract: step.answer = a - b; break;
    case Operation::multiply: step.answer = a * b; break;
    case Operation::divide: step.answer = divisionPickAllowed(a, b) ? a / b : kInvalidResult; break;
    }
    return step;
}

int stepLabelPoints(int value) { return value > 99 ? 20 : 30; }

} // namespace zentaro
