#include "ui/kit/accessibility.h"

#include "ui/kit/click_label.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <array>

namespace zentaro {

namespace {

constexpr const char* kSilent = "accessible_silent";

// One message for screen readers: a notification named by its text, never drawn.
class LiveNotice final : public QWidget {
public:
    explicit LiveNotice(QWidget* parent) : QWidget(parent) {
        setObjectName("live_notice");
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        // Never shown for real: Qt would then tell of it showing as well, and a message
        // would be spoken twice.
        setVisible(false);
    }
    QString text;
};

// The window's live status: nothing to see, a status bar to screen readers whose name is
// the message last announced. Each message shows one of its notices: Orca speaks a
// notification the moment it shows, and one inside a status bar without saying
// "notification" first (a name change or an alert on a status bar is not spoken). The
// notices take turns because Orca drops an event that a newer one of the same kind from
// the same object follows closely: "Correct!" and the score a moment later are both said.
class LiveStatus final : public QWidget {
public:
    explicit LiveStatus(QWidget* parent) : QWidget(parent) {
        setObjectName("live_status");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
        for (auto& n : notices) n = new LiveNotice(this);
    }
    std::array<LiveNotice*, 16> notices{};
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

// The live status and its notices: named by their message, never skipped as hidden although
// they are never drawn.
class LiveInterface final : public QAccessibleWidget {
public:
    LiveInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (auto* notice = dynamic_cast<LiveNotice*>(widget())) return notice->text;
        if (auto* status = dynamic_cast<LiveStatus*>(widget())) return status->text;
        return QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        s.offscreen = false;
        return s;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (className == QLatin1String("zentaro::ClickLabel")) return new ClickLabelInterface(static_cast<ClickLabel*>(w));
    if (dynamic_cast<LiveStatus*>(w)) return new LiveInterface(w, QAccessible::StatusBar);
    if (dynamic_cast<LiveNotice*>(w)) return new LiveInterface(w, QAccessible::Notification);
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
    LiveNotice* notice = status->notices[static_cast<std::size_t>(status->count) % status->notices.size()];
    notice->text = status->text;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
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

QStringList recentAnnouncements(QWidget* anywhere) {
    const LiveStatus* s = anywhere ? findLiveStatus(anywhere->window()) : nullptr;
    QStringList list;
    if (!s) return list;
    const int size = static_cast<int>(s->notices.size());
    for (int i = std::max(1, s->count - size + 1); i <= s->count; ++i)
        list.append(s->notices[static_cast<std::size_t>(i % size)]->text);
    return list;
}

QString lastAnnouncement(QWidget* anywhere) {
    const LiveStatus* s = anywhere ? findLiveStatus(anywhere->window()) : nullptr;
    return s ? s->text : QString();
}

} // namespace zentaro
