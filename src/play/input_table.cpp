/*
 * Maps keys and on-screen controls to actions through one ordered list of rows. A row fires from
 * Qt key codes pressed without Ctrl, Alt or Meta, from its own match function, or from clicks on
 * controls with its object name. Keys arrive through install(): the screen's KeyMap asks takes()
 * and then calls handle(), which gives Enter to a focused push button before any row. Controls are
 * wired by bind(). Both paths run the onEachInput hook before the row's action. The rows and the
 * hook must be set before bind() or install(), because both copy them.
 */
#include "play/input_table.h"

#include "shell/click_label.h"
#include "shell/key_map.h"
#include "shell/main_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace zentaro {

namespace {
// Set on each control that bind() has connected, so a second bind() does not connect it twice.
constexpr const char* kBound = "zentaro_input_bound";

// Shift is allowed, so a key code still matches when Shift is held.
bool plain(const QKeyEvent& e) {
    return !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A button that takes Enter itself: a push button on the screen. A check box does not.
QAbstractButton* enterButton(QWidget* focus) {
    auto* button = qobject_cast<QAbstractButton*>(focus);
    // A check box is excluded so that Enter falls through to the table's rows.
    if (!button || button->isCheckable() || !button->isVisible() || !button->isEnabled()) return nullptr;
    return button;
}

int indexOf(const QObject* control) {
    const QVariant index = control->property("index");
    // A control with "index" 3 gives 3; a control without the property gives -1.
    return index.isValid() ? index.toInt() : -1;
}
} // namespace

InputTable& InputTable::add(Row row) {
    rows_.push_back(std::move(row));
    return *this;
}

InputTable& InputTable::note(const QString& keys, const QString& does) { return add(Row{keys, does}); }

InputTable& InputTable::add(const QString& keys, const QString& does, std::initializer_list<int> qt_keys,
                            std::function<void(const QKeyEvent&)> run) {
    Row row{keys, does, std::vector<int>(qt_keys)};
    // A row built from key codes ignores control clicks, because in.key is null for those.
    row.action = [run = std::move(run)](const Input& in) {
        if (in.key) run(*in.key);
    };
    return add(std::move(row));
}

InputTable& InputTable::add(const QString& keys, const QString& does, Match matches,
                            std::function<void(const QKeyEvent&)> run) {
    Row row{keys, does};
    row.matches = std::move(matches);
    row.action = [run = std::move(run)](const Input& in) {
        if (in.key) run(*in.key);
    };
    return add(std::move(row));
}

bool InputTable::matches(const Row& row, const QKeyEvent& event) const {
    // Rows without an action, such as note() rows, never match. The custom matcher sees the
    // modifiers that the key-code list refuses.
    if (!row.action) return false;
    if (plain(event))
        for (int k : row.qt_keys)
            if (event.key() == k) return true;
    return row.matches && row.matches(event);
}

const InputTable::Row* InputTable::rowFor(const QKeyEvent& event) const {
    // The first matching row in order of adding wins.
    for (const Row& row : rows_)
        if (matches(row, event)) return &row;
    return nullptr;
}

QWidget* InputTable::focusWidget() const {
    if (root_) return root_->window()->focusWidget();
    return QApplication::focusWidget();
}

// Answers true exactly when handle() would return true.
bool InputTable::takes(const QKeyEvent& event) const {
    return rowFor(event) || (isEnter(event) && enterButton(focusWidget()));
}

bool InputTable::handle(const QKeyEvent& event) const {
    // The one place Enter is decided: the focused push button's, else the table's row.
    if (isEnter(event)) {
        if (QAbstractButton* button = enterButton(focusWidget())) {
            // An auto-repeated Enter is swallowed without a click, so holding Enter presses the
            // button once.
            if (!event.isAutoRepeat()) button->click();
            return true;
        }
    }
    const Row* row = rowFor(event);
    if (!row) return false;
    // A `once` row consumes repeats without running, so a held key acts once.
    if (row->once && event.isAutoRepeat()) return true;
    const int value = row->value_of ? row->value_of(event) : -1;
    runRow(*row, Input{&event, nullptr, value});
    return true;
}

void InputTable::runRow(const Row& row, const Input& input) const {
    if (!row.action) return;
    if (on_each_input_) on_each_input_();
    row.action(input);
}

InputTable& InputTable::onEachInput(std::function<void()> before) {
    on_each_input_ = std::move(before);
    return *this;
}

// Runs the first row whose control name equals the object's name and passes that object's index.
bool InputTable::run(QObject* control) const {
    if (!control) return false;
    for (const Row& row : rows_) {
        if (row.control.isEmpty() || row.control != control->objectName() || !row.action) continue;
        runRow(row, Input{nullptr, control, indexOf(control)});
        return true;
    }
    return false;
}

void InputTable::bind(QWidget* root) {
    // root_ also decides which window's focus focusWidget() reads.
    root_ = root;
    if (!root) return;
    for (const Row& row : rows_) {
        if (row.control.isEmpty() || !row.action) continue;
        const Action action = row.action;
        const auto controls = root->findChildren<QObject*>(row.control);
        for (QObject* control : controls) {
            if (control->property(kBound).toBool()) continue;
            // The lambda captures the hook as it is now, so a later onEachInput() does not reach
            // controls that are already bound.
            auto run = [action, before = on_each_input_, control] {
                if (before) before();
                action(Input{nullptr, control, indexOf(control)});
            };
            // The connection's context is the control, so it ends when the control is destroyed.
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                QObject::connect(button, &QAbstractButton::clicked, control, run);
            else if (auto* label = qobject_cast<ClickLabel*>(control))
                QObject::connect(label, &ClickLabel::clicked, control, run);
            else
                continue;
            control->setProperty(kBound, true);
        }
    }
}

void InputTable::install(MainScreen& screen, QMenu* help, QAction* before) const {
    // The shared copy keeps the table alive inside the KeyMap's lambdas. Changes made to this
    // object after install() do not reach it.
    auto self = std::make_shared<InputTable>(*this);
    self->bind(&screen);
    // The screen's key map shows the rows; its first row takes every key the table knows and
    // hands it to handle(), so the table alone decides what a key does.
    KeyMap keys;
    bool first = true;
    for (const Row& row : self->rows_) {
        if (row.keys.isEmpty()) continue;
        // Only the first row with keys carries the handler, and the rest are shown as text. A
        // table with no keyed row installs no key handling.
        if (first) {
            keys.add(row.keys, row.does, [self](const QKeyEvent& e) { return self->takes(e); },
                     [self](const QKeyEvent& e) { self->handle(e); });
            first = false;
        } else {
            keys.note(row.keys, row.does);
        }
    }
    screen.setKeyMap(keys, help, before);
}

QString InputTable::text() const {
    QStringList lines;
    for (const Row& row : rows_)
        if (!row.keys.isEmpty()) lines << row.keys + QStringLiteral(": ") + row.does;
    return lines.join(QLatin1Char('\n'));
}

// The key classes are the shell's own, so every screen reads a digit or Enter alike.
int InputTable::digitOf(const QKeyEvent& e) { return KeyMap::digitOf(e); }
bool InputTable::isDigit(const QKeyEvent& e) { return KeyMap::isDigit(e); }
bool InputTable::isEnter(const QKeyEvent& e) { return KeyMap::isEnter(e); }

} // namespace zentaro
