/*
 * Paints the "Why Play?" poster into a pixmap from `sharpCanvas`: a rounded sunny gradient with
 * faint signs, then one card per reason in a two-column grid. Before anything is painted on the
 * cards, `fittingFont` is tried on every reason's text box, and the smallest resulting size
 * becomes the single font for all cards. Each card is then drawn as a shadow, a gradient fill with
 * a white rim, a gold star from `star` holding its number, and the reason's text with a dark copy
 * behind it. Card colours come from `kCards`, indexed by the same reason index.
 */
#include "why_play_poster.h"

#include "ui/help/help_screens.h"
#include "ui/help/help_texts.h"
#include "ui/kit/pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zentaro {

namespace {

// Bright card colours, one per reason, dark enough for white text.
const QColor kCards[help::kWhyPlayReasonCount] = {
    QColor(230, 57, 70),  QColor(255, 140, 0),  QColor(46, 160, 67),  QColor(0, 122, 204), QColor(142, 68, 173),
    QColor(214, 51, 132), QColor(0, 150, 136),  QColor(205, 120, 0),  QColor(63, 81, 181), QColor(200, 40, 40),
};

// Builds a ten-vertex star that alternates between the outer and inner radius, starting straight
// up at -π/2 and stepping π/5 (36°) each time: vertex 0 is outer at the top, vertex 1 is inner at
// 36° clockwise from it.
QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// The largest bold font, from 13 points down, at which `text` fits in `box`.
QFont fittingFont(const QString& text, const QRectF& box) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // Steps down from 13 to 7 points in halves. If even 7 does not fit, the loop ends after
    // setting 7, so the font is never smaller than that.
    for (qreal size = 13; size >= 7; size -= 0.5) {
        f.setPointSizeF(size);
        // The wrapped bounding box is measured inside the box's own width, and both its height and
        // its width must fit.
        const QRect needed = QFontMetrics(f).boundingRect(box.toRect(), Qt::TextWordWrap | Qt::AlignVCenter, text);
        if (needed.height() <= box.height() && needed.width() <= box.width()) break;
    }
    return f;
}

} // namespace

QPixmap whyPlayPoster(QSize size) {
    QPixmap pm = sharpCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, size.width(), size.height());

    // Sunny background with a few faint number signs.
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0, QColor(255, 245, 160));
    sky.setColorAt(1, QColor(255, 200, 90));
    p.setPen(QPen(QColor(200, 120, 0), 3));
    p.setBrush(sky);
    p.drawRoundedRect(all.adjusted(1.5, 1.5, -1.5, -1.5), 18, 18);
    QFont signFont(QStringLiteral("Arial"), 40, QFont::Bold);
    p.setFont(signFont);
    p.setPen(QColor(255, 255, 255, 110));
    const char* signs[] = {"+", "\xe2\x88\x92", "\xc3\x97", "\xc3\xb7"};
    for (int i = 0; i < 8; ++i)
        p.drawText(QPointF(20 + i * size.width() / 8.0, size.height() * (i % 2 ? 0.55 : 0.3)),
                   QString::fromUtf8(signs[i % 4]));

    // Ten cards in two columns.
    const int columns = 2;
    // Ceiling division, so an odd count still gets a row for its last card: with 10 reasons, (10 +
    // 1) / 2 = 5 rows.
    const int rows = (help::kWhyPlayReasonCount + columns - 1) / columns;
    const qreal pad = 10;
    // The pad is counted once more than the columns so it sits on both outer edges and between
    // them. For example, a width of 600 gives (600 - 30) / 2 = 285 per card.
    const qreal cardW = (size.width() - pad * (columns + 1)) / columns;
    const qreal cardH = (size.height() - pad * (rows + 1)) / rows;
    const auto& reasons = help::whyPlayReasons();
    auto cardAt = [&](int i) {
        return QRectF(pad + (i % columns) * (cardW + pad), pad + (i / columns) * (cardH + pad), cardW, cardH);
    };
    // The star's outer radius is 36% of the card height but never more than 30.
    const qreal r = std::min(cardH * 0.36, 30.0);  // the star's size
    auto textBoxOf = [&](const QRectF& card) {
        // The star's centre sits at left + r + 10, so its right tip is at left + 2r + 10. The text
        // starts 20 further on and keeps 10 clear on the right and 9 at the top and bottom.
        const qreal left = card.left() + 2 * r + 30;
        return QRectF(left, card.top() + 9, card.right() - left - 10, card.height() - 18);
    };
    // One size for every card, the largest at which the longest reason still fits.
    QFont textFont = fittingFont(QString(), QRectF(0, 0, 1000, 1000));
    for (int i = 0; i < help::kWhyPlayReasonCount; ++i) {
        const QFont f = fittingFont(helpText(reasons[static_cast<std::size_t>(i)]), textBoxOf(cardAt(i)));
        if (f.pointSizeF() < textFont.pointSizeF()) textFont = f;
    }
    for (int i = 0; i < help::kWhyPlayReasonCount; ++i) {
        const QRectF card = cardAt(i);
        // Shadow, card, shine.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow is the card's shape offset 3 pixels down and right, in translucent black.
        p.drawRoundedRect(card.translated(3, 3), 14, 14);
        QLinearGradient fill(card.topLeft(), card.bottomLeft());
        fill.setColorAt(0, kCards[i].lighter(125));
        fill.setColorAt(1, kCards[i]);
        p.setBrush(fill);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawRoundedRect(card, 14, 14);

        // A gold star with the reason's number.
        const QPointF centre(card.left() + r + 10, card.center().y());
        // The gradient's centre is shifted up-left by a third of the radius, so the star looks lit
        // from that side.
        QRadialGradient gold(centre - QPointF(r / 3, r / 3), r * 1.3);
        gold.setColorAt(0, QColor(255, 250, 190));
        gold.setColorAt(1, QColor(255, 196, 0));
        p.setBrush(gold);
        p.setPen(QPen(QColor(160, 90, 0), 1.5));
        p.drawPath(star(centre, r, r * 0.5));
        QFont numberFont(QStringLiteral("Arial"), 11, QFont::Black);
        p.setFont(numberFont);
        p.setPen(QColor(120, 40, 0));
        // The number is centred in the star's bounding square of 2r by 2r.
        p.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(i + 1));

        const QRectF textBox = textBoxOf(card);
        const QString text = helpText(reasons[static_cast<std::size_t>(i)]);
        p.setFont(textFont);
        p.setPen(QColor(0, 0, 0, 90));
        // A translucent dark copy one pixel down and right acts as a drop shadow under the white
        // text.
        p.drawText(textBox.translated(1, 1), Qt::TextWordWrap | Qt::AlignVCenter, text);
        p.setPen(Qt::white);
        p.drawText(textBox, Qt::TextWordWrap | Qt::AlignVCenter, text);
    }
    return pm;
}

} // namespace zentaro
