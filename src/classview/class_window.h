#pragma once
// The teacher's window: every player of the three programs in one table.
#include "classview/class_report.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QWidget>

#include <filesystem>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace zentaro::classview {

// Columns: name, games, first and last date, then per program games, highest level, level,
// best, average, rank and the trend of the last 20 games.
class ClassTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFixedColumns = 4;
    static constexpr int kProgramColumns = 7;
    static constexpr int kTrendRole = Qt::UserRole + 1;
    static constexpr int kSortRole = Qt::UserRole;

    explicit ClassTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setReport(ClassReport report);
    const ClassReport& report() const { return report_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static int programColumn(Program p, int k) { return kFixedColumns + static_cast<int>(p) * kProgramColumns + k; }

private:
    ClassReport report_;
};

class ClassWindow final : public QWidget {
    Q_OBJECT
public:
    // `today` decides "this week" and "this month".
    ClassWindow(std::filesystem::path folder, std::function<QDate()> today = {}, QWidget* parent = nullptr);

    const ClassReport& report() const { return model_->report(); }
    Filter filter() const;
    // The players shown, in the order shown (sort and name search applied).
    ClassReport shownReport() const;
    QTableView* table() const { return table_; }
    QString footnote() const;

    void reload();
    void openPlayerChart(int shown_row);
    bool exportCsv(const QString& path, QString* error = nullptr);
    bool exportPdf(const QString& path, QString* error = nullptr);

private:
    void onDateChoice();
    void onProgramChoice();
    void onExport(bool pdf);

    std::filesystem::path folder_;
    std::function<QDate()> today_;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* programs_ = nullptr;
    QComboBox* dates_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* footnote_ = nullptr;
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

// Opens the class window on a folder (shared by the score screen and the command line).
ClassWindow* openClassWindow(const std::filesystem::path& folder);

// "All dates", "2026-02-01 to 2026-02-07", "from 2026-02-01": the filter in words.
QString describeFilter(const Filter& filter);

} // namespace zentaro::classview
