// Tovanix played with the keyboard alone, from sign-in to the score screen, against the same
// game played with the mouse: the score, the cues and the results-log line must not differ.
#include "keyboard_player.h"
#include "side_game_run.h"
#include "tovanix_test_support.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zentaro::testing {
namespace {

using TovanixRun = SideGameRun<NumberPropForm>;

// Square `k` (1..5) by the way problem `i` asks for: a digit, arrows and Space, or Tab
// and Enter; the mouse clicks it.
void pickSquare(TovanixRun& run, int k, int i) {
    NumberPropForm* s = run.game();
    ClickLabel* square = s->squares().puzzle_square[static_cast<std::size_t>(k)];
    if (!run.keys()) {
        ASSERT_TRUE(clickAt(square));
        return;
    }
    switch (i % 3) {
    case 0: pressChar(s, static_cast<char>('0' + k)); break;
    case 1: {
        // The arrows walk from wherever the focus is; Home is not needed, Left stops at 1.
        for (int n = 0; n < 5; ++n) pressKey(s, Qt::Key_Left);
        EXPECT_EQ(s->focusWidget(), s->squares().puzzle_square[1]);
        for (int n = 1; n < k; ++n) pressKey(s, Qt::Key_Right);
        EXPECT_EQ(s->focusWidget(), square);
        pressKey(s, Qt::Key_Space);
        break;
    }
    default:
        ASSERT_TRUE(tabTo(s, square));
        pressKey(s, Qt::Key_Return);
    }
}

// Property box `b` (0 ODD .. 5 CUBE): a digit 1..6, or Tab to it and Space.
void pickBox(TovanixRun& run, int b, int i) {
    NumberPropForm* s = run.game();
    QCheckBox* box = s->boxes().property_boxes[static_cast<std::size_t>(b)];
    if (!run.keys()) {
        ASSERT_TRUE(clickAt(box));
        return;
    }
    if (i % 2 == 0) {
        pressChar(s, static_cast<char>('1' + b));
    } else {
        ASSERT_TRUE(tabTo(s, box));
        pressKey(s, Qt::Key_Space);
    }
}

// Problem i waits a little longer each time before its answer.
void answerSquares(TovanixRun& run, int i) {
    run.wait(0.4 * i);
    NumberPropForm* s = run.game();
    if (run.keys()) {
        EXPECT_EQ(s->focusWidget(), s->squares().puzzle_square[1]) << "the first square has the focus";
    }
    const int right = s->problem()->choices.answer_position;
    if (i % 2 == 1) {
        pickSquare(run, right == 1 ? 2 : 1, i);
        run.wait(0.5);
    }
    pickSquare(run, right, i);
}

void answerBoxes(TovanixRun& run, int i) {
    run.wait(0.4 * i);
    NumberPropForm* s = run.game();
    if (run.keys()) {
        EXPECT_EQ(s->focusWidget(), s->boxes().property_boxes[0]) << "ODD has the focus";
    }
    const NumberProperties& p = s->problem()->properties;
    const bool holds[6] = {p.odd, p.even, p.prime, p.composite, p.square, p.cube};
    if (i % 3 == 0) {
        // A wrong box first: of ODD and EVEN one never holds.
        pickBox(run, holds[0] ? 1 : 0, i);
        run.wait(0.3);
    }
    for (int b = 0; b < 6; ++b) {
        if (!holds[b]) continue;
        pickBox(run, b, i);
        run.wait(0.2);
    }
}

// Tovanix by mouse and by keys: `play` signs in and plays one run. Returns {mouse, keys}.
std::pair<GameResult, GameResult> mouseAndKeys(const std::function<GameResult(TovanixRun&)>& play) {
    NumberPropForm::setWideningPauseMs(0);
    NumberPropForm::setRiddleFallbackFolder(committedRiddleFolder());
    return TovanixRun::mouseAndKeys(tovanixProfile(), registerTovanixScreens, 400, play);
}

// A returning player on level three signs in from the list and plays ten problems with the
// purple squares by digits, arrows, Tab, Space and Enter; the mouse game is the same game.
TEST(TovanixKeyboardPlay, AnswerSquaresLevelEqualsTheMouseGame) {
    const std::string history = "\"Cy Day\",\"03-01-1998\",1,#FALSE#,900\r\n";
    const auto [mouse, keys] = mouseAndKeys([&history](TovanixRun& run) {
        run.f.writeLog(history);
        run.signInReturning(QStringLiteral("Cy Day"));
        if (!run.game()) return GameResult{};
        EXPECT_EQ(run.game()->level(), 3);
        return run.playTen(answerSquares);
    });
    EXPECT_EQ(keys.log, history + "\"Cy Day\",\"03-15-1998\",1,#FALSE#," + std::to_string(mouse.total_score) + "\r\n");
    // Half the problems had a wrong square first, so the game is below ten full scores.
    EXPECT_LT(mouse.total_score, 1280);
    EXPECT_GT(mouse.total_score, 500);
}

// A new player types a name and Enter, then plays level one's check boxes by digits 1..6
// and by Tab and Space; the mouse game is the same game.
TEST(TovanixKeyboardPlay, CheckBoxLevelEqualsTheMouseGame) {
    const auto [mouse, keys] = mouseAndKeys([](TovanixRun& run) {
        run.signInNew(QStringLiteral("Dee Fox"));
        if (!run.game()) return GameResult{};
        EXPECT_EQ(run.game()->level(), 1);
        return run.playTen(answerBoxes);
    });
    EXPECT_EQ(keys.log, "\"Dee Fox\",\"03-15-1998\",-1,#FALSE#," + std::to_string(mouse.total_score) + "\r\n");
    EXPECT_LT(mouse.total_score, 1310);
}

class TovanixKeysTest : public TovanixFixture {};

// Level nine: digits go into the answer box, also when the focus was moved off it; Enter is
// the box's OK and does not go on to press anything else; Backspace deletes.
TEST_F(TovanixKeysTest, TypedAnswerByKeys) {
    NumberPropForm* s = open(7);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.correct_answer == 30; });
    startAndReveal(s);
    ASSERT_EQ(s->focusWidget(), s->typedEntry().answer_textbox);
    pressChar(s, '3');
    pressChar(s, '9');
    pressKey(s, Qt::Key_Backspace);
    EXPECT_EQ(s->typedEntry().answer_textbox->text(), QStringLiteral("3"));
    ASSERT_TRUE(tabTo(s, s->typedEntry().erase_command));
    pressChar(s, '0');
    EXPECT_EQ(s->focusWidget(), s->typedEntry().answer_textbox);
    EXPECT_EQ(s->typedEntry().answer_textbox->text(), QStringLiteral("30"));
    pressKey(s, Qt::Key_Return);
    EXPECT_TRUE(shown(s, "correct_image"));
    EXPECT_FALSE(s->game().problemOpen());
    // The problem closes on the next tick and the big button takes the focus, unpressed.
    tick(s);
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
    EXPECT_EQ(s->focusWidget(), s->findChild<QWidget*>("start_image"));
    EXPECT_EQ(s->game().problemIndex(), 1);
}

// Before the squares can be clicked, a digit answers as a click does; in combat a digit
// before a buzz says to press P or Q, and after P's buzz it answers for P.
TEST_F(TovanixKeysTest, DigitsFollowTheClickRules) {
    NumberPropForm* s = open(2, GameKind::combat);
    clickAt(s->findChild<QWidget*>("start_image"));
    reveal(s);
    pressChar(s, '1');
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("You must type in P or Q"));
    pressKey(s, Qt::Key_P);
    EXPECT_TRUE(s->game().combat().holder() == CombatPlayer::p);
    EXPECT_EQ(s->focusWidget(), s->squares().puzzle_square[1]);
    pressChar(s, static_cast<char>('0' + rightSquare(s)));
    EXPECT_EQ(text(s, "p_player_score_label"), QStringLiteral("Score 1"));
}

// The program presses a focused button on Enter for every screen; a focused answer box of the
// active window is no such button: Enter goes on to the big button and ticks nothing.
TEST_F(TovanixKeysTest, EnterOnAFocusedBoxOfTheActiveWindowTicksNothing) {
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.properties.odd; });
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    pressKey(s, Qt::Key_Return);
    reveal(s);
    ASSERT_EQ(QApplication::focusWidget(), box(s, "odd_checkbox"));
    const QString score = text(s, "score_label");
    pressKey(s, Qt::Key_Return);
    EXPECT_FALSE(box(s, "odd_checkbox")->isChecked()) << "Enter ticked the focused box";
    EXPECT_EQ(s->boxes().found(), 0);
    EXPECT_EQ(text(s, "score_label"), score);
    pressKey(s, Qt::Key_Space);
    EXPECT_TRUE(box(s, "odd_checkbox")->isChecked()) << "Space ticks it";
}

// Levels one and two: Enter is the big button only. Enter after the big button (a child
// pressing it twice) ticks no box, also after a wrong EVEN moved the focus on; a wrong box,
// CUBE at the end of the row among them, keeps the focus on the boxes, so the digits go on
// working; by key or by mouse.
TEST_F(TovanixKeysTest, EnterTicksNoBoxAndAWrongBoxKeepsTheFocusOnTheBoxes) {
    for (const int code : {-1, 0}) {
        for (const Input input : {Input::keyboard, Input::mouse}) {
            SCOPED_TRACE(::testing::Message() << "game code " << code << (input == Input::mouse ? ", mouse" : ", keys"));
            NumberPropForm* s = open(code);
            // Odd, and neither prime nor a cube: EVEN, PRIME and CUBE are all wrong.
            clockForProblem(s, [](const PropertiesProblem& p) {
                return p.properties.odd && !p.properties.prime && !p.properties.cube;
            });
            ASSERT_EQ(s->focusWidget(), s->findChild<QWidget*>("start_image"));
            pressKey(s, Qt::Key_Return);
            reveal(s);
            ASSERT_EQ(s->focusWidget(), box(s, "odd_checkbox"));
            f.output.played.clear();
            const QString score = text(s, "score_label");

            pressKey(s, Qt::Key_Return);
            EXPECT_FALSE(box(s, "odd_checkbox")->isChecked()) << "Enter ticked the focused box";
            EXPECT_EQ(s->boxes().found(), 0);
            EXPECT_TRUE(f.output.played.empty());
            EXPECT_EQ(text(s, "score_label"), score);

            pressChar(s, '2');  // EVEN, wrong
            EXPECT_FALSE(box(s, "even_checkbox")->isEnabled());
            EXPECT_EQ(s->focusWidget(), box(s, "prime_checkbox"));
            const QString halved = text(s, "score_label");
            pressKey(s, Qt::Key_Return);
            EXPECT_FALSE(box(s, "prime_checkbox")->isChecked());
            EXPECT_TRUE(box(s, "prime_checkbox")->isEnabled()) << "Enter answered PRIME";
            EXPECT_EQ(text(s, "score_label"), halved);

            // CUBE, wrong: the last box, whose neighbour down the chain is a clue box or the glossary.
            if (input == Input::keyboard) pressChar(s, '6');
            else ASSERT_TRUE(clickAt(box(s, "cube_checkbox")));
            EXPECT_FALSE(box(s, "cube_checkbox")->isEnabled());
            auto* focused = qobject_cast<QCheckBox*>(s->focusWidget());
            ASSERT_NE(focused, nullptr) << "the focus went to "
                                        << (s->focusWidget() ? s->focusWidget()->objectName().toStdString() : "nothing");
            EXPECT_TRUE(focused->isEnabled());
            EXPECT_TRUE(std::find(s->boxes().property_boxes.begin(), s->boxes().property_boxes.end(), focused) != s->boxes().property_boxes.end());
            pressChar(s, '1');
            EXPECT_TRUE(box(s, "odd_checkbox")->isChecked()) << "the digit keys stopped working";
            EXPECT_EQ(s->boxes().found(), 1);
        }
    }
}

} // namespace
} // namespace zentaro::testing
