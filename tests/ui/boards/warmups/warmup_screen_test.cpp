// The warm-up screen played offscreen with the fake clock, clicked where a player clicks.
#include "warmup_driver.h"

#include "player_click.h"
#include "ui/screens/game_menus.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/welcome_screen.h"
#include "ui/boards/puzzles/puzzle_screen.h"
#include "ui/kit/board_pictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// A missing action records a non-fatal failure and returns null, so the test goes on and its later
// checks report what follows.
QAction* action(QWidget* screen, const char* name) {
    QAction* a = screen->findChild<QAction*>(QString::fromLatin1(name));
    if (!a) ADD_FAILURE() << "no menu item " << name;
    return a;
}

// Builds the results-log line expected for the driver's player: quoted name, a fixed date field,
// the game code, #TRUE# or #FALSE# for a time trial, the score and a final 15, ended by CRLF; e.g.
// logLine(-4, true, 300) gives ...,-4,#TRUE#,300,15 followed by CRLF.
std::string logLine(int game_code, bool trial, int score) {
    return "\"Mary Lou Smith\",\"03-15-1998\"," + std::to_string(game_code) + (trial ? ",#TRUE#," : ",#FALSE#,") +
           std::to_string(score) + ",15\r\n";
}

// One row of the whole-game test: the game code, the part of the window title naming the game, and
// the level caption expected.
struct GameCase {
    int game_code;
    const char* title;
    const char* level;
};

class WarmupWholeGame : public ::testing::TestWithParam<GameCase> {};

} // namespace

// A whole ten-problem game of each kind, every problem answered at once (100 + 28), to
// the score screen and back by Play Again.
TEST_P(WarmupWholeGame, TenProblemsToTheScoreScreenAndPlayAgain) {
    const GameCase c = GetParam();
    WarmupDriver d;
    WarmupScreen* screen = d.open(c.game_code);
    ASSERT_NE(screen, nullptr);
    // The title joins the program name, the game's title and the signed-in first name.
    EXPECT_EQ(screen->windowTitle().toStdString(), std::string("Zentaro - Math Edition / ") + c.title + " / Mary Playing");
    EXPECT_EQ(d.text("game_level_label").toStdString(), c.level);
    EXPECT_EQ(d.text("start_image"), QStringLiteral("start"));
    // Sixty seconds is the time-trial length the time-trial tests below count down from.
    EXPECT_EQ(d.f.state.trial_seconds, 60);

    for (int n = 1; n <= 10; ++n) {
        d.startProblem();
        EXPECT_EQ(d.text("Problem_number_label"), QStringLiteral("Problem  %1 of 10").arg(n));
        // Answered at once, each problem is worth 128, the 100 base plus 28 (see the test
        // comment), so ten of them give the 1280 logged after the loop.
        EXPECT_EQ(d.text("score_label"), QStringLiteral("Score  128"));
        // Each choice shows the hand pointer once the presentation is over.
        for (int i = 2; i < 7; ++i) EXPECT_EQ(pointerOf(d.widget("puzzle_square", i)), Pointer::hand);
        // The board shows the problem the generator made.
        EXPECT_EQ(d.text("puzzle_square", 0).toInt(), d.problem().first_number);
        EXPECT_EQ(d.text("puzzle_square", 1).toInt(), d.problem().second_number);
        d.answerRight();
        EXPECT_TRUE(d.shown("correct_image"));
        EXPECT_EQ(d.text("instruction_label"), QStringLiteral("Please click on next problem button."));
        // The results log stays empty until the tenth problem closes the game.
        EXPECT_EQ(d.f.readLog(), "") << "nothing is written before the game is over";
        // One fast tick without moving the clock lets the screen post the problem's score; the
        // total after problem n is 128 * n, e.g. 384 after the third.
        d.fast(1, false);
        EXPECT_EQ(d.text("total_game_score_label"), QStringLiteral("Total Score  %1").arg(128 * n));
        EXPECT_EQ(d.text("average_score_label"), QStringLiteral("Average Score 128"));
        // The big button's caption tells what comes next: a new problem for the first nine, the
        // score screen after the tenth.
        EXPECT_EQ(d.text("start_image"), n < 10 ? QStringLiteral("Next Problem") : QStringLiteral("show scores"));
    }
    EXPECT_EQ(d.text("instruction_label"), QStringLiteral("Now click on the show scores button to see your results."));
    EXPECT_TRUE(d.shown("advanced_game_over"));
    // The finished game writes one line: 10 x 128 = 1280, not a time trial.
    EXPECT_EQ(d.f.readLog(), logLine(c.game_code, false, 1280));
    EXPECT_EQ(d.f.state.games_finished, 1);
    EXPECT_EQ(d.f.state.last_game_score, 1280);

    // Clicking "show scores" replaces the warm-up screen with the score screen, so d.screen() is
    // null until Play Again.
    d.click("start_image");
    ASSERT_NE(d.f.context.current(), nullptr);
    EXPECT_EQ(d.f.context.current()->objectName(), QStringLiteral("show_scores_form"));
    EXPECT_EQ(d.f.quit_requests, 0);
    // Play Again returns to a fresh warm-up screen of the same game code, back at its "start"
    // caption.
    clickAt(d.widget("PLAY_AGAIN_COMMAND"));
    ASSERT_NE(d.screen(), nullptr) << "Play Again opens the warm-up screen";
    EXPECT_EQ(d.f.state.game_code, c.game_code);
    EXPECT_EQ(d.text("start_image"), QStringLiteral("start"));
}

// Codes -2 to -5 are the four basic operations at level 1, -1 the intermediate game at level 2,
// and 0 the advanced game at level 3.
INSTANTIATE_TEST_SUITE_P(
    EveryGame, WarmupWholeGame,
    ::testing::Values(GameCase{-2, "Basic Multiple Choice Warm-up Game - Addition", "Level  1"},
                      GameCase{-3, "Basic Multiple Choice Warm-up Game - Subtraction", "Level  1"},
                      GameCase{-4, "Basic Multiple Choice Warm-up Game - Multiplication", "Level  1"},
                      GameCase{-5, "Basic Multiple Choice Warm-up Game - Division", "Level  1"},
                      GameCase{-1, "Intermediate Multiple Choice Warm-up Game", "Level  2"},
                      GameCase{0, "Advanced Warm-up Game", "Level  3"}));

// The time trial: 25 seconds per problem; the third one ends the 60 seconds, and it is
// finished even though the time ran out while it was on.
TEST(WarmupScreen, TimeTrialRunsOutAfterTheProblemUnderWay) {
    WarmupDriver d;
    d.open(-4, true);
    for (int n = 1; n <= 3; ++n) {
        d.startProblem();
        // Each problem is held 25 seconds before it is answered; the third starts with 60 - 2 x 25
        // = 10 seconds left, so its 25 seconds run the clock down to 0.
        d.run(25.0);
        if (n == 3) {
            EXPECT_EQ(d.text("Problem_number_label"), QStringLiteral("Time Left 0"));
        }
        // The third problem is still accepted although the trial's time ran out during it.
        d.answerRight();
        d.fast(1, false);
        // The time trial leaves the average label empty after every problem.
        EXPECT_EQ(d.text("average_score_label"), QString()) << "a time trial shows no average";
        EXPECT_EQ(d.text("start_image"), n < 3 ? QStringLiteral("Next Problem") : QStringLiteral("show scores"));
    }
    // 2 x 25 s used before the third began: its clock showed 10 seconds left at its start.
    EXPECT_EQ(d.f.readLog(), logLine(-4, true, 300));
    EXPECT_EQ(d.text("Problem_number_label"), QStringLiteral("Time Left 0"));
}

TEST(WarmupScreen, TimeTrialClockCountsDown) {
    WarmupDriver d;
    d.open(-2, true);
    d.startProblem();
    // After 12.1 seconds the trial clock shows 60 - 12 = 48 whole seconds left.
    d.run(12.1);
    EXPECT_EQ(d.text("Problem_number_label"), QStringLiteral("Time Left 48"));
    EXPECT_EQ(d.text("time_bonus"), QStringLiteral("Time Bonus  12"));
    // 32.1 seconds in all: 60 - 32 = 28 left, and the bonus has run out to 0.
    d.run(20.0);
    EXPECT_EQ(d.text("Problem_number_label"), QStringLiteral("Time Left 28"));
    EXPECT_EQ(d.text("time_bonus"), QStringLiteral("Time Bonus  0")) << "the last bonus stays after 22 s";
    // With the bonus gone, the problem is worth the base 100.
    EXPECT_EQ(d.text("score_label"), QStringLiteral("Score  100"));
}

// Wrong clicks halve the problem's score and cost the time bonus; the red cross marks the
// choice, which stays clickable.
TEST(WarmupScreen, WrongClicksHalveTheScore) {
    struct Row {
        int code;
        int wrong_clicks;
        int score;
    };
    // Each wrong click halves the score with integer division: 100, 50, 25, then 12 (25 / 2) and
    // 6; the four-click row uses basic subtraction, the others the intermediate and advanced
    // games.
    const Row rows[] = {{-1, 1, 50}, {-1, 2, 25}, {-1, 3, 12}, {-3, 4, 6}, {0, 1, 50}, {0, 2, 25}};
    for (const Row& r : rows) {
        WarmupDriver d;
        d.open(r.code);
        d.startProblem();
        const int wrong = d.wrongChoice();
        ASSERT_GE(wrong, 2);
        // The same wrong square is clicked every time, so repeated clicks on one marked choice
        // still halve the score.
        for (int k = 0; k < r.wrong_clicks; ++k) d.click("puzzle_square", wrong);
        EXPECT_TRUE(d.shown("Big_red_X", wrong));
        // The red cross sits 9 pixels left of and 16 pixels above its square.
        EXPECT_EQ(d.widget("Big_red_X", wrong)->pos(), d.widget("puzzle_square", wrong)->pos() - QPoint(9, 16));
        EXPECT_EQ(d.text("time_bonus"), QStringLiteral("Time Bonus 0"));
        EXPECT_EQ(d.text("score_label"), QStringLiteral("Score  %1").arg(r.score));
        // The last sound played after a wrong click is the error cue.
        EXPECT_EQ(d.f.output.played.back(), Cue::error);
        d.run(3.0);
        // Three more seconds of ticks do not restore the bonus the wrong clicks removed.
        EXPECT_EQ(d.text("score_label"), QStringLiteral("Score  %1").arg(r.score)) << "no bonus comes back";
        d.answerRight();
        EXPECT_FALSE(d.shown("Big_red_X", wrong)) << "the crosses go with the choices";
        d.fast(1, false);
        // The halved score is the problem's final score, so the game total equals it.
        EXPECT_EQ(d.text("total_game_score_label"), QStringLiteral("Total Score  %1").arg(r.score));
    }
}

// The advanced chalk board fills up row by row, the signs come back 3 seconds after a
// solution, and the last solution ends the problem.
TEST(WarmupScreen, AdvancedChalkBoardFillsUp) {
    WarmupDriver d;
    d.open(0);
    d.startProblem();
    const WarmupProblem p = d.problem();
    // The chalk board stays hidden until the first solution is clicked.
    EXPECT_FALSE(d.shown("chalk_board"));
    for (int k = 0; k < p.distinct_count; ++k) {
        const int value = p.distinct_results[k];
        d.click("puzzle_square", d.choiceHolding(value));
        EXPECT_TRUE(d.shown("chalk_board"));
        EXPECT_EQ(d.text("answer_square"), QString::number(value));
        // operationOfValue gives 1 to 4 for plus, minus, times and divide, which is why signs[op -
        // 1] below picks the matching sign image.
        const int op = operationOfValue(p.first_number, p.second_number, value);
        // Row k of the chalk board holds the kth solution found: first number, sign, second number
        // and result.
        EXPECT_EQ(d.text("first_chalk_board_number", k), QString::number(p.first_number));
        EXPECT_EQ(d.text("chalk_board_operation", k), QString::fromLatin1(operationSign(op)));
        EXPECT_EQ(d.text("second_chalk_board_number", k), QString::number(p.second_number));
        EXPECT_EQ(d.text("chalk_board_answer", k), QString::number(value));
        EXPECT_TRUE(d.shown("chalk_board_answer", k));
        const char* signs[] = {"plus_sign_image", "minus_sign_image", "multiplication_sign_image",
                               "division_sign_image"};
        EXPECT_TRUE(d.shown(signs[op - 1]));
        // The sign of the operation found appears at (270, 50), the same spot the basic division
        // sign uses.
        EXPECT_EQ(d.widget(signs[op - 1])->pos(), QPoint(270, 50));
        if (k + 1 < p.distinct_count) {
            EXPECT_EQ(d.text("instruction_label"), QStringLiteral("CORRECT !!! Now click on another solution."));
            // 29 slow ticks are 2.9 seconds at 0.1 s each, so the answer is still shown; the 30th
            // tick reaches 3 seconds and brings back the "?".
            d.slow(29);
            EXPECT_EQ(d.text("answer_square"), QString::number(value));
            d.slow(1);
            EXPECT_EQ(d.text("answer_square"), QStringLiteral("?")) << "the signs come back after 3 seconds";
            EXPECT_FALSE(d.shown(signs[op - 1]));
        }
    }
    // After the last distinct result, the problem counts as solved.
    EXPECT_TRUE(d.shown("correct_image"));
    EXPECT_EQ(d.text("instruction_label"), QStringLiteral("Please click on next problem button."));
}

// 7 x 1 writes the quotient row as well; reached by playing problems until one has 1 as
// its second number (the generator gives one often).
TEST(WarmupScreen, AdvancedProductByOneAlsoWritesTheQuotientRow) {
    WarmupDriver d;
    // Up to 60 fresh games are opened until a problem has 1 as its second number and a first
    // number above 1.
    for (int tries = 0; tries < 60; ++tries) {
        d.open(0);
        d.startProblem();
        if (d.problem().second_number == 1 && d.problem().first_number > 1) break;
    }
    const WarmupProblem p = d.problem();
    ASSERT_EQ(p.second_number, 1);
    // With a second number of 1, the product and the quotient both equal the first number, so one
    // click fills row 0 with the product and row 3 with the quotient.
    d.click("puzzle_square", d.choiceHolding(p.first_number));
    EXPECT_EQ(d.text("chalk_board_operation", 0), QStringLiteral("x"));
    EXPECT_TRUE(d.shown("chalk_board_answer", 3));
    EXPECT_EQ(d.text("first_chalk_board_number", 3), QString::number(p.first_number));
    EXPECT_EQ(d.text("chalk_board_operation", 3), QStringLiteral("/"));
    EXPECT_EQ(d.text("second_chalk_board_number", 3), QStringLiteral("1"));
    EXPECT_EQ(d.text("chalk_board_answer", 3), QString::number(p.first_number));
}

// Clicks during the presentation only explain; nothing is judged.
TEST(WarmupScreen, ClicksDuringThePresentationOnlyExplain) {
    WarmupDriver d;
    d.open(-1);
    d.click("start_image");
    // Ticks run only until the first choice appears, so the presentation is still under way for
    // the clicks below.
    for (int i = 0; i < 400 && !d.shown("puzzle_square", 2); ++i) d.fast();
    ASSERT_TRUE(d.board().presentation_running);
    // Clicks on a choice, on a problem number and on a sign each give their own instruction and
    // are not judged.
    d.click("puzzle_square", 2);
    EXPECT_EQ(d.text("instruction_label"), QStringLiteral("Please wait until all choices are visible."));
    d.click("puzzle_square", 0);
    EXPECT_EQ(d.text("instruction_label"), QStringLiteral("Please click one of the five purple squares."));
    d.click("plus_sign_image");
    EXPECT_EQ(d.text("instruction_label"), QStringLiteral("Please click on one of the purple squares."));
    // The problem keeps its full 100 and stays unsolved, and the big button stays hidden.
    EXPECT_EQ(d.board().problem_score, 100);
    EXPECT_TRUE(d.board().problem_unsolved);
    EXPECT_FALSE(d.shown("start_image"));
    for (int i = 0; i < 400 && d.board().presentation_running; ++i) d.fast();
    EXPECT_TRUE(d.board().answering);
    // Once the presentation ends, answering begins on the same first problem.
    EXPECT_EQ(d.board().warmup_problem_count, 1);
}

// The presentation reveals the numbers in order: first number, the signs one by one,
// second number, equal sign and "?", then the five choices.
TEST(WarmupScreen, PresentationRevealsInOrder) {
    WarmupDriver d;
    d.open(-1);
    d.click("start_image");
    // The board shows the hourglass pointer while the presentation runs, and the normal pointer
    // after it.
    EXPECT_EQ(pointerOf(d.widget("board")), Pointer::hourglass);
    for (int i = 0; i < 400 && !d.shown("puzzle_square", 0); ++i) d.fast();
    EXPECT_FALSE(d.shown("plus_sign_image"));
    EXPECT_FALSE(d.shown("puzzle_square", 1));
    // Three fast ticks at 0.07 s each are 0.21 s, enough for the plus sign but not yet the minus
    // sign.
    d.fast(3);  // 0.21 s
    EXPECT_TRUE(d.shown("plus_sign_image"));
    EXPECT_FALSE(d.shown("minus_sign_image"));
    for (int i = 0; i < 400 && !d.shown("puzzle_square", 1); ++i) d.fast();
    // All four signs, division last, are out before the second number; the equal sign waits for
    // the end.
    EXPECT_TRUE(d.shown("division_sign_image"));
    EXPECT_FALSE(d.shown("equal_sign_image"));
    for (int i = 0; i < 400 && d.board().presentation_running; ++i) d.fast();
    EXPECT_TRUE(d.shown("equal_sign_image"));
    EXPECT_EQ(d.text("answer_square"), QStringLiteral("?"));
    for (int i = 2; i < 7; ++i) EXPECT_TRUE(d.shown("puzzle_square", i));
    // The bottle image stays hidden in this game.
    EXPECT_FALSE(d.shown("bottle_image"));
    EXPECT_EQ(pointerOf(d.widget("board")), Pointer::normal);
}

// Basic games show only their own sign; the intermediate hint at hint_delay shows the
// answer's sign; "No Hint" never does.
TEST(WarmupScreen, SignsAndHint) {
    {
        WarmupDriver d;
        d.open(-5);
        d.startProblem();
        // A basic game shows only its own sign, here division at (270, 50).
        EXPECT_TRUE(d.shown("division_sign_image"));
        EXPECT_EQ(d.widget("division_sign_image")->pos(), QPoint(270, 50));
        for (const char* other : {"plus_sign_image", "minus_sign_image", "multiplication_sign_image"})
            EXPECT_FALSE(d.shown(other));
        d.answerRight();
        EXPECT_TRUE(d.shown("division_sign_image")) << "a quotient by 1 is still shown as a division";
    }
    // A delay of 5 seconds is passed by the 5.2 seconds run below; a delay of 1000 is never
    // reached.
    for (int delay : {5, 1000}) {
        WarmupDriver d;
        d.f.state.hint_delay = delay;
        d.open(-1);
        d.startProblem();
        for (const char* sign : {"plus_sign_image", "minus_sign_image", "multiplication_sign_image"})
            EXPECT_TRUE(d.shown(sign));
        d.run(5.2);
        const WarmupProblem& p = d.problem();
        // The hint keeps only the sign of the operation that yields the correct answer.
        const int op = operationOfValue(p.first_number, p.second_number, p.correct_answer);
        int shown = 0;
        for (const char* sign : {"plus_sign_image", "minus_sign_image", "multiplication_sign_image",
                                 "division_sign_image"})
            shown += d.shown(sign) ? 1 : 0;
        if (delay == 5) {
            EXPECT_EQ(shown, 1);
            const char* signs[] = {"plus_sign_image", "minus_sign_image", "multiplication_sign_image",
                                   "division_sign_image"};
            EXPECT_TRUE(d.shown(signs[op - 1]));
            // The hint also sounds at least one beep, counted on the board.
            EXPECT_GT(d.board().beeps, 0);
        } else {
            EXPECT_EQ(shown, 4);
        }
    }
}

// An unwritable results log: the game still ends, and one line tells the player.
TEST(WarmupScreen, UnwritableLogStillEndsTheGame) {
    WarmupDriver d;
    // A folder at the log's path makes the log file impossible to write.
    QDir().mkdir(d.f.logPath());  // a folder where the log should be
    d.open(-2);
    EXPECT_FALSE(d.shown("score_not_saved_label"));
    for (int n = 1; n <= 10; ++n) {
        d.startProblem();
        d.answerRight();
        d.fast(1, false);
    }
    EXPECT_EQ(d.text("start_image"), QStringLiteral("show scores"));
    // The note appears only after the game is over, when writing the line has failed.
    EXPECT_TRUE(d.shown("score_not_saved_label"));
    EXPECT_EQ(d.text("score_not_saved_label"),
              QStringLiteral("Your score could not be saved: the results file cannot be written."));
    d.click("start_image");
    EXPECT_EQ(d.f.context.current()->objectName(), QStringLiteral("show_scores_form"));
}

// A class folder out of reach: the game is kept on this computer and the game screen and the
// score screen say so in a child's words; once the folder is back, the next game brings the
// kept one along, once.
TEST(WarmupScreen, GameKeptWhileClassFolderAway) {
    WarmupDriver d;
    // Pointing the class folder and the pending-games file at the working folder lets the test
    // make the log unreachable and bring it back.
    d.f.context.class_folder = QDir::currentPath().toStdString();
    d.f.context.pending_games_file = QDir(QDir::currentPath()).filePath("pending-games.txt").toStdString();
    QDir().mkdir(d.f.logPath());  // the log cannot be written while the folder is away
    const QString kept = QStringLiteral("Your score is kept on this computer and will go to your class later.");
    // Round 0 plays with the log blocked; round 1 plays after the folder is back.
    for (int round = 0; round < 2; ++round) {
        d.open(-2);
        for (int n = 1; n <= 10; ++n) {
            d.startProblem();
            d.answerRight();
            d.fast(1, false);
        }
        if (round == 0) {
            EXPECT_TRUE(d.shown("score_not_saved_label"));
            EXPECT_EQ(d.text("score_not_saved_label"), kept);
            d.click("start_image");
            ASSERT_EQ(d.f.context.current()->objectName(), QStringLiteral("show_scores_form"));
            const auto* high_scores = d.f.context.current()->findChild<QLabel*>("high_scores_label");
            ASSERT_NE(high_scores, nullptr);
            EXPECT_EQ(high_scores->text(), kept);
            // Removing the folder lets the log be written in the next round.
            QDir().rmdir(d.f.logPath());  // the folder is back
        } else {
            EXPECT_FALSE(d.shown("score_not_saved_label"));
        }
    }
    // Two lines of history for the player: the kept game and the new one, each written once.
    EXPECT_EQ(d.f.context.log().history(d.f.state.player_name, -2, false).size(), 2u);
}

// Menus chosen mid-presentation or after game over open a fresh screen that plays on.
TEST(WarmupScreen, MenusMidPresentationAndAfterGameOver) {
    WarmupDriver d;
    d.open(-1);
    d.click("start_image");
    // Five fast ticks leave the presentation mid-way when the menu item is chosen.
    d.fast(5);
    action(d.screen(), "time_trial_item")->trigger();
    // Flushing deferred deletes destroys the old screen so d.screen() finds the new one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(d.screen(), nullptr);
    // The new screen was not opened through open(), so its timers are stopped here to keep ticks
    // under the test's control.
    d.screen()->fastTimer()->stop();
    d.screen()->slowTimer()->stop();
    EXPECT_TRUE(d.f.state.time_trial);
    EXPECT_TRUE(action(d.screen(), "time_trial_item")->isChecked());
    d.startProblem();
    d.answerRight();
    d.fast(1, false);
    // A basic item of the Game menu: the warm-up screen of that operation.
    action(d.screen(), "basic_warmup_item")->trigger();  // the first: addition
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_EQ(d.f.state.game_code, -2);
    EXPECT_EQ(d.f.quit_requests, 0);
    // Sound off mid-game: no cue after it.
    d.screen()->fastTimer()->stop();
    d.screen()->slowTimer()->stop();
    action(d.screen(), "sound_off_item")->trigger();
    // With sound off, a whole problem adds no cue to the played list.
    const std::size_t before = d.f.output.played.size();
    d.startProblem();
    d.answerRight();
    EXPECT_EQ(d.f.output.played.size(), before);
}

// The basic submenu on this screen says "Subtraction Only".
TEST(WarmupScreen, GameMenuCaptions) {
    WarmupDriver d;
    d.open(-1);
    QStringList captions;
    // All actions named basic_warmup_item are collected, since the submenu's items share one name.
    for (QAction* a : d.screen()->findChildren<QAction*>(QStringLiteral("basic_warmup_item"))) captions << a->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Subtraction Only")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Addition")));
    EXPECT_EQ(action(d.screen(), "intermediate_warmup_item")->text(), QStringLiteral("Intermediate Warm-up Game"));
    EXPECT_EQ(action(d.screen(), "advanced_warmup_item")->text(), QStringLiteral("Advanced Warm-up Game"));
}

// A ten-problem game with the timers' real pace: no tick takes 2 ms.
TEST(WarmupScreen, TicksStayShort) {
    WarmupDriver d;
    d.open(0);
    for (int n = 1; n <= 10; ++n) {
        d.startProblem();
        // run drives both ticks at the timers' pace: one second into the problem, then 3.5 seconds
        // after the answer.
        d.run(1.0);
        d.answerRight();
        d.run(3.5);
    }
    EXPECT_EQ(d.text("start_image"), QStringLiteral("show scores"));
    // Nine more seconds cover the game-over panel, so its ticks are measured too.
    d.run(9.0);  // the game-over panel's time
    // The longest tick is both recorded as a test property and printed, then held under 2000
    // microseconds.
    RecordProperty("longest_tick_us", std::to_string(static_cast<int>(d.screen()->longestTickMicros())));
    std::printf("longest tick: %.0f us\n", d.screen()->longestTickMicros());
    EXPECT_LT(d.screen()->longestTickMicros(), 2000.0);
}

// The welcome screen's basic button leads through the operation chooser into a game; the
// chooser's close box goes back to the welcome screen.
TEST(WarmupScreen, WelcomeAndOperationChooser) {
    WarmupDriver d;
    // The driver registers only game and score factories, so the welcome screen and the chooser
    // get theirs here.
    d.f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    d.f.context.setFactory(ScreenId::operation_chooser, [](ShellContext& c) { return new OperationChooser(c); });
    d.f.context.open(ScreenId::welcome);
    clickAt(d.widget("basic_button"));
    ASSERT_EQ(d.f.context.current()->objectName(), QStringLiteral("basic_warmup_selection_form"));
    for (QPushButton* b : d.f.context.current()->findChildren<QPushButton*>(QStringLiteral("operation_button")))
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // Closing the chooser must not quit; it returns to an enabled welcome screen.
    d.f.context.current()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d.f.quit_requests, 0);
    ASSERT_NE(d.f.context.current(), nullptr);
    EXPECT_EQ(d.f.context.current()->objectName(), QStringLiteral("welcome_form"));
    EXPECT_TRUE(d.f.context.current()->isEnabled());

    clickAt(d.widget("basic_button"));
    QPushButton* division = nullptr;
    for (QPushButton* b : d.f.context.current()->findChildren<QPushButton*>(QStringLiteral("operation_button")))
        if (b->text() == QStringLiteral("Division")) division = b;
    ASSERT_NE(division, nullptr);
    clickAt(division);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(d.screen(), nullptr);
    // The Division button opens the division warm-up, code -5.
    EXPECT_EQ(d.f.state.game_code, -5);
    int open = 0;
    // Only one visible main screen may be left, the warm-up screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MainScreen*>(w) && w->isVisible()) ++open;
    EXPECT_EQ(open, 1) << "the welcome screen went with the chooser";

    // The intermediate button: straight into the game while the tutorial is not part of the program.
    d.f.context.open(ScreenId::welcome);
    // The intermediate button opens the intermediate warm-up, code -1, without going through the
    // chooser.
    clickAt(d.widget("intermediate_button"));
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_EQ(d.f.state.game_code, -1);
    EXPECT_EQ(d.f.quit_requests, 0);
}

// Every Game menu (puzzle screens, score screen, warm-up screen) reaches every warm-up.
TEST(WarmupScreen, EveryGameMenuLeadsToTheWarmups) {
    struct Item {
        const char* name;
        int index;
        int game_code;
    };
    // Basic items are told apart by their index, 0 to 3 for codes -2 to -5; the intermediate and
    // advanced items have one action each, so -1 takes any.
    const Item items[] = {{"basic_warmup_item", 0, -2},      {"basic_warmup_item", 1, -3},
                          {"basic_warmup_item", 2, -4},      {"basic_warmup_item", 3, -5},
                          {"intermediate_warmup_item", -1, -1}, {"advanced_warmup_item", -1, 0}};
    for (const char* from : {"threeDM", "threeD4", "threeDS", "show_scores_form", "Multiple_Choice_form"}) {
        for (const Item& item : items) {
            WarmupDriver d;
            // Both tutorials are marked seen, so each item is expected to open the warm-up screen
            // itself.
            d.f.state.intermediate_tutorial_seen = true;
            d.f.state.advanced_tutorial_seen = true;
            // The game factory tries the puzzle screen first and falls back to the warm-up screen,
            // so one factory serves both sources.
            d.f.context.setFactory(ScreenId::game, [](ShellContext& c) -> MainScreen* {
                if (PuzzleScreen::hasScreen(c.state.game_code)) return new PuzzleScreen(c);
                return WarmupScreen::hasScreen(c.state.game_code) ? new WarmupScreen(c) : nullptr;
            });
            d.f.context.has_game_screen = [](int code) {
                return PuzzleScreen::hasScreen(code) || WarmupScreen::hasScreen(code);
            };
            const QString source = QString::fromLatin1(from);
            if (source == QStringLiteral("show_scores_form")) {
                // The score screen is opened for code 5, which a puzzle screen also serves.
                d.f.state.game_code = 5;
                d.f.context.open(ScreenId::score);
            } else {
                // Codes 1, 5 and 9 open the three puzzle screens; -1 opens the intermediate
                // warm-up, whose object name is "Multiple_Choice_form".
                d.f.state.game_code = source == QStringLiteral("threeDM")   ? 1
                                      : source == QStringLiteral("threeD4") ? 5
                                      : source == QStringLiteral("threeDS") ? 9
                                                                            : -1;
                d.f.context.open(ScreenId::game);
            }
            ASSERT_EQ(d.f.context.current()->objectName(), source);
            QAction* a = nullptr;
            for (QAction* candidate : d.f.context.current()->findChildren<QAction*>(QString::fromLatin1(item.name)))
                if (item.index < 0 || candidate->property("index").toInt() == item.index) a = candidate;
            ASSERT_NE(a, nullptr) << from << " " << item.name;
            EXPECT_TRUE(a->isEnabled()) << from << " " << item.name;
            a->trigger();
            ASSERT_NE(d.screen(), nullptr) << from << " " << item.name;
            EXPECT_EQ(d.f.state.game_code, item.game_code);
            // Every warm-up reached from a menu keeps the 60-second trial length.
            EXPECT_EQ(d.f.state.trial_seconds, 60);
            EXPECT_EQ(d.f.quit_requests, 0);
        }
    }
}
