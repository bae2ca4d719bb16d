#pragma once
#include <QColor>
#include <QLabel>

class QFrame;
class QMouseEvent;

// What every game screen is worked with: a label that can be clicked, and the pointers that
// say what may be clicked now.

namespace zentaro {

// A label that reports a press, a click (released over it) and the pointer leaving it
// with the button held, which is how the controls of the game boards are worked.
class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) {}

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
enum class Pointer { normal, hand, no_drop, hourglass };
void setPointer(QWidget* widget, Pointer pointer);
Pointer pointerOf(const QWidget* widget);

// A decoration drawn by a style sheet, which lets clicks through to what lies beneath.
QFrame* makeFrame(QWidget* parent, const char* name, const QRect& r, const QString& style);
ClickLabel* makeClickLabel(QWidget* parent, const char* name, const QRect& r);

// An array element keeps the array's name and carries its index as a property.
template <typename W>
W* indexed(W* w, int index) {
    w->setProperty("index", index);
    return w;
}

// A label's background colour (the colour of an available or used square).
void setFill(QLabel* label, const QColor& colour);
QColor fillOf(const QLabel* label);

} // namespace zentaro
