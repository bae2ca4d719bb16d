/*
 * Base main window of each screen: it deletes itself once closed, centres itself on its display,
 * runs a keyboard map of the standard rows plus the screen's own, and shows that map with the menu
 * bar's access keys on F1 or from a Help entry. A close ends the program through the context's
 * quit hook unless setLeaving was called first.
 */
#include "main_screen.h"

#include "shell_context.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace zentaro {

MainScreen::MainScreen(ShellContext& context, const char* objectName) : context_(context) {
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
}

void MainScreen::centreOnDisplay() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->geometry();
    // Example: a 1920x1080 display at (0,0), a 1024x700 window and a raise of 40 give x = 448 and
    // y = 190 - 40 = 150.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2 - raise_above_centre_);
}

void MainScreen::setKeyMap(const KeyMap& map, QMenu* help, QAction* before) {
    // Starts again from the standard rows each call, so a second call replaces the earlier screen
    // rows.
    key_map_ = standardKeyMap();
    for (const KeyMap::Row& row : map.rows()) key_map_.add(row.keys, row.does, row.matches, row.run);
    if (!help) return;
    auto* item = new QAction(tr("Keyboard"), help);
    item->setObjectName("keyboard_item");
    item->setShortcut(QKeySequence(Qt::Key_F1));
    item->setShortcutContext(Qt::WidgetShortcut);  // F1 itself reaches keyPressEvent
    help->insertAction(before, item);
    connect(item, &QAction::triggered, this, &MainScreen::showKeyMap);
}

QWidget* MainScreen::showKeyMap() {
    // The menu bar's letters as the screen shows them now, after the screen's own keys.
    KeyMap shown = key_map_;
    // With no menu bar only the key map rows are shown.
    if (const auto* bar = qobject_cast<const QMenuBar*>(menuWidget())) {
        for (const QAction* item : bar->actions()) {
            // A caption "&Game" gives its Alt-letter sequence; captions without an & give an empty
            // sequence and are skipped.
            const QString keys = QKeySequence::mnemonic(item->text()).toString(QKeySequence::NativeText);
            if (keys.isEmpty() || !item->isVisible()) continue;
            const QString caption = item->iconText();  // the caption without its & and dots
            shown.note(keys, item->menu() ? tr("opens the %1 menu").arg(caption) : caption);
        }
    }
    return showKeyMapWindow(this, shown);
}

void MainScreen::keyPressEvent(QKeyEvent* event) {
    const bool typing = typingInTextBox();
    // While typing in a text box, Enter and printable keys bypass the key map and reach the box;
    // other keys still go to the map first.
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
    // The close is always accepted; quit runs only when not leaving and the hook is set.
    if (!leaving_ && context_.quit) context_.quit();
}

} // namespace zentaro
