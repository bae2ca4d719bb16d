#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The shared vocabulary of the puzzle logic: which screen and level a game_code means,
// and the recorded way to each value that the hints are built from.

namespace zentaro {

// The three puzzle screens, by how many numbers they give.
enum class Screen { threeDM, threeD4, threeDS };

inline constexpr int kMinGameCode = 1;
inline constexpr int kMaxGameCode = 12;
inline constexpr int kMaxTarget = 50;  // targets and recorded values are 1..50

// game_code 1-4 is threeDM, 5-8 threeD4, 9-12 threeDS. A game_code outside 1..12 is a
// caller's mistake; these functions clamp it so that nothing reads past a table.
Screen screenOf(int game_code);
int levelInScreen(int game_code);  // 1..4
int gameCodeOf(Screen screen, int level);

// N: the given numbers on the screen (3, 4 or 5).
int numberCount(Screen screen);
// Steps the player enters (threeDS: 2 of its 4, the program plays steps 3 and 4).
int stepsEntered(Screen screen);
// Levels 3 and 4 of threeDM and threeD4 (game_code 3, 4, 7, 8) give unsolvable problems.
bool hasUnsolvableProblems(int game_code);

// Letter of a slot (1-based, as in a record): 1 -> 'A', 2 -> 'B', ...
constexpr char slotLetter(int slot) { return static_cast<char>('A' + slot - 1); }

// One recorded way to a value, kept by the generator for the hints. `shape` 0 means
// that no way to the value was found. Slots are 1-based, operations 1..4 (add, subtract,
// multiply, divide). In every layout values[0], values[1] are the operands of step 1
// (slots indices[0], indices[1]), indices[2] its operation and values[2] its result.
//
// threeDM:  shape = pair code (1: A,B then C; 2: A,C then B; 3: B,C then A);
//           values (first, second, result); indices (slot, slot, operation).
// threeD4:  shape 1 "(AB-C-D)" ((first o second) o third) o fourth,
//           shape 2 "(AB-CD)" (first o second) o (third o fourth);
//           values (first, second, result, third, middle, fourth),
//           indices (i, j, p, k, q, l): q is the operation of the middle step.
// threeDS:  shape 1 "(AB-C)" ((i o j) o k) o (l o m): values (n_i, n_j, F, n_k, S, n_l, n_m, E),
//           indices (i, j, p, k, q, l, m, s);
//           shape 3 "(AB-CD)" ((i o j) o (k o l)) o m: values (n_i, n_j, F, n_k, n_l, G, H),
//           indices (i, j, p, k, l, q, s);
//           shape 4 "(AB-CD)" (i o j) o ((k o l) o m): values (n_i, n_j, F, n_k, n_l, G, n_m, K),
//           indices (i, j, p, k, l, q, m, s).
//           (The straight chain has shape code 2 and is never recorded.)
struct SolutionRecord {
    int shape = 0;
    std::array<std::int16_t, 8> values{};
    std::array<std::int8_t, 8> indices{};

    bool empty() const { return shape == 0; }
    int firstOperand() const { return values[0]; }
    int secondOperand() const { return values[1]; }
    int firstResult() const { return values[2]; }
    int firstSlot() const { return indices[0]; }
    int secondSlot() const { return indices[1]; }
    int firstOperation() const { return indices[2]; }
};

// "(AB-C-D)", "(AB-CD)", "(AB-C)"; empty for threeDM and for an empty record.
std::string_view shapeLabel(Screen screen, int shape);

} // namespace zentaro
