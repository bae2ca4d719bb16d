/*
 * Builds each screen's key table, the rows every screen shares, and the windows and filters that
 * make keys act as clicks. A KeyMap is an ordered list of rows. handle() runs the first row whose
 * match accepts the event, so an earlier row wins when two overlap, and note rows are only shown.
 * showKeyMapWindow lists a map in a dialog placed beside the game. An application-wide filter
 * makes Enter press the focused button. Per-control helpers give a control the focus each time it
 * shows, and keep the focus from passing to the next control when one is hidden.
 */
#include "ui/kit/key_map.h"

#include "ui/kit/help_placement.h"
#include "ui/kit/ui_helpers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zentaro {

namespace {
// It only provides tr() under the context KeyMap, so these strings are translated under that name.
struct KeyTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyMap)
};
} // namespace

KeyMap& KeyMap::add(const QString& keys, const QString& does, std::initializer_list<int> qt_keys, Run run) {
    // Copied into a vector that the lambda owns: the initializer_list's array does not outlive
    // this call, and the match does.
    std::vector<int> list(qt_keys);
    return add(keys, does,
               [list](const QKeyEvent& e) {
                   // With Ctrl, Alt or Meta held nothing matches, so Ctrl+5 never runs the row for
                   // 5. Shift and the keypad modifier are allowed.
                   if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
                   for (int k : list)
                       if (e.key() == k) return true;
                   return false;
               },
               std::move(run));
}

KeyMap& KeyMap::add(const QString& keys, const QString& does, Match matches, Run run) {
    rows_.push_back({keys, does, std::move(matches), std::move(run)});
    return *this;
}

KeyMap& KeyMap::note(const QString& keys, const QString& does) {
    rows_.push_back({keys, does, {}, {}});
    return *this;
}

bool KeyMap::handle(const QKeyEvent& event) const {
    for (const Row& row : rows_) {
        // Note rows, with no match or no run, are skipped. The first match ends the search, and
        // the event then counts as handled.
        if (!row.matches || !row.run || !row.matches(event)) continue;
        row.run(event);
        return true;
    }
    return false;
}

QString KeyMap::text() const {
    QStringList lines;
    // A row with keys "Enter" and does "check" gives the line "Enter: check".
    for (const Row& row : rows_) lines << row.keys + QStringLiteral(": ") + row.does;
    return lines.join(QLatin1Char('\n'));
}

int KeyMap::digitOf(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    // Qt::Key_0 to Qt::Key_9 are consecutive values, so Key_7 gives 7.
    if (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9) return e.key() - Qt::Key_0;
    return -1;
}

bool KeyMap::isDigit(const QKeyEvent& e) { return digitOf(e) >= 0; }

bool KeyMap::isEnter(const QKeyEvent& e) {
    // Both Return and keypad Enter count; Shift does not stop it.
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

KeyMap standardKeyMap() {
    KeyMap map;
    // The keys' names are the same in every language, as on the keyboard; only what they do, and
    // a name that is words ("Space or Enter", "Arrow keys"), is translated.
    map.note(QStringLiteral("Tab / Shift+Tab"), KeyTexts::tr("move to the next / previous control"));
    // All three rows are notes: the shared rows only tell the player, and run nothing.
    map.note(KeyTexts::tr("Space or Enter"), KeyTexts::tr("press the control that has the focus ring"));
    map.note(QStringLiteral("F1"), KeyTexts::tr("show these keys"));
    return map;
}

void setKeyTip(QWidget* control, const QString& keys) {
    if (!control) return;
    const QString tip = KeyTexts::tr("Key: %1").arg(keys);
    const QString old = control->toolTip();
    // A second call with the same keys adds nothing. The tooltip "Start the game" becomes "Start
    // the game (Key: Enter)".
    if (old.contains(tip)) return;
    control->setToolTip(old.isEmpty() ? tip : old + QStringLiteral(" (") + tip + QStringLiteral(")"));
}

bool typingInTextBox() {
    // With no focused widget every cast gives null, so this is false.
    QWidget* w = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

namespace {
class KeyMapWindow final : public QWidget {
    static constexpr int kTableWidth = 430;

public:
    // Qt::Dialog makes it a window of its own that belongs to the owner. WA_DeleteOnClose deletes
    // it on close, so the next showKeyMapWindow builds a new one.
    KeyMapWindow(QWidget* owner, const KeyMap& map) : QWidget(owner, Qt::Dialog) {
        setObjectName("keyboard_map_window");
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(KeyTexts::tr("Keyboard"));
        auto* layout = new QVBoxLayout(this);
        QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        // Keys and descriptions are escaped, so a key name with & or < shows as text.
        for (const KeyMap::Row& row : map.rows())
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(row.keys.toHtmlEscaped(), row.does.toHtmlEscaped());
        html += QStringLiteral("</table>");
        auto* table = new QLabel(html, this);
        table->setObjectName("keyboard_map_table");
        table->setFont(arialFont(10));
        table->setTextFormat(Qt::RichText);
        // Narrow, the long lines wrapped: on a small screen it hides as little of the game as it can.
        table->setWordWrap(true);
        table->setFixedWidth(kTableWidth);
        table->setAccessibleName(windowTitle());
        // The description holds the plain text of the map, a line a row, for screen readers.
        table->setAccessibleDescription(map.text());
        layout->addWidget(table);
        auto* same = new QLabel(KeyTexts::tr("The keys are the same in every language."), this);
        same->setObjectName("keyboard_map_same_keys");
        same->setFont(arialFont(10, false, true));
        same->setWordWrap(true);
        same->setFixedWidth(kTableWidth);
        // Its whole height, also when a language wraps it: the window's layout would squeeze it.
        same->setMinimumHeight(QFontMetrics(same->font())
                                   .boundingRect(QRect(0, 0, kTableWidth, 10000), Qt::TextWordWrap, same->text())
                                   .height() + 1);
        layout->addWidget(same);
        auto* close = new QPushButton(KeyTexts::tr("Close"), this);
        close->setObjectName("keyboard_map_close");
        close->setFont(arialFont(11, true));
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        layout->addWidget(close, 0, Qt::AlignRight);
        close->setFocus();
        adjustSize();  // its size is known before it is placed
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Esc or a plain Enter closes the window whenever the focused child does not take the key
        // itself.
        if (event->key() == Qt::Key_Escape || KeyMap::isEnter(*event)) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};
} // namespace

namespace {
class EnterOnButtons final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Installed on the application, it sees every object's events; anything that is not a key
        // press passes through.
        if (event->type() != QEvent::KeyPress) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Only the button the key was sent to: propagation never reaches a button from elsewhere.
        // A check box is ticked by Space, never by Enter: its Enter goes on to the screen.
        if (!button || qobject_cast<QCheckBox*>(button) || !KeyMap::isEnter(*key) || button != QApplication::focusWidget() ||
            !button->isEnabled())
            return false;
        // An auto-repeated Enter is swallowed without a click, so a held key presses once.
        if (!key->isAutoRepeat()) button->click();
        // The Enter stops here, so the screen's KeyMap never also acts on it.
        return true;
    }
};
} // namespace

void installEnterOnButtons(QApplication& app) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    app.installEventFilter(new EnterOnButtons(&app));
}

namespace {
class FocusOnShow final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // This runs on every Show, not only the first, and never stops the event. The filter is a
        // child of the control and is deleted with it.
        if (event->type() == QEvent::Show) static_cast<QWidget*>(watched)->setFocus(Qt::OtherFocusReason);
        return false;
    }
};
} // namespace

void focusWhenShown(QWidget* control) {
    if (control) control->installEventFilter(new FocusOnShow(control));
}

void hideKeepingFocusOff(QWidget* control) {
    if (!control) return;
    // The focus is cleared only when this control holds its window's focus. With no focused widget
    // left, the window's ring hides too.
    if (control->window()->focusWidget() == control) control->clearFocus();
    control->hide();
}

QWidget* showKeyMapWindow(QWidget* owner, const KeyMap& map) {
    // One window per owner, found by object name among its direct children. When it is already
    // open it is reused as built, and the map passed now is not read.
    QWidget* window = owner->findChild<QWidget*>(QStringLiteral("keyboard_map_window"), Qt::FindDirectChildrenOnly);
    if (!window) window = new KeyMapWindow(owner, map);
    // Beside the game like the help windows, never over the squares while the clock runs.
    placeBesideGame(window, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace zentaro
