#pragma once
#include "ui/kit/click_label.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>

class QMouseEvent;

// The colours and pictures the puzzle screens are built from, all drawn in code (the
// clickable label and the pointers are the suite's, in shell/click_label.h).

namespace zentaro {

// Colours the logic sets and reads back.
namespace colours {
inline const QColor cyan{0, 255, 255};         // the board's background, a used source
inline const QColor green{0, 255, 0};          // an available source
inline const QColor darker_green{0, 230, 0};   // a source of the program's third step
inline const QColor blue{0, 0, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor magenta{255, 0, 255};
inline const QColor black{0, 0, 0};
} // namespace colours

namespace pictures {
// A rounded plate behind a number; `clear_top` pixels at its top stay transparent, so the
// plate frames the number evenly wherever the picture's corner is placed.
QPixmap plate(QSize size, const QColor& fill, int clear_top);
// The picture of an operation (1 add, 2 subtract, 3 multiply, 4 divide) in a step row.
QPixmap operation(int op, int size);
QPixmap equalSign(QSize size, const QColor& colour);
// A glossy button face and its pressed shadow. The side programs' button has a lighter
// border (`border_darker`) and a taller shine (`shine`, a share of the height), and a
// plain black shadow.
struct ButtonFace {
    int border_darker = 170;
    double shine = 0.38;
};
QPixmap button(QSize size, const QColor& top, const QColor& bottom, ButtonFace face = {});
QPixmap dark(QSize size, const QColor& shade = QColor(20, 20, 60, 150));
// The red "undo" picture beside a rejected step.
QPixmap stepError(int size);
QPixmap correct(QSize size);
// The picture a moving number leaves along its way.
QPixmap cube(QSize size);
QPixmap statusBar(QSize size);
} // namespace pictures

// Draws a solid outline of `width` pixels in `colour` around the label's text, so light text
// stays readable on a light board whatever lies behind it.
void outlineText(QLabel* label, const QColor& colour, int width);

} // namespace zentaro
