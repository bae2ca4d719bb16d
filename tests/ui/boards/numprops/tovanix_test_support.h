/*
 * Sets up a tovanix shell on the tovanix profile, with Ann Lee as the player, and drives its game
 * screen directly. Every helper shares the fixture's state and fake clock. open writes the game
 * code and kind into the state before the screen opens. clockForProblem sets the clock so that the
 * next draw fits. reveal and wait advance the clock in tenths and call the screen's tick handlers
 * themselves. A test opens a screen, may set the clock, and then starts and reveals a problem
 * before answering it.
 */
#pragma once
// A running tovanix without windows of its own, and the moves a player makes on its game
// screen: start a problem, let the flask reveal it, answer.
#include "test_assets.h"
#include "ui/boards/numprops/number_prop_form.h"
#include "core/captions.h"
#include "player_click.h"
#include "shell_fixture.h"
#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace zentaro::testing {

class TovanixFixture : public ::testing::Test {
protected:
    ShellFixture f{tovanixProfile()};

    void SetUp() override {
        NumberPropForm::setWideningPauseMs(0);
        NumberPropForm::setRiddleFallbackFolder(committedRiddleFolder());
        // Registered before any open() so that ScreenId::game can be opened.
        registerTovanixScreens(f.context);
        tovanixProfile().apply_startup_values(f.state);
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
    }

    // The code and kind must be in the state before the screen is built; qobject_cast gives null
    // if the opened screen is not a NumberPropForm.
    NumberPropForm* open(int game_code, GameKind kind = GameKind::ten_problem) {
        f.state.game_code = game_code;
        chooseGameKind(f.state, kind);
        return qobject_cast<NumberPropForm*>(f.context.open(ScreenId::game));
    }
    NumberPropForm* current() const { return qobject_cast<NumberPropForm*>(f.context.current()); }

    // Sets the clock so that the next problem drawn is one the predicate accepts.
    void clockForProblem(NumberPropForm* s, const std::function<bool(const PropertiesProblem&)>& wanted) {
        // The draw being aimed at is one past the current index; earlier draws are replayed into a
        // fresh history so the probe sees the same past as the screen.
        const int next = s->game().problemIndex() + 1;
        // Tries times 0.37 s apart from 36000 s, so i = 2 probes 36000.74.
        for (int i = 0; i < 20000; ++i) {
            FakeClock probe(36000.0 + i * 0.37);
            DrawHistory history;
            for (int k = 1; k < next; ++k) {
                // Only draws the screen has recorded are replayed.
                if (k - 1 < static_cast<int>(s->drawnSoFar().size())) history.record(k, s->drawnSoFar()[static_cast<std::size_t>(k - 1)]);
            }
            StdRandom r;
            auto p = drawPropertiesProblem(f.state.game_code, next, history, s->riddles().table, r, probe);
            if (p && wanted(*p)) {
                f.clock.set(probe.secondsSinceMidnight());
                return;
            }
        }
        ADD_FAILURE() << "no clock time draws the wanted problem";
    }

    // Clicks start and runs Timer1 until the problem is answerable.
    void startAndReveal(NumberPropForm* s) {
        ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
        reveal(s);
    }
    void reveal(NumberPropForm* s, double seconds_per_tick = 0.1) {
        // Stops once the reveal ends, or after 400 ticks, which is 40 s at the default 0.1 s per
        // tick.
        for (int i = 0; i < 400 && s->game().revealing(); ++i) {
            f.clock.advance(seconds_per_tick);
            s->onFastTick();
        }
        ASSERT_FALSE(s->game().revealing()) << "the reveal never ended";
        ASSERT_TRUE(s->game().clockRunning());
    }
    // Lets `seconds` pass in tenths, with both timers ticking.
    void wait(NumberPropForm* s, double seconds) {
        // Rounds to whole ticks: 2.34 s gives 23.9, truncated to 23 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            f.clock.advance(0.1);
            s->onFastTick();
            s->onSlowTick();
        }
    }
    void tick(NumberPropForm* s) {
        s->onFastTick();
        s->onSlowTick();
    }

    static QCheckBox* box(NumberPropForm* s, const char* name) { return s->findChild<QCheckBox*>(name); }
    static QString text(NumberPropForm* s, const char* name) { return s->findChild<QLabel*>(name)->text(); }
    static bool shown(NumberPropForm* s, const char* name) {
        const QWidget* w = s->findChild<QWidget*>(name);
        return w && w->isVisibleTo(s);
    }
    static int rightSquare(NumberPropForm* s) { return s->problem()->choices.answer_position; }
    // Picks whichever of squares 1 and 2 is not the right one, so any right square other than 1
    // gives 2.
    static int wrongSquare(NumberPropForm* s) { return rightSquare(s) == 1 ? 2 : 1; }

    // Clicks every box whose property holds: the problem is solved.
    void solveProperties(NumberPropForm* s) {
        const NumberProperties& p = s->problem()->properties;
        // This order must match property_boxes: odd, even, prime, composite, square, cube.
        const bool holds[6] = {p.odd, p.even, p.prime, p.composite, p.square, p.cube};
        for (int i = 0; i < 6; ++i)
            if (holds[i]) clickAt(s->boxes().property_boxes[static_cast<std::size_t>(i)]);
    }
    void typeAnswer(NumberPropForm* s, const QString& typed) {
        s->typedEntry().answer_textbox->setFocus();
        // Cleared first so the keystrokes replace any earlier text instead of adding to it.
        s->typedEntry().answer_textbox->clear();
        QTest::keyClicks(s->typedEntry().answer_textbox, typed);
        QTest::keyClick(s->typedEntry().answer_textbox, Qt::Key_Return);
    }
};

} // namespace zentaro::testing
