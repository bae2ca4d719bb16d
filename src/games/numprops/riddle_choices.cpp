#include "games/numprops/riddle_choices.h"

namespace zentaro {

int riddleChoiceStep(int correct_answer) { return 1 + correct_answer / 20; }

RiddleChoices buildRiddleChoices(int correct_answer, Random& random) {
    RiddleChoices c;
    c.choice_step = riddleChoiceStep(correct_answer);
    // A place is redrawn while the run would pass 99. Place 5 always fits an answer of at most
    // 99, so after many refused draws (only a broken generator gets there) it is taken outright.
    constexpr int kDrawsBeforeLastPlace = 200;
    for (int attempt = 0;; ++attempt) {
        c.answer_position = attempt < kDrawsBeforeLastPlace ? 1 + static_cast<int>(5 * random.next()) : 5;
        if (correct_answer - c.answer_position + 1 < 0) c.answer_position = 1;
        for (int k = 1; k <= 5; ++k) {
            c.choice_values[static_cast<std::size_t>(k - 1)] =
                correct_answer + (k - c.answer_position) * c.choice_step;
        }
        if (c.choice_values[4] <= kLargestRiddleAnswer || attempt >= kDrawsBeforeLastPlace) break;
    }
    return c;
}

} // namespace zentaro
