/*
 * Holds the nine levels of the number-properties game in one fixed table, level one first, and
 * finds a level or its draw range by game code. A game code reaches its row by subtracting
 * kFirstPropertiesGameCode, so the rows must stay in game-code order, one row for each code from
 * -1 to 7.
 */
#include "games/numprops/level_table.h"

#include <QtGlobal>

namespace zentaro {

namespace {
using K = PropertiesProblemKind;
using C = PropertiesClues;
using A = PropertiesAnswerMode;

// Captions as stored, odd blanks included.
constexpr std::array<PropertiesLevel, 9> kLevels{{
    {1, -1, QT_TRANSLATE_NOOP("PropertiesLevels", "level one - classify numbers - with clues"), K::ClassifyNumber, 99, C::Definitions, A::CheckBoxes},
    {2, 0, QT_TRANSLATE_NOOP("PropertiesLevels", "level two - classify numbers - no clues"), K::ClassifyNumber, 99, C::None, A::CheckBoxes},
    {3, 1, QT_TRANSLATE_NOOP("PropertiesLevels", "level three - numbers 1 to 10 word problems with clues"), K::Riddle, 116, C::ClueList, A::FiveChoices},
    {4, 2, QT_TRANSLATE_NOOP("PropertiesLevels", "level four - numbers 1 to 10  word problems no clues"), K::Riddle, 116, C::None, A::FiveChoices},
    {5, 3, QT_TRANSLATE_NOOP("PropertiesLevels", "level five - numbers 1-25 word problems with clues"), K::Riddle, 361, C::ClueList, A::FiveChoices},
    {6, 4, QT_TRANSLATE_NOOP("PropertiesLevels", "level six- numbers 1-25 word problems no clues"), K::Riddle, 361, C::None, A::FiveChoices},
    {7, 5, QT_TRANSLATE_NOOP("PropertiesLevels", "level seven- numbers 1-100 word problems with clues"), K::Riddle, 1007, C::ClueList, A::FiveChoices},
    {8, 6, QT_TRANSLATE_NOOP("PropertiesLevels", "level eight- numbers 1-100 word problems no clues"), K::Riddle, 1007, C::None, A::FiveChoices},
    {9, 7, QT_TRANSLATE_NOOP("PropertiesLevels", "level nine - numbers 1-100 word problems fill in the blank"), K::Riddle, 1007, C::None, A::TypedNumber},
}};
} // namespace

// The whole table in level order, the same array that the game-code lookups index into.
const std::array<PropertiesLevel, 9>& propertiesLevels() { return kLevels; }

// The row index is game_code minus the first code: -1 gives row 0 (level one), and 7 gives row 8
// (level nine).
const PropertiesLevel* propertiesLevelForGameCode(int game_code) {
    // Codes outside -1..7 are refused here, so the index below never leaves the nine rows.
    if (game_code < kFirstPropertiesGameCode || game_code > kLastPropertiesGameCode) return nullptr;
    return &kLevels[static_cast<std::size_t>(game_code - kFirstPropertiesGameCode)];
}

int propertiesDrawRange(int game_code) {
    const PropertiesLevel* level = propertiesLevelForGameCode(game_code);
    // An unknown game code gives 0 instead of a range.
    return level ? level->draw_range : 0;
}

} // namespace zentaro
