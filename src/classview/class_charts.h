#pragma once
// Qt Charts for the class view and the score screen.
#include "classview/class_report.h"

#include <QChartView>

namespace zentaro::classview {

// Every game of one player in one program: one line per level and kind, each with its
// ten-game average drawn dashed in the same colour. The caller owns the chart.
QChart* makePlayerChart(Program program, const std::vector<GamePoint>& games, const QString& title);

// The score screen's chart: the last games of the level, this game marked, the ten-game average.
QChart* makeScoreChart(const ScoreChart& points);

// The score screen's chart as a widget that never takes the focus or a click from the screen.
class ScoreChartView final : public QChartView {
    Q_OBJECT
public:
    ScoreChartView(const ScoreChart& points, QWidget* parent);
    const ScoreChart& points() const { return points_; }

private:
    ScoreChart points_;
};

} // namespace zentaro::classview
