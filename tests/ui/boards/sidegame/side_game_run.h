#pragma once
// One run of a side program (tovanix or fendorra) in its own working folder, signed in and
// played by one kind of input, from the title to the score screen. The keyboard-play tests
// play the same game by keys and by mouse on two runs and compare what each left.
//
//   const auto [mouse, keys] = SideGameRun<SeriesForm>::mouseAndKeys(
//       fendorraProfile(), registerFendorraScreens, 100, [](SideGameRun<SeriesForm>& run) {
//           run.signInNew(QStringLiteral("Eve Gold"));
//           return run.playTen([](SideGameRun<SeriesForm>& run, int i) { /* answer problem i */ });
//       });
#include "keyboard_player.h"
#include "player_click.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace zentaro::testing {

template <class Form>
class SideGameRun {
public:
    using Answer = std::function<void(SideGameRun&, int)>;

    // `max_reveal_ticks`: Timer1 ticks a reveal may take before the test calls it stuck.
    SideGameRun(Input input, const ProgramProfile& profile, void (*register_screens)(ShellContext&),
                int max_reveal_ticks)
        : f(profile), input_(input), max_reveal_ticks_(max_reveal_ticks) {
        register_screens(f.context);
        profile.apply_startup_values(f.state);
    }

    ShellFixture f;

    QWidget* window() const { return f.context.current(); }
    Form* game() const { return qobject_cast<Form*>(f.context.current()); }
    bool keys() const { return input_ == Input::keyboard; }
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Any key passes the title.
    void startUp() {
        f.context.open(ScreenId::startup);
        pressKey(window(), Qt::Key_Space);
        settle();
        ASSERT_EQ(window()->objectName(), QStringLiteral("name_form"));
    }

    // A new player types a name; the keyboard confirms with Enter, the mouse with OK.
    void signInNew(const QString& name) {
        startUp();
        typeText(window(), name);
        if (keys()) pressKey(window(), Qt::Key_Return);
        else ASSERT_TRUE(clickAt(window()->template findChild<QWidget*>("ok_button")));
        settle();
        ASSERT_NE(game(), nullptr) << "signed in to " << window()->objectName().toStdString();
    }

    // A returning player picks the name from the list: Tab to it and Enter, or a click on the
    // name where the list shows it, then OK.
    void signInReturning(const QString& name) {
        startUp();
        auto* list = window()->template findChild<QListWidget*>("player_name_list");
        ASSERT_NE(list, nullptr);
        if (keys()) {
            ASSERT_TRUE(tabTo(window(), list));
            if (!list->currentItem()) pressKey(window(), Qt::Key_Down);
            ASSERT_EQ(list->currentItem()->text(), name);
            pressKey(window(), Qt::Key_Return);
        } else {
            QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
            ASSERT_NE(item, nullptr);
            const QPoint at = list->viewport()->mapTo(window(), list->visualItemRect(item).center());
            clickWindowAt(window(), at);
            ASSERT_TRUE(clickAt(window()->template findChild<QWidget*>("ok_button")));
        }
        settle();
        EXPECT_NE(game(), nullptr) << "signed in to " << window()->objectName().toStdString();
    }

    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            f.clock.advance(0.1);
            game()->onFastTick();
            game()->onSlowTick();
        }
    }

    // The big button: Enter for the keyboard (the button has the focus), a click for the mouse.
    void pressStart() {
        Form* s = game();
        QWidget* start = s->template findChild<QWidget*>("start_image");
        if (keys()) {
            EXPECT_EQ(s->focusWidget(), start) << "the big button has the focus";
            pressKey(s, Qt::Key_Return);
        } else {
            ASSERT_TRUE(clickAt(start));
        }
    }

    void reveal() {
        Form* s = game();
        for (int i = 0; i < max_reveal_ticks_ && s->game().revealing(); ++i) {
            f.clock.advance(0.1);
            s->onFastTick();
        }
        ASSERT_TRUE(s->game().clockRunning());
    }

    // Ten problems: start, reveal, `answer` plays problem i; then "show scores". What the game
    // left: its score, log, cues and beeps, and the screen it went on to.
    GameResult playTen(const Answer& answer) {
        GameResult r;
        for (int i = 1; i <= 10; ++i) {
            pressStart();
            reveal();
            answer(*this, i);
            for (int t = 0; t < 5 && !game()->startButton().shown(); ++t) wait(0.1);
            EXPECT_TRUE(game()->startButton().shown()) << "problem " << i << " did not close";
        }
        Form* s = game();
        // In the run's language: the keyboard game is also played in Spanish.
        EXPECT_EQ(s->startButton().caption(), QCoreApplication::translate("zentaro::SideGameScreen", "show scores"));
        r.total_score = s->game().totalScore();
        r.beeps = s->controller().beeps();
        pressStart();
        settle();
        r.log = f.readLog();
        r.cues = f.output.played;
        r.screen_after = window()->objectName();
        return r;
    }

    // Plays the same game by mouse and then by keys (`play` signs in and plays one run);
    // the keyboard game must leave what the mouse game left. Returns {mouse, keys}.
    static std::pair<GameResult, GameResult> mouseAndKeys(const ProgramProfile& profile,
                                                          void (*register_screens)(ShellContext&),
                                                          int max_reveal_ticks,
                                                          const std::function<GameResult(SideGameRun&)>& play) {
        GameResult results[2];
        for (Input input : {Input::mouse, Input::keyboard}) {
            SideGameRun run(input, profile, register_screens, max_reveal_ticks);
            results[input == Input::keyboard] = play(run);
            if (::testing::Test::HasFatalFailure()) break;
        }
        const GameResult& mouse = results[0];
        const GameResult& keys = results[1];
        EXPECT_EQ(keys.screen_after, QStringLiteral("show_scores_form"));
        EXPECT_EQ(keys.log, mouse.log);
        EXPECT_EQ(keys.total_score, mouse.total_score);
        EXPECT_EQ(keys.cues, mouse.cues);
        EXPECT_EQ(keys.beeps, mouse.beeps);
        return {mouse, keys};
    }

private:
    Input input_;
    int max_reveal_ticks_;
};

} // namespace zentaro::testing
