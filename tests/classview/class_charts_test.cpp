// A pupil's chart: ticks on whole games, a level's games never joined across other levels'
// games, the y axis fitted to the scores, a dozen levels kept apart, dates on hover.
#include "classview/class_charts.h"

#include <QApplication>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>

using namespace zentaro::classview;

namespace {

std::vector<GamePoint> gamesAtLevels(const std::vector<int>& codes, int score = 900) {
    std::vector<GamePoint> games;
    int day = 20260201;
    for (std::size_t i = 0; i < codes.size(); ++i)
        games.push_back({day + static_cast<int>(i % 27), codes[i], false, score + static_cast<int>(i % 7) * 20});
    return games;
}

QValueAxis* axisOf(QChart* chart, Qt::Orientation o) {
    const auto axes = chart->axes(o);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

// The ticks a dynamic axis draws: every multiple of the interval from the anchor within the range.
std::vector<double> ticksOf(const QValueAxis* a) {
    std::vector<double> ticks;
    const double first = a->tickAnchor() + std::ceil((a->min() - a->tickAnchor()) / a->tickInterval()) * a->tickInterval();
    for (double t = first; t <= a->max() + 1e-9; t += a->tickInterval()) ticks.push_back(t);
    return ticks;
}

// Ticks fall on whole games only, in steps of 1, 2 or 5 times a power of ten, never
// crowded, and the first and last games lie inside the axis.
TEST(PlayerChart, TicksOnWholeGames) {
    for (int n : {1, 2, 7, 11, 26, 130, 1234}) {
        std::unique_ptr<QChart> chart(makePlayerChart(Program::zentaro, gamesAtLevels(std::vector<int>(n, 1)), "t"));
        QValueAxis* x = axisOf(chart.get(), Qt::Horizontal);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->tickType(), QValueAxis::TicksDynamic) << n;
        EXPECT_EQ(x->labelFormat(), "%d");
        const std::vector<double> ticks = ticksOf(x);
        ASSERT_FALSE(ticks.empty()) << n;
        EXPECT_LE(ticks.size(), 11u) << n;
        for (double t : ticks) EXPECT_EQ(t, std::round(t)) << n << " tick at " << t;
        const double step = x->tickInterval();
        const double power = std::pow(10.0, std::floor(std::log10(step)));
        EXPECT_TRUE(step / power == 1 || step / power == 2 || step / power == 5) << step;
        EXPECT_LT(x->min(), 1);
        EXPECT_GT(x->max(), n);
    }
}

// A level's line joins only games that follow one another; a game between two of its games
// at another level breaks the line.
TEST(PlayerChart, NoLineAcrossOtherLevels) {
    std::unique_ptr<QChart> chart(makePlayerChart(Program::zentaro, gamesAtLevels({1, 1, 2, 1, 1, 3, 3, 1}), "t"));
    int lines = 0;
    std::set<std::pair<int, int>> joined;
    for (QAbstractSeries* s : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (!line || qobject_cast<QScatterSeries*>(s)) continue;
        ++lines;
        for (int i = 1; i < line->count(); ++i) {
            EXPECT_EQ(line->at(i).x() - line->at(i - 1).x(), 1) << line->name().toStdString();
            joined.insert({static_cast<int>(line->at(i - 1).x()), static_cast<int>(line->at(i).x())});
        }
    }
    EXPECT_GT(lines, 0);
    EXPECT_TRUE(joined.count({1, 2}));
    EXPECT_TRUE(joined.count({6, 7}));
    EXPECT_FALSE(joined.count({2, 4}));
    EXPECT_FALSE(joined.count({5, 8}));
    // Every game is a point of its level.
    int points = 0;
    for (QAbstractSeries* s : chart->series())
        if (auto* dots = qobject_cast<QScatterSeries*>(s)) points += dots->count();
    EXPECT_EQ(points, 8);
}

// The y axis fits the scores with room above and below, not a fixed 0 to a hundred-multiple.
TEST(PlayerChart, ScoreAxisFitsTheData) {
    std::unique_ptr<QChart> chart(makePlayerChart(Program::zentaro, gamesAtLevels({1, 1, 1, 1}, 1000), "t"));
    QValueAxis* y = axisOf(chart.get(), Qt::Vertical);
    ASSERT_NE(y, nullptr);
    EXPECT_GT(y->min(), 0);
    EXPECT_LT(y->min(), 1000);
    EXPECT_GT(y->max(), 1060);
    EXPECT_LT(y->max(), 1300);
    for (double t : ticksOf(y)) EXPECT_EQ(t, std::round(t));
}

// Twelve levels and more stay apart: no two lines share colour, dash and point shape, and the
// key shows each with the average line once.
TEST(PlayerChart, ManyLevelsStayDistinguishable) {
    std::set<std::tuple<QRgb, int, int>> seen;
    for (int i = 0; i < 18; ++i) {
        const LineStyle s = levelStyle(i);
        EXPECT_TRUE(seen.insert({s.colour.rgb(), static_cast<int>(s.dash), static_cast<int>(s.marker)}).second) << i;
        EXPECT_NE(s.dash, Qt::DotLine) << "dotted is the averages' line";
    }
    std::vector<int> codes;
    for (int c = 1; c <= 12; ++c) codes.push_back(c);
    const std::vector<ChartKeyEntry> key = chartKey(Program::zentaro, gamesAtLevels(codes));
    ASSERT_EQ(key.size(), 13u);
    EXPECT_EQ(key.front().name, "3 Numbers, level 1");
    EXPECT_EQ(key[11].name, "5 Numbers, level 4");
    EXPECT_TRUE(key.back().average);
    EXPECT_EQ(key.back().style.dash, Qt::DotLine);
    // The key wraps onto rows in a narrow space instead of cutting names.
    const QFont font;
    EXPECT_GT(paintChartKey(nullptr, font, 0, 0, 200, key), 3 * paintChartKey(nullptr, font, 0, 0, 2000, key));
}

// Hovering a point tells its game, date and score.
TEST(PlayerChart, DatesOnHover) {
    std::vector<GamePoint> games{{20260203, 2, false, 850}, {20260205, 2, true, 400}, {0, 2, false, 870}};
    const std::vector<ChartLine> lines = levelLines(games);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(chartPointText(Program::zentaro, lines[0], 0), "Game 1, 2026-02-03: 850 (3 Numbers, level 2)");
    std::unique_ptr<QChart> chart(makePlayerChart(Program::zentaro, games, "t"));
    QScatterSeries* dots = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (auto* d = qobject_cast<QScatterSeries*>(s); d && d->name() == "3 Numbers, level 2 (time trial)") dots = d;
    ASSERT_NE(dots, nullptr);
    emit dots->hovered(QPointF(2, 400), true);
    EXPECT_EQ(QToolTip::text(), "Game 2, 2026-02-05: 400 (3 Numbers, level 2 (time trial))");
    emit dots->hovered(QPointF(2, 400), false);
}

// This game's point on the score screen's chart is drawn whole wherever it falls: at the right
// end (it is the last game) and on the top edge (a best score on a whole hundred), at the
// bottom (a score of 0), or alone.
TEST(ScoreChartViewTest, MarkedPointDrawnWhole) {
    std::vector<int> twenty(19, 800);
    twenty.push_back(1200);
    const std::vector<std::vector<int>> histories{{700, 800, 1000}, twenty, {500, 600, 0}, {1100}};
    for (const auto& history : histories) {
        SCOPED_TRACE(::testing::PrintToString(history));
        QWidget host;
        host.resize(160, 360);
        auto* view = new ScoreChartView(scoreChart(history, true), &host);
        view->setGeometry(4, 4, 136, 330);  // as on the score screen
        host.show();
        QApplication::processEvents();
        const QImage image = view->grab().toImage();
        // The marker's red, not the blue line nor the orange average.
        QRect red;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px) {
                const QColor c = image.pixelColor(px, py);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 130) red |= QRect(px, py, 1, 1);
            }
        ASSERT_FALSE(red.isEmpty());
        EXPECT_GE(red.width(), 11);
        EXPECT_GE(red.height(), 11);
        EXPECT_LE(std::abs(red.width() - red.height()), 1);
    }
}

} // namespace
