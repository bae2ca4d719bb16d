#pragma once
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QApplication;
class QKeyEvent;
class QWidget;

namespace zentaro {

// One screen's keyboard map: what each key does, in the words the screen's Help shows, and
// the handler it runs. A key runs the same handler a click runs, so scoring, sounds and
// messages cannot differ by input. The screen holds one table (MainScreen::setKeyMap);
// keys its focused control takes itself (Space and Enter on a control, typing in a box)
// never reach it.
class KeyMap {
public:
    using Match = std::function<bool(const QKeyEvent&)>;
    using Run = std::function<void(const QKeyEvent&)>;
    struct Row {
        QString keys;  // as the Help shows them: "Enter", "0-9", "+ - * x /"
        QString does;  // what they do, for the player
        Match matches; // empty: a row shown only (keys Qt or a control handles)
        Run run;
    };

    // A row run by any of `keys` (Qt::Key values; keypad keys count as the same key).
    KeyMap& add(const QString& keys, const QString& does, std::initializer_list<int> qt_keys, Run run);
    // A row run by the keys `matches` accepts.
    KeyMap& add(const QString& keys, const QString& does, Match matches, Run run);
    // A row shown in the Help only.
    KeyMap& note(const QString& keys, const QString& does);

    // Runs the first row that matches; false when none does.
    bool handle(const QKeyEvent& event) const;
    const std::vector<Row>& rows() const { return rows_; }
    bool empty() const { return rows_.empty(); }
    // "keys: does" a line each, as a tooltip shows the map.
    QString text() const;

    // Matches for the common key classes.
    static bool isDigit(const QKeyEvent& e);
    static int digitOf(const QKeyEvent& e);  // 0..9, or -1
    static bool isEnter(const QKeyEvent& e);

private:
    std::vector<Row> rows_;
};

// The rows every screen shares (Tab, Shift+Tab, Space/Enter on the focused control, F1),
// placed before the screen's own rows.
KeyMap standardKeyMap();

// Makes Enter press the focused push button or check box, as Space does (Qt's own buttons
// take Space only). Only an Enter sent to the button itself counts: an Enter a text box
// passes on never presses the button the focus moved to meanwhile. Once per application.
void installEnterOnButtons(QApplication& app);

// A control's tooltip names its key ("Key: Enter"), after what the tooltip says already.
void setKeyTip(QWidget* control, const QString& keys);

// True while the focused widget is a box the player types into: Enter and letters are its own then.
bool typingInTextBox();

// Gives `control` the focus each time it is shown (a button that appears when a script
// reaches it), so Enter and the ring are on it at once.
void focusWhenShown(QWidget* control);

// Hides `control`, a button the lesson takes away once pressed. Qt would pass its focus on to
// the next control, often Skip, so that a second Enter would press that: nothing takes it.
void hideKeepingFocusOff(QWidget* control);

// Opens (or raises) the window that lists `map` for the screen `owner`; Esc or Close shut it.
QWidget* showKeyMapWindow(QWidget* owner, const KeyMap& map);

} // namespace zentaro
