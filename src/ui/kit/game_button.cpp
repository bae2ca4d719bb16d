#include "ui/kit/game_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace zentaro {

namespace {
// A held button sinks by this much, as a pressed picture did in the design.
constexpr int kSink = 1;
constexpr double kDisabledOpacity = 0.4;
const QColor kDisabledCaption(128, 128, 128);
const QColor kDownShade(0, 0, 0, 50);
} // namespace

GameButton::GameButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Our own faces: no style frame, and the board shows through around the picture.
    setAttribute(Qt::WA_NoSystemBackground);
}

GameButton::GameButton(QWidget* parent, const char* name, const QRect& geometry) : GameButton(parent) {
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
}

void GameButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void GameButton::setFill(const QColor& colour) {
    if (fill_ == colour) return;
    fill_ = colour;
    update();
}

void GameButton::setCaption(const QString& caption, const QFont& font, const QColor& colour) {
    setFont(font);
    caption_colour_ = colour;
    setText(caption);
    refreshName();
    update();
}

void GameButton::setCaptionColour(const QColor& colour) {
    if (caption_colour_ == colour) return;
    caption_colour_ = colour;
    update();
}

void GameButton::setCaptionShadow(const QColor& colour, QPoint offset) {
    shadow_colour_ = colour;
    shadow_offset_ = offset;
    update();
}

void GameButton::clearCaptionShadow() {
    shadow_colour_ = QColor();
    update();
}

void GameButton::setPainter(Painter painter) {
    painter_ = std::move(painter);
    update();
}

void GameButton::setName(std::function<QString()> name) {
    name_ = std::move(name);
    refreshName();
}

QString GameButton::spokenName() const { return name_ ? name_() : text().trimmed(); }

void GameButton::refreshName() {
    // Qt's own button interface reads accessibleName first and tells screen readers when it changes.
    const QString now = spokenName();
    if (accessibleName() != now) setAccessibleName(now);
}

bool GameButton::press() {
    if (!isVisible() || !isEnabled()) return false;
    click();
    return true;
}

GameButton::Face GameButton::face() const {
    if (!isEnabled()) return Face::disabled;
    return isDown() ? Face::down : Face::normal;
}

QSize GameButton::sizeHint() const {
    if (!picture_.isNull()) return picture_.deviceIndependentSize().toSize();
    const QFontMetrics metrics(font());
    return metrics.size(Qt::TextSingleLine, text()) + QSize(16, 8);
}

void GameButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter_) painter_(painter, *this, face());
    else paintPictureFace(painter, face());
}

void GameButton::paintPictureFace(QPainter& painter, Face face) const {
    QRect area = rect();
    if (face == Face::down) area.translate(kSink, kSink);
    if (face == Face::disabled) painter.setOpacity(kDisabledOpacity);
    if (fill_.isValid()) painter.fillRect(area, fill_);
    if (!picture_.isNull()) painter.drawPixmap(area, picture_);
    painter.setOpacity(1.0);
    if (face == Face::down) painter.fillRect(area, kDownShade);
    if (text().isEmpty()) return;
    painter.setFont(font());
    if (shadow_colour_.isValid() && face != Face::disabled) {
        painter.setPen(shadow_colour_);
        painter.drawText(area.translated(shadow_offset_), Qt::AlignCenter, text());
    }
    painter.setPen(face == Face::disabled ? kDisabledCaption : caption_colour_);
    painter.drawText(area, Qt::AlignCenter, text());
}

void GameButton::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter presses the focused button, once for a held key, as Space does.
        event->accept();
        if (!event->isAutoRepeat()) click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace zentaro
