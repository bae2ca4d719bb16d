#pragma once
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;

namespace zentaro {

// The riddle panel of tovanix: the cube (square 0) and its back widen into a panel the riddle
// is written on, in a one-second widening that keeps serving events (ticks, keys, clicks).
class RiddlePanel {
public:
    // The cube at the start of each problem.
    static constexpr QRect kCube{310, 52, 46, 46};

    void attach(QLabel* cube, QLabel* back);
    // Widens the panel and writes `text` on it; `animated` (flask graphics on) shows the steps.
    // False when the screen went away meanwhile: then nothing more may be touched.
    bool widen(const QString& text, bool animated);
    // Timer1 waits while the panel widens.
    bool widening() const { return widening_; }

    // The font size a riddle needs on the panel: 12 points, or 10 for a long one, smaller
    // still if the panel would clip it.
    static int fontSize(const QString& text);
    // Pause between the widening's steps (50 ms; tests use 0).
    static void setPauseMs(int ms);

private:
    void place(const QRect& cube);

    QPointer<QLabel> cube_;
    QPointer<QLabel> back_;
    bool widening_ = false;
};

} // namespace zentaro
