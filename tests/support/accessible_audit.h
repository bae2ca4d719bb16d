#pragma once
// What a screen reader finds on a window: the accessible tree walked from the window down
// (silent widgets are not in it), and a check of every control a player can see on it.
#include "ui/kit/accessibility.h"
#include "ui/kit/click_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace zentaro::testing {

struct AccessibleNode {
    QAccessibleInterface* iface;
    QWidget* widget;  // nullptr for nodes that are no widget
    QString name;
};

// Every node a screen reader can reach under `window` that is not invisible.
inline std::vector<AccessibleNode> audibleNodes(QWidget* window) {
    std::vector<AccessibleNode> nodes;
    std::vector<QAccessibleInterface*> todo{accessibleOf(window)};
    while (!todo.empty()) {
        QAccessibleInterface* a = todo.back();
        todo.pop_back();
        if (!a || !a->isValid() || a->state().invisible) continue;
        nodes.push_back({a, qobject_cast<QWidget*>(a->object()), a->text(QAccessible::Name)});
        for (int i = 0; i < a->childCount(); ++i) todo.push_back(a->child(i));
    }
    return nodes;
}

inline const AccessibleNode* nodeOf(const std::vector<AccessibleNode>& nodes, const QWidget* w) {
    for (const AccessibleNode& n : nodes)
        if (n.widget == w) return &n;
    return nullptr;
}

// A control the player can work: a clickable label made a control, a button, a text box.
inline bool isPlayerControl(QWidget* w) {
    if (auto* l = qobject_cast<ClickLabel*>(w)) return l->isControl();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
}

// Every visible control on `window` is heard: a role, a name, and a press (a check box: a
// toggle) action unless it is a text box; no text is heard twice from one place (a caption
// and its shadow). Returns the controls it checked, by name.
inline QStringList auditWindow(QWidget* window) {
    const std::vector<AccessibleNode> nodes = audibleNodes(window);
    QStringList checked;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !isPlayerControl(w) || w->window() != window) continue;
        const AccessibleNode* n = nodeOf(nodes, w);
        const std::string what = w->objectName().toStdString() + "[" + w->property("index").toString().toStdString() + "]";
        if (!n) {
            ADD_FAILURE() << what << " is on the screen but not heard";
            continue;
        }
        EXPECT_FALSE(n->name.trimmed().isEmpty()) << what << " has no name";
        const QAccessible::Role role = n->iface->role();
        if (qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(role, QAccessible::EditableText) << what;
        } else {
            EXPECT_TRUE(role == QAccessible::Button || role == QAccessible::CheckBox) << what << " role " << role;
            QAccessibleActionInterface* actions = n->iface->actionInterface();
            if (!actions) {
                ADD_FAILURE() << what << " has no actions";
                continue;
            }
            const QString wanted = role == QAccessible::CheckBox ? QAccessibleActionInterface::toggleAction()
                                                                  : QAccessibleActionInterface::pressAction();
            EXPECT_TRUE(actions->actionNames().contains(wanted)) << what << " cannot be pressed";
        }
        EXPECT_TRUE(n->iface->state().focusable) << what << " cannot take the focus";
        checked << n->name;
    }
    // A caption and its shadow copy would be heard twice at one place.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            const AccessibleNode& a = nodes[i];
            const AccessibleNode& b = nodes[j];
            if (a.name.trimmed().isEmpty() || a.name != b.name || !a.widget || !b.widget) continue;
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
            EXPECT_FALSE(a.iface->rect().intersects(b.iface->rect()))
                << "\"" << a.name.toStdString() << "\" is heard twice: " << a.widget->objectName().toStdString()
                << " and " << b.widget->objectName().toStdString();
        }
    }
    return checked;
}

// Presses `w` the way a screen reader does (its press action; a check box's toggle action).
inline bool pressByReader(QWidget* w) {
    QAccessibleInterface* a = accessibleOf(w);
    if (!a || !a->actionInterface()) return false;
    const QStringList names = a->actionInterface()->actionNames();
    const QString action = names.contains(QAccessibleActionInterface::pressAction())
                               ? QAccessibleActionInterface::pressAction()
                               : QAccessibleActionInterface::toggleAction();
    if (!names.contains(action)) return false;
    a->actionInterface()->doAction(action);
    // A push button's press action is an animated click: it lands when the button comes up.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        for (int i = 0; i < 100 && button->isDown(); ++i) QTest::qWait(5);
    return true;
}

} // namespace zentaro::testing
