#include "tovanix_test_support.h"

#include <QAction>
#include <QDir>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace zentaro::testing {
namespace {

class NumberPropFormTest : public TovanixFixture {};

// Level one, number 1: PRIME first halves the score to 50 and freezes the bonus at 0;
// ODD, SQUARE and CUBE then finish the problem with tada, tada, correct.
TEST_F(NumberPropFormTest, LevelOneNumberOneBoxOrderAndHalving) {
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 1; });
    startAndReveal(s);
    ASSERT_EQ(s->problem()->drawn_value, 1);
    EXPECT_EQ(s->squares().puzzle_square[0]->text(), QStringLiteral("1"));
    EXPECT_TRUE(shown(s, "definitions_textbox"));
    EXPECT_EQ(text(s, "instruction_two_label"),
              QStringLiteral("Click on ALL of the number properties below that apply to the number in the cube."));
    f.output.played.clear();

    ASSERT_TRUE(clickAt(box(s, "prime_checkbox")));
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  50"));
    EXPECT_EQ(text(s, "time_bonus"), QStringLiteral("Time Bonus 0"));
    EXPECT_FALSE(box(s, "prime_checkbox")->isEnabled());
    EXPECT_FALSE(box(s, "prime_checkbox")->isChecked());
    wait(s, 3.0);
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  50")) << "the bonus stays frozen";

    for (const char* name : {"odd_checkbox", "square_checkbox", "cube_checkbox"}) ASSERT_TRUE(clickAt(box(s, name)));
    const std::vector<Cue> expected{Cue::error, Cue::tada, Cue::tada, Cue::correct};
    EXPECT_EQ(f.output.played, expected);
    EXPECT_TRUE(shown(s, "correct_image"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
    EXPECT_FALSE(box(s, "even_checkbox")->isEnabled()) << "boxes not clicked are disabled";
    tick(s);
    EXPECT_EQ(s->game().totalScore(), 50);
    EXPECT_EQ(text(s, "total_game_score_label"), QStringLiteral("Total Score  50"));
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
}

// Each wrong box halves the base score, rounding half to even: 50, 25, then 12.
TEST_F(NumberPropFormTest, WrongBoxesHalveToEven) {
    NumberPropForm* s = open(0);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 2; });  // EVEN, PRIME
    startAndReveal(s);
    struct Step {
        const char* box;
        const char* score;
    };
    const Step steps[] = {{"odd_checkbox", "Score  50"}, {"composite_checkbox", "Score  25"},
                          {"square_checkbox", "Score  12"}};
    for (const Step& step : steps) {
        ASSERT_TRUE(clickAt(box(s, step.box)));
        EXPECT_EQ(text(s, "score_label"), QString::fromLatin1(step.score)) << step.box;
        EXPECT_TRUE(s->game().problemOpen());
    }
    clickAt(box(s, "even_checkbox"));
    clickAt(box(s, "prime_checkbox"));
    tick(s);
    EXPECT_EQ(s->game().totalScore(), 12);
}

// A box already clicked only says so and beeps; its look does not change.
TEST_F(NumberPropFormTest, SecondClickOnABoxIsRefused) {
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 9; });  // ODD, COMPOSITE, SQUARE
    startAndReveal(s);
    ASSERT_TRUE(clickAt(box(s, "odd_checkbox")));
    ASSERT_TRUE(clickAt(box(s, "odd_checkbox")));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on another checkbox."));
    EXPECT_EQ(s->controller().beeps(), 1);
    EXPECT_TRUE(box(s, "odd_checkbox")->isChecked());
    EXPECT_EQ(s->boxes().found(), 1);
    EXPECT_EQ(text(s, "score_label").left(7), QStringLiteral("Score  ").left(7));
    EXPECT_TRUE(s->game().problemOpen());
}

// Finishing with COMPOSITE leaves the other boxes enabled; a click on one changes nothing and
// says nothing: the board is finished.
TEST_F(NumberPropFormTest, LastBoxCompositeLeavesOthersRefusing) {
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 51; });  // ODD, COMPOSITE
    startAndReveal(s);
    clickAt(box(s, "odd_checkbox"));
    clickAt(box(s, "composite_checkbox"));
    EXPECT_FALSE(s->game().problemOpen());
    EXPECT_TRUE(box(s, "prime_checkbox")->isEnabled());
    clickAt(box(s, "prime_checkbox"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
    EXPECT_FALSE(box(s, "prime_checkbox")->isChecked());
    EXPECT_EQ(s->game().problemScore(), 100);
}

// Level three: a wrong purple square stays clickable and halves the score again each time.
TEST_F(NumberPropFormTest, LevelThreeReclicksHalveEachTime) {
    NumberPropForm* s = open(1);
    startAndReveal(s);
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on the correct answer."));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(s->squares().puzzle_square[static_cast<std::size_t>(k)]->isVisibleTo(s));
    const int wrong = wrongSquare(s);
    ClickLabel* sq = s->squares().puzzle_square[static_cast<std::size_t>(wrong)];
    ASSERT_TRUE(clickAt(sq));
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  50"));
    EXPECT_TRUE(s->squares().Big_red_X[static_cast<std::size_t>(wrong)]->isVisibleTo(s));
    EXPECT_EQ(pointerOf(sq), Pointer::hand);
    ASSERT_TRUE(clickAt(sq));
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  25"));
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    EXPECT_TRUE(shown(s, "correct_image"));
    EXPECT_FALSE(sq->isVisibleTo(s));
    tick(s);
    EXPECT_EQ(s->game().totalScore(), 25);
}

// The clue list shows on levels three, five and seven only, one box per clue.
TEST_F(NumberPropFormTest, CluesShowOnTheCluesLevels) {
    const struct {
        int game_code;
        bool clues;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        NumberPropForm* s = open(c.game_code);
        clockForProblem(s, [](const PropertiesProblem& p) { return p.clues.clue_count() >= 1; });
        startAndReveal(s);
        const int count = s->problem()->clues.clue_count();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s->show_explanation_textbox[static_cast<std::size_t>(i)]->isVisibleTo(s), c.clues && i < count)
                << c.game_code << " box " << i;
        if (c.clues) {
            EXPECT_EQ(s->show_explanation_textbox[0]->toPlainText().toStdString(),
                      std::string(s->problem()->clues.clues[0]->text));
        }
    }
}

// A square clicked before all choices are up, or the cube, is refused with a message.
TEST_F(NumberPropFormTest, ClicksDuringTheRevealAreRefused) {
    NumberPropForm* s = open(3);
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    for (int i = 0; i < 400 && s->reveal().squares_popped < 3; ++i) {
        f.clock.advance(0.1);
        s->onFastTick();
    }
    ASSERT_TRUE(s->game().revealing());
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[1]));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please wait until all choices are visible."));
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[0]));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click one of the five purple squares."));
    EXPECT_EQ(s->game().problemScore(), 100);
    reveal(s);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    EXPECT_FALSE(s->game().problemOpen());
}

// Level nine, one player: a wrong typed answer ends the problem with 0 and names the answer.
TEST_F(NumberPropFormTest, LevelNineWrongAnswerScoresZero) {
    NumberPropForm* s = open(7);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.correct_answer == 42; });
    startAndReveal(s);
    EXPECT_TRUE(s->typedEntry().answer_textbox->hasFocus() || s->typedEntry().answer_textbox->isVisibleTo(s));
    EXPECT_EQ(text(s, "type_in_answer_label"), QStringLiteral("Type in your answer in the box."));
    EXPECT_EQ(text(s, "type_in_answer_label_2"), QStringLiteral("Then hit Enter or click OK."));
    typeAnswer(s, QStringLiteral("41"));
    EXPECT_EQ(text(s, "wrong_answer_label"), QStringLiteral("Sorry, you are wrong.  The correct answer is 42."));
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  0"));
    EXPECT_FALSE(s->typedEntry().answer_textbox->isEnabled());
    tick(s);
    EXPECT_FALSE(s->game().clockRunning());
    EXPECT_EQ(s->game().totalScore(), 0);
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
}

// The typed answer takes digits only: empty and too long are refused with a line, any pasted
// text is cut down to its digits, and nothing is judged until a real answer is given.
TEST_F(NumberPropFormTest, LevelNineTypedInputIsCleaned) {
    NumberPropForm* s = open(7);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.correct_answer == 12; });
    startAndReveal(s);
    struct Case {
        const char* typed;
        bool paste;
        const char* box_after;
        const char* line;
    };
    const Case cases[] = {
        {"", false, "", "Please type in your answer first."},
        {"ab1c2", false, "12", "Please type digits only."},
        {"123", false, "12", "Please type a number from 0 to 99."},
        {"\xe2\x80\x8b 7!\t\n\xf0\x9f\x98\x80", true, "7", "Please type digits only."},
        {"99999999999999999999999", true, "99", "Please type a number from 0 to 99."},
        {"-5", true, "5", "Please type digits only."},
    };
    for (const Case& c : cases) {
        s->typedEntry().answer_textbox->clear();
        s->typedEntry().answer_textbox->setFocus();
        if (c.paste) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.typed));
            s->typedEntry().answer_textbox->paste();
        } else if (*c.typed) {
            QTest::keyClicks(s->typedEntry().answer_textbox, QString::fromUtf8(c.typed));
        } else {
            QTest::keyClick(s->typedEntry().answer_textbox, Qt::Key_Return);
        }
        EXPECT_EQ(s->typedEntry().answer_textbox->text(), QString::fromUtf8(c.box_after)) << c.typed;
        EXPECT_EQ(text(s, "entry_problem_label"), QString::fromUtf8(c.line)) << c.typed;
        EXPECT_TRUE(s->game().problemOpen()) << c.typed;
        EXPECT_TRUE(s->typedEntry().answer_textbox->isEnabled()) << c.typed;
    }
    s->typedEntry().answer_textbox->clear();
    QTest::keyClicks(s->typedEntry().answer_textbox, QStringLiteral("12"));
    ASSERT_TRUE(clickAt(s->typedEntry().OK_command));
    EXPECT_FALSE(s->game().problemOpen());
    EXPECT_TRUE(shown(s, "correct_image"));
}

// Ten right answers: "show scores", one log line of five fields, then the score screen.
TEST_F(NumberPropFormTest, TenProblemGameEndsWithShowScores) {
    NumberPropForm* s = open(0);
    int expected_total = 0;
    for (int k = 1; k <= 10; ++k) {
        startAndReveal(s);
        EXPECT_EQ(text(s, "Problem_number_label"), QStringLiteral("Problem ") + (k < 10 ? " " : " ") +
                                                        QString::number(k) + QStringLiteral(" of 10"));
        f.clock.advance(2.0);
        tick(s);
        const int shown_score = s->game().shownScore();
        EXPECT_EQ(shown_score, 100 + 29) << "1.25 x (25 - 2) = 28.75 -> 29";
        solveProperties(s);
        tick(s);
        expected_total += shown_score;
        EXPECT_EQ(s->game().totalScore(), expected_total);
        if (k < 10) {
            EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
        }
    }
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("show scores"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Now click on the show scores button to see your results."));
    EXPECT_TRUE(shown(s, "chalk_board"));
    EXPECT_EQ(text(s, "advanced_well_done_label"), QStringLiteral("Well Done, Ann!!!"));
    const std::string line = "\"Ann Lee\",\"03-15-1998\",0,#FALSE#," + std::to_string(expected_total) + "\r\n";
    EXPECT_EQ(f.readLog(), line);
    EXPECT_EQ(f.state.last_game_score, expected_total);
    EXPECT_EQ(f.state.games_finished, 1);
    f.output.played.clear();
    wait(s, 1.0);
    EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::cheer}) << "cheer one second after the panel";
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(f.context.current(), nullptr);
    EXPECT_EQ(f.context.current()->objectName(), QStringLiteral("show_scores_form"));
    EXPECT_EQ(f.readLog(), line) << "show scores writes nothing more";
}

// A time trial on level one ends after the problem in which 30 answering seconds are used
// up; the reveal's time does not count.
TEST_F(NumberPropFormTest, TimeTrialEndsOnAnsweringTime) {
    NumberPropForm* s = open(-1, GameKind::time_trial);
    EXPECT_EQ(f.state.trial_seconds, 30);
    int problems = 0;
    while (s->startButton().caption() != QStringLiteral("show scores") && problems < 20) {
        ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
        reveal(s, 1.0);  // a slow reveal: a second a tick
        ++problems;
        wait(s, 8.05);  // 81 ticks: 8.1 seconds, 8 whole ones
        // Once the clock reads 0 the problem under way still counts and is the last one.
        const int left = 30 - 8 * problems;
        EXPECT_EQ(text(s, "Problem_number_label"),
                  left > 0 ? QStringLiteral("Time Left") + QString::fromStdString(signSlot(left))
                           : QStringLiteral("Last problem!"))
            << problems;
        solveProperties(s);
        tick(s);
    }
    EXPECT_EQ(problems, 4) << "8 answering seconds a problem: 32 after the fourth";
    EXPECT_EQ(s->game().trialElapsedSeconds(), 32);
    EXPECT_NE(f.readLog().find(",-1,#TRUE#,"), std::string::npos);
    EXPECT_TRUE(f.state.time_trial_played);
}

// A results log that cannot be written is told on the game-over panel, not passed over.
TEST_F(NumberPropFormTest, UnwritableLogIsTold) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("tovax.txt")));  // a folder where the file should be
    NumberPropForm* s = open(-1, GameKind::time_trial);
    startAndReveal(s);
    wait(s, 31.0);
    solveProperties(s);
    tick(s);
    ASSERT_EQ(s->startButton().caption(), QStringLiteral("show scores"));
    EXPECT_TRUE(shown(s, "score_not_saved_label"));
    EXPECT_EQ(text(s, "score_not_saved_label"),
              QStringLiteral("Your score could not be saved: the results file cannot be written."));
    EXPECT_FALSE(f.state.last_game_saved);
}

// The third game of a player who never tried a time trial opens with the suggestion, once.
TEST_F(NumberPropFormTest, TimeTrialSuggestedOnce) {
    f.state.games_finished = 3;
    f.state.time_trial_played = false;
    open(-1);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, QStringLiteral("Try the time-trial game."));
    EXPECT_EQ(f.state.games_finished, 4);
    open(-1);
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
}

// A missing or damaged riddle file stops the riddle levels with the reader's message;
// levels one and two still play.
TEST_F(NumberPropFormTest, DamagedRiddleFileStopsOnlyTheRiddleLevels) {
    {
        std::ofstream out("numbp2.dat");
        out << "this is no riddle\n";
    }
    NumberPropForm* s = open(4);
    ASSERT_FALSE(s->riddles().loaded);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, QString::fromStdString(s->riddles().message));
    EXPECT_NE(f.dialogs.shown[0].text.indexOf(QStringLiteral("numbp2.dat")), -1);
    EXPECT_FALSE(shown(s, "start_image"));
    s->onStartClicked();
    EXPECT_EQ(s->game().problemIndex(), 0);
    wait(s, 1.0);

    s = open(-1);
    startAndReveal(s);
    solveProperties(s);
    tick(s);
    EXPECT_FALSE(s->game().problemOpen());
}

// Menus: the level items, the check marks, and the combat message on a level without combat.
TEST_F(NumberPropFormTest, LevelMenuAndCombatRefusedOnLevelThree) {
    NumberPropForm* s = open(1);
    EXPECT_TRUE(s->level_items[2]->isChecked());
    EXPECT_EQ(s->level_items[3]->text(), QStringLiteral("level four - numbers 1 to 10  word problems no clues"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Tovanix - Level 3") + QString(26, ' ') + "Ann Playing" +
                                    QString(26, ' ') + "Ten Problem Game");
    EXPECT_EQ(text(s, "game_level_label"), QStringLiteral("Level  3"));
    QAction* combat = s->findChild<QAction*>("combat_item");
    ASSERT_NE(combat, nullptr);
    combat->trigger();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, QStringLiteral("Please select an appropriate level for the Combat! game."));
    EXPECT_EQ(f.dialogs.shown[0].text,
              QStringLiteral("The Two-Player Combat! Game is only available on levels 4, 6, 8, and 9.\rPlease select "
                             "one of these levels from the Level Menu and then select Combat! game if you would like "
                             "to play the Combat! game."));
    EXPECT_FALSE(f.state.combat_game);
    EXPECT_EQ(f.context.current(), s) << "nothing changes";
    EXPECT_FALSE(combat->isChecked());

    s->level_items[5]->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.game_code, 4);
    EXPECT_EQ(current()->level(), 6);
}

// No menu choice, key or click during a reveal leaves a problem that cannot be finished.
TEST_F(NumberPropFormTest, EverythingDuringARevealIsSafe) {
    NumberPropForm* s = open(5);
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    f.clock.advance(0.1);
    s->onFastTick();
    s->onStartClicked();  // the start button is hidden: nothing
    EXPECT_EQ(s->game().problemIndex(), 1);
    QTest::keyClick(s, Qt::Key_P);
    s->findChild<QAction*>("flask_off_item")->trigger();
    s->findChild<QAction*>("sound_off_item")->trigger();
    for (int k = 0; k <= 5; ++k) s->onSquareClicked(k);
    s->typedEntry().submit();
    reveal(s);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    EXPECT_FALSE(s->game().problemOpen());
    // A level chosen mid-reveal loads a fresh screen.
    tick(s);
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    s->onFastTick();
    s->level_items[0]->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NumberPropForm* fresh = current();
    ASSERT_NE(fresh, nullptr);
    startAndReveal(fresh);
    solveProperties(fresh);
    tick(fresh);
    EXPECT_FALSE(fresh->game().problemOpen());
}

// Every riddle of the committed file fits its panel without clipping.
TEST_F(NumberPropFormTest, EveryRiddleFitsThePanel) {
    NumberPropForm* s = open(5);
    ASSERT_TRUE(s->riddles().loaded);
    for (const RiddleRecord& r : s->riddles().table.records) {
        const QString text = QString::fromStdString(r.text);
        const int points = RiddlePanel::fontSize(text);
        EXPECT_GE(points, 9) << r.text;
    }
    // The panel after a reveal has the riddle's words in it.
    startAndReveal(s);
    EXPECT_EQ(s->squares().puzzle_square[0]->text(), QString::fromStdString(s->problem()->riddle_text));
    EXPECT_EQ(s->squares().puzzle_square[0]->width(), 406);
    EXPECT_EQ(s->squares().puzzle_square[0]->height(), 60);
}

} // namespace
} // namespace zentaro::testing

namespace zentaro::testing {
namespace {

// The tovanix flask: six pops come well within the reveal's time limit almost always, and
// the limit ends every reveal.
TEST(TovanixFlask, SixPopsComeQuickly) {
    const FlaskGeometry g = tovanixFlaskGeometry();
    StdRandom random(7);
    std::vector<int> ticks;
    int late = 0;
    for (int run = 0; run < 2000; ++run) {
        FlaskPresentation p(g);
        double now = 1000.0;
        p.start(6, 53, now);
        int t = 0;
        while (p.running() && t < 1000) {
            now += 0.1;
            p.tick(random, now);
            ++t;
        }
        ASSERT_FALSE(p.running());
        if (p.pastTimeLimit(now)) ++late;
        ticks.push_back(t);
    }
    std::sort(ticks.begin(), ticks.end());
    const int median = ticks[ticks.size() / 2];
    const int worst = ticks.back();
    std::printf("tovanix flask, 6 pops: median %d ticks, worst %d, %d of 2000 at the time limit\n", median, worst, late);
    EXPECT_LE(median, 12);
    EXPECT_LE(worst, 41);
    EXPECT_LT(late, 20);
}

} // namespace
} // namespace zentaro::testing
