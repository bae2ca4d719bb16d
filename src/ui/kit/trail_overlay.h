#pragma once
#include <vector>

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace zentaro {

// The trail a number's picture leaves when it flies to its place in a step row: copies of the
// picture at evenly spaced places along a straight line, kept like paint on the window until
// the screen clears them. It covers the whole window and lets every click through.
//
// Like paint on the window's own surface it sits under the window's other controls, so a
// label shown at the end of the line covers the last copy; raise() it to draw over them.
class TrailOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int slide_copies = 200;
    static constexpr int wipe_copies = 20;

    explicit TrailOverlay(QWidget* window);

    // The picture at slide_copies places from (x0, y0) towards (x1, y1), the last one at
    // (x1, y1); the points are the pictures' top-left corners in window pixels.
    void slide(const QPixmap& picture, int x0, int y0, int x1, int y1);
    // A block of `size` in `colour` (the window's background) at wipe_copies places along the
    // same kind of line, painting an earlier trail over.
    void wipe(const QSize& size, const QColor& colour, int x0, int y0, int x1, int y1);
    // Removes every trace, as a repaint of the window would.
    void clear();

    // The k-th of n places (k = 1..n) on the line: (x0 + k(x1-x0)/n, y0 + k(y1-y0)/n),
    // rounded to whole pixels.
    static std::vector<QPoint> places(int x0, int y0, int x1, int y1, int n);

    struct Stroke {
        QPixmap picture;  // null for a wipe
        QSize size;
        QColor colour;
        std::vector<QPoint> places;
    };
    const std::vector<Stroke>& strokes() const { return strokes_; }
    int copyCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(Stroke stroke);

    std::vector<Stroke> strokes_;
};

} // namespace zentaro
