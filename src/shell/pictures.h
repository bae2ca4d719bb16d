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

} // namespace zentaro
