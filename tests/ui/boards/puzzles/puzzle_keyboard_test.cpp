// The puzzle screens played with the keyboard alone: the same game as by mouse (same
// seed, same clock) gives the same scores and the same line in the results log.
#include "puzzle_driver.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/focus_ring.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace zentaro::testing {
namespace {

// A key as the keyboard sends it: to the widget with the focus (or the window).
void key(PuzzleDriver& d, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : d.screen(), static_cast<Qt::Key>(k), mods);
}

void typeNumber(PuzzleDriver& d, int value) {
    for (QChar c : QString::number(value)) key(d, Qt::Key_0 + c.digitValue());
    // A number that begins a longer one on the board waits for a pause; Enter takes it now.
    if (auto* t = d.screen()->findChild<QTimer*>(QStringLiteral("digit_timer")); t && t->isActive())
        key(d, Qt::Key_Return);
}

int valueOf(PuzzleDriver& d, int source) { return static_cast<QLabel*>(d.source(source))->text().toInt(); }

constexpr int kOperationKeys[4] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_X, Qt::Key_Slash};

void enterStepByKeys(PuzzleDriver& d, const PlannedStep& step) {
    const int first = valueOf(d, step.first);
    const int second = valueOf(d, step.second);
    typeNumber(d, first);
    d.tickUntil([&] { return !d.moving(); });
    key(d, kOperationKeys[step.op - 1]);
    typeNumber(d, second);
    d.tickUntil([&] { return !d.moving(); });
}

void startByKeys(PuzzleDriver& d) {
    key(d, Qt::Key_Return);
    for (int i = 0; i < 400 && d.screen() && !d.game().score().clock_running; ++i) d.fast();
    ASSERT_TRUE(d.game().score().clock_running);
}

void finishByKeys(PuzzleDriver& d) {
    if (d.game().problem().no_solution_problem) {
        key(d, Qt::Key_U);
        return;
    }
    for (const PlannedStep& step : recordedWay(d.game().problem())) enterStepByKeys(d, step);
    if (d.screen()->table().replay && d.game().replayPlan() && !d.screen()->steps().wrong_answer_given) {
        for (int i = 0; i < 2; ++i) {
            key(d, Qt::Key_Return);  // SEE THIRD STEP, then SEE FOURTH STEP
            for (int t = 0; t < 20 && d.game().replayStage().has_value(); ++t) d.slow(1, false);
        }
    }
}

struct KeyGame {
    const char* name;
    int game_code;
};

class KeyboardOnlyGame : public ::testing::TestWithParam<KeyGame> {};

// Ten problems from "start" to "show scores" with keys only; the scores and the log line
// are those of the same game clicked by mouse.
TEST_P(KeyboardOnlyGame, SameResultAsTheMouse) {
    const KeyGame& c = GetParam();
    std::string mouseLog;
    int mouseTotal = 0;
    {
        PuzzleDriver m;
        m.open(c.game_code);
        for (int n = 1; n <= 10; ++n) {
            m.startProblem();
            m.finish();
        }
        mouseTotal = m.game().score().total;
        mouseLog = m.f.readLog();
    }

    PuzzleDriver d;
    PuzzleScreen* s = d.open(c.game_code);
    ASSERT_NE(s, nullptr);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // The big button has the focus, and the ring shows it, before any key.
    EXPECT_EQ(QApplication::focusWidget(), d.widget("start_image"));
    ASSERT_NE(FocusRing::of(s), nullptr);
    EXPECT_TRUE(FocusRing::of(s)->isVisible());
    EXPECT_EQ(FocusRing::of(s)->target(), d.widget("start_image"));

    for (int n = 1; n <= 10; ++n) {
        startByKeys(d);
        // The first available number has the focus once the problem is on the clock.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        finishByKeys(d);
        ASSERT_TRUE(d.shown("start_image")) << "problem " << n;
        EXPECT_EQ(QApplication::focusWidget(), d.widget("start_image")) << "problem " << n;
    }
    // In the run's language: this game is also played by keys in Spanish.
    EXPECT_EQ(d.text("start_image"), QCoreApplication::translate("PuzzleBoardTexts", "show scores"));
    EXPECT_EQ(d.game().score().total, mouseTotal);
    EXPECT_EQ(d.f.readLog(), mouseLog);
    EXPECT_FALSE(mouseLog.empty());
    key(d, Qt::Key_Return);
    ASSERT_NE(d.f.context.current(), nullptr);
    EXPECT_EQ(d.f.context.current()->objectName(), "show_scores_form");
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardOnlyGame,
                         ::testing::Values(KeyGame{"threeDM_level3", 3}, KeyGame{"threeD4_level1", 5},
                                           KeyGame{"threeDS_level2", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

class PuzzleKeys : public ::testing::Test {
protected:
    void SetUp() override {
        s = d.open(1);
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        startByKeys(d);
    }
    PuzzleDriver d;
    PuzzleScreen* s = nullptr;
};

// A key refused is refused as the click is: a digit for a used number plays the error cue
// and shows (and announces) the same message as a click on it.
TEST_F(PuzzleKeys, UsedNumberRefusedLikeAClick) {
    const int first = valueOf(d, 0);
    typeNumber(d, first);
    d.tickUntil([&] { return !d.moving(); });
    d.f.output.played.clear();
    typeNumber(d, first == valueOf(d, 1) || first == valueOf(d, 2) ? 999 : first);
    if (first == valueOf(d, 1) || first == valueOf(d, 2)) GTEST_SKIP() << "a repeated number";
    ASSERT_FALSE(d.f.output.played.empty());
    EXPECT_EQ(d.f.output.played.back(), Cue::error);
    EXPECT_EQ(d.text("instruction_label"), "Please click on one of the black operation squares below.");
    EXPECT_EQ(lastAnnouncement(s), "Please click on one of the black operation squares below.");
}

// Arrows move between the numbers, Space picks the focused one, Backspace erases it.
TEST_F(PuzzleKeys, ArrowsSpaceAndBackspace) {
    key(d, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), d.source(1));
    key(d, Qt::Key_Left);
    key(d, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), d.source(2));
    key(d, Qt::Key_Space);
    d.tickUntil([&] { return !d.moving(); });
    EXPECT_EQ(d.screen()->steps().row(1).first.source, 2);
    EXPECT_EQ(d.text("instruction_label"), "Now select plus, minus, times, or divides.");
    ASSERT_TRUE(d.shown("erase_image"));
    key(d, Qt::Key_Backspace);
    EXPECT_FALSE(d.shown("erase_image"));
    EXPECT_EQ(d.screen()->steps().row(1).first.source, -1);
}

// What a screen reader finds on the board: named numbers and target, operation choices
// as push buttons whose press action picks them.
TEST_F(PuzzleKeys, NamesAndPressActions) {
    const QString v0 = d.text("puzzle_square", 0);
    QAccessibleInterface* square = accessibleOf(d.source(0));
    EXPECT_EQ(square->role(), QAccessible::Button);
    EXPECT_EQ(square->text(QAccessible::Name), v0 + ", available");
    EXPECT_EQ(accessibleOf(d.widget("answer_square"))->text(QAccessible::Name),
              "target " + d.text("answer_square"));
    square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    d.tickUntil([&] { return !d.moving(); });
    EXPECT_EQ(square->text(QAccessible::Name), v0 + ", used");
    QAccessibleInterface* times = accessibleOf(d.widget("TIMES_OPERATION_LABEL"));
    EXPECT_EQ(times->role(), QAccessible::Button);
    EXPECT_EQ(times->text(QAccessible::Name), "times");
    times->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(d.shown("first_step_operation_times"));
    EXPECT_EQ(accessibleOf(d.widget("erase_image"))->text(QAccessible::Name), "Erase Entry");
}

// A screen reader hears the problem (its numbers and target) when it is out, each step's
// result, then "Correct!" with the problem's score and the total; Tab reaches the target
// first.
TEST_F(PuzzleKeys, ProblemStepsAndVerdictAreAnnounced) {
    const QString problem = QStringLiteral("Problem 1 of 10. Numbers %1, %2, %3. Target %4.")
                                .arg(valueOf(d, 0))
                                .arg(valueOf(d, 1))
                                .arg(valueOf(d, 2))
                                .arg(d.text("answer_square"));
    EXPECT_EQ(recentAnnouncements(s).count(problem), 1) << recentAnnouncements(s).join('|').toStdString();
    d.source(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), d.widget("answer_square"));
    EXPECT_EQ(accessibleOf(d.widget("answer_square"))->text(QAccessible::Name), "target " + d.text("answer_square"));

    const int before = announcementCount(s);
    finishByKeys(d);
    const QStringList said = recentAnnouncements(s);
    const QRegularExpression stepLine(QStringLiteral("^\\d+ (plus|minus|times|divided by) \\d+ equals \\d+\\.$"));
    EXPECT_EQ(said.filter(stepLine).size(), 2) << said.join('|').toStdString();
    EXPECT_EQ(said.last(), QStringLiteral("Correct! %1. %2.")
                               .arg(d.text("score_label").simplified(), d.text("total_game_score_label").simplified()));
    EXPECT_TRUE(said.last().contains(QStringLiteral("Total Score")));
    EXPECT_GT(announcementCount(s), before);
}

// A picture button as a screen reader meets it: one push button named by its caption,
// alone in the tree with that name, whose press action (Qt's, landing a moment later) does
// what a click does.
void readerPress(PuzzleDriver& d, const char* name, const QString& spoken) {
    auto* button = qobject_cast<QAbstractButton*>(d.widget(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible()) << name;
    QAccessibleInterface* a = accessibleOf(button);
    EXPECT_EQ(a->role(), QAccessible::Button) << name;
    EXPECT_EQ(a->text(QAccessible::Name), spoken) << name;
    int named = 0;
    for (QWidget* w : d.screen()->findChildren<QWidget*>()) {
        QAccessibleInterface* each = accessibleOf(w);
        if (w->isVisible() && each && each->text(QAccessible::Name) == spoken) ++named;
    }
    EXPECT_EQ(named, 1) << name << " is read more than once";
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    for (int i = 0; i < 100 && button->isDown(); ++i) QTest::qWait(10);
}

// Through a five-number game: start, SEE HINT, Erase Entry, SEE THIRD STEP, SEE FOURTH STEP
// and Next Problem, each pressed by a screen reader.
TEST(PuzzleReader, PictureButtonsArePressedLikeClicks) {
    PuzzleDriver d;
    d.f.state.hint_delay = 5;
    d.open(11);
    readerPress(d, "start_image", "start");
    EXPECT_FALSE(d.shown("start_image"));
    ASSERT_TRUE(d.tickUntil([&] { return d.game().score().clock_running; }, 400));

    d.f.clock.set(d.game().score().problem_start + 5.05);
    d.fast(1, false);
    EXPECT_FALSE(d.shown("HINT_LABEL"));
    readerPress(d, "SHOW_FIRST_HINT_IMAGE", "SEE HINT");
    EXPECT_TRUE(d.shown("HINT_LABEL"));
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));

    const auto way = recordedWay(d.game().problem());
    ASSERT_GE(way.size(), 2u);
    d.pick(way[0].first);
    d.tickUntil([&] { return !d.moving(); });
    readerPress(d, "erase_image", "Erase Entry");
    EXPECT_EQ(d.screen()->steps().row(1).first.source, -1);
    EXPECT_FALSE(d.shown("erase_image"));

    d.enterStep(way[0]);
    d.enterStep(way[1]);
    readerPress(d, "SHOW_STEPS_3_AND_4_IMAGE", "SEE THIRD STEP");
    EXPECT_EQ(d.text("SHOW_STEPS_3_AND_4_IMAGE"), "SEE FOURTH STEP ");
    for (int t = 0; t < 20 && !d.shown("SHOW_STEPS_3_AND_4_IMAGE"); ++t) d.slow(1, false);
    readerPress(d, "SHOW_STEPS_3_AND_4_IMAGE", "SEE FOURTH STEP");
    for (int t = 0; t < 20 && !d.shown("start_image"); ++t) d.slow(1, false);
    EXPECT_TRUE(d.shown("FOURTH_STEP_ANSWER_LABEL"));
    readerPress(d, "start_image", "Next Problem");
    EXPECT_EQ(d.f.state.problem_number, 2);
    EXPECT_FALSE(d.shown("start_image"));
}

// UNSOLVABLE pressed by a screen reader is judged as a click on it is: right on a problem
// without a solution.
TEST(PuzzleReader, ClaimIsPressedLikeAClick) {
    PuzzleDriver d;
    d.open(3);
    d.startProblem();
    for (int i = 0; i < 9 && !d.game().problem().no_solution_problem; ++i) {
        d.finish();
        d.startProblem();
    }
    ASSERT_TRUE(d.game().problem().no_solution_problem);
    ASSERT_TRUE(d.game().score().clock_running);
    d.f.output.played.clear();
    readerPress(d, "no_solution_image", "UNSOLVABLE");
    EXPECT_FALSE(d.shown("no_solution_image"));
    const auto& played = d.f.output.played;
    EXPECT_NE(std::find(played.begin(), played.end(), Cue::tada), played.end());
    EXPECT_FALSE(d.game().score().clock_running);
    EXPECT_TRUE(d.shown("start_image"));
}

} // namespace
} // namespace zentaro::testing
