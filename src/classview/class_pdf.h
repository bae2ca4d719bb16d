#pragma once
// The report for parents: the class summary, then a page per pupil in plain words with a
// chart per program played. One drawing for the PDF and the printer.
#include "classview/class_report.h"

#include <QDate>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace zentaro::classview {

struct ClassPrintout {
    const ClassReport* report = nullptr;
    const std::vector<PlayerGames>* games = nullptr;  // parallel to report->players
    QString class_name;                               // the folder's name
    QString filter_text;                              // "all dates", "2026-02-09 to 2026-02-15"
    QDate printed;
};

// Draws the report on a PDF writer or a printer, from its first page on. False, with the
// reason in `error`, when the device cannot be drawn on.
bool paintClassReport(QPagedPaintDevice& device, const ClassPrintout& printout, QString* error = nullptr);

// The report as a PDF written into `out`.
bool writeClassPdf(QIODevice& out, const ClassPrintout& printout, QString* error = nullptr);

// The report as a PDF file in the class folder `folder` (or beside it), written whole or not at
// all and never over a log, the class list or a planted link. `games` runs parallel to
// report.players. False, with the reason in `error`, when the file cannot be written.
bool writeClassPdf(const QString& path, const ClassReport& report, const std::vector<PlayerGames>& games,
                   const QString& folder, const QString& filter_text, QString* error = nullptr);

// Why a pupil may need help in the running language ("not played", "stuck", "falling"), the
// words joined by `separator`; the CSV keeps its own English words.
QString flagText(unsigned flags, const QString& separator);

// "the 3rd of 8 ranks, from an average of 900": what a rank of the score screen means.
QString rankMeaning(int index, bool time_trial);

} // namespace zentaro::classview
