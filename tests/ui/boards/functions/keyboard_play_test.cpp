// Fendorra played with the keyboard alone, from sign-in to the score screen, against the same
// game played with the mouse: the score, the cues and the results-log line must not differ.
#include "fendorra_test_support.h"
#include "keyboard_player.h"
#include "side_game_run.h"

namespace zentaro::testing {
namespace {

using FendorraRun = SideGameRun<SeriesForm>;

// Choice `place` (1..5) by the way problem `i` asks for: a digit, the arrows and Space,
// or Tab and Enter; the mouse clicks it.
void pick(FendorraRun& run, int place, int i) {
    SeriesForm* s = run.game();
    ClickLabel* square = s->puzzle_square[static_cast<std::size_t>(11 + place)];
    if (!run.keys()) {
        ASSERT_TRUE(clickAt(square));
        return;
    }
    switch (i % 3) {
    case 0: pressChar(s, static_cast<char>('0' + place)); break;
    case 1:
        for (int n = 0; n < 5; ++n) pressKey(s, Qt::Key_Up);
        for (int n = 1; n < place; ++n) pressKey(s, Qt::Key_Down);
        EXPECT_EQ(s->focusWidget(), square);
        pressKey(s, Qt::Key_Return);
        break;
    default:
        ASSERT_TRUE(tabTo(s, square));
        pressKey(s, Qt::Key_Space);
    }
}

void answerChoices(FendorraRun& run, int i) {
    SeriesForm* s = run.game();
    if (run.keys()) {
        EXPECT_EQ(s->focusWidget(), s->puzzle_square[12]) << "the first choice has the focus";
    }
    // Problems 3 and 8 wait for the hint (30 seconds for a new player): it costs nothing.
    run.wait(i == 3 || i == 8 ? 31.0 : 0.5 * i);
    if (i % 2 == 0) {
        int wrong = s->rightChoice() == 1 ? 2 : 1;
        pick(run, wrong, i);
        run.wait(0.4);
    }
    pick(run, s->rightChoice(), i);
}

// A new player signs in with Enter, gets the y = 2x demonstration and plays ten problems of
// level one by digits, arrows, Tab, Space and Enter; the mouse game is the same game.
TEST(FendorraKeyboardPlay, LevelOneEqualsTheMouseGame) {
    const auto [mouse, keys] =
        FendorraRun::mouseAndKeys(fendorraProfile(), registerFendorraScreens, 100, [](FendorraRun& run) {
            run.signInNew(QStringLiteral("Eve Gold"));
            if (::testing::Test::HasFatalFailure()) return GameResult{};
            return run.playTen(answerChoices);
        });
    EXPECT_GT(mouse.beeps, 0) << "the hint beeped";
    EXPECT_EQ(keys.log, "\"Eve Gold\",\"03-15-1998\",1,#FALSE#," + std::to_string(mouse.total_score) + ",30\r\n");
    EXPECT_LT(mouse.total_score, 1280);
}

class FendorraKeysTest : public FendorraFixture {};

// Digits only pick choices that can be seen: during the reveal they do nothing, 6 to 9 and 0
// never; in combat a digit before a buzz only beeps, as a click does.
TEST_F(FendorraKeysTest, DigitsOnlyPickVisibleChoices) {
    SeriesForm* s = open(2);
    ASSERT_TRUE(clickAt(startButton(s)));
    pressChar(s, '3');
    EXPECT_EQ(s->game().problemScore(), 100);
    reveal(s);
    for (char c : {'0', '6', '9'}) pressChar(s, c);
    EXPECT_EQ(s->game().problemScore(), 100);
    EXPECT_TRUE(s->game().problemOpen());
    pressChar(s, static_cast<char>('0' + wrongChoice(s)));
    EXPECT_EQ(s->game().problemScore(), 50);

    SeriesForm* c = open(2, GameKind::combat);
    ASSERT_TRUE(clickAt(startButton(c)));
    reveal(c);
    const int beeps = c->controller().beeps();
    pressChar(c, static_cast<char>('0' + c->rightChoice()));
    EXPECT_EQ(c->controller().beeps(), beeps + 1);
    EXPECT_EQ(text(c, "p_player_score_label"), QStringLiteral("Score 0"));
    pressKey(c, Qt::Key_Q);
    pressChar(c, static_cast<char>('0' + c->rightChoice()));
    EXPECT_EQ(text(c, "q_player_score_label"), QStringLiteral("Score 1"));
}

} // namespace
} // namespace zentaro::testing
