#pragma once
#include "classview/class_report.h"

#include <QString>

namespace zentaro::classview {

// The class summary (as many pages as its rows need, with the footnote), then one page per
// player with their figures and a chart per program played. `games` runs parallel to
// report.players. False, with the reason in `error`, when the file cannot be written.
bool writeClassPdf(const QString& path, const ClassReport& report, const std::vector<PlayerGames>& games,
                   const QString& folder, const QString& filter_text, QString* error = nullptr);

} // namespace zentaro::classview
