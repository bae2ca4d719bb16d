// The three puzzle screens played through their real controls on a fake clock: whole
// games, time trials, the bonus box, hints, claims, refused and undone steps, the load
// sequence and its menus, and silence with sound off.
#include "puzzle_driver.h"
#include "ui/kit/accessibility.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/hints.h"
#include "games/puzzles/reachability.h"
#include "games/puzzles/scoring.h"
#include "ui/screens/game_menus.h"
#include "core/game_record_writer.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/screens/welcome_screen.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include <time.h>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

bool played(const PuzzleDriver& d, Cue cue) {
    const auto& p = d.f.output.played;
    return std::find(p.begin(), p.end(), cue) != p.end();
}

// Sets the problem's clock to `seconds` after it went on the clock and lets one tick show it.
void at(PuzzleDriver& d, double seconds) {
    d.f.clock.set(d.game().score().problem_start + seconds);
    d.fast(1, false);
}

// Ticks of a screen's slow clock in `seconds`: how long a picture stays up (game over 8 s,
// the bonus box 10 s), whatever the screen's clock period.
int slowTicks(const PuzzleScreenTable& t, int seconds) { return seconds * 1000 / t.slow_ms; }

int value(const Problem& p, int source) { return p.puzzle_numbers[static_cast<std::size_t>(source)]; }

// A first step on two given numbers after which the target can no longer be reached.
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

// Two given numbers of which neither divides the other.
std::optional<PlannedStep> unevenDivision(const Problem& p) {
    for (int a = 0; a < p.number_count; ++a)
        for (int b = 0; b < p.number_count; ++b)
            if (a != b && !divisionPickAllowed(value(p, a), value(p, b))) return PlannedStep{a, 4, b};
    return std::nullopt;
}

// Starts problems (finishing the ones that do not fit) until `fits` holds for one.
template <typename Fits>
void startProblemThat(PuzzleDriver& d, Fits fits) {
    d.startProblem();
    for (int i = 0; i < 9 && !fits(d.game().problem()); ++i) {
        d.finish();
        d.startProblem();
    }
    ASSERT_TRUE(fits(d.game().problem())) << "no fitting problem in this game";
}

bool solvable(const Problem& p) { return !p.no_solution_problem; }

// ---------------------------------------------------------------------------------------
// Whole games

struct WholeGame {
    const char* name;
    int game_code;
    double seconds;  // each problem is finished this long after it goes on the clock
    int score;       // what each problem then scores
};

class WholeTenProblemGame : public ::testing::TestWithParam<WholeGame> {};

// Ten problems solved (or rightly claimed) by clicking, then "show scores", the score
// screen, and Play Again back to a fresh game of the same screen.
TEST_P(WholeTenProblemGame, PlaysToTheScoreScreenAndBack) {
    const WholeGame& c = GetParam();
    PuzzleDriver d;
    PuzzleScreen* s = d.open(c.game_code);
    ASSERT_NE(s, nullptr);
    const QString screenName = QString::fromLatin1(s->table().object_name);
    int total = 0;
    int unsolvable = 0;
    for (int n = 1; n <= 10; ++n) {
        d.startProblem();
        EXPECT_EQ(d.text("Problem_number_label"), q(problemNumberCaption(n, true)));
        at(d, c.seconds);
        EXPECT_EQ(d.text("score_label"), q(scoreCaption(c.score))) << "problem " << n;
        if (d.game().problem().no_solution_problem) ++unsolvable;
        d.finish();
        total += c.score;
        EXPECT_EQ(d.text("total_game_score_label"), q(totalScoreCaption(total)));
        EXPECT_EQ(d.text("average_score_label"), q(averageScoreCaption(total, n)));
        EXPECT_TRUE(d.shown("start_image"));
        if (n < 10) {
            EXPECT_TRUE(d.text("start_image").startsWith("Next Problem"));
            EXPECT_TRUE(d.shown("correct_image"));
            EXPECT_EQ(d.f.readLog(), "") << "nothing is written before the game is over";
        }
    }
    EXPECT_EQ(unsolvable, hasUnsolvableProblems(c.game_code) ? 2 : 0);
    EXPECT_EQ(d.text("start_image"), "show scores");
    EXPECT_TRUE(d.shown("GAME_OVER"));
    EXPECT_FALSE(d.shown("hint_bonus_screen"));
    EXPECT_EQ(d.f.output.played.back(), Cue::cheer);
    EXPECT_EQ(d.f.readLog(), "\"Mary Lou Smith\",\"03-15-1998\"," + std::to_string(c.game_code) + ",#FALSE#," +
                                 std::to_string(total) + ",15\r\n");
    EXPECT_EQ(d.f.state.last_game_score, total);
    EXPECT_EQ(d.f.state.games_finished, 1);

    // GAME_OVER stays for eight seconds of the slow clock.
    d.slow(slowTicks(s->table(), 8) - 1);
    EXPECT_TRUE(d.shown("GAME_OVER"));
    d.slow(1);
    EXPECT_FALSE(d.shown("GAME_OVER"));

    d.click("start_image");
    ASSERT_EQ(d.f.context.current()->objectName(), "show_scores_form");
    d.f.context.current()->findChild<QPushButton*>("PLAY_AGAIN_COMMAND")->click();
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_EQ(d.screen()->objectName(), screenName);
    EXPECT_EQ(d.f.state.problem_number, 0);
    EXPECT_EQ(d.text("start_image"), "start");
    EXPECT_EQ(d.f.quit_requests, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WholeTenProblemGame,
    ::testing::Values(
        // threeDM level 3: 0.41666 x (65 - 10) = 22.9 -> 23; two of the ten are claimed.
        WholeGame{"threeDM_level3", 3, 10.0, 123},
        // threeDM level 1: 1.25 x 15 = 18.75 -> 19.
        WholeGame{"threeDM_level1", 1, 10.0, 119},
        // threeD4 level 1 at 2.5 s: 1.25 x 27.5 = 34.375 -> 34.
        WholeGame{"threeD4_level1", 5, 2.5, 134},
        // threeD4 level 4 after the window: no bonus.
        WholeGame{"threeD4_level4", 8, 80.0, 100},
        // threeDS: 0.42 x 60 = 25.2 -> 25.
        WholeGame{"threeDS_level2", 10, 5.0, 125}, WholeGame{"threeDS_level4", 12, 30.0, 115}),
    [](const auto& info) { return std::string(info.param.name); });

// A time trial whose time runs out in the middle of a problem: the clock shows
// "Time Left 0", the problem goes on, and the game ends when it is solved. A hint was
// opened, so there is no bonus box.
TEST(PuzzleTimeTrial, TimeRunsOutMidProblem) {
    PuzzleDriver d;
    d.open(1, GameKind::time_trial);
    d.startProblem();
    EXPECT_EQ(d.text("Problem_number_label"), "");
    at(d, 20.0);
    d.slow(1, false);
    EXPECT_EQ(d.text("Problem_number_label"), "Time Left 130");
    at(d, 100.0);
    d.finish();
    EXPECT_EQ(d.game().score().trial_elapsed_seconds, 100);
    EXPECT_EQ(d.text("start_image"), "Next Problem ");

    d.screen()->findChild<SettingsMenus*>()->hint_delay_items[0]->trigger();  // "5 seconds"
    d.startProblem();
    d.run(6.0);
    d.click("SHOW_FIRST_HINT_IMAGE");
    d.run(60.0);
    EXPECT_EQ(d.text("Problem_number_label"), "Time Left 0");
    EXPECT_TRUE(d.game().score().clock_running);
    EXPECT_FALSE(d.shown("start_image"));
    d.finish();
    EXPECT_EQ(d.text("start_image"), "show scores");
    EXPECT_TRUE(d.shown("GAME_OVER"));
    EXPECT_FALSE(d.shown("hint_bonus_screen"));
    // The line records the hint delay in force when the game ended.
    EXPECT_EQ(d.f.readLog(), "\"Mary Lou Smith\",\"03-15-1998\",1,#TRUE#,200,5\r\n");
}

// A time trial without hints totalling 845: bonus 169, new score 1014, with the numbers
// right-aligned by their left edges; the bonus box gives way to GAME_OVER after ten seconds.
TEST(PuzzleTimeTrial, TwentyPercentBonus) {
    PuzzleDriver d;
    PuzzleScreen* s = d.open(1, GameKind::time_trial);
    // Seven problems at 20 s (bonus 6.25 -> 6) and one at 22.6 s (bonus 3): 742 + 103 = 845,
    // and the 150 seconds run out with the eighth.
    for (int n = 1; n <= 8; ++n) {
        d.startProblem();
        at(d, n < 8 ? 20.0 : 22.6);
        d.finish();
    }
    ASSERT_EQ(d.game().score().total, 845);
    EXPECT_TRUE(d.shown("hint_bonus_screen"));
    EXPECT_FALSE(d.shown("GAME_OVER"));
    EXPECT_EQ(d.text("congratulations_label"), "Congratulations, Mary!!!");
    struct Number { const char* name; const char* text; int left; };
    for (const Number& n : {Number{"your_score_number_label", " 845", 392}, Number{"your_bonus_number_label", " 169", 392},
                            Number{"your_new_score_number_label", " 1014", PuzzleOverlays::kBonusNumberLeft}}) {
        EXPECT_EQ(d.text(n.name), n.text) << n.name;
        EXPECT_EQ(d.widget(n.name)->x(), n.left) << n.name;
    }
    EXPECT_EQ(d.text("total_game_score_label"), "Total Score  1014");
    EXPECT_EQ(d.f.output.played.back(), Cue::applause);
    EXPECT_EQ(d.f.readLog(), "\"Mary Lou Smith\",\"03-15-1998\",1,#TRUE#,1014,15\r\n");
    EXPECT_EQ(d.f.state.last_game_score, 1014);

    d.slow(slowTicks(s->table(), 10) - 1);
    EXPECT_TRUE(d.shown("hint_bonus_screen"));
    d.slow(1);
    EXPECT_FALSE(d.shown("hint_bonus_screen"));
    EXPECT_TRUE(d.shown("GAME_OVER"));
    EXPECT_EQ(d.f.output.played.back(), Cue::cheer);
}

// "show scores" works at once, while the bonus box is still up.
TEST(PuzzleTimeTrial, ShowScoresDuringTheBonusBox) {
    PuzzleDriver d;
    d.open(9, GameKind::time_trial);
    while (d.text("start_image") != "show scores") {
        d.startProblem();
        at(d, 70.0);
        d.finish();
    }
    EXPECT_TRUE(d.shown("hint_bonus_screen"));
    d.click("start_image");
    EXPECT_EQ(d.f.context.current()->objectName(), "show_scores_form");
}

// The start caption blinks yellow at tick 5 and black at tick 8 of its clock (the slow one
// on threeDM, the fast one on the others).
TEST(PuzzleStartButton, Blinks) {
    for (int code : {1, 5}) {
        PuzzleDriver d;
        PuzzleScreen* s = d.open(code);
        auto tick = [&] {
            if (s->table().blink_on_fast) d.fast(1, false);
            else d.slow(1, false);
        };
        for (int i = 0; i < 4; ++i) tick();
        EXPECT_EQ(d.captionColour("start_image"), colours::black) << code;
        tick();
        EXPECT_EQ(d.captionColour("start_image"), colours::yellow) << code;
        for (int i = 0; i < 3; ++i) tick();
        EXPECT_EQ(d.captionColour("start_image"), colours::black) << code;
    }
}

// When "math.txt" cannot be written the game still ends on screen, with one line saying so.
TEST(PuzzleGameOver, UnwritableLogIsReportedOnTheScreen) {
    PuzzleDriver d;
    ASSERT_TRUE(QDir().mkdir(d.f.logPath()));  // a folder where the file should be
    d.open(1);
    for (int n = 1; n <= 10; ++n) {
        d.startProblem();
        d.finish();
    }
    EXPECT_EQ(d.text("start_image"), "show scores");
    EXPECT_TRUE(d.shown("GAME_OVER"));
    const QString notSaved = "Your score could not be saved: the results file cannot be written.";
    EXPECT_TRUE(d.shown("score_not_saved_label"));
    EXPECT_EQ(d.text("score_not_saved_label"), notSaved);
    EXPECT_TRUE(d.f.dialogs.shown.empty());

    // The score screen shows this game's score and says in one line why it is not listed; a
    // folder where the log should be cannot be read either, so no highest score is claimed.
    const int total = d.game().score().total;
    d.click("start_image");
    ASSERT_EQ(d.f.context.current()->objectName(), "show_scores_form");
    auto* scores = d.f.context.current();
    EXPECT_EQ(scores->findChild<QLabel*>("player_score")->text(), QString(" %1").arg(total));
    EXPECT_EQ(scores->findChild<QLabel*>("high_scores_label")->text(),
              "Your score could not be saved and your old scores cannot be read right now. Please tell your teacher.");
}

// ---------------------------------------------------------------------------------------
// Hints

struct FirstHintCase {
    int game_code;
    int score_after_hint;
};

class FirstHint : public ::testing::TestWithParam<FirstHintCase> {};

// The offer comes in the sixth second with a 5-second delay (with a beep), opening it costs
// nothing on threeDM level 1 and half elsewhere, and ends the time bonus either way.
TEST_P(FirstHint, OfferOpenAndScore) {
    const FirstHintCase& c = GetParam();
    PuzzleDriver d;
    d.f.state.hint_delay = 5;
    PuzzleScreen* s = d.open(c.game_code);
    startProblemThat(d, solvable);
    at(d, 5.0);
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    at(d, 5.05);
    EXPECT_TRUE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    EXPECT_EQ(d.text("SHOW_FIRST_HINT_IMAGE"), "SEE HINT");
    EXPECT_EQ(s->beeps(), 1);
    EXPECT_FALSE(d.shown("HINT_LABEL"));

    d.click("SHOW_FIRST_HINT_IMAGE");
    EXPECT_EQ(d.f.output.played.back(), Cue::click);
    EXPECT_TRUE(d.shown("HINT_LABEL"));
    EXPECT_EQ(d.text("HINT_LABEL"), q(d.game().problem().first_hint));
    EXPECT_TRUE(d.text("HINT_LABEL").startsWith(s->table().screen == Screen::threeDS ? " HINT   " : "HINT    "));
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    EXPECT_EQ(d.game().score().problem_points, c.score_after_hint);
    at(d, 6.0);
    EXPECT_EQ(d.text("time_bonus"), "Time Bonus  0");
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(c.score_after_hint)));
    d.finish();
    EXPECT_EQ(d.game().score().total, c.score_after_hint);
    EXPECT_TRUE(d.screen()->steps().hints.used_this_game);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstHint,
                         ::testing::Values(FirstHintCase{1, 100}, FirstHintCase{2, 50}, FirstHintCase{5, 50},
                                           FirstHintCase{11, 50}));

// After a click on a number the first offer does not come again in that problem.
TEST(PuzzleHints, NoOfferAfterAPick) {
    PuzzleDriver d;
    d.f.state.hint_delay = 5;
    d.open(2);
    startProblemThat(d, solvable);
    d.pick(recordedWay(d.game().problem())[0].first);
    d.run(30.0);
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    EXPECT_EQ(d.screen()->beeps(), 0);
}

struct DelayChangeCase {
    const char* name;
    int delay_at_start;
    int menu_item;      // Settings > Hint Delay, picked two seconds into the problem
    double quiet_until;  // no offer yet at this time
    double offer_at;     // the offer is up (0: never, checked until 1100 s)
};

class HintDelayChange : public ::testing::TestWithParam<DelayChangeCase> {};

// A delay picked in the Settings menu during a problem rules that problem's offer at once.
TEST_P(HintDelayChange, RulesTheOfferInPlay) {
    const DelayChangeCase& c = GetParam();
    PuzzleDriver d;
    d.f.state.hint_delay = c.delay_at_start;
    d.open(2);
    startProblemThat(d, solvable);
    at(d, 2.0);
    d.screen()->findChild<SettingsMenus*>()->hint_delay_items[static_cast<std::size_t>(c.menu_item)]->trigger();
    at(d, c.quiet_until);
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    at(d, c.offer_at > 0 ? c.offer_at : 1100.0);
    EXPECT_EQ(d.shown("SHOW_FIRST_HINT_IMAGE"), c.offer_at > 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, HintDelayChange,
                         ::testing::Values(DelayChangeCase{"shorter", 15, 0, 5.0, 5.05},
                                           DelayChangeCase{"longer", 5, 5, 29.9, 30.05},
                                           DelayChangeCase{"no_hint", 5, kHintDelayItems - 1, 20.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

class NoHint : public ::testing::TestWithParam<int> {};

// "No Hint" never offers within a problem, not even past 1000 seconds: no offer, no beep,
// and the score keeps its no-hint state.
TEST_P(NoHint, NeverOffers) {
    PuzzleDriver d;
    d.f.state.hint_delay = kNoHintDelay;
    PuzzleScreen* s = d.open(GetParam());
    startProblemThat(d, solvable);
    d.run(1100.0);
    EXPECT_FALSE(d.shown("SHOW_FIRST_HINT_IMAGE"));
    EXPECT_EQ(s->beeps(), 0);
    EXPECT_FALSE(d.screen()->steps().hints.first_used);
    if (s->table().second_hint) {
        d.enterStep(recordedWay(d.game().problem())[0]);
        d.run(1100.0);
        EXPECT_FALSE(d.shown("show_second_hint_image"));
        EXPECT_EQ(s->beeps(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NoHint, ::testing::Values(2, 6, 10));

struct SecondHintCase {
    int game_code;
    int beeps;  // threeDS beeps with its second offer, threeD4 does not
};

class SecondHint : public ::testing::TestWithParam<SecondHintCase> {};

// After a good first step the second offer follows the hint delay; opening it shows the
// way the step judge found and halves the score; a pick in step 2 withdraws it.
TEST_P(SecondHint, FollowsAGoodFirstStep) {
    const SecondHintCase& c = GetParam();
    PuzzleDriver d;
    d.f.state.hint_delay = 10;
    PuzzleScreen* s = d.open(c.game_code);
    d.startProblem();
    const auto way = recordedWay(d.game().problem());
    d.enterStep(way[0]);
    EXPECT_EQ(d.game().state(), PuzzleState::answering) << "the step is on track";
    EXPECT_EQ(d.f.output.played.back(), Cue::tada);
    EXPECT_TRUE(d.shown("second_step_label"));
    const double good = d.screen()->steps().hints.second_start;
    EXPECT_GT(good, 0.0);

    // The hint is the way the judge finds from the board as it now stands.
    std::vector<Operand> others;
    const Problem& p = d.game().problem();
    for (int i = 0; i < p.number_count; ++i)
        if (i != way[0].first && i != way[0].second) others.push_back({value(p, i), i});
    const WorkedStep worked = workStep({value(p, way[0].first), way[0].first}, static_cast<Operation>(way[0].op),
                                       {value(p, way[0].second), way[0].second});
    const StepVerdict verdict = judgeStep(s->table().screen, 1, worked, others, p.target_number);

    d.f.clock.set(good + 10.0);
    d.fast(1, false);
    EXPECT_FALSE(d.shown("show_second_hint_image"));
    d.f.clock.set(good + 10.1);
    d.fast(1, false);
    EXPECT_TRUE(d.shown("show_second_hint_image"));
    EXPECT_EQ(s->beeps(), c.beeps);
    d.click("show_second_hint_image");
    EXPECT_TRUE(d.shown("second_hint_label"));
    EXPECT_EQ(d.text("second_hint_label"), q(verdict.second_hint));
    EXPECT_TRUE(d.text("second_hint_label").startsWith("HINT  "));
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(50)));
    EXPECT_TRUE(d.screen()->steps().hints.used_this_game);

    d.pick(way[1].first);
    EXPECT_FALSE(d.shown("second_hint_label"));
    EXPECT_TRUE(d.screen()->steps().hints.second_step_begun);
}

INSTANTIATE_TEST_SUITE_P(Screens, SecondHint, ::testing::Values(SecondHintCase{6, 0}, SecondHintCase{10, 1}));

class Replay : public ::testing::TestWithParam<int> {};

// threeDS plays steps 3 and 4 itself, one click each (anywhere on the button, its caption
// included), on the slow clock; the clicks cost nothing, and "Next Problem" follows.
TEST_P(Replay, ThreeDSShowsStepsThreeAndFourThenNextProblem) {
    const int game_code = GetParam();
    PuzzleDriver d;
    PuzzleScreen* s = d.open(game_code);
    startProblemThat(d, solvable);
    const int before = d.game().score().total;
    at(d, 3.0);
    const auto way = recordedWay(d.game().problem());
    d.enterStep(way[0]);
    d.enterStep(way[1]);
    ASSERT_TRUE(d.game().score().problem_finished);
    const int scored = d.game().score().total;
    EXPECT_EQ(scored - before, 100 + timeBonusPoints(game_code, 3.0));
    ASSERT_TRUE(d.game().replayPlan().has_value());
    const ReplayPlan plan = *d.game().replayPlan();
    EXPECT_TRUE(d.shown("SHOW_STEPS_3_AND_4_IMAGE"));
    EXPECT_EQ(d.text("SHOW_STEPS_3_AND_4_IMAGE"), "SEE THIRD STEP ");
    EXPECT_EQ(d.f.output.played.back(), Cue::tada);
    EXPECT_FALSE(d.shown("start_image"));
    // The third step's sources turn a darker green; not used yet, they are named available.
    EXPECT_EQ(fillOf(qobject_cast<QLabel*>(d.source(plan.third.first.source))), colours::darker_green);
    for (int source : {plan.third.first.source, plan.third.second.source}) {
        if (source < 0) continue;
        const QString name = accessibleOf(d.source(source))->text(QAccessible::Name);
        EXPECT_TRUE(name.endsWith(QStringLiteral(", available"))) << name.toStdString();
    }

    d.click("SHOW_STEPS_3_AND_4_IMAGE");
    EXPECT_FALSE(d.shown("SHOW_STEPS_3_AND_4_IMAGE"));
    EXPECT_EQ(d.text("SHOW_STEPS_3_AND_4_IMAGE"), "SEE FOURTH STEP ");
    for (int t = 0; t < 4; ++t) d.slow(1);
    EXPECT_TRUE(d.shown("step_three_label"));
    EXPECT_EQ(d.text("third_step_first_label"), QString::number(plan.third.first.value));
    EXPECT_EQ(d.text("third_step_second_label"), QString::number(plan.third.second.value));
    EXPECT_FALSE(d.shown("THIRD_STEP_ANSWER_LABEL"));
    d.slow(1);
    EXPECT_TRUE(d.shown("THIRD_STEP_ANSWER_LABEL"));
    EXPECT_EQ(d.text("THIRD_STEP_ANSWER_LABEL"), QString::number(plan.third.answer));
    EXPECT_TRUE(d.shown("SHOW_STEPS_3_AND_4_IMAGE"));
    EXPECT_TRUE(played(d, Cue::whoosh));

    d.click("SHOW_STEPS_3_AND_4_IMAGE");
    EXPECT_EQ(d.text("SHOW_STEPS_3_AND_4_IMAGE"), "SEE THIRD STEP ");
    for (int t = 0; t < 5; ++t) d.slow(1);
    EXPECT_TRUE(d.shown("FOURTH_STEP_ANSWER_LABEL"));
    EXPECT_EQ(d.text("FOURTH_STEP_ANSWER_LABEL"), QString::number(d.game().problem().target_number));
    EXPECT_EQ(d.text("start_image"), "Next Problem ");
    EXPECT_TRUE(d.shown("start_image"));
    EXPECT_TRUE(d.shown("correct_image"));
    EXPECT_EQ(d.game().score().total, scored);
    EXPECT_EQ(s->beeps(), 0);

    // A finished board answers clicks on its green step answers with nothing.
    d.f.output.played.clear();
    const QString instruction = d.text("instruction_label");
    d.clickPlaceOf(d.widget("SECOND_STEP_ANSWER_LABEL"));
    EXPECT_TRUE(d.f.output.played.empty());
    EXPECT_EQ(d.text("instruction_label"), instruction);

    const int problem = d.f.state.problem_number;
    d.click("start_image");
    d.tickUntil([&] { return d.game().score().clock_running; }, 400);
    EXPECT_EQ(d.f.state.problem_number, problem + 1);
    EXPECT_TRUE(d.game().score().clock_running);
}

INSTANTIATE_TEST_SUITE_P(Levels, Replay, ::testing::Values(9, 10, 11, 12));

// threeDS after both hints and a solved step 2: the numbers take no more clicks, and the
// instruction line says which button the board now waits for, step by step.
TEST(Replay, AfterBothHintsTheInstructionSaysWhatComesNext) {
    PuzzleDriver d;
    d.f.state.hint_delay = 5;
    d.open(10);
    startProblemThat(d, solvable);
    at(d, 5.5);
    d.click("SHOW_FIRST_HINT_IMAGE");
    const auto way = recordedWay(d.game().problem());
    d.enterStep(way[0]);
    d.f.clock.set(d.screen()->steps().hints.second_start + 5.5);
    d.fast(1, false);
    d.click("show_second_hint_image");
    ASSERT_TRUE(d.screen()->steps().hints.second_used);
    d.enterStep(way[1]);
    ASSERT_TRUE(d.game().score().problem_finished);
    ASSERT_TRUE(d.shown("SHOW_STEPS_3_AND_4_IMAGE"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pointerOf(d.source(i)), Pointer::no_drop) << i;
    EXPECT_TRUE(d.shown("instruction_label"));
    EXPECT_EQ(d.text("instruction_label"), "Solved!  Click on SEE THIRD STEP to see the rest of the solution.");

    d.click("SHOW_STEPS_3_AND_4_IMAGE");
    EXPECT_FALSE(d.shown("instruction_label")) << "nothing to do while the step is played";
    for (int t = 0; t < 5; ++t) d.slow(1);
    ASSERT_TRUE(d.shown("SHOW_STEPS_3_AND_4_IMAGE"));
    EXPECT_TRUE(d.shown("instruction_label"));
    EXPECT_EQ(d.text("instruction_label"), "Click on SEE FOURTH STEP to see the last step.");

    d.click("SHOW_STEPS_3_AND_4_IMAGE");
    for (int t = 0; t < 5; ++t) d.slow(1);
    EXPECT_TRUE(d.shown("start_image"));
    EXPECT_FALSE(d.shown("instruction_label"));
}

// ---------------------------------------------------------------------------------------
// The no-solution claim

class Claims : public ::testing::TestWithParam<int> {};

// Without the focus, UNSOLVABLE's rim has none of the focus ring's yellow: it must not look
// focused when it is not.
TEST_P(Claims, RimIsNotMistakenForTheFocusRing) {
    PuzzleDriver d;
    d.open(GetParam());
    d.startProblem();
    QWidget* claim = d.widget("no_solution_image");
    QWidget* rim = d.widget("no_solution_background_shape");
    ASSERT_TRUE(d.shown("no_solution_image"));
    ASSERT_NE(d.screen()->focusWidget(), claim);
    const QPoint at = rim->mapTo(d.screen(), QPoint(0, 0));
    const QImage picture = d.screen()->grab(QRect(at, rim->size())).toImage();
    const QRect button(claim->mapTo(d.screen(), QPoint(0, 0)) - at, claim->size());
    const qreal dpr = picture.devicePixelRatio();
    int yellow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (button.contains(QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr)))) continue;
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 190 && c.blue() < 100) ++yellow;
        }
    EXPECT_EQ(yellow, 0);
}

// A wrong claim halves the score and ends the time bonus, and the problem goes on; a right
// claim ends the problem like a solved one.
TEST_P(Claims, WrongThenRight) {
    const int game_code = GetParam();
    PuzzleDriver d;
    d.open(game_code);
    startProblemThat(d, solvable);
    const int earlier = d.game().score().total;
    EXPECT_TRUE(d.shown("no_solution_image"));
    EXPECT_EQ(d.text("instruction_label"), "Now click on the first number from your solution or on UNSOLVABLE.");
    d.click("no_solution_image");
    EXPECT_EQ(d.f.output.played.back(), Cue::error);
    EXPECT_FALSE(d.shown("no_solution_image"));
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(50)));
    EXPECT_EQ(d.text("time_bonus"), "Time Bonus 0");
    EXPECT_EQ(d.text("instruction_label"), "Oops, there is an answer.  Click on the correct number.");
    EXPECT_TRUE(d.game().score().clock_running);
    d.run(2.0);
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(50)));
    d.solve();
    EXPECT_EQ(d.game().score().total, earlier + 50);

    // On to an unsolvable problem (problems 9 and 10 are made so at the latest).
    d.click("start_image");
    d.tickUntil([&] { return d.game().score().clock_running; }, 400);
    while (!d.game().problem().no_solution_problem) {
        d.solve();
        d.startProblem();
    }
    at(d, 10.0);
    const int shown = d.screen()->shownScore();
    const int before = d.game().score().total;
    EXPECT_EQ(shown, 100 + timeBonusPoints(game_code, 10.0));
    EXPECT_EQ(d.text("HINT_LABEL"), "Oops - there is no solution!");
    d.click("no_solution_image");
    EXPECT_TRUE(played(d, Cue::tada));
    EXPECT_FALSE(d.game().score().clock_running);
    EXPECT_EQ(d.game().score().total, before + shown);
    EXPECT_TRUE(d.shown("start_image"));
}

INSTANTIATE_TEST_SUITE_P(Levels, Claims, ::testing::Values(3, 4, 7, 8));

// The claim button is never offered where there are no unsolvable problems.
TEST(PuzzleClaims, NotOfferedWithoutUnsolvableProblems) {
    for (int code : {1, 2, 5, 6, 9, 12}) {
        PuzzleDriver d;
        d.open(code);
        d.startProblem();
        EXPECT_FALSE(d.shown(code <= 8 ? "no_solution_image" : "no_solution_label")) << code;
    }
}

// ---------------------------------------------------------------------------------------
// Step entry: refusals, uneven division, Erase, undo

class StepEntry : public ::testing::TestWithParam<int> {};

// A division that does not come out even is refused and the step starts again; the problem
// can then still be solved.
TEST_P(StepEntry, UnevenDivision) {
    PuzzleDriver d;
    PuzzleScreen* s = d.open(GetParam());
    startProblemThat(d, [](const Problem& p) { return solvable(p) && unevenDivision(p).has_value(); });
    const PlannedStep bad = *unevenDivision(d.game().problem());
    d.pick(bad.first);
    d.tickUntil([&] { return d.shown("division_operation_label"); });
    d.chooseOperation(1, 4);
    d.f.output.played.clear();
    d.pick(bad.second);
    EXPECT_EQ(d.f.output.played, (std::vector<Cue>{Cue::shhh, Cue::error}));
    EXPECT_EQ(d.text("instruction_label"), "Oops, the numbers must divide evenly.  Select again.");
    EXPECT_FALSE(d.shown("first_step_first_label"));
    EXPECT_FALSE(d.shown("first_step_operation_divides"));
    EXPECT_FALSE(d.screen()->steps().first_number_picked);
    // No empty frame stays: the row's panel and title go with its numbers.
    EXPECT_FALSE(d.shown("first_step_panel"));
    EXPECT_FALSE(d.shown("step_one_label"));
    for (int i = 0; i < s->table().number_count; ++i) {
        EXPECT_EQ(fillOf(qobject_cast<QLabel*>(d.source(i))), colours::green) << i;
        EXPECT_EQ(pointerOf(d.source(i)), Pointer::hand) << i;
    }
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(100 + timeBonusPoints(GetParam(), 0))));
    d.solve();
    EXPECT_TRUE(d.shown("start_image"));
}

// Erase undoes the step being entered, without penalty, also while its second number is
// still moving; the problem then plays to its end.
TEST_P(StepEntry, EraseAtEveryStage) {
    PuzzleDriver d;
    PuzzleScreen* s = d.open(GetParam());
    startProblemThat(d, solvable);
    const auto way = recordedWay(d.game().problem());
    // After the first number arrived.
    d.pick(way[0].first);
    d.tickUntil([&] { return d.shown("erase_image"); });
    EXPECT_TRUE(d.shown("PLUS_OPERATION_LABEL"));
    d.click("erase_image");
    EXPECT_EQ(d.f.output.played.back(), Cue::laser);
    EXPECT_FALSE(d.shown("erase_image"));
    EXPECT_FALSE(d.shown("PLUS_OPERATION_LABEL"));
    EXPECT_FALSE(d.shown("first_step_first_label"));
    EXPECT_FALSE(d.shown("step_one_label"));
    EXPECT_EQ(d.text("instruction_label"),
              s->table().screen == Screen::threeD4 && hasUnsolvableProblems(GetParam())
                  ? "Click on the first number from your solution or on UNSOLVABLE."
                  : "Click on the first number from your solution.");
    // In the middle of the second number's move.
    d.pick(way[0].first);
    d.tickUntil([&] { return d.shown("erase_image"); });
    d.chooseOperation(1, way[0].op);
    d.pick(way[0].second);
    d.fast(1, false);
    EXPECT_EQ(pointerOf(d.screen()->centralWidget()), Pointer::hourglass);
    d.click("erase_image");
    d.fast(5, false);
    EXPECT_FALSE(d.shown("first_step_answer_label"));
    EXPECT_FALSE(d.shown("first_step_panel"));
    EXPECT_FALSE(d.shown("step_one_label"));
    for (int i = 0; i < s->table().number_count; ++i) {
        EXPECT_EQ(fillOf(qobject_cast<QLabel*>(d.source(i))), colours::green) << i;
        EXPECT_EQ(pointerOf(d.source(i)), Pointer::hand) << i;
    }
    EXPECT_EQ(pointerOf(d.screen()->centralWidget()), Pointer::normal);
    EXPECT_FALSE(d.game().score().time_bonus_lost);
    // And a later step, also while its second number moves: both its numbers and every
    // other number the step may use can be picked again.
    d.enterStep(way[0]);
    d.pick(way[1].first);
    d.tickUntil([&] { return d.shown("erase_image"); });
    d.click("erase_image");
    EXPECT_TRUE(d.shown("first_step_answer_label"));
    EXPECT_EQ(pointerOf(d.source(s->table().number_count)), Pointer::hand);
    std::vector<int> usable;
    for (int i = 0; i <= s->table().number_count; ++i)
        if (pointerOf(d.source(i)) == Pointer::hand) usable.push_back(i);
    d.pick(way[1].first);
    d.tickUntil([&] { return d.shown("erase_image"); });
    d.chooseOperation(2, way[1].op);
    d.pick(way[1].second);
    d.fast(1, false);
    d.click("erase_image");
    d.fast(5, false);
    EXPECT_FALSE(d.shown("SECOND_STEP_ANSWER_LABEL"));
    for (int i = 0; i <= s->table().number_count; ++i) {
        const bool open = std::find(usable.begin(), usable.end(), i) != usable.end();
        EXPECT_EQ(pointerOf(d.source(i)) == Pointer::hand, open) << i;
        if (open) {
            EXPECT_EQ(fillOf(qobject_cast<QLabel*>(d.source(i))), colours::green) << i;
        }
    }
    for (std::size_t k = 1; k < way.size(); ++k) d.enterStep(way[k]);
    if (s->table().replay) d.playReplay();
    EXPECT_TRUE(d.shown("start_image"));
    EXPECT_GT(d.game().score().total, 100);
}

// The three-number game's wrong last step is told in the same words as every other miss.
TEST(StepEntryThreeNumbers, WrongLastStepSaysOops) {
    PuzzleDriver d;
    d.open(1);
    startProblemThat(d, solvable);
    const Problem& p = d.game().problem();
    const std::vector<PlannedStep> way = recordedWay(p);
    ASSERT_EQ(way.size(), 2u);
    const int answer = combine_full(value(p, way[0].first), value(p, way[0].second))[static_cast<std::size_t>(way[0].op - 1)];
    const auto of = [&](int source) { return source == p.number_count ? answer : value(p, source); };
    PlannedStep wrong = way[1];
    for (int op = 1; op <= 3; ++op) {
        const int result = combine_full(of(wrong.first), of(wrong.second))[static_cast<std::size_t>(op - 1)];
        if (result != kInvalidResult && result != p.target_number) wrong.op = op;
    }
    ASSERT_NE(wrong.op, way[1].op);
    d.enterStep(way[0]);
    d.enterStep(wrong);
    EXPECT_TRUE(d.shown("SECOND_STEP_ERROR_LABEL"));
    EXPECT_EQ(d.text("SECOND_STEP_ERROR_LABEL"), "Oops, wrong answer.  Click to try again.");
}

// A rejected step: the penalty, the error label and its image, refused picks, then undo;
// a second rejection leaves 25; the problem then scores what the penalties left.
TEST_P(StepEntry, RejectedStepAndUndo) {
    PuzzleDriver d;
    PuzzleScreen* s = d.open(GetParam());
    startProblemThat(d, [](const Problem& p) { return solvable(p) && wrongFirstStep(p).has_value(); });
    const int before = d.game().score().total;
    const PlannedStep wrong = *wrongFirstStep(d.game().problem());
    d.enterStep(wrong);
    EXPECT_EQ(d.f.output.played.back(), Cue::error);
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(50)));
    EXPECT_EQ(d.text("time_bonus"), "Time Bonus 0");
    EXPECT_TRUE(d.shown("first_step_error_label"));
    EXPECT_EQ(d.text("first_step_error_label"), QString::fromLatin1(s->table().step_error_texts[0]));
    QWidget* label = d.widget("first_step_error_label");
    QWidget* image = d.widget("first_step_error_image");
    EXPECT_TRUE(image->isVisibleTo(s));
    EXPECT_EQ(image->x(), label->x() + label->width() + 10);

    // Picks are refused with the error cue alone while the error shows.
    int green = 0;
    while (fillOf(qobject_cast<QLabel*>(d.source(green))) != colours::green) ++green;
    d.f.output.played.clear();
    const QString message = d.text("instruction_label");
    d.pick(green);
    EXPECT_EQ(d.f.output.played, std::vector<Cue>{Cue::error});
    EXPECT_EQ(d.text("instruction_label"), message);

    d.click("first_step_error_image");
    EXPECT_EQ(d.f.output.played.back(), Cue::laser);
    EXPECT_FALSE(d.shown("first_step_error_label"));
    EXPECT_FALSE(d.shown("first_step_answer_label"));
    EXPECT_FALSE(d.shown("first_step_panel"));
    EXPECT_FALSE(d.shown("step_one_label"));
    EXPECT_EQ(d.text("instruction_label"),
              s->table().screen == Screen::threeD4 ? "" : "Click on the first number from your solution.");
    d.enterStep(wrong);
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(25)));
    d.click("first_step_error_image");
    d.run(3.0);
    EXPECT_EQ(d.text("score_label"), q(scoreCaption(25)));
    d.solve();
    EXPECT_EQ(d.game().score().total, before + 25);
    EXPECT_FALSE(d.shown(s->table().claim_button ? "no_solution_image" : "no_solution_label"));
    EXPECT_TRUE(d.shown("start_image"));
}

// Refusals with their messages: a click while the numbers are presented, a used square, a
// second number before the operation; and subtraction puts the larger number first.
TEST_P(StepEntry, RefusalsAndSwap) {
    PuzzleDriver d;
    PuzzleScreen* s = d.open(GetParam());
    const PuzzleScreenTable& t = s->table();
    d.click("start_image");
    d.tickUntil([&] { return d.shown("puzzle_square", 0); }, 400);
    if (!d.game().score().clock_running) {
        d.pick(0);
        EXPECT_EQ(d.f.output.played.back(), Cue::error);
        EXPECT_EQ(d.text("instruction_label"), t.msg_wait.text);
    }
    d.tickUntil([&] { return d.game().score().clock_running; }, 400);
    while (d.game().problem().no_solution_problem) {
        d.finish();
        d.startProblem();
    }
    const Problem& p = d.game().problem();
    // The smaller of squares 0 and 1 first, then "-": the board shows the larger first.
    const int small = value(p, 0) < value(p, 1) ? 0 : 1;
    const int large = 1 - small;
    d.pick(small);
    d.fast(1, false);
    d.pick(large);  // while the first number moves
    EXPECT_EQ(d.text("instruction_label"), t.msg_wait.text);
    d.tickUntil([&] { return d.shown("MINUS_OPERATION_LABEL"); });
    d.pick(large);  // before the operation
    EXPECT_EQ(d.f.output.played.back(), Cue::error);
    EXPECT_EQ(d.text("instruction_label"), t.msg_square_ops_shown.text);
    // The used square: refused with a message, except on threeDS where a cover over it takes
    // the click and nothing happens.
    d.f.output.played.clear();
    const QString before = d.text("instruction_label");
    d.clickPlaceOf(d.source(small));
    if (t.screen == Screen::threeDS) {
        EXPECT_TRUE(d.f.output.played.empty());
        EXPECT_EQ(d.text("instruction_label"), before);
    } else {
        EXPECT_EQ(d.text("instruction_label"), t.msg_operation_due.text);
    }
    d.chooseOperation(1, 2);
    EXPECT_EQ(d.text("instruction_label"), "Now click on the next number from your solution.");
    d.f.output.played.clear();
    d.pick(large);
    d.tickUntil([&] { return d.shown("first_step_answer_label"); });
    EXPECT_EQ(d.text("first_step_first_label"), QString::number(value(p, large)));
    EXPECT_EQ(d.text("first_step_second_label"), QString::number(value(p, small)));
    EXPECT_EQ(d.text("first_step_answer_label"), QString::number(value(p, large) - value(p, small)));
    EXPECT_EQ(std::count(d.f.output.played.begin(), d.f.output.played.end(), Cue::drop), 2)
        << "the pick and the swap";
    // A used square refused as not green (on threeDS its cover ignores the click).
    d.f.output.played.clear();
    d.clickPlaceOf(d.source(small));
    if (t.screen == Screen::threeDS) EXPECT_TRUE(d.f.output.played.empty());
    else EXPECT_EQ(d.f.output.played.back(), Cue::error);
}

INSTANTIATE_TEST_SUITE_P(Screens, StepEntry, ::testing::Values(1, 3, 5, 7, 9, 12));

// Above 99 the sorted-number screens draw a step label at 20 points.
TEST(PuzzleSteps, LargeNumbersDrawSmaller) {
    PuzzleDriver d;
    d.open(10);
    startProblemThat(d, [](const Problem& p) { return solvable(p) && value(p, 3) * value(p, 4) > 99; });
    d.enterStep({3, 3, 4});
    QLabel* answer = d.label("first_step_answer_label");
    QLabel* first = d.label("first_step_first_label");
    EXPECT_EQ(answer->text(), QString::number(value(d.game().problem(), 3) * value(d.game().problem(), 4)));
    // 20 points at most (smaller still when it would touch the frame), below its operands.
    EXPECT_LE(answer->font().pointSize(), 20);
    EXPECT_LT(answer->font().pointSize(), first->font().pointSize());
    EXPECT_LE(QFontMetrics(answer->font()).horizontalAdvance(answer->text()), answer->width() - 16);
    EXPECT_LE(first->font().pointSize(), 30);
}

// Two-digit numbers sit clear of their square's frame (8 pixels each side), whole.
TEST(PuzzleSteps, TwoDigitNumbersStayClearOfTheirFrames) {
    for (int code : {4, 8, 12}) {
        PuzzleDriver d;
        d.open(code);
        startProblemThat(d, [](const Problem& p) {
            return std::count_if(p.puzzle_numbers.begin(), p.puzzle_numbers.begin() + p.number_count,
                                 [](int v) { return v >= 10; }) >= 2;
        });
        for (int i = 0; i < d.screen()->table().number_count; ++i) {
            QLabel* square = qobject_cast<QLabel*>(d.source(i));
            EXPECT_EQ(square->text(), QString::number(value(d.game().problem(), i))) << code;
            EXPECT_LE(QFontMetrics(square->font()).horizontalAdvance(square->text()), square->width() - 16)
                << code << " square " << i;
        }
    }
}

// A long first name is drawn smaller in the game-over box, whole and inside it.
TEST(PuzzleGameOver, LongNameFitsTheGreeting) {
    PuzzleDriver d;
    d.f.state.player_first_name = "Bartholomew-Maximilian-Alexander-Johnsen";
    d.open(1);
    QLabel* well = d.label("advanced_well_done_label");
    EXPECT_EQ(well->text(), "Well Done, Bartholomew-Maximilian-Alexander-Johnsen!!! ");
    EXPECT_LE(QFontMetrics(well->font()).horizontalAdvance(well->text()), well->width());
}

// ---------------------------------------------------------------------------------------
// Loading, menus and settings

struct LoadCase {
    int game_code;
    const char* object_name;
    const char* title;
    const char* level;
    int fast_ms;
    int slow_ms;
};

class Loading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Loading, ScreenFromItsRow) {
    const LoadCase& c = GetParam();
    PuzzleDriver d;
    d.f.state.hint_delay = 15;
    PuzzleScreen* s = d.open(c.game_code);
    EXPECT_EQ(s->objectName(), c.object_name);
    EXPECT_EQ(s->windowTitle(), QString::fromLatin1(c.title));
    EXPECT_EQ(d.text("game_level_label"), c.level);
    EXPECT_EQ(s->fastTimer()->interval(), c.fast_ms);
    EXPECT_EQ(s->slowTimer()->interval(), c.slow_ms);
    EXPECT_EQ(s->minimumSize(), s->maximumSize());
    EXPECT_TRUE(d.shown("start_image"));
    EXPECT_EQ(d.text("start_image"), "start");
    EXPECT_TRUE(d.shown("bottle_image"));
    EXPECT_FALSE(d.shown("puzzle_square", 0));
    EXPECT_EQ(d.text("score_label"), "");
    EXPECT_EQ(d.text("Problem_number_label"), "");
    EXPECT_EQ(pointerOf(d.widget("start_image")), Pointer::hand);
    auto* menus = s->findChild<SettingsMenus*>();
    ASSERT_NE(menus, nullptr);
    for (int i = 0; i < kHintDelayItems; ++i) EXPECT_EQ(menus->hint_delay_items[static_cast<std::size_t>(i)]->isChecked(), i == 2);
    EXPECT_TRUE(menus->ten_problem_item->isChecked());
    EXPECT_EQ(menus->combat_item != nullptr, s->table().combat_item);
    EXPECT_EQ(d.f.state.problem_number, 0);
    EXPECT_FALSE(d.f.state.score_screen_current);
    // Controls carry their names as object names, for tests and readers.
    for (const char* name : {"instruction_label", "HINT_LABEL", "SHOW_FIRST_HINT_IMAGE", "answer_square", "answer_square_background", "letter_label",
                             "puzzle_square_background", "puzzle_square_cover", "step_one_label", "second_step_label",
                             "first_step_first_label", "first_step_second_label", "first_step_operation_plus",
                             "first_step_operation_divides", "first_step_equal_sign", "first_step_answer_label",
                             "SECOND_STEP_ANSWER_LABEL", "first_step_panel", "PLUS_OPERATION_LABEL",
                             "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL", "division_operation_label",
                             "second_step_plus_operation_label", "start_image", "start_background_panel",
                             "erase_image", "erase_background_image", "first_step_error_image",
                             "first_step_error_label", "SECOND_STEP_ERROR_LABEL", "status_bar_image",
                             "average_score_label", "time_bonus", "total_game_score_label", "correct_image",
                             "GAME_OVER", "advanced_game_over", "advanced_well_done_label", "happy_face",
                             "hint_bonus_screen", "p_player_label", "q_player_label", "skip_problem_command",
                             s->table().claim_button ? "no_solution_image" : "no_solution_label",
                             "equal_sign_blue_image", "Timer1", "Timer2"})
        EXPECT_NE(s->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(s->findChildren<QWidget*>("puzzle_square").size(), s->table().number_count);
    EXPECT_EQ(d.text("advanced_well_done_label"), "Well Done, Mary!!! ");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Loading,
    ::testing::Values(LoadCase{2, "threeDM", "Zentaro - Math Edition / Three-Number Puzzle Game / Mary Playing",
                               "Level  2", 70, 100},
                      LoadCase{7, "threeD4", "Zentaro - Math Edition / Four-Number Puzzle Game / Mary Playing",
                               "Level  3", 100, 500},
                      LoadCase{12, "threeDS", "Zentaro - Math Edition / Five-Number Puzzle Game / Mary Playing",
                               "Level  4", 70, 500}));

// The time-trial suggestion is shown once, to a player with three games and no time trial.
TEST(PuzzleLoading, TimeTrialSuggestionOnce) {
    PuzzleDriver d;
    d.f.state.games_finished = 3;
    d.open(1);
    ASSERT_EQ(d.f.dialogs.shown.size(), 1u);
    EXPECT_EQ(d.f.dialogs.shown[0].icon, Dialogs::Icon::information);
    EXPECT_EQ(d.f.dialogs.shown[0].title, "Try the time-trial game.");
    EXPECT_TRUE(d.f.dialogs.shown[0].text.startsWith("You haven't tried playing the time-trial game yet.  Many"));
    EXPECT_EQ(d.f.state.games_finished, 4);
    d.open(5);
    EXPECT_EQ(d.f.dialogs.shown.size(), 1u);
}

struct SuggestionCase {
    const char* name;
    GameKind kind;
    bool suggested;
};

class TimeTrialSuggestion : public ::testing::TestWithParam<SuggestionCase> {};

// A player's third game, just written to the log: a time trial counts as tried at once, so
// only a player who has still not played one is told to try it on the next screen.
TEST_P(TimeTrialSuggestion, AfterTheThirdGame) {
    const SuggestionCase& c = GetParam();
    PuzzleDriver d;
    d.f.state.games_finished = 2;
    d.open(1, c.kind);
    for (int n = 0; n < 12 && d.f.readLog().empty(); ++n) {
        d.startProblem();
        at(d, 20.0);
        d.finish();
    }
    ASSERT_FALSE(d.f.readLog().empty());
    EXPECT_EQ(d.f.state.time_trial_played, c.kind == GameKind::time_trial);
    d.open(2);
    ASSERT_EQ(d.f.dialogs.shown.size(), c.suggested ? 1u : 0u);
    if (c.suggested) {
        EXPECT_TRUE(d.f.dialogs.shown[0].text.startsWith("You haven't tried playing the time-trial game yet."));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimeTrialSuggestion,
                         ::testing::Values(SuggestionCase{"AfterATimeTrial", GameKind::time_trial, false},
                                           SuggestionCase{"AfterTenProblems", GameKind::ten_problem, true}),
                         [](const auto& info) { return std::string(info.param.name); });

double luminance(QColor c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class StepTitles : public ::testing::TestWithParam<int> {};

// The yellow step titles on the cyan board, as drawn: the pixels just outside the letters (two
// pixels left of or above a fully yellow one, away from the shadow, and less than a quarter
// yellow) are dark enough to give the yellow a contrast of at least 4.5:1.
TEST_P(StepTitles, ReadableOnTheBoard) {
    PuzzleDriver d;
    d.open(GetParam());
    startProblemThat(d, solvable);
    const auto way = recordedWay(d.game().problem());
    d.enterStep(way[0]);
    d.pick(way[1].first);
    for (const char* name : {"step_one_label", "second_step_label"}) {
        SCOPED_TRACE(name);
        QLabel* title = d.label(name);
        ASSERT_TRUE(title->isVisible());
        EXPECT_EQ(textColour(title), colours::yellow);
        const QRect area = title->geometry().adjusted(-4, -4, 4, 4);
        const QImage image = title->parentWidget()->grab(area).toImage();
        int checked = 0, readable = 0;
        for (int y = 2; y < image.height(); ++y)
            for (int x = 2; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() < 245 || c.green() < 245 || c.blue() > 20) continue;  // not a fully yellow pixel
                for (QPoint out : {QPoint(x - 2, y), QPoint(x, y - 2)}) {
                    const QColor o = image.pixelColor(out);
                    // Still mostly letter: an edge pixel a quarter or more yellow (no blue of the board).
                    if (o.blue() < 120 && o.green() > 100) continue;
                    ++checked;
                    if (contrast(colours::yellow, o) >= 4.5) ++readable;
                }
            }
        ASSERT_GT(checked, 20) << "no letters drawn";
        EXPECT_GE(readable, checked * 97 / 100) << readable << " of " << checked;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StepTitles, ::testing::Values(1, 5, 9));

// A combat game forces "No Hint" and changes the caption and the status bar at load.
TEST(PuzzleLoading, CombatStateAtLoad) {
    PuzzleDriver d;
    d.open(3, GameKind::combat);
    PuzzleScreen* s = d.screen();
    EXPECT_EQ(d.f.state.hint_delay, kNoHintDelay);
    auto* menus = s->findChild<SettingsMenus*>();
    EXPECT_TRUE(menus->hint_delay_items[12]->isChecked());
    EXPECT_TRUE(menus->combat_item->isChecked());
    EXPECT_EQ(s->windowTitle(), "Zentaro - Math Edition / Three-Number Puzzle Game /  Players P and Q Playing");
    EXPECT_EQ(d.text("total_game_score_label"), "P's Score  0");
    EXPECT_EQ(d.text("time_bonus"), "Q's Score  0");
    EXPECT_EQ(d.widget("HINT_LABEL")->y(), 138);
    auto* game = s->findChild<GameMenus*>();
    EXPECT_FALSE(game->size_menus[2]->isEnabled());
    EXPECT_FALSE(game->advanced_item->isEnabled());
}

// Options carry the kind of game across screens; Flask Graphics and Sound act at once.
TEST(PuzzleMenus, OptionsAndSettings) {
    PuzzleDriver d;
    d.open(1);
    auto* menus = d.screen()->findChild<SettingsMenus*>();
    menus->time_trial_item->trigger();
    ASSERT_NE(d.screen(), nullptr);
    d.screen()->fastTimer()->stop();
    d.screen()->slowTimer()->stop();
    EXPECT_TRUE(d.f.state.time_trial);
    EXPECT_TRUE(d.screen()->findChild<SettingsMenus*>()->time_trial_item->isChecked());
    auto* game = d.screen()->findChild<GameMenus*>();
    game->level_items[6]->trigger();  // Four Number Game, Level 3
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_EQ(d.screen()->objectName(), "threeD4");
    EXPECT_TRUE(d.f.state.time_trial);
    EXPECT_EQ(d.f.state.trial_seconds, 240);
    menus = d.screen()->findChild<SettingsMenus*>();
    EXPECT_TRUE(menus->time_trial_item->isChecked());
    EXPECT_TRUE(d.screen()->findChild<GameMenus*>()->level_items[6]->isChecked());

    menus->flask_off_item->trigger();
    EXPECT_FALSE(d.shown("bottle_image"));
    menus->flask_on_item->trigger();
    EXPECT_TRUE(d.shown("bottle_image"));
    menus->hint_delay_items[12]->trigger();
    EXPECT_EQ(d.f.state.hint_delay, kNoHintDelay);
    EXPECT_EQ(d.screen()->objectName(), "threeD4") << "the hint delay does not reopen the screen";

    // Sound off silences the very next cue, and on brings the cues back mid-presentation.
    menus->sound_off_item->trigger();
    const std::size_t before = d.f.output.played.size();
    d.click("start_image");
    d.fast(1);
    EXPECT_EQ(d.f.output.played.size(), before);
    menus->sound_on_item->trigger();
    d.tickUntil([&] { return d.game().score().clock_running; }, 400);
    EXPECT_EQ(d.f.output.played.back(), Cue::pop);
    EXPECT_EQ(d.f.quit_requests, 0);
}

// With Flask Graphics off the presentation still runs unseen.
TEST(PuzzleMenus, FlaskOffPresentsUnseen) {
    PuzzleDriver d;
    d.f.state.flask_graphics_on = false;
    d.open(5);
    EXPECT_FALSE(d.shown("bottle_image"));
    d.click("start_image");
    d.fast(1);
    EXPECT_FALSE(d.shown("bottle_image"));
    EXPECT_EQ(pointerOf(d.screen()->centralWidget()), Pointer::hourglass);
    d.tickUntil([&] { return d.game().score().clock_running; }, 400);
    EXPECT_TRUE(d.shown("answer_square"));
    EXPECT_EQ(d.f.output.played.size(), 1u + 5u) << "the start click and five pops";
}

// Sound off silences every cue of a problem, including the beeps of the hint offers.
TEST(PuzzleSound, OffSilencesEveryCue) {
    for (int code : {3, 7, 10}) {
        PuzzleDriver d;
        d.f.state.sound_on = false;
        d.f.state.hint_delay = 5;
        d.open(code);
        startProblemThat(d, [](const Problem& p) { return solvable(p) && wrongFirstStep(p).has_value(); });
        d.run(6.0);
        d.click("SHOW_FIRST_HINT_IMAGE");
        if (hasUnsolvableProblems(code)) d.click("no_solution_image");
        const PlannedStep wrong = *wrongFirstStep(d.game().problem());
        d.enterStep(wrong);
        d.click("first_step_error_image");
        d.pick(wrong.first);
        d.tickUntil([&] { return d.shown("erase_image"); });
        d.click("erase_image");
        d.solve();
        while (d.text("start_image") != "show scores") {
            d.startProblem();
            d.finish();
        }
        d.slow(40);
        EXPECT_TRUE(d.f.output.played.empty()) << code;
        EXPECT_EQ(d.screen()->beeps(), 0) << code;
    }
}

// ---------------------------------------------------------------------------------------
// Routes into the puzzle screens

// The welcome screen's "Main Puzzle Games" opens threeDM at level 1; a returning player is
// taken from sign-in straight to the screen of his last level.
TEST(PuzzleRoutes, WelcomeAndSignIn) {
    {
        PuzzleDriver d;
        d.f.state.puzzle_instructions_seen = true;
        d.f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
        MainScreen* welcome = d.f.context.open(ScreenId::welcome);
        QPushButton* main = nullptr;
        for (QPushButton* b : welcome->findChildren<QPushButton*>())
            if (b->text() == "Main Puzzle Games") main = b;
        ASSERT_NE(main, nullptr);
        main->click();
        ASSERT_NE(d.screen(), nullptr);
        EXPECT_EQ(d.screen()->objectName(), "threeDM");
        EXPECT_EQ(d.f.state.game_code, 1);
        EXPECT_EQ(d.f.state.trial_seconds, 150);
    }
    {
        PuzzleDriver d;
        d.f.writeLog("\"Ann Lee\",\"01-01-2020\",11,#TRUE#,900,30\r\n");
        d.f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
        d.f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
        d.f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
        QTest::keyClick(d.f.context.open(ScreenId::startup), Qt::Key_Space);
        auto* list = d.f.context.current()->findChild<QListWidget*>("player_name_list");
        ASSERT_NE(list, nullptr);
        emit list->itemDoubleClicked(list->findItems("Ann Lee", Qt::MatchExactly).front());
        ASSERT_NE(d.screen(), nullptr);
        EXPECT_EQ(d.screen()->objectName(), "threeDS");
        EXPECT_EQ(d.text("game_level_label"), "Level  3");
        EXPECT_TRUE(d.screen()->findChild<SettingsMenus*>()->time_trial_item->isChecked());
        EXPECT_TRUE(d.screen()->findChild<SettingsMenus*>()->hint_delay_items[5]->isChecked());
    }
}

// ---------------------------------------------------------------------------------------
// Robustness

// Random clicks on whatever is on the board, key presses, clock ticks and settings, during
// presentations, moves and replays: nothing crashes, and every problem can still be
// finished from where the clicks left it.
TEST(PuzzleRobustness, RandomClicksNeverStrandAProblem) {
    for (int code : {3, 7, 9, 12}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            PuzzleDriver d;
            d.f.state.hint_delay = 5;
            d.open(code);
            std::mt19937 rng(seed * 7919u + static_cast<unsigned>(code));
            for (int round = 0; round < 20; ++round) {
                if (!d.screen()) d.open(code);
                for (int action = 0; action < 40; ++action) {
                    PuzzleScreen* s = d.screen();
                    if (!s) break;
                    const int kind = static_cast<int>(rng() % 10);
                    if (kind < 6) {
                        // Mostly what may be clicked now, sometimes anything on the board.
                        std::vector<QWidget*> targets, clickable;
                        for (QWidget* w : s->centralWidget()->findChildren<QWidget*>()) {
                            if (!w->isVisibleTo(s) || !(qobject_cast<ClickLabel*>(w) || qobject_cast<QPushButton*>(w)))
                                continue;
                            targets.push_back(w);
                            if (pointerOf(w) == Pointer::hand) clickable.push_back(w);
                        }
                        const auto& from = !clickable.empty() && rng() % 4 != 0 ? clickable : targets;
                        if (!from.empty()) d.clickPlaceOf(from[rng() % from.size()]);
                    } else if (kind == 6) {
                        d.fast(1 + static_cast<int>(rng() % 4));
                    } else if (kind == 7) {
                        d.slow(1);
                    } else if (kind == 8) {
                        QTest::keyClick(s, static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(rng() % 26)));
                    } else {
                        auto* menus = s->findChild<SettingsMenus*>();
                        QAction* items[] = {menus->sound_on_item, menus->sound_off_item, menus->flask_on_item,
                                            menus->flask_off_item,
                                            menus->hint_delay_items[static_cast<std::size_t>(rng() % kHintDelayItems)]};
                        items[rng() % 5]->trigger();
                    }
                }
                if (!d.screen()) continue;
                const bool inProblem = d.f.state.problem_number > 0 && !(d.game().state() == PuzzleState::game_over);
                if (inProblem) {
                    EXPECT_TRUE(d.finishFromHere()) << "screen " << code << " seed " << seed << " round " << round;
                }
            }
        }
    }
}

// A new game chosen from the menus in the middle of a presentation, a move or the replay
// of steps 3 and 4 replaces the screen cleanly, and the new game plays.
TEST(PuzzleRobustness, NewGameChosenMidAnimation) {
    enum class Moment { presentation, move, replay };
    for (Moment moment : {Moment::presentation, Moment::move, Moment::replay}) {
        PuzzleDriver d;
        d.open(moment == Moment::replay ? 9 : 7);
        if (moment == Moment::presentation) {
            d.click("start_image");
            d.fast(1);
        } else {
            d.startProblem();
            while (d.game().problem().no_solution_problem) {
                d.finish();
                d.startProblem();
            }
            const auto way = recordedWay(d.game().problem());
            if (moment == Moment::move) {
                d.pick(way[0].first);
                d.fast(1, false);
            } else {
                d.enterStep(way[0]);
                d.enterStep(way[1]);
                d.click("SHOW_STEPS_3_AND_4_IMAGE");
                d.slow(2, false);
            }
        }
        QPointer<PuzzleScreen> old = d.screen();
        d.screen()->findChild<SettingsMenus*>()->time_trial_item->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull());
        ASSERT_NE(d.screen(), nullptr);
        d.screen()->fastTimer()->stop();
        d.screen()->slowTimer()->stop();
        EXPECT_EQ(d.f.state.problem_number, 0);
        d.startProblem();
        d.finish();  // on threeDS this plays steps 3 and 4 as well
        EXPECT_TRUE(d.shown("start_image"));
        EXPECT_EQ(d.f.quit_requests, 0);
    }
}

// ---------------------------------------------------------------------------------------
// Speed

// The slowest fast-clock tick on threeDS, during a presentation and a move, stays far below
// the 70 ms period (the target is 2 ms).
TEST(PuzzleSpeed, SlowestFastTickOnThreeDS) {
    PuzzleDriver d;
    d.open(12);
    // Processor time of this thread: a busy machine (parallel tests, sanitizers) must not
    // make a quick tick look slow.
    auto threadNanos = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    qint64 slowest = 0;
    auto timedTick = [&] {
        const qint64 start = threadNanos();
        d.fast(1);
        slowest = std::max(slowest, threadNanos() - start);
    };
    for (int n = 0; n < 5; ++n) {
        d.click("start_image");
        for (int i = 0; i < 400 && !d.game().score().clock_running; ++i) timedTick();
        const auto way = recordedWay(d.game().problem());
        for (std::size_t k = 0; k < way.size(); ++k) {
            const PlannedStep& step = way[k];
            d.pick(step.first);
            for (int i = 0; i < 3; ++i) timedTick();
            d.chooseOperation(static_cast<int>(k) + 1, step.op);
            d.pick(step.second);
            for (int i = 0; i < 3; ++i) timedTick();
        }
        d.playReplay();
    }
    // The window repainted with a number's trail on it (the paint happens after the tick).
    d.startProblem();
    d.pick(recordedWay(d.game().problem())[0].first);
    d.fast(1, false);
    QElapsedTimer paint;
    paint.start();
    d.screen()->grab();  // renders the whole window, trail included
    std::printf("slowest threeDS fast tick: %.3f ms; the whole window drawn with a trail: %.3f ms\n",
                slowest / 1e6, paint.nsecsElapsed() / 1e6);
    EXPECT_LT(slowest, 70'000'000) << "a tick must end well within the timer's period";
}

} // namespace
