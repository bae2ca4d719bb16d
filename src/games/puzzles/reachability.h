#pragma once
#include "games/puzzles/board.h"
#include "games/puzzles/step_rules.h"

#include <optional>
#include <span>
#include <string>

// Judging a step the player has just worked out. Every step but the last is on track
// when the numbers then left can still be combined (combine_full, one pair at a time)
// into the target; the last step is right when its answer is the target. The search
// order is fixed, because the first way found is what the hints show:
//  - threeD4/threeDS after step 1: the second hint ("HINT  ..."), built from that way;
//  - threeDS after step 2: the program's own third and fourth step.
// Each search runs twice: first with intermediate values kept near 50 (only to pick a
// friendly way for the hint), then without limit; the verdict is that of the second.

namespace zentaro {

// threeDS: the two steps the program plays after the player's second step (offered with
// "SEE THIRD STEP " when no wrong answer was given in the problem). Operands carry their
// sources, so the screen knows which squares to darken and use; the third answer has
// source thirdAnswerSource. In both steps the larger number is already first.
struct ReplayPlan {
    WorkedStep third;
    WorkedStep fourth;
};

struct StepVerdict {
    bool on_track = false;             // accepted (on the last step: the target is reached)
    bool solves_problem = false;       // on track and the problem is solved by it
    std::string second_hint;           // threeD4/threeDS step 1 when on track
    std::optional<ReplayPlan> replay;  // threeDS step 2 when on track
};

// `step` is 1-based; `worked` is the step as workStep returned it (operands after any
// swap). `others` are the numbers still available besides the new answer (green given
// squares and green step answers), in any order. At step 1 the operands are given squares
// (sources 0..N-1), so the second hint can name them by letter.
// Which test applies:
//   threeDM  step 1: {answer, the number left} can make the target; step 2: answer == target
//   threeD4  step 1: three numbers (+ second hint); step 2: two numbers; step 3: answer == target
//   threeDS  step 1: four numbers (+ second hint); step 2: three numbers (+ replay), which
//            solves the problem
// An `others` list of an unexpected size is judged by the plain search, without hints.
StepVerdict judgeStep(Screen screen, int step, const WorkedStep& worked, std::span<const Operand> others,
                      int target_number);

// Whether some way of combining all `numbers` with combine_full, in any pairing and
// without limits, ends at `target` (one number: it is the target).
bool canReachTarget(std::span<const int> numbers, int target);

} // namespace zentaro
