#pragma once
// Qt Charts for the class view and the score screen.
#include "classview/class_report.h"

#include <QChartView>
#include <QScatterSeries>
#include <QWidget>

#include <vector>

class QPainter;

namespace zentaro::classview {

// How one level's line is drawn: colour, dash and point shape together keep a dozen lines and
// more apart, in colour and in black and white.
struct LineStyle {
    QColor colour;
    Qt::PenStyle dash = Qt::SolidLine;
    QScatterSeries::MarkerShape marker = QScatterSeries::MarkerShapeCircle;
};
LineStyle levelStyle(int index);

// A step of 1, 2 or 5 times a power of ten that puts at most `max_ticks` ticks on `span`.
double niceStep(double span, int max_ticks);

// What each line of a player's chart looks like, for the key beside it.
struct ChartKeyEntry {
    QString name;
    LineStyle style;
    bool average = false;  // the thin ten-game average line
};
std::vector<ChartKeyEntry> chartKey(Program program, const std::vector<GamePoint>& games);
// Draws the key into `width` from (left, top), entries wrapping onto rows, names wrapping
// inside an entry rather than being cut. Returns the height used; with no painter only measures.
int paintChartKey(QPainter* painter, const QFont& font, double left, double top, double width,
                  const std::vector<ChartKeyEntry>& key);

// Every game of one player in one program: the games of one level as points, joined only
// where they follow one another, with the level's ten-game average as a thin line. The x axis
// counts games (ticks on whole games); hovering a point tells its game, date and score. The
// key is drawn apart (paintChartKey), so it is never cut. The caller owns the chart.
QChart* makePlayerChart(Program program, const std::vector<GamePoint>& games, const QString& title);

// "Game 12, 2026-02-03: 850 (3 Numbers, level 2)": a chart point in words.
QString chartPointText(Program program, const ChartLine& line, std::size_t index);

// The key of a chart as a widget, as tall as its entries need.
class ChartKeyWidget final : public QWidget {
    Q_OBJECT
public:
    ChartKeyWidget(std::vector<ChartKeyEntry> key, QWidget* parent = nullptr);
    const std::vector<ChartKeyEntry>& key() const { return key_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartKeyEntry> key_;
};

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
