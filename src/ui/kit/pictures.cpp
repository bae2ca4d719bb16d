/*
 * Draws the suite's pictures with QPainter instead of image files: a pointing hand, which also
 * becomes the shared cursor, a smiling face and a light bulb. The face and bulb start from
 * sharpCanvas and place each shape as a fraction of the requested size. The hand is laid out on a
 * 32-unit grid that is scaled to that size.
 */
#include "pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zentaro {

QPixmap handPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size/32 fits the grid to any size: at 64, every coordinate and pen width doubles.
    p.scale(size / 32.0, size / 32.0);
    QPainterPath hand;
    // Pointing finger up, three folded fingers and a thumb.
    hand.addRoundedRect(QRectF(10, 1, 6, 17), 3, 3);
    hand.addRoundedRect(QRectF(9, 13, 17, 15), 5, 5);
    hand.addRoundedRect(QRectF(15.5, 11, 5, 8), 2.5, 2.5);
    hand.addRoundedRect(QRectF(20, 12, 5, 8), 2.5, 2.5);
    hand.addRoundedRect(QRectF(3, 15, 9, 5), 2.5, 2.5);
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Qt::white);
    // simplified() merges the overlapping rectangles into one outline, so the pen strokes only the
    // hand's edge and no seams inside it.
    p.drawPath(hand.simplified());
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(QPointF(15.5, 15), QPointF(15.5, 19));
    p.drawLine(QPointF(20.3, 15), QPointF(20.3, 19));
    return pm;
}

const QCursor& handCursor() {
    // Built on first use and shared by every caller; the hot spot (12, 1) sits at the top of the
    // pointing finger.
    static const QCursor cursor(handPicture(32), 12, 1);
    return cursor;
}

QPixmap sharpCanvas(QSize size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // A 40 by 40 canvas at ratio 1.5 holds 60 by 60 pixels, yet once the ratio is set, painters
    // treat it as 40 by 40; without a QGuiApplication the ratio is 1.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap happyFacePicture(int size) {
    QPixmap pm = sharpCanvas(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QRadialGradient g(QPointF(s * 0.38, s * 0.35), s * 0.6);
    g.setColorAt(0, QColor(255, 250, 150));
    g.setColorAt(1, QColor(255, 200, 0));
    p.setPen(QPen(QColor(150, 90, 0), s / 30.0));
    p.setBrush(g);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10));
    p.drawEllipse(QRectF(s * 0.31, s * 0.28, s * 0.11, s * 0.17));
    p.drawEllipse(QRectF(s * 0.58, s * 0.28, s * 0.11, s * 0.17));
    p.setBrush(QColor(255, 120, 120, 150));
    p.drawEllipse(QRectF(s * 0.17, s * 0.5, s * 0.14, s * 0.09));
    p.drawEllipse(QRectF(s * 0.69, s * 0.5, s * 0.14, s * 0.09));
    p.setPen(QPen(QColor(40, 30, 10), s / 18.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counted from three o'clock: the arc starts 20 degrees
    // below it and sweeps 140 degrees clockwise along the lower side, which forms the smile.
    p.drawArc(QRectF(s * 0.25, s * 0.3, s * 0.5, s * 0.45), -20 * 16, -140 * 16);
    return pm;
}

QPixmap bulbPicture(int width, int height) {
    QPixmap pm = sharpCanvas(QSize(width, height));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width, h = height;
    // Glow, glass, filament, screw base.
    QRadialGradient glow(QPointF(w / 2, h * 0.36), w * 0.5);
    glow.setColorAt(0, QColor(255, 255, 200, 200));
    glow.setColorAt(1, QColor(255, 255, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.5, w * 0.5);
    QRadialGradient glass(QPointF(w * 0.42, h * 0.28), w * 0.4);
    glass.setColorAt(0, QColor(255, 255, 255));
    glass.setColorAt(0.5, QColor(255, 250, 140));
    glass.setColorAt(1, QColor(255, 210, 40));
    p.setBrush(glass);
    p.setPen(QPen(QColor(200, 150, 0), 1.5));
    QPainterPath bulb;
    bulb.addEllipse(QPointF(w / 2, h * 0.36), w * 0.34, w * 0.34);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(w * 0.33, h * 0.5, w * 0.34, h * 0.2), 4, 4);
    // Uniting globe and neck gives one outline, so no stroke crosses where they meet.
    p.drawPath(bulb.united(neck));
    p.setPen(QPen(QColor(230, 110, 0), 1.6));
    p.drawPolyline(QPolygonF({QPointF(w * 0.4, h * 0.62), QPointF(w * 0.44, h * 0.36), QPointF(w * 0.5, h * 0.42),
                              QPointF(w * 0.56, h * 0.36), QPointF(w * 0.6, h * 0.62)}));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i % 2 ? QColor(170, 170, 180) : QColor(210, 210, 220));
        // The bands sit at 0.70, 0.77 and 0.84 of the height, each 0.07 tall, coloured light,
        // dark, light; the last ends at 0.91, where the tip starts.
        p.drawRoundedRect(QRectF(w * 0.34, h * (0.7 + i * 0.07), w * 0.32, h * 0.07), 2, 2);
    }
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(w * 0.42, h * 0.91, w * 0.16, h * 0.06), 2, 2);
    return pm;
}

} // namespace zentaro
