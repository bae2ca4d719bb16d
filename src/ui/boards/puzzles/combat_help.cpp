/*
 * Supplies the Combat instructions as one translatable text and builds the help window that shows
 * it. The text is looked up in the PuzzleBoardTexts translation context, so a translation must use
 * that context and the exact source string.
 */
#include "ui/boards/puzzles/combat_help.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "ui/help/help_screens.h"

namespace zentaro {

QString combatInstructionsText() {
    // Paragraphs are separated by blank lines ("\n\n"). Any change to this wording becomes a new
    // source string for translators.
    return PuzzleBoardTexts::tr(
        "Combat is a race for two players at one keyboard, Player P and Player Q.  Both look at the same "
        "problem, and the first player to reach 5 points wins.\n\n"
        "As soon as you see a solution, press your key: Player P presses the \"P\" key and Player Q presses "
        "the \"Q\" key.  The first key pressed takes the turn; the other player's key does nothing until "
        "the turn is over.  Nobody can click a number before pressing his key.\n\n"
        "Once you hold the turn you have 8 seconds to click the first number of your solution, and then "
        "40 seconds to finish it.  The clock stands still while a wrong step waits for you to click it.  "
        "The seconds left are shown in the box beside the numbers and at the bottom of the screen.\n\n"
        "A right answer, or a right UNSOLVABLE claim, wins you a point.  A wrong answer, a wrong claim or "
        "running out of time costs you a point, and points can go below zero.\n\n"
        "Stealing: when the first player fails, the other player has 15 seconds to press his key and try "
        "the same problem.  If he does not, or if he fails too, the first step of a solution is shown and "
        "the problem is over.\n\n"
        "Skip Problem: before either player has pressed his key, or during the steal time, you may click "
        "\"Skip Problem\" to end the problem.  Nobody's points change.\n\n"
        "The game ends when a player reaches 5 points.  Click \"Play Again\" for a new game.  Combat games "
        "are not written into the players' score history.");
}

QWidget* makeCombatHelpWindow(ShellContext& context) {
    // The window's object name and title are fixed here, and the title is translated in the same
    // context as the body.
    auto* w =
        new HelpWindow(context, "combat_instructions_form", PuzzleBoardTexts::tr("Combat Game Instructions"), 760);
    // All the paragraphs go in as one block named "Label1", set in the help body font. The blank
    // lines inside the text do the separating.
    w->addParagraph("Label1", combatInstructionsText(), helpBodyFont());
    w->finish(false);
    return w;
}

} // namespace zentaro
