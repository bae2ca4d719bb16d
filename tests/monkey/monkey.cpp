/*
 * Drives one main screen with a long seeded stream of synthetic player events and checks the shell
 * after each one. runMonkey builds a Monkey whose run() opens the row's screen, then for every
 * event arms a SIGALRM watchdog, performs one random action (click, double click, key, menu item,
 * timer tick or close box), settles posted and deferred-delete events, and checks event duration,
 * timers left on closed windows and the results log. TimerGate holds back every QTimer so that
 * timers fire only from tick(), which also advances the fixture's fake clock. Every so many events
 * the world is asked to finish the problem or game under way, and the row's screen is reopened
 * after the run has stayed away from it too long.
 */
#include "monkey.h"

#include "core/results_log.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace zentaro::testing {

namespace {

// Compared with QElapsedTimer milliseconds after multiplying by 1000, so an event plus its settle
// taking 10001 ms fails the run even though it returned.
constexpr double kHangSeconds = 10.0;        // one event taking longer than this is a hang
// Passed to alarm() before each event; if the event has not returned within this time, the SIGALRM
// handler writes the replay line and aborts instead of leaving the test blocked.
constexpr unsigned kWatchdogSeconds = 60;    // an event that never returns ends the run
// away_ counts consecutive events that end on a screen of another class; the 301st such event
// reopens the row's screen.
constexpr long kAwayBeforeReopen = 300;      // events spent on other screens before going back
// Events 2500, 5000 and 7500 check the current problem; event 10000 takes the game check instead,
// because the game test is tried first.
constexpr long kFinishCheckEvery = 2500;
constexpr long kFinishGameEvery = 10000;
// Seconds in a day, used to wrap the fake clock's time of day.
constexpr double kDay = 86400.0;

// Timers fire only when the monkey delivers a tick, never by the wall clock, so a seed
// replays the same run.
class TimerGate final : public QObject {
public:
    // Returning true drops the event, so while open is false, timer events addressed to a QTimer
    // are discarded; timer events for other objects and all other events pass through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Timer && !open && qobject_cast<QTimer*>(watched) != nullptr;
    }
    // Set only for the single synthetic timer event that tick() sends.
    bool open = false;
};

// What the watchdog prints when an event never returns.
char g_watchdog_message[256];
// Read inside the signal handler, so it uses the volatile sig_atomic_t type for flags shared with
// a handler.
volatile std::sig_atomic_t g_watchdog_armed = 0;

// Uses only write() and abort(); the message was already formatted by run() before the alarm was
// armed, so the handler does no formatting of its own.
void onWatchdog(int) {
    // An alarm that arrives after run() has disarmed is ignored.
    if (!g_watchdog_armed) return;
    (void)!::write(2, g_watchdog_message, std::strlen(g_watchdog_message));
    std::abort();
}

// Reads the whole file as raw bytes; a missing file gives an empty string, which checkLog treats
// as an empty log.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Walks up the parent chain. Clicks inside the menu bar are dropped, because menu items are
// reached only through chooseMenuItem.
bool insideMenuBar(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QMenuBar*>(w)) return true;
    return false;
}

// Collects leaf actions, descending into submenus; an action that owns a submenu is never
// triggered itself, and separators, hidden actions and disabled actions are skipped.
void collectActions(QMenu* menu, std::vector<QAction*>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        if (a->menu()) collectActions(a->menu(), out);
        else out.push_back(a);
    }
}

// pressKey picks one of these with equal odds, adding Shift 10% of the time.
const Qt::Key kKeys[] = {
    Qt::Key_A, Qt::Key_B, Qt::Key_E, Qt::Key_M, Qt::Key_N, Qt::Key_P, Qt::Key_Q, Qt::Key_S, Qt::Key_Y,
    Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
    Qt::Key_Home, Qt::Key_F1, Qt::Key_Comma, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Slash,
};

// Each screen gets its own stream of events from the same seed.
std::uint64_t nameHash(const char* name) {
    // Each byte is XORed in and the result multiplied, so different row names give different
    // generator streams: rng_ starts from seed ^ nameHash(name).
    std::uint64_t h = 1469598103934665603ull;
    for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 1099511628211ull;
    return h;
}

class Monkey {
public:
    // f_ binds to the fixture of world_, which works only because world_ is declared before f_
    // among the members.
    Monkey(const MonkeyRow& row, std::uint64_t seed, long events)
        : row_(row), seed_(seed), events_(events), rng_(seed ^ nameHash(row.name)), world_(row.program->make()), f_(world_->fixture()) {
        // Installed on the application, so the gate sees timer events sent to every object.
        qApp->installEventFilter(&gate_);
        struct sigaction sa {};
        sa.sa_handler = onWatchdog;
        ::sigaction(SIGALRM, &sa, nullptr);
        // Captured once; checkLog rebuilds a ResultsLog reader from these values each time new
        // lines appear.
        log_path_ = f_.logPath().toStdString();
        log_fields_ = f_.context.profile.log_fields;
    }
    // Disarms the watchdog and removes the gate, so later code runs with ordinary timers and no
    // pending alarm.
    ~Monkey() {
        ::alarm(0);
        g_watchdog_armed = 0;
        qApp->removeEventFilter(&gate_);
    }

    MonkeyResult run() {
        // The baseline is taken before the screen is opened, so any lines written while opening
        // are checked by the first checkLog.
        log_bytes_ = readAll(log_path_);
        reopen();
        // The loop ends at the first failure, leaving result_.events at the number of the failing
        // event.
        for (long i = 0; i < events_ && result_.ok; ++i) {
            result_.events = i + 1;
            // Formatted before arming, so the handler only has to write a finished string.
            std::snprintf(g_watchdog_message, sizeof g_watchdog_message,
                          "\nmonkey: %s hung at event %ld of seed %llu (replay: MONKEY_SEED=%llu MONKEY_EVENTS=%ld)\n",
                          row_.name, i + 1, static_cast<unsigned long long>(seed_),
                          static_cast<unsigned long long>(seed_), i + 1);
            g_watchdog_armed = 1;
            ::alarm(kWatchdogSeconds);
            QElapsedTimer took;
            took.start();
            oneEvent();
            settle();
            ::alarm(0);
            g_watchdog_armed = 0;
            // For example, an event that took 12000 ms fails with "an event took 12000 ms", even
            // though it returned before the watchdog fired.
            if (took.elapsed() > kHangSeconds * 1000) fail("an event took " + std::to_string(took.elapsed()) + " ms");
            checkClosedScreens();
            checkLog();
            if (result_.ok && (i + 1) % kFinishGameEvery == 0) checkGameFinishable();
            else if (result_.ok && (i + 1) % kFinishCheckEvery == 0) checkFinishable();
            if (result_.ok) keepOnRowScreen();
        }
        // After the last event, the final problem is still checked for finishability.
        if (result_.ok) checkFinishable();
        result_.quit_requests = f_.quit_requests;
        f_.closeAll();
        return result_;
    }

private:
    // Returns a value in [0, n) by taking the generator output modulo n; n must be positive.
    long below(long n) { return static_cast<long>(rng_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Only the first failure is recorded, so the replay line names the first event that broke.
    void fail(const std::string& what) {
        if (!result_.ok) return;
        result_.ok = false;
        std::ostringstream s;
        s << row_.name << ": " << what << " at event " << result_.events << " of seed " << seed_
          << " (replay: MONKEY_SEED=" << seed_ << " MONKEY_EVENTS=" << result_.events << ")";
        result_.failure = s.str();
    }

    // Null when no screen is current or it is hidden; oneEvent then spends the event doing
    // nothing.
    QMainWindow* window() const {
        MainScreen* s = f_.context.current();
        return s && s->isVisible() ? s : nullptr;
    }

    // Records the opened screen's class name; keepOnRowScreen compares against it and resets away_
    // to zero.
    void reopen() {
        ++result_.reopened;
        MainScreen* s = row_.open(*world_);
        settle();
        if (!s || !f_.context.current()) {
            fail("the screen could not be opened");
            return;
        }
        screen_class_ = f_.context.current()->metaObject()->className();
        away_ = 0;
    }

    void keepOnRowScreen() {
        MainScreen* s = f_.context.current();
        // A hidden or missing screen is reopened at once, without waiting for the away count.
        if (!s || !s->isVisible()) {
            reopen();
            return;
        }
        if (screen_class_ == s->metaObject()->className()) away_ = 0;
        else if (++away_ > kAwayBeforeReopen) reopen();
    }

    // What the event loop does between two events, except firing timers: posted events,
    // then the deletion of closed screens. Menus left open are closed, as a click elsewhere would.
    void settle() {
        // Menus left open are closed before posted events are sent.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->close();
        QCoreApplication::sendPostedEvents();
        // Deferred deletes are requested by type, so closed screens are gone before
        // checkClosedScreens walks the top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void oneEvent() {
        // For each event, dialogs answer yes with 10% odds, and the record of dialogs shown is
        // cleared.
        f_.dialogs.answer_yes = chance(10);
        f_.dialogs.shown.clear();
        QMainWindow* w = window();
        if (!w) return;
        // Out of 1000: 0–449 clicks a control, 450–479 double-clicks one, 480–579 clicks anywhere,
        // 580–699 presses a key, 700–749 chooses a menu item, 750–998 ticks, and only 999 uses the
        // close box.
        const long roll = below(1000);
        if (roll < 450) clickControl(w, false);
        else if (roll < 480) clickControl(w, true);
        else if (roll < 580) clickAnywhere(w);
        else if (roll < 700) pressKey(w);
        else if (roll < 750) chooseMenuItem(w);
        else if (roll < 999) tick();
        else closeBox(w);
    }

    void deliverClick(QMainWindow* w, QPoint at, bool twice) {
        // childAt gives the topmost child at that window point, so the click goes to whatever lies
        // on top there; with no child, the click goes to the window.
        QWidget* hit = w->childAt(at);
        if (!hit) hit = w;
        if (insideMenuBar(hit)) return;
        const Qt::MouseButton button = chance(90) ? Qt::LeftButton : Qt::RightButton;
        const QPoint local = hit->mapFrom(w, at);
        ++result_.clicks;
        if (twice) QTest::mouseDClick(hit, button, Qt::NoModifier, local);
        else QTest::mouseClick(hit, button, Qt::NoModifier, local);
    }

    // A control at (10,20) of size 50×30 in a 400×300 window gives inWindow (10,20,50,30), and the
    // click lands at x 10–59, y 20–49. Widgets belonging to other windows, the central widget,
    // zero-sized widgets and menu-bar widgets are excluded.
    void clickControl(QMainWindow* w, bool twice) {
        std::vector<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c == w->centralWidget() || !c->isVisible() || c->width() <= 0 || c->height() <= 0) continue;
            if (insideMenuBar(c) || c->window() != w) continue;
            controls.push_back(c);
        }
        if (controls.empty()) return clickAnywhere(w);
        QWidget* c = controls[static_cast<std::size_t>(below(static_cast<long>(controls.size())))];
        const QRect inWindow = QRect(c->mapTo(w, QPoint(0, 0)), c->size()).intersected(w->rect());
        if (inWindow.isEmpty()) return clickAnywhere(w);
        const QPoint at(inWindow.left() + static_cast<int>(below(inWindow.width())),
                        inWindow.top() + static_cast<int>(below(inWindow.height())));
        ++result_.control_clicks;
        deliverClick(w, at, twice);
    }

    void clickAnywhere(QMainWindow* w) {
        deliverClick(w, QPoint(static_cast<int>(below(w->width())), static_cast<int>(below(w->height()))), false);
    }

    void pressKey(QMainWindow* w) {
        QWidget* focus = QApplication::focusWidget();
        // Keys go to the focused widget only when it belongs to this window; otherwise they go to
        // the window itself.
        QWidget* target = focus && focus->window() == w ? focus : w;
        const Qt::Key key = kKeys[below(static_cast<long>(std::size(kKeys)))];
        const Qt::KeyboardModifiers mod = chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
        ++result_.keys;
        QTest::keyClick(target, key, mod);
    }

    void chooseMenuItem(QMainWindow* w) {
        QMenuBar* bar = w->menuWidget() ? qobject_cast<QMenuBar*>(w->menuWidget()) : nullptr;
        // With no visible menu bar or no enabled item, the event becomes a tick, so the random
        // draw still does something.
        if (!bar || !bar->isVisible()) return tick();
        std::vector<QAction*> actions;
        for (QAction* top : bar->actions()) {
            if (!top->isVisible() || !top->isEnabled()) continue;
            if (top->menu()) collectActions(top->menu(), actions);
            else actions.push_back(top);
        }
        if (actions.empty()) return tick();
        ++result_.menu_choices;
        // The action is triggered directly, without opening its menu.
        actions[static_cast<std::size_t>(below(static_cast<long>(actions.size())))]->trigger();
    }

    void closeBox(QMainWindow* w) {
        ++result_.close_boxes;
        w->close();
    }

    // Moves the fake clock to the next timer due on any open window and fires every timer
    // that is due then, as the event loop would.
    void tick() {
        // QPointer lets a timer deleted by another timer's slot during this tick be seen as null
        // and skipped.
        std::vector<QPointer<QTimer>> active;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (QTimer* t : top->findChildren<QTimer*>())
                if (t->isActive()) active.emplace_back(t);
        }
        std::map<QTimer*, double> still;
        // waited_ is rebuilt from the timers active now, so timers that stopped lose their
        // accumulated wait.
        for (const auto& t : active) still[t.data()] = waited_.count(t.data()) ? waited_[t.data()] : 0.0;
        waited_ = std::move(still);
        // With no active timers, the clock still moves 0.1 s; this is not counted as a tick.
        if (active.empty()) {
            advanceClock(0.1);
            return;
        }
        // The step is the smallest remaining wait in ms, with a zero interval counted as 1. Timers
        // of 1000 ms (400 ms waited) and 250 ms (0 waited) give a step of 250: the clock advances
        // 0.25 s, the second timer fires, and the first reaches 650.
        double step = 1e9;
        for (const auto& t : active) step = std::min(step, std::max(1, t->interval()) - waited_[t.data()]);
        step = std::max(step, 1.0);
        advanceClock(step / 1000.0);
        ++result_.ticks;
        for (const auto& t : active) {
            if (!t) continue;
            double& w = waited_[t.data()];
            w += step;
            // The tolerance absorbs floating-point error; a timer stopped earlier in this tick
            // keeps its wait and does not fire.
            if (w + 1e-9 < std::max(1, t->interval()) || !t->isActive()) continue;
            w = 0;
            // A QTimerEvent carrying the timer's id is sent directly, with the gate opened only
            // for this event.
            QTimerEvent event(t->timerId());
            gate_.open = true;
            QCoreApplication::sendEvent(t.data(), &event);
            gate_.open = false;
        }
    }

    void advanceClock(double seconds) {
        f_.clock.advance(seconds);
        result_.clock_seconds += seconds;
        // Midnight comes round as it would on a real clock.
        if (f_.clock.secondsSinceMidnight() >= kDay) f_.clock.set(f_.clock.secondsSinceMidnight() - kDay);
    }

    // Once the event loop has deleted what was closed, every timer still running belongs to
    // a window on the screen: none to a window closed or hidden, none left to the program.
    void checkClosedScreens() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) continue;
            for (QTimer* t : top->findChildren<QTimer*>())
                if (t->isActive())
                    fail("timer " + t->objectName().toStdString() + " still runs on closed window " +
                         top->objectName().toStdString());
        }
        // Timers parented to the application object belong to no window, so any one that is active
        // fails the run.
        for (QTimer* t : qApp->findChildren<QTimer*>())
            if (t->isActive()) fail("timer " + t->objectName().toStdString() + " runs outside any window");
    }

    // The log only grows, and only by whole lines the readers accept.
    void checkLog() {
        // Only the file size is probed; a missing file counts as size 0, and an unchanged size
        // skips the full read.
        std::ifstream probe(log_path_, std::ios::binary | std::ios::ate);
        const auto size = probe ? static_cast<std::size_t>(probe.tellg()) : 0;
        if (size == log_bytes_.size()) return;
        const std::string now = readAll(log_path_);
        // The old contents must remain an exact prefix of the new contents.
        if (now.size() < log_bytes_.size() || now.compare(0, log_bytes_.size(), log_bytes_) != 0) {
            fail("the results log lost or changed bytes");
            return;
        }
        const std::string added = now.substr(log_bytes_.size());
        // Every append must end in CRLF.
        if (added.size() < 2 || added.compare(added.size() - 2, 2, "\r\n") != 0) {
            fail("the results log gained a line without its end: " + added);
            return;
        }
        const ResultsLog log(log_path_, log_fields_);
        std::size_t start = 0;
        // Because added ends in CRLF, find never returns npos inside this loop.
        while (start < added.size()) {
            const std::size_t end = added.find("\r\n", start);
            const std::string line = added.substr(start, end - start);
            if (!log.parseLine(line)) fail("the results log gained a line it cannot read: " + line);
            ++result_.log_lines_added;
            start = end + 2;
        }
        log_bytes_ = now;
    }

    // The world may play on to decide; any lines it writes are checked straight away.
    void checkFinishable() {
        ++result_.problems_checked;
        if (!world_->finishCurrentProblem()) fail("the problem under way could not be finished");
        settle();
        checkLog();
    }

    void checkGameFinishable() {
        ++result_.games_finished;
        if (!world_->finishCurrentGame()) fail("the game under way could not be played to its end");
        settle();
        checkLog();
    }

    // A reference: the row must outlive the Monkey.
    const MonkeyRow& row_;
    std::uint64_t seed_;
    long events_;
    std::mt19937_64 rng_;
    std::unique_ptr<MonkeyWorld> world_;
    ShellFixture& f_;
    TimerGate gate_;
    MonkeyResult result_;
    std::string log_path_;
    // The default is replaced in the constructor by the profile's field count.
    int log_fields_ = 6;
    std::string log_bytes_;
    std::string screen_class_;
    long away_ = 0;
    // Milliseconds each active timer has waited on the fake clock since it last fired.
    std::map<QTimer*, double> waited_;
};

} // namespace

// One Monkey per call, so the gate, the signal handler and the fake time are set up afresh for
// each run.
MonkeyResult runMonkey(const MonkeyRow& row, std::uint64_t seed, long events) {
    Monkey monkey(row, seed, events);
    return monkey.run();
}

} // namespace zentaro::testing
