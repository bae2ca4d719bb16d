#pragma once
#include "play/input_table.h"

#include <QList>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zentaro {

// The side game screens' keys and focus: the input table (Enter, the answer keys, the arrows,
// the buzzers), moving among the answers, the first answer's focus and the reading order.
// The screen says which controls are its answers; this class decides what a key does to them.
class SideGameKeys {
public:
    using Controls = std::function<QList<QWidget*>()>;
    SideGameKeys(QWidget& window, Controls answers);

    // The table to fill before install(); a fresh one each game.
    InputTable& table() { return table_; }
    InputTable& reset();
    // Runs the table's keys on `screen`; F1 and the Help menu's Keyboard item show its rows.
    void install(MainScreen& screen, QMenu* help, QAction* before);

    // A key on an answer control, before the control sees it. An answer box's Enter is its own
    // OK (it must not go on to press what has the focus after it) and a letter the box never
    // takes (a buzzer) is the table's; a check box's Enter is the table's too, since some
    // platforms let Enter tick a check box. True: taken.
    bool controlKey(QObject* control, QKeyEvent& key);

    // The arrows' row: the next or previous visible answer gets the focus.
    void moveAmongAnswers(int step);
    // The focus goes to the first visible answer control (after the reveal, after a buzz).
    void focusFirstAnswer();
    // Tab order as the controls are listed.
    void setReadingOrder(const QList<QWidget*>& chain);

    // Presses `control` as a click on it would (a button, check box or clickable label).
    static void press(QWidget* control);
    static bool isArrow(const QKeyEvent& e);

private:
    QWidget& window_;
    Controls answers_;
    InputTable table_;
};

} // namespace zentaro
