#include "play/flask_widget.h"

#include "ui/kit/pictures.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace zentaro {

namespace {

// Where each piece of the picture goes, in flask pixels, worked out from the geometry so that
// every place a square can reach lies inside the glass: a short neck, a cone as steep as the
// places allow, then straight sides down to a rounded floor.
struct FlaskLayout {
    double neckLeft, neckRight;   // inside of the neck
    double lipTop, neckBottom;    // the neck runs from the lip down to the cone
    double leftSlope, rightSlope; // how far the cone widens per pixel down
    double coneLeftEnd, coneRightEnd;  // where the cone meets the sides
    double bodyLeft, bodyRight;
    double surface;               // top of the potion
    double floor;
    QSize size;

    double coneLeft(double y) const { return std::max(bodyLeft, neckLeft - leftSlope * (y - neckBottom)); }
};

FlaskLayout layoutFor(const FlaskGeometry& g, int step) {
    constexpr double margin = 8;  // glass between a square and the wall
    const std::vector<FlaskSquare> places = reachablePlaces(g, step);
    const FlaskArea area = reachableArea(g, step);
    const double w = g.square_width;
    FlaskLayout l{};
    l.neckLeft = g.neck_left_min - 8;
    l.neckRight = g.neck_left_max + w + 8;
    l.lipTop = 2;
    l.neckBottom = std::min<double>(l.lipTop + 34, g.neck_top - 12);
    l.leftSlope = 0.4;
    l.rightSlope = 0.4;
    double firstRow = area.bottom;
    for (const auto& sq : places) {
        if (sq.top > g.neck_top) firstRow = std::min<double>(firstRow, sq.top);
        const double below = sq.top - l.neckBottom;
        if (below <= 0) continue;
        l.leftSlope = std::max(l.leftSlope, (l.neckLeft - sq.left + margin) / below);
        l.rightSlope = std::max(l.rightSlope, (sq.left + w + margin - l.neckRight) / below);
    }
    // One slope for both sides keeps the flask looking even.
    l.leftSlope = l.rightSlope = std::max(l.leftSlope, l.rightSlope);
    l.bodyLeft = std::min<double>(area.left, l.neckLeft) - margin - 6;
    l.bodyRight = std::max<double>(area.right, l.neckRight) + margin + 6;
    l.coneLeftEnd = l.neckBottom + (l.neckLeft - l.bodyLeft) / l.leftSlope;
    l.coneRightEnd = l.neckBottom + (l.bodyRight - l.neckRight) / l.rightSlope;
    l.surface = std::max(l.neckBottom + 10, firstRow - 8);
    l.floor = std::max({area.bottom + margin + 4, l.coneLeftEnd + 30, l.coneRightEnd + 30});
    l.size = QSize(static_cast<int>(l.bodyRight) + 10, static_cast<int>(l.floor) + 10);
    return l;
}

QPainterPath outline(const FlaskLayout& l) {
    const double r = 22;  // round bottom corners
    const double bend = 10;  // soften where the cone meets the neck and the sides
    QPainterPath p;
    p.moveTo(l.neckLeft, l.lipTop + 8);
    p.lineTo(l.neckLeft, l.neckBottom - bend);
    p.quadTo(l.neckLeft, l.neckBottom, l.neckLeft - l.leftSlope * bend * 0.7, l.neckBottom + bend * 0.7);
    p.lineTo(l.bodyLeft + l.leftSlope * bend * 0.7, l.coneLeftEnd - bend * 0.7);
    p.quadTo(l.bodyLeft, l.coneLeftEnd, l.bodyLeft, l.coneLeftEnd + bend);
    p.lineTo(l.bodyLeft, l.floor - r);
    p.quadTo(l.bodyLeft, l.floor, l.bodyLeft + r, l.floor);
    p.lineTo(l.bodyRight - r, l.floor);
    p.quadTo(l.bodyRight, l.floor, l.bodyRight, l.floor - r);
    p.lineTo(l.bodyRight, l.coneRightEnd + bend);
    p.quadTo(l.bodyRight, l.coneRightEnd, l.bodyRight - l.rightSlope * bend * 0.7, l.coneRightEnd - bend * 0.7);
    p.lineTo(l.neckRight + l.rightSlope * bend * 0.7, l.neckBottom + bend * 0.7);
    p.quadTo(l.neckRight, l.neckBottom, l.neckRight, l.neckBottom - bend);
    p.lineTo(l.neckRight, l.lipTop + 8);
    p.closeSubpath();
    return p;
}

const std::array<QColor, 10> kSquareColours = {
    QColor(255, 59, 48),  QColor(255, 149, 0),  QColor(255, 214, 10), QColor(52, 199, 89),
    QColor(0, 122, 255),  QColor(175, 82, 222), QColor(255, 45, 146), QColor(90, 200, 250),
    QColor(48, 176, 120), QColor(255, 110, 64),
};

// One small sweet-like square.
class SquareWidget final : public QWidget {
public:
    SquareWidget(int index, int size, QWidget* parent) : QWidget(parent), colour_(FlaskWidget::squareColour(index)) {
        setObjectName(QStringLiteral("initial_square"));
        setProperty("index", index);
        setFixedSize(size, size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, colour_.lighter(140));
        fill.setColorAt(1, colour_);
        p.setPen(QPen(colour_.darker(170), 1.5));
        p.setBrush(fill);
        p.drawRoundedRect(box, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        const double s = box.width();
        p.drawRoundedRect(QRectF(box.left() + s * 0.18, box.top() + s * 0.14, s * 0.32, s * 0.18), 2, 2);
    }

private:
    QColor colour_;
};

} // namespace

QPixmap flaskPicture(const FlaskGeometry& geometry, int step) {
    const FlaskLayout l = layoutFor(geometry, step);
    QPixmap pm = sharpCanvas(l.size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath glass = outline(l);

    // A soft shadow under the flask so it stands off the window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 90, 45));
    p.drawEllipse(QRectF(l.bodyLeft + 10, l.floor - 4, l.bodyRight - l.bodyLeft - 6, 12));

    // Clear glass with a cool tint, lighter towards the left where the light comes from.
    QLinearGradient tint(l.bodyLeft, 0, l.bodyRight, 0);
    tint.setColorAt(0, QColor(255, 255, 255, 215));
    tint.setColorAt(0.5, QColor(225, 248, 255, 185));
    tint.setColorAt(1, QColor(185, 225, 250, 205));
    p.setBrush(tint);
    p.drawPath(glass);

    // A bright potion in the body, its surface just over the squares' top row.
    p.save();
    p.setClipPath(glass);
    const double surface = l.surface;
    QPainterPath potion;
    potion.moveTo(l.bodyLeft - 4, surface);
    const double wave = (l.bodyRight - l.bodyLeft + 8) / 10.0;
    for (int i = 0; i < 10; ++i) {
        const double x = l.bodyLeft - 4 + i * wave;
        potion.quadTo(x + wave / 2, surface + (i % 2 == 0 ? -4 : 4), x + wave, surface);
    }
    potion.lineTo(l.bodyRight + 4, l.floor + 4);
    potion.lineTo(l.bodyLeft - 4, l.floor + 4);
    potion.closeSubpath();
    QLinearGradient juice(0, surface, 0, l.floor);
    juice.setColorAt(0, QColor(255, 205, 240, 200));
    juice.setColorAt(1, QColor(205, 150, 255, 225));
    p.setBrush(juice);
    p.drawPath(potion);

    // Bubbles rising through the potion.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.5));
    p.setBrush(QColor(255, 255, 255, 90));
    const double w = l.bodyRight - l.bodyLeft;
    const double h = l.floor - surface;
    const double bubbles[][3] = {{0.08, 0.55, 5}, {0.12, 0.25, 3}, {0.93, 0.45, 4}, {0.88, 0.78, 6},
                                 {0.5, 0.9, 3},   {0.62, 0.3, 2.5}, {0.3, 0.82, 2.5}};
    for (const auto& b : bubbles) p.drawEllipse(QPointF(l.bodyLeft + b[0] * w, surface + b[1] * h), b[2], b[2]);

    // Shine: a streak down the left of the neck, the cone and the side, and a short one right.
    QPainterPath shine;
    const double in = 9;
    shine.moveTo(l.neckLeft + in, l.lipTop + 18);
    shine.lineTo(l.neckLeft + in, l.neckBottom);
    const double coneMid = (l.neckBottom + l.coneLeftEnd) / 2;
    shine.moveTo(l.coneLeft(coneMid - 10) + in + 3, coneMid - 10);
    shine.lineTo(l.coneLeft(l.coneLeftEnd) + in, l.coneLeftEnd + 6);
    shine.lineTo(l.bodyLeft + in, l.floor - 28);
    p.setPen(QPen(QColor(255, 255, 255, 235), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shine);
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(l.bodyRight - in, l.coneRightEnd + 12), QPointF(l.bodyRight - in, l.coneRightEnd + 30));
    p.restore();

    // The glass edge and the lip.
    const QColor edge(20, 70, 150);
    p.setPen(QPen(edge, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    QLinearGradient rim(0, l.lipTop, 0, l.lipTop + 10);
    rim.setColorAt(0, QColor(255, 255, 255));
    rim.setColorAt(1, QColor(170, 220, 255));
    p.setBrush(rim);
    p.drawRoundedRect(QRectF(l.neckLeft - 7, l.lipTop, l.neckRight - l.neckLeft + 14, 10), 5, 5);
    return pm;
}

FlaskWidget::FlaskWidget(const FlaskGeometry& geometry, int step, QWidget* parent)
    : QWidget(parent), geometry_(geometry), picture_(flaskPicture(geometry, step)) {
    setObjectName(QStringLiteral("bottle_image"));
    setFixedSize(sizeFor(geometry, step));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < static_cast<int>(squares_.size()); ++i) {
        squares_[static_cast<std::size_t>(i)] = new SquareWidget(i, geometry.square_width, this);
    }
    mirror(geometry.design);
}

QSize FlaskWidget::sizeFor(const FlaskGeometry& geometry, int step) { return layoutFor(geometry, step).size; }

QColor FlaskWidget::squareColour(int index) {
    return kSquareColours.at(static_cast<std::size_t>(index) % kSquareColours.size());
}

void FlaskWidget::mirror(const FlaskPresentation& presentation) { mirror(presentation.squares()); }

void FlaskWidget::mirror(const std::array<FlaskSquare, 10>& squares) {
    for (std::size_t i = 0; i < squares.size(); ++i) {
        squares_[i]->move(squares[i].left, squares[i].top);
        squares_[i]->setVisible(squares[i].visible);
    }
}

void FlaskWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

} // namespace zentaro
