#include "class_pdf.h"

#include "classview/class_charts.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace zentaro::classview {

namespace {

constexpr int kDpi = 96;

QString dateText(int key) { return QString::fromStdString(isoDate(key)); }

struct Column {
    QString title;
    double width;  // share of the page width
};

QStringList summaryCells(const PlayerRow& p) {
    QStringList c{readableName(p.name), QString::number(p.totalGames()), dateText(p.firstDate()), dateText(p.lastDate())};
    for (Program prog : kPrograms) {
        const ProgramFigures& f = p.of(prog);
        if (f.games == 0) {
            c << QString() << QString() << QString() << QString() << QString();
            continue;
        }
        c << QString::number(f.games) << QString::fromStdString(levelName(prog, f.current_level, f.current_time_trial))
          << QString::number(f.best) << QString::number(f.recent_average, 'f', 1)
          << QString::fromStdString(rankNameOf(f.averageRank(), f.current_time_trial));
    }
    return c;
}

class PdfPages {
public:
    PdfPages(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {}
    void newPage() {
        if (pages_++ > 0) writer_.newPage();
    }
    int pages() const { return pages_; }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    int pages_ = 0;
};

} // namespace

bool writeClassPdf(const QString& path, const ClassReport& report, const std::vector<PlayerGames>& games,
                   const QString& folder, const QString& filter_text, QString* error) {
    {
        // QPdfWriter says nothing when it cannot open its file: try it first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (error) *error = QStringLiteral("Could not write %1: %2").arg(path, probe.errorString());
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setTitle(QStringLiteral("Class Results"));
    writer.setCreator(QStringLiteral("Zentaro - Math Edition"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error) *error = QStringLiteral("Could not write %1.").arg(path);
        return false;
    }
    const QRect page = writer.pageLayout().paintRectPixels(kDpi);
    const int w = page.width();
    const int h = page.height();
    PdfPages pages(writer, painter);

    QFont title = painter.font();
    title.setPointSize(16);
    title.setBold(true);
    QFont body = painter.font();
    body.setPointSize(7);
    QFont bold = body;
    bold.setBold(true);

    // The class summary.
    // The widths add up to the page: four columns of the player, five per program.
    const Column fixed[] = {{QStringLiteral("Name"), 0.085}, {QStringLiteral("Games"), 0.035},
                            {QStringLiteral("First"), 0.06}, {QStringLiteral("Last"), 0.06}};
    const Column per[] = {{QStringLiteral("#"), 0.025}, {QStringLiteral("level"), 0.095},
                          {QStringLiteral("best"), 0.03}, {QStringLiteral("avg"), 0.038},
                          {QStringLiteral("rank"), 0.065}};
    std::vector<double> widths;
    QStringList heads;
    for (const Column& c : fixed) {
        widths.push_back(c.width * w);
        heads << c.title;
    }
    for (Program p : kPrograms)
        for (const Column& c : per) {
            widths.push_back(c.width * w);
            heads << QString::fromLatin1(programLog(p).title) + QLatin1Char(' ') + c.title;
        }
    const int rowH = 15;
    auto drawRow = [&](int y, const QStringList& cells, const QFont& font) {
        painter.setFont(font);
        double x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const QRectF r(x + 2, y, widths[static_cast<std::size_t>(i)] - 4, rowH);
            const QString t = painter.fontMetrics().elidedText(cells[i], Qt::ElideRight, static_cast<int>(r.width()));
            painter.drawText(r, (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, t);
            x += widths[static_cast<std::size_t>(i)];
        }
    };
    auto summaryHeading = [&]() -> int {
        pages.newPage();
        painter.setFont(title);
        painter.drawText(QRect(0, 0, w, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Class Results"));
        painter.setFont(body);
        painter.drawText(QRect(0, 30, w, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 %2, %3. Folder: %4")
                             .arg(report.players.size())
                             .arg(report.players.size() == 1 ? QStringLiteral("player") : QStringLiteral("players"),
                                  filter_text, folder));
        // Two header lines: the program over its columns, then the column names.
        int y = 54;
        painter.setFont(bold);
        double x = 0;
        for (std::size_t i = 0; i < std::size(fixed); ++i) x += widths[i];
        for (Program p : kPrograms) {
            double span = 0;
            for (std::size_t k = 0; k < std::size(per); ++k) span += per[k].width * w;
            painter.drawText(QRectF(x, y, span, rowH), Qt::AlignCenter, QString::fromLatin1(programLog(p).title));
            painter.drawLine(QPointF(x + 4, y + rowH), QPointF(x + span - 4, y + rowH));
            x += span;
        }
        y += rowH + 2;
        QStringList shortHeads;
        for (const Column& c : fixed) shortHeads << c.title;
        for (int i = 0; i < kProgramCount; ++i)
            for (const Column& c : per) shortHeads << c.title;
        drawRow(y, shortHeads, bold);
        y += rowH;
        painter.drawLine(0, y + 1, w, y + 1);
        return y + 4;
    };
    int y = summaryHeading();
    for (const PlayerRow& p : report.players) {
        if (y + rowH > h - 40) y = summaryHeading();
        drawRow(y, summaryCells(p), body);
        y += rowH;
    }
    const std::string note = report.footnote();
    if (!note.empty()) {
        painter.setFont(body);
        painter.drawText(QRect(0, y + 8, w, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(note));
    }

    // A page per player.
    for (std::size_t i = 0; i < report.players.size(); ++i) {
        const PlayerRow& p = report.players[i];
        pages.newPage();
        painter.setFont(title);
        painter.drawText(QRect(0, 0, w, 30), Qt::AlignLeft | Qt::AlignVCenter, readableName(p.name));
        painter.setFont(body);
        int ty = 32;
        int played = 0;
        for (Program prog : kPrograms) {
            const ProgramFigures& f = p.of(prog);
            if (f.games == 0) continue;
            ++played;
            painter.drawText(
                QRect(0, ty, w, 14), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("%1: %2 games from %3 to %4, highest level %5; now %6: best %7, average %8 (%9)")
                    .arg(QString::fromLatin1(programLog(prog).title))
                    .arg(f.games)
                    .arg(dateText(f.first_date), dateText(f.last_date),
                         QString::fromStdString(levelName(prog, f.highest_level)),
                         QString::fromStdString(levelName(prog, f.current_level, f.current_time_trial)))
                    .arg(f.best)
                    .arg(QString::number(f.recent_average, 'f', 1),
                         QString::fromStdString(rankNameOf(f.averageRank(), f.current_time_trial))));
            ty += 14;
        }
        if (played == 0) {
            painter.drawText(QRect(0, ty, w, 14), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("No games in the chosen dates and programs."));
            continue;
        }
        const int top = ty + 6;
        const int chartH = (h - top) / played;
        int cy = top;
        for (Program prog : kPrograms) {
            const auto& g = i < games.size() ? games[i][static_cast<std::size_t>(prog)] : std::vector<GamePoint>{};
            if (g.empty()) continue;
            // The chart is laid out in a scene of the page's size and drawn straight into the PDF.
            QGraphicsScene scene;
            QChart* chart = makePlayerChart(prog, g, QString::fromLatin1(programLog(prog).title));
            scene.addItem(chart);
            const QRectF area(0, 0, w, chartH - 4);
            chart->setGeometry(area);
            scene.setSceneRect(area);
            QCoreApplication::sendPostedEvents();
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(0, cy, w, chartH - 4), area);
            cy += chartH;
        }
    }
    if (report.players.empty() && pages.pages() == 0) pages.newPage();
    if (!painter.end()) {
        if (error) *error = QStringLiteral("Could not write %1.").arg(path);
        return false;
    }
    return true;
}

} // namespace zentaro::classview
