/*
 * Builds and drives the big corner button of the side games: a painted GameButton with a rounded
 * purple panel behind it. build must run first, because every other method dereferences the two
 * widgets it creates. The panel sits at a fixed offset from the button, and moveTo and raise move
 * both widgets so the panel keeps framing the button from behind.
 */
#include "ui/boards/sidegame/side_start_button.h"

#include "ui/kit/board_pictures.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/game_button.h"
#include "ui/kit/key_map.h"
#include "ui/kit/ui_helpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>

#include <utility>

namespace zentaro {

namespace {
// The button's rectangle in board pixels. With the offset below, the 150x62 panel starts at (518,
// 390) and extends 10 pixels past the button on the left and right and 9 pixels on the top and
// bottom.
const QRect kImage(528, 399, 130, 44);
const QPoint kPanelOffset(-10, -9);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
} // namespace

// The click handler is connected with owner as its receiver, so it stops running once owner is
// destroyed.
void SideStartButton::build(QWidget* board, QObject* owner, std::function<void()> clicked) {
    start_background_panel = makeFrame(board, "start_background_panel", QRect(kImage.topLeft() + kPanelOffset, QSize(150, 62)),
                                       QStringLiteral("background: rgb(90,40,170); border: 2px solid white;"
                                                      " border-radius: 16px;"));
    start_image = new GameButton(board, "start_image", kImage);
    start_image->setPicture(pictures::button(kImage.size(), QColor(130, 255, 130), QColor(0, 170, 60), {150, 0.4}));
    start_image->setCaption(QCoreApplication::translate("zentaro::SideGameScreen", "start"), arialFont(18, true), kBlack);
    setPointer(start_image, Pointer::hand);
    setKeyTip(start_image, QStringLiteral("Enter"));
    // Only the button is announced; the panel behind it is made silent for screen readers.
    setAccessibleSilent(start_background_panel);
    QObject::connect(start_image, &QAbstractButton::clicked, owner, std::move(clicked));
}

void SideStartButton::show(const QString& caption) {
    // A longer caption in another language takes a smaller font rather than being cut.
    QFont font = arialFont(12, true);
    // The font shrinks one point at a time until the caption fits the button width minus 10,
    // stopping at 8 points. On a 130-wide button the room is 120, and an 8-point caption that is
    // still too wide is set anyway.
    const int room = start_image->width() - 10;
    while (font.pointSize() > 8 && QFontMetrics(font).horizontalAdvance(caption) > room) font.setPointSize(font.pointSize() - 1);
    start_image->setCaption(caption, font, start_image->captionColour());
    start_background_panel->show();
    start_image->show();
    // The button is raised on every show, so it sits above anything placed since build.
    start_image->raise();
    // Enter and Space now go to the big button.
    start_image->setFocus();
}

void SideStartButton::hide() {
    start_image->hide();
    start_background_panel->hide();
}

QString SideStartButton::caption() const { return start_image->text(); }

// isVisibleTo checks the show flags of the button and its ancestors up to the window, so it can
// read true while the window itself is still hidden.
bool SideStartButton::shown() const { return start_image->isVisibleTo(start_image->window()); }

void SideStartButton::setBlink(BlinkColour colour) {
    // Any colour other than yellow gives black.
    start_image->setCaptionColour(colour == BlinkColour::yellow ? kYellow : kBlack);
}

void SideStartButton::moveTo(QPoint at) {
    start_background_panel->move(at + kPanelOffset);
    start_image->move(at);
}

void SideStartButton::raise() {
    start_background_panel->raise();
    start_image->raise();
}

} // namespace zentaro
