/*
 * ClickLabel is a QLabel that raises `pressed`, `clicked` and `leftArea` from the mouse and, once
 * `makeControl` is called, from Space and Enter. That call also gives it a role and a name for the
 * accessibility interface, whose factory the constructor installs. The free functions set and read
 * pointers and fill colours, and create named frames and click labels at a given geometry.
 */
#include "ui/kit/click_label.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/pictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace zentaro {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { installAccessibility(); }

// The current name is stored as already told, so `refreshAccessibleName` reports only later
// changes.
void ClickLabel::makeControl(std::function<QString()> name, QAccessible::Role role) {
    control_ = true;
    role_ = role;
    name_ = std::move(name);
    setFocusPolicy(Qt::StrongFocus);
    told_name_ = accessibleText();
}

// An explicit accessible name wins over the callback, and the callback wins over the shown text.
QString ClickLabel::accessibleText() const {
    if (!accessibleName().isEmpty()) return accessibleName();
    if (name_) return name_();
    return text();
}

void ClickLabel::refreshAccessibleName() {
    const QString now = accessibleText();
    // Sends NameChanged only when the name differs from the last one sent, so repeated refreshes
    // stay silent.
    if (now == told_name_) return;
    told_name_ = now;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool ClickLabel::press() {
    // A hidden or disabled label ignores the press and returns false. Otherwise `pressed` comes
    // before `clicked`, as with a mouse.
    if (!isVisible() || !isEnabled()) return false;
    emit pressed();
    emit clicked();
    return true;
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    event->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    // `leftArea` fires on every move outside the label while the button is held, not just the
    // first.
    if (!rect().contains(event->position().toPoint())) emit leftArea();
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label does not click, so dragging off cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    event->accept();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad modifier is masked off so keypad Enter still counts as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (control_ && plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        // A held key presses once, as a held mouse button clicks once.
        if (!event->isAutoRepeat()) press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void setPointer(QWidget* widget, Pointer pointer) {
    switch (pointer) {
    case Pointer::normal: widget->unsetCursor(); break;
    case Pointer::hand: widget->setCursor(handCursor()); break;
    case Pointer::no_drop: widget->setCursor(Qt::ForbiddenCursor); break;
    case Pointer::hourglass: widget->setCursor(Qt::WaitCursor); break;
    }
}

Pointer pointerOf(const QWidget* widget) {
    // Without WA_SetCursor the widget uses its inherited cursor, which reads as normal.
    if (!widget->testAttribute(Qt::WA_SetCursor)) return Pointer::normal;
    switch (widget->cursor().shape()) {
    // Any bitmap cursor reads back as the hand, since `handCursor` is the bitmap cursor these
    // labels get.
    case Qt::BitmapCursor: return Pointer::hand;
    case Qt::ForbiddenCursor: return Pointer::no_drop;
    case Qt::WaitCursor: return Pointer::hourglass;
    default: return Pointer::normal;
    }
}

void setFill(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colour);
    label->setPalette(pal);
    // Without auto-fill, the Window colour would not be painted behind the label.
    label->setAutoFillBackground(true);
}

QColor fillOf(const QLabel* label) { return label->palette().color(QPalette::Window); }

QFrame* makeFrame(QWidget* parent, const char* name, const QRect& r, const QString& style) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    // The object-name selector keeps the style off the frame's children.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QLatin1String(name), style));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

ClickLabel* makeClickLabel(QWidget* parent, const char* name, const QRect& r) {
    auto* l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    return l;
}

} // namespace zentaro
