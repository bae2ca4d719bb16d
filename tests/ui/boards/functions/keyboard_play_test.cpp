// Fendorra played with the keyboard alone, from sign-in to the score screen, against the same
// game played with the mouse: the score, the cues and the results-log line must not differ.
#include "fendorra_test_support.h"
#include "keyboard_player.h"

namespace zentaro::testing {
namespace {

class FendorraRun {
public:
    explicit FendorraRun(Input input) : input_(input) {
        registerFendorraScreens(f.context);
        fendorraProfile().apply_startup_values(f.state);
    }

    ShellFixture f{fendorraProfile()};

    QWidget* window() const { return f.context.current(); }
    SeriesForm* game() const { return qobject_cast<SeriesForm*>(f.context.current()); }
    bool keys() const { return input_ == Input::keyboard; }
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A new player: any key passes the title, the name is typed, Enter or OK signs in.
    void signInNew(const QString& name) {
        f.context.open(ScreenId::startup);
        pressKey(window(), Qt::Key_Space);
        settle();
        ASSERT_EQ(window()->objectName(), QStringLiteral("name_form"));
        typeText(window(), name);
        if (keys()) pressKey(window(), Qt::Key_Return);
        else ASSERT_TRUE(clickAt(window()->findChild<QWidget*>("ok_button")));
        settle();
        ASSERT_NE(game(), nullptr) << "signed in to " << window()->objectName().toStdString();
    }

    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            f.clock.advance(0.1);
            game()->onFastTick();
            game()->onSlowTick();
        }
    }

    void pressStart() {
        SeriesForm* s = game();
        QWidget* start = s->findChild<QWidget*>("start_image");
        if (keys()) {
            EXPECT_EQ(s->focusWidget(), start) << "the big button has the focus";
            pressKey(s, Qt::Key_Return);
        } else {
            ASSERT_TRUE(clickAt(start));
        }
    }

    void reveal() {
        SeriesForm* s = game();
        for (int i = 0; i < 100 && s->game().revealing(); ++i) {
            f.clock.advance(0.1);
            s->onFastTick();
        }
        ASSERT_TRUE(s->game().clockRunning());
    }

    // Choice `place` (1..5) by the way problem `i` asks for: a digit, the arrows and Space,
    // or Tab and Enter; the mouse clicks it.
    void pick(int place, int i) {
        SeriesForm* s = game();
        ClickLabel* square = s->puzzle_square[static_cast<std::size_t>(11 + place)];
        if (!keys()) {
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

    GameResult playTen() {
        GameResult r;
        for (int i = 1; i <= 10; ++i) {
            pressStart();
            reveal();
            SeriesForm* s = game();
            if (keys()) {
                EXPECT_EQ(s->focusWidget(), s->puzzle_square[12]) << "the first choice has the focus";
            }
            // Problems 3 and 8 wait for the hint (30 seconds for a new player): it costs nothing.
            wait(i == 3 || i == 8 ? 31.0 : 0.5 * i);
            if (i % 2 == 0) {
                int wrong = s->rightChoice() == 1 ? 2 : 1;
                pick(wrong, i);
                wait(0.4);
            }
            pick(s->rightChoice(), i);
            for (int t = 0; t < 5 && !game()->startButton().shown(); ++t) wait(0.1);
            EXPECT_TRUE(game()->startButton().shown()) << "problem " << i << " did not close";
        }
        SeriesForm* s = game();
        EXPECT_EQ(s->startButton().caption(), QStringLiteral("show scores"));
        r.total_score = s->game().totalScore();
        r.beeps = s->controller().beeps();
        pressStart();
        settle();
        r.log = f.readLog();
        r.cues = f.output.played;
        r.screen_after = window()->objectName();
        return r;
    }

private:
    Input input_;
};

// A new player signs in with Enter, gets the y = 2x demonstration and plays ten problems of
// level one by digits, arrows, Tab, Space and Enter; the mouse game is the same game.
TEST(FendorraKeyboardPlay, LevelOneEqualsTheMouseGame) {
    GameResult results[2];
    for (Input input : {Input::mouse, Input::keyboard}) {
        FendorraRun run(input);
        run.signInNew(QStringLiteral("Eve Gold"));
        if (HasFatalFailure()) return;
        results[input == Input::keyboard] = run.playTen();
    }
    const GameResult& mouse = results[0];
    const GameResult& keys = results[1];
    EXPECT_EQ(keys.screen_after, QStringLiteral("show_scores_form"));
    EXPECT_EQ(keys.log, mouse.log);
    EXPECT_EQ(keys.total_score, mouse.total_score);
    EXPECT_EQ(keys.cues, mouse.cues);
    EXPECT_EQ(keys.beeps, mouse.beeps);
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
