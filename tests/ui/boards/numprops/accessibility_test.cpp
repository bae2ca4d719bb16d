// What a screen reader finds on tovanix's game screen: every control named, with a press
// action that does what its click does, decorations silent, and each message announced.
#include "accessible_audit.h"
#include "tovanix_test_support.h"

namespace zentaro::testing {
namespace {

class TovanixAccessibilityTest : public TovanixFixture {};

// Each state of the screen a player meets: the controls heard there and their names.
TEST_F(TovanixAccessibilityTest, EveryControlIsNamedAndPressable) {
    struct Case {
        const char* what;
        int game_code;
        GameKind kind;
        bool reveal;
        QStringList heard;  // names that must be among the controls
    };
    const Case cases[] = {
        {"level 1 before the first problem", -1, GameKind::ten_problem, false, {"start"}},
        {"level 1 answering", -1, GameKind::ten_problem, true,
         {"ODD", "EVEN", "PRIME", "COMPOSITE", "SQUARE", "CUBE"}},
        {"level 3 answering", 1, GameKind::ten_problem, true, {}},
        {"level 9 answering", 7, GameKind::ten_problem, true, {"Type in your answer in the box.", "OK", "ERASE"}},
        {"level 4 combat", 2, GameKind::combat, true, {"Skip Problem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberPropForm* s = open(c.game_code, c.kind);
        if (c.reveal) startAndReveal(s);
        const QStringList heard = auditWindow(s);
        for (const QString& name : c.heard) EXPECT_TRUE(heard.contains(name)) << name.toStdString();
        if (c.reveal && s->problem() && (c.game_code == 1 || c.game_code == 2)) {
            for (int k = 1; k <= 5; ++k)
                EXPECT_TRUE(heard.contains(QStringLiteral("choice %1 of 5: %2").arg(k).arg(s->squares().puzzle_square[static_cast<std::size_t>(k)]->text())))
                    << "square " << k;
        }
        // The flask and the plates behind the squares are silent; the start button's caption is
        // heard once, as the button's name, and only while it is up.
        const std::vector<AccessibleNode> nodes = audibleNodes(s);
        for (const char* silent : {"bottle_image", "puzzle_square_background"})
            EXPECT_EQ(nodeOf(nodes, s->findChild<QWidget*>(silent)), nullptr) << silent;
        EXPECT_EQ(heard.count(s->startButton().caption()), s->startButton().shown() ? 1 : 0);
    }
}

// The cube is read as "number 51" or as the riddle; the start button by its caption, which
// follows "Next Problem" and "show scores".
TEST_F(TovanixAccessibilityTest, CubeAndStartButtonNames) {
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 51; });
    startAndReveal(s);
    EXPECT_EQ(accessibleOf(s->squares().puzzle_square[0])->text(QAccessible::Name), QStringLiteral("number 51"));
    EXPECT_EQ(accessibleOf(s->squares().puzzle_square[0])->role(), QAccessible::StaticText);
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("number 51 Click on ALL of the number properties below that apply to "
                                                  "the number in the cube."));
    solveProperties(s);
    tick(s);
    QWidget* start = s->findChild<QWidget*>("start_image");
    EXPECT_EQ(accessibleOf(start)->text(QAccessible::Name), QStringLiteral("Next Problem"));
    EXPECT_EQ(accessibleOf(start)->role(), QAccessible::Button);

    NumberPropForm* r = open(1);
    startAndReveal(r);
    const QString riddle = QString::fromStdString(r->problem()->riddle_text);
    EXPECT_EQ(accessibleOf(r->squares().puzzle_square[0])->text(QAccessible::Name), riddle);
    EXPECT_TRUE(lastAnnouncement(r).startsWith(riddle + QStringLiteral(" Please click on the correct answer.")));
}

// A screen reader's press action runs the click's handler: start, a wrong and a right
// square, a wrong and a right check box, OK on level nine, "Skip Problem" in combat; a
// hidden square refuses. Each message is announced once.
TEST_F(TovanixAccessibilityTest, PressActionsDoWhatClicksDo) {
    NumberPropForm* s = open(1);
    QWidget* start = s->findChild<QWidget*>("start_image");
    ASSERT_TRUE(pressByReader(start));
    EXPECT_EQ(s->game().problemIndex(), 1);
    EXPECT_FALSE(s->startButton().shown());
    pressByReader(start);  // hidden now: refused
    EXPECT_EQ(s->game().problemIndex(), 1);
    reveal(s);
    const int wrong = wrongSquare(s);
    const QString wrongValue = s->squares().puzzle_square[static_cast<std::size_t>(wrong)]->text();
    const int before = announcementCount(s);
    ASSERT_TRUE(pressByReader(s->squares().puzzle_square[static_cast<std::size_t>(wrong)]));
    EXPECT_TRUE(s->squares().Big_red_X[static_cast<std::size_t>(wrong)]->isVisibleTo(s));
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  50"));
    // The reason under the board (its words are checked where it is made) is heard with the pick.
    QLabel* why = s->findChild<QLabel*>("why_wrong_label");
    const QString reason = why->isVisibleTo(s) ? QStringLiteral(". ") + why->text() : QString();
    EXPECT_EQ(lastAnnouncement(s),
              QStringLiteral("choice %1 of 5: %2, wrong. Score 50").arg(wrong).arg(wrongValue) + reason);
    EXPECT_EQ(announcementCount(s), before + 1);
    EXPECT_EQ(accessibleOf(s->squares().puzzle_square[static_cast<std::size_t>(wrong)])->text(QAccessible::Name),
              QStringLiteral("choice %1 of 5: %2, wrong").arg(wrong).arg(wrongValue));
    ASSERT_TRUE(pressByReader(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    EXPECT_TRUE(shown(s, "correct_image"));
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Correct! Please click on next problem button."));
    EXPECT_EQ(announcementCount(s), before + 2);
    // When the problem closes: what it scored and the total, once.
    tick(s);
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Score 50. Total Score 50."));
    EXPECT_EQ(announcementCount(s), before + 3);
    tick(s);
    EXPECT_EQ(announcementCount(s), before + 3);
    // Hidden now: the press action is refused.
    EXPECT_FALSE(s->squares().puzzle_square[1]->press());

    NumberPropForm* b = open(-1);
    clockForProblem(b, [](const PropertiesProblem& p) { return p.drawn_value == 9; });
    startAndReveal(b);
    ASSERT_TRUE(pressByReader(box(b, "prime_checkbox")));
    EXPECT_FALSE(box(b, "prime_checkbox")->isEnabled());
    EXPECT_EQ(lastAnnouncement(b), QStringLiteral("PRIME, wrong. Score 50. 9 = 3 x 3, so 9 is not a prime number."));
    ASSERT_TRUE(pressByReader(box(b, "odd_checkbox")));
    EXPECT_TRUE(box(b, "odd_checkbox")->isChecked());
    EXPECT_EQ(f.output.played.back(), Cue::tada);

    NumberPropForm* n = open(7);
    clockForProblem(n, [](const PropertiesProblem& p) { return p.correct_answer == 30; });
    startAndReveal(n);
    QTest::keyClicks(n->typedEntry().answer_textbox, QStringLiteral("31"));
    ASSERT_TRUE(pressByReader(n->typedEntry().OK_command));
    QTest::qWait(300);  // Qt's buttons click a moment after a screen reader presses them
    // Said once; the problem's score (0) may follow it already.
    EXPECT_EQ(recentAnnouncements(n).count(QStringLiteral("Sorry, you are wrong. The correct answer is 30. Please click "
                                                          "on next problem button.")),
              1)
        << recentAnnouncements(n).join('|').toStdString();

    NumberPropForm* c = open(2, GameKind::combat);
    startAndReveal(c);
    ASSERT_TRUE(pressByReader(c->findChild<QWidget*>("skip_problem_command")));
    QTest::qWait(300);
    EXPECT_EQ(c->startButton().caption(), QStringLiteral("Next Problem"));
    EXPECT_EQ(lastAnnouncement(c), QStringLiteral("Please click on next problem button."));
}

// The end of a time trial is announced once, with the time left, the game-over panel and
// what to do; the show scores button is heard by its caption.
TEST_F(TovanixAccessibilityTest, GameOverIsAnnounced) {
    NumberPropForm* s = open(-1, GameKind::time_trial);
    startAndReveal(s);
    wait(s, 31);
    solveProperties(s);
    tick(s);
    ASSERT_EQ(s->startButton().caption(), QStringLiteral("show scores"));
    EXPECT_EQ(lastAnnouncement(s), QStringLiteral("Time Left 0 Game Over Well Done, Ann!!! %1. Now click on the show "
                                                  "scores button to see your results.")
                                       .arg(text(s, "total_game_score_label").simplified()));
    EXPECT_TRUE(text(s, "total_game_score_label").startsWith(QStringLiteral("Total Score")));
    const QStringList heard = auditWindow(s);
    EXPECT_TRUE(heard.contains(QStringLiteral("show scores")));
}

} // namespace
} // namespace zentaro::testing
