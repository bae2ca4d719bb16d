/*
 * Builds the text of the first hint from the SolutionRecord kept for the target. A translated
 * prefix is chosen by screen and combat flag, then the first step is spelled as two letters, an
 * operator and the result passed through signSlot. An unsolvable problem gets the no-solution text
 * instead. threeDM names the pair from the record's shape, and the other screens name it from the
 * record's slots.
 */
#include "games/puzzles/hints.h"

#include "games/puzzles/game_texts.h"
#include "games/puzzles/scoring.h"

namespace zentaro {

namespace {

std::string threeNumberHint(const SolutionRecord& record, std::string_view prefix) {
    const int a = record.firstOperand();
    const int b = record.secondOperand();
    // Shape 1 names A and B, shape 2 names A and C, and shape 3 names B and C. Any other shape
    // falls back to A and C.
    const int pair = record.shape;
    char first = pair == 3 ? 'B' : 'A';
    char second = pair == 1 ? 'B' : 'C';
    const int hi = a > b ? a : b;
    const int lo = a > b ? b : a;
    std::string_view op;
    int result = 0;
    switch (record.firstOperation()) {
    case 1: op = " + "; result = a + b; break;
    case 2: op = " - "; result = hi - lo; break;
    case 3: op = " X "; result = a * b; break;
    // A zero divisor yields 0 rather than dividing. Example: a=3, b=7, operation 2, shape 2 gives
    // result 4, and since b >= a the letters swap to read "C - A".
    default: op = " / "; result = lo != 0 ? hi / lo : 0; break;
    }
    // The larger number is named first for a difference or a quotient.
    if ((record.firstOperation() == 2 || record.firstOperation() == 4) && b >= a) std::swap(first, second);
    std::string text(prefix);
    text += first;
    text += op;
    text += second;
    text += " = ";
    text += signSlot(result);
    return text;
}

std::string sortedNumbersHint(const SolutionRecord& record, std::string_view prefix) {
    const int a = record.firstOperand();
    const int b = record.secondOperand();
    const int r = record.firstResult();
    const char l1 = slotLetter(record.firstSlot());
    const char l2 = slotLetter(record.secondSlot());
    // Tried in this order; the last that fits wins (2 and 4 giving 2 read "B / A").
    std::string step;
    if (r == a + b) step = std::string{l1} + " + " + l2;
    if (r == b - a) step = std::string{l2} + " - " + l1;
    if (r == b * a) step = std::string{l1} + " x " + l2;
    // The a > 0 test keeps a zero first operand from matching every result. Example: a=2, b=2, r=4
    // fits both the sum and the product, so the later product "x" wins.
    if (a > 0 && r * a == b) step = std::string{l2} + " / " + l1;
    return std::string(prefix) + step + " = " + signSlot(r);
}

} // namespace

// The lookup uses the same "PuzzleGameTexts" context as the QT_TRANSLATE_NOOP marks, so the
// English text serves as the key.
std::string hintWords(std::string_view english) {
    return QCoreApplication::translate("PuzzleGameTexts", std::string(english).c_str()).toStdString();
}

std::string firstHintPrefix(Screen screen, bool combat_game) {
    if (screen == Screen::threeDS) return hintWords(kFiveNumberHintPrefix);
    return hintWords(combat_game ? kCombatHintPrefix : kHintPrefix);
}

std::string firstHintText(Screen screen, const SolutionRecord& record, bool combat_game) {
    const std::string prefix = firstHintPrefix(screen, combat_game);
    // An empty record gives the bare prefix with no step.
    if (record.empty()) return prefix;
    if (screen == Screen::threeDM) return threeNumberHint(record, prefix);
    return sortedNumbersHint(record, prefix);
}

std::string firstHintFor(Screen screen, bool no_solution_problem, const SolutionRecord& target_record,
                         bool combat_game) {
    if (no_solution_problem) return hintWords(kNoSolutionHint);
    return firstHintText(screen, target_record, combat_game);
}

bool firstHintCostsPoints(int game_code) { return game_code != 1; }

} // namespace zentaro
