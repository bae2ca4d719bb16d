/*
 * Paints each puzzle-screen picture with QPainter into a fresh pixmap from `sharpCanvas`, reached
 * through `blank`: number plates, operation badges, the equal sign, glossy button faces and their
 * shades, the undo and "Correct!" badges, the trail cube and the status bar. The picture functions
 * are independent and share no state; their sizes and colours come from the caller. `outlineText`
 * attaches an `OutlineEffect` to a label. At paint time the effect stamps a recoloured copy of the
 * label's pixels at every offset within the width, then draws the original on top.
 */
#include "ui/kit/board_pictures.h"

#include "ui/kit/pictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zentaro {

namespace pictures {

namespace {
// This struct exists only so `tr` translates the picture texts in the BoardPictures context.
struct PictureTexts {
    Q_DECLARE_TR_FUNCTIONS(BoardPictures)
};

// Drawn at the screen's pixel ratio, so the picture stays sharp when the window is scaled.
QPixmap blank(QSize size) { return sharpCanvas(size); }
} // namespace

QPixmap plate(QSize size, const QColor& fill, int clear_top) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-pixel pen on pixel centres. The top `clear_top` rows are
    // left out: a 40×40 plate with clear_top 8 is drawn at y 8.5 with height 31.
    const QRectF r(0.5, clear_top + 0.5, size.width() - 1.0, size.height() - clear_top - 1.0);
    p.setPen(QPen(fill.darker(160), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 7, 7);
    return pm;
}

QPixmap operation(int op, int size) {
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QRadialGradient g(QPointF(s * 0.35, s * 0.3), s * 0.75);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(1, QColor(255, 170, 20));
    p.setPen(QPen(QColor(170, 90, 0), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    p.setPen(QPen(QColor(20, 30, 120), s / 9.0, Qt::SolidLine, Qt::RoundCap));
    // `c` is the centre and `a` the half-length of each stroke. At size 36, c = 18 and a ≈ 8.6.
    const qreal c = s / 2, a = s * 0.24;
    // Values 1, 2 and 3 give plus, minus and cross. Every other value, 4 included, falls to the
    // default: a bar with a dot above and below.
    switch (op) {
    case 1:
        p.drawLine(QPointF(c - a, c), QPointF(c + a, c));
        p.drawLine(QPointF(c, c - a), QPointF(c, c + a));
        break;
    case 2: p.drawLine(QPointF(c - a, c), QPointF(c + a, c)); break;
    case 3:
        // The diagonals are shortened to 0.8 of the arm so the cross stays inside the same area as
        // the plus.
        p.drawLine(QPointF(c - a * 0.8, c - a * 0.8), QPointF(c + a * 0.8, c + a * 0.8));
        p.drawLine(QPointF(c - a * 0.8, c + a * 0.8), QPointF(c + a * 0.8, c - a * 0.8));
        break;
    default:
        p.drawLine(QPointF(c - a, c), QPointF(c + a, c));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 30, 120));
        p.drawEllipse(QPointF(c, c - a * 0.75), s / 14.0, s / 14.0);
        p.drawEllipse(QPointF(c, c + a * 0.75), s / 14.0, s / 14.0);
        break;
    }
    return pm;
}

QPixmap equalSign(QSize size, const QColor& colour) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The bars are at least 3 pixels thick. The top bar ends 0.6 bars above the middle and the
    // bottom bar starts 0.6 below it, so the gap between them is 1.2 bars, centred.
    const qreal bar = std::max(3.0, h / 9.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(w * 0.1, h / 2 - bar * 1.6, w * 0.8, bar), bar / 2, bar / 2);
    p.drawRoundedRect(QRectF(w * 0.1, h / 2 + bar * 0.6, w * 0.8, bar), bar / 2, bar / 2);
    return pm;
}

QPixmap button(QSize size, const QColor& top, const QColor& bottom, ButtonFace face) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    const QRectF r(1, 1, size.width() - 2.0, size.height() - 2.0);
    // The border is the bottom colour darkened by `border_darker` (170 by default, as a
    // QColor::darker factor).
    p.setPen(QPen(bottom.darker(face.border_darker), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);
    // A soft shine across the upper half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // The shine's height is `face.shine` of the button height: 50 pixels × 0.38 = 19 pixels.
    p.drawRoundedRect(QRectF(6, 4, size.width() - 12.0, size.height() * face.shine), 8, 8);
    return pm;
}

QPixmap dark(QSize size, const QColor& shade) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 12, 12);
    return pm;
}

QPixmap stepError(int size) {
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QRadialGradient g(QPointF(s * 0.35, s * 0.3), s * 0.8);
    g.setColorAt(0, QColor(255, 130, 120));
    g.setColorAt(1, QColor(210, 0, 0));
    p.setPen(QPen(QColor(120, 0, 0), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    // A white arrow turning back: "do it again".
    p.setPen(QPen(Qt::white, s / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(s * 0.27, s * 0.27, s * 0.46, s * 0.46);
    // Angles are in sixteenths of a degree. The arc starts at 100° and sweeps 280°, leaving an 80°
    // gap near the top where the head is drawn.
    p.drawArc(arc, 100 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(s * 0.38, s * 0.14);
    head.lineTo(s * 0.56, s * 0.27);
    head.lineTo(s * 0.37, s * 0.38);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
    return pm;
}

QPixmap correct(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(120, 255, 120));
    g.setColorAt(1, QColor(0, 170, 60));
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 20, 20);
    // A big tick.
    QPainterPath tick;
    tick.moveTo(w * 0.08, h * 0.52);
    tick.lineTo(w * 0.17, h * 0.75);
    tick.lineTo(w * 0.30, h * 0.22);
    p.setPen(QPen(QColor(255, 255, 255), h * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    QFont f(QStringLiteral("Arial"), 1, QFont::Bold);
    f.setPixelSize(static_cast<int>(h * 0.42));
    // A longer word in another language is drawn smaller rather than cut; its shadow too ends
    // clear of the white rim and the rounded corner ("¡Correcto!").
    const QString word = PictureTexts::tr("Correct!");
    // `room` is the width from 34% of the picture to 94% less 6 pixels, which keeps the text
    // inside the rim. At w = 200 that is 188 - 6 - 68 = 114.
    const qreal room = w * 0.94 - 6 - w * 0.34;
    // Shrinks one pixel at a time until the word fits with 2 pixels to spare for the shadow
    // offset, but never below 6 pixels.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(word) > room - 2)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(QColor(0, 80, 20));
    // The dark green copy sits 2 pixels right and down as the word's shadow.
    p.drawText(QRectF(w * 0.34 + 2, 2, room, h), Qt::AlignVCenter | Qt::AlignLeft, word);
    p.setPen(Qt::white);
    p.drawText(QRectF(w * 0.34, 0, room, h), Qt::AlignVCenter | Qt::AlignLeft, word);
    return pm;
}

QPixmap cube(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 150, 0), 1.5));
    p.setBrush(QColor(0, 255, 0));
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2.0, size.height() - 2.0), 6, 6);
    return pm;
}

QPixmap statusBar(QSize size) {
    // Unlike the other pictures, no antialiasing is set; the bar is a plain gradient fill with a
    // light line near its top edge.
    QPixmap pm = sharpCanvas(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(40, 80, 200));
    g.setColorAt(1, QColor(15, 35, 120));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawLine(0, 1, size.width(), 1);
    return pm;
}

} // namespace pictures

namespace {

// The source drawn once in the outline colour at every offset within `width`, then itself on top.
class OutlineEffect final : public QGraphicsEffect {
public:
    OutlineEffect(const QColor& colour, int width, QObject* parent)
        : QGraphicsEffect(parent), colour_(colour), width_(width) {}

protected:
    // Grows the area by `width_` on every side so the outline around the edges is not clipped.
    QRectF boundingRectFor(const QRectF& rect) const override { return rect.adjusted(-width_, -width_, width_, width_); }

    void draw(QPainter* painter) override {
        QPoint offset;
        // The source is taken in device pixels, padded to the grown rectangle, and `offset` says
        // where it belongs on the device.
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull()) return;
        QPixmap outline(source.size());
        outline.setDevicePixelRatio(source.devicePixelRatio());
        outline.fill(Qt::transparent);
        {
            QPainter p(&outline);
            p.drawPixmap(0, 0, source);
            // SourceIn keeps the copied alpha and replaces every colour with `colour_`, giving a
            // solid silhouette of the text.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(outline.rect(), colour_);
        }
        const QTransform restore = painter->worldTransform();
        // `offset` is in device coordinates, so the world transform is cleared for the stamps and
        // restored afterwards.
        painter->setWorldTransform(QTransform());
        // Stamps (2w + 1)² - 1 copies, leaving out the centre: a width of 2 gives 24.
        for (int dx = -width_; dx <= width_; ++dx)
            for (int dy = -width_; dy <= width_; ++dy)
                if (dx != 0 || dy != 0) painter->drawPixmap(offset + QPoint(dx, dy), outline);
        // The original goes on top last, so the outline shows only around it.
        painter->drawPixmap(offset, source);
        painter->setWorldTransform(restore);
    }

private:
    QColor colour_;
    int width_;
};

} // namespace

void outlineText(QLabel* label, const QColor& colour, int width) {
    // The effect is parented to the label, so it is deleted with the label.
    label->setGraphicsEffect(new OutlineEffect(colour, width, label));
}

} // namespace zentaro
