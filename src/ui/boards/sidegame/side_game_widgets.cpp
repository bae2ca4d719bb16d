/*
 * Builds the pieces shared by the two side games' boards: the flask geometry, a check box that a
 * screen reader can click, the pair of hidden yellow answer frames, and a few pictures painted in
 * code. The check box gets its accessibility interface from a factory. The first ToggleClickBox
 * that is constructed installs that factory once, and Qt then asks it whenever it needs an
 * interface for an object of that class. Each picture function paints onto a canvas from
 * sharpCanvas and returns the pixmap, so callers only choose the size and colours.
 */
#include "ui/boards/sidegame/side_game_widgets.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFrame>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zentaro {

// The neck limits, the divider and the 20-pixel square width are fixed here. Only neck_top,
// rise_steps and the ten places change from game to game.
FlaskGeometry sideFlaskGeometry(int neck_top, int rise_steps, const FlaskPlaces& places) {
    FlaskGeometry g;
    g.neck_top = neck_top;
    g.neck_left_min = 199;
    g.neck_left_max = 361;
    g.divider_left = 286;
    g.square_width = 20;
    g.rise_steps = rise_steps;
    // Each place fills the design square at the same index, with its pair's first and second
    // values and the flag set to true.
    for (std::size_t i = 0; i < places.size(); ++i) g.design[i] = FlaskSquare{places[i].first, places[i].second, true};
    return g;
}

namespace {

class ClickingCheckBox final : public QAccessibleWidget {
public:
    explicit ClickingCheckBox(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

    // The visible caption becomes the spoken name only when no accessible name was set, so a plain
    // box still announces its label.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->text();
        return QAccessibleWidget::text(t);
    }
    // The checkable and checked flags are set on top of the widget's default state, and checked is
    // read live from the box on each query.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = box()->isChecked();
        return st;
    }
    // Toggle and press come first in the list, ahead of the base widget's own actions.
    QStringList actionNames() const override {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    // Both actions go through click(), which emits the same signals as a mouse click, instead of
    // flipping the checked state directly.
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            // A hidden or disabled box cannot be clicked, nor pressed this way.
            if (box()->isVisible() && box()->isEnabled()) box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt passes the class name from the meta-object, with its namespace. Any other class, or a null
// object, gets null back so Qt goes on to other factories. The cast holds because only this
// class's name passes the check.
QAccessibleInterface* clickingCheckBoxFactory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("zentaro::ToggleClickBox") || !object) return nullptr;
    return new ClickingCheckBox(static_cast<QCheckBox*>(object));
}

} // namespace

// The static flag means the factory is installed once per process, on the first construction;
// later boxes rely on it.
ToggleClickBox::ToggleClickBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // Qt's own factory knows QCheckBox, not this class, so ours is asked for it.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(clickingCheckBoxFactory);
    }
}

AnswerFrames makeAnswerFrames(QWidget* board) {
    // Each frame is a child of board, so the board owns it. The style rule is keyed on the object
    // name, so it styles only that frame.
    auto frame = [board](const char* name, int width, int radius) {
        auto* f = new QFrame(board);
        f->setObjectName(name);
        f->setStyleSheet(QStringLiteral("QFrame#%1 { border: %2px solid rgb(255,255,0); border-radius: %3px; }")
                             .arg(QLatin1String(name))
                             .arg(width)
                             .arg(radius));
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->hide();
        setAccessibleSilent(f);
        return f;
    };
    // The combat frame is heavier: a 5-pixel border against 3, and an 8-pixel corner radius
    // against 6.
    return {frame("puzzle_square_yellow", 3, 6), frame("puzzle_square_yellow_combat", 5, 8)};
}

namespace side_pictures {

namespace {
// Drawn at the screen's pixel ratio, so the picture stays sharp when the window is scaled.
QPixmap blank(QSize size) { return sharpCanvas(size); }
} // namespace

QPixmap plate(QSize size, const QColor& fill) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(170), 2));
    p.setBrush(fill);
    // The rectangle is inset by 1 pixel so the 2-pixel outline stays inside the pixmap. For
    // example, a 100x40 plate draws a 98x38 rectangle at (1, 1).
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
    return pm;
}

QPixmap correct(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0, 110, 0), 3));
    p.setBrush(QColor(120, 230, 90));
    p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
    QPainterPath tick;
    // The tick is placed in proportion to the size. On a 40x40 picture it runs from (10, 20.8) to
    // (17.2, 28.8) to (30.8, 12), with a pen 4.4 wide.
    tick.moveTo(w * 0.25, h * 0.52);
    tick.lineTo(w * 0.43, h * 0.72);
    tick.lineTo(w * 0.77, h * 0.30);
    p.setPen(QPen(Qt::white, w * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pm;
}

QPixmap redCross(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0, 220), size.width() * 0.16, Qt::SolidLine, Qt::RoundCap));
    // The margin is taken from the width on both axes. On a 40x40 picture m is 6, and the strokes
    // run from (6, 6) to (34, 34) and from (34, 6) to (6, 34).
    const double m = size.width() * 0.15;
    p.drawLine(QPointF(m, m), QPointF(size.width() - m, size.height() - m));
    p.drawLine(QPointF(size.width() - m, m), QPointF(m, size.height() - m));
    return pm;
}

QPixmap chalkBoard(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 90, 30), 8));
    p.setBrush(QColor(30, 70, 45));
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 6, 6);
    return pm;
}

} // namespace side_pictures

} // namespace zentaro
