// The warm-up screen played with the keyboard alone gives the game the mouse gives.
#include "warmup_driver.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/focus_ring.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace zentaro::testing {
namespace {

void key(WarmupDriver& d, int k) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : d.screen(), static_cast<Qt::Key>(k));
}

// The digit key of the choice at `square` (2..6 are choices 1..5).
int choiceKey(int square) { return Qt::Key_1 + square - 2; }

enum class Input { mouse, keys };

// Ten problems, each first answered wrong once and then right, then "show scores".
std::string playGame(WarmupDriver& d, int game_code, Input input) {
    WarmupScreen* s = d.open(game_code);
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    for (int n = 1; n <= 10; ++n) {
        if (input == Input::mouse) {
            d.startProblem();
        } else {
            EXPECT_EQ(QApplication::focusWidget(), d.widget("start_image")) << "problem " << n;
            key(d, Qt::Key_Return);
            for (int i = 0; i < 400 && d.board().presentation_running; ++i) d.fast();
            d.fast(1, false);
        }
        const int wrong = d.wrongChoice();
        if (wrong >= 0) {
            if (input == Input::mouse) d.click("puzzle_square", wrong);
            else key(d, choiceKey(wrong));
        }
        if (input == Input::mouse) {
            d.answerRight();
        } else {
            const WarmupProblem& p = d.problem();
            if (p.game_code != kAdvancedWarmup) key(d, choiceKey(d.choiceHolding(p.correct_answer)));
            else
                for (int k = 0; k < p.distinct_count; ++k) key(d, choiceKey(d.choiceHolding(p.distinct_results[k])));
        }
        d.fast(1, false);
    }
    return d.f.readLog();
}

class WarmupKeyboardGame : public ::testing::TestWithParam<int> {};

// Same seed, same clock: the keyboard game writes the mouse game's line.
TEST_P(WarmupKeyboardGame, SameResultAsTheMouse) {
    std::string mouse;
    {
        WarmupDriver m;
        mouse = playGame(m, GetParam(), Input::mouse);
    }
    WarmupDriver d;
    const std::string keys = playGame(d, GetParam(), Input::keys);
    EXPECT_FALSE(mouse.empty());
    EXPECT_EQ(keys, mouse);
    // In the run's language: this game is also played by keys in Spanish ("Game Over. Well Done,
    // Mary!!!" in English).
    const auto text = [](const char* source) { return QCoreApplication::translate("WarmupBoardTexts", source); };
    EXPECT_EQ(d.text("start_image"), text("show scores"));
    const QString game_over =
        text("Game Over. %1 %2. Now click on the show scores button to see your results.").section(QStringLiteral("%1"), 0, 0);
    EXPECT_TRUE(lastAnnouncement(d.screen()).startsWith(game_over + text("Well Done, %1!!!").arg(QStringLiteral("Mary"))))
        << lastAnnouncement(d.screen()).toStdString();
    key(d, Qt::Key_Return);
    ASSERT_NE(d.f.context.current(), nullptr);
    EXPECT_EQ(d.f.context.current()->objectName(), QStringLiteral("show_scores_form"));
}

INSTANTIATE_TEST_SUITE_P(Games, WarmupKeyboardGame, ::testing::Values(-2, -1, 0));

// A screen reader hears the problem once, when every choice is out, then the hint when the sign shows, "Correct!" and then the problem's score with
// the total, each once.
TEST(WarmupAccess, ProblemHintVerdictAndScoreAreAnnouncedOnce) {
    WarmupDriver d;
    WarmupScreen* s = d.open(-2);
    d.startProblem();
    const WarmupProblem& p = d.problem();
    QStringList choices;
    for (int v : p.choice_values) choices << QString::number(v);
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Problem 1 of 10. %1 plus %2 equals what? Use addition to solve. Choices: %3.")
                                       .arg(p.first_number)
                                       .arg(p.second_number)
                                       .arg(choices.join(QStringLiteral(", "))));
    EXPECT_EQ(announcementCount(s), 1);

    d.f.state.hint_delay = 2;
    d.run(2.5);
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Hint: %1 plus %2.").arg(p.first_number).arg(p.second_number));
    EXPECT_EQ(announcementCount(s), 2);
    d.run(1.0);
    EXPECT_EQ(announcementCount(s), 2);  // the hint is said once

    d.answerRight();
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Correct! Please click on next problem button."));
    EXPECT_EQ(announcementCount(s), 3);
    d.fast();
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("%1. %2.").arg(d.text("score_label").simplified(),
                                                                  d.text("total_game_score_label").simplified()));
    EXPECT_TRUE(lastAnnouncement(s).startsWith(QStringLiteral("Score "))) << lastAnnouncement(s).toStdString();
    EXPECT_EQ(announcementCount(s), 4);
    d.fast(5);
    EXPECT_EQ(announcementCount(s), 4);
}

// In Tab order the question comes first (its numbers and signs), then the five choices,
// then the big button.
TEST(WarmupAccess, QuestionFirstInTabOrder) {
    WarmupDriver d;
    WarmupScreen* s = d.open(-2);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    d.startProblem();
    d.widget("puzzle_square", 0)->setFocus();
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        names << accessibleOf(w)->text(QAccessible::Name);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    const WarmupProblem& p = d.problem();
    EXPECT_EQ(names.at(0), QStringLiteral("first number %1").arg(p.first_number)) << names.join('|').toStdString();
    EXPECT_EQ(names.at(1), QStringLiteral("plus")) << names.join('|').toStdString();
    EXPECT_EQ(names.at(2), QStringLiteral("second number %1").arg(p.second_number)) << names.join('|').toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(names.at(3 + i).startsWith(QStringLiteral("choice %1 of 5: ").arg(i + 1))) << names.join('|').toStdString();
}

// Choices are named by place and value, pressed by their press action, and a wrong one is
// announced and named wrong; the start button is focused, ringed and named by its caption.
TEST(WarmupAccess, ChoicesNamedAndPressed) {
    WarmupDriver d;
    WarmupScreen* s = d.open(-2);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    EXPECT_EQ(FocusRing::of(s)->target(), d.widget("start_image"));
    EXPECT_EQ(accessibleOf(d.widget("start_image"))->text(QAccessible::Name), QStringLiteral("start"));
    d.startProblem();
    for (int i = 2; i < 7; ++i) {
        QAccessibleInterface* a = accessibleOf(d.widget("puzzle_square", i));
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name),
                  QStringLiteral("choice %1 of 5: %2").arg(i - 1).arg(d.text("puzzle_square", i)));
    }
    const int wrong = d.wrongChoice();
    ASSERT_GE(wrong, 0);
    QAccessibleInterface* a = accessibleOf(d.widget("puzzle_square", wrong));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt's press action clicks the button a moment later, as a player's click would.
    for (int i = 0; i < 100 && !d.shown("Big_red_X", wrong); ++i) QTest::qWait(10);
    EXPECT_TRUE(d.shown("Big_red_X", wrong));
    EXPECT_EQ(lastAnnouncement(s), d.text("puzzle_square", wrong) + QStringLiteral(" is wrong. Score 50."));
    EXPECT_TRUE(a->text(QAccessible::Name).endsWith(QStringLiteral(", wrong")));
    EXPECT_EQ(d.text("score_label"), QStringLiteral("Score  50"));
}

// The big button is one push button named by the caption it shows; its press action does
// what a click does, for "start" and for "Next Problem" alike, and nothing on the board
// reads its caption a second time.
TEST(WarmupAccess, BigButtonNamedByItsCaptionAndPressed) {
    WarmupDriver d;
    WarmupScreen* s = d.open(-3);
    QAccessibleInterface* a = accessibleOf(d.widget("start_image"));
    EXPECT_EQ(a->role(), QAccessible::Button);
    auto press = [&] {
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (int i = 0; i < 100 && d.shown("start_image"); ++i) QTest::qWait(10);
    };
    press();
    EXPECT_FALSE(d.shown("start_image"));
    EXPECT_TRUE(d.board().presentation_running);
    for (int i = 0; i < 400 && d.board().presentation_running; ++i) d.fast();
    d.answerRight();
    d.fast(1, false);
    ASSERT_TRUE(d.shown("start_image"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Next Problem"));
    int named = 0;
    for (QWidget* w : s->findChildren<QWidget*>()) {
        QAccessibleInterface* each = accessibleOf(w);
        if (w->isVisible() && each && each->text(QAccessible::Name) == QStringLiteral("Next Problem")) ++named;
    }
    EXPECT_EQ(named, 1);
    press();
    EXPECT_EQ(d.board().warmup_problem_count, 2);
    EXPECT_TRUE(d.board().presentation_running);
}

} // namespace
} // namespace zentaro::testing
