/*
 * Shows a class's game results as a table of pupils, with one summary tab and one tab per program,
 * date and name filters, a pinned name column, pupil charts, a class list editor, and CSV, PDF and
 * print output. reload reads the logs and the class list on a loader thread into games_ and list_.
 * startBuild turns them, with the current Filter, into a ClassReport on a builder thread, and
 * showReport hands that to ClassTableModel behind ClassFilterModel. A request that arrives while a
 * thread works sets a flag, so that thread runs once more and only the newest figures are shown.
 */
#include "class_window.h"

#include "classview/class_charts.h"
#include "classview/class_export.h"
#include "classview/class_pdf.h"
#include "core/score_logic.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <bit>
#include <sstream>

namespace zentaro::classview {

namespace {

constexpr int kNameWidth = 200;  // long names are elided; the tooltip has them whole
// Notices are gathered for this long; each notice restarts the wait, so a burst of them leads to
// one check.
constexpr int kWatchDelayMs = 400;
constexpr int kPollMs = 10000;  // a log on a file server changes without a notice

QString text(const std::string& s) { return QString::fromStdString(s); }

// Qt names some of its own parts in English: the dialogs' Close button and a tab bar's scroll
// arrows are named here in the running language.
QDialogButtonBox* closeButtons(QWidget* dialog) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    box->button(QDialogButtonBox::Close)->setText(ClassWindow::tr("Close"));
    return box;
}

// Names the tab bar's tool buttons found at the time of the call: a left arrow gets Scroll left,
// every other one gets Scroll right.
void nameScrollArrows(QTabBar* bar) {
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        b->setAccessibleName(b->arrowType() == Qt::LeftArrow ? ClassWindow::tr("Scroll left")
                                                             : ClassWindow::tr("Scroll right"));
}

// The summary tab's fixed columns; after them come two columns per program (see kProgramPair).
const std::vector<Column>& allColumns() {
    static const std::vector<Column> c{Column::name, Column::flags, Column::games, Column::first_played,
                                       Column::last_played};
    return c;
}
// A program tab's columns, in order; columnAt indexes this list directly by section.
const std::vector<Column>& programColumns() {
    static const std::vector<Column> c{Column::name,          Column::flags,         Column::games,
                                       Column::first_played,  Column::last_played,   Column::highest_level,
                                       Column::working_level, Column::level_games,   Column::best,
                                       Column::average,       Column::rank,          Column::trend};
    return c;
}
constexpr int kProgramPair = 2;  // games and level, per program, on the "All programs" tab

// The flags as small pictures drawn here: a hollow circle (not played), a bar (stuck), a
// falling arrow (falling). The words are always beside them.
QIcon flagIcon(unsigned flags) {
    // One icon per combination of the lowest three flag bits, drawn on first use; any higher bits
    // are ignored.
    static QIcon cache[8];
    QIcon& icon = cache[flags & 7u];
    // With no flag the null icon in slot 0 is returned at once, without any drawing.
    if (!icon.isNull() || flags == 0) return icon;
    const int count = std::popcount(flags & 7u);
    // Each flag takes a 16-pixel square, left to right in a fixed order: stuck and falling
    // together give a 32 x 16 picture, with the bar at x 0 and the arrow at x 16.
    QPixmap pm(16 * count, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    int x = 0;
    if (flags & kNotPlayed) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawEllipse(QRectF(x + 2, 2, 12, 12));
        x += 16;
    }
    if (flags & kStuck) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 0));
        p.drawRect(QRectF(x + 1, 6, 14, 4));
        x += 16;
    }
    if (flags & kFalling) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 30));
        p.drawPolygon(QPolygonF{QPointF(x + 2, 6), QPointF(x + 14, 6), QPointF(x + 8, 15)});
        p.drawRect(QRectF(x + 6, 1, 4, 6));
    }
    p.end();
    icon = QIcon(pm);
    return icon;
}

// Orders levels by track, then by rank within the track, then a ten-problem game before a time
// trial at the same level. For example, track 2, rank 5 as a time trial gives (2 * 1000 + 5) * 2 +
// 1 = 4011. The track outweighs the rank only while ranks stay below 1000.
int levelSortKey(Program p, int code, bool time_trial) {
    return (levelTrack(p, code) * 1000 + levelRank(p, code)) * 2 + (time_trial ? 1 : 0);
}

// The last 20 scores as a small line in the cell.
class TrendDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base paint draws the cell's background, selection and any text first; the line is drawn
    // over it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariantList scores = index.data(ClassTableModel::kTrendRole).toList();
        // Cells without a trend list, meaning other columns or a program with no games, get no
        // line.
        if (scores.isEmpty()) return;
        int lo = scores.front().toInt(), hi = lo;
        for (const QVariant& v : scores) {
            lo = std::min(lo, v.toInt());
            hi = std::max(hi, v.toInt());
        }
        // A flat run stays flat in the middle; the line spans what the pupil has played.
        const QRectF r = QRectF(option.rect).adjusted(4, 4, -4, -4);
        // The spacing fits 20 points across the cell; a shorter run fills only the left part of
        // it.
        const double step = r.width() / 19;
        QPolygonF line;
        for (int i = 0; i < scores.size(); ++i) {
            // Each score is scaled between the run's lowest and highest. For 400, 600 and 800 the
            // points sit at the bottom, the middle and the top.
            const double fy = hi == lo ? 0.5 : static_cast<double>(scores[i].toInt() - lo) / (hi - lo);
            line << QPointF(r.left() + i * step, r.bottom() - fy * r.height());
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // In a selected row the line takes the highlighted-text colour, so it stays visible on the
        // selection.
        painter->setPen(QPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                                   : QColor(20, 80, 200),
                             1.5));
        // A single game is a dot: a line needs two.
        if (line.size() == 1) {
            painter->setBrush(painter->pen().color());
            painter->drawEllipse(line.front(), 2.5, 2.5);
        } else {
            painter->drawPolyline(line);
        }
        painter->restore();
    }
    // Only cells that return a trend list ask for at least 90 x 22, room for the line; other cells
    // keep the size of their text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        return index.data(ClassTableModel::kTrendRole).isValid() ? text.expandedTo({90, 22}) : text;
    }
};

// Shows the message without waiting for it. open returns at once, the box deletes itself when
// closed, and its object name lets it be found by name.
QMessageBox* tell(QWidget* parent, QMessageBox::Icon icon, const QString& message, const char* name) {
    auto* box = new QMessageBox(icon, ClassWindow::tr("Class Results"), message, QMessageBox::Ok, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

// What the files look like now, to tell a real change from a notice about another file.
QString fileStamp(const std::filesystem::path& path) {
    // No path gives an empty stamp and a missing file gives "-", so a file that appears or
    // vanishes reads as a change.
    if (path.empty()) return {};
    const QFileInfo info(QString::fromStdString(path.string()));
    if (!info.exists()) return QStringLiteral("-");
    // The size, the modification time and the metadata change time are used together, so a rewrite
    // that keeps the same size still shows in the times.
    return QStringLiteral("%1:%2:%3").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).arg(info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch());
}

} // namespace

// --- the table ---------------------------------------------------------------------------

std::vector<QString> ClassTableModel::searchKeys(const ClassReport& report) {
    // A static function: the builder thread calls it as well, so the keys arrive ready with a
    // report.
    std::vector<QString> keys;
    keys.reserve(report.players.size());
    for (const PlayerRow& row : report.players) {
        QString key = foldedName(row.name);
        // Other sign-in names are joined on after newlines, so a search that matches any of a
        // pupil's names finds that pupil.
        for (const std::string& other : row.other_names) key += QLatin1Char('\n') + foldedName(other);
        keys.push_back(std::move(key));
    }
    return keys;
}

void ClassTableModel::setReport(ClassReport report, std::optional<Program> program, std::vector<QString> keys) {
    beginResetModel();
    report_ = std::move(report);
    program_ = program;
    // Keys from the builder are used when they match the rows one for one; otherwise they are
    // worked out again here.
    search_keys_ = keys.size() == report_.players.size() ? std::move(keys) : searchKeys(report_);
    endResetModel();
}

void ClassTableModel::setProgram(std::optional<Program> program) {
    // A reset is needed because the column count differs between the summary and a program tab.
    if (program == program_) return;
    beginResetModel();
    program_ = program;
    endResetModel();
}

unsigned ClassTableModel::rowFlags(int row) const {
    const PlayerRow& r = report_.players[static_cast<std::size_t>(row)];
    // A program's tab flags what went wrong in that program; "not played" is the pupil's own.
    return program_ ? r.of(*program_).flags | (r.flags & kNotPlayed) : r.flags;
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(report_.players.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The summary has the fixed columns plus a games column and a working-level column for each
    // program.
    return program_ ? static_cast<int>(programColumns().size())
                    : static_cast<int>(allColumns().size()) + kProgramCount * kProgramPair;
}

// Maps a view section to its column kind and, through program, to the program it shows. On a
// program tab that is the tab's own program. On the summary, with five fixed columns and two per
// program, section 5 is the first program's games and section 8 the second program's working
// level. Fixed summary columns leave program untouched.
Column ClassTableModel::columnAt(int section, Program* program) const {
    if (program_) {
        if (program) *program = *program_;
        return programColumns()[static_cast<std::size_t>(section)];
    }
    const int fixed = static_cast<int>(allColumns().size());
    if (section < fixed) return allColumns()[static_cast<std::size_t>(section)];
    if (program) *program = kPrograms[static_cast<std::size_t>((section - fixed) / kProgramPair)];
    return (section - fixed) % kProgramPair == 0 ? Column::program_games : Column::program_level;
}

// Searches the sections in order. p starts as the wanted program, so fixed columns, which leave it
// unchanged, match any program. Returns -1 when the column is not on the current tab.
int ClassTableModel::columnOf(Column c, Program program) const {
    for (int s = 0; s < columnCount(); ++s) {
        Program p = program;
        if (columnAt(s, &p) == c && p == program) return s;
    }
    return -1;
}

// Gives headers only for columns that exist; the per-program headers put the program's title above
// a second line.
QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    // This default only matters for the per-program columns, and columnAt overwrites it for them.
    Program p = Program::zentaro;
    const Column c = columnAt(section, &p);
    const QString title = QString::fromLatin1(programLog(p).title);
    if (role == Qt::DisplayRole) {
        switch (c) {
        case Column::name: return tr("Name");
        case Column::flags: return tr("Needs help");
        case Column::games: return tr("Games");
        case Column::first_played: return tr("First played");
        case Column::last_played: return tr("Last played");
        case Column::highest_level: return tr("Highest level");
        case Column::working_level: return tr("Working at");
        case Column::level_games: return tr("Games there");
        case Column::best: return tr("Best");
        case Column::average: return tr("Average");
        case Column::rank: return tr("Rank");
        case Column::trend: return tr("Last 20");
        case Column::program_games: return tr("%1\ngames").arg(title);
        case Column::program_level: return tr("%1\nworking at").arg(title);
        }
    }
    if (role == Qt::ToolTipRole) {
        switch (c) {
        case Column::name: return tr("The pupil's name on the class list, or the name signed in with");
        case Column::flags:
            return tr("Why a pupil may need help: not played for 7 days (or in the chosen dates), stuck at one "
                      "level, or falling behind their own average");
        case Column::games: return tr("Games played in the chosen dates");
        case Column::first_played: return tr("The first day played in the chosen dates");
        case Column::last_played: return tr("The last day played in the chosen dates");
        case Column::highest_level: return tr("The furthest level reached, in the program's order of levels");
        case Column::working_level:
            return tr("The level the pupil works at now (one revision game at a lower level does not change it)");
        case Column::level_games: return tr("Games played at the level worked at");
        case Column::best: return tr("The best score at the level worked at");
        case Column::average: return tr("The average of the last ten games at the level worked at; averages are "
                                        "sorted level by level, as they only compare within one level");
        case Column::rank: return tr("The score screen's rank of that average");
        case Column::trend: return tr("The last 20 scores at the level worked at, oldest first");
        case Column::program_games: return tr("Games played in %1").arg(title);
        case Column::program_level: return tr("The level the pupil works at in %1").arg(title);
        }
    }
    return {};
}

QVariant ClassTableModel::programCell(const PlayerRow& row, Program p, Column c, int role) const {
    const ProgramFigures& f = row.of(p);
    const bool sort = role == kSortRole;
    // A program that was not played has no figures. Its counts sort as 0 and everything else sorts
    // at -1e9, far below the shown values. Only the games column shows anything, namely 0.
    if (f.games == 0) {
        if (sort) return c == Column::program_games || c == Column::level_games ? QVariant(0) : QVariant(-1e9);
        return role == Qt::DisplayRole && c == Column::program_games ? QVariant(0) : QVariant();
    }
    // Only the trend column hands the delegate its scores; every other column returns nothing for
    // this role.
    if (role == kTrendRole) {
        if (c != Column::trend) return {};
        QVariantList l;
        for (int s : f.last_scores) l << s;
        return l;
    }
    const QString working = text(f.working_level_title);
    switch (c) {
    case Column::highest_level:
        return sort ? QVariant(levelSortKey(p, f.highest_level, false)) : QVariant(text(f.highest_level_title));
    case Column::working_level:
    case Column::program_level:
        // The summary's per-program level column shares the working level's text and sort key.
        return sort ? QVariant(levelSortKey(p, f.working_level, f.working_time_trial)) : QVariant(working);
    case Column::program_games: return f.games;
    case Column::level_games: return f.level_games;
    case Column::best: return f.best;
    case Column::average:
        // The shown average goes through shownDecimal, while sorting uses the figures' own key.
        if (sort) return f.averageSortKey();
        if (role == Qt::ToolTipRole) return tr("Average at %1").arg(working);
        return shownDecimal(f.recent_average);
    case Column::rank:
        if (sort) return f.averageRank();
        if (role == Qt::ToolTipRole) return rankMeaning(f.averageRank(), f.working_time_trial);
        return text(rankNameOf(f.averageRank(), f.working_time_trial));
    case Column::trend:
        // Sorts by the change over the run, last minus first: a run from 500 to 700 sorts as 200,
        // and an empty run sorts as 0.
        if (sort) return f.last_scores.empty() ? 0 : f.last_scores.back() - f.last_scores.front();
        if (role == Qt::ToolTipRole) {
            QStringList s;
            for (int v : f.last_scores) s << QString::number(v);
            return s.join(QLatin1Char(' '));
        }
        // The display text stays empty because the delegate draws the line.
        return {};
    default: return {};
    }
}

// Answers every role for every column by mapping the section through columnAt; the per-program
// figures go to programCell.
QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PlayerRow& row = report_.players[static_cast<std::size_t>(index.row())];
    Program p = Program::zentaro;
    const Column c = columnAt(index.column(), &p);
    const bool sort = role == kSortRole;
    // Names, flags and level titles are left-aligned; numbers, dates and the trend are centred.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c == Column::name || c == Column::flags || c == Column::highest_level ||
                                           c == Column::working_level || c == Column::program_level
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignCenter);
    const unsigned flags = rowFlags(index.row());
    // The flags cell shows the drawn pictures beside its words.
    if (role == Qt::DecorationRole) return c == Column::flags && flags != 0 ? QVariant(flagIcon(flags)) : QVariant();
    // Any other role returns empty here, before the switch does any work.
    if (role != Qt::DisplayRole && !sort && role != kTrendRole && role != Qt::ToolTipRole &&
        role != Qt::AccessibleTextRole)
        return {};
    switch (c) {
    case Column::name:
        // Sorting by name uses the folded search key, so the order follows the folded form rather
        // than the shown text.
        if (sort) return search_keys_[static_cast<std::size_t>(index.row())];
        if (role == Qt::ToolTipRole) {
            QString tip = readableName(row.name);
            if (!row.other_names.empty()) {
                QStringList others;
                for (const std::string& o : row.other_names) others << readableName(o);
                tip += QLatin1Char('\n') + tr("Also signed in as: %1").arg(others.join(QStringLiteral(", ")));
            }
            if (!row.on_class_list) tip += QLatin1Char('\n') + tr("Not on the class list");
            return tip;
        }
        return role == kTrendRole ? QVariant() : QVariant(readableName(row.name));
    case Column::flags:
        if (sort) return flags;
        return role == kTrendRole ? QVariant() : QVariant(flagText(flags, QStringLiteral(", ")));
    case Column::games:
    case Column::first_played:
    case Column::last_played: {
        // These cells have no tooltip and no trend.
        if (role == kTrendRole || role == Qt::ToolTipRole) return {};
        // A program's tab counts that program's games; the summary counts them all.
        const int games = program_ ? row.of(*program_).games : row.totalGames();
        const int first = program_ ? row.of(*program_).first_date : row.firstDate();
        const int last = program_ ? row.of(*program_).last_date : row.lastDate();
        if (c == Column::games) return games;
        const int key = c == Column::first_played ? first : last;
        // Dates sort by their key and are shown through shownDate.
        return sort ? QVariant(key) : QVariant(shownDate(key));
    }
    default: return programCell(row, p, c, role);
    }
}

// The search is folded the same way as the keys. An unchanged folded text does not filter the rows
// again.
void ClassFilterModel::setSearch(const QString& text) {
    const QString folded = foldedName(text);
    if (folded == search_) return;
    search_ = folded;
    invalidateRowsFilter();
}

void ClassFilterModel::setNeedsHelpOnly(bool on) {
    if (on == needs_help_) return;
    needs_help_ = on;
    invalidateRowsFilter();
}

// With needs-help on, a row needs at least one flag. It also needs a key that contains the folded
// search. An empty search matches every row.
bool ClassFilterModel::filterAcceptsRow(int source_row, const QModelIndex&) const {
    const auto* model = static_cast<const ClassTableModel*>(sourceModel());
    if (needs_help_ && model->rowFlags(source_row) == 0) return false;
    return search_.isEmpty() || model->searchKey(source_row).contains(search_);
}

// --- the window --------------------------------------------------------------------------

ClassWindow::ClassWindow(std::filesystem::path folder, std::function<QDate()> today, QWidget* parent)
    : ClassWindow(ClassFiles::inFolder(folder), std::move(today), std::nullopt, parent) {}

ClassWindow::ClassWindow(ClassFiles files, std::function<QDate()> today, std::optional<Program> program,
                         QWidget* parent)
    : QWidget(parent), files_(std::move(files)), today_(std::move(today)) {
    // Without a clock the window uses the real date; a given clock decides what today is.
    if (!today_) today_ = [] { return QDate::currentDate(); };
    build();
    // Tab 0 is All programs, so a program's tab is its value plus one. shownProgram maps back with
    // kPrograms[t - 1], which agrees only while kPrograms lists the programs in value order.
    if (program) tabs_->setCurrentIndex(static_cast<int>(*program) + 1);
    // The files are stamped before the first load starts, so a change made during the load is
    // caught by the next check.
    watchFiles();
    reload();
}

ClassWindow::~ClassWindow() {
    // The children outlive this part of the window: nothing they tell on their way out may
    // reach it.
    table_->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    // The threads hold `this`: let them end before the window goes.
    closing_ = true;
    for (QThread* t : {loader_, builder_})
        if (t) {
            // wait returns once the thread's work has ended; the load's progress callback answers
            // false from now on.
            t->wait();
            delete t;  // its finished handler, queued to this window, goes with it
        }
}

void ClassWindow::build() {
    setObjectName(QStringLiteral("class_results_form"));
    setWindowTitle(tr("Class Results"));
    auto* layout = new QVBoxLayout(this);

    // The tab bar only picks which columns show; the one table below serves every tab.
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("program_tabs"));
    tabs_->setAccessibleName(tr("Program"));
    nameScrollArrows(tabs_);
    tabs_->addTab(tr("All programs"));
    for (Program p : kPrograms) tabs_->addTab(QString::fromLatin1(programLog(p).title));
    tabs_->setFocusPolicy(Qt::StrongFocus);
    tabs_->setExpanding(false);
    layout->addWidget(tabs_);

    auto* bar = new QHBoxLayout;
    dates_ = new QComboBox(this);
    dates_->setObjectName(QStringLiteral("date_filter"));
    dates_->setAccessibleName(tr("Dates"));
    // The order of these items is the index that filter() and onDateChoice read: 0 all dates, 1
    // this week, 2 this month, 3 a range.
    dates_->addItems({tr("All dates"), tr("This week"), tr("This month"), tr("From - to")});
    // The range starts as the past month up to today, and both fields stay disabled until From -
    // to is chosen.
    from_ = new QDateEdit(today_().addMonths(-1), this);
    to_ = new QDateEdit(today_(), this);
    for (QDateEdit* e : {from_, to_}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(shownDateFormat());
        e->setEnabled(false);
    }
    from_->setObjectName(QStringLiteral("from_date"));
    from_->setAccessibleName(tr("From"));
    to_->setObjectName(QStringLiteral("to_date"));
    to_->setAccessibleName(tr("To"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("name_search"));
    search_->setPlaceholderText(tr("Search name"));
    search_->setAccessibleName(tr("Search name"));
    search_->setClearButtonEnabled(true);
    needs_help_ = new QCheckBox(tr("Needs help"), this);
    needs_help_->setObjectName(QStringLiteral("needs_help_filter"));
    needs_help_->setAccessibleName(tr("Show only pupils who need help"));
    bar->addWidget(dates_);
    bar->addWidget(from_);
    bar->addWidget(new QLabel(tr("to"), this));
    bar->addWidget(to_);
    bar->addWidget(search_, 1);
    bar->addWidget(needs_help_);
    layout->addLayout(bar);

    model_ = new ClassTableModel(this);
    proxy_ = new ClassFilterModel(this);
    proxy_->setSourceModel(model_);
    // The proxy sorts by kSortRole, so each column sorts by its key rather than its shown text.
    proxy_->setSortRole(ClassTableModel::kSortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("class_table"));
    table_->setAccessibleName(tr("Pupils"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons below it; the arrows move among the cells.
    table_->setTabKeyNavigation(false);
    table_->setAlternatingRowColors(true);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(24);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Columns fit the rows in view: measuring thousands of rows would hold the window up.
    table_->horizontalHeader()->setResizeContentsPrecision(0);
    // One delegate serves all cells; it adds a line only where a cell has trend data.
    table_->setItemDelegate(new TrendDelegate(table_));
    table_->setIconSize(QSize(48, 16));  // up to three flag pictures side by side

    // The names stay in view when the table scrolls sideways: a second view of the same rows,
    // showing only the name column, lies over the table's own name column.
    names_ = new QTableView(table_);
    names_->setObjectName(QStringLiteral("name_column"));
    names_->setAccessibleName(tr("Pupils' names"));
    names_->setModel(proxy_);
    // Sharing the proxy and the selection model keeps the same row selected in both views.
    names_->setSelectionModel(table_->selectionModel());
    // The overlay takes no focus, so keys go to the table.
    names_->setFocusPolicy(Qt::NoFocus);
    names_->setSelectionBehavior(QAbstractItemView::SelectRows);
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    names_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    names_->setAlternatingRowColors(true);
    names_->setTextElideMode(Qt::ElideRight);
    names_->setWordWrap(false);
    names_->verticalHeader()->hide();
    names_->verticalHeader()->setDefaultSectionSize(24);
    names_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    names_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    names_->horizontalHeader()->setSortIndicatorShown(true);
    // The overlay has no scroll bars of its own; its vertical position follows the table's through
    // the connections below.
    names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names_->setFrameShape(QFrame::NoFrame);
    names_->setVerticalScrollMode(table_->verticalScrollMode());
    // Puts the table's viewport under the overlay, so the names are drawn on top of the table's
    // own name column.
    table_->viewport()->stackUnder(names_);
    auto placeNames = [this] { placeNameColumn(); };
    // The two vertical scroll bars follow each other. setValue with the value a bar already holds
    // emits nothing, so the pair does not loop.
    connect(names_->verticalScrollBar(), &QAbstractSlider::valueChanged, table_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table_->verticalScrollBar(), &QAbstractSlider::valueChanged, names_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // A change to the first column's width, or to the header's geometry, places the overlay again.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this, placeNames](int s, int, int) {
        if (s == 0) placeNames();
    });
    connect(table_->horizontalHeader(), &QHeaderView::geometriesChanged, this, placeNames);
    // The overlay's header mirrors the table's sort indicator.
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, names_->horizontalHeader(),
            &QHeaderView::setSortIndicator);
    // The overlay covers the table's name header, so clicks on it sort the table. A click on a
    // name sort that is already ascending turns it descending; any other state sorts by name
    // ascending.
    connect(names_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        const QHeaderView* h = table_->horizontalHeader();
        const bool again = h->sortIndicatorSection() == 0 && h->sortIndicatorOrder() == Qt::AscendingOrder;
        table_->sortByColumn(0, again ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // The filter catches the table's resize and show events in order to place the overlay (see
    // eventFilter).
    table_->installEventFilter(this);
    layout->addWidget(table_, 1);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("load_progress"));
    progress_->setAccessibleName(tr("Reading the logs"));
    // Progress is counted in thousandths, so %p% shows the percentage.
    progress_->setRange(0, 1000);
    progress_->setFormat(tr("Reading the logs... %p%"));
    progress_->hide();
    layout->addWidget(progress_);

    footnote_ = new QLabel(this);
    footnote_->setObjectName(QStringLiteral("footnote_label"));
    footnote_->setWordWrap(true);
    // Plain text, because the note holds folder and file names.
    footnote_->setTextFormat(Qt::PlainText);
    layout->addWidget(footnote_);

    auto* buttons = new QHBoxLayout;
    // Builds each button with its object name and accessible name and adds it to the row; none of
    // them is auto-default.
    auto button = [&](const QString& caption, const char* name, const QString& accessible) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* list = button(tr("Class List..."), "class_list_button", tr("Edit the class list"));
    QPushButton* help = button(tr("What These Mean"), "help_button", tr("What the columns, levels, ranks and flags mean"));
    buttons->addStretch(1);
    QPushButton* refresh = button(tr("Refresh"), "refresh_button", tr("Read the logs again"));
    QPushButton* csv = button(tr("Export CSV..."), "export_csv_button", tr("Export the pupils shown as CSV"));
    QPushButton* pdf = button(tr("Export PDF..."), "export_pdf_button", tr("Export the report for parents as PDF"));
    QPushButton* print = button(tr("Print..."), "print_button", tr("Print the report for parents"));
    layout->addLayout(buttons);

    // Every program's figures are in the report: a tab only shows other columns of it.
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        model_->setProgram(shownProgram());
        fitColumns();
        // Another tab's columns start at the left, with the name and the flags in view.
        table_->horizontalScrollBar()->setValue(0);
    });
    // A date choice enables or disables the range fields before rebuilding; an edit to either date
    // rebuilds at once.
    connect(dates_, &QComboBox::currentIndexChanged, this, &ClassWindow::onDateChoice);
    connect(from_, &QDateEdit::dateChanged, this, &ClassWindow::startBuild);
    connect(to_, &QDateEdit::dateChanged, this, &ClassWindow::startBuild);
    connect(search_, &QLineEdit::textChanged, proxy_, &ClassFilterModel::setSearch);
    connect(needs_help_, &QCheckBox::toggled, proxy_, &ClassFilterModel::setNeedsHelpOnly);
    // A row is activated by a double-click or by Enter (as the platform activates items).
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& i) { openPlayerChart(i.row()); });
    // Activation in either view opens the chart. Both views give proxy rows, which openPlayerChart
    // maps back to the report.
    connect(names_, &QTableView::activated, this, [this](const QModelIndex& i) { openPlayerChart(i.row()); });
    connect(list, &QPushButton::clicked, this, &ClassWindow::openClassList);
    connect(help, &QPushButton::clicked, this, &ClassWindow::showHelp);
    connect(refresh, &QPushButton::clicked, this, &ClassWindow::reload);
    connect(csv, &QPushButton::clicked, this, [this] { onExport(false); });
    connect(pdf, &QPushButton::clicked, this, [this] { onExport(true); });
    connect(print, &QPushButton::clicked, this, &ClassWindow::onPrint);

    // Tab moves through the controls in this order; the overlay takes no focus and is left out.
    QWidget* const order[] = {tabs_, dates_, from_, to_, search_, needs_help_, table_, list, help, refresh, csv, pdf, print};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Fits a 1024 x 768 screen with its frame.
    resize(1000, 680);
    // The overlay is placed once more after the event loop starts, when the layout has given the
    // table its size.
    QTimer::singleShot(0, this, placeNames);
}

void ClassWindow::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window, as it closes the help and chart windows it opens.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ClassWindow::eventFilter(QObject* watched, QEvent* event) {
    // The overlay must match the viewport's height and the header's height, and both change on
    // resize and on the first show.
    if (watched == table_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) placeNameColumn();
    return QWidget::eventFilter(watched, event);
}

// Builds the filter from the date choice using the injected clock, so This week and This month
// follow today_. All dates leaves the default Filter as it is.
Filter ClassWindow::filter() const {
    Filter f;
    switch (dates_->currentIndex()) {
    case 1: f.dates = thisWeek(today_()); break;
    case 2: f.dates = thisMonth(today_()); break;
    case 3: f.dates = betweenDates(from_->date(), to_->date()); break;
    default: break;
    }
    return f;
}

// A reload requested during a load only sets load_again_. The finished handler then drops that
// load's result and reads again, so the shown figures come from the latest files.
void ClassWindow::reload() {
    if (loader_) {
        load_again_ = true;
        return;
    }
    progress_->setRange(0, 1000);
    progress_->setFormat(tr("Reading the logs... %p%"));
    progress_->setValue(0);
    progress_->show();
    // The thread works on a copy of the file list and writes only into result, which the finished
    // handler reads after the thread has ended.
    const ClassFiles files = files_;
    auto result = std::make_shared<std::pair<std::shared_ptr<ClassGames>, std::pair<ClassList, std::string>>>();
    loader_ = QThread::create([this, files, result] {
        // Holds the last permille posted, so the window gets an update only when the value moves,
        // at most 1001 times.
        int shown = -1;
        result->first = std::make_shared<ClassGames>(
            loadClassGames(files, [this, &shown](std::uint64_t done, std::uint64_t total) {
                if (closing_) return false;
                // A total of 0 counts as done; 250 done of 1000 gives 250, shown as 25 %.
                const int permille = total == 0 ? 1000 : static_cast<int>(done * 1000 / total);
                if (permille != shown) {
                    shown = permille;
                    // The bar belongs to the window's thread, so the new value is posted to that
                    // thread.
                    QMetaObject::invokeMethod(this, [this, permille] { progress_->setValue(permille); },
                                              Qt::QueuedConnection);
                }
                return true;
            }));
        // Without a class list path the list stays empty and no error is set.
        if (!files.class_list.empty())
            result->second.first = ClassList::read(files.class_list, &result->second.second);
    });
    // Runs on the window's thread after the loader thread has ended.
    connect(loader_, &QThread::finished, this, [this, result] {
        // deleteLater rather than delete, because the thread object is still delivering its
        // finished signal.
        loader_->deleteLater();
        loader_ = nullptr;
        if (load_again_) {
            load_again_ = false;
            reload();
            return;
        }
        progress_->hide();
        games_ = result->first;
        list_ = std::move(result->second.first);
        list_error_ = text(result->second.second);
        // New games or a new list mean the figures must be worked out again.
        startBuild();
    });
    loader_->start();
}

// Nothing is built before the first load. A build requested during a build sets build_again_; the
// finished handler then drops that result and starts again with the filter and list as they are at
// that moment.
void ClassWindow::startBuild() {
    if (!games_) return;
    if (builder_) {
        build_again_ = true;
        return;
    }
    // The filter is taken now, and the thread gets its own copy of it.
    const Filter f = filter();
    // A slow filter change says it is working; a quick one does not flicker.
    QTimer::singleShot(150, this, [this] {
        // The busy bar is shown only if the build is still running and no load owns the bar; a
        // range of 0 to 0 turns the bar into a busy indicator.
        if (!builder_ || loader_) return;
        progress_->setRange(0, 0);
        progress_->setFormat(tr("Working out the figures..."));
        progress_->show();
    });
    auto result = std::make_shared<std::pair<ClassReport, std::vector<QString>>>();
    // The capture copies games_ (a shared pointer), list_, the filter and today's key, so later
    // changes in the window do not reach a running build.
    builder_ = QThread::create([games = games_, list = list_, f, today = dayKey(today_()), result] {
        result->first = buildClassReport(*games, list, f, today);
        result->second = ClassTableModel::searchKeys(result->first);
    });
    connect(builder_, &QThread::finished, this, [this, result] {
        builder_->deleteLater();
        builder_ = nullptr;
        if (build_again_) {
            build_again_ = false;
            startBuild();
            return;
        }
        progress_->hide();
        showReport(std::move(result->first), std::move(result->second));
    });
    builder_->start();
}

// Tab 0 means all programs, which is no program; tab t shows kPrograms[t - 1].
std::optional<Program> ClassWindow::shownProgram() const {
    const int t = tabs_->currentIndex();
    return t > 0 ? std::optional<Program>(kPrograms[static_cast<std::size_t>(t - 1)]) : std::nullopt;
}

// The overlay shows only the name column. The loop hides the rest again each time, because the
// column count differs between tabs.
void ClassWindow::fitColumns() {
    for (int c = 1; c < model_->columnCount(); ++c) names_->setColumnHidden(c, true);
    table_->resizeColumnsToContents();
    placeNameColumn();
}

// The name column stays in view: a copy of it lies over the table's first column, exactly
// as wide, from the header down.
void ClassWindow::placeNameColumn() {
    // Clamps the name column between 80 and kNameWidth pixels: content that wants 350 gets 200,
    // and content that wants 50 gets 80.
    table_->setColumnWidth(0, std::min(kNameWidth, std::max(table_->columnWidth(0), 80)));
    names_->setColumnWidth(0, table_->columnWidth(0));
    names_->horizontalHeader()->setFixedHeight(table_->horizontalHeader()->height());
    // Offset by the table's frame, so the overlay lies exactly over the first column's header and
    // rows.
    names_->setGeometry(table_->frameWidth(), table_->frameWidth(), table_->columnWidth(0),
                        table_->viewport()->height() + table_->horizontalHeader()->height());
}

void ClassWindow::showReport(ClassReport report, std::vector<QString> keys) {
    // The current row is remembered by the name shown in its first column, because the reset
    // clears the selection and the rows may move.
    const QString selected = table_->currentIndex().isValid()
                                 ? proxy_->index(table_->currentIndex().row(), 0).data().toString()
                                 : QString();
    model_->setReport(std::move(report), shownProgram(), std::move(keys));
    fitColumns();
    // Selects the row with the same name again; when several rows share that name, the last one
    // found becomes current.
    if (!selected.isEmpty())
        for (int r = 0; r < proxy_->rowCount(); ++r)
            if (proxy_->index(r, 0).data().toString() == selected) table_->setCurrentIndex(proxy_->index(r, 0));

    const ClassReport& r = model_->report();
    const int n = static_cast<int>(r.players.size());
    const QString where = QString::fromStdString(files_.folder.string());
    // The count covers every pupil in the report, not only those that the search and needs-help
    // filters show.
    QString note = n == 1 ? tr("1 pupil in %1 (%2).").arg(where, describeFilter(filter()))
                          : tr("%1 pupils in %2 (%3).").arg(n).arg(where, describeFilter(filter()));
    // The report's own note follows the count, then any problem reading the class list, then the
    // logs closed to the group.
    const std::string foot = r.footnote();
    if (!foot.empty()) note += QLatin1Char(' ') + text(foot);
    if (!list_error_.isEmpty()) note += QLatin1Char(' ') + tr("The class list could not be read: %1").arg(list_error_);
    // Pupils are told their games wait on their computers; the teacher needs to know why.
    for (const std::string& log : logsClosedToGroup(files_))
        note += QLatin1Char(' ') + tr("%1 cannot be written by the class's group, so pupils' games wait on their "
                                      "own computers: make it group-writable (chmod g+w %1).")
                                       .arg(QString::fromStdString(log));
    footnote_->setText(note);
    emit figuresShown();
}

QString ClassWindow::footnote() const { return footnote_->text(); }

// Watches each log, the class list and the class folder. It checks the stamps once the notices
// settle, then reloads everything or re-reads only the list.
void ClassWindow::watchFiles() {
    watcher_ = new QFileSystemWatcher(this);
    auto* debounce = new QTimer(this);
    debounce->setSingleShot(true);
    debounce->setInterval(kWatchDelayMs);
    auto stamps = std::make_shared<std::vector<QString>>();
    // Lists the logs first and the class list last, so the first stamps belong to the logs and the
    // last one to the list.
    auto paths = [this] {
        std::vector<std::filesystem::path> p(files_.logs.begin(), files_.logs.end());
        p.push_back(files_.class_list);
        return p;
    };
    auto stampAll = [paths] {
        std::vector<QString> s;
        for (const auto& p : paths()) s.push_back(fileStamp(p));
        return s;
    };
    *stamps = stampAll();
    auto arm = [this, paths] {
        // A log replaced by a rename is a new file: watch it again.
        for (const auto& p : paths()) {
            const QString path = QString::fromStdString(p.string());
            // Only existing files are added. A missing file is tried again on each check, so a log
            // created later is watched from then on.
            if (!p.empty() && QFileInfo::exists(path) && !watcher_->files().contains(path)) watcher_->addPath(path);
        }
        const QString folder = QString::fromStdString(files_.folder.string());
        // The folder is watched too, so a file created in it or renamed into it sends a notice.
        if (!files_.folder.empty() && QFileInfo(folder).isDir() && !watcher_->directories().contains(folder))
            watcher_->addPath(folder);
    };
    arm();
    connect(debounce, &QTimer::timeout, this, [this, stamps, stampAll, arm] {
        arm();
        const std::vector<QString> now = stampAll();
        // A notice about some other file, or a poll that finds nothing new, ends here.
        if (now == *stamps) return;
        bool logs = false;
        // Any log that differs triggers a full reload, which reads the class list as well.
        for (std::size_t i = 0; i < kProgramCount; ++i) logs = logs || now[i] != (*stamps)[i];
        *stamps = now;
        if (logs) {
            reload();
            return;
        }
        // Only the class list changed: it is small, read it here.
        std::string error;
        list_ = files_.class_list.empty() ? ClassList{} : ClassList::read(files_.class_list, &error);
        list_error_ = text(error);
        // An open editor shows the list as re-read.
        if (list_dialog_) list_dialog_->refresh();
        startBuild();
    });
    // Each notice restarts the timer, so a burst within kWatchDelayMs leads to one check,
    // kWatchDelayMs after the last notice.
    connect(watcher_, &QFileSystemWatcher::fileChanged, debounce, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, debounce, qOverload<>(&QTimer::start));
    auto* poll = new QTimer(this);
    poll->setInterval(kPollMs);
    // The poll goes through the same wait, so a change that sends no notice is seen within kPollMs
    // plus kWatchDelayMs.
    connect(poll, &QTimer::timeout, debounce, qOverload<>(&QTimer::start));
    poll->start();
}

// Only From - to (index 3) uses the date fields.
void ClassWindow::onDateChoice() {
    const bool range = dates_->currentIndex() == 3;
    from_->setEnabled(range);
    to_->setEnabled(range);
    startBuild();
}

// Builds a report of the rows the proxy shows, in the proxy's order, together with the full
// report's counts of damaged, undated and unreadable input. Exports and prints therefore match the
// table.
ClassReport ClassWindow::shownReport() const {
    ClassReport r;
    const ClassReport& all = model_->report();
    r.damaged_lines = all.damaged_lines;
    r.undated_lines = all.undated_lines;
    r.log_found = all.log_found;
    r.unreadable_logs = all.unreadable_logs;
    r.linked_logs = all.linked_logs;
    r.out_of_memory = all.out_of_memory;
    // The report tells a class list it could not read, as the window's note does.
    r.class_list_problem = list_error_.toStdString();
    // Proxy row i maps to its source row, so the rows keep the table's current sort.
    for (int i = 0; i < proxy_->rowCount(); ++i)
        r.players.push_back(all.players[static_cast<std::size_t>(proxy_->mapToSource(proxy_->index(i, 0)).row())]);
    return r;
}

// Returns the sign-in names in the loaded games that the class list cannot find, sorted by folded
// name; the result is empty before the first load.
std::vector<std::string> ClassWindow::strayNames() const {
    std::vector<std::string> names;
    if (!games_) return names;
    for (const std::string& n : games_->names)
        if (!list_.find(n)) names.push_back(n);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return foldedName(a) < foldedName(b); });
    return names;
}

// shown_row is a proxy row; it is checked against the proxy and then mapped to the report's row.
void ClassWindow::openPlayerChart(int shown_row) {
    if (shown_row < 0 || shown_row >= proxy_->rowCount() || !games_) return;
    const PlayerRow& row = model_->report().players[static_cast<std::size_t>(
        proxy_->mapToSource(proxy_->index(shown_row, 0)).row())];
    // A pupil with no games gets a message instead of an empty chart, worded by whether dates are
    // chosen.
    if (row.totalGames() == 0) {
        tell(this, QMessageBox::Information,
             filter().dates.active() ? tr("%1 played no games in the chosen dates.").arg(readableName(row.name))
                                     : tr("%1 has not played any games yet.").arg(readableName(row.name)),
             "no_games_message");
        return;
    }
    // Collects only this pupil's games under the current filter; the chart window gets the entry
    // for this row.
    const std::vector<PlayerGames> games = collectGames(*games_, {&row}, filter());
    auto* w = new PlayerChartWindow(row.name, games.front(), this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// The CSV is formed in memory first, so a failure to form it never reaches writeExport;
// writeExport then writes the bytes.
bool ClassWindow::exportCsv(const QString& path, QString* error) {
    std::ostringstream out;
    if (!writeCsv(shownReport(), out)) {
        if (error) *error = tr("Could not write %1.").arg(path);
        return false;
    }
    const std::string bytes = out.str();
    return writeExport(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), files_, error);
}

bool ClassWindow::exportPdf(const QString& path, QString* error) {
    // With nothing loaded yet this returns false with no message, which exportTo turns into its
    // general message.
    if (!games_) return false;
    const ClassReport shown = shownReport();
    std::vector<const PlayerRow*> rows;
    for (const PlayerRow& p : shown.players) rows.push_back(&p);
    // A wait cursor shows while the games are collected and drawn; it is restored before
    // returning.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<PlayerGames> games = collectGames(*games_, rows, filter());
    const ClassPrintout printout{&shown, &games, QFileInfo(QString::fromStdString(files_.folder.string())).fileName(),
                                 describeFilter(filter()), today_()};
    QString drawError;
    const bool ok = writeExportWith(
        path, files_, [&](QIODevice& out) { return writeClassPdf(out, printout, &drawError); }, error);
    QApplication::restoreOverrideCursor();
    // A failure that writeExportWith gave no words to takes the drawing's error instead.
    if (!ok && error && error->isEmpty()) *error = drawError;
    return ok;
}

// Proposes a file in the class folder, or just the file name when there is no folder; a cancelled
// dialog returns an empty path and nothing happens.
void ClassWindow::onExport(bool pdf) {
    const QString folder = QString::fromStdString(files_.folder.string());
    const QString name = pdf ? QStringLiteral("class-results.pdf") : QStringLiteral("class-results.csv");
    const QString path = QFileDialog::getSaveFileName(
        this, pdf ? tr("Export PDF") : tr("Export CSV"), folder.isEmpty() ? name : QDir(folder).filePath(name),
        pdf ? tr("PDF (*.pdf)") : tr("CSV (*.csv)"));
    if (!path.isEmpty()) exportTo(path, pdf);
}

// Reports any failure in a message box, using the export's own words when it has some.
bool ClassWindow::exportTo(const QString& path, bool pdf) {
    QString error;
    if (pdf ? exportPdf(path, &error) : exportCsv(path, &error)) return true;
    tell(this, QMessageBox::Warning, error.isEmpty() ? tr("Could not write %1.").arg(path) : error, "export_error");
    return false;
}

// The print dialog waits for an answer, and a cancel prints nothing. The rest follows exportPdf,
// with the printer as the page.
void ClassWindow::onPrint() {
    if (!games_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Class Results"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("print_dialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    const ClassReport shown = shownReport();
    std::vector<const PlayerRow*> rows;
    for (const PlayerRow& p : shown.players) rows.push_back(&p);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<PlayerGames> games = collectGames(*games_, rows, filter());
    const ClassPrintout printout{&shown, &games, QFileInfo(QString::fromStdString(files_.folder.string())).fileName(),
                                 describeFilter(filter()), today_()};
    QString error;
    const bool ok = paintClassReport(printer, printout, &error);
    QApplication::restoreOverrideCursor();
    if (!ok) tell(this, QMessageBox::Warning, tr("Could not print: %1").arg(error), "print_error");
}

// Opens a modeless page that deletes itself when closed; several pages can be open at once.
void ClassWindow::showHelp() {
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("help_page"));
    dialog->setWindowTitle(tr("What These Mean"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    auto* page = new QTextBrowser(dialog);
    page->setObjectName(QStringLiteral("help_text"));
    page->setAccessibleName(tr("What these mean"));
    QString ranks;
    // Adds one table row per rank: its name and, for each kind of game, the first word of that
    // rank's caption.
    for (int i = 0; i < kRankCount; ++i)
        ranks += QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>%3</td></tr>")
                     .arg(text(rankNameOf(i, false)).toHtmlEscaped())
                     .arg(text(rankCaption(i, false)).trimmed().section(QLatin1Char(' '), 0, 0))
                     .arg(text(rankCaption(i, true)).trimmed().section(QLatin1Char(' '), 0, 0));
    page->setHtml(
        tr("<h3>Levels</h3><p>Each program moves a pupil along its own order of levels. <b>Highest level</b> is the "
           "furthest level reached in that order. <b>Working at</b> is the level of the pupil's latest games; a "
           "single game played for revision at a lower level does not change it. Games of a kind that has no order "
           "with another (such as a warm-up and a puzzle) are shown each on its own.</p>"
           "<h3>Average and rank</h3><p><b>Average</b> is the average of the last ten games at the level worked at. "
           "Averages of different levels do not compare, so sorting by average sorts level by level. <b>Rank</b> "
           "is the rank the score screen gives that average: eight steps, from NOVICE up, each reached with an "
           "average of at least:</p><table cellspacing=6><tr><th>Rank</th><th>ten-problem game</th><th>time "
           "trial</th></tr>%1</table>"
           "<h3>Needs help</h3><p><b>not played</b>: no game for 7 days, or none in the chosen dates. <b>stuck</b>: "
           "10 or more games at the level worked at without reaching a level further on, and a ten-game average "
           "there under the LEARNER mark (800 in a ten-problem game, 150 in a time trial). <b>falling</b>: the "
           "average of the last 5 games at the level worked at is under 80 % of the average of the 5 before them. "
           "Tick <b>Needs help</b> to see only these pupils.</p>")
            .arg(ranks));
    layout->addWidget(page);
    auto* close = closeButtons(dialog);
    connect(close, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(close);
    dialog->resize(620, 560);
    dialog->show();
}

// Without a class list path nothing is written. On success the window adopts the edited list,
// clears any read error and rebuilds. The watcher may later see the saved file and read it once
// more.
bool ClassWindow::saveClassList(const ClassList& edited) {
    if (files_.class_list.empty()) {
        tell(this, QMessageBox::Warning, tr("This class has no class folder, so it has no class list."),
             "class_list_error");
        return false;
    }
    std::string error;
    if (!edited.write(files_.class_list, &error)) {
        tell(this, QMessageBox::Warning, tr("The class list could not be saved: %1").arg(text(error)),
             "class_list_error");
        return false;
    }
    list_ = edited;
    list_error_.clear();
    startBuild();
    return true;
}

// Keeps one editor, created on first use and brought forward on later calls; refresh brings it up
// to date first.
void ClassWindow::openClassList() {
    if (!list_dialog_) {
        list_dialog_ = new ClassListDialog(this);
        list_dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    list_dialog_->refresh();
    list_dialog_->show();
    list_dialog_->raise();
    list_dialog_->activateWindow();
}

// --- the class list's editor -------------------------------------------------------------

ClassListDialog::ClassListDialog(ClassWindow* window) : QDialog(window), window_(window) {
    // The pupils list fills the left column; the naming, merging and pasting controls stack on the
    // right.
    setObjectName(QStringLiteral("class_list_dialog"));
    setWindowTitle(tr("Class List"));
    auto* layout = new QGridLayout(this);
    pupils_ = new QListWidget(this);
    pupils_->setObjectName(QStringLiteral("class_list_pupils"));
    pupils_->setAccessibleName(tr("Pupils on the class list"));
    layout->addWidget(pupils_, 0, 0, 6, 1);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("pupil_name"));
    name_->setAccessibleName(tr("Pupil's name"));
    name_->setPlaceholderText(tr("Pupil's name"));
    auto* add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("add_pupil"));
    auto* rename = new QPushButton(tr("Rename"), this);
    rename->setObjectName(QStringLiteral("rename_pupil"));
    rename->setAccessibleName(tr("Rename the chosen pupil"));
    auto* remove = new QPushButton(tr("Remove"), this);
    remove->setObjectName(QStringLiteral("remove_pupil"));
    remove->setAccessibleName(tr("Remove the chosen pupil"));
    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(rename);
    row->addWidget(remove);
    layout->addWidget(name_, 0, 1);
    layout->addLayout(row, 1, 1);

    // Lists the sign-in names not on the list; each item's data holds the raw name and its text
    // the readable one.
    strays_ = new QComboBox(this);
    strays_->setObjectName(QStringLiteral("stray_names"));
    strays_->setAccessibleName(tr("Sign-in names not on the class list"));
    auto* merge = new QPushButton(tr("Merge Into Chosen Pupil"), this);
    merge->setObjectName(QStringLiteral("merge_name"));
    merge->setAccessibleName(tr("Make this sign-in name another name of the chosen pupil"));
    layout->addWidget(new QLabel(tr("Signed in with a name not on the list:"), this), 2, 1);
    layout->addWidget(strays_, 3, 1);
    layout->addWidget(merge, 4, 1);

    paste_ = new QPlainTextEdit(this);
    paste_->setObjectName(QStringLiteral("paste_names"));
    paste_->setAccessibleName(tr("Names to add, one a line"));
    paste_->setPlaceholderText(tr("Paste names here, one a line"));
    paste_->setTabChangesFocus(true);
    auto* pasteButton = new QPushButton(tr("Add Pasted Names"), this);
    pasteButton->setObjectName(QStringLiteral("add_pasted"));
    layout->addWidget(paste_, 5, 1);
    layout->addWidget(pasteButton, 6, 1);
    auto* close = closeButtons(this);
    layout->addWidget(close, 7, 0, 1, 2);
    // None of these buttons becomes the dialog's default button.
    for (QPushButton* b : {add, rename, remove, merge, pasteButton}) b->setAutoDefault(false);

    connect(add, &QPushButton::clicked, this, [this] {
        // Names are trimmed, and an empty name does nothing. A refused add shows the message about
        // an existing pupil.
        const std::string name = name_->text().trimmed().toStdString();
        if (name.empty()) return;
        edit([name](ClassList& l) { return l.add(name); }, tr("There is already a pupil called %1.").arg(name_->text()));
        // The field is cleared whether or not the add went through.
        name_->clear();
    });
    connect(rename, &QPushButton::clicked, this, [this] {
        const int i = selected();
        const std::string name = name_->text().trimmed().toStdString();
        // A rename needs both a chosen pupil and a name.
        if (i < 0 || name.empty()) return;
        edit([i, name](ClassList& l) { return l.rename(static_cast<std::size_t>(i), name); },
             tr("There is already a pupil called %1.").arg(name_->text()));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int i = selected();
        if (i < 0) return;
        // Removal is never refused, so it has no message.
        edit([i](ClassList& l) {
            l.remove(static_cast<std::size_t>(i));
            return true;
        }, {});
    });
    connect(merge, &QPushButton::clicked, this, [this] {
        const int i = selected();
        if (i < 0 || strays_->currentIndex() < 0) return;
        // Takes the raw sign-in name from the item's data, not its readable text.
        const std::string stray = strays_->currentData().toString().toStdString();
        edit([i, stray](ClassList& l) { return l.merge(static_cast<std::size_t>(i), stray); },
             tr("%1 is already a name of another pupil.").arg(strays_->currentText()));
    });
    connect(pasteButton, &QPushButton::clicked, this, [this] {
        const std::string pasted = paste_->toPlainText().toStdString();
        // The paste is refused only when it added no names; the text is cleared either way.
        edit([pasted](ClassList& l) { return l.paste(pasted) > 0; }, tr("Every pasted name is on the list already."));
        paste_->clear();
    });
    connect(pupils_, &QListWidget::currentRowChanged, this, [this](int r) {
        // Choosing a pupil puts their name in the field, ready for a rename.
        if (r >= 0) name_->setText(readableName(window_->classList().pupils()[static_cast<std::size_t>(r)].name));
    });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    resize(640, 460);
}

// Returns the current row, or -1 if no row is chosen or the row lies beyond the list.
int ClassListDialog::selected() const {
    const int r = pupils_->currentRow();
    return r >= 0 && r < static_cast<int>(window_->classList().pupils().size()) ? r : -1;
}

void ClassListDialog::refresh() {
    // The row index is kept across the rebuild, so the same place stays chosen.
    const int keep = pupils_->currentRow();
    pupils_->clear();
    for (const ClassPupil& p : window_->classList().pupils()) {
        QString line = readableName(p.name);
        if (!p.other_names.empty()) {
            QStringList others;
            for (const std::string& o : p.other_names) others << readableName(o);
            line += QStringLiteral("  (") + tr("also %1").arg(others.join(QStringLiteral(", "))) + QLatin1Char(')');
        }
        pupils_->addItem(line);
    }
    if (keep >= 0 && keep < pupils_->count()) pupils_->setCurrentRow(keep);
    strays_->clear();
    for (const std::string& n : window_->strayNames()) strays_->addItem(readableName(n), QString::fromStdString(n));
}

// Every edit works on a copy. The change refuses by returning false, which shows refused unless it
// is empty. Otherwise the window saves the copy, and once it is saved the list is shown again.
void ClassListDialog::edit(const std::function<bool(ClassList&)>& change, const QString& refused) {
    ClassList edited = window_->classList();
    if (!change(edited)) {
        if (!refused.isEmpty()) tell(this, QMessageBox::Information, refused, "class_list_refused");
        return;
    }
    if (window_->saveClassList(edited)) refresh();
}

// --- a pupil's charts --------------------------------------------------------------------

PlayerChartWindow::PlayerChartWindow(const std::string& name, const PlayerGames& games, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("player_chart_form"));
    setWindowTitle(tr("Class Results - %1").arg(readableName(name)));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("program_tabs"));
    nameScrollArrows(tabs->tabBar());
    // Makes one tab per program that has games and skips programs without any; charts_ counts the
    // tabs made.
    for (Program p : kPrograms) {
        // games is indexed by the program's value.
        const auto& g = games[static_cast<std::size_t>(p)];
        if (g.empty()) continue;
        const QString title = QString::fromLatin1(programLog(p).title);
        auto* page = new QWidget(tabs);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* view = new QChartView(
            makePlayerChart(p, g, tr("%1 - %2: every game, with the ten-game average").arg(readableName(name), title)),
            page);
        view->setRenderHint(QPainter::Antialiasing);
        view->setObjectName(QStringLiteral("player_chart"));
        view->setAccessibleName(tr("Chart of %1's games in %2").arg(readableName(name), title));
        view->setMinimumHeight(300);
        pageLayout->addWidget(view, 1);
        // The key stays whole: with many levels it scrolls rather than being cut.
        auto* key = new ChartKeyWidget(chartKey(p, g), page);
        auto* scroll = new QScrollArea(page);
        scroll->setObjectName(QStringLiteral("chart_key_area"));
        scroll->setWidget(key);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As tall as the key needs at the window's width, up to a limit past which it scrolls.
        scroll->setFixedHeight(std::min(160, key->heightForWidth(860) + 2));
        pageLayout->addWidget(scroll);
        tabs->addTab(page, title);
        ++charts_;
    }
    layout->addWidget(tabs);
    resize(900, 600);
}

// Opens the window for a class folder, using the files found in it.
ClassWindow* openClassWindow(const std::filesystem::path& folder, std::optional<Program> program) {
    return openClassWindow(ClassFiles::inFolder(folder), program);
}

// Centres a window of the wanted size in room, keeping 16 x 48 for the frame. A 1000 x 680 window
// in a 1024 x 768 room at the origin goes to (4, 20); in an 800 x 600 room it shrinks to 784 x 552
// at (0, 0).
QRect placeOnScreen(QSize wanted, const QRect& room) {
    const QSize frame(16, 48);  // the window manager's title bar and borders
    const QSize size = wanted.boundedTo(room.size() - frame);
    return QRect(room.x() + (room.width() - size.width() - frame.width()) / 2,
                 room.y() + (room.height() - size.height() - frame.height()) / 2, size.width(), size.height());
}

ClassWindow* openClassWindow(const ClassFiles& files, std::optional<Program> program) {
    // An empty clock makes the window use the real date.
    auto* w = new ClassWindow(files, {}, program);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Opened over a game, a window manager may place it where its row of buttons falls off a
    // small screen: it opens in the middle of the screen the player is on, no larger than it.
    const QWidget* over = QApplication::activeWindow();
    // Uses the active window's screen, or else the primary screen; with neither, the window keeps
    // its own size and place.
    if (const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen()) {
        const QRect place = placeOnScreen(w->size(), screen->availableGeometry());
        w->resize(place.size());
        w->move(place.topLeft());
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// Describes a filter in words for the note and the printouts. No active dates gives all dates; a
// zero end counts as open, so only a start gives from and only an end gives until. Program names
// are added only when the choice differs from {true, true, true}.
QString describeFilter(const Filter& f) {
    QString programs;
    if (f.programs != std::array<bool, kProgramCount>{true, true, true}) {
        QStringList names;
        for (Program p : kPrograms)
            if (f.programs[static_cast<std::size_t>(p)]) names << QString::fromLatin1(programLog(p).title);
        programs = QStringLiteral(", ") + names.join(QStringLiteral(", "));
    }
    QString dates;
    if (!f.dates.active()) dates = ClassWindow::tr("all dates");
    else if (f.dates.from != 0 && f.dates.to != 0)
        dates = ClassWindow::tr("%1 to %2").arg(shownDate(f.dates.from), shownDate(f.dates.to));
    else if (f.dates.from != 0) dates = ClassWindow::tr("from %1").arg(shownDate(f.dates.from));
    else dates = ClassWindow::tr("until %1").arg(shownDate(f.dates.to));
    return dates + programs;
}

} // namespace zentaro::classview
