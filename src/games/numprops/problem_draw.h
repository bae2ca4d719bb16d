#pragma once
#include <optional>
#include <string>
#include <vector>

#include "games/numprops/clues.h"
#include "games/numprops/number_properties.h"
#include "games/numprops/riddle_choices.h"
#include "games/numprops/riddle_file.h"
#include "core/clock.h"
#include "core/random.h"

namespace zentaro {

// drawn_history: what each problem of the game drew, so a game does not repeat a number or a
// riddle. It grows with the game, however long. Once every value the draw may give has come up,
// a new round starts and the values may come again rather than the draw searching for ever.
class DrawHistory {
public:
    // values()[k - 1] is the value drawn for problem k (0 for a problem never drawn).
    const std::vector<int>& values() const { return values_; }
    void clear();

    // True when v was drawn for a problem of this round before problem_number.
    bool blocks(int v, int problem_number) const;
    void record(int problem_number, int v);
    // Problems before problem_number no longer block a draw.
    void startNewRound(int problem_number) { round_start_ = problem_number; }

private:
    std::vector<int> values_;
    int round_start_ = 1;
};

// One problem of the number-properties game.
struct PropertiesProblem {
    int drawn_value = 0;      // the number in the cube (levels one, two) or the riddle record (1-based)
    int square_cube_coin = 0; // 1: levels one and two want a number with three or more properties
    NumberProperties properties; // levels one and two
    int correct_answer = 0;      // riddle levels
    std::string riddle_text;
    std::optional<riddlegen::RiddleConditions> riddle_conditions; // riddle levels, when the file beside has them
    ClueList clues;              // riddle levels; shown on levels three, five and seven
    RiddleChoices choices;       // riddle levels; shown on levels three to eight
};

// Draws problem `problem_number` (from 1) of a game at game_code -1..7. Reseeds `random` from
// the clock first. Riddle levels draw from the records there are when the file holds fewer
// than the level's range. Nothing when the game_code is unknown or a riddle level has no riddles.
// When every square or cube has come up in a game, a coin that asks for one draws any fresh number.
std::optional<PropertiesProblem> drawPropertiesProblem(int game_code, int problem_number, DrawHistory& history,
                                                       const RiddleTable& riddles, Random& random,
                                                       const Clock& clock);

} // namespace zentaro
