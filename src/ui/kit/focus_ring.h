#pragma once
#include <QPointer>
#include <QWidget>

class QApplication;

namespace zentaro {

// The ring around the control that has the keyboard focus: 3 px black outside, 3 px yellow
// inside, so it shows on every background, drawn whenever a window has a focused control
// (from the moment a screen opens, not only after the first Tab). One ring per window,
// painted above the window's contents and silent to screen readers.
class FocusRing final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 3;  // each of the two rings

    // Makes every window of the application show its ring; later calls do nothing.
    static void install(QApplication& app);
    // The ring of `window`, or nullptr when none was needed yet.
    static FocusRing* of(QWidget* window);
    // `w` may hold the focus without a ring: a notice that covers the controls holds it
    // so that no ring is drawn around a control out of sight.
    static void drawNoneAround(QWidget* w);

    QWidget* target() const { return target_; }
    // Follows `target` (nullptr hides the ring).
    void follow(QWidget* target);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRing(QWidget* window);
    void place();
    QPointer<QWidget> target_;
};

} // namespace zentaro
