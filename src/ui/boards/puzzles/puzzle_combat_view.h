#pragma once
#include "games/puzzles/puzzle_game.h"
#include "ui/boards/puzzles/puzzle_board_view.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"

namespace zentaro {

// The two-player game as a puzzle board shows it: the players' labels, borders and
// instructions, the answer clocks in the status bar, the skip button, a lost turn and a
// problem ended unanswered. The turns themselves are the game's (PuzzleGame::combat()).
class PuzzleCombatView {
public:
    PuzzleCombatView(PuzzleBoardView& view, const PuzzleScreenTable& table, const PuzzleGame& game)
        : view_(view), table_(table), game_(game) {}

    // Both players' points on their labels and in the status bar.
    void showScores();
    void newProblem();
    // End of the presentation: both players are asked for their key, unless one already
    // pressed it while the numbers were popping out.
    void problemShown();
    void turnTaken();
    // An accepted pick by the turn holder.
    void picked();
    // What a slow tick brought: a turn ran out, or the steal time; the clocks as they stand.
    void tick(const PuzzleEvents& events);
    // A turn lost: too slow (`clicked_away` false), or a rejected step clicked away or a
    // wrong no-solution claim.
    void turnFailed(const PuzzleEvent& failed, bool clicked_away);
    // Every player still asked for his key is told the problem is over.
    void lockWaiting();
    // Nobody answered: the first step shows and "Next Problem" waits.
    void endUnanswered();

private:
    void failLook(CombatPlayer player);
    void afterFail(AfterFailedTurn after);
    // After a failed turn nothing of it stays on the board: every row empty, every given
    // number green again (the next key press points them).
    void clearWholeBoard();

    PuzzleBoardView& view_;
    const PuzzleScreenTable& table_;
    const PuzzleGame& game_;
};

} // namespace zentaro
