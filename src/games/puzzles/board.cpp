/*
 * Maps a game_code to its screen and level and back, and gives each screen's fixed facts: how many
 * numbers it shows, how many steps the player enters, and how its recorded shapes are labelled.
 */
#include "games/puzzles/board.h"

#include <algorithm>

namespace zentaro {

namespace {
int clampedCode(int game_code) { return std::clamp(game_code, kMinGameCode, kMaxGameCode); }
} // namespace

Screen screenOf(int game_code) {
    const int code = clampedCode(game_code);
    if (code <= 4) return Screen::threeDM;
    if (code <= 8) return Screen::threeD4;
    return Screen::threeDS;
}

// Example: game_code 7 gives (7 - 1) % 4 + 1 = 3, which is level 3 of threeD4.
int levelInScreen(int game_code) { return (clampedCode(game_code) - 1) % 4 + 1; }

int gameCodeOf(Screen screen, int level) {
    const int base = screen == Screen::threeDM ? 0 : screen == Screen::threeD4 ? 4 : 8;
    // The level is clamped to 1..4 first, so threeDS with level 9 gives 8 + 4 = 12.
    return base + std::clamp(level, 1, 4);
}

int numberCount(Screen screen) {
    switch (screen) {
    case Screen::threeDM: return 3;
    case Screen::threeD4: return 4;
    case Screen::threeDS: return 5;
    }
    return 3;
}

int stepsEntered(Screen screen) { return screen == Screen::threeD4 ? 3 : 2; }

bool hasUnsolvableProblems(int game_code) {
    // Compares the unclamped code, so any code outside 1..12 gives false.
    return game_code == 3 || game_code == 4 || game_code == 7 || game_code == 8;
}

std::string_view shapeLabel(Screen screen, int shape) {
    switch (screen) {
    case Screen::threeDM: return {};
    case Screen::threeD4:
        if (shape == 1) return "(AB-C-D)";
        if (shape == 2) return "(AB-CD)";
        return {};
    case Screen::threeDS:
        // Shape 2, the straight chain, is never recorded, but it still gets the same label as
        // shape 1.
        if (shape == 1 || shape == 2) return "(AB-C)";
        if (shape == 3 || shape == 4) return "(AB-CD)";
        return {};
    }
    return {};
}

} // namespace zentaro
