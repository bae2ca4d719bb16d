#pragma once
// Clicks the way a player does: at a control's place on its window, delivered to whatever
// widget lies on top there. A control covered by another widget (a label over a button, a
// picture over a square) cannot be clicked this way, so a test that clicks it fails.
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <source_location>

// Readable failure messages for texts the player sees.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zentaro::testing {

inline QString describeWidget(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QVariant index = w->property("index");
    if (index.isValid()) name += QStringLiteral("[%1]").arg(index.toInt());
    return name;
}

// The widget a player's click at `windowPos` (window coordinates) reaches.
inline QWidget* widgetAtWindowPos(QWidget* window, QPoint windowPos) {
    QWidget* top = window->childAt(windowPos);
    return top ? top : window;
}

// The centre of `control` in its window's coordinates.
inline QPoint centreInWindow(const QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
}

// True when a click at the control's centre would reach the control itself (or one of its
// children, which passes the click on to it).
inline bool reachableByClick(QWidget* control) {
    QWidget* window = control->window();
    QWidget* hit = widgetAtWindowPos(window, centreInWindow(control));
    return hit == control || control->isAncestorOf(hit);
}

// A click at the control's centre on its window. Fails the running test when another widget
// lies on top there, or the control is not on the screen; returns whether the click landed.
inline bool clickAt(QWidget* control, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    std::source_location where = std::source_location::current()) {
    // Failures name the test line that asked for the click.
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "click asked for here");
    if (!control) {
        ADD_FAILURE() << "click on a control that does not exist";
        return false;
    }
    if (!control->isVisible()) {
        ADD_FAILURE() << "click on " << describeWidget(control).toStdString() << ", which is not on the screen";
        return false;
    }
    QWidget* window = control->window();
    const QPoint at = centreInWindow(control);
    QWidget* hit = widgetAtWindowPos(window, at);
    if (hit != control && !control->isAncestorOf(hit)) {
        ADD_FAILURE() << "click on " << describeWidget(control).toStdString() << " at (" << at.x() << ", " << at.y()
                      << ") lands on " << describeWidget(hit).toStdString() << ", which lies on top of it";
        return false;
    }
    QTest::mouseClick(hit, button, modifiers, hit->mapFrom(window, at));
    return true;
}

// A click at a point of the window, wherever it lands (for clicks beside the controls).
inline void clickWindowAt(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* hit = widgetAtWindowPos(window, at);
    QTest::mouseClick(hit, button, Qt::NoModifier, hit->mapFrom(window, at));
}

} // namespace zentaro::testing
