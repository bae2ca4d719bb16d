// Times the class window over a big class folder, as a teacher meets it: how long until the
// first rows show, how long the interface thread is ever kept from its events meanwhile, and
// how long each filter change takes until its rows show.
//
//     class_window_timing FOLDER      (QT_QPA_PLATFORM=offscreen for no display)
#include "classview/class_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace zentaro::classview;

namespace {

// Runs the event loop until the window shows figures again; returns the milliseconds taken.
double untilShown(ClassWindow& w, const std::function<void()>& change) {
    QEventLoop loop;
    const auto c = QObject::connect(&w, &ClassWindow::figuresShown, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    change();
    if (w.busy()) loop.exec();
    QObject::disconnect(c);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The longest time the interface thread went without serving a 10 ms timer.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.elapsed());
        sinceTick.restart();
    });
    ticker.start();

    QElapsedTimer opened;
    opened.start();
    ClassWindow window(ClassFiles::inFolder(argv[1]), [] { return QDate(2026, 2, 10); });
    window.show();
    const qint64 built = opened.elapsed();
    QEventLoop first;
    QObject::connect(&window, &ClassWindow::figuresShown, &first, &QEventLoop::quit);
    first.exec();
    std::printf("window built: %lld ms\nfirst rows shown: %lld ms (%d rows)\nlongest wait of the interface thread: %lld ms\n",
                static_cast<long long>(built), static_cast<long long>(opened.elapsed()),
                window.table()->model()->rowCount(), static_cast<long long>(longestGap));

    auto* dates = window.findChild<QComboBox*>(QStringLiteral("date_filter"));
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("program_tabs"));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("name_search"));
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"dates: this week", [&] { dates->setCurrentIndex(1); }},
        {"dates: this month", [&] { dates->setCurrentIndex(2); }},
        {"dates: all", [&] { dates->setCurrentIndex(0); }},
        {"tab: Zentaro", [&] { tabs->setCurrentIndex(1); }},
        {"tab: All programs", [&] { tabs->setCurrentIndex(0); }},
        {"search: \"pupil 0004\"", [&] { search->setText(QStringLiteral("pupil 0004")); }},
        {"search: cleared", [&] { search->clear(); }},
    };
    double worst = 0;
    for (const Change& c : changes) {
        const double ms = untilShown(window, c.apply);
        worst = std::max(worst, ms);
        std::printf("filter change, %-22s %7.1f ms (%d rows)\n", c.what, ms, window.table()->model()->rowCount());
    }
    std::printf("slowest filter change: %.1f ms\n", worst);

    // The share of the figures themselves (worked out on the worker thread).
    const ClassFiles files = ClassFiles::inFolder(argv[1]);
    QElapsedTimer t;
    t.start();
    const ClassGames games = loadClassGames(files);
    std::printf("logs read once: %lld ms\n", static_cast<long long>(t.restart()));
    const ClassList list = ClassList::read(files.class_list);
    for (int i = 0; i < 3; ++i) {
        t.restart();
        const ClassReport r = buildClassReport(games, list, Filter{}, dayKey(QDate(2026, 2, 10)));
        std::printf("figures from the games read, all dates: %lld ms (%zu rows)\n", static_cast<long long>(t.elapsed()),
                    r.players.size());
    }
    return 0;
}
