#pragma once
#include "games/flask/flask_presentation.h"
#include "ui/kit/click_label.h"

#include <QLabel>
#include <QPixmap>
#include <QSize>

// Pictures the side programs' screens are built from, drawn in code (the clickable label and
// the pointers are the suite's, in shell/click_label.h).

#include <QCheckBox>

#include <array>
#include <utility>

class QFrame;

namespace zentaro {

// A check box whose screen-reader toggle clicks it, as the mouse and Space do: the game
// judges clicks, and Qt's own toggle action would tick the box without a click.
class ToggleClickBox final : public QCheckBox {
    Q_OBJECT
public:
    ToggleClickBox(const QString& text, QWidget* parent);
};

// The flask of both side games: the same neck window and squares; where the ten squares
// start, the neck line and how many steps a rise takes are each game's own.
using FlaskPlaces = std::array<std::pair<int, int>, 10>;
FlaskGeometry sideFlaskGeometry(int neck_top, int rise_steps, const FlaskPlaces& places);

// The two yellow frames round an answer square: the player's pick (puzzle_square_yellow) and
// the combat turn's (puzzle_square_yellow_combat). Hidden, silent for screen readers, and
// transparent to clicks, so the square under them is what a click reaches.
struct AnswerFrames {
    QFrame* pick = nullptr;
    QFrame* combat = nullptr;
};
AnswerFrames makeAnswerFrames(QWidget* board);

namespace side_pictures {
QPixmap plate(QSize size, const QColor& fill);
QPixmap correct(QSize size);   // the big green tick of a right answer
QPixmap redCross(QSize size);  // over a wrong answer square
QPixmap chalkBoard(QSize size);
} // namespace side_pictures

} // namespace zentaro
