/*
 * Draws the class report onto a paged device, in practice a PDF: first a summary table of every
 * pupil, split across as many pages as it needs, then each pupil with games gets a page of
 * sentences followed by that pupil's charts. Report keeps the device, the painter and the printout
 * together. Its paint() measures everything first, because every footer says "page X of Y". Only
 * then does it draw the summary pages and the pupil pages, in the same order as measured. All text
 * goes through flowText, which both measures and draws, so the measured heights match the drawn
 * ones. The writeClassPdf overloads set up an A4 QPdfWriter and, for a path, route the writing
 * through writeExportWith.
 */
#include "class_pdf.h"

#include "classview/class_charts.h"
#include "classview/class_export.h"
#include "core/score_logic.h"

#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace zentaro::classview {

namespace {

// The text is laid out at the device's own resolution (a PDF's text then reads back as
// words); the charts are laid out in screen units of 1/96 inch and scaled onto the page.
constexpr double kScreenDpi = 96;
// The writer's resolution, so u_ becomes 1200 / 96 = 12.5 device pixels per screen pixel.
constexpr int kPdfDpi = 1200;
constexpr int kLongestName = 200;  // a longer name (from an old log) is shown cut with "..."

// Gives tr() the "ClassPdf" context, the same context the QT_TRANSLATE_NOOP marks in ordinal()
// use, so those words are looked up in the same translation.
struct PdfTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassPdf)
};
QString text(const std::string& s) { return QString::fromStdString(s); }

// The singular is a separate string so a translation can word "1 game" differently from the
// plural.
QString gamesText(int n) { return n == 1 ? PdfTexts::tr("1 game") : PdfTexts::tr("%1 games").arg(n); }

// readableName comes first, and the cut counts QString units: a 250-unit name becomes its first
// 200 followed by "...".
QString shownName(const std::string& name) {
    const QString n = readableName(name);
    return n.size() > kLongestName ? n.left(kLongestName) + QStringLiteral("...") : n;
}

QString ordinal(int n) {
    static const char* const words[] = {QT_TRANSLATE_NOOP("ClassPdf", "1st"), QT_TRANSLATE_NOOP("ClassPdf", "2nd"), QT_TRANSLATE_NOOP("ClassPdf", "3rd"),
        QT_TRANSLATE_NOOP("ClassPdf", "4th"), QT_TRANSLATE_NOOP("ClassPdf", "5th"), QT_TRANSLATE_NOOP("ClassPdf", "6th"),
        QT_TRANSLATE_NOOP("ClassPdf", "7th"), QT_TRANSLATE_NOOP("ClassPdf", "8th")};
    // Only 1 to 8 have words; any other n is shown as a plain number. rankMeaning passes its
    // 0-based index plus one.
    return n >= 1 && n <= 8 ? PdfTexts::tr(words[n - 1]) : QString::number(n);
}

// The lower bound of a rank, as the score screen's rank column shows it.
QString rankBound(int index, bool time_trial) {
    // Keeps the first space-separated word of the trimmed rank caption, which rankMeaning then
    // presents as the rank's lower bound.
    return text(rankCaption(index, time_trial)).trimmed().section(QLatin1Char(' '), 0, 0);
}

// Lays `text` out in `width`, wrapping at spaces and inside a word only when one is wider than
// the line, so nothing is cut; draws it at `at` when a painter is given. Returns the height.
double flowText(QPainter* painter, QPaintDevice* device, const QFont& font, QPointF at, double width,
                const QString& text) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double y = 0;
    // Each '\n' starts a paragraph with its own layout, so the lines of one paragraph are placed
    // relative to that paragraph's top.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        const double top = y;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Positions are relative to the paragraph's top because the draw below adds `top` to
            // `at`.
            line.setPosition(QPointF(0, y - top));
            y += line.height();
        }
        layout.endLayout();
        // The measuring call and the drawing call go through the same lines, so a height measured
        // with a null painter equals the height drawn.
        if (painter) layout.draw(painter, at + QPointF(0, top));
    }
    return y;
}

struct Fonts {
    QFont title, heading, body, table, table_bold, footer;
    Fonts() {
        // Unhinted advances: the PDF's glyph widths then match the layout, so a text reader
        // sees words, not letters set apart.
        for (QFont* f : {&title, &heading, &body, &table, &footer}) f->setHintingPreference(QFont::PreferNoHinting);
        title.setPointSizeF(18);
        title.setBold(true);
        heading.setPointSizeF(13);
        heading.setBold(true);
        body.setPointSizeF(11);
        table.setPointSizeF(10);
        // Copied after the hinting loop, so the bold font keeps the unhinted setting of `table`.
        table_bold = table;
        table_bold.setBold(true);
        footer.setPointSizeF(10);
    }
};

// The summary table: the pupil's totals and, per program, the level worked at, the average
// and its rank. Every cell wraps, so full names and levels are never cut.
struct SummaryTable {
    std::vector<double> widths;  // share of the page width
    QStringList heads;
    explicit SummaryTable(const ClassReport& r) {
        // The four fixed columns take 0.19 + 0.09 + 0.13 + 0.09 = 0.50 of the width; the programs
        // share the other half.
        widths = {0.19, 0.09, 0.13, 0.09};
        heads = {PdfTexts::tr("Name"), PdfTexts::tr("Games"), PdfTexts::tr("Last played"), PdfTexts::tr("Needs help")};
        shown = {};
        for (Program p : kPrograms)
            if (r.log_found[static_cast<std::size_t>(p)]) shown.push_back(p);
        // With no log found, every program gets a column, so `shown` is never empty and the
        // division below never divides by zero.
        if (shown.empty()) shown.assign(kPrograms.begin(), kPrograms.end());
        // For example, three shown programs get (1.0 - 0.50) / 3 ≈ 0.167 of the width each.
        const double each = (1.0 - 0.50) / static_cast<double>(shown.size());
        for (Program p : shown) {
            widths.push_back(each);
            heads << PdfTexts::tr("%1: working at, average, rank").arg(QString::fromLatin1(programLog(p).title));
        }
    }
    // Cells come in the order of `heads`. A program without games gives an empty cell; otherwise
    // the cell holds the level title on one line and the average with its rank name on the next.
    QStringList cells(const PlayerRow& row) const {
        QStringList c{shownName(row.name), QString::number(row.totalGames()), shownDate(row.lastDate()),
                      flagText(row.flags, QStringLiteral(" "))};
        for (Program p : shown) {
            const ProgramFigures& f = row.of(p);
            if (f.games == 0) c << QString();
            else
                c << PdfTexts::tr("%1\n%2, %3")
                         .arg(text(f.working_level_title), shownDecimal(f.recent_average),
                              text(rankNameOf(f.averageRank(), f.working_time_trial)));
        }
        return c;
    }
    // The programs that get a column, in kPrograms order. It is filled in the constructor body,
    // which is why it can be declared after it.
    std::vector<Program> shown;
};

class Report {
public:
    Report(QPagedPaintDevice& device, QPainter& painter, const ClassPrintout& what)
        : device_(device), painter_(painter), what_(what), table_(*what.report) {
        // The page's drawable rectangle in device pixels; drawing coordinates start at its top
        // left.
        const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
        w_ = page.width();
        // A band two footer lines high is kept free at the bottom, and newPage draws the footer
        // inside it, below h_.
        h_ = page.height() - footerHeight();
        u_ = device.logicalDpiX() / kScreenDpi;
        fitWords();
    }

    bool paint() {
        const auto summary = summaryPages();
        int pupilPages = 0;
        for (std::size_t i = 0; i < what_.report->players.size(); ++i)
            if (what_.report->players[i].totalGames() > 0) pupilPages += pagesOfPupil(i);
        // total_ must be known before the first newPage, since each footer prints it. Pupils
        // without games get no page; closingText names them instead.
        total_ = static_cast<int>(summary.size()) + pupilPages;
        // Only the last summary page carries the closing notes.
        for (std::size_t i = 0; i < summary.size(); ++i) paintSummaryPage(summary[i], i + 1 == summary.size());
        for (std::size_t i = 0; i < what_.report->players.size(); ++i)
            if (what_.report->players[i].totalGames() > 0) paintPupilPage(i);
        return true;
    }

private:
    // --- measuring -------------------------------------------------------------------
    // The short columns after the name grow to their longest word (a longer word in another
    // language is never broken), taking the room from the programs' columns.
    void fitWords() {
        // The number of fixed columns. Counting starts at 1, so the name column keeps its share
        // and wraps instead of growing.
        const std::size_t programs_from = table_.widths.size() - table_.shown.size();
        double taken = 0;
        for (std::size_t i = 1; i < programs_from; ++i) {
            QStringList texts{table_.heads[static_cast<int>(i)]};
            for (const PlayerRow& row : what_.report->players) texts << table_.cells(row)[static_cast<int>(i)];
            double longest = 0;
            for (const QString& t : texts)
                for (const QString& word : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    longest = std::max(longest, QFontMetricsF(fonts_.table_bold, &device_).horizontalAdvance(word));
            // For example, a longest word taking 0.12 of the width in a 0.09 column adds 0.03 to
            // `taken`; with three programs shown, each program column gives up 0.01.
            const double need = (longest + 2 * cellPad() + 1) / w_;
            if (need > table_.widths[i]) {
                taken += need - table_.widths[i];
                table_.widths[i] = need;
            }
        }
        for (std::size_t i = programs_from; i < table_.widths.size(); ++i)
            table_.widths[i] -= taken / static_cast<double>(table_.shown.size());
    }
    double textHeight(const QFont& font, double width, const QString& s) const {
        return flowText(nullptr, &device_, font, {}, width, s);
    }
    double footerHeight() const { return QFontMetricsF(fonts_.footer, &device_).height() * 2; }
    // A quarter of a table line, used on every side of a cell.
    double cellPad() const { return QFontMetricsF(fonts_.table, &device_).height() * 0.25; }
    double rowHeight(const QStringList& cells, const QFont& font) const {
        double hi = 0;
        for (int i = 0; i < cells.size(); ++i)
            hi = std::max(hi, textHeight(font, cellWidth(i) - 2 * cellPad(), cells[i]));
        // A row is capped at half the usable page height; drawRow clips each cell to the row, so
        // taller text is cut off at that height.
        return std::min(hi + 2 * cellPad(), h_ / 2);
    }
    double cellWidth(int i) const { return table_.widths[static_cast<std::size_t>(i)] * w_; }
    QString introLine() const {
        const int n = static_cast<int>(what_.report->players.size());
        return n == 1 ? PdfTexts::tr("1 pupil, %1.").arg(what_.filter_text) : PdfTexts::tr("%1 pupils, %2.").arg(n).arg(what_.filter_text);
    }
    // The room each summary page gives to the title, the intro line, the heading row and the gap
    // under them before its first pupil row.
    double headingHeight() const {
        return textHeight(fonts_.title, w_, title()) + textHeight(fonts_.body, w_, introLine()) +
               rowHeight(table_.heads, fonts_.table_bold) + 12 * u_;
    }
    QString title() const {
        return what_.class_name.isEmpty() ? PdfTexts::tr("Class Results") : PdfTexts::tr("Class Results: %1").arg(what_.class_name);
    }
    QString closingText() const {
        QStringList lines;
        const std::string note = what_.report->footnote();
        if (!note.empty()) lines << text(note);
        QStringList idle;
        for (const PlayerRow& p : what_.report->players)
            if (p.totalGames() == 0) idle << shownName(p.name);
        // These pupils get no page in paint(), so this line is where they still appear.
        if (!idle.isEmpty()) lines << PdfTexts::tr("No games in these dates, so no page of their own: %1.").arg(idle.join(QStringLiteral(", ")));
        lines << PdfTexts::tr("Working at: the level of the pupil's latest games. Average: of the last ten games at that level. "
                    "Rank: the score screen's rank of that average, from NOVICE (the 1st of 8) to QUIXELAN (the 8th).");
        return lines.join(QLatin1Char('\n'));
    }

    // The summary's rows split into pages (the heading repeats on each).
    std::vector<std::pair<std::size_t, std::size_t>> summaryPages() const {
        std::vector<std::pair<std::size_t, std::size_t>> pages;
        const auto& players = what_.report->players;
        std::size_t first = 0;
        double y = headingHeight();
        for (std::size_t i = 0; i < players.size(); ++i) {
            const double rh = rowHeight(table_.cells(players[i]), fonts_.table);
            // `i > first` puts at least one row on every page, even a row taller than the room
            // left. For example, with h_ = 10000, a heading of 1500 and rows of 400, the first
            // page takes 21 rows (9900), because a 22nd row would reach 10300.
            if (y + rh > h_ && i > first) {
                pages.emplace_back(first, i);
                first = i;
                y = headingHeight();
            }
            y += rh;
        }
        // The closing notes go under the last rows, or on a page of their own when full.
        const double closing = textHeight(fonts_.table, w_, closingText()) + 10 * u_;
        pages.emplace_back(first, players.size());
        // When the notes do not fit under the last rows, an empty range is added; its page then
        // draws only the heading and the notes. With no players at all, the single page (0, 0)
        // holds the notes.
        if (y + closing > h_ && !players.empty()) pages.emplace_back(players.size(), players.size());
        return pages;
    }

    // --- drawing ---------------------------------------------------------------------
    void newPage() {
        // The device already has its first page once the painter has begun, so a new page is asked
        // for only from the second page on.
        if (page_++ > 0) device_.newPage();
        painter_.setFont(fonts_.footer);
        painter_.setPen(Qt::black);
        const QString footer = PdfTexts::tr("%1 - printed %2 - page %3 of %4")
                                   .arg(title(), shownDate(what_.printed))
                                   .arg(page_)
                                   .arg(total_);
        painter_.drawText(QRectF(0, h_, w_, footerHeight()), Qt::AlignRight | Qt::AlignBottom, footer);
    }

    double drawWrapped(double y, const QFont& font, const QString& s, double left = 0) {
        // Returns the y just under the text. The text runs from `left` to the page's right edge,
        // and nothing is drawn while measuring_ is set.
        return y + flowText(measuring_ ? nullptr : &painter_, &device_, font, QPointF(left, y), w_ - left, s);
    }

    double drawRow(double y, const QStringList& cells, const QFont& font) {
        const double rh = rowHeight(cells, font);
        painter_.setFont(font);
        double x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            // Each cell is clipped to its own rectangle so wrapped text never runs into its
            // neighbour; save and restore keep the clip and the black pen from reaching later
            // drawing.
            painter_.save();
            painter_.setPen(Qt::black);
            painter_.setClipRect(QRectF(x, y, cellWidth(i), rh));
            flowText(&painter_, &device_, font, QPointF(x + cellPad(), y + cellPad()), cellWidth(i) - 2 * cellPad(), cells[i]);
            painter_.restore();
            x += cellWidth(i);
        }
        // The line under the row uses the caller's pen: a black pen u_ wide under the heading, a
        // thin grey one under pupil rows.
        painter_.drawLine(QPointF(0, y + rh), QPointF(w_, y + rh));
        return y + rh;
    }

    void paintSummaryPage(std::pair<std::size_t, std::size_t> rows, bool last) {
        newPage();
        double y = drawWrapped(0, fonts_.title, title());
        y = drawWrapped(y, fonts_.body, introLine()) + 8 * u_;
        painter_.setPen(QPen(Qt::black, u_));
        painter_.drawLine(QPointF(0, y), QPointF(w_, y));
        // Remembered so the column lines run from the heading's top down to the last row.
        const double top = y;
        y = drawRow(y, table_.heads, fonts_.table_bold);
        painter_.setPen(QPen(QColor(120, 120, 120), 0.6 * u_));
        for (std::size_t i = rows.first; i < rows.second; ++i) y = drawRow(y, table_.cells(what_.report->players[i]), fonts_.table);
        // Column lines keep the cells apart.
        double x = 0;
        // No line follows the last column, whose right side is the page's edge.
        for (std::size_t i = 0; i + 1 < table_.widths.size(); ++i) {
            x += table_.widths[i] * w_;
            painter_.drawLine(QPointF(x, top), QPointF(x, y));
        }
        painter_.setPen(Qt::black);
        // Drawn 10 * u_ below the rows, the same gap summaryPages allowed for the notes.
        if (last) drawWrapped(y + 10 * u_, fonts_.table, closingText());
    }

    QStringList programLines(const PlayerRow& row, Program p) const {
        const ProgramFigures& f = row.of(p);
        QStringList lines;
        // A first_date of 0 gives the game count alone; a single day gives "on"; otherwise the
        // text gives the range from the first date to the last.
        const QString played =
            f.first_date == 0 ? gamesText(f.games) + QLatin1Char('.')
            : f.first_date == f.last_date
                ? PdfTexts::tr("%1 on %2.").arg(gamesText(f.games), shownDate(f.first_date))
                : PdfTexts::tr("%1 from %2 to %3.").arg(gamesText(f.games), shownDate(f.first_date), shownDate(f.last_date));
        lines << played;
        lines << PdfTexts::tr("Works at %1. Highest level reached: %2.").arg(text(f.working_level_title), text(f.highest_level_title));
        const int rank = f.averageRank();
        // The average covers at most the last ten games at the level, so the count shown never
        // exceeds 10.
        const int counted = std::min(f.level_games, 10);
        const QString average = shownDecimal(f.recent_average);
        const QString rankName = text(rankNameOf(rank, f.working_time_trial));
        const QString meaning = rankMeaning(rank, f.working_time_trial);
        lines << (counted == 1 ? PdfTexts::tr("Average at that level: %1 (1 game counted, best %2), rank %3: %4.")
                                     .arg(average)
                                     .arg(f.best)
                                     .arg(rankName, meaning)
                               : PdfTexts::tr("Average at that level: %1 (the last %2 games counted, best %3), rank %4: %5.")
                                     .arg(average)
                                     .arg(counted)
                                     .arg(f.best)
                                     .arg(rankName, meaning));
        if (f.flags & kStuck) lines << PdfTexts::tr("Needs help: many games at this level without moving up.");
        if (f.flags & kFalling) lines << PdfTexts::tr("Needs help: the recent average is well under the one before.");
        return lines;
    }

    // The words of a pupil's page; returns where the charts may start. Measures only while
    // measuring_ is set.
    double pupilText(std::size_t index) {
        const PlayerRow& row = what_.report->players[index];
        double y = drawWrapped(0, fonts_.title, shownName(row.name));
        y = drawWrapped(y, fonts_.body, PdfTexts::tr("%1, %2. Printed %3.")
                                            .arg(title(), what_.filter_text, shownDate(what_.printed)));
        if (row.flags & kNotPlayed) y = drawWrapped(y, fonts_.body, PdfTexts::tr("Has not played for a while."));
        y += 6 * u_;
        for (Program p : kPrograms) {
            if (row.of(p).games == 0) continue;
            y = drawWrapped(y + 4 * u_, fonts_.heading, QString::fromLatin1(programLog(p).title));
            y = drawWrapped(y, fonts_.body, programLines(row, p).join(QLatin1Char(' ')));
        }
        return y + 8 * u_;
    }

    std::vector<Program> chartedPrograms(std::size_t index) const {
        std::vector<Program> charted;
        // Without games in the printout, or with fewer entries than this index, the pupil gets no
        // charts.
        const PlayerGames* games = what_.games && index < what_.games->size() ? &(*what_.games)[index] : nullptr;
        if (!games) return charted;
        for (Program p : kPrograms)
            if (what_.report->players[index].of(p).games > 0 && !(*games)[static_cast<std::size_t>(p)].empty())
                charted.push_back(p);
        return charted;
    }

    // Below this (in screen units) a chart's axes lose their numbers: charts that would get
    // less go on a page of their own rather than being squeezed under a long text.
    static constexpr double kMinChartHeight = 170;
    static constexpr double kKeyGap = 6;

    struct ChartBlock {
        Program program;
        double key = 0;  // the key's height, screen units
    };

    double continuedTop(std::size_t index) const {
        return textHeight(fonts_.title, w_, continuedTitle(index)) + 8 * u_;
    }
    QString continuedTitle(std::size_t index) const {
        return PdfTexts::tr("%1 (continued)").arg(shownName(what_.report->players[index].name));
    }

    // A pupil's charts packed onto pages: the first group goes under the words (it may be
    // empty), each further group on a page of its own. Every chart keeps its whole key.
    std::vector<std::vector<ChartBlock>> chartPages(std::size_t index, double y) const {
        std::vector<std::vector<ChartBlock>> pages(1);
        // Pages are packed in screen units: the device sizes divided by u_.
        const double width = w_ / u_;
        const double page = h_ / u_;
        double room = (h_ - y) / u_;
        double used = 0;
        for (Program p : chartedPrograms(index)) {
            const double key = std::min(
                page / 2, double(paintChartKey(nullptr, chartFont(fonts_.table), 0, 0, width,
                                               chartKey(p, (*what_.games)[index][static_cast<std::size_t>(p)]))));
            const double need = key + kKeyGap + kMinChartHeight;
            // A fresh continuation page that is still empty takes the chart whatever its size, so
            // no run of empty pages is made. The first group can stay empty, which places every
            // chart on later pages. For example, with 300 units of room and charts needing 216
            // each (40 + 6 + 170), the second chart starts a new page.
            if (used + need > room && !(pages.size() > 1 && pages.back().empty())) {
                pages.emplace_back();
                room = (h_ - continuedTop(index)) / u_;
                used = 0;
            }
            pages.back().push_back({p, key});
            used += need;
        }
        return pages;
    }

    int pagesOfPupil(std::size_t index) {
        // Switched on only around pupilText: paint() calls this before any page exists, so nothing
        // may be drawn yet.
        measuring_ = true;
        const double y = pupilText(index);
        measuring_ = false;
        return static_cast<int>(chartPages(index, y).size());
    }

    void paintPupilPage(std::size_t index) {
        newPage();
        double y = pupilText(index);
        const std::vector<std::vector<ChartBlock>> pages = chartPages(index, y);
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (k > 0) {
                newPage();
                y = drawWrapped(0, fonts_.title, continuedTitle(index)) + 8 * u_;
            }
            const std::vector<ChartBlock>& blocks = pages[k];
            if (blocks.empty()) continue;
            // The charts share what the keys leave of the page.
            double keys = 0;
            for (const ChartBlock& b : blocks) keys += b.key + kKeyGap;
            // For example, with 600 units of height left and two charts whose keys are 40 units
            // each, every chart gets (600 - 92) / 2 = 254 units.
            const double chartHeight = ((h_ - y) / u_ - keys) / static_cast<double>(blocks.size());
            for (const ChartBlock& b : blocks) {
                const auto& g = (*what_.games)[index][static_cast<std::size_t>(b.program)];
                // In screen units from here: the chart and its key keep their own proportions.
                painter_.save();
                // Translating by the device-unit y and then scaling by u_ lets the chart and its
                // key be drawn in screen units.
                painter_.translate(0, y);
                painter_.scale(u_, u_);
                const double width = w_ / u_;
                paintChart(b.program, g, QRectF(0, 0, width, chartHeight));
                paintChartKey(&painter_, chartFont(fonts_.table), 0, chartHeight, width, chartKey(b.program, g));
                painter_.restore();
                // y stays in device units, so the chart and key heights are scaled back by u_.
                y += (chartHeight + b.key + kKeyGap) * u_;
            }
        }
    }

    // A font in screen pixels, which the scaled painter brings to its size in points on paper.
    static QFont chartFont(QFont f) {
        // For example, 10 pt becomes lround(10 * 96 / 72) = 13 px, which the 12.5× scale turns
        // into 162.5 device pixels at 1200 dpi, that is 9.75 pt on paper.
        f.setPixelSize(static_cast<int>(std::lround(f.pointSizeF() * kScreenDpi / 72)));
        return f;
    }

    void paintChart(Program p, const std::vector<GamePoint>& g, const QRectF& where) {
        // The chart is laid out in a scene of its place's size and drawn straight onto the page.
        QGraphicsScene scene;
        QChart* chart = makePlayerChart(p, g, QString::fromLatin1(programLog(p).title));
        // The scene takes ownership of the chart and deletes it when the scene goes out of scope
        // at the end of this function.
        scene.addItem(chart);
        const QRectF area(0, 0, where.width(), where.height());
        chart->setGeometry(area);
        scene.setSceneRect(area);
        // Events posted by setGeometry, such as layout requests, are delivered here, so the chart
        // is laid out before it is rendered.
        QCoreApplication::sendPostedEvents();
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter_, where, area);
        painter_.restore();
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const ClassPrintout& what_;
    Fonts fonts_;
    SummaryTable table_;
    double w_ = 0;
    double h_ = 0;
    double u_ = 1;  // device pixels per screen pixel
    int page_ = 0;
    int total_ = 0;
    bool measuring_ = false;  // drawWrapped only measures
};

} // namespace

// The words always come in this order, whatever the order of the bits.
QString flagText(unsigned flags, const QString& separator) {
    QStringList words;
    if (flags & kNotPlayed) words << PdfTexts::tr("not played");
    if (flags & kStuck) words << PdfTexts::tr("stuck");
    if (flags & kFalling) words << PdfTexts::tr("falling");
    return words.join(separator);
}

QString rankMeaning(int index, bool time_trial) {
    // `index` is 0-based: 0 gives "the 1st of 8 ranks" together with the first word of that rank's
    // caption.
    return (time_trial ? PdfTexts::tr("the %1 of 8 ranks, for an average of %2 or more in a time trial")
                       : PdfTexts::tr("the %1 of 8 ranks, for an average of %2 or more in a ten-problem game"))
        .arg(ordinal(index + 1), rankBound(index, time_trial));
}

bool paintClassReport(QPagedPaintDevice& device, const ClassPrintout& printout, QString* error) {
    // A null report fails without setting `error`.
    if (!printout.report) return false;
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error) *error = PdfTexts::tr("The page could not be drawn on.");
        return false;
    }
    Report report(device, painter, printout);
    const bool ok = report.paint();
    // end() is checked because that is where a paint device can report that finishing failed.
    if (!painter.end() || !ok) {
        if (error) *error = PdfTexts::tr("The report could not be finished.");
        return false;
    }
    return true;
}

bool writeClassPdf(QIODevice& out, const ClassPrintout& printout, QString* error) {
    QPdfWriter writer(&out);
    // Set before painting, so the logical DPI that Report reads is 1200.
    writer.setResolution(kPdfDpi);
    writer.setTitle(printout.class_name.isEmpty() ? PdfTexts::tr("Class Results")
                                                   : PdfTexts::tr("Class Results: %1").arg(printout.class_name));
    writer.setCreator(QStringLiteral("Zentaro - Math Edition"));
    // A4 portrait, with 15 mm margins on three sides and 12 mm at the bottom.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12),
                                     QPageLayout::Millimeter));
    return paintClassReport(writer, printout, error);
}

bool writeClassPdf(const QString& path, const ClassReport& report, const std::vector<PlayerGames>& games,
                   const QString& folder, const QString& filter_text, QString* error) {
    // The class's name is the last component of the folder's path, and the print date is today.
    const ClassPrintout printout{&report, &games, QFileInfo(folder).fileName(), filter_text, QDate::currentDate()};
    QString drawError;
    const bool ok = writeExportWith(
        path, ClassFiles::inFolder(folder.toStdString()),
        [&](QIODevice& out) { return writeClassPdf(out, printout, &drawError); }, error);
    // The drawing's own message is used only when writeExportWith left no reason of its own.
    if (!ok && error && error->isEmpty()) *error = drawError;
    return ok;
}

} // namespace zentaro::classview
