#pragma once
#include "shell/click_label.h"

#include <QLabel>
#include <QPixmap>
#include <QSize>

// Pictures the side programs' screens are built from, drawn in code (the clickable label and
// the pointers are the suite's, in shell/click_label.h).

namespace zentaro {

namespace side_pictures {
QPixmap button(QSize size, const QColor& top, const QColor& bottom);
QPixmap dark(QSize size);
QPixmap plate(QSize size, const QColor& fill);
QPixmap correct(QSize size);   // the big green tick of a right answer
QPixmap redCross(QSize size);  // over a wrong answer square
QPixmap chalkBoard(QSize size);
} // namespace side_pictures

} // namespace zentaro
