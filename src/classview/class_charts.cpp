/*
 * Builds the Qt Charts pictures of scores: a player's chart with one scored line and one dotted
 * ten-game average per level, a key painted apart from it, and a small score-screen chart that
 * marks the current game. Levels take their colour, dash and marker from levelStyle by their
 * position in levelLines(games), and both chartKey and makePlayerChart walk that list in the same
 * order, so a key entry and its line share a style. paintChartKey both measures and draws, so
 * ChartKeyWidget's heightForWidth and paintEvent use one layout. Axis steps come from niceStep,
 * and the score chart widens its ranges again each time its plot area is laid out.
 */
#include "class_charts.h"

#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zentaro::classview {

namespace {

// Gives the free functions here tr() under the translation context "ClassCharts".
struct ChartTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassCharts)
};

// Ten colours that stay apart on screen and on paper.
const QColor kLevelColours[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),
                                QColor(148, 103, 189), QColor(255, 127, 14), QColor(23, 150, 170),
                                QColor(140, 86, 75),   QColor(227, 119, 194), QColor(90, 90, 90),
                                QColor(160, 160, 20)};
// Dotted lines are the averages', so a level's line is never dotted.
const Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine};
// With ten colours, three dashes and six markers, a full combination of colour, dash and marker
// first repeats at index 30.
const QScatterSeries::MarkerShape kMarkers[] = {
    QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle, QScatterSeries::MarkerShapeTriangle,
    QScatterSeries::MarkerShapeRotatedRectangle, QScatterSeries::MarkerShapeStar, QScatterSeries::MarkerShapePentagon};
// The key shows one grey sample for every average, while on the chart each average takes its
// level's colour, made partly transparent.
const QColor kAverageKeyColour(70, 70, 70);
constexpr double kAverageWidth = 1.3;
constexpr double kLineWidth = 2.0;
constexpr double kMarkerSize = 9.0;

// Callers add both axes to the chart before calling this; the series joins the chart before its
// axes are attached.
void attach(QChart* chart, QAbstractSeries* s, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
}

// Runs of points whose game numbers follow one another: a level's line is never drawn across
// games of other levels.
template <typename Y>
std::vector<std::vector<std::pair<int, Y>>> runs(const std::vector<std::pair<int, Y>>& points) {
    // Points are expected in rising game order. Games 1, 2, 3, 5, 6 give the runs [1, 2, 3] and
    // [5, 6].
    std::vector<std::vector<std::pair<int, Y>>> out;
    for (const auto& p : points) {
        if (out.empty() || out.back().back().first + 1 != p.first) out.emplace_back();
        out.back().push_back(p);
    }
    return out;
}

// Ticks fall on whole multiples of the step counted from 0, and labels are whole numbers.
QValueAxis* wholeAxis(const QString& title, double lo, double hi, double step) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(lo, hi);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(step);
    a->setMinorTickCount(0);
    a->setLabelFormat(QStringLiteral("%d"));
    return a;
}

// Chart texts in pixels rather than points: a chart drawn on paper is laid out in screen
// pixels and scaled, and a point size would be counted at the paper's resolution as well.
QFont pixelFont(QFont f, bool bold = false) {
    // A 9-point font becomes 12 pixels (9 × 96 / 72).
    f.setPixelSize(static_cast<int>(std::lround(f.pointSizeF() * 96 / 72)));
    f.setBold(bold);
    return f;
}

// Draws the same marker shapes as the scatter series, for the painted key: c is the centre and
// size the full width.
QPainterPath markerPath(QScatterSeries::MarkerShape shape, QPointF c, double size) {
    const double r = size / 2;
    QPainterPath path;
    // With inner > 0 the corners alternate between the full radius and inner × radius, giving 2 ×
    // corners vertices; a start of -π/2 puts the first corner straight up, since y grows downward.
    auto polygon = [&](int corners, double start, double inner) {
        QPolygonF poly;
        const int n = inner > 0 ? corners * 2 : corners;
        for (int i = 0; i < n; ++i) {
            const double radius = inner > 0 && i % 2 == 1 ? r * inner : r;
            const double a = start + i * 2 * M_PI / n;
            poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        }
        path.addPolygon(poly);
        path.closeSubpath();
    };
    switch (shape) {
    case QScatterSeries::MarkerShapeRectangle: path.addRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7)); break;
    // A start angle of 0 puts the four corners right, down, left and up: a diamond.
    case QScatterSeries::MarkerShapeRotatedRectangle: polygon(4, 0, 0); break;
    case QScatterSeries::MarkerShapeTriangle: polygon(3, -M_PI / 2, 0); break;
    case QScatterSeries::MarkerShapeStar: polygon(5, -M_PI / 2, 0.45); break;
    case QScatterSeries::MarkerShapePentagon: polygon(5, -M_PI / 2, 0); break;
    default: path.addEllipse(c, r, r); break;
    }
    return path;
}

} // namespace

LineStyle levelStyle(int index) {
    // A negative index is treated as 0; index 11 takes colour 1, dash 2 and marker 5.
    const auto i = static_cast<std::size_t>(std::max(index, 0));
    return {kLevelColours[i % std::size(kLevelColours)], kDashes[i % std::size(kDashes)],
            kMarkers[i % std::size(kMarkers)]};
}

// Rounds span / max_ticks up to 1, 2, 5 or 10 times a power of ten, never below 1. For a span of
// 230 and 6 ticks, the raw step is 38.3 and the power is 10, so the result is 50. A span of zero
// or less, or max_ticks below 1, gives 1.
double niceStep(double span, int max_ticks) {
    if (span <= 0 || max_ticks < 1) return 1;
    const double raw = span / max_ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

// Gives one entry per level line in chart order, then one average entry (no marker, flagged as an
// average), which is left out when there are no lines.
std::vector<ChartKeyEntry> chartKey(Program program, const std::vector<GamePoint>& games) {
    std::vector<ChartKeyEntry> key;
    const std::vector<ChartLine> lines = levelLines(games);
    for (std::size_t i = 0; i < lines.size(); ++i)
        key.push_back({QString::fromStdString(levelName(program, lines[i].game_code, lines[i].time_trial, Words::shown)),
                       levelStyle(static_cast<int>(i)), false});
    if (!lines.empty()) key.push_back({ChartTexts::tr("ten-game average"), {kAverageKeyColour, Qt::DotLine, {}}, true});
    return key;
}

// Entries flow left to right and start a new row when one does not fit, unless it is first in its
// row. With a null painter nothing is drawn and only the height is measured. The result is the
// height in pixels, rounded up.
int paintChartKey(QPainter* painter, const QFont& font, double left, double top, double width,
                  const std::vector<ChartKeyEntry>& key) {
    const QFontMetricsF fm(font);
    const double sample = fm.height() * 2.4;
    const double gap = fm.height() * 0.5;
    const double spacing = fm.height() * 1.2;
    // Text gets at least 40 pixels even when the key is narrower than a line sample.
    const double textRoom = std::max(40.0, width - sample - gap);
    double x = 0, y = 0, rowHeight = 0;
    if (painter) {
        painter->save();
        painter->setFont(font);
        painter->setRenderHint(QPainter::Antialiasing);
    }
    for (const ChartKeyEntry& e : key) {
        // A name wider than the key wraps inside its entry instead of being cut.
        const QRectF text = fm.boundingRect(QRectF(0, 0, textRoom, 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, e.name);
        const double entryWidth = sample + gap + text.width();
        const double entryHeight = std::max(text.height(), fm.height());
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += rowHeight + fm.height() * 0.3;
            rowHeight = 0;
        }
        if (painter) {
            const double cy = top + y + fm.height() / 2;
            QPen pen(e.style.colour, e.average ? kAverageWidth : kLineWidth, e.style.dash);
            painter->setPen(pen);
            painter->drawLine(QPointF(left + x, cy), QPointF(left + x + sample, cy));
            if (!e.average) {
                painter->setPen(QPen(e.style.colour.darker(140), 1));
                painter->setBrush(e.style.colour);
                painter->drawPath(markerPath(e.style.marker, QPointF(left + x + sample / 2, cy), kMarkerSize));
                painter->setBrush(Qt::NoBrush);
            }
            painter->setPen(Qt::black);
            painter->drawText(QRectF(left + x + sample + gap, top + y, textRoom, entryHeight),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, e.name);
        }
        x += entryWidth + spacing;
        rowHeight = std::max(rowHeight, entryHeight);
    }
    if (painter) painter->restore();
    // y is the top of the last row, so its height is added.
    return static_cast<int>(std::ceil(y + rowHeight));
}

// An index past the scores gives an empty text; a missing date or a date of 0 reads as "no
// readable date".
QString chartPointText(Program program, const ChartLine& line, std::size_t index) {
    if (index >= line.scores.size()) return {};
    const int date = index < line.dates.size() ? line.dates[index] : 0;
    const QString level = QString::fromStdString(levelName(program, line.game_code, line.time_trial, Words::shown));
    const QString when = date != 0 ? shownDate(date) : ChartTexts::tr("no readable date");
    return ChartTexts::tr("Game %1, %2: %3 (%4)").arg(line.scores[index].first).arg(when).arg(line.scores[index].second).arg(level);
}

QChart* makePlayerChart(Program program, const std::vector<GamePoint>& games, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();  // the key is drawn apart, in full
    const std::vector<ChartLine> lines = levelLines(games);

    // The y axis fits the scores and averages, with room so no point is cut at an edge.
    double lo = 0, hi = 0;
    bool any = false;
    // For scores 120 to 780: the span is 660, the step niceStep(660, 6) is 200, and the floor and
    // ceiling give 0 and 800. 800 is only 20 above 780, less than a fifth of a step, so the top
    // becomes 1000. The bottom has 120 of room and stays 0.
    for (const ChartLine& l : lines) {
        for (const auto& [g, s] : l.scores) {
            lo = any ? std::min(lo, double(s)) : s;
            hi = any ? std::max(hi, double(s)) : s;
            any = true;
        }
        for (const auto& [g, a] : l.averages) {
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
    }
    // Treating the span as at least 50 keeps a flat history from getting a tiny step: niceStep(50,
    // 6) is 10.
    const double yStep = niceStep(std::max(hi - lo, 50.0), 6);
    double yLo = std::floor(lo / yStep) * yStep;
    double yHi = std::ceil(hi / yStep) * yStep;
    if (lo - yLo < yStep * 0.2) yLo -= yStep;
    if (yHi - hi < yStep * 0.2) yHi += yStep;
    if (lo >= 0) yLo = std::max(0.0, yLo);

    // The x axis runs from 0.5 to n + 0.5, with at least one game of width even when there are no
    // games.
    const int n = std::max(1, static_cast<int>(games.size()));
    // Half a game of room at each end keeps the first and the last point whole.
    auto* x = wholeAxis(ChartTexts::tr("Game"), 0.5, n + 0.5, niceStep(n, 10));
    auto* y = wholeAxis(ChartTexts::tr("Score"), yLo, yHi, yStep);
    const QFont font = pixelFont(QFont());
    chart->setTitleFont(pixelFont(QFont(), true));
    for (QValueAxis* a : {x, y}) {
        a->setLabelsFont(font);
        a->setTitleFont(font);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // Point series are kept back and attached only after every line series.
    std::vector<QScatterSeries*> points;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ChartLine& l = lines[i];
        const LineStyle style = levelStyle(static_cast<int>(i));
        const QString name = QString::fromStdString(levelName(program, l.game_code, l.time_trial, Words::shown));
        for (const auto& run : runs(l.averages)) {
            // A run of one game gets no line segment, but its point still appears among the dots.
            if (run.size() < 2) continue;
            auto* average = new QLineSeries;
            average->setName(ChartTexts::tr("ten-game average"));
            QColor c = style.colour;
            c.setAlpha(170);
            average->setPen(QPen(c, kAverageWidth, Qt::DotLine));
            for (const auto& [g, a] : run) average->append(g, a);
            attach(chart, average, x, y);
        }
        for (const auto& run : runs(l.scores)) {
            if (run.size() < 2) continue;
            auto* scores = new QLineSeries;
            scores->setName(name);
            scores->setPen(QPen(style.colour, kLineWidth, style.dash));
            for (const auto& [g, s] : run) scores->append(g, s);
            attach(chart, scores, x, y);
        }
        auto* dots = new QScatterSeries;
        dots->setName(name);
        dots->setMarkerShape(style.marker);
        dots->setMarkerSize(kMarkerSize);
        dots->setColor(style.colour);
        dots->setBorderColor(style.colour.darker(140));
        for (const auto& [g, s] : l.scores) dots->append(g, s);
        // Hovering a point tells its game, date and score.
        QObject::connect(dots, &QScatterSeries::hovered, dots, [program, l](const QPointF& p, bool on) {
            if (!on) {
                QToolTip::hideText();
                return;
            }
            for (std::size_t k = 0; k < l.scores.size(); ++k)
                if (l.scores[k].first == static_cast<int>(std::lround(p.x())))
                    QToolTip::showText(QCursor::pos(), chartPointText(program, l, k));
        });
        points.push_back(dots);
    }
    // The points lie over every line.
    for (QScatterSeries* dots : points) attach(chart, dots, x, y);
    return chart;
}

// With height-for-width set, layouts ask heightForWidth for this widget's height. The accessible
// name lists every entry's name.
ChartKeyWidget::ChartKeyWidget(std::vector<ChartKeyEntry> key, QWidget* parent)
    : QWidget(parent), key_(std::move(key)) {
    setObjectName(QStringLiteral("chart_key"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QStringList names;
    for (const ChartKeyEntry& e : key_) names << e.name;
    setAccessibleName(tr("Key: %1").arg(names.join(QStringLiteral(", "))));
}

int ChartKeyWidget::heightForWidth(int width) const {
    // Measures at the width paintEvent draws in (8 pixels off each side, at least 60), plus 4
    // pixels above and 4 below.
    return paintChartKey(nullptr, font(), 0, 0, std::max(width - 16, 60), key_) + 8;
}

QSize ChartKeyWidget::sizeHint() const { return {600, heightForWidth(600)}; }

void ChartKeyWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChartKey(&painter, font(), 8, 4, width() - 16, key_);
}

// The marker of this game's point, in pixels.
constexpr double kMarkedPointSize = 13;

// For a single game, first is one before it and last one after it, so game 7 sits in the middle of
// an axis from 5.5 to 8.5. yTop is the best score rounded up to a hundred, at least 100: a best of
// 1258 gives 1300, with ticks every niceStep(1300, 4) = 500.
QChart* makeScoreChart(const ScoreChart& p) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(8);
    chart->setMargins(QMargins(2, 2, 2, 2));
    int top = 0;
    for (int s : p.scores) top = std::max(top, s);
    // A single game stands in the middle.
    const bool single = p.game_numbers.size() <= 1;
    const int first = p.game_numbers.empty() ? 0 : p.game_numbers.front() - (single ? 1 : 0);
    const int last = single ? first + 2 : p.game_numbers.back();
    auto* x = wholeAxis(QString(), first - 0.5, last + 0.5, 1);
    x->setLabelsVisible(false);
    x->setGridLineVisible(false);
    const int yTop = std::max(100, (top + 99) / 100 * 100);
    auto* y = wholeAxis(QString(), 0, yTop, niceStep(yTop, 4));
    // The plot area clips what is drawn in it: a point on an edge (the best score on a whole
    // hundred, the last game, a score of 0) would show only part of its marker. Each axis gets
    // a marker's radius of room at both ends, in pixels of the plot area as laid out.
    QObject::connect(chart, &QChart::plotAreaChanged, x, [x, y, first, last, yTop](const QRectF& area) {
        // Solving for the data margin d that maps to kRoom pixels, d × (width − 2 × kRoom) = kRoom
        // × span. For games 1 to 10 in a 300-pixel plot, dx is 8.5 × 9 / 283 ≈ 0.27. Plot areas
        // too small to hold the room are left alone.
        constexpr double kRoom = kMarkedPointSize / 2.0 + 2;  // with its rim and the line's pen
        if (area.width() <= 4 * kRoom || area.height() <= 4 * kRoom) return;
        const double dx = kRoom * (last - first) / (area.width() - 2 * kRoom);
        const double dy = kRoom * yTop / (area.height() - 2 * kRoom);
        x->setRange(first - dx, last + dx);
        y->setRange(-dy, yTop + dy);
    });
    QFont small = y->labelsFont();
    small.setPointSize(7);
    y->setLabelsFont(small);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* scores = new QLineSeries;
    scores->setName(ChartTexts::tr("Your games"));
    scores->setPen(QPen(QColor(20, 50, 140), 2.5));
    scores->setPointsVisible(true);
    auto* average = new QLineSeries;
    average->setName(ChartTexts::tr("10-game average"));
    average->setPen(QPen(QColor(230, 120, 0), 2, Qt::DashLine));
    auto* marked = new QScatterSeries;
    marked->setName(ChartTexts::tr("This game"));
    marked->setMarkerSize(kMarkedPointSize);
    marked->setColor(QColor(220, 20, 60));
    marked->setBorderColor(Qt::white);
    // p.game_numbers and p.averages must hold at least as many entries as p.scores.
    for (std::size_t i = 0; i < p.scores.size(); ++i) {
        scores->append(p.game_numbers[i], p.scores[i]);
        average->append(p.game_numbers[i], p.averages[i]);
    }
    // A negative marked value means no game is marked; otherwise it must index into scores and
    // game_numbers.
    if (p.marked >= 0) {
        const auto i = static_cast<std::size_t>(p.marked);
        marked->append(p.game_numbers[i], p.scores[i]);
    }
    // Attached in this order, as the player's chart does with its points, so the marked point lies
    // over the score line and that line over the average.
    attach(chart, average, x, y);
    attach(chart, scores, x, y);
    attach(chart, marked, x, y);
    // The chart is narrow: the screen shows the key in words beneath it.
    chart->legend()->hide();
    return chart;
}

// The points are kept alongside the chart; the accessible name counts the scores shown.
ScoreChartView::ScoreChartView(const ScoreChart& points, QWidget* parent)
    : QChartView(makeScoreChart(points), parent), points_(points) {
    setObjectName(QStringLiteral("score_chart"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setAccessibleName(tr("Chart of your last %1 games at this level").arg(points.scores.size()));
}

} // namespace zentaro::classview
