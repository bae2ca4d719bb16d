#pragma once
#include <QColor>
#include <QCursor>
#include <QPixmap>

namespace zentaro {

// The suite's pictures, drawn in code so they need no art files and stay crisp.
QPixmap handPicture(int size = 32);
// The pointer of everything clickable: a pointing hand.
const QCursor& handCursor();
QPixmap happyFacePicture(int size);
QPixmap bulbPicture(int width, int height);
// A transparent picture of `size` (in window pixels) with as many pixels as the screen has
// there, so a drawing on it stays sharp at every size step.
QPixmap sharpCanvas(QSize size);

} // namespace zentaro
