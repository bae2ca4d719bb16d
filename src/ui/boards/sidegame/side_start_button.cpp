#include "ui/boards/sidegame/side_start_button.h"

#include "ui/kit/board_pictures.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/click_label.h"
#include "ui/kit/key_map.h"
#include "ui/kit/ui_helpers.h"

#include <QFrame>
#include <QLabel>

#include <utility>

namespace zentaro {

namespace {
const QRect kImage(528, 399, 130, 44);
const QPoint kPanelOffset(-10, -9);
const QPoint kDarkOffset(4, 4);
} // namespace

void SideStartButton::build(QWidget* board, QObject* owner, std::function<void()> clicked) {
    start_background_panel = makeFrame(board, "start_background_panel", QRect(kImage.topLeft() + kPanelOffset, QSize(150, 62)),
                                       QStringLiteral("background: rgb(90,40,170); border: 2px solid white;"
                                                      " border-radius: 16px;"));
    start_dark = makeLabel(board, "start_dark", QString(), kImage.translated(kDarkOffset), arialFont(12));
    start_dark->setPixmap(pictures::dark(kImage.size(), QColor(0, 0, 0, 150)));
    start_dark->hide();
    start_image = new ClickLabel(board);
    start_image->setObjectName("start_image");
    start_image->setGeometry(kImage);
    start_image->setPixmap(pictures::button(kImage.size(), QColor(130, 255, 130), QColor(0, 170, 60), {150, 0.4}));
    setPointer(start_image, Pointer::hand);
    start_label = makeLabel(board, "start_label", QStringLiteral("start"), kImage, arialFont(18, true), QColor(0, 0, 0),
                            Qt::AlignCenter);
    start_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by Tab and named by its caption; the caption label on top stays silent.
    start_image->makeControl([this] { return start_label->text(); });
    setKeyTip(start_image, QStringLiteral("Enter"));
    setAccessibleSilent(start_label);
    setAccessibleSilent(start_dark);
    setAccessibleSilent(start_background_panel);
    QObject::connect(start_image, &ClickLabel::pressed, owner, [this] {
        start_dark->show();
        start_dark->stackUnder(start_image);
    });
    QObject::connect(start_image, &ClickLabel::leftArea, owner, [this] { start_dark->hide(); });
    QObject::connect(start_image, &ClickLabel::clicked, owner, std::move(clicked));
}

void SideStartButton::show(const QString& caption) {
    start_label->setText(caption);
    start_label->setFont(arialFont(12, true));
    start_background_panel->show();
    start_image->show();
    start_label->show();
    start_label->raise();
    start_image->refreshAccessibleName();
    // Enter and Space now go to the big button.
    start_image->setFocus();
}

void SideStartButton::hide() {
    start_image->hide();
    start_label->hide();
    start_background_panel->hide();
}

QString SideStartButton::caption() const { return start_label->text(); }

bool SideStartButton::shown() const { return start_image->isVisibleTo(start_image->window()); }

void SideStartButton::setBlink(BlinkColour colour) {
    setTextColour(start_label, colour == BlinkColour::yellow ? QColor(255, 255, 0) : QColor(0, 0, 0));
}

void SideStartButton::moveTo(QPoint at) {
    start_background_panel->move(at + kPanelOffset);
    start_image->move(at);
    start_label->move(at);
    start_dark->move(at + kDarkOffset);
}

void SideStartButton::raise() {
    start_background_panel->raise();
    start_dark->raise();
    start_image->raise();
    start_label->raise();
}

} // namespace zentaro
