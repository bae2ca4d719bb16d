// The input table: a key, a click and a screen reader's press run the same action with the
// same value; Enter is the focused push button's, elsewhere the table's Enter row; a held
// buzzer key buzzes once; F1 shows the rows the screen runs.
#include "player_click.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include "play/input_table.h"
#include "shell/accessibility.h"
#include "shell/click_label.h"
#include "shell/main_screen.h"
#include "ui/kit/game_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zentaro {
namespace {

using testing::clickAt;

// One record per action run: the row's name, the value it was given, whether a key started it (the
// input carried a key event) and the control whose click or press started it; the defaulted ==
// lets a test compare whole records.
struct Ran {
    QString row;
    int value = -1;
    bool by_key = false;
    QObject* control = nullptr;
    bool operator==(const Ran&) const = default;
};

// Returns a key press by value; `repeat` marks the auto-repeat a held key sends, and `text` is
// given only where a test wants the typed character along with the key code.
QKeyEvent keyEvent(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false,
                   const QString& text = QString()) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text, repeat);
}

// A board of three choices (GameButtons), a big push button, a check box and a label that
// takes no keys, with a table over them.
class InputTableTest : public ::testing::Test {
protected:
    // The controls are made before `bind`, since `bind` connects the controls on the board at that
    // time. Each choice's "index" property is the value a click on it hands the action, matching
    // what a digit key gives: the third choice has index 2.
    InputTableTest() {
        board = std::make_unique<QWidget>();
        board->resize(400, 200);
        for (int i = 0; i < 3; ++i) {
            auto* choice = new GameButton(board.get(), "choice_button", QRect(10 + 60 * i, 10, 50, 40));
            choice->setProperty("index", i);
            choice->setCaption(QString::number(i + 1), QFont(), Qt::black);
            choices.push_back(choice);
        }
        push = new QPushButton(QStringLiteral("Next"), board.get());
        push->setGeometry(10, 80, 80, 30);
        QObject::connect(push, &QPushButton::clicked, [this] { ++push_clicks; });
        box = new QCheckBox(QStringLiteral("odd"), board.get());
        box->setGeometry(100, 80, 80, 30);
        text = new QLabel(QStringLiteral("text"), board.get());
        text->setGeometry(200, 80, 80, 30);
        // A plain label takes no focus, so it is given a focus policy; the Enter cases below then
        // find the focus on a widget that is neither button nor check box.
        text->setFocusPolicy(Qt::StrongFocus);

        // Both the main Return key and the keypad Enter key run this row.
        table.add({.keys = QStringLiteral("Enter"), .does = QStringLiteral("the big button"),
                   .qt_keys = {Qt::Key_Return, Qt::Key_Enter}, .action = record("enter")});
        // Keys 1 to 3 match, and the value is the digit less one, so key "2" gives 1, the index of
        // `choices[1]`. The control name ties the row to the "choice_button" widgets, so their
        // clicks run the same action.
        table.add({.keys = QStringLiteral("1-3"), .does = QStringLiteral("pick the choice at that place"),
                   .matches = [](const QKeyEvent& e) { return InputTable::digitOf(e) >= 1 && InputTable::digitOf(e) <= 3; },
                   .value_of = [](const QKeyEvent& e) { return InputTable::digitOf(e) - 1; },
                   .control = QStringLiteral("choice_button"), .action = record("pick")});
        // P gives 0 and Q gives 1; `once` makes a held key run the row only on its first press,
        // not on its repeats.
        table.add({.keys = QStringLiteral("P / Q"), .does = QStringLiteral("player P or Q buzzes in"),
                   .qt_keys = {Qt::Key_P, Qt::Key_Q},
                   .value_of = [](const QKeyEvent& e) { return e.key() == Qt::Key_P ? 0 : 1; },
                   .once = true, .action = record("buzz")});
        // A note is listed in the text, but no key runs it: Escape is still refused below.
        table.note(QStringLiteral("Esc"), QStringLiteral("closes the glossary window"));
        table.bind(board.get());
        board->show();
        board->activateWindow();
        // Focus checks and clicks need the window to be active, so the fixture waits for it before
        // any test runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(board.get()));
    }

    // Each run appends a `Ran`. `by_key` is true only when the input carries a key, which
    // separates a key from a click or a screen reader's press.
    InputTable::Action record(const char* row) {
        return [this, row](const InputTable::Input& in) {
            ran.push_back({QString::fromLatin1(row), in.value, in.key != nullptr, in.control});
        };
    }

    std::unique_ptr<QWidget> board;
    std::vector<GameButton*> choices;
    QPushButton* push = nullptr;
    QCheckBox* box = nullptr;
    QLabel* text = nullptr;
    InputTable table;
    std::vector<Ran> ran;
    int push_clicks = 0;
};

// All three ways give value 1: the key from its digit ("2" less one), the click and the press from
// `choices[1]`'s index property. Only the key run has no control.
TEST_F(InputTableTest, AKeyAClickAndAPressRunTheSameActionWithTheSameValue) {
    const QKeyEvent two = keyEvent(Qt::Key_2, Qt::NoModifier, false, QStringLiteral("2"));
    EXPECT_TRUE(table.handle(two));
    ASSERT_TRUE(clickAt(choices[1]));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(choices[1]);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The screen reader's press may arrive through the event loop, so the check waits until three
    // runs are recorded.
    QTRY_COMPARE(ran.size(), std::size_t{3});
    EXPECT_EQ(ran[0], (Ran{QStringLiteral("pick"), 1, true, nullptr}));
    EXPECT_EQ(ran[1], (Ran{QStringLiteral("pick"), 1, false, choices[1]}));
    EXPECT_EQ(ran[2], (Ran{QStringLiteral("pick"), 1, false, choices[1]}));
    // run() is what a control's click runs, for controls a screen presses itself.
    EXPECT_TRUE(table.run(choices[2]));
    // Running `choices[2]` directly takes its index, 2, as the value.
    EXPECT_EQ(ran.back(), (Ran{QStringLiteral("pick"), 2, false, choices[2]}));
    // The push button matches no row's control name, so `run` refuses it.
    EXPECT_FALSE(table.run(push));
}

// Every input starts with the screen's hook (a new action of its controller), whichever way it came.
TEST(InputTableHook, EachInputStartsWithTheHook) {
    // The hook runs before the action and only for inputs the table takes: the refused Key_2 adds
    // nothing to `seen`.
    QWidget board;
    auto* choice = new GameButton(&board, "choice_button", QRect(0, 0, 40, 40));
    std::vector<QString> seen;
    InputTable table;
    table.onEachInput([&seen] { seen.push_back(QStringLiteral("new action")); });
    table.add({.keys = QStringLiteral("1"), .does = QStringLiteral("pick"), .qt_keys = {Qt::Key_1},
               .control = QStringLiteral("choice_button"),
               .action = [&seen](const InputTable::Input& in) { seen.push_back(in.key ? "key" : "click"); }});
    table.bind(&board);
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_1)));
    choice->click();
    EXPECT_FALSE(table.handle(keyEvent(Qt::Key_2)));
    EXPECT_EQ(seen, (std::vector<QString>{"new action", "key", "new action", "click"}));
}

// Binding the same board twice must not connect a control twice: one click on `choices[0]` records
// one run. The second `bind` after `late` is made connects only `late`, whose value is its index,
// 3.
TEST_F(InputTableTest, BindingAgainConnectsOnlyNewControls) {
    table.bind(board.get());
    auto* late = new GameButton(board.get(), "choice_button", QRect(200, 10, 50, 40));
    late->setProperty("index", 3);
    late->show();
    table.bind(board.get());
    ASSERT_TRUE(clickAt(choices[0]));
    ASSERT_TRUE(clickAt(late));
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].value, 0);
    EXPECT_EQ(ran[1].value, 3);
}

// Each case gives the focus widget, the key, whether it is a repeat, and the push clicks and
// Enter-row runs expected; every case is reported as handled.
TEST_F(InputTableTest, EnterIsTheFocusedPushButtonsElsewhereTheTablesEnterRow) {
    const struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        bool repeat;
        int push_clicks;
        std::size_t enter_rows;
    } cases[] = {
        {"push button", push, Qt::Key_Return, false, 1, 0},
        {"push button, keypad", push, Qt::Key_Enter, false, 1, 0},
        {"push button, held", push, Qt::Key_Return, true, 0, 0},
        {"check box", box, Qt::Key_Return, false, 0, 1},
        {"label", text, Qt::Key_Return, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        push_clicks = 0;
        c.focus->setFocus();
        ASSERT_EQ(board->focusWidget(), c.focus);
        EXPECT_TRUE(table.handle(keyEvent(c.key, Qt::NoModifier, c.repeat)));
        EXPECT_EQ(push_clicks, c.push_clicks);
        EXPECT_EQ(ran.size(), c.enter_rows);
        // Enter never toggles the check box: on it, the table's Enter row runs instead.
        EXPECT_FALSE(box->isChecked());
    }
    // A table without an Enter row leaves Enter to the focused push button all the same.
    InputTable digits;
    digits.add({.keys = QStringLiteral("1"), .does = QStringLiteral("one"), .qt_keys = {Qt::Key_1},
                .action = record("one")});
    digits.bind(board.get());
    push->setFocus();
    push_clicks = 0;
    ran.clear();
    // `takes` tells whether `handle` would take the key: with a push button focused, Enter is
    // taken even with no Enter row.
    EXPECT_TRUE(digits.takes(keyEvent(Qt::Key_Return)));
    EXPECT_TRUE(digits.handle(keyEvent(Qt::Key_Return)));
    EXPECT_EQ(push_clicks, 1);
    text->setFocus();
    // With the label focused and no Enter row, Enter is left alone and nothing runs.
    EXPECT_FALSE(digits.takes(keyEvent(Qt::Key_Return)));
    EXPECT_FALSE(digits.handle(keyEvent(Qt::Key_Return)));
    EXPECT_TRUE(ran.empty());

    // A disabled push button takes nothing: the row runs.
    push->setFocus();
    // A disabled push button takes nothing, so Enter falls through to the table's Enter row.
    push->setEnabled(false);
    ran.clear();
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_Return)));
    EXPECT_EQ(ran.size(), 1u);
}

// The held P repeat is taken but runs nothing, Ctrl+Q is refused, and 4 lies outside the 1 to 3
// range, so only two buzzes are recorded.
TEST_F(InputTableTest, AHeldBuzzerKeyBuzzesOnceAndModifiedKeysAreNotTheTables) {
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_P)));
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_P, Qt::NoModifier, true)));
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_Q)));
    EXPECT_FALSE(table.handle(keyEvent(Qt::Key_Q, Qt::ControlModifier)));
    EXPECT_FALSE(table.handle(keyEvent(Qt::Key_4)));
    EXPECT_FALSE(table.handle(keyEvent(Qt::Key_Escape)));  // a row shown only
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], (Ran{QStringLiteral("buzz"), 0, true, nullptr}));
    EXPECT_EQ(ran[1], (Ran{QStringLiteral("buzz"), 1, true, nullptr}));
}

TEST_F(InputTableTest, TheTextListsTheShownRowsInOrder) {
    // A row with no keys or description still runs on F5 but is left out of the listed text.
    table.add({.qt_keys = {Qt::Key_F5}, .action = record("hidden")});
    EXPECT_EQ(table.text(), QStringLiteral("Enter: the big button\n"
                                           "1-3: pick the choice at that place\n"
                                           "P / Q: player P or Q buzzes in\n"
                                           "Esc: closes the glossary window"));
}

// The older overloads take a list of keys or a predicate, and hand the action the key event itself
// rather than an input.
TEST(InputTableKeyRows, RowsInTheOlderWordsRunWithTheKey) {
    InputTable table;
    std::vector<int> keys;
    table.add(QStringLiteral("Arrows"), QStringLiteral("move"), {Qt::Key_Left, Qt::Key_Right},
              [&keys](const QKeyEvent& e) { keys.push_back(e.key()); });
    table.add(QStringLiteral("0-9"), QStringLiteral("digits"), InputTable::isDigit,
              [&keys](const QKeyEvent& e) { keys.push_back(InputTable::digitOf(e)); });
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_Left)));
    // A keypad digit still matches, unlike the Ctrl+Q refused earlier, and `digitOf` gives 7.
    EXPECT_TRUE(table.handle(keyEvent(Qt::Key_7, Qt::KeypadModifier)));
    EXPECT_FALSE(table.handle(keyEvent(Qt::Key_Up)));
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Left, 7}));
}

// Installed on a screen: keys sent to the screen run the rows, F1 lists them after the
// standard rows, and the Help menu has the Keyboard item.
TEST(InputTableOnScreen, TheScreenRunsItsKeysAndShowsItsRows) {
    // Everything here is owned by the screen, which the fixture closes at the end.
    testing::ShellFixture f(zentaroProfile());
    auto* screen = new MainScreen(f.context, "input_screen");
    auto* board = new QWidget(screen);
    screen->setCentralWidget(board);
    auto* help = screen->menuBar()->addMenu(QStringLiteral("&Help"));
    auto* about = help->addAction(QStringLiteral("About"));
    auto* choice = new GameButton(board, "choice_button", QRect(10, 10, 60, 40));
    choice->setProperty("index", 4);
    std::vector<int> picked;
    InputTable table;
    table.add({.keys = QStringLiteral("5"), .does = QStringLiteral("pick the fifth choice"), .qt_keys = {Qt::Key_5},
               .value_of = [](const QKeyEvent&) { return 4; }, .control = QStringLiteral("choice_button"),
               .action = [&picked](const InputTable::Input& in) { picked.push_back(in.value); }});
    table.note(QStringLiteral("Esc"), QStringLiteral("closes the glossary window"));
    // `install` hooks the table into the screen's key handling, its F1 list and the Help menu,
    // where the Keyboard item goes before the About item.
    table.install(*screen, help, about);
    screen->resize(300, 200);
    screen->show();

    // The key goes to the screen, not to the table directly, and the value 4 comes from
    // `value_of`; the click gives 4 from the choice's index property.
    QTest::keyClick(screen, Qt::Key_5);
    choice->click();
    EXPECT_EQ(picked, (std::vector<int>{4, 4}));
    // The screen's three standard rows come first, then the table's rows and notes in the order
    // they were added.
    EXPECT_EQ(screen->keyMap().text(),
              QStringLiteral("Tab / Shift+Tab: move to the next / previous control\n"
                             "Space or Enter: press the control that has the focus ring\n"
                             "F1: show these keys\n"
                             "5: pick the fifth choice\n"
                             "Esc: closes the glossary window"));
    const auto items = help->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Keyboard"));
    // F1 opens the keyboard map as a window found by its object name.
    QTest::keyClick(screen, Qt::Key_F1);
    EXPECT_NE(screen->findChild<QWidget*>(QStringLiteral("keyboard_map_window")), nullptr);
    f.closeAll();
}

} // namespace
} // namespace zentaro
