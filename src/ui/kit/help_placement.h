#pragma once
class QRect;
class QWidget;

namespace zentaro {

// Moves a help or glossary window that is about to open beside the game window `game`
// where the screen has room, otherwise to an edge of the screen where it hides as little
// of the game's answers as it can.
void placeBesideGame(QWidget* help, const QWidget* game);

// Where on `game` the player answers, in screen coordinates: its number and answer squares
// and x/y panels (shown or still to come), the start button, buttons, check boxes and answer
// box shown, or the whole window when there are none.
QRect answerAreaOf(const QWidget* game);

} // namespace zentaro
