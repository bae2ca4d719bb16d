#pragma once
#include "games/puzzles/puzzle_game.h"
#include "ui/boards/puzzles/puzzle_board_view.h"
#include "ui/boards/puzzles/puzzle_combat_view.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/boards/puzzles/puzzle_status_bar.h"
#include "ui/boards/puzzles/puzzle_steps_view.h"

#include <cstddef>

namespace zentaro {

class GameController;
class ShellContext;

// The end of a problem and of the game as a puzzle board shows it: the totals, the
// program's own steps on offer (five numbers), "Correct!", the bonus and game-over boxes
// when the game shows them, the results-log line and the start button's next caption.
class PuzzleEndView {
public:
    struct Parts {
        PuzzleStatusBar& status;
        PuzzleStepsView& steps;
        PuzzleCombatView& combat;
    };
    PuzzleEndView(PuzzleBoardView& view, const PuzzleScreenTable& table, const PuzzleGame& game,
                  ShellContext& context, GameController& controller, Parts parts)
        : view_(view), table_(table), game_(game), context_(context), controller_(controller), parts_(parts) {}

    // `events[from]` is the problem_solved: the last step reached the target (or a right
    // claim), or five numbers' step 2 passed; what follows it says what comes next.
    void drawSolved(const PuzzleEvents& events, std::size_t from);
    // Five numbers: after the program has shown step 4, as `events` from `from` say.
    void afterReplay(const PuzzleEvents& events, std::size_t from);

private:
    void finishProblem(const PuzzleEvents& events, std::size_t from);
    // The next problem or the end of the game, as `events` from `from` say.
    void drawNext(const PuzzleEvents& events, std::size_t from, const QString& next_caption);
    void showOverlay(Overlay which);
    void gameOver();

    PuzzleBoardView& view_;
    const PuzzleScreenTable& table_;
    const PuzzleGame& game_;
    ShellContext& context_;
    GameController& controller_;
    Parts parts_;
};

} // namespace zentaro
