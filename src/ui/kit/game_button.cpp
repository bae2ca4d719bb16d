/*
 * Paints a QAbstractButton as a board control: a fill colour, a picture and a centred caption,
 * shifted or dimmed by the button's state, or a caller's painter in their place. Each setter
 * stores its value and calls update(). The caption and name setters also refresh the accessible
 * name. A blurred caption shadow is made by drawing the text in black into an off-screen image,
 * spreading its alpha with blurAlpha, and then recolouring it. press() and Enter both go through
 * click(), so the mouse, the keys and screen readers all reach the same clicked().
 */
#include "ui/kit/game_button.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zentaro {

namespace {
// A held button sinks by this much, as a pressed picture did in the design.
constexpr int kSink = 1;
constexpr double kDisabledOpacity = 0.4;
const QColor kDisabledCaption(128, 128, 128);
const QColor kDownShade(0, 0, 0, 50);

// Spreads the image's alpha with a one-pole filter run forward and back along every row and
// then every column; what is left is that alpha, in black.
void blurAlpha(QImage& image, qreal blur) {
    const int w = image.width(), h = image.height();
    // An empty image returns here; pass reads the last cell, so it needs at least one.
    if (w == 0 || h == 0) return;
    // The weight of each new pixel: what the filter carries falls to a tenth `blur` + 1 pixels on.
    const double k = 1.0 - std::exp(-2.3 / (blur + 1.0));
    // Kept in doubles so the four passes do not round to whole alpha steps between them.
    std::vector<double> a(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto at = [&](int x, int y) -> double& { return a[static_cast<std::size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y) {
        // Each pixel is read as a 32-bit QRgb, so the image must be a 32-bit ARGB format, as
        // paintBlurredShadow makes it. Only the alpha is kept.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) at(x, y) = qAlpha(line[x]);
    }
    // A forward run and then a backward run over its results, so the spread is even on both sides;
    // one direction alone would smear the alpha one way only.
    auto pass = [&](int count, const auto& cell) {
        double run = cell(0);
        for (int i = 1; i < count; ++i) run = cell(i) = run + k * (cell(i) - run);
        run = cell(count - 1);
        for (int i = count - 2; i >= 0; --i) run = cell(i) = run + k * (cell(i) - run);
    };
    // Rows first, then columns, giving a two-dimensional spread from one-dimensional passes.
    for (int y = 0; y < h; ++y) pass(w, [&](int x) -> double& { return at(x, y); });
    for (int x = 0; x < w; ++x) pass(h, [&](int y) -> double& { return at(x, y); });
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Written back as black with the alpha rounded and clamped to 0..255. Black with any alpha
        // is valid premultiplied data.
        for (int x = 0; x < w; ++x) line[x] = qRgba(0, 0, 0, std::clamp(static_cast<int>(at(x, y) + 0.5), 0, 255));
    }
}
} // namespace

GameButton::GameButton(QWidget* parent) : QAbstractButton(parent) {
    // Both Tab and a click give the button the focus.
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
    // The text is set first, because spokenName reads it when no name function is set.
    refreshName();
    update();
}

void GameButton::setCaption(const QString& caption) {
    setText(caption);
    refreshName();
    update();
}

void GameButton::setCaptionColour(const QColor& colour) {
    if (caption_colour_ == colour) return;
    caption_colour_ = colour;
    update();
}

void GameButton::setCaptionShadow(const QColor& colour, QPoint offset, int blur) {
    shadow_colour_ = colour;
    shadow_offset_ = offset;
    shadow_blur_ = blur;
    update();
}

void GameButton::clearCaptionShadow() {
    shadow_colour_ = QColor();
    update();
}

void GameButton::setCaptionOffset(QPoint offset) {
    if (caption_offset_ == offset) return;
    caption_offset_ = offset;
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

// A name function wins. An empty caption with no name function gives an empty name.
QString GameButton::spokenName() const { return name_ ? name_() : text().trimmed(); }

void GameButton::refreshName() {
    // Qt's own button interface reads accessibleName first and tells screen readers when it changes.
    const QString now = spokenName();
    if (accessibleName() != now) setAccessibleName(now);
}

bool GameButton::press() {
    // The caller learns whether the key did anything; a hidden or disabled button is not clicked.
    if (!isVisible() || !isEnabled()) return false;
    click();
    return true;
}

GameButton::Face GameButton::face() const {
    // Disabled wins over held, so a disabled button never shows the sunk face.
    if (!isEnabled()) return Face::disabled;
    return isDown() ? Face::down : Face::normal;
}

QSize GameButton::sizeHint() const {
    // The device-independent size, so a 280x96 pixmap at ratio 2 reports 140x48. Without a
    // picture, the caption's size plus 16x8.
    if (!picture_.isNull()) return picture_.deviceIndependentSize().toSize();
    const QFontMetrics metrics(font());
    return metrics.size(Qt::TextSingleLine, text()) + QSize(16, 8);
}

void GameButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A painter replaces the whole picture face: fill, picture, shade and caption.
    if (painter_) painter_(painter, *this, face());
    else paintPictureFace(painter, face());
}

void GameButton::paintPictureFace(QPainter& painter, Face face) const {
    QRect area = rect();
    // The held face moves everything 1 px down and right: fill, picture, shade and caption.
    if (face == Face::down) area.translate(kSink, kSink);
    // The opacity dims only the fill and the picture; it is reset before the shade and the
    // caption, so a disabled caption is drawn grey at full strength.
    if (face == Face::disabled) painter.setOpacity(kDisabledOpacity);
    if (fill_.isValid()) painter.fillRect(area, fill_);
    if (!picture_.isNull()) painter.drawPixmap(area, picture_);
    painter.setOpacity(1.0);
    if (face == Face::down) painter.fillRect(area, kDownShade);
    if (text().isEmpty()) return;
    area.translate(caption_offset_);
    painter.setFont(font());
    // A disabled face shows no shadow.
    if (shadow_colour_.isValid() && face != Face::disabled) {
        if (shadow_blur_ > 0) {
            paintBlurredShadow(painter, area);
        } else {
            painter.setPen(shadow_colour_);
            painter.drawText(area.translated(shadow_offset_), Qt::AlignCenter, text());
        }
    }
    painter.setPen(face == Face::disabled ? kDisabledCaption : caption_colour_);
    painter.drawText(area, Qt::AlignCenter, text());
}

void GameButton::paintBlurredShadow(QPainter& painter, const QRect& area) const {
    // Built at device resolution: at ratio 2, a 140x48 area gives a 280x96 image drawn at 140x48,
    // and the blur is doubled so it reaches as far in logical pixels.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage shadow(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(Qt::transparent);
    QPainter ink(&shadow);
    ink.setFont(font());
    ink.setPen(Qt::black);
    // The shadow's offset is applied inside an image the size of the area, so any part shifted
    // past the image's edge is cut off.
    ink.drawText(QRect(shadow_offset_, area.size()), Qt::AlignCenter, text());
    ink.end();
    blurAlpha(shadow, shadow_blur_ * ratio);
    ink.begin(&shadow);
    // SourceIn keeps the spread alpha and takes the colour from shadow_colour_, turning the black
    // into the shadow's colour.
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(QRect(QPoint(0, 0), area.size()), shadow_colour_);
    ink.end();
    // Drawn at the area's corner, before and therefore under the caption.
    painter.drawImage(area.topLeft(), shadow);
}

void GameButton::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored so keypad Enter counts; Enter with any other modifier goes on
    // to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter presses the focused button, once for a held key, as Space does.
        event->accept();
        // An auto-repeated Enter is still accepted, so it does not reach the screen, but it clicks
        // only once.
        if (!event->isAutoRepeat()) click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace zentaro
