#pragma once
// A running fendorra without windows of its own, and the moves a player makes on its game
// screen: start a problem, let the columns appear, pick a purple square.
#include "fendorra_profile.h"
#include "fendorra_screens.h"
#include "ui/boards/functions/series_form.h"
#include "player_click.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace zentaro::testing {

class FendorraFixture : public ::testing::Test {
protected:
    ShellFixture f{fendorraProfile()};

    void SetUp() override {
        registerFendorraScreens(f.context);
        fendorraProfile().apply_startup_values(f.state);
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        // Most tests play as a returning player; the demonstration tests set it again.
        f.state.first_problem_demo = false;
    }

    SeriesForm* open(int game_code, GameKind kind = GameKind::ten_problem) {
        f.state.game_code = game_code;
        chooseGameKind(f.state, kind);
        return qobject_cast<SeriesForm*>(f.context.open(ScreenId::game));
    }
    SeriesForm* current() const { return qobject_cast<SeriesForm*>(f.context.current()); }
    // After a menu reloads the screen, the old one is deleted.
    SeriesForm* settle() const {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return current();
    }

    // Sets the clock so that the next problem drawn is one `wanted` accepts.
    void clockForProblem(int game_code, const std::function<bool(const functions::FunctionProblem&)>& wanted) {
        for (int i = 0; i < 5000; ++i) {
            const double t = 36000.0 + i * 0.37;
            StdRandom r;
            r.seed(seedFromSeconds(t));
            if (wanted(functions::drawFunctionProblem(game_code, f.state.first_problem_demo, r))) {
                f.clock.set(t);
                return;
            }
        }
        ADD_FAILURE() << "no clock time draws the wanted problem";
    }

    static QWidget* startButton(SeriesForm* s) { return s->findChild<QWidget*>("start_image"); }

    // Clicks start and runs Timer1 until the problem is answerable; returns the ticks taken.
    int startAndReveal(SeriesForm* s) {
        EXPECT_TRUE(clickAt(startButton(s)));
        return reveal(s);
    }
    int reveal(SeriesForm* s) {
        int ticks = 0;
        while (ticks < 100 && s->game().revealing()) {
            f.clock.advance(0.1);
            s->onFastTick();
            ++ticks;
        }
        EXPECT_FALSE(s->game().revealing()) << "the reveal never ended";
        EXPECT_TRUE(s->game().clockRunning());
        return ticks;
    }
    // Lets `seconds` pass in tenths, with both timers ticking.
    void wait(SeriesForm* s, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            f.clock.advance(0.1);
            tick(s);
        }
    }
    static void tick(SeriesForm* s) {
        s->onFastTick();
        s->onSlowTick();
    }

    static ClickLabel* choice(SeriesForm* s, int place) {
        return s->puzzle_square[static_cast<std::size_t>(11 + place)];
    }
    static int wrongChoice(SeriesForm* s, int nth = 0) {
        int seen = 0;
        for (int place = 1; place <= 5; ++place)
            if (place != s->rightChoice() && seen++ == nth) return place;
        return 0;
    }
    static QString text(SeriesForm* s, const char* name) { return s->findChild<QLabel*>(name)->text(); }
    static bool shown(const QWidget* w) { return w && w->isVisibleTo(w->window()); }
    static bool shown(SeriesForm* s, const char* name) { return shown(s->findChild<QWidget*>(name)); }
    static QAction* action(SeriesForm* s, const char* name, const QString& caption) {
        for (QAction* a : s->findChildren<QAction*>(name))
            if (a->text() == caption) return a;
        return nullptr;
    }
};

} // namespace zentaro::testing
