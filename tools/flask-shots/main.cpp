// zentaro-flask-shots <folder>: saves the flask of each puzzle screen at the start and in the
// middle of a presentation, and a slide and wipe trail, as PNGs on the puzzle screens' cyan.
#include "play/flask_widget.h"
#include "ui/kit/trail_overlay.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

using namespace zentaro;

namespace {

// Grabs the widget into a pixmap and writes it as `name`.png in `folder`, printing the path on
// success or a message on standard error on failure; a failed write does not stop the run or
// change the exit code.
void save(QWidget* w, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name + ".png");
    if (!w->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// The caller owns the returned top-level window; auto-fill makes the palette's Window colour get
// painted behind the children, so the grab shows cyan around them.
QWidget* cyanWindow(QSize size) {
    auto* window = new QWidget;
    window->setFixedSize(size);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    return window;
}

// A stand-in for a number's picture: digits on a green square.
QPixmap numberPicture(int size, const QString& text) {
    // The picture is `size` square with digits two thirds as tall, so 60 gives 40-pixel digits.
    QPixmap pm(size, size);
    pm.fill(QColor(0, 200, 80));
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 160));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(size * 2 / 3);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, text);
    return pm;
}

// The window is the flask's size plus 40 both ways, so the flask moved to (20, 20) has a 20-pixel
// cyan margin on every side; the start shot is taken before any presentation is mirrored into it.
void shootScreen(const QString& folder, const QString& name, const FlaskGeometry& g, int reveals, int step,
                 double period, int midTicks) {
    QWidget* window = cyanWindow(FlaskWidget::sizeFor(g, step) + QSize(40, 40));
    auto* flask = new FlaskWidget(g, step, window);
    flask->move(20, 20);
    window->show();
    save(window, folder, name + "-start");

    FlaskPresentation presentation(g);
    // A fixed seed and a simulated clock starting at 1000 make each run draw the same middle
    // state: for threeDM, three ticks of 0.07 leave `now` at 1000.21.
    StdRandom random(7);
    double now = 1000.0;
    presentation.start(reveals, step, now);
    // Stops early if the presentation ends before `midTicks` ticks.
    for (int i = 0; i < midTicks && presentation.running(); ++i) {
        now += period;
        presentation.tick(random, now);
    }
    // The presentation runs apart from the widget; only this call copies its state into the flask
    // for the second shot.
    flask->mirror(presentation);
    save(window, folder, name + "-mid");
    // Deleting the window also deletes the flask, its Qt child.
    delete window;
}

void shootTrail(const QString& folder) {
    QWidget* window = cyanWindow(QSize(520, 320));
    auto* trail = new TrailOverlay(window);
    window->show();
    const QPixmap cube = numberPicture(60, QStringLiteral("12"));
    trail->slide(cube, 30, 230, 400, 30);
    save(window, folder, "trail-slide");
    // The wipe takes the cube's size, the background cyan and the first slide's four coordinates,
    // then a second slide ends elsewhere, so both show in one shot.
    trail->wipe(cube.size(), QColor(0, 255, 255), 30, 230, 400, 30);
    trail->slide(cube, 30, 230, 250, 130);
    save(window, folder, "trail-wipe-then-slide");
    delete window;
}

} // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform only when none is set, so the tool runs without a
    // display and an explicit choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // A failure here is not checked; each failed write is reported by `save` instead.
    QDir().mkpath(folder);
    // Each screen has its own reveal count, step, tick period and number of middle ticks.
    shootScreen(folder, QStringLiteral("flask-threeDM"), FlaskGeometry::threeDM(), 4, 40, 0.07, 3);
    shootScreen(folder, QStringLiteral("flask-threeD4"), FlaskGeometry::threeD4(), 5, 30, 0.1, 5);
    shootScreen(folder, QStringLiteral("flask-threeDS"), FlaskGeometry::threeDS(), 6, 30, 0.07, 6);
    shootTrail(folder);
    return 0;
}
