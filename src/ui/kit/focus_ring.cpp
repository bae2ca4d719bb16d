/*
 * Draws one two-colour ring per window around the widget that has the keyboard focus. install
 * hooks the application's focusChanged signal once. On each change it hides the ring of the window
 * the focus left, and hides it for widgets marked by drawNoneAround. Otherwise it finds the
 * window's ring by object name, creating it on first need, and makes it follow the new widget. The
 * ring watches its target through an event filter and re-places itself over the target's
 * rectangle, grown on each side, whenever the target moves, resizes, shows, hides or changes
 * stacking order.
 */
#include "ui/kit/focus_ring.h"

#include "ui/kit/accessibility.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace zentaro {

namespace {
constexpr int kGap = 1;  // between the control and the inner ring
// With kWidth 3 this is 1 + 6 = 7: the ring reaches 7 px past the control on each side, so the
// yellow band ends 1 px short of the control's edge.
constexpr int kReach = kGap + 2 * FocusRing::kWidth;
constexpr const char* kNoRing = "zentaro_no_focus_ring";

// Menus draw their own highlight; a window without a focused control shows no ring.
bool wantsRing(const QWidget* w) {
    // A null widget, a window itself, a menu, a menu bar and any widget marked with the kNoRing
    // property get no ring.
    return w && !w->isWindow() && !qobject_cast<const QMenu*>(w) && !qobject_cast<const QMenuBar*>(w) &&
           !w->property(kNoRing).toBool();
}
} // namespace

void FocusRing::drawNoneAround(QWidget* w) {
    if (w) w->setProperty(kNoRing, true);
}

// A direct child of the window, so of() finds it by object name. It lets mouse events through to
// the controls beneath and never takes the focus itself, so showing it never moves the focus.
FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setObjectName("focus_ring");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleSilent(this);
    hide();
}

void FocusRing::install(QApplication& app) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget* old, QWidget* now) {
        // When the focus leaves a window, or is lost altogether, that window's ring hides rather
        // than staying around a control that no longer has the focus.
        if (old && old->window() && (!now || old->window() != now->window()))
            if (FocusRing* ring = of(old->window())) ring->follow(nullptr);
        // A marked widget hides its window's ring instead of leaving it around the control that
        // had the focus before.
        if (now && now->property(kNoRing).toBool()) {
            if (FocusRing* ring = of(now->window())) ring->follow(nullptr);
            return;
        }
        if (!wantsRing(now)) return;
        FocusRing* ring = of(now->window());
        // Created on first need; as a child of the window it is deleted with the window.
        if (!ring) ring = new FocusRing(now->window());
        ring->follow(now);
    });
}

FocusRing* FocusRing::of(QWidget* window) {
    return window ? window->findChild<FocusRing*>(QStringLiteral("focus_ring"), Qt::FindDirectChildrenOnly) : nullptr;
}

void FocusRing::follow(QWidget* target) {
    // Same target: it is only re-placed, and the one event filter already on it stays.
    if (target_ == target) {
        place();
        return;
    }
    // The old target stops being watched before the new one is; target_ is a QPointer, so a target
    // already deleted reads as null and is not touched.
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    if (target_) target_->installEventFilter(this);
    place();
}

void FocusRing::place() {
    // A target that is hidden, or has moved into another window, hides the ring.
    if (!target_ || !target_->isVisible() || target_->window() != window()) {
        hide();
        return;
    }
    // Window coordinates, since the ring is a direct child of the window. A 40x20 control at (100,
    // 50) gives a ring at (93, 43), 54x34.
    const QPoint corner = target_->mapTo(window(), QPoint(0, 0));
    setGeometry(QRect(corner, target_->size()).adjusted(-kReach, -kReach, kReach, kReach));
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        // The filter only watches; it always passes the event on to the base filter.
        case QEvent::ZOrderChange: place(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    auto ring = [&p](const QRect& r, const QColor& colour) {
        // Four bands of kWidth along the top, bottom, left and right. bottom() and right() are the
        // last pixel inside, hence the +1. The middle stays unpainted, so the control shows
        // through.
        p.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), colour);
        p.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), colour);
        p.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), colour);
        p.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), colour);
    };
    ring(outer, Qt::black);
    ring(inner, QColor(255, 230, 0));
}

} // namespace zentaro
