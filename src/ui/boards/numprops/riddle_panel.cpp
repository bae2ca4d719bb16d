/*
 * Turns the square cube label into a wide panel that carries a riddle. `widen` shrinks the panel
 * back to cube width, can grow it in steps while it keeps the event loop running, and then writes
 * the text with margins and a font that fits. `place` sizes the back plate around the cube at
 * every step. `attach` must come before `widen`, because both methods use the two labels.
 */
#include "ui/boards/numprops/riddle_panel.h"

#include "ui/boards/sidegame/side_game_widgets.h"
#include "ui/kit/ui_helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>

namespace zentaro {

namespace {
constexpr int kRiddleHeight = 60;
// Twenty steps of 18 pixels (9 on each side) add up to these 360, so the last animated step
// already matches the final rectangle.
constexpr int kWidenBy = 360;
constexpr int kWidenSteps = 20;
// The riddle keeps clear of the panel's edges and rounded corners.
constexpr int kRiddleMarginX = 12;
constexpr int kRiddleMarginY = 4;
// Shared by every panel, and set through `setPauseMs`.
int g_pause_ms = 50;
} // namespace

void RiddlePanel::setPauseMs(int ms) { g_pause_ms = ms; }

// Starts at 12 points (10 for riddles over 150 characters) and drops one point at a time until the
// word-wrapped text fits 60 − 2×4 = 52 pixels of height in a width of 46 + 360 − 2×12 = 382. It
// stops at 7 points even if the text still does not fit.
int RiddlePanel::fontSize(const QString& text) {
    int points = text.size() > 150 ? 10 : 12;
    const int width = kCube.width() + kWidenBy - 2 * kRiddleMarginX;
    while (points > 7) {
        const QFontMetrics fm(arialFont(points, true));
        const QRect need = fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignCenter, text);
        if (need.height() <= kRiddleHeight - 2 * kRiddleMarginY) break;
        --points;
    }
    return points;
}

void RiddlePanel::attach(QLabel* cube, QLabel* back) {
    cube_ = cube;
    back_ = back;
}

void RiddlePanel::place(const QRect& cube) {
    // The back widens by 400 while the panel widens by 360, both about the same centre.
    const int dw = cube.width() - kCube.width();
    cube_->setGeometry(cube);
    back_->setGeometry(cube.left() - 3 - dw / 18, cube.top() - 11, 60 + dw + dw / 9, cube.height() + 14);
    // The plate picture is drawn again at every call, so it matches the new size.
    back_->setPixmap(side_pictures::plate(back_->size(), QColor(30, 30, 60)));
}

bool RiddlePanel::widen(const QString& text, bool animated) {
    // Clears the number, so it is not shown across the widening panel.
    cube_->setText(QString());
    QRect r(kCube.left(), kCube.top(), kCube.width(), kRiddleHeight);
    place(r);
    if (animated) {
        widening_ = true;
        // The panel lives in the screen: once its cube is gone, so is the panel.
        const QPointer<QLabel> alive = cube_;
        for (int step = 1; step <= kWidenSteps; ++step) {
            r = QRect(kCube.left() - 9 * step, kCube.top(), kCube.width() + 18 * step, kRiddleHeight);
            place(r);
            QElapsedTimer pause;
            pause.start();
            // Each pass handles events for at most 10 ms and then checks the cube. A pause of 0 ms
            // still runs one pass per step.
            do {
                QApplication::processEvents(QEventLoop::AllEvents, 10);
                if (!alive) return false;
            } while (pause.elapsed() < g_pause_ms);
        }
        widening_ = false;
    }
    r = QRect(kCube.left() - kWidenBy / 2, kCube.top(), kCube.width() + kWidenBy, kRiddleHeight);
    place(r);
    // The margins are set only now, so the steps of the widening do not change the text area.
    cube_->setContentsMargins(kRiddleMarginX, kRiddleMarginY, kRiddleMarginX, kRiddleMarginY);
    cube_->setFont(arialFont(fontSize(text), true));
    cube_->setText(text);
    return true;
}

} // namespace zentaro
