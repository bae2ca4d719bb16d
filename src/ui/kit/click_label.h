#pragma once
#include <QAccessible>
#include <QColor>
#include <QLabel>

#include <functional>

class QFrame;
class QKeyEvent;
class QMouseEvent;

// What every game screen is worked with: a label that can be clicked, and the pointers that
// say what may be clicked now.

namespace zentaro {

// A label that reports a press, a click (released over it) and the pointer leaving it
// with the button held, which is how the controls of the game boards are worked.
// A label made a control is worked by keyboard and screen reader as well: Tab reaches it,
// Space or Enter presses it, and the accessibility factory shows it as a push button whose
// press action does what a click does.
class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    // Makes the label a control. `name` says what the player needs to know ("7, used",
    // "target 24"); without one the label's text (or accessibleName) is its name.
    void makeControl(std::function<QString()> name = {}, QAccessible::Role role = QAccessible::Button);
    bool isControl() const { return control_; }
    QAccessible::Role accessibleRole() const { return control_ ? role_ : QAccessible::StaticText; }
    // The name screen readers read now.
    QString accessibleText() const;
    // Tells screen readers the name changed, when it is not what they were told last.
    void refreshAccessibleName();

    // What a click does (pressed(), then clicked()); keys and the press action come here.
    // A label that is not on the screen cannot be pressed: false then.
    bool press();

signals:
    void pressed();
    void clicked();
    void leftArea();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool control_ = false;
    QAccessible::Role role_ = QAccessible::Button;
    std::function<QString()> name_;
    QString told_name_;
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
