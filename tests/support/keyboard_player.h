#pragma once
// Keys the way a keyboard delivers them: to the widget that has the focus in the window
// (or the window itself when nothing has it), from where Qt passes an unused key on to the
// parents. No test using this touches the mouse.
#include "core/sound.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace zentaro::testing {

// A game played twice, once by mouse and once by keys, must end the same way.
enum class Input { mouse, keyboard };

struct GameResult {
    std::string log;
    int total_score = 0;
    std::vector<Cue> cues;
    int beeps = 0;
    QString screen_after;
};

inline QWidget* keyTarget(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(window), key, modifiers);
}

// A digit or letter key, with its text.
inline void pressChar(QWidget* window, char c) { QTest::keyClick(keyTarget(window), c); }

inline void typeText(QWidget* window, const QString& text) { QTest::keyClicks(keyTarget(window), text); }

// Tab until `control` has the focus; false when it cannot be reached within `limit` presses.
inline bool tabTo(QWidget* window, const QWidget* control, int limit = 40) {
    for (int i = 0; i < limit && window->focusWidget() != control; ++i) pressKey(window, Qt::Key_Tab);
    return window->focusWidget() == control;
}

} // namespace zentaro::testing
