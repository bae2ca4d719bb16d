/*
 * Turns a warm-up game code into the texts the screen and a screen reader show, and works out the
 * time bonus per problem, the end-of-game test and the pixel places of a chalk-board row. Every
 * visible text goes through WarmupGameTexts::tr, so it follows the loaded translation, and leaves
 * as a UTF-8 std::string. The functions keep no state, so they can be called in any order.
 */
#include "games/warmups/warmup_rules.h"

#include "games/puzzles/game_texts.h"
#include "games/puzzles/combine.h"
#include "core/rounding.h"
#include "games/warmups/warmup_generator.h"

#include <QStringList>

#include <algorithm>

namespace zentaro {

// Any code outside -5..0 falls to the plain "Warm-up Game" title rather than failing.
std::string warmupGameTitle(int game_code) {
    switch (game_code) {
    case kAdvancedWarmup: return WarmupGameTexts::tr("Advanced Warm-up Game").toStdString();
    case kIntermediateWarmup: return WarmupGameTexts::tr("Intermediate Multiple Choice Warm-up Game").toStdString();
    case kAdditionWarmup: return WarmupGameTexts::tr("Basic Multiple Choice Warm-up Game - Addition").toStdString();
    case kSubtractionWarmup:
        return WarmupGameTexts::tr("Basic Multiple Choice Warm-up Game - Subtraction").toStdString();
    case kMultiplicationWarmup:
        return WarmupGameTexts::tr("Basic Multiple Choice Warm-up Game - Multiplication").toStdString();
    case kDivisionWarmup: return WarmupGameTexts::tr("Basic Multiple Choice Warm-up Game - Division").toStdString();
    default: return WarmupGameTexts::tr("Warm-up Game").toStdString();
    }
}

std::string warmupWindowTitle(int game_code, const std::string& first_name) {
    return WarmupGameTexts::tr("Zentaro - Math Edition / %1 / %2 Playing")
        .arg(QString::fromStdString(warmupGameTitle(game_code)), QString::fromStdString(first_name))
        .toStdString();
}

// Intermediate (-1), advanced (0) and any unknown code all share the four-operation line.
std::string warmupInstruction(int game_code) {
    switch (game_code) {
    case kAdditionWarmup: return WarmupGameTexts::tr("Use addition to solve.").toStdString();
    case kSubtractionWarmup: return WarmupGameTexts::tr("Use subtraction to solve.").toStdString();
    case kMultiplicationWarmup: return WarmupGameTexts::tr("Use multiplication to solve.").toStdString();
    case kDivisionWarmup: return WarmupGameTexts::tr("Use division to solve.").toStdString();
    default:
        return WarmupGameTexts::tr("Use addition, subtraction, multiplication, or division  to solve.").toStdString();
    }
}

// Advanced 0 gives 3 and intermediate -1 gives 2. Every basic code gives 1 or less (-2 gives 1, -5
// gives -2), and std::max raises that to 1.
int warmupLevel(int game_code) { return std::max(1, game_code + 3); }

// The codes match basicOperation and operationOfValue: 1 plus, 2 minus, 3 times, 4 divide. 0 or
// any other value gives an empty sign.
const char* operationSign(int op) {
    switch (op) {
    case 1: return "+";
    case 2: return "-";
    case 3: return "x";
    case 4: return "/";
    default: return "";
    }
}

std::string warmupProblemSpoken(const WarmupProblem& p) {
    const QString first = QString::number(p.first_number);
    const QString second = QString::number(p.second_number);
    // This is non-zero only for basic codes, and that alone selects the question that names an
    // operation.
    const int op = basicOperation(p.game_code);
    QStringList choices;
    for (int value : p.choice_values) choices << QString::number(value);
    const QString question = op != 0
                                 ? WarmupGameTexts::tr("%1 %2 %3 equals what?").arg(first, spokenOperation(op), second)
                                 : WarmupGameTexts::tr("%1 and %2.").arg(first, second);
    return WarmupGameTexts::tr("%1 %2 Choices: %3.")
        .arg(question, QString::fromStdString(warmupInstruction(p.game_code)), choices.join(QStringLiteral(", ")))
        .toStdString();
}

int warmupTimeBonus(double elapsed_seconds) {
    // A negative time counts as 0, so the largest bonus is 1.25 x 22 = 27.5, which rounds half to
    // even to 28.
    const double t = elapsed_seconds > 0.0 ? elapsed_seconds : 0.0;
    if (!(t < kWarmupBonusWindow)) return 0;
    // For example, t = 10 gives 1.25 x 12 = 15, while t = 21.6 gives 0.5, which rounds to the even
    // 0.
    return static_cast<int>(roundHalfEven(1.25 * (kWarmupBonusWindow - t)));
}

bool warmupGameOver(const WarmupProgress& p) {
    // A time trial ends on whole seconds alone, however many problems were started.
    if (p.time_trial) return p.trial_elapsed_seconds >= p.trial_seconds;
    return p.problems_started >= kWarmupProblems;
}

// For row 3, first number 7 and answer 12: the row is odd, so top is 130, and it sits in the right
// column, so first_left is 370 + 16 = 386 and answer_left is 515.
ChalkRowPlaces chalkRowPlaces(int row, int first_number, int answer) {
    const bool right = row >= 2;
    ChalkRowPlaces p;
    p.top = row % 2 == 0 ? 89 : 130;
    const int base = right ? 370 : 53;
    p.first_left = base + (first_number < 10 ? 16 : 0);
    p.sign_left = right ? 417 : 100;
    p.second_left = right ? 448 : 131;
    p.equal_left = right ? 484 : 167;
    p.answer_left = (right ? 515 : 198) + (answer < 10 ? 16 : 0);
    return p;
}

} // namespace zentaro
