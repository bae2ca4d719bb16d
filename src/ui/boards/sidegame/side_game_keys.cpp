/*
 * Routes keys and focus for the side game screens. controlKey looks at keys on controls in the
 * screen's own window before they arrive and diverts some to the InputTable. moveAmongAnswers and
 * focusFirstAnswer move the focus among the controls the screen's callback lists, skipping hidden,
 * disabled or unfocusable ones. reset gives a fresh table that must be filled before install runs
 * it on the main screen.
 */
#include "ui/boards/sidegame/side_game_keys.h"

#include "ui/kit/click_label.h"
#include "ui/screens/main_screen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace zentaro {

namespace {
// A control takes keys only when it is visible, enabled and accepts focus.
bool takesKeys(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}
} // namespace

SideGameKeys::SideGameKeys(QWidget& window, Controls answers) : window_(window), answers_(std::move(answers)) {}

InputTable& SideGameKeys::reset() {
    table_ = InputTable();
    return table_;
}

void SideGameKeys::install(MainScreen& screen, QMenu* help, QAction* before) {
    table_.install(screen, help, before);
    table_.bind(&screen);
}

bool SideGameKeys::controlKey(QObject* control, QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(control);
    // Keys on other windows pass through untouched.
    if (!widget || widget->window() != &window_) return false;
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        if (InputTable::isEnter(key)) {
            // Enter is delivered straight to the line edit and accepted, so it ends there instead
            // of pressing another control.
            static_cast<QObject*>(box)->event(&key);
            key.accept();
            return true;
        }
        const QString text = key.text();
        // Only a letter the table takes is diverted, such as a buzzer. Digits and other text still
        // type into the box.
        if (!text.isEmpty() && text.at(0).isLetter() && table_.takes(key)) {
            table_.handle(key);
            return true;
        }
        return false;
    }
    if (qobject_cast<QCheckBox*>(widget) && InputTable::isEnter(key)) {
        table_.handle(key);
        return true;
    }
    return false;
}

void SideGameKeys::moveAmongAnswers(int step) {
    QList<QWidget*> shown;
    for (QWidget* w : answers_())
        if (takesKeys(w)) shown << w;
    if (shown.isEmpty()) return;
    const qsizetype at = shown.indexOf(window_.focusWidget());
    // With no focused answer, forward starts at the first control and backward at the last.
    // Otherwise the step is clamped without wrapping: +1 on the last of 3 stays on index 2.
    qsizetype next = at < 0 ? (step > 0 ? 0 : shown.size() - 1) : at + step;
    next = std::clamp<qsizetype>(next, 0, shown.size() - 1);
    shown[next]->setFocus(Qt::TabFocusReason);
}

void SideGameKeys::focusFirstAnswer() {
    for (QWidget* w : answers_()) {
        if (takesKeys(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void SideGameKeys::setReadingOrder(const QList<QWidget*>& chain) {
    // Each neighbouring pair is linked, so n controls give n-1 links, and a chain of fewer than
    // two changes nothing.
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void SideGameKeys::press(QWidget* control) {
    // A disabled button ignores click(), as it ignores the mouse; a hidden label refuses.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
    else if (auto* label = qobject_cast<ClickLabel*>(control)) label->press();
}

bool SideGameKeys::isArrow(const QKeyEvent& e) {
    const int k = e.key();
    // An arrow with any modifier, such as Shift, is not counted here.
    return e.modifiers() == Qt::NoModifier &&
           (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down);
}

} // namespace zentaro
