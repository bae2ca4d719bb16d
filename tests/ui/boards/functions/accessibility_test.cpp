// What a screen reader finds on fendorra's game screen: the columns read as "x = 3" and
// "y for x = 3: 6" (the hidden one "hidden"), the choices as controls with a press action
// that does what a click does, the signs and pictures silent, each message announced.
#include "accessible_audit.h"
#include "fendorra_test_support.h"

namespace zentaro::testing {
namespace {

class FendorraAccessibilityTest : public FendorraFixture {};

// Before the first problem, answering, in combat and at the game's end: every control is
// heard with a name and a press action; nothing is heard twice.
TEST_F(FendorraAccessibilityTest, EveryControlIsNamedAndPressable) {
    SeriesForm* s = open(3);
    EXPECT_EQ(auditWindow(s), QStringList{QStringLiteral("start")});
    startAndReveal(s);
    QStringList choices;
    for (int place = 1; place <= 5; ++place)
        choices << QStringLiteral("choice %1 of 5: %2").arg(place).arg(choice(s, place)->text());
    EXPECT_EQ(auditWindow(s), choices);
    const std::vector<AccessibleNode> nodes = audibleNodes(s);
    for (const char* silent : {"X_label", "Y_label", "Q_label", "equal_sign_label", "xy_back_shape", "bottle_image",
                               "puzzle_square_background"})
        EXPECT_EQ(nodeOf(nodes, s->findChild<QWidget*>(silent)), nullptr) << silent;

    SeriesForm* c = open(3, GameKind::combat);
    startAndReveal(c);
    EXPECT_TRUE(auditWindow(c).contains(QStringLiteral("Skip Problem")));

    SeriesForm* t = open(-1, GameKind::time_trial);
    startAndReveal(t);
    wait(t, 31);
    ASSERT_TRUE(clickAt(choice(t, t->rightChoice())));
    tick(t);
    ASSERT_EQ(t->startButton().caption(), QStringLiteral("show scores"));
    EXPECT_TRUE(auditWindow(t).contains(QStringLiteral("show scores")));
    EXPECT_EQ(lastAnnouncement(t), QStringLiteral("Time Left 0 Game Over Well Done, Ann!!! %1. Now click on the show "
                                                  "scores button to see your results.")
                                       .arg(text(t, "total_game_score_label").simplified()));
}

// The x and y squares are read with their column; the problem is announced once the
// choices show; the hint and the rule after a right answer are announced too.
TEST_F(FendorraAccessibilityTest, ColumnsHintAndRuleAreRead) {
    f.state.hint_delay = 5;
    SeriesForm* s = open(1);
    clockForProblem(1, [](const functions::FunctionProblem& p) { return p.family == 1 && p.hidden_column == 4; });
    startAndReveal(s);
    const functions::FunctionProblem& p = *s->problem();
    const QString x4 = QString::number(p.x[3]);
    EXPECT_EQ(accessibleOf(s->puzzle_square[3])->text(QAccessible::Name), QStringLiteral("x = ") + x4);
    EXPECT_EQ(accessibleOf(s->puzzle_square[9])->text(QAccessible::Name), QStringLiteral("y for x = %1, hidden").arg(x4));
    EXPECT_EQ(accessibleOf(s->puzzle_square[6])->text(QAccessible::Name),
              QStringLiteral("y for x = %1: %2").arg(p.x[0]).arg(p.y[0]));
    EXPECT_TRUE(lastAnnouncement(s).startsWith(QStringLiteral("y for x = %1: %2,").arg(p.x[0]).arg(p.y[0])));
    EXPECT_TRUE(lastAnnouncement(s).contains(QStringLiteral(" y for x = %1, hidden, ").arg(x4)));
    EXPECT_TRUE(lastAnnouncement(s).endsWith(
        QStringLiteral(", Please click on the correct answer from the purple squares below.")));
    wait(s, 6);
    EXPECT_TRUE(shown(s, "formula_label"));
    EXPECT_EQ(lastAnnouncement(s), text(s, "formula_label").simplified());
    EXPECT_TRUE(lastAnnouncement(s).startsWith(QStringLiteral("Hint: y =")));
    ASSERT_TRUE(pressByReader(choice(s, s->rightChoice())));
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Correct! ") + text(s, "formula_label").simplified() +
                                       QStringLiteral(" Please click on next problem button."));
}

// A screen reader's press on a choice does what a click does: a wrong one halves the score
// and is then named "wrong"; a hidden one refuses. "Skip Problem" and the start button too.
TEST_F(FendorraAccessibilityTest, PressActionsDoWhatClicksDo) {
    SeriesForm* s = open(2);
    ASSERT_TRUE(pressByReader(startButton(s)));
    EXPECT_EQ(s->game().problemIndex(), 1);
    reveal(s);
    const int wrong = wrongChoice(s);
    const QString value = choice(s, wrong)->text();
    const int before = announcementCount(s);
    ASSERT_TRUE(pressByReader(choice(s, wrong)));
    EXPECT_EQ(s->game().problemScore(), 50);
    EXPECT_EQ(accessibleOf(choice(s, wrong))->text(QAccessible::Name),
              QStringLiteral("choice %1 of 5: %2, wrong").arg(wrong).arg(value));
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("choice %1 of 5: %2, wrong. Score 50").arg(wrong).arg(value));
    EXPECT_EQ(announcementCount(s), before + 1);
    ASSERT_TRUE(pressByReader(choice(s, s->rightChoice())));
    EXPECT_FALSE(s->game().problemOpen());
    EXPECT_FALSE(choice(s, wrong)->press()) << "a hidden choice cannot be pressed";

    SeriesForm* c = open(2, GameKind::combat);
    startAndReveal(c);
    ASSERT_TRUE(pressByReader(c->findChild<QWidget*>("skip_problem_command")));
    QTest::qWait(300);  // Qt's buttons click a moment after a screen reader presses them
    EXPECT_EQ(c->startButton().caption(), QStringLiteral("Next Problem"));
    EXPECT_EQ(text(c, "p_player_score_label"), QStringLiteral("Score 0"));
}

} // namespace
} // namespace zentaro::testing
