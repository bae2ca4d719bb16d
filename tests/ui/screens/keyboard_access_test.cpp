// The shell's keyboard and screen-reader core: clickable labels as controls, the press
// action, silent decorations, the focus ring, the live status and a screen's key map.
#include "ui/kit/accessibility.h"
#include "ui/kit/click_label.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/key_map.h"
#include "ui/kit/ui_helpers.h"

#include "player_click.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zentaro {
namespace {

// A screen with two clickable controls, a caption with its shadow and a push button.
class Board final : public MainScreen {
public:
    explicit Board(ShellContext& c) : MainScreen(c, "test_board") {
        auto* board = new QWidget(this);
        setCentralWidget(board);
        setBackground(board, QColor(0, 255, 255));
        seven = makeClickLabel(board, "seven", QRect(20, 40, 60, 60));
        seven->setText(QStringLiteral("7"));
        seven->makeControl([this] { return QStringLiteral("7, ") + (used ? QStringLiteral("used") : QStringLiteral("available")); });
        start = makeClickLabel(board, "start", QRect(100, 40, 80, 40));
        start->setText(QStringLiteral("start"));
        start->makeControl();
        plain = makeClickLabel(board, "plain", QRect(200, 40, 60, 30));
        plain->setText(QStringLiteral("Q Player"));
        caption = makeShadowedLabel(board, "caption", "caption_shadow", QStringLiteral("First Step"),
                                    QRect(20, 120, 150, 30), arialFont(14, true), Qt::yellow, 2);
        button = makeButton(board, "exit_command", QStringLiteral("Exit"), QRect(200, 120, 80, 34), arialFont(12));
        resize(320, 200);
    }
    ClickLabel* seven;
    ClickLabel* start;
    ClickLabel* plain;
    ShadowedLabel caption;
    QPushButton* button;
    bool used = false;
};

class KeyboardAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = new Board(fixture.context);
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    void TearDown() override {
        screen->setLeaving();
        screen->close();
    }
    testing::ShellFixture fixture{zentaroProfile()};
    Board* screen = nullptr;
};

// Space and Enter on a focused control run its clicked() once, as a click does; a label
// that is not a control ignores them.
TEST_F(KeyboardAccessTest, SpaceAndEnterPressTheFocusedControl) {
    QSignalSpy clicks(screen->seven, &ClickLabel::clicked);
    QSignalSpy presses(screen->seven, &ClickLabel::pressed);
    screen->seven->setFocus();
    QTest::keyClick(screen->seven, Qt::Key_Space);
    QTest::keyClick(screen->seven, Qt::Key_Return);
    QTest::keyClick(screen->seven, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(presses.count(), 3);

    QSignalSpy plainClicks(screen->plain, &ClickLabel::clicked);
    QTest::keyClick(screen->plain, Qt::Key_Space);
    EXPECT_EQ(plainClicks.count(), 0);
    EXPECT_EQ(screen->plain->focusPolicy(), Qt::NoFocus);
}

// Tab reaches the controls in order (the labels included) and skips what is not one.
TEST_F(KeyboardAccessTest, TabReachesClickLabelControls) {
    screen->seven->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->start);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), screen->start);
    // A hidden control is passed by.
    screen->start->hide();
    screen->seven->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->button);
}

// A control is a push button to screen readers, named for what the player needs to know,
// and its press action runs the click's handler; a hidden one cannot be pressed.
TEST_F(KeyboardAccessTest, ControlsArePushButtonsWithAPressAction) {
    QAccessibleInterface* seven = accessibleOf(screen->seven);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->role(), QAccessible::Button);
    EXPECT_EQ(seven->text(QAccessible::Name), QStringLiteral("7, available"));
    screen->used = true;
    EXPECT_EQ(seven->text(QAccessible::Name), QStringLiteral("7, used"));
    EXPECT_TRUE(seven->state().focusable);

    QAccessibleActionInterface* action = seven->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(screen->seven, &ClickLabel::clicked);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    screen->seven->hide();
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);

    QAccessibleInterface* start = accessibleOf(screen->start);
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_EQ(start->text(QAccessible::Name), QStringLiteral("start"));

    QAccessibleInterface* plain = accessibleOf(screen->plain);
    EXPECT_EQ(plain->role(), QAccessible::StaticText);
    EXPECT_EQ(plain->text(QAccessible::Name), QStringLiteral("Q Player"));
    EXPECT_EQ(plain->actionInterface(), nullptr);
}

// Every accessible text of a board, with the widget it comes from.
std::vector<std::pair<QString, QObject*>> accessibleTexts(QAccessibleInterface* iface) {
    std::vector<std::pair<QString, QObject*>> out;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (!c) continue;
        out.emplace_back(c->text(QAccessible::Name), c->object());
        auto more = accessibleTexts(c);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// A caption is read once: its shadow copy is not among the board's accessible children,
// nor is the focus ring.
TEST_F(KeyboardAccessTest, ShadowsAndTheFocusRingAreSilent) {
    screen->seven->setFocus();
    ASSERT_NE(FocusRing::of(screen), nullptr);
    int firstStep = 0;
    for (const auto& [text, object] : accessibleTexts(accessibleOf(screen))) {
        if (text == QStringLiteral("First Step")) ++firstStep;
        EXPECT_NE(object, screen->caption.shadow);
        EXPECT_NE(object, FocusRing::of(screen));
    }
    EXPECT_EQ(firstStep, 1);
}

// The ring is there as soon as a control has the focus (no Tab pressed), surrounds it by
// two 3 px rings, black outside and yellow inside, and follows the focus.
TEST_F(KeyboardAccessTest, FocusRingFollowsTheFocusFromTheStart) {
    screen->start->setFocus();
    FocusRing* ring = FocusRing::of(screen);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->target(), screen->start);
    const QRect around = ring->geometry();
    const QRect control(screen->start->mapTo(screen, QPoint(0, 0)), screen->start->size());
    EXPECT_TRUE(around.contains(control));
    EXPECT_GE(control.left() - around.left(), 2 * FocusRing::kWidth);

    const QImage shot = screen->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(around.left() + 1, around.center().y())), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(around.left() + FocusRing::kWidth + 1, around.center().y())), QColor(255, 230, 0));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ring->target(), screen->button);
    screen->button->move(210, 140);
    EXPECT_TRUE(ring->geometry().contains(QRect(screen->button->mapTo(screen, QPoint(0, 0)), screen->button->size())));
}

// The notices under a window's live status, as screen readers find them: role and name.
std::vector<std::pair<QAccessible::Role, QString>> noticesOf(QWidget* status) {
    std::vector<std::pair<QAccessible::Role, QString>> list;
    QAccessibleInterface* iface = accessibleOf(status);
    for (int i = 0; i < iface->childCount(); ++i)
        list.emplace_back(iface->child(i)->role(), iface->child(i)->text(QAccessible::Name));
    return list;
}

// Orca speaks a notification the moment it shows, and one inside a status bar without the
// word "notification": each message is the name of one notice of the window's live status
// (a status bar named by the last message). Messages in a row take different notices (Orca
// drops an event that a newer one from the same object follows closely), each keeping its
// own words. (Qt passes the show events on only while a screen reader listens: the
// spoken result is checked with Orca itself by scripts/orca-check.)
TEST_F(KeyboardAccessTest, EachAnnouncementIsANotificationInTheLiveStatus) {
    EXPECT_EQ(liveStatusOf(screen), nullptr);
    announce(screen->seven, QStringLiteral("Correct!"));
    QWidget* status = liveStatusOf(screen);
    ASSERT_NE(status, nullptr);
    QAccessibleInterface* iface = accessibleOf(status);
    EXPECT_EQ(iface->role(), QAccessible::StatusBar);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Correct!"));
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_EQ(lastAnnouncement(screen), QStringLiteral("Correct!"));
    EXPECT_EQ(announcementCount(screen), 1);
    auto notices = noticesOf(status);
    ASSERT_GE(notices.size(), 3u);
    int named = 0;
    for (const auto& [role, name] : notices) {
        EXPECT_EQ(role, QAccessible::Notification);
        if (name == QStringLiteral("Correct!")) ++named;
    }
    EXPECT_EQ(named, 1);

    announce(screen, QStringLiteral("  "));  // nothing to read
    EXPECT_EQ(announcementCount(screen), 1);

    announce(screen->button, QStringLiteral("Score  125."));
    announce(screen->button, QStringLiteral("Game Over"));
    EXPECT_EQ(announcementCount(screen), 3);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Game Over"));
    EXPECT_EQ(recentAnnouncements(screen),
              (QStringList{QStringLiteral("Correct!"), QStringLiteral("Score 125."), QStringLiteral("Game Over")}));
    notices = noticesOf(status);
    for (const QString& message : recentAnnouncements(screen)) {
        const auto said = std::count_if(notices.begin(), notices.end(), [&](const auto& n) { return n.second == message; });
        EXPECT_EQ(said, 1) << message.toStdString();
    }
    // The status is among the board's accessible children, where screen readers find it.
    bool found = false;
    for (const auto& entry : accessibleTexts(accessibleOf(screen))) found = found || entry.second == status;
    EXPECT_TRUE(found);
}

// The key map runs the row a key matches, after the focused control had its chance; Enter
// presses a focused push button; F1 opens the list of keys, which Esc closes.
TEST_F(KeyboardAccessTest, KeyMapRunsItsRowsAndShowsThem) {
    int starts = 0;
    std::vector<int> digits;
    KeyMap map;
    map.add(QStringLiteral("Enter"), QStringLiteral("the big button"), {Qt::Key_Return, Qt::Key_Enter},
            [&](const QKeyEvent&) { ++starts; });
    map.add(QStringLiteral("0-9"), QStringLiteral("pick the number"), KeyMap::isDigit,
            [&](const QKeyEvent& e) { digits.push_back(KeyMap::digitOf(e)); });
    screen->setKeyMap(map);
    screen->seven->setFocus();
    QTest::keyClick(screen->seven, Qt::Key_7);
    QTest::keyClick(screen->seven, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(digits, (std::vector<int>{7, 2}));
    QTest::keyClick(screen->seven, Qt::Key_Return);  // the focused control takes Enter
    EXPECT_EQ(starts, 0);
    screen->plain->setFocus();
    QTest::keyClick(screen, Qt::Key_Return);
    EXPECT_EQ(starts, 1);

    QSignalSpy exits(screen->button, &QPushButton::clicked);
    screen->button->setFocus();
    QTest::keyClick(screen->button, Qt::Key_Return);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(starts, 1);

    EXPECT_TRUE(screen->keyMap().text().contains(QStringLiteral("Enter: the big button")));
    EXPECT_TRUE(screen->keyMap().text().contains(QStringLiteral("Tab / Shift+Tab: move to the next / previous control")));
    QTest::keyClick(screen->button, Qt::Key_F1);
    QWidget* window = screen->findChild<QWidget*>(QStringLiteral("keyboard_map_window"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(1);
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("keyboard_map_window")), nullptr);
}

// Enter presses the push button it is sent to, but an Enter a text box passes on never
// presses the button the focus moved to meanwhile.
TEST_F(KeyboardAccessTest, EnterFromATextBoxPressesNoButton) {
    auto* box = new QLineEdit(screen->centralWidget());
    box->setGeometry(20, 160, 100, 24);
    box->show();
    QObject::connect(box, &QLineEdit::returnPressed, box, [box] { box->hide(); });  // focus moves on
    QSignalSpy exits(screen->button, &QPushButton::clicked);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(exits.count(), 0);
    screen->button->setFocus();
    QTest::keyClick(screen->button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(exits.count(), 1);
}

} // namespace
} // namespace zentaro
