#pragma once
#include "games/puzzles/board.h"

#include <QtGlobal>

#include <string>
#include <string_view>

// The first hint (the first step of one solution, prepared when the problem is made)
// and the rules of the hint offers. The second hint and the program's third and fourth
// step on threeDS come out of the step judge (reachability.h), because the way it finds
// is the hint.

namespace zentaro {

// The English words; hintWords() gives them in the player's language.
inline constexpr std::string_view kHintPrefix = QT_TRANSLATE_NOOP("PuzzleGameTexts", "HINT    ");  // threeDM, threeD4
inline constexpr std::string_view kCombatHintPrefix = QT_TRANSLATE_NOOP("PuzzleGameTexts", "First step of problem:  ");
inline constexpr std::string_view kFiveNumberHintPrefix = QT_TRANSLATE_NOOP("PuzzleGameTexts", " HINT   ");  // threeDS
inline constexpr std::string_view kSecondHintPrefix = QT_TRANSLATE_NOOP("PuzzleGameTexts", "HINT  ");
inline constexpr std::string_view kNoSolutionHint =
    QT_TRANSLATE_NOOP("PuzzleGameTexts", "Oops - there is no solution!");

// One of the texts above as the player reads it.
std::string hintWords(std::string_view english);

// "HINT    ", "First step of problem:  " (combat, not on threeDS) or " HINT   ".
std::string firstHintPrefix(Screen screen, bool combat_game);

// The first hint of a solvable problem from the target's record, e.g. "HINT    B - A =  4":
// the larger number is named first for a difference or a quotient.
std::string firstHintText(Screen screen, const SolutionRecord& record, bool combat_game);

// The text of HINT_LABEL for a problem: kNoSolutionHint for an unsolvable one.
std::string firstHintFor(Screen screen, bool no_solution_problem, const SolutionRecord& target_record,
                         bool combat_game);

// Opening the first hint halves the score everywhere except threeDM level 1 (game_code 1).
// Opening the second hint always halves it.
bool firstHintCostsPoints(int game_code);

} // namespace zentaro
