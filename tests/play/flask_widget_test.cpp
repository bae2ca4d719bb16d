// The flask picture mirrors the presentation, and the number trails leave their copies where
// the line says, under the window's controls, until cleared.
#include "play/flask_widget.h"
#include "ui/kit/trail_overlay.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <memory>

#include "core/random.h"

using namespace zentaro;

namespace {

std::vector<QWidget*> squaresOf(const FlaskWidget& flask) {
    std::vector<QWidget*> out(10, nullptr);
    for (QWidget* w : flask.findChildren<QWidget*>(QStringLiteral("initial_square"))) {
        const int i = w->property("index").toInt();
        EXPECT_TRUE(i >= 0 && i < 10);
        EXPECT_EQ(out[static_cast<std::size_t>(i)], nullptr) << "index " << i << " twice";
        out[static_cast<std::size_t>(i)] = w;
    }
    return out;
}

void expectMirrors(const FlaskWidget& flask, const FlaskPresentation& p) {
    const auto squares = squaresOf(flask);
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_NE(squares[i], nullptr);
        EXPECT_EQ(squares[i]->pos(), QPoint(p.squares()[i].left, p.squares()[i].top)) << "square " << i;
        EXPECT_EQ(squares[i]->isHidden(), !p.squares()[i].visible) << "square " << i;
    }
}

// Every tick of a whole presentation shows up on the ten named squares.
TEST(FlaskWidget, SquaresMirrorThePresentation) {
    QWidget window;
    auto* flask = new FlaskWidget(FlaskGeometry::threeDM(), 40, &window);
    window.show();
    EXPECT_EQ(flask->objectName(), QStringLiteral("bottle_image"));
    EXPECT_EQ(flask->findChildren<QWidget*>(QStringLiteral("initial_square")).size(), 10);

    FlaskPresentation p(FlaskGeometry::threeDM());
    StdRandom random(11);
    double now = 1000.0;
    p.start(4, 40, now);
    flask->mirror(p);
    expectMirrors(*flask, p);
    while (p.running()) {
        p.tick(random, now += 0.07);
        flask->mirror(p);
        expectMirrors(*flask, p);
    }
    EXPECT_EQ(squaresOf(*flask)[0]->isHidden(), true);
}

// With the flask hidden the squares still follow the logic, so showing it again mid-way
// shows the presentation as it stands.
TEST(FlaskWidget, HiddenFlaskKeepsFollowingAndShowsTheCurrentState) {
    QWidget window;
    auto* flask = new FlaskWidget(FlaskGeometry::threeD4(), 30, &window);
    window.show();
    flask->hide();

    FlaskPresentation p(FlaskGeometry::threeD4());
    StdRandom random(5);
    double now = 1000.0;
    p.start(5, 30, now);
    for (int i = 0; i < 6 && p.running(); ++i) {
        p.tick(random, now += 0.1);
        flask->mirror(p);
    }
    flask->show();
    expectMirrors(*flask, p);
    const auto squares = squaresOf(*flask);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(squares[i]->isVisible(), p.squares()[i].visible);
}

// The picture is big enough for every place a square can reach on each screen.
TEST(FlaskWidget, PictureHoldsEveryReachablePlace) {
    const std::pair<FlaskGeometry, int> screens[] = {
        {FlaskGeometry::threeDM(), 40}, {FlaskGeometry::threeD4(), 30}, {FlaskGeometry::threeDS(), 30}};
    for (const auto& [g, step] : screens) {
        FlaskWidget flask(g, step);
        for (const FlaskSquare& sq : reachablePlaces(g, step)) {
            EXPECT_TRUE(flask.rect().contains(QRect(sq.left, sq.top, g.square_width, g.square_width)))
                << sq.left << "," << sq.top;
        }
    }
}

// The k-th of n copies sits at (x0 + k(x1-x0)/n, y0 + k(y1-y0)/n), halves rounded to even.
TEST(TrailOverlay, PlacesAreEvenlySpacedEndingAtTheDestination) {
    const auto places = TrailOverlay::places(10, 20, 210, 120, 200);
    ASSERT_EQ(places.size(), 200u);
    EXPECT_EQ(places[0], QPoint(11, 20));    // 20.5 rounds to 20
    EXPECT_EQ(places[2], QPoint(13, 22));    // 21.5 rounds to 22
    EXPECT_EQ(places[99], QPoint(110, 70));
    EXPECT_EQ(places[199], QPoint(210, 120));

    const auto back = TrailOverlay::places(300, 200, 100, 100, 20);
    ASSERT_EQ(back.size(), 20u);
    EXPECT_EQ(back[0], QPoint(290, 195));
    EXPECT_EQ(back[19], QPoint(100, 100));
}

class TrailWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->setFixedSize(400, 300);
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, cyan);
        window->setPalette(pal);
        window->setAutoFillBackground(true);
        trail = new TrailOverlay(window.get());
        window->show();
    }
    QColor pixel(int x, int y) const { return window->grab().toImage().pixelColor(x, y); }
    static QPixmap block(const QColor& c) {
        QPixmap pm(10, 10);
        pm.fill(c);
        return pm;
    }

    const QColor cyan{0, 255, 255};
    std::unique_ptr<QWidget> window;
    TrailOverlay* trail = nullptr;
};

// A slide leaves 200 copies along the line, and they stay through a repaint until cleared.
TEST_F(TrailWindow, SlideLeavesTwoHundredCopiesUntilCleared) {
    trail->slide(block(Qt::red), 0, 100, 200, 100);
    ASSERT_EQ(trail->strokes().size(), 1u);
    EXPECT_EQ(trail->copyCount(), 200);
    EXPECT_EQ(trail->strokes()[0].places.front(), QPoint(1, 100));
    EXPECT_EQ(trail->strokes()[0].places.back(), QPoint(200, 100));
    EXPECT_EQ(pixel(205, 105), QColor(Qt::red));
    EXPECT_EQ(pixel(100, 105), QColor(Qt::red));
    EXPECT_EQ(pixel(0, 105), cyan) << "the source place itself is not drawn";
    EXPECT_EQ(pixel(215, 105), cyan);

    window->repaint();
    EXPECT_EQ(pixel(205, 105), QColor(Qt::red));

    trail->clear();
    EXPECT_EQ(trail->copyCount(), 0);
    EXPECT_EQ(pixel(205, 105), cyan);
}

// A wipe paints 20 background blocks over an earlier trail.
TEST_F(TrailWindow, WipePaintsTwentyBackgroundCopiesOverTheTrail) {
    trail->slide(block(Qt::red), 0, 100, 200, 100);
    trail->wipe(QSize(10, 10), cyan, 0, 100, 200, 100);
    ASSERT_EQ(trail->strokes().size(), 2u);
    EXPECT_EQ(trail->strokes()[1].places.size(), 20u);
    EXPECT_EQ(trail->strokes()[1].places.front(), QPoint(10, 100));
    EXPECT_EQ(trail->copyCount(), 220);
    for (int x = 12; x < 210; x += 10) EXPECT_EQ(pixel(x, 105), cyan) << x;
    EXPECT_EQ(pixel(5, 105), QColor(Qt::red)) << "before the first wipe copy the trail shows";
}

// The trail lies under the window's controls, as paint on the window would.
TEST_F(TrailWindow, ControlsCoverTheTrail) {
    auto* label = new QLabel(window.get());
    label->setGeometry(195, 95, 20, 20);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(pal);
    label->show();
    trail->slide(block(Qt::red), 0, 100, 200, 100);
    EXPECT_EQ(pixel(205, 105), QColor(Qt::yellow));
    EXPECT_EQ(pixel(150, 105), QColor(Qt::red));
    EXPECT_TRUE(trail->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(trail->geometry(), window->rect());
}

} // namespace
