#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;

// One game's input as data: each row says which keys do what (in the words the F1 window
// shows), which named control a click or a screen reader's press reaches, and the one action
// all of them run. So a key, a click and a press cannot differ in scoring, sound or message.
//
// Usage:
//   InputTable input;
//   input.add({.keys = "Enter", .does = "the big button: start, Next Problem, show scores",
//              .qt_keys = {Qt::Key_Return, Qt::Key_Enter},
//              .action = [this](const InputTable::Input&) { pressBigButton(); }});
//   input.add({.keys = "1-5", .does = "pick the choice at that place",
//              .matches = [](const QKeyEvent& e) { return InputTable::digitOf(e) >= 1; },
//              .value_of = InputTable::digitOf,          // the key's value: its digit
//              .control = "choice_button",               // clicks and presses: its "index"
//              .action = [this](const InputTable::Input& in) { pick(in.value); }});
//   input.add({.keys = "P / Q", .does = "player P or Q buzzes in", .qt_keys = {Qt::Key_P, Qt::Key_Q},
//              .value_of = [](const QKeyEvent& e) { return e.key() == Qt::Key_P ? 0 : 1; },
//              .once = true, .action = ...});            // a held buzzer key buzzes once
//   input.onEachInput([this] { game.newAction(); });   // each input may speak its message anew
//   input.install(screen, help_menu, about_item);      // F1, the Help menu's Keyboard, clicks
//
// Enter is decided in one place, handle(): a focused push button (a GameButton, a QPushButton)
// takes Enter as it takes Space; otherwise the table's Enter row runs. A check box never takes
// Enter: it is ticked by Space or its own key, so a second Enter never ticks it.
namespace zentaro {

class MainScreen;

class InputTable {
public:
    // What ran a row: a key (then `key` is set) or a control's click or press (then `control`).
    struct Input {
        const QKeyEvent* key = nullptr;
        QObject* control = nullptr;
        // The row's value_of for a key; the control's "index" property for a control; else -1.
        int value = -1;
    };
    using Match = std::function<bool(const QKeyEvent&)>;
    using ValueOf = std::function<int(const QKeyEvent&)>;
    using Action = std::function<void(const Input&)>;

    struct Row {
        QString keys{};             // as F1 shows them: "Enter", "0-9", "+ - * x /"; empty: not shown
        QString does{};             // what they do, for the player
        std::vector<int> qt_keys{}; // any of these Qt::Key values without Ctrl, Alt or Meta,
        Match matches{};            // or any key this accepts
        ValueOf value_of{};         // the value a key gives the action
        QString control{};          // object name of the controls whose click or press runs the row
        bool once = false;          // a held key runs once; its repeats are taken and dropped
        Action action{};            // empty: a row shown in F1 only
    };

    InputTable& add(Row row);
    // A row shown in F1 only (keys a control or Qt handles).
    InputTable& note(const QString& keys, const QString& does);
    // Rows run by a key alone, in the words of the older key maps.
    InputTable& add(const QString& keys, const QString& does, std::initializer_list<int> qt_keys,
                    std::function<void(const QKeyEvent&)> run);
    InputTable& add(const QString& keys, const QString& does, Match matches, std::function<void(const QKeyEvent&)> run);

    const std::vector<Row>& rows() const { return rows_; }
    bool empty() const { return rows_.empty(); }
    // True when `row`'s keys include this key.
    bool matches(const Row& row, const QKeyEvent& event) const;
    // The row a key runs, or nullptr.
    const Row* rowFor(const QKeyEvent& event) const;

    // True when handle() would take the key.
    bool takes(const QKeyEvent& event) const;
    // Runs what a key does: Enter on a focused push button presses it; otherwise the first
    // row whose keys match. False when nothing took the key.
    bool handle(const QKeyEvent& event) const;
    // Runs the row of `control` as its click would (what a screen reader's press does too).
    bool run(QObject* control) const;

    // Connects every named control under `root` (now there) to its row: a QAbstractButton's
    // clicked() (Qt's own press action ends there too) or a ClickLabel's clicked(). Controls
    // bound before are left as they are, so it may be called again after new ones appear.
    // The focus handle() looks at is `root`'s window's.
    void bind(QWidget* root);
    // bind(screen), then the screen runs keys no control took through handle(); F1 and the Help
    // menu's Keyboard item (placed before `before`) show the rows after the standard ones.
    // The screen keeps a copy of the table.
    void install(MainScreen& screen, QMenu* help = nullptr, QAction* before = nullptr) const;

    // Runs `before` ahead of every action a key, a click or a press runs (set it before bind
    // or install): a screen starts a new action of its GameController there, so a message
    // said again by the next input is spoken again.
    InputTable& onEachInput(std::function<void()> before);

    // "keys: does" a line each, as F1 lists the rows.
    QString text() const;

    // Matches for the common key classes (plain keys: no Ctrl, Alt or Meta).
    static bool isDigit(const QKeyEvent& e);
    static int digitOf(const QKeyEvent& e);  // 0..9, or -1
    static bool isEnter(const QKeyEvent& e);

private:
    QWidget* focusWidget() const;
    void runRow(const Row& row, const Input& input) const;

    std::vector<Row> rows_;
    QPointer<QWidget> root_;
    std::function<void()> on_each_input_;
};

} // namespace zentaro
