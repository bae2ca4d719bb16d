#include "main_screen.h"

#include "shell_context.h"

#include <QCloseEvent>
#include <QGuiApplication>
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
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2 - raise_above_centre_);
}

void MainScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!leaving_ && context_.quit) context_.quit();
}

} // namespace zentaro
