/*
 * Drives the warm-up screen for tests through a ShellFixture. The constructor registers factories
 * for the game and score screens and signs in a player, and open() sets the game code and kind,
 * opens the game screen and stops both of its timers. Controls are found by object name plus an
 * optional "index" property, and a missing one throws. fast, slow and run step the fake clock and
 * call the screen's tick handlers by hand, checking screen() before each step because a tick can
 * replace the screen.
 */
#include "warmup_driver.h"

#include "player_click.h"
#include "zentaro_profile.h"

#include "ui/screens/score_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <stdexcept>

namespace zentaro::testing {

WarmupDriver::WarmupDriver() : f(zentaroProfile()) {
    f.context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* {
        // The factory yields null for codes WarmupScreen has no screen for, and open() then
        // returns that null.
        return WarmupScreen::hasScreen(c.state.game_code) ? new WarmupScreen(c) : nullptr;
    });
    f.context.has_game_screen = [](int code) { return WarmupScreen::hasScreen(code); };
    f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    f.state.player_name = "Mary Lou Smith";
    f.state.player_first_name = "Mary";
}

WarmupDriver::~WarmupDriver() = default;

WarmupScreen* WarmupDriver::open(int game_code, bool time_trial) {
    f.state.game_code = game_code;
    chooseGameKind(f.state, time_trial ? GameKind::time_trial : GameKind::ten_problem);
    f.context.open(ScreenId::game);
    WarmupScreen* s = screen();
    if (s) {
        // With the real timers stopped, only fast, slow and run drive ticks, so every run follows
        // the fake clock step by step.
        s->fastTimer()->stop();
        s->slowTimer()->stop();
    }
    return s;
}

WarmupScreen* WarmupDriver::screen() const { return qobject_cast<WarmupScreen*>(f.context.current()); }

QWidget* WarmupDriver::widget(const char* name, int index) const {
    const QString n = QString::fromLatin1(name);
    // An index of -1 takes the first child with the name; otherwise it takes the child whose
    // "index" property matches, e.g. puzzle_square 3.
    for (QWidget* w : f.context.current()->findChildren<QWidget*>(n)) {
        if (index < 0 || w->property("index").toInt() == index) return w;
    }
    // Throwing means callers never receive null from widget, label, text or shown.
    throw std::logic_error(std::string("no control named ") + name);
}

QLabel* WarmupDriver::label(const char* name, int index) const {
    auto* l = qobject_cast<QLabel*>(widget(name, index));
    if (!l) throw std::logic_error(std::string(name) + " is not a label");
    return l;
}

QString WarmupDriver::text(const char* name, int index) const {
    // The number squares are buttons; the other captions are labels.
    if (auto* b = qobject_cast<QAbstractButton*>(widget(name, index))) return b->text();
    return label(name, index)->text();
}

bool WarmupDriver::shown(const char* name, int index) const { return !widget(name, index)->isHidden(); }

void WarmupDriver::click(const char* name, int index) { clickAt(widget(name, index)); }

void WarmupDriver::fast(int ticks, bool advance) {
    for (int i = 0; i < ticks && screen(); ++i) {
        if (advance) f.clock.advance(0.07);
        screen()->onFastTick();
    }
}

void WarmupDriver::slow(int ticks, bool advance) {
    for (int i = 0; i < ticks && screen(); ++i) {
        if (advance) f.clock.advance(0.1);
        screen()->onSlowTick();
    }
}

void WarmupDriver::run(double seconds) {
    // Ticks of 10 ms: the fast clock every 70, the slow one every 100.
    for (int ms = 10; ms <= static_cast<int>(seconds * 1000 + 0.5) && screen(); ms += 10) {
        f.clock.advance(0.01);
        if (ms % 70 == 0) screen()->onFastTick();
        // screen() is checked again because the fast tick just before may have replaced the
        // screen.
        if (screen() && ms % 100 == 0) screen()->onSlowTick();
    }
}

void WarmupDriver::startProblem() {
    click("start_image");
    // Up to 400 fast ticks, 28 seconds of fake time at 0.07 s each, wait for the presentation to
    // end.
    for (int i = 0; i < 400 && screen()->board().presentation_running; ++i) fast();
    if (screen()->board().presentation_running) ADD_FAILURE() << "the presentation did not end";
}

int WarmupDriver::choiceHolding(int value) const {
    // Only squares 2 to 6 are choices; hidden squares are skipped, and the first shown square
    // whose text equals the value wins.
    for (int i = 2; i < 7; ++i)
        if (shown("puzzle_square", i) && text("puzzle_square", i).toInt() == value) return i;
    return -1;
}

int WarmupDriver::wrongChoice() const {
    for (int i = 2; i < 7; ++i)
        if (shown("puzzle_square", i) && !problem().isSolution(text("puzzle_square", i).toInt())) return i;
    return -1;
}

void WarmupDriver::answerRight() {
    const WarmupProblem& p = problem();
    if (p.game_code != kAdvancedWarmup) {
        click("puzzle_square", choiceHolding(p.correct_answer));
        return;
    }
    // Advanced problems are solved only when every distinct result has been clicked, in the order
    // the problem lists them.
    for (int k = 0; k < p.distinct_count; ++k) click("puzzle_square", choiceHolding(p.distinct_results[k]));
}

} // namespace zentaro::testing
