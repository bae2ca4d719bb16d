#pragma once
#include "games/puzzles/puzzle_game.h"
#include "ui/boards/puzzles/puzzle_board_view.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"

namespace zentaro {

// The numbers and step rows of a puzzle board as the step entry leaves them: what a pick, a
// refusal, a move, a worked step, its verdict and an undo look like, the flask's pops and
// the program's own steps on five numbers. The game decides each; this only draws.
class PuzzleStepsView {
public:
    PuzzleStepsView(PuzzleBoardView& view, const PuzzleScreenTable& table, const PuzzleGame& game)
        : view_(view), table_(table), game_(game) {}

    // The k-th pop of the flask: a given number, or (after the last of them) the target.
    void drawReveal(int k);
    // A refused pick in the table's words (some refusals have none).
    void drawRefusal(Refusal why);
    // A taken pick: the number turns used and its copy stands in the row while the move runs.
    void drawPick(int step, int source, bool second);
    // The whole step is undone; the player starts it again from its first number.
    void unevenDivisionRefused(int step, int source, int first_source);
    // A picked number leaves its place (the first fast tick of its move).
    void drawMoveStart(int step, int source, bool second);
    // The first operand arrived: the operation choices and Erase.
    void finishFirstOperandMove(int step, int source);
    // The second operand arrived: the step's numbers in the order worked, its answer green.
    void drawWorked(int step, int source);
    void announceWorked(int step);
    // A good step that does not yet solve the problem: the next row opens.
    void drawAccepted(int step);
    // A wrong step waits for its click (two players: in the words that end the turn).
    void drawRejected(int step, bool two_players);
    // A step undone by the step entry: `before` is the row as it stood.
    void drawUndo(int step, const PuzzleRow& before, bool by_erase);
    // Five numbers: the program's steps written into rows 3 and 4 before they are played.
    void prepareReplay();
    // One slow-clock tick of the program playing a step.
    void drawReplayStage(int step, ReplayStage stage);

private:
    PuzzleBoardView& view_;
    const PuzzleScreenTable& table_;
    const PuzzleGame& game_;
};

} // namespace zentaro
