#include "shell/accessibility.h"

#include "shell/click_label.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace zentaro {

namespace {

constexpr const char* kSilent = "accessible_silent";

// The window's live status: nothing to see, a status bar to screen readers whose name is
// the message last announced. Its one child, the notice, is a notification that is shown
// anew for each message: Orca speaks a notification the moment it shows, and one inside a
// status bar without saying "notification" first. A name change or an alert on a status bar
// is not spoken.
class LiveStatus final : public QWidget {
public:
    explicit LiveStatus(QWidget* parent) : QWidget(parent), notice(new QWidget(this)) {
        setObjectName("live_status");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
        notice->setObjectName("live_notice");
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 1, 1);
        // Never shown for real: Qt would then tell of it showing as well, and the first
        // message would be spoken twice.
        notice->setVisible(false);
    }
    QWidget* notice;
    QString text;
    int count = 0;
};

// The children screen readers see: Qt's own list less the silent widgets.
QList<QWidget*> audibleChildren(const QWidget* widget) {
    QList<QWidget*> list;
    for (QObject* o : widget->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || qobject_cast<QMenu*>(w) || isAccessibleSilent(w)) continue;
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        list.append(w);
    }
    return list;
}

// A plain container (a screen's board, a frame holding a box's captions) that leaves its
// silent children out.
class ContainerInterface final : public QAccessibleWidget {
public:
    ContainerInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    int childCount() const override { return static_cast<int>(audibleChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = audibleChildren(widget());
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(audibleChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The top-most audible child under the point, as a click would find it.
        const QList<QWidget*> list = audibleChildren(widget());
        for (auto it = list.crbegin(); it != list.crend(); ++it) {
            QWidget* w = *it;
            if (w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(w);
        }
        return nullptr;
    }
};

// Our clickable label: a push button with a press action once it is made a control, static
// text before.
class ClickLabelInterface final : public QAccessibleWidget {
public:
    explicit ClickLabelInterface(ClickLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    QAccessible::Role role() const override { return label()->accessibleRole(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return label()->accessibleText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!label()->isControl()) {
            s.focusable = false;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && !label()->isControl()) return nullptr;
        return QAccessibleWidget::interface_cast(t);
    }
    QStringList actionNames() const override {
        if (!label()->isControl()) return {};
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString& action) override {
        if (!label()->isControl()) return;
        if (action == pressAction()) label()->press();
        else if (action == setFocusAction()) label()->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && label()->isControl()) return {QStringLiteral("Space"), QStringLiteral("Enter")};
        return {};
    }
};

// The live status and its notice: both named by the message last announced, never skipped as
// hidden although they are never drawn.
class LiveInterface final : public QAccessibleWidget {
public:
    LiveInterface(QWidget* w, LiveStatus* status, QAccessible::Role role) : QAccessibleWidget(w, role), status_(status) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return status_ ? status_->text : QString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        s.offscreen = false;
        return s;
    }

private:
    QPointer<LiveStatus> status_;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (className == QLatin1String("zentaro::ClickLabel")) return new ClickLabelInterface(static_cast<ClickLabel*>(w));
    if (auto* status = dynamic_cast<LiveStatus*>(w)) return new LiveInterface(w, status, QAccessible::StatusBar);
    if (auto* status = dynamic_cast<LiveStatus*>(w->parentWidget()); status && w == status->notice)
        return new LiveInterface(w, status, QAccessible::Notification);
    // Plain boards and frames: Qt's own interface would list their silent children.
    if (className == QLatin1String("QWidget") && w->metaObject() == &QWidget::staticMetaObject &&
        !w->objectName().startsWith(QLatin1String("qt_")))
        return new ContainerInterface(w, QAccessible::Client);
    if (className == QLatin1String("QFrame") && w->metaObject() == &QFrame::staticMetaObject)
        return new ContainerInterface(w, QAccessible::Grouping);
    // Windows hold the focus ring, which is silent.
    if (className == QLatin1String("QMainWindow")) return new ContainerInterface(w, QAccessible::Window);
    if (className == QLatin1String("QDialog")) return new ContainerInterface(w, QAccessible::Dialog);
    return nullptr;
}

LiveStatus* findLiveStatus(QWidget* window) {
    return window ? window->findChild<LiveStatus*>(QStringLiteral("live_status")) : nullptr;
}

// The live status sits in the window's board (the central widget of a main screen).
QWidget* statusParent(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window))
        if (main->centralWidget()) return main->centralWidget();
    return window;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

void setAccessibleSilent(QWidget* widget, bool silent) {
    if (widget) widget->setProperty(kSilent, silent);
}

bool isAccessibleSilent(const QWidget* widget) { return widget && widget->property(kSilent).toBool(); }

QAccessibleInterface* accessibleOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

void announce(QWidget* anywhere, const QString& text) {
    if (!anywhere || text.trimmed().isEmpty()) return;
    QWidget* window = anywhere->window();
    LiveStatus* status = findLiveStatus(window);
    if (!status) {
        status = new LiveStatus(statusParent(window));
        status->show();
    }
    status->text = text.simplified();
    ++status->count;
    QAccessibleEvent shown(status->notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

namespace {
class AnnounceOnShow final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* label = qobject_cast<QLabel*>(watched)) announce(label, label->text());
        return false;
    }
};
} // namespace

void announceWhenShown(QWidget* label) {
    if (label) label->installEventFilter(new AnnounceOnShow(label));
}

void announceSentencesWhenShown(QWidget* board) {
    for (QLabel* l : board->findChildren<QLabel*>()) {
        if (qobject_cast<ClickLabel*>(l) || !l->isHidden() || !l->text().trimmed().contains(QLatin1Char(' '))) continue;
        announceWhenShown(l);
    }
}

QWidget* liveStatusOf(QWidget* anywhere) { return anywhere ? findLiveStatus(anywhere->window()) : nullptr; }

int announcementCount(QWidget* anywhere) {
    const LiveStatus* s = anywhere ? findLiveStatus(anywhere->window()) : nullptr;
    return s ? s->count : 0;
}

QString lastAnnouncement(QWidget* anywhere) {
    const LiveStatus* s = anywhere ? findLiveStatus(anywhere->window()) : nullptr;
    return s ? s->text : QString();
}

} // namespace zentaro
