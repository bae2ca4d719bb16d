#pragma once
// Writing the teacher's exports (CSV, PDF) into folders pupils can write.
#include "classview/class_report.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace zentaro::classview {

// Why `target` may not be written: it is (by name or by identity of the file) one of the
// class's logs or its class list, or a link another account made. Empty when it may.
QString exportRefusal(const QString& target, const ClassFiles& files);

// Writes `bytes` to `target` whole or not at all (a temporary file renamed into place), after
// exportRefusal. False with the reason in `error` on any failure (a full disk included).
bool writeExport(const QString& target, const QByteArray& bytes, const ClassFiles& files, QString* error);

// The same for a writer that streams (the PDF): `write` fills the temporary file and returns
// false when it failed; the target is replaced only when it and the commit succeeded.
bool writeExportWith(const QString& target, const ClassFiles& files, const std::function<bool(QIODevice&)>& write,
                     QString* error);

} // namespace zentaro::classview
