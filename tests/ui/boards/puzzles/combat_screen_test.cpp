// The two-player game on threeDM and threeD4, played with synthetic P and Q key presses
// and clicks on the real controls, on the fake clock: taking the turn, the three answer
// clocks, stealing, skipping, the end of a problem unanswered, the first to 5 points, and
// what the menus and stray keys do in the middle of it.
#include "puzzle_driver.h"
#include "player_click.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/step_rules.h"
#include "ui/screens/game_menus.h"
#include "ui/screens/settings_menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

const QColor kGrey(0xE0, 0xE0, 0xE0);

// A key as the player types it ('p', 'P', 'q', ...), on the screen's window.
void press(PuzzleDriver& d, char key) { QTest::keyClick(d.screen(), key); }

// A held key: the system sends the press again, marked as a repeat.
void pressRepeated(PuzzleDriver& d, char key) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_P + (key == 'q' || key == 'Q' ? 1 : 0), Qt::NoModifier,
                QString(QChar(key)), true);
    QApplication::sendEvent(d.screen(), &e);
}

// One slow-clock tick at `seconds` after `from`.
void slowAt(PuzzleDriver& d, double from, double seconds) {
    d.f.clock.set(from + seconds);
    d.slow(1, false);
}

double now(const PuzzleDriver& d) { return d.f.clock.secondsSinceMidnight(); }

bool grey(PuzzleDriver& d, const char* name) { return fillOf(d.label(name)) == kGrey; }

int countCue(const PuzzleDriver& d, Cue cue) {
    const auto& p = d.f.output.played;
    return static_cast<int>(std::count(p.begin(), p.end(), cue));
}

int value(const Problem& p, int source) { return p.puzzle_numbers[static_cast<std::size_t>(source)]; }

// A first step after which the target can no longer be reached.
std::optional<PlannedStep> wrongFirstStep(const Problem& p) {
    const int n = p.number_count;
    for (int op = 1; op <= 3; ++op)
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                std::vector<int> rest{combine_full(value(p, a), value(p, b))[static_cast<std::size_t>(op - 1)]};
                for (int c = 0; c < n; ++c)
                    if (c != a && c != b) rest.push_back(value(p, c));
                if (!canReachTarget(rest, p.target_number)) return PlannedStep{a, op, b};
            }
    return std::nullopt;
}

bool solvableWithWrongStart(const Problem& p) { return !p.no_solution_problem && wrongFirstStep(p).has_value(); }

// Starts problems, skipping those that do not fit, until one does.
template <typename Fits>
void startProblemThat(PuzzleDriver& d, Fits fits) {
    d.startProblem();
    for (int i = 0; i < 30 && !fits(d.game().problem()); ++i) {
        d.click("skip_problem_command");
        d.startProblem();
    }
    ASSERT_TRUE(fits(d.game().problem())) << "no fitting problem";
}

// The P score label reads "Score  n" on threeD4 (two spaces), "Score n" on threeDM.
QString pScore(const PuzzleDriver& d, int points) {
    return (d.screen()->table().screen == Screen::threeD4 ? QStringLiteral("Score  ") : QStringLiteral("Score ")) +
           QString::number(points);
}

// What the board shows once a problem has ended unanswered.
void expectEndedUnanswered(PuzzleDriver& d) {
    EXPECT_TRUE(d.shown("HINT_LABEL"));
    if (d.game().problem().no_solution_problem) {
        EXPECT_EQ(d.text("HINT_LABEL"), "Oops - there is no solution!");
    } else {
        EXPECT_TRUE(d.text("HINT_LABEL").startsWith("First step of problem:  ")) << d.text("HINT_LABEL").toStdString();
    }
    EXPECT_TRUE(d.shown("start_image"));
    EXPECT_EQ(d.text("start_image"), "Next Problem");
    EXPECT_EQ(d.text("instruction_label"), "Please click on next problem button.");
    EXPECT_FALSE(d.shown("skip_problem_command"));
    EXPECT_FALSE(d.shown("no_solution_image"));
    EXPECT_FALSE(d.game().score().clock_running);
}

class CombatScreens : public ::testing::TestWithParam<int> {
protected:
    PuzzleScreen* open() { return d.open(GetParam(), GameKind::combat); }
    PuzzleDriver d;
};

INSTANTIATE_TEST_SUITE_P(Levels, CombatScreens, ::testing::Values(1, 3, 5, 7),
                         [](const auto& info) { return "game_code_" + std::to_string(info.param); });

} // namespace

// Before a key press: both players are asked for their key, "Skip Problem" is offered, and
// neither a number nor the claim can be clicked (they only beep).
TEST_P(CombatScreens, WaitingForAKey) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(d.text("p_player_score_label"), pScore(d, 0));
    EXPECT_EQ(d.text("q_player_score_label"), "Score 0");
    EXPECT_TRUE(d.shown("time_bonus"));
    d.startProblem();
    EXPECT_EQ(d.text("Problem_number_label"), "Problem  1");
    EXPECT_EQ(d.text("p_player_label"), "P Player");
    EXPECT_EQ(d.text("q_player_label"), "Q Player");
    EXPECT_EQ(d.text("q_combat_instructions_label"), "Q Player - if you see the answer, press the \"Q\" key. ");
    EXPECT_EQ(d.text("p_combat_instructions_label"), "P Player - if you see the answer, press the \"P\" key. ");
    for (const char* name : {"p_player_label", "q_player_label", "p_player_score_label", "q_player_score_label",
                             "p_combat_instructions_label", "q_combat_instructions_label", "skip_problem_command"})
        EXPECT_TRUE(d.shown(name)) << name;
    EXPECT_FALSE(d.shown("p_player_border_shape"));
    EXPECT_FALSE(d.shown("average_score_label"));
    EXPECT_FALSE(d.shown("instruction_label"));
    EXPECT_FALSE(grey(d, "p_player_label"));
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    EXPECT_EQ(d.widget("skip_problem_command")->pos(), QPoint(293, 371));
    EXPECT_EQ(d.widget("q_player_label")->pos(), QPoint(132, 220));
    EXPECT_EQ(d.widget("p_player_label")->pos(), QPoint(391, 220));
    EXPECT_EQ(d.widget("p_player_score_label")->pos(), QPoint(391, 266));

    const int beeps = d.screen()->beeps();
    EXPECT_EQ(pointerOf(d.source(0)), Pointer::no_drop);
    d.pick(0);
    EXPECT_EQ(d.screen()->beeps(), beeps + 1);
    EXPECT_FALSE(d.screen()->steps().first_number_picked);
    if (d.shown("no_solution_image")) {
        EXPECT_EQ(pointerOf(d.widget("no_solution_image")), Pointer::no_drop);
        d.click("no_solution_image");
        EXPECT_EQ(d.screen()->beeps(), beeps + 2);
        EXPECT_TRUE(d.shown("no_solution_image"));
    }
    // Minutes may pass: no clock runs before a key press.
    slowAt(d, now(d), 300.0);
    EXPECT_FALSE(d.shown("average_score_label"));
    EXPECT_TRUE(d.shown("skip_problem_command"));
    EXPECT_EQ(d.f.readLog(), "");
}

// P presses and picks nothing: after a little over 8.5 seconds he loses a point, his labels
// turn grey and Q gets 15 seconds of steal time; Q lets it run out: the first step of a
// solution is shown and nobody's points change further.
TEST_P(CombatScreens, TimeoutThenStealTimeRunsOut) {
    open();
    d.startProblem();
    press(d, 'p');
    const double buzz = now(d);
    EXPECT_EQ(d.text("instruction_label"), "Player P please click on first number of your solution.");
    EXPECT_TRUE(d.shown("p_player_border_shape"));
    EXPECT_FALSE(d.shown("q_player_border_shape"));
    EXPECT_TRUE(grey(d, "q_player_label"));
    EXPECT_FALSE(grey(d, "p_player_label"));
    EXPECT_FALSE(d.shown("p_combat_instructions_label"));
    EXPECT_FALSE(d.shown("skip_problem_command"));
    EXPECT_EQ(pointerOf(d.source(0)), Pointer::hand);
    slowAt(d, buzz, 2.5);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 6");
    slowAt(d, buzz, 8.5);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 0");
    EXPECT_EQ(d.text("p_player_score_label"), pScore(d, 0));

    slowAt(d, buzz, 8.6);
    EXPECT_EQ(d.text("instruction_label"), "Sorry, Player P, you took too long to answer.");
    EXPECT_EQ(d.text("p_player_score_label"), pScore(d, -1));
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  -1");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0");
    EXPECT_TRUE(grey(d, "p_player_label"));
    EXPECT_TRUE(grey(d, "p_player_score_label"));
    EXPECT_FALSE(grey(d, "q_player_label"));
    EXPECT_FALSE(d.shown("p_player_border_shape"));
    EXPECT_TRUE(d.shown("skip_problem_command"));
    EXPECT_TRUE(d.shown("q_combat_instructions_label"));
    EXPECT_FALSE(d.shown("p_combat_instructions_label"));
    EXPECT_EQ(pointerOf(d.source(0)), Pointer::no_drop);
    EXPECT_EQ(d.text("average_score_label"), "Steal Time 15");
    press(d, 'p');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none) << "P had his turn at this problem";

    const double steal = now(d);
    slowAt(d, steal, 14.4);
    EXPECT_EQ(d.text("average_score_label"), "Steal Time 1");
    slowAt(d, steal, 15.4);
    EXPECT_EQ(d.text("average_score_label"), "Steal Time 0");
    EXPECT_TRUE(d.shown("skip_problem_command"));
    slowAt(d, steal, 15.5);  // 15.5 s count as 16, halves to even
    expectEndedUnanswered(d);
    EXPECT_TRUE(grey(d, "q_player_label"));
    EXPECT_FALSE(d.shown("q_combat_instructions_label"));
    press(d, 'q');
    slowAt(d, steal, 200.0);
    EXPECT_FALSE(d.shown("average_score_label")) << "no clock runs after the problem ended";
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  -1");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0");
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none);

    // The next problem makes both players black again.
    d.startProblem();
    EXPECT_FALSE(grey(d, "p_player_label"));
    EXPECT_FALSE(grey(d, "q_player_label"));
    EXPECT_EQ(d.text("Problem_number_label"), "Problem  2");
}

struct StealCase {
    const char* name;
    int game_code;
    bool stolen_right;
    const char* p_total;
    const char* q_total;
};

class CombatSteal : public ::testing::TestWithParam<StealCase> {};

// P answers wrongly; Q steals and answers right (Q gains a point) or wrongly too (both
// lose one and the first step of a solution is shown).
TEST_P(CombatSteal, WrongThenStolen) {
    const StealCase& c = GetParam();
    PuzzleDriver d;
    d.open(c.game_code, GameKind::combat);
    startProblemThat(d, solvableWithWrongStart);
    const Problem problem = d.game().problem();
    const PlannedStep wrong = *wrongFirstStep(problem);
    press(d, 'P');
    d.enterStep(wrong);
    ASSERT_TRUE(d.shown("first_step_error_label"));
    EXPECT_EQ(d.text("first_step_error_label"), "Oops, you are wrong. Click to continue");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0") << "the penalty leaves the players' points alone";
    EXPECT_FALSE(d.shown("p_player_label")) << "the labels give way to the steps after the first pick";
    d.click("first_step_error_image");
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  -1");
    EXPECT_TRUE(d.shown("p_player_label"));
    EXPECT_TRUE(grey(d, "p_player_label"));
    EXPECT_FALSE(d.shown("first_step_answer_label")) << "the board is cleared";
    EXPECT_FALSE(d.shown("step_one_label"));
    for (int i = 0; i < problem.number_count; ++i) {
        EXPECT_EQ(fillOf(d.label("puzzle_square", i)), colours::green) << i;
        EXPECT_EQ(pointerOf(d.source(i)), Pointer::no_drop) << "no pick before Q's key, " << i;
    }
    EXPECT_TRUE(d.shown("skip_problem_command"));
    EXPECT_EQ(d.text("average_score_label"), "Steal Time 15");

    d.f.clock.advance(4.0);
    press(d, 'Q');
    EXPECT_EQ(d.text("instruction_label"), "Player Q please click on the first number of your solution.");
    EXPECT_TRUE(d.shown("q_player_border_shape"));
    EXPECT_FALSE(d.shown("skip_problem_command"));
    d.slow(1);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 8");
    if (c.stolen_right) {
        d.solve();
        EXPECT_EQ(d.text("start_image"), QString::fromLatin1(d.screen()->table().next_problem_caption));
        EXPECT_TRUE(d.shown("correct_image"));
        EXPECT_FALSE(d.shown("HINT_LABEL"));
    } else {
        d.enterStep(wrong);
        ASSERT_TRUE(d.shown("first_step_error_image"));
        d.click("first_step_error_image");
        expectEndedUnanswered(d);
    }
    EXPECT_EQ(d.text("total_game_score_label"), c.p_total);
    EXPECT_EQ(d.text("time_bonus"), c.q_total);
    d.slow(200);
    EXPECT_EQ(d.text("total_game_score_label"), c.p_total);
    EXPECT_EQ(d.text("time_bonus"), c.q_total);
    EXPECT_EQ(d.f.readLog(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CombatSteal,
    ::testing::Values(StealCase{"threeDM_stolen_right", 2, true, "P's Score  -1", "Q's Score  1"},
                      StealCase{"threeDM_stolen_wrong", 2, false, "P's Score  -1", "Q's Score  -1"},
                      StealCase{"threeD4_stolen_right", 6, true, "P's Score  -1", "Q's Score  1"},
                      StealCase{"threeD4_stolen_wrong", 8, false, "P's Score  -1", "Q's Score  -1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressing Q while P holds the turn does nothing, nor does P again, any other key, a key
// held down, or the other key pressed in the same instant.
TEST_P(CombatScreens, KeysIgnoredWhileTheOtherHoldsTheTurn) {
    open();
    d.startProblem();
    press(d, 'a');
    press(d, ' ');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none);
    EXPECT_TRUE(d.shown("skip_problem_command"));
    press(d, 'p');
    press(d, 'q');  // a near-simultaneous pair: the second finds the keys unwatched
    const double buzz = now(d);
    pressRepeated(d, 'p');
    press(d, 'P');
    press(d, 'Q');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::p);
    EXPECT_EQ(d.screen()->combat().buzzCount(), 1);
    EXPECT_TRUE(d.shown("p_player_border_shape"));
    EXPECT_FALSE(d.shown("q_player_border_shape"));
    EXPECT_EQ(d.text("instruction_label"), "Player P please click on first number of your solution.");
    slowAt(d, buzz, 5.0);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 3") << "the clock was not restarted";

    // A held Q key during the steal time takes the turn once, by its first press.
    slowAt(d, buzz, 9.0);
    ASSERT_TRUE(d.screen()->combat().stealRunning());
    pressRepeated(d, 'q');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none) << "a repeat is not a press";
    press(d, 'q');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::q);
}

// A key pressed while the numbers are still popping out takes the turn and starts the
// 8-second clock; when the presentation ends the numbers can be picked at once.
TEST_P(CombatScreens, KeyDuringThePresentation) {
    open();
    d.click("start_image");
    d.fast(2);
    ASSERT_FALSE(d.game().score().clock_running);
    press(d, 'q');
    const double buzz = now(d);
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::q);
    d.slow(1, false);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 8");
    d.tickUntil([&] { return d.game().score().clock_running; }, 400);
    ASSERT_TRUE(d.game().score().clock_running);
    EXPECT_TRUE(d.shown("q_player_border_shape"));
    EXPECT_FALSE(d.shown("skip_problem_command"));
    EXPECT_FALSE(d.shown("q_combat_instructions_label"));
    EXPECT_FALSE(d.shown("p_combat_instructions_label"));
    EXPECT_TRUE(grey(d, "p_player_label"));
    EXPECT_EQ(d.text("instruction_label"), "Player Q please click on the first number of your solution.");
    for (int i = 0; i < d.screen()->table().number_count; ++i) EXPECT_EQ(pointerOf(d.source(i)), Pointer::hand) << i;
    if (d.shown("no_solution_image")) {
        EXPECT_EQ(pointerOf(d.widget("no_solution_image")), Pointer::hand);
    }
    slowAt(d, buzz, 8.6);
    EXPECT_EQ(d.text("instruction_label"), "Sorry, Player Q, you took too long to answer.");
}

// The finish clock stands still while a rejected step waits for its click: minutes later
// the click still ends the turn as a wrong answer (one point lost, not two). Without an
// error the finish clock runs out after 40 seconds and clears the board.
TEST_P(CombatScreens, FinishClockPausesOnARejectedStep) {
    open();
    startProblemThat(d, solvableWithWrongStart);
    const PlannedStep wrong = *wrongFirstStep(d.game().problem());
    press(d, 'p');
    d.pick(wrong.first);
    const double firstPick = now(d);
    d.tickUntil([&] { return !d.moving(); });
    slowAt(d, firstPick, 10.0);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 30");
    d.chooseOperation(1, wrong.op);
    d.pick(wrong.second);
    d.tickUntil([&] { return !d.moving(); });
    ASSERT_TRUE(d.shown("first_step_error_image"));
    slowAt(d, firstPick, 300.0);
    EXPECT_EQ(d.text("average_score_label"), "Time Left 30");
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  0");
    d.click("first_step_error_image");
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  -1");
    EXPECT_TRUE(d.screen()->combat().stealRunning());

    // Q steals, picks one number and lets the 40 seconds run out.
    press(d, 'q');
    d.pick(wrong.first);
    const double qPick = now(d);
    d.tickUntil([&] { return !d.moving(); });
    ASSERT_TRUE(d.shown("step_one_label"));
    slowAt(d, qPick, 40.5);
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0");
    slowAt(d, qPick, 40.6);
    // Both players have failed: the problem is over, and the line says what to do next.
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  -1");
    EXPECT_FALSE(d.shown("step_one_label"));
    EXPECT_FALSE(d.shown("erase_image"));
    expectEndedUnanswered(d);
}

// The game ends at the first point that makes 5: with P at 5 and Q at 3 the picture names
// Player P; nothing is written to the results log; "Play Again" starts a fresh combat game.
TEST_P(CombatScreens, FirstToFiveWinsAndPlayAgain) {
    open();
    const char order[] = {'q', 'p', 'q', 'p', 'p', 'q', 'p', 'p'};
    for (std::size_t i = 0; i < sizeof order; ++i) {
        d.startProblem();
        press(d, order[i]);
        d.finish();
        if (i + 1 < sizeof order) {
            EXPECT_FALSE(d.shown("GAME_OVER")) << i;
        }
    }
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  5");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  3");
    EXPECT_EQ(d.text("p_player_score_label"), pScore(d, 5));
    EXPECT_TRUE(d.shown("GAME_OVER"));
    EXPECT_EQ(d.text("advanced_well_done_label"), "Well Done, Player P!!! ");
    EXPECT_EQ(d.text("start_image"), "Play Again");
    EXPECT_EQ(d.text("instruction_label"), "Click on the Play Again button to start another game.");
    EXPECT_EQ(d.f.output.played.back(), Cue::cheer);
    EXPECT_EQ(d.f.readLog(), "");
    EXPECT_EQ(d.f.state.games_finished, 0);
    press(d, 'q');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none);
    d.slow(8000 / d.screen()->table().slow_ms);  // GAME_OVER stays eight seconds
    EXPECT_FALSE(d.shown("GAME_OVER"));

    QPointer<PuzzleScreen> old = d.screen();
    d.click("start_image");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_TRUE(old.isNull());
    d.screen()->fastTimer()->stop();
    d.screen()->slowTimer()->stop();
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  0");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0");
    EXPECT_EQ(d.text("start_image"), "start");
    d.startProblem();
    EXPECT_TRUE(d.shown("p_combat_instructions_label"));
    EXPECT_EQ(d.f.quit_requests, 0);
}

// Q wins: the picture names Player Q.
TEST(CombatWinner, QWins) {
    PuzzleDriver d;
    d.open(5, GameKind::combat);
    for (int i = 0; i < 5; ++i) {
        d.startProblem();
        press(d, 'Q');
        d.finish();
    }
    EXPECT_EQ(d.text("advanced_well_done_label"), "Well Done, Player Q!!! ");
    EXPECT_EQ(d.text("p_player_score_label"), "Score  0");
    EXPECT_EQ(d.text("q_player_score_label"), "Score 5");
}

// The claim can only be made by the turn holder: a right claim wins his point, a wrong one
// costs it and offers the steal.
TEST(CombatClaim, OnlyForTheTurnHolder) {
    for (int code : {3, 8}) {
        PuzzleDriver d;
        d.open(code, GameKind::combat);
        bool sawRight = false, sawWrong = false;
        for (int n = 0; n < 14 && !(sawRight && sawWrong) && !(d.game().state() == PuzzleState::game_over); ++n) {
            d.startProblem();
            ASSERT_TRUE(d.shown("no_solution_image"));
            const int beeps = d.screen()->beeps();
            d.click("no_solution_image");
            EXPECT_EQ(d.screen()->beeps(), beeps + 1) << "before a key press the claim only beeps";
            const int p = d.screen()->combat().score(CombatPlayer::p);
            press(d, 'p');
            EXPECT_EQ(pointerOf(d.widget("no_solution_image")), Pointer::hand);
            const bool unsolvable = d.game().problem().no_solution_problem;
            if (unsolvable ? sawRight : sawWrong) {
                d.finish();
                continue;
            }
            d.click("no_solution_image");
            if (unsolvable) {
                sawRight = true;
                EXPECT_EQ(d.screen()->combat().score(CombatPlayer::p), p + 1) << code;
                EXPECT_TRUE(d.shown("start_image"));
            } else {
                sawWrong = true;
                EXPECT_EQ(d.screen()->combat().score(CombatPlayer::p), p - 1) << code;
                EXPECT_TRUE(d.screen()->combat().stealRunning());
                EXPECT_TRUE(d.shown("no_solution_image"));
                EXPECT_EQ(pointerOf(d.widget("no_solution_image")), Pointer::no_drop);
                EXPECT_TRUE(d.shown("q_combat_instructions_label"));
                d.click("skip_problem_command");
                expectEndedUnanswered(d);
            }
        }
        EXPECT_TRUE(sawWrong) << code;
    }
}

// "Skip Problem" before any key press and during the steal time: the problem ends
// unanswered with "Musica.wav", and nobody's points change.
TEST_P(CombatScreens, SkipProblem) {
    open();
    d.startProblem();
    const int clicks = countCue(d, Cue::click);
    d.click("skip_problem_command");
    EXPECT_EQ(countCue(d, Cue::click), clicks + 1);
    expectEndedUnanswered(d);
    EXPECT_TRUE(grey(d, "p_player_label"));
    EXPECT_TRUE(grey(d, "q_player_label"));
    press(d, 'p');
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none) << "no turn once the problem is over";

    d.startProblem();
    press(d, 'q');
    slowAt(d, now(d), 9.0);
    ASSERT_TRUE(d.screen()->combat().stealRunning());
    d.click("skip_problem_command");
    expectEndedUnanswered(d);
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  0");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  -1");
    slowAt(d, now(d), 30.0);
    EXPECT_FALSE(d.shown("average_score_label"));
}

// The players' labels only beep on threeDM; on threeD4 they do nothing.
TEST(CombatLabels, ClicksBeepOnlyOnThreeDM) {
    for (int code : {1, 5}) {
        PuzzleDriver d;
        d.open(code, GameKind::combat);
        d.startProblem();
        const int beeps = d.screen()->beeps();
        for (const char* name : {"p_player_label", "q_player_score_label", "q_combat_instructions_label"}) d.click(name);
        EXPECT_EQ(d.screen()->beeps(), beeps + (code == 1 ? 3 : 0)) << code;
        EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none);
    }
}

// Menus in the middle of a turn: a picked hint delay offers no hint in combat; choosing a
// normal game leaves combat cleanly, and the combat item brings it back.
TEST(CombatMenus, MidTurn) {
    PuzzleDriver d;
    d.open(3, GameKind::combat);
    auto* menus = d.screen()->findChild<SettingsMenus*>();
    ASSERT_NE(menus->combat_item, nullptr);
    EXPECT_TRUE(menus->combat_item->isEnabled());
    d.startProblem();
    press(d, 'p');
    menus->hint_delay_items[0]->trigger();
    d.run(7.0);
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));

    QPointer<PuzzleScreen> old = d.screen();
    menus->ten_problem_item->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(d.screen(), nullptr);
    d.screen()->fastTimer()->stop();
    d.screen()->slowTimer()->stop();
    EXPECT_FALSE(d.f.state.combat_game);
    EXPECT_EQ(d.f.state.game_mode, 1);
    EXPECT_EQ(d.screen()->windowTitle(), "Zentaro - Math Edition / Three-Number Puzzle Game / Mary Playing");
    EXPECT_EQ(d.text("total_game_score_label"), "");
    EXPECT_TRUE(d.screen()->findChild<GameMenus*>()->size_menus[2]->isEnabled());
    d.startProblem();
    press(d, 'p');
    EXPECT_FALSE(d.shown("p_player_label"));
    EXPECT_EQ(d.screen()->combat().holder(), CombatPlayer::none);
    EXPECT_EQ(pointerOf(d.source(0)), Pointer::hand);
    d.finish();
    EXPECT_TRUE(d.text("start_image").startsWith("Next Problem"));

    d.screen()->findChild<SettingsMenus*>()->combat_item->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(d.screen(), nullptr);
    d.screen()->fastTimer()->stop();
    d.screen()->slowTimer()->stop();
    EXPECT_TRUE(d.f.state.combat_game);
    EXPECT_EQ(d.f.state.game_mode, 3);
    EXPECT_EQ(d.f.state.hint_delay, kNoHintDelay);
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0");
    EXPECT_EQ(d.f.quit_requests, 0);
}

struct LeaveCombatCase {
    const char* name;
    GameKind kind;
    const char* line_start;  // the log line up to its score
};

class LeaveCombat : public ::testing::TestWithParam<LeaveCombatCase> {};

// Combat holds hints off only while it is played: the player's own delay (30 s here) is
// ticked again after Options leads out of combat, the hint comes after it, and the game's
// log line records 30, not the 1000 of combat.
TEST_P(LeaveCombat, OwnHintDelayComesBack) {
    const LeaveCombatCase& c = GetParam();
    PuzzleDriver d;
    d.open(1);
    auto menus = [&d] { return d.screen()->findChild<SettingsMenus*>(); };
    auto settle = [&d] {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(d.screen(), nullptr);
        d.screen()->fastTimer()->stop();
        d.screen()->slowTimer()->stop();
    };
    menus()->hint_delay_items[5]->trigger();  // "30 seconds"
    menus()->combat_item->trigger();
    settle();
    EXPECT_EQ(d.f.state.hint_delay, kNoHintDelay);
    EXPECT_TRUE(menus()->hint_delay_items[12]->isChecked());

    (c.kind == GameKind::time_trial ? menus()->time_trial_item : menus()->ten_problem_item)->trigger();
    settle();
    EXPECT_EQ(d.f.state.hint_delay, 30);
    for (int i = 0; i < kHintDelayItems; ++i) EXPECT_EQ(menus()->hint_delay_items[static_cast<std::size_t>(i)]->isChecked(), i == 5) << i;
    d.startProblem();
    const double start = now(d);
    slowAt(d, start, 29.0);
    d.fast(1, false);
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    d.f.clock.set(start + 31.0);
    d.fast(1, false);
    EXPECT_TRUE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    d.finish();
    for (int n = 0; n < 12 && d.f.readLog().empty(); ++n) {
        d.startProblem();
        d.run(20.0);
        d.finish();
    }
    const std::string log = d.f.readLog();
    EXPECT_TRUE(log.starts_with(c.line_start)) << log;
    EXPECT_TRUE(log.ends_with(",30\r\n")) << log;
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveCombat,
                         ::testing::Values(LeaveCombatCase{"TenProblemGame", GameKind::ten_problem,
                                                           "\"Mary Lou Smith\",\"03-15-1998\",1,#FALSE#,"},
                                           LeaveCombatCase{"TimeTrialGame", GameKind::time_trial,
                                                           "\"Mary Lou Smith\",\"03-15-1998\",1,#TRUE#,"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Help > "Combat Game Instructions" on both combat screens, after "Instructions" and
// before "Scoring", none on threeDS; one help window, closed by OK, over a game that goes on.
TEST(CombatHelp, InstructionsWindow) {
    for (int code : {1, 7, 9}) {
        PuzzleDriver d;
        d.open(code);
        QAction* item = d.screen()->findChild<QAction*>("combat_instructions_item");
        if (code == 9) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), "Combat Game Instructions");
        auto* menus = d.screen()->findChild<GameMenus*>();
        const QList<QAction*> entries = menus->help_menu->actions();
        const auto at = entries.indexOf(item);
        ASSERT_GE(at, 0);
        if (menus->scoring_item) {
            EXPECT_EQ(entries.indexOf(menus->scoring_item), at + 1);
        }
        item->trigger();
        item->trigger();
        QWidget* w = nullptr;
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "combat_instructions_form" && top->isVisible()) {
                w = top;
                ++windows;
            }
        }
        ASSERT_EQ(windows, 1);
        EXPECT_EQ(w->windowTitle(), "Zentaro - Math Edition");
        EXPECT_EQ(w->findChild<QLabel*>("heading_label")->text(), "Combat Game Instructions");
        const QString body = w->findChild<QLabel*>("Label1")->text();
        for (const char* words : {"\"P\" key", "\"Q\" key", "8 seconds", "40 seconds", "15 seconds", "Skip Problem",
                                  "5 points", "steal"})
            EXPECT_TRUE(body.contains(QLatin1String(words))) << words;
        QPointer<QWidget> open = w;
        clickAt(w->findChild<QPushButton*>("ok_button"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull());
        EXPECT_NE(d.screen(), nullptr);
    }
}

// Random keys, clicks, ticks and time jumps in a combat game never crash, never give a
// point twice, never leave a clock running after a problem ended, and every problem can
// still be brought to its end.
TEST(CombatRobustness, RandomKeysAndClicks) {
    for (int code : {3, 6}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            PuzzleDriver d;
            d.open(code, GameKind::combat);
            std::mt19937 rng(seed * 104729u + static_cast<unsigned>(code));
            for (int round = 0; round < 12 && d.screen(); ++round) {
                if ((d.game().state() == PuzzleState::game_over)) break;
                d.startProblem();
                for (int action = 0; action < 40 && d.screen(); ++action) {
                    PuzzleScreen* s = d.screen();
                    const int pBefore = s->combat().score(CombatPlayer::p);
                    const int qBefore = s->combat().score(CombatPlayer::q);
                    const int kind = static_cast<int>(rng() % 10);
                    if (kind < 4) {
                        std::vector<QWidget*> targets;
                        for (QWidget* w : s->centralWidget()->findChildren<QWidget*>()) {
                            if (w->isVisibleTo(s) && (qobject_cast<ClickLabel*>(w) || qobject_cast<QPushButton*>(w)) &&
                                w->objectName() != "start_image")
                                targets.push_back(w);
                        }
                        if (!targets.empty()) d.clickPlaceOf(targets[rng() % targets.size()]);
                    } else if (kind < 7) {
                        const char keys[] = {'p', 'q', 'P', 'Q', 'x', '5'};
                        press(d, keys[rng() % sizeof keys]);
                    } else if (kind == 7) {
                        d.fast(1 + static_cast<int>(rng() % 8));
                    } else {
                        d.f.clock.advance(static_cast<double>(rng() % 12));
                        d.slow(1, false);
                    }
                    if (!d.screen()) break;
                    const int moved = std::abs(d.screen()->combat().score(CombatPlayer::p) - pBefore) +
                                      std::abs(d.screen()->combat().score(CombatPlayer::q) - qBefore);
                    EXPECT_LE(moved, 1) << "one action changes at most one point";
                    if (!d.screen()->combat().problemOpen()) {
                        d.slow(1, true);
                        EXPECT_FALSE(d.shown("average_score_label")) << "a clock after the end";
                    }
                }
                if (!d.screen() || (d.game().state() == PuzzleState::game_over)) break;
                // Bring the problem to its end as players would: the clocks end a turn (a
                // rejected step once clicked), and "Skip Problem" a problem nobody takes.
                d.tickUntil([&] { return !d.moving() && d.game().score().clock_running; }, 400);
                for (int i = 0; i < 6 && d.screen()->combat().problemOpen(); ++i) {
                    bool clicked = false;
                    for (const char* e : {"first_step_error_image", "second_step_error_image", "third_step_error_image"}) {
                        if (!clicked && d.screen()->findChild<QWidget*>(e) && d.shown(e)) {
                            d.click(e);
                            clicked = true;
                        }
                    }
                    if (clicked) continue;
                    if (d.screen()->combat().holder() == CombatPlayer::none && !d.screen()->combat().stealRunning()) {
                        EXPECT_TRUE(d.shown("skip_problem_command")) << "an open problem nobody holds can be skipped";
                        if (d.shown("skip_problem_command")) d.click("skip_problem_command");
                        continue;
                    }
                    d.f.clock.advance(60.0);
                    d.slow(1, false);
                }
                EXPECT_FALSE(d.screen()->combat().problemOpen()) << code << " seed " << seed << " round " << round;
                EXPECT_TRUE(d.shown("start_image")) << code << " seed " << seed << " round " << round;
            }
            EXPECT_EQ(d.f.readLog(), "");
        }
    }
}
