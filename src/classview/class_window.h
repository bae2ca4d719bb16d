#pragma once
// The teacher's window: every pupil of the class in one table, a tab per program beside an
// "All programs" summary. The logs are read once, off the interface thread; a filter change
// works the figures out again from what was read.
#include "core/class_list.h"
#include "classview/class_report.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTableView;
class QThread;

namespace zentaro::classview {

// The table's columns. The "All programs" tab shows the pupil's totals and, per program, the
// games and the level worked at; a program's tab shows that program's figures.
enum class Column {
    name,
    flags,
    games,
    first_played,
    last_played,
    // A program's tab only:
    highest_level,
    working_level,
    level_games,
    best,
    average,
    rank,
    trend,
    // The "All programs" tab only, one pair per program:
    program_games,
    program_level,
};

class ClassTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kTrendRole = Qt::UserRole + 1;

    explicit ClassTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    // `program` empty: the "All programs" summary.
    // `keys`: searchKeys(report) when already worked out (off the interface thread).
    void setReport(ClassReport report, std::optional<Program> program, std::vector<QString> keys = {});
    static std::vector<QString> searchKeys(const ClassReport& report);
    void setProgram(std::optional<Program> program);
    const ClassReport& report() const { return report_; }
    std::optional<Program> program() const { return program_; }
    // The flags the row shows: on a program's tab, that program's and "not played".
    unsigned rowFlags(int row) const;
    // The name, and the names merged into it, folded for the search.
    const QString& searchKey(int row) const { return search_keys_[static_cast<std::size_t>(row)]; }

    // The column shown at `section`, and the program of an "All programs" pair.
    Column columnAt(int section, Program* program = nullptr) const;
    int columnOf(Column c, Program program = Program::zentaro) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant programCell(const PlayerRow& row, Program p, Column c, int role) const;
    ClassReport report_;
    std::optional<Program> program_;
    std::vector<QString> search_keys_;
};

// Keeps the rows whose name or merged names contain the search (case and accents ignored),
// and with "Needs help" only the flagged ones.
class ClassFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setSearch(const QString& text);
    void setNeedsHelpOnly(bool on);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QString search_;
    bool needs_help_ = false;
};

class ClassListDialog;

class ClassWindow final : public QWidget {
    Q_OBJECT
public:
    // `today` decides "this week", "this month" and "not played for 7 days".
    ClassWindow(ClassFiles files, std::function<QDate()> today = {}, std::optional<Program> program = {},
                QWidget* parent = nullptr);
    ClassWindow(std::filesystem::path folder, std::function<QDate()> today = {}, QWidget* parent = nullptr);
    ~ClassWindow() override;

    const ClassReport& report() const { return model_->report(); }
    Filter filter() const;
    // The pupils shown, in the order shown (sort, search and "Needs help" applied).
    ClassReport shownReport() const;
    QTableView* table() const { return table_; }
    QString footnote() const;
    // True while the logs are read or the figures worked out.
    bool busy() const { return loader_ != nullptr || builder_ != nullptr; }
    const ClassList& classList() const { return list_; }
    const ClassFiles& files() const { return files_; }

    // Reads the logs and the class list again.
    void reload();
    void openPlayerChart(int shown_row);
    // Exports of what is shown; false with the reason in `error`.
    bool exportCsv(const QString& path, QString* error = nullptr);
    bool exportPdf(const QString& path, QString* error = nullptr);
    // Exports to `path` as the Export buttons do after their file dialog; a failure is told in
    // a message box.
    bool exportTo(const QString& path, bool pdf);
    // Saves an edited class list; false (told in a message box) when it cannot be written.
    bool saveClassList(const ClassList& edited);
    // Log names of the class that are not on the class list (for merging).
    std::vector<std::string> strayNames() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // The figures shown are up to date with the logs and the filter.
    void figuresShown();

private:
    void build();
    void startLoad();
    void startBuild();
    std::optional<Program> shownProgram() const;
    void fitColumns();
    void placeNameColumn();
    void showReport(ClassReport report, std::vector<QString> keys);
    void watchFiles();
    void onDateChoice();
    void onExport(bool pdf);
    void onPrint();
    void showHelp();
    void openClassList();

    ClassFiles files_;
    std::function<QDate()> today_;
    std::shared_ptr<const ClassGames> games_;
    ClassList list_;
    QString list_error_;

    QThread* loader_ = nullptr;
    QThread* builder_ = nullptr;
    bool load_again_ = false;
    bool build_again_ = false;
    std::atomic<bool> closing_{false};

    ClassTableModel* model_ = nullptr;
    ClassFilterModel* proxy_ = nullptr;
    QTableView* table_ = nullptr;
    QTableView* names_ = nullptr;  // the name column, kept in view over the table's first column
    QTabBar* tabs_ = nullptr;
    QComboBox* dates_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* search_ = nullptr;
    QCheckBox* needs_help_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* footnote_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QPointer<ClassListDialog> list_dialog_;
};

// The class list's editor: add, rename, remove, merge a stray sign-in name into a pupil,
// paste a list. Every edit is saved at once.
class ClassListDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ClassListDialog(ClassWindow* window);
    void refresh();

private:
    void edit(const std::function<bool(ClassList&)>& change, const QString& refused);
    int selected() const;

    ClassWindow* window_;
    QListWidget* pupils_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* strays_ = nullptr;
    QPlainTextEdit* paste_ = nullptr;
};

// One player's games over time, a chart per program played.
class PlayerChartWindow final : public QDialog {
    Q_OBJECT
public:
    PlayerChartWindow(const std::string& name, const PlayerGames& games, QWidget* parent = nullptr);
    int chartCount() const { return charts_; }

private:
    int charts_ = 0;
};

// Opens the class window on a folder (shared by the score screen and the command line),
// on the tab of `program` when given.
// Where a window of size `wanted` opens on a screen whose free area is `room`: in the middle,
// no larger than the area less a window manager's frame, so its buttons are never off-screen.
// The place's corner is where the frame's corner goes (as QWidget::move takes it); its size is
// the window's own.
QRect placeOnScreen(QSize wanted, const QRect& room);

ClassWindow* openClassWindow(const std::filesystem::path& folder, std::optional<Program> program = {});
ClassWindow* openClassWindow(const ClassFiles& files, std::optional<Program> program = {});

// "All dates", "2026-02-01 to 2026-02-07", "from 2026-02-01": the filter in words.
QString describeFilter(const Filter& filter);

} // namespace zentaro::classview
