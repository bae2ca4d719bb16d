#include "class_charts.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace zentaro::classview {

namespace {

const QColor kLevelColours[] = {QColor(31, 119, 180), QColor(214, 39, 40), QColor(44, 160, 44), QColor(148, 103, 189),
                                QColor(255, 127, 14), QColor(23, 190, 207), QColor(140, 86, 75), QColor(227, 119, 194)};

QValueAxis* axis(const QString& title, double lo, double hi, int ticks) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(lo, hi);
    a->setTickCount(ticks);
    a->setLabelFormat(QStringLiteral("%d"));
    return a;
}

void attach(QChart* chart, QAbstractSeries* s, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
}

int niceTop(int highest) { return std::max(100, (highest + 99) / 100 * 100); }

} // namespace

QChart* makePlayerChart(Program program, const std::vector<GamePoint>& games, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    const std::vector<ChartLine> lines = levelLines(games);
    int top = 0;
    for (const GamePoint& g : games) top = std::max(top, g.score);
    const int n = static_cast<int>(games.size());
    auto* x = axis(QStringLiteral("Game"), n > 1 ? 1 : 0, std::max(n, 2), std::min(std::max(n, 2), 11));
    auto* y = axis(QStringLiteral("Score"), 0, niceTop(top), 6);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    std::size_t colour = 0;
    for (const ChartLine& l : lines) {
        const QColor c = kLevelColours[colour++ % std::size(kLevelColours)];
        auto* scores = new QLineSeries;
        scores->setName(QString::fromStdString(levelName(program, l.game_code, l.time_trial)));
        scores->setPen(QPen(c, 2));
        scores->setPointsVisible(true);
        for (const auto& [game, score] : l.scores) scores->append(game, score);
        auto* average = new QLineSeries;
        average->setName(QStringLiteral("ten-game average"));
        average->setPen(QPen(c, 1.5, Qt::DashLine));
        for (const auto& [game, avg] : l.averages) average->append(game, avg);
        attach(chart, scores, x, y);
        attach(chart, average, x, y);
        // One legend entry per level; the dashed line's meaning is told once.
        if (colour > 1) chart->legend()->markers(average).first()->setVisible(false);
    }
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

QChart* makeScoreChart(const ScoreChart& p) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(8);
    chart->setMargins(QMargins(2, 2, 2, 2));
    int top = 0;
    for (int s : p.scores) top = std::max(top, s);
    const int first = p.game_numbers.empty() ? 0 : p.game_numbers.front();
    const int last = p.game_numbers.empty() ? 1 : p.game_numbers.back();
    // Half a game of room at each end keeps the first and the marked last point whole.
    auto* x = axis(QString(), first - 0.5, std::max(last, first + 1) + 0.5, 2);
    x->setLabelsVisible(false);
    x->setGridLineVisible(false);
    auto* y = axis(QString(), 0, niceTop(top), 5);
    QFont small = y->labelsFont();
    small.setPointSize(7);
    y->setLabelsFont(small);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* scores = new QLineSeries;
    scores->setName(QStringLiteral("Your games"));
    scores->setPen(QPen(QColor(20, 50, 140), 2.5));
    scores->setPointsVisible(true);
    auto* average = new QLineSeries;
    average->setName(QStringLiteral("10-game average"));
    average->setPen(QPen(QColor(230, 120, 0), 2, Qt::DashLine));
    auto* marked = new QScatterSeries;
    marked->setName(QStringLiteral("This game"));
    marked->setMarkerSize(13);
    marked->setColor(QColor(220, 20, 60));
    marked->setBorderColor(Qt::white);
    for (std::size_t i = 0; i < p.scores.size(); ++i) {
        scores->append(p.game_numbers[i], p.scores[i]);
        average->append(p.game_numbers[i], p.averages[i]);
    }
    if (p.marked >= 0) {
        const auto i = static_cast<std::size_t>(p.marked);
        marked->append(p.game_numbers[i], p.scores[i]);
    }
    attach(chart, average, x, y);
    attach(chart, scores, x, y);
    attach(chart, marked, x, y);
    // The chart is narrow: the screen shows the key in words beneath it.
    chart->legend()->hide();
    return chart;
}

ScoreChartView::ScoreChartView(const ScoreChart& points, QWidget* parent)
    : QChartView(makeScoreChart(points), parent), points_(points) {
    setObjectName(QStringLiteral("score_chart"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setAccessibleName(QStringLiteral("Chart of your last %1 games at this level").arg(points.scores.size()));
}

} // namespace zentaro::classview
