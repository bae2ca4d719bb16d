// The puzzle tutorial on the fake clock: what each tick reveals and which cue it plays,
// its buttons, and its ways out (Play!!!, Skip, the close box) at any moment.
#include "keyboard_player.h"
#include "lesson_language_checks.h"
#include "player_click.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include "ui/screens/game_menus.h"
#include "ui/kit/ui_helpers.h"
#include "tutorials/puzzle_tutorial.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

class PuzzleTutorialTest : public ::testing::Test {
protected:
    PuzzleTutorialTest() : f(zentaroProfile()) {
        f.context.setFactory(ScreenId::puzzle_tutorial, [](ShellContext& c) { return new PuzzleTutorial(c); });
        f.context.setFactory(ScreenId::game, [](ShellContext& c) { return new StubGameScreen(c); });
        f.context.has_game_screen = [](int code) { return code >= 1 && code <= 12; };
    }
    PuzzleTutorial* openTutorial() {
        tutorial = static_cast<PuzzleTutorial*>(f.context.open(ScreenId::puzzle_tutorial));
        tutorial->timer()->stop();
        return tutorial;
    }
    QWidget* widget(const char* name, int index = -1) const {
        for (QWidget* w : tutorial->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (index < 0 || w->property("index").toInt() == index) return w;
        ADD_FAILURE() << "no control " << name << ' ' << index;
        return tutorial;
    }
    QPushButton* button(const char* name) const { return tutorial->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tutorial->onTick();
    }
    // Runs the lesson to the point where `phase` (0 introduction .. 3 second step) has just begun.
    void startPhase(int phase) {
        if (phase >= 1) {
            ticks(40);
            clickAt(button("ok_button"));
        }
        if (phase >= 2) {
            ticks(105);
            clickAt(button("first_step_button"));
        }
        if (phase >= 3) {
            ticks(59);
            clickAt(button("second_step_button"));
        }
    }

    ShellFixture f;
    QPointer<PuzzleTutorial> tutorial;
};

struct Reveal {
    int phase;
    int tick;  // the script's counter before the tick
    const char* name;
    int index;
    Cue cue;
};
const Reveal kReveals[] = {
    {0, 9, "instructions_description", -1, Cue::laser},
    {0, 39, "ok_button", -1, Cue::laser},
    {1, 14, "sample_problem_label", -1, Cue::laser},
    {1, 29, "puzzle_square", 0, Cue::pop},
    {1, 30, "puzzle_square", 1, Cue::pop},
    {1, 31, "puzzle_square", 2, Cue::pop},
    {1, 32, "sample_problem_equal_sign", -1, Cue::type},
    {1, 33, "answer_square", -1, Cue::pop},
    {1, 53, "solution_label", -1, Cue::laser},
    {1, 68, "Label4", -1, Cue::laser},
    {1, 104, "first_step_button", -1, Cue::laser},
    {2, 14, "step_one_label", -1, Cue::laser},
    {2, 15, "puzzle_square", 3, Cue::pop},
    {2, 15, "Line2", 0, Cue::pop},
    {2, 17, "first_step_minus_sign", -1, Cue::type},
    {2, 19, "puzzle_square", 4, Cue::pop},
    {2, 19, "Line2", 1, Cue::pop},
    {2, 21, "first_step_equal_sign", -1, Cue::type},
    {2, 23, "puzzle_square", 5, Cue::pop},
    {2, 38, "Label5", -1, Cue::laser},
    {2, 58, "second_step_button", -1, Cue::laser},
    {3, 14, "step_two_label", -1, Cue::laser},
    {3, 15, "puzzle_square", 6, Cue::pop},
    {3, 15, "Line2", 2, Cue::pop},
    {3, 17, "second_step_plus_sign", -1, Cue::type},
    {3, 19, "puzzle_square", 7, Cue::pop},
    {3, 19, "Line2", 3, Cue::pop},
    {3, 21, "second_step_equal_sign", -1, Cue::type},
    {3, 23, "second_step_answer_square", -1, Cue::pop},
    {3, 39, "play_button", -1, Cue::laser},
};

// Each element appears on its tick and not one tick earlier, with its cue; with sound off the
// timing is the same and nothing is heard.
TEST_F(PuzzleTutorialTest, TimelineAtItsKeyTicks) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        f.state.sound_on = sound;
        f.output.played.clear();
        openTutorial();
        EXPECT_TRUE(widget("instructions_label")->isVisible());
        EXPECT_TRUE(button("skip_ommand")->isVisible());
        EXPECT_EQ(f.output.played, sound ? std::vector<Cue>{Cue::laser} : std::vector<Cue>{});
        for (int phase = 0; phase <= 3; ++phase) {
            startPhase(phase);
            int done = 0;  // ticks of this phase so far
            for (const Reveal& r : kReveals) {
                if (r.phase != phase) continue;
                SCOPED_TRACE(std::string(r.name) + " at tick " + std::to_string(r.tick));
                if (r.tick + 1 == done) {  // revealed by the same tick as the row before
                    EXPECT_TRUE(widget(r.name, r.index)->isVisible());
                    continue;
                }
                ticks(r.tick - done);
                done = r.tick;
                EXPECT_FALSE(widget(r.name, r.index)->isVisible());
                const std::size_t heard = f.output.played.size();
                ticks(1);
                ++done;
                EXPECT_TRUE(widget(r.name, r.index)->isVisible());
                if (sound) {
                    EXPECT_EQ(f.output.played.back(), r.cue);
                } else {
                    EXPECT_EQ(f.output.played.size(), heard);
                }
            }
            if (phase < 3) {
                // Back to the start of the lesson for the next phase.
                f.closeAll();
                openTutorial();
            }
        }
        f.closeAll();
    }
}

// "Show Me The First Step" comes 10.5 seconds (105 ticks) after "Continue".
TEST_F(PuzzleTutorialTest, FirstStepButtonTenAndAHalfSecondsAfterContinue) {
    openTutorial();
    ticks(40);
    clickAt(button("ok_button"));
    EXPECT_FALSE(button("ok_button")->isVisible());
    int n = 0;
    while (!button("first_step_button")->isVisible() && n < 200) {
        tutorial->onTick();
        ++n;
    }
    EXPECT_EQ(n, 105);
}

// The buttons hide what they replace; a used number turns red (first step) or magenta
// (second step) on cyan with the grey picture behind it.
TEST_F(PuzzleTutorialTest, ButtonsAndUsedNumbers) {
    openTutorial();
    startPhase(2);
    EXPECT_FALSE(widget("Label4")->isVisible());
    EXPECT_FALSE(button("first_step_button")->isVisible());
    ticks(24);
    auto* used = static_cast<QLabel*>(widget("puzzle_square", 0));
    EXPECT_EQ(textColour(used), QColor(255, 0, 0));
    EXPECT_EQ(used->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(static_cast<QLabel*>(widget("puzzle_square", 3))->palette().color(QPalette::Window),
              QColor(0, 220, 220));
    ticks(35);
    EXPECT_TRUE(button("second_step_button")->hasFocus() || !QApplication::focusWidget());
    clickAt(button("second_step_button"));
    EXPECT_FALSE(widget("Label5")->isVisible());
    EXPECT_FALSE(button("second_step_button")->isVisible());
    ticks(40);
    for (int index : {2, 5}) {
        auto* l = static_cast<QLabel*>(widget("puzzle_square", index));
        EXPECT_EQ(textColour(l), QColor(255, 0, 255)) << index;
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0, 255, 255)) << index;
    }
    EXPECT_EQ(static_cast<QLabel*>(widget("puzzle_square", 7))->text(), "1");
    EXPECT_EQ(static_cast<QLabel*>(widget("second_step_answer_square"))->text(), "6");
    EXPECT_EQ(static_cast<QLabel*>(widget("Label4"))->text(),
              "The green squares are the numbers used to solve the problem.  In this case, you must figure out how "
              "to use 4, 3, and 5 to get 6.  The solution is 4 - 3 = 1; 1 + 5 = 6.  Therefore, the first step in "
              "solving the problem is 4 - 3 = 1.  In the game, you would click on 4, then minus, then 3.");
    EXPECT_EQ(static_cast<QLabel*>(widget("Label5"))->text(),
              "Now, using the remaining green squares, you must solve the problem.\nDo you see the answer?");
}

// By keys: each button the lesson shows takes the focus, and once pressed it leaves the focus
// with nothing, so Enter pressed twice (or during the animations) never presses Skip.
TEST_F(PuzzleTutorialTest, EnterTwiceNeverSkipsTheLesson) {
    openTutorial();
    QApplication::setActiveWindow(tutorial);
    struct Step {
        int ticks;
        const char* button;
    };
    const Step steps[] = {{40, "ok_button"}, {105, "first_step_button"}, {59, "second_step_button"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        ticks(step.ticks);
        ASSERT_EQ(tutorial->focusWidget(), button(step.button));
        pressKey(tutorial, Qt::Key_Return);
        EXPECT_FALSE(button(step.button)->isVisible()) << "Enter did not press it";
        EXPECT_NE(tutorial->focusWidget(), button("skip_ommand"));
        pressKey(tutorial, Qt::Key_Return);
        // And during the animation that follows.
        for (int i = 0; i < 12; ++i) {
            ticks(2);
            pressKey(tutorial, Qt::Key_Return);
        }
        ASSERT_EQ(f.context.current(), tutorial.data()) << "a second Enter skipped the lesson";
    }
    ticks(40);
    EXPECT_EQ(tutorial->focusWidget(), button("play_button"));
    // Skip stays in reach of Tab.
    EXPECT_TRUE(tabTo(tutorial, button("skip_ommand")));
}

// A screen reader's press on a lesson button does what its click does; F1 lists the keys in
// the lesson's own words.
TEST_F(PuzzleTutorialTest, AScreenReadersPressGoesOnAsAClickDoes) {
    openTutorial();
    EXPECT_EQ(tutorial->keyMap().text(),
              "Tab / Shift+Tab: move to the next / previous control\n"
              "Space or Enter: press the control that has the focus ring\n"
              "F1: show these keys\n"
              "Enter: the button the lesson shows: Continue, Show Me The First Step, Play!!!");
    ticks(40);
    f.output.played.clear();
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(button("ok_button"));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->actionInterface(), nullptr);
    EXPECT_EQ(ok->text(QAccessible::Name), "Continue");
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!button("ok_button")->isVisible());
    EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::click});
    // The sample runs on, as after a click: its first line shows on its tick.
    ticks(15);
    EXPECT_TRUE(widget("sample_problem_label")->isVisible());
}

// Skip at any moment, and Play!!! at the end: the three-number game at level 1, the lesson
// marked as seen, its clock stopped and the lesson gone.
TEST_F(PuzzleTutorialTest, SkipOrPlayAtAnyMomentStartsLevelOne) {
    const struct { int phase; int extra_ticks; const char* button; } cases[] = {
        {0, 5, "skip_ommand"}, {1, 31, "skip_ommand"}, {2, 20, "skip_ommand"},
        {3, 16, "skip_ommand"}, {3, 60, "skip_ommand"}, {3, 40, "play_button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " " + c.button);
        f.state.puzzle_instructions_seen = false;
        f.state.game_code = 7;
        f.state.trial_seconds = 240;
        openTutorial();
        startPhase(c.phase);
        ticks(c.extra_ticks);
        tutorial->timer()->start();  // as in the program, so that stopping it can be seen
        QPointer<QTimer> timer = tutorial->timer();
        f.output.played.clear();
        clickAt(button(c.button));
        EXPECT_EQ(f.context.current()->objectName(), "stub_game_screen");
        EXPECT_EQ(f.state.game_code, 1);
        EXPECT_EQ(f.state.trial_seconds, 150);
        EXPECT_TRUE(f.state.puzzle_instructions_seen);
        EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::click});
        EXPECT_TRUE(!timer || !timer->isActive());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tutorial.isNull());
        EXPECT_EQ(f.quit_requests, 0);
        f.closeAll();
    }
    // Seen: the next level choice goes straight to the game.
    f.state.game_code = 2;
    routeToLevel(f.context);
    EXPECT_EQ(f.context.current()->objectName(), "stub_game_screen");
}

// Clicks everywhere on the window at every moment of the lesson, Skip's corner aside: only
// shown buttons react, the lesson runs to its end, and Play!!! leaves it.
TEST_F(PuzzleTutorialTest, ClicksAnywhereDuringTheTimeline) {
    openTutorial();
    const QRect skip = button("skip_ommand")->geometry();
    for (int tick = 0; tick < 400 && tutorial; ++tick) {
        tutorial->onTick();
        for (int x = 20; x < tutorial->width() && tutorial; x += 60)
            for (int y = 20; y < tutorial->height() && tutorial; y += 40)
                if (!skip.adjusted(-4, -4, 4, 4).contains(x, y)) clickWindowAt(tutorial, {x, y});
    }
    EXPECT_EQ(f.context.current()->objectName(), "stub_game_screen");
    EXPECT_EQ(f.quit_requests, 0);
}

// The close box ends the program and leaves no clock running on the closed lesson.
TEST_F(PuzzleTutorialTest, CloseBoxEndsTheProgram) {
    openTutorial();
    tutorial->timer()->start();
    QPointer<QTimer> timer = tutorial->timer();
    tutorial->close();
    EXPECT_EQ(f.quit_requests, 1);
    EXPECT_TRUE(!timer || !timer->isActive());
}

// Opened in front of a screen (the Help menu), Play!!! goes back to that screen, which takes
// input again, and keeps its game and level.
TEST_F(PuzzleTutorialTest, FromTheHelpMenuBackToTheScreenBehind) {
    for (const char* way : {"play_button", "skip_ommand"}) {
        SCOPED_TRACE(way);
        f.state.game_code = 6;
        f.state.trial_seconds = 240;
        MainScreen* game = f.context.open(ScreenId::game);
        tutorial = static_cast<PuzzleTutorial*>(f.context.openInFront(ScreenId::puzzle_tutorial));
        tutorial->timer()->stop();
        EXPECT_FALSE(game->isEnabled());
        EXPECT_EQ(f.context.screenBehind(), game);
        startPhase(3);
        ticks(40);
        clickAt(button(way));
        EXPECT_EQ(f.context.current(), game);
        EXPECT_TRUE(game->isEnabled());
        EXPECT_EQ(f.state.game_code, 6);
        EXPECT_EQ(f.state.trial_seconds, 240);
        EXPECT_TRUE(f.state.puzzle_instructions_seen);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tutorial.isNull());
        f.closeAll();
    }
}

class PuzzleTutorialInLanguage : public PuzzleTutorialTest, public ::testing::WithParamInterface<const char*> {};

// In each language every shown caption of the lesson fits its box, at each of its parts; under
// the pseudo-language every text comes from the catalogue.
TEST_P(PuzzleTutorialInLanguage, EveryPartIsTranslatedAndFits) {
    const std::string code = GetParam();
    ScopedLanguage language(code);
    openTutorial();
    // Each stage's button of the lesson, clicked once the stage before has shown it.
    const struct { const char* part; int ticks; const char* then; } parts[] = {
        {"introduction", 40, "ok_button"},
        {"sample", 105, "first_step_button"},
        {"first step", 59, "second_step_button"},
        {"second step", 40, nullptr},
    };
    for (const auto& p : parts) {
        ticks(p.ticks);
        const QStringList cut = cutCaptions(tutorial);
        EXPECT_TRUE(cut.isEmpty()) << p.part << ":\n" << cut.join(u'\n').toStdString();
        if (code == "pseudo") {
            const QStringList untranslated = untranslatedLessonTexts(tutorial);
            EXPECT_TRUE(untranslated.isEmpty()) << p.part << ":\n" << untranslated.join(u'\n').toStdString();
        }
        if (p.then) clickAt(button(p.then));
    }
    EXPECT_FALSE(button("play_button")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Languages, PuzzleTutorialInLanguage, ::testing::Values("pseudo", "de", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
