#pragma once
#include <QLabel>
#include <QPixmap>
#include <QSize>

class QMouseEvent;

// Small pieces the side programs' screens are built from: a label that reports presses,
// clicks and the pointer leaving it, the pointers that say what may be clicked now, and
// pictures drawn in code.

namespace zentaro {

class SideClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit SideClickLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void pressed();
    void clicked();
    void leftArea();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The pointer a control shows is the truth of whether it may be clicked now.
enum class SidePointer { normal, hand, no_drop, hourglass };
void setSidePointer(QWidget* widget, SidePointer pointer);
SidePointer sidePointerOf(const QWidget* widget);

namespace side_pictures {
QPixmap button(QSize size, const QColor& top, const QColor& bottom);
QPixmap dark(QSize size);
QPixmap plate(QSize size, const QColor& fill);
QPixmap correct(QSize size);   // the big green tick of a right answer
QPixmap redCross(QSize size);  // over a wrong answer square
QPixmap chalkBoard(QSize size);
} // namespace side_pictures

} // namespace zentaro
