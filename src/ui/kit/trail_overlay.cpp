/*
 * Paints trails of picture copies or colour blocks on a transparent widget laid over a whole
 * window. slide and wipe turn a line into evenly spaced places and hand a Stroke to add, which
 * stores it and repaints only the area it touches. paintEvent draws the stored strokes in the
 * order they were added, so a wipe covers the slides before it. Strokes stay until clear is
 * called.
 */
#include "ui/kit/trail_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>

#include "core/rounding.h"

namespace zentaro {

TrailOverlay::TrailOverlay(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("trail_overlay"));
    // Clicks pass to the widgets underneath, and with no system background the window shows
    // through wherever no copy is drawn.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    // The window's resize events reach eventFilter, which keeps the overlay the same size as the
    // window.
    window->installEventFilter(this);
    lower();
    show();
}

std::vector<QPoint> TrailOverlay::places(int x0, int y0, int x1, int y1, int n) {
    std::vector<QPoint> out;
    if (n <= 0) return out;
    out.reserve(static_cast<std::size_t>(n));
    const double dx = static_cast<double>(x1 - x0) / n;
    const double dy = static_cast<double>(y1 - y0) / n;
    // k starts at 1, so the start point gets no copy and the last copy lands exactly on the end:
    // from (0, 0) to (40, 20) with n = 20, the places are (2, 1), (4, 2), ... (40, 20).
    for (int k = 1; k <= n; ++k) {
        out.emplace_back(static_cast<int>(roundHalfEven(x0 + k * dx)), static_cast<int>(roundHalfEven(y0 + k * dy)));
    }
    return out;
}

void TrailOverlay::slide(const QPixmap& picture, int x0, int y0, int x1, int y1) {
    add(Stroke{picture, picture.size(), QColor(), places(x0, y0, x1, y1, slide_copies)});
}

void TrailOverlay::wipe(const QSize& size, const QColor& colour, int x0, int y0, int x1, int y1) {
    add(Stroke{QPixmap(), size, colour, places(x0, y0, x1, y1, wipe_copies)});
}

void TrailOverlay::add(Stroke stroke) {
    // An empty block, or a line with no places (n <= 0), adds nothing and triggers no repaint.
    if (stroke.size.isEmpty() || stroke.places.empty()) return;
    QRect touched;
    for (const QPoint& at : stroke.places) touched |= QRect(at, stroke.size);
    strokes_.push_back(std::move(stroke));
    update(touched);
}

void TrailOverlay::clear() {
    if (strokes_.empty()) return;
    strokes_.clear();
    update();
}

int TrailOverlay::copyCount() const {
    int n = 0;
    for (const Stroke& s : strokes_) n += static_cast<int>(s.places.size());
    return n;
}

void TrailOverlay::paintEvent(QPaintEvent* event) {
    if (strokes_.empty()) return;
    QPainter p(this);
    p.setClipRegion(event->region());
    for (const Stroke& s : strokes_) {
        for (const QPoint& at : s.places) {
            // Copies outside the area being repainted are skipped; a stroke without a picture is a
            // wipe and fills its block with its colour.
            if (!event->region().intersects(QRect(at, s.size))) continue;
            if (s.picture.isNull()) p.fillRect(QRect(at, s.size), s.colour);
            else p.drawPixmap(at, s.picture);
        }
    }
}

bool TrailOverlay::eventFilter(QObject* watched, QEvent* event) {
    // Keep covering the whole window.
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace zentaro
