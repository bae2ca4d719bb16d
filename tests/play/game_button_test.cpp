// The painted game button is a real button: Tab reaches it and the ring shows on it, Space
// and Enter press it, a click at its place presses it, and a screen reader finds a named push
// button whose press action runs what a click runs.
#include "player_click.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/game_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace zentaro {
namespace {

using testing::clickAt;

QPixmap plainPicture(QSize size, const QColor& colour) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

class GameButtonTest : public ::testing::Test {
protected:
    GameButtonTest() {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        before = new QPushButton(QStringLiteral("before"), window.get());
        before->setGeometry(10, 10, 80, 30);
        button = new GameButton(window.get(), "start_image", QRect(100, 60, 140, 48));
        button->setPicture(plainPicture(button->size(), QColor(0, 170, 60)));
        button->setCaption(QStringLiteral(" start "), QFont(), Qt::black);
        QObject::connect(button, &QAbstractButton::clicked, [this] { ++presses; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    GameButton* button = nullptr;
    int presses = 0;
};

TEST_F(GameButtonTest, TabReachesItAndTheRingIsDrawnAroundIt) {
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    const FocusRing* ring = FocusRing::of(window.get());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->target(), button);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->geometry().contains(button->geometry()));
}

TEST_F(GameButtonTest, SpaceAndEnterPressItOnceEach) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setFocus();
        presses = 0;
        QTest::keyClick(button, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(GameButtonTest, HeldEnterPressesOnce) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    EXPECT_EQ(presses, 1);
    // Its own Enter, without the application's Enter-on-buttons filter (which needs the focus).
    before->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(presses, 2);
    QApplication::sendEvent(button, &repeat);
    EXPECT_EQ(presses, 2);
}

TEST_F(GameButtonTest, AClickAtItsPlacePressesItAndADisabledOneRefuses) {
    EXPECT_TRUE(clickAt(button));
    EXPECT_EQ(presses, 1);
    button->setEnabled(false);
    EXPECT_EQ(button->face(), GameButton::Face::disabled);
    EXPECT_TRUE(clickAt(button));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(presses, 1);
}

TEST_F(GameButtonTest, APressByAScreensKeyNeedsAButtonOnTheScreen) {
    EXPECT_TRUE(button->press());
    button->hide();
    EXPECT_FALSE(button->press());
    button->show();
    button->setEnabled(false);
    EXPECT_FALSE(button->press());
    EXPECT_EQ(presses, 1);
}

// Held and dragged off, it lets go without a click, as a label control reported leaving.
TEST_F(GameButtonTest, DraggedOffItLetsGoWithoutAClick) {
    int releases = 0;
    QObject::connect(button, &QAbstractButton::released, [&releases] { ++releases; });
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_EQ(button->face(), GameButton::Face::down);
    QMouseEvent away(QEvent::MouseMove, QPointF(-20, -20), button->mapToGlobal(QPointF(-20, -20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &away);
    EXPECT_EQ(releases, 1);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(button->face(), GameButton::Face::normal);
}

TEST_F(GameButtonTest, ScreenReadersFindANamedPushButtonWhosePressIsAClick) {
    QString state = QStringLiteral("available");
    button->setName([&state] { return QStringLiteral("7, ") + state; });
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("7, available"));
    state = QStringLiteral("used");
    button->refreshName();
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("7, used"));

    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(presses, 1);
}

TEST_F(GameButtonTest, WithoutANameFunctionTheCaptionIsItsNameWithoutSpaces) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("start"));
    // It is one of the window's accessible children: nothing to silence around it.
    QAccessibleInterface* win = accessibleOf(window.get());
    ASSERT_NE(win, nullptr);
    bool found = false;
    for (int i = 0; i < win->childCount(); ++i)
        if (win->child(i)->object() == button) found = true;
    EXPECT_TRUE(found);
}

// A new caption alone keeps the font and colour and renames the button for screen readers.
TEST_F(GameButtonTest, ANewCaptionKeepsTheLookAndRenamesIt) {
    QFont font;
    font.setPixelSize(17);
    button->setCaption(QStringLiteral("start"), font, Qt::yellow);
    button->setCaption(QStringLiteral("SEE FOURTH STEP "));
    EXPECT_EQ(button->text(), QStringLiteral("SEE FOURTH STEP "));
    EXPECT_EQ(button->font().pixelSize(), 17);
    EXPECT_EQ(button->captionColour(), QColor(Qt::yellow));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), QStringLiteral("SEE FOURTH STEP"));
}

TEST_F(GameButtonTest, FacesShowThePictureTheShadowAndTheDisabledLook) {
    // A caption-free button shows its picture across its whole face.
    button->setCaption(QString(), QFont(), Qt::black);
    const QImage normal = button->grab().toImage();
    EXPECT_EQ(normal.pixelColor(5, 5), QColor(0, 170, 60));
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    EXPECT_NE(disabled.pixelColor(5, 5), QColor(0, 170, 60));
    button->setEnabled(true);
    // A number square: its colour under a caption, and no picture.
    button->setPicture(QPixmap());
    button->setFill(QColor(0, 200, 0));
    EXPECT_EQ(button->grab().toImage().pixelColor(5, 5), QColor(0, 200, 0));

    // A big square caption: its shadow copy shows beside it in the shadow colour.
    QFont big;
    big.setPixelSize(40);
    button->setCaption(QStringLiteral("\u25A0"), big, Qt::white);
    button->setCaptionShadow(Qt::red, QPoint(6, 6));
    const QImage shadowed = button->grab().toImage();
    bool red = false;
    bool white = false;
    for (int y = 0; y < shadowed.height(); ++y)
        for (int x = 0; x < shadowed.width(); ++x) {
            const QColor c = shadowed.pixelColor(x, y);
            red = red || c == QColor(Qt::red);
            white = white || c == QColor(Qt::white);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
}

// A blurred shadow under the caption is a halo: it reaches past the caption's edge, fading
// outwards, where a sharp copy at the same place shows nothing.
TEST_F(GameButtonTest, ABlurredShadowIsAHaloFadingOutwards) {
    QFont big;
    big.setPixelSize(40);
    button->setCaption(QStringLiteral("\u25A0"), big, Qt::white);
    const QColor green(0, 170, 60);
    // The caption's white block: its left edge on the middle row.
    button->clearCaptionShadow();
    const QImage plain = button->grab().toImage();
    const int row = plain.height() / 2;
    int left = 0;
    while (left < plain.width() && plain.pixelColor(left, row) != QColor(Qt::white)) ++left;
    ASSERT_GT(left, 8) << "the caption is not where the test looks";

    button->setCaptionShadow(Qt::red, QPoint(0, 0));
    EXPECT_EQ(button->grab().toImage().pixelColor(left - 2, row), green) << "a sharp copy lies under the caption";

    button->setCaptionShadow(Qt::red, QPoint(0, 0), 3);
    const QImage halo = button->grab().toImage();
    const QColor near = halo.pixelColor(left - 1, row);
    const QColor farther = halo.pixelColor(left - 4, row);
    EXPECT_GT(near.red(), farther.red());
    EXPECT_GT(farther.red(), 0);
    EXPECT_LT(near.red(), 255) << "soft, not a solid outline";
    EXPECT_EQ(halo.pixelColor(0, 0), green) << "the corner lies beyond the halo";
    EXPECT_EQ(halo.pixelColor(left + 4, row), QColor(Qt::white)) << "the caption is drawn over it";
}

// A caption offset moves the caption and its shadow together, by exactly that much; the
// picture stays where it was.
TEST_F(GameButtonTest, ACaptionOffsetMovesTheCaptionWithItsShadow) {
    QFont big;
    big.setPixelSize(30);
    button->setCaption(QStringLiteral("\u25A0"), big, Qt::white);
    button->setCaptionShadow(Qt::red, QPoint(2, 2));
    // The bounding box of each colour on the face.
    auto boxOf = [](const QImage& image, const QColor& colour) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QImage centred = button->grab().toImage();
    const QRect caption = boxOf(centred, Qt::white);
    const QRect shadow = boxOf(centred, Qt::red);
    ASSERT_FALSE(caption.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());

    for (const QPoint offset : {QPoint(10, 0), QPoint(0, -1), QPoint(-7, 3)}) {
        button->setCaptionOffset(offset);
        EXPECT_EQ(button->captionOffset(), offset);
        const QImage moved = button->grab().toImage();
        EXPECT_EQ(boxOf(moved, Qt::white), caption.translated(offset)) << offset.x() << "," << offset.y();
        EXPECT_EQ(boxOf(moved, Qt::red), shadow.translated(offset)) << offset.x() << "," << offset.y();
        EXPECT_EQ(moved.pixelColor(1, 1), QColor(0, 170, 60)) << "the picture does not move";
    }
}

TEST_F(GameButtonTest, APainterCallbackDrawsTheFaceItIsGiven) {
    GameButton::Face seen = GameButton::Face::disabled;
    button->setPainter([&seen](QPainter& p, const GameButton& b, GameButton::Face face) {
        seen = face;
        p.fillRect(b.rect(), face == GameButton::Face::down ? Qt::blue : Qt::yellow);
    });
    EXPECT_EQ(button->grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_EQ(seen, GameButton::Face::normal);
    button->setDown(true);
    EXPECT_EQ(button->grab().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(seen, GameButton::Face::down);
}

} // namespace
} // namespace zentaro
