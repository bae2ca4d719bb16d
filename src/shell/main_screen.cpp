/*
 * Base of the program's main screens: it places the window on its display, runs a key map before
 * the window's own key handling, offers that map from the Help menu and F1, and ends the program
 * when the window is closed from outside.
 */
#include "main_screen.h"

#include "shell_context.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace zentaro {

MainScreen::MainScreen(ShellContext& context, const char* objectName) : context_(context) {
    setObjectName(objectName);
    // Closing deletes the screen, so a screen that is replaced does not stay behind.
    setAttribute(Qt::WA_DeleteOnClose);
}

void MainScreen::centreOnDisplay() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->geometry();
    // A 1920×1080 display at 0,0 and an 800×600 window raised by 50 put the window at 560,190.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2 - raise_above_centre_);
}

void MainScreen::setKeyMap(const KeyMap& map, QMenu* help, QAction* before) {
    // Each call starts again from the standard keys, so a second call replaces the rows of the
    // first map instead of adding to them.
    key_map_ = standardKeyMap();
    for (const KeyMap::Row& row : map.rows()) key_map_.add(row.keys, row.does, row.matches, row.run);
    if (!help) return;
    auto* item = new QAction(QStringLiteral("Keyboard"), help);
    item->setObjectName("keyboard_item");
    item->setShortcut(QKeySequence(Qt::Key_F1));
    item->setShortcutContext(Qt::WidgetShortcut);  // F1 itself reaches keyPressEvent
    help->insertAction(before, item);
    connect(item, &QAction::triggered, this, &MainScreen::showKeyMap);
}

QWidget* MainScreen::showKeyMap() { return showKeyMapWindow(this, key_map_); }

void MainScreen::keyPressEvent(QKeyEvent* event) {
    const bool typing = typingInTextBox();
    // While a text box is being typed in, Enter and printable keys go to the box and not to the
    // key map.
    if (!(typing && (KeyMap::isEnter(*event) || !event->text().trimmed().isEmpty())) && key_map_.handle(*event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        showKeyMap();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!leaving_ && context_.quit) context_.quit();
}

} // namespace zentaro
