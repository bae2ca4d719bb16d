/*
 * Closes the fixture's windows and writes and reads its results log at logPath(), inside the
 * temporary folder that the fixture made the current folder.
 */
#include "shell_fixture.h"

#include <QApplication>
#include <QFile>

namespace zentaro::testing {

void ShellFixture::closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<MainScreen*>(w)) screen->setLeaving();
        w->close();
    }
    // Runs pending deleteLater deletions now, so that closed screens are destroyed before the test
    // checks on them or ends.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ShellFixture::writeLog(const std::string& bytes) const {
    QFile f(logPath());
    if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ShellFixture::readLog() const {
    QFile f(logPath());
    // A missing or unreadable log reads as an empty string.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

} // namespace zentaro::testing
