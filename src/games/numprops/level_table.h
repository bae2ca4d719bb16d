#pragma once
#include <array>
#include <string_view>

namespace zentaro {

// What a level of the number-properties game shows and how it is answered.
enum class PropertiesProblemKind { ClassifyNumber, Riddle };
enum class PropertiesClues { None, Definitions, ClueList };
enum class PropertiesAnswerMode { CheckBoxes, FiveChoices, TypedNumber };

struct PropertiesLevel {
    int level;                 // 1..9 as the player sees it
    int game_code;             // level - 2
    std::string_view menu_caption;  // English; translated under kPropertiesLevelContext
    PropertiesProblemKind problem;
    int draw_range;            // numbers 1..99, or riddle records 1..draw_range
    PropertiesClues clues;
    PropertiesAnswerMode answer_by;
};

// The menu captions are marked for translation under this context.
inline constexpr const char* kPropertiesLevelContext = "PropertiesLevels";

inline constexpr int kFirstPropertiesGameCode = -1;
inline constexpr int kLastPropertiesGameCode = 7;

const std::array<PropertiesLevel, 9>& propertiesLevels();

// The level of a game_code, or nullptr outside -1..7.
const PropertiesLevel* propertiesLevelForGameCode(int game_code);

// draw_range of a game_code; 0 outside -1..7.
int propertiesDrawRange(int game_code);

} // namespace zentaro
