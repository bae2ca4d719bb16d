#include "class_window.h"

#include "classview/class_charts.h"
#include "classview/class_pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <fstream>

namespace zentaro::classview {

namespace {

const char* const kProgramHeaders[ClassTableModel::kProgramColumns] = {"games", "highest level", "level",
                                                                        "best", "average", "rank", "last 20"};

QString dateText(int key) { return QString::fromStdString(isoDate(key)); }

// The last 20 scores as a small line in the cell.
class TrendDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariantList scores = index.data(ClassTableModel::kTrendRole).toList();
        if (scores.size() < 2) return;
        int lo = scores.front().toInt(), hi = lo;
        for (const QVariant& v : scores) {
            lo = std::min(lo, v.toInt());
            hi = std::max(hi, v.toInt());
        }
        const QRectF r = QRectF(option.rect).adjusted(4, 4, -4, -4);
        QPolygonF line;
        for (int i = 0; i < scores.size(); ++i) {
            const double fx = static_cast<double>(i) / (scores.size() - 1);
            const double fy = hi == lo ? 0.5 : static_cast<double>(scores[i].toInt() - lo) / (hi - lo);
            line << QPointF(r.left() + fx * r.width(), r.bottom() - fy * r.height());
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                                   : QColor(20, 80, 200),
                             1.5));
        painter->drawPolyline(line);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {90, 22}; }
};

} // namespace

void ClassTableModel::setReport(ClassReport report) {
    beginResetModel();
    report_ = std::move(report);
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(report_.players.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFixedColumns + kProgramCount * kProgramColumns;
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const fixed[kFixedColumns] = {"Name", "Games", "First played", "Last played"};
    if (section < kFixedColumns) return QString::fromLatin1(fixed[section]);
    const int p = (section - kFixedColumns) / kProgramColumns;
    const int k = (section - kFixedColumns) % kProgramColumns;
    return QStringLiteral("%1\n%2").arg(QString::fromLatin1(programLog(kPrograms[static_cast<std::size_t>(p)]).title),
                                        QString::fromLatin1(kProgramHeaders[k]));
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PlayerRow& row = report_.players[static_cast<std::size_t>(index.row())];
    const int c = index.column();
    const bool sort = role == kSortRole;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (role != Qt::DisplayRole && !sort && role != kTrendRole && role != Qt::ToolTipRole) return {};
    if (c < kFixedColumns) {
        if (role == kTrendRole) return {};
        switch (c) {
        case 0: return sort ? QVariant(readableName(row.name).toCaseFolded()) : QVariant(readableName(row.name));
        case 1: return row.totalGames();
        case 2: return sort ? QVariant(row.firstDate()) : QVariant(dateText(row.firstDate()));
        default: return sort ? QVariant(row.lastDate()) : QVariant(dateText(row.lastDate()));
        }
    }
    const Program p = kPrograms[static_cast<std::size_t>((c - kFixedColumns) / kProgramColumns)];
    const int k = (c - kFixedColumns) % kProgramColumns;
    const ProgramFigures& f = row.of(p);
    if (f.games == 0) return sort ? QVariant(-1) : QVariant();
    if (role == kTrendRole) {
        if (k != 6) return {};
        QVariantList l;
        for (int s : f.last_scores) l << s;
        return l;
    }
    const QString level = QString::fromStdString(levelName(p, f.current_level, f.current_time_trial));
    switch (k) {
    case 0: return f.games;
    case 1: return sort ? QVariant(f.highest_level) : QVariant(QString::fromStdString(levelName(p, f.highest_level)));
    case 2: return sort ? QVariant(f.current_level * 2 + (f.current_time_trial ? 1 : 0)) : QVariant(level);
    case 3: return f.best;
    case 4: return sort ? QVariant(f.recent_average) : QVariant(QString::number(f.recent_average, 'f', 1));
    case 5:
        return sort ? QVariant(f.averageRank())
                    : QVariant(QString::fromStdString(rankNameOf(f.averageRank(), f.current_time_trial)));
    default:
        if (sort) return f.last_scores.empty() ? 0 : f.last_scores.back() - f.last_scores.front();
        if (role == Qt::ToolTipRole) {
            QStringList s;
            for (int v : f.last_scores) s << QString::number(v);
            return s.join(QLatin1Char(' '));
        }
        return {};
    }
}

ClassWindow::ClassWindow(std::filesystem::path folder, std::function<QDate()> today, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)), today_(std::move(today)) {
    if (!today_) today_ = [] { return QDate::currentDate(); };
    setObjectName(QStringLiteral("class_results_form"));
    setWindowTitle(QStringLiteral("Class Results"));

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    programs_ = new QComboBox(this);
    programs_->setObjectName(QStringLiteral("program_filter"));
    programs_->setAccessibleName(QStringLiteral("Program"));
    programs_->addItem(QStringLiteral("All programs"));
    for (Program p : kPrograms) programs_->addItem(QString::fromLatin1(programLog(p).title));
    dates_ = new QComboBox(this);
    dates_->setObjectName(QStringLiteral("date_filter"));
    dates_->setAccessibleName(QStringLiteral("Dates"));
    dates_->addItems({QStringLiteral("All dates"), QStringLiteral("This week"), QStringLiteral("This month"),
                      QStringLiteral("From - to")});
    from_ = new QDateEdit(today_().addMonths(-1), this);
    to_ = new QDateEdit(today_(), this);
    for (QDateEdit* e : {from_, to_}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        e->setEnabled(false);
    }
    from_->setObjectName(QStringLiteral("from_date"));
    from_->setAccessibleName(QStringLiteral("From"));
    to_->setObjectName(QStringLiteral("to_date"));
    to_->setAccessibleName(QStringLiteral("To"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("name_search"));
    search_->setPlaceholderText(QStringLiteral("Search name"));
    search_->setAccessibleName(QStringLiteral("Search name"));
    search_->setClearButtonEnabled(true);
    auto* pdf = new QPushButton(QStringLiteral("Export PDF..."), this);
    pdf->setObjectName(QStringLiteral("export_pdf_button"));
    auto* csv = new QPushButton(QStringLiteral("Export CSV..."), this);
    csv->setObjectName(QStringLiteral("export_csv_button"));
    bar->addWidget(programs_);
    bar->addWidget(dates_);
    bar->addWidget(from_);
    bar->addWidget(new QLabel(QStringLiteral("to"), this));
    bar->addWidget(to_);
    bar->addWidget(search_, 1);
    bar->addWidget(pdf);
    bar->addWidget(csv);
    layout->addLayout(bar);

    model_ = new ClassTableModel(this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(ClassTableModel::kSortRole);
    proxy_->setFilterKeyColumn(0);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("class_table"));
    table_->setAccessibleName(QStringLiteral("Players"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(24);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto* trend = new TrendDelegate(table_);
    for (Program p : kPrograms) table_->setItemDelegateForColumn(ClassTableModel::programColumn(p, 6), trend);
    layout->addWidget(table_, 1);

    footnote_ = new QLabel(this);
    footnote_->setObjectName(QStringLiteral("footnote_label"));
    footnote_->setWordWrap(true);
    footnote_->setTextFormat(Qt::PlainText);
    layout->addWidget(footnote_);

    connect(programs_, &QComboBox::currentIndexChanged, this, &ClassWindow::onProgramChoice);
    connect(dates_, &QComboBox::currentIndexChanged, this, &ClassWindow::onDateChoice);
    connect(from_, &QDateEdit::dateChanged, this, &ClassWindow::reload);
    connect(to_, &QDateEdit::dateChanged, this, &ClassWindow::reload);
    connect(search_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
    // A row is activated by a double-click or by Enter (as the platform activates items).
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& i) { openPlayerChart(i.row()); });
    connect(pdf, &QPushButton::clicked, this, [this] { onExport(true); });
    connect(csv, &QPushButton::clicked, this, [this] { onExport(false); });

    resize(1000, 640);
    reload();
}

Filter ClassWindow::filter() const {
    Filter f;
    const int p = programs_->currentIndex();
    if (p > 0) f.programs = {p == 1, p == 2, p == 3};
    switch (dates_->currentIndex()) {
    case 1: f.dates = thisWeek(today_()); break;
    case 2: f.dates = thisMonth(today_()); break;
    case 3: f.dates = betweenDates(from_->date(), to_->date()); break;
    default: break;
    }
    return f;
}

void ClassWindow::reload() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_->setReport(buildClassReport(folder_, filter()));
    QApplication::restoreOverrideCursor();
    const int n = model_->rowCount();
    QString text = QStringLiteral("%1 %2 in %3 (%4).")
                       .arg(n)
                       .arg(n == 1 ? QStringLiteral("player") : QStringLiteral("players"))
                       .arg(QString::fromStdString(folder_.string()), describeFilter(filter()));
    const std::string note = model_->report().footnote();
    if (!note.empty()) text += QLatin1Char(' ') + QString::fromStdString(note);
    footnote_->setText(text);
    table_->resizeColumnsToContents();
}

QString ClassWindow::footnote() const { return footnote_->text(); }

void ClassWindow::onDateChoice() {
    const bool range = dates_->currentIndex() == 3;
    from_->setEnabled(range);
    to_->setEnabled(range);
    reload();
}

void ClassWindow::onProgramChoice() {
    const int p = programs_->currentIndex();
    for (Program prog : kPrograms)
        for (int k = 0; k < ClassTableModel::kProgramColumns; ++k)
            table_->setColumnHidden(ClassTableModel::programColumn(prog, k), p > 0 && p - 1 != static_cast<int>(prog));
    reload();
}

ClassReport ClassWindow::shownReport() const {
    ClassReport r;
    const ClassReport& all = model_->report();
    r.damaged_lines = all.damaged_lines;
    r.undated_lines = all.undated_lines;
    r.log_found = all.log_found;
    r.unreadable_logs = all.unreadable_logs;
    for (int i = 0; i < proxy_->rowCount(); ++i)
        r.players.push_back(all.players[static_cast<std::size_t>(proxy_->mapToSource(proxy_->index(i, 0)).row())]);
    return r;
}

void ClassWindow::openPlayerChart(int shown_row) {
    if (shown_row < 0 || shown_row >= proxy_->rowCount()) return;
    const int row = proxy_->mapToSource(proxy_->index(shown_row, 0)).row();
    const std::string name = model_->report().players[static_cast<std::size_t>(row)].name;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<PlayerGames> games = collectGames(folder_, {name}, filter());
    QApplication::restoreOverrideCursor();
    auto* w = new PlayerChartWindow(name, games.front(), this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

bool ClassWindow::exportCsv(const QString& path, QString* error) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    if (!out || !writeCsv(shownReport(), out)) {
        if (error) *error = QStringLiteral("Could not write %1.").arg(path);
        return false;
    }
    return true;
}

bool ClassWindow::exportPdf(const QString& path, QString* error) {
    const ClassReport shown = shownReport();
    std::vector<std::string> names;
    for (const PlayerRow& p : shown.players) names.push_back(p.name);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = writeClassPdf(path, shown, collectGames(folder_, names, filter()),
                                  QString::fromStdString(folder_.string()), describeFilter(filter()), error);
    QApplication::restoreOverrideCursor();
    return ok;
}

void ClassWindow::onExport(bool pdf) {
    const QString path = QFileDialog::getSaveFileName(
        this, pdf ? QStringLiteral("Export PDF") : QStringLiteral("Export CSV"),
        pdf ? QStringLiteral("class-results.pdf") : QStringLiteral("class-results.csv"),
        pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    QString error;
    if (!(pdf ? exportPdf(path, &error) : exportCsv(path, &error)))
        QMessageBox::warning(this, QStringLiteral("Class Results"), error);
}

PlayerChartWindow::PlayerChartWindow(const std::string& name, const PlayerGames& games, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("player_chart_form"));
    setWindowTitle(QStringLiteral("Class Results - %1").arg(readableName(name)));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("program_tabs"));
    for (Program p : kPrograms) {
        const auto& g = games[static_cast<std::size_t>(p)];
        if (g.empty()) continue;
        const QString title = QString::fromLatin1(programLog(p).title);
        auto* view = new QChartView(makePlayerChart(p, g, QStringLiteral("%1 - %2: every game, with the ten-game average")
                                                              .arg(readableName(name), title)),
                                    tabs);
        view->setRenderHint(QPainter::Antialiasing);
        view->setObjectName(QStringLiteral("player_chart"));
        tabs->addTab(view, title);
        ++charts_;
    }
    if (charts_ == 0) layout->addWidget(new QLabel(QStringLiteral("No games in the chosen dates and programs."), this));
    else layout->addWidget(tabs);
    resize(900, 560);
}

ClassWindow* openClassWindow(const std::filesystem::path& folder) {
    auto* w = new ClassWindow(folder);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QString describeFilter(const Filter& f) {
    QString programs;
    if (f.programs != std::array<bool, kProgramCount>{true, true, true}) {
        QStringList names;
        for (Program p : kPrograms)
            if (f.programs[static_cast<std::size_t>(p)]) names << QString::fromLatin1(programLog(p).title);
        programs = QStringLiteral(", ") + names.join(QStringLiteral(", "));
    }
    QString dates;
    if (!f.dates.active()) dates = QStringLiteral("all dates");
    else if (f.dates.from != 0 && f.dates.to != 0)
        dates = QStringLiteral("%1 to %2").arg(dateText(f.dates.from), dateText(f.dates.to));
    else if (f.dates.from != 0) dates = QStringLiteral("from %1").arg(dateText(f.dates.from));
    else dates = QStringLiteral("until %1").arg(dateText(f.dates.to));
    return dates + programs;
}

} // namespace zentaro::classview
