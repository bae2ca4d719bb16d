#include "fendorra_test_support.h"

#include "screen_checks.h"
#include "ui/screens/settings_menus.h"

#include <QDir>

#include <algorithm>
#include <QTextEdit>
#include <QTimer>

namespace zentaro::testing {
namespace {

class SeriesFormTest : public FendorraFixture {};

// The columns appear one every third tick, each with pop.wav; the reveal ends with the laser
// cue and the five choices. With Sound "Off" those two cues still play and nothing else does.
TEST_F(SeriesFormTest, RevealCuesWithSoundOnAndOff) {
    struct Case {
        bool sound_on;
        std::vector<Cue> cues;
    };
    const std::vector<Cue> reveal{Cue::pop, Cue::pop, Cue::pop, Cue::pop, Cue::pop, Cue::pop, Cue::laser};
    std::vector<Cue> withClick{Cue::click};
    withClick.insert(withClick.end(), reveal.begin(), reveal.end());
    const Case cases[] = {{true, withClick}, {false, reveal}};
    for (const Case& c : cases) {
        f.state.sound_on = c.sound_on;
        SeriesForm* s = open(3);
        f.output.played.clear();
        ASSERT_TRUE(clickAt(startButton(s)));
        // Before the first multiple of three no column shows.
        int columns_seen = 0;
        int ticks = 0;
        while (s->game().revealing() && ticks < 40) {
            f.clock.advance(0.1);
            s->onFastTick();
            ++ticks;
            int columns = 0;
            for (int k = 0; k < 6; ++k) columns += shown(s->puzzle_square[static_cast<std::size_t>(k)]) ? 1 : 0;
            EXPECT_GE(columns, columns_seen);
            EXPECT_LE(columns, columns_seen + 1) << "one column per tick at most";
            columns_seen = columns;
        }
        EXPECT_GE(ticks, 16);
        EXPECT_LE(ticks, 18);
        EXPECT_EQ(f.output.played, c.cues) << "sound on: " << c.sound_on;
        for (int place = 1; place <= 5; ++place) EXPECT_TRUE(shown(choice(s, place)));
        EXPECT_TRUE(shown(s, "Q_label"));
        EXPECT_TRUE(shown(s, "equal_sign_label"));
        EXPECT_FALSE(shown(s, "bottle_image"));
        EXPECT_EQ(text(s, "instruction_label"),
                  QStringLiteral("Please click on the correct answer from the purple squares below."));

        // A wrong choice and a right one: m_error and tada only with sound on.
        f.output.played.clear();
        ASSERT_TRUE(clickAt(choice(s, wrongChoice(s))));
        ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
        if (c.sound_on) {
            EXPECT_EQ(f.output.played, (std::vector<Cue>{Cue::click, Cue::error, Cue::click, Cue::tada}));
        } else {
            EXPECT_TRUE(f.output.played.empty());
            EXPECT_EQ(s->controller().beeps(), 0);
        }
    }
}

// The hidden column: its y square reads "?" in white on a white panel; the choices are a run
// around the answer.
TEST_F(SeriesFormTest, ProblemOnTheBoard) {
    SeriesForm* s = open(20);
    startAndReveal(s);
    const functions::FunctionProblem& p = *s->problem();
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(s->puzzle_square[static_cast<std::size_t>(c)]->text(), QString::number(p.x[static_cast<std::size_t>(c)]));
        const QString y = s->puzzle_square[static_cast<std::size_t>(6 + c)]->text();
        const bool hidden = c == p.hidden_column - 1;
        EXPECT_EQ(y, hidden ? QStringLiteral("?") : QString::number(p.y[static_cast<std::size_t>(c)]));
        EXPECT_EQ(s->xy_back_shape[static_cast<std::size_t>(c)]->property("fill").value<QColor>(),
                  hidden ? QColor(255, 255, 255) : QColor(255, 255, 120));
    }
    EXPECT_TRUE(s->puzzle_square[static_cast<std::size_t>(5 + p.hidden_column)]->styleSheet().contains("#ffffff"));
    EXPECT_EQ(choice(s, s->rightChoice())->text(), QString::number(p.correct_answer));
    EXPECT_EQ(text(s, "X_label"), QStringLiteral("x ="));
    EXPECT_EQ(text(s, "Y_label"), QStringLiteral("y ="));
    for (int place = 1; place <= 5; ++place) EXPECT_EQ(pointerOf(choice(s, place)), Pointer::hand);
}

// A new player's first problem on level one is y = 2x with the explanation, which stays
// until the right answer; the next problem has neither.
TEST_F(SeriesFormTest, FirstProblemDemonstration) {
    f.state.first_problem_demo = true;
    SeriesForm* s = open(1);
    startAndReveal(s);
    const functions::FunctionProblem& p = *s->problem();
    for (int c = 0; c < 6; ++c) EXPECT_EQ(p.y[static_cast<std::size_t>(c)], 2 * p.x[static_cast<std::size_t>(c)]);
    EXPECT_FALSE(f.state.first_problem_demo);
    auto* box = s->findChild<QTextEdit*>("initial_instructions_textbox");
    ASSERT_TRUE(shown(box));
    EXPECT_EQ(box->toPlainText(),
              QStringLiteral("Do you see what the relationship is between x and y in the yellow panels?  Notice that "
                             "for each value of x the y value in the square below it is twice as large.  That is, if x "
                             "is two then y equals two times two or four.  In math, we write that as y =2x.  \n\nNow, "
                             "look at the x value in the white panel.  Do you see what the corresponding value of y "
                             "is?  It is two times x.  Therefore, click on the purple square with the value of two "
                             "times x.  Happy gaming!\n"));
    ASSERT_TRUE(clickAt(choice(s, wrongChoice(s))));
    EXPECT_TRUE(shown(box)) << "a wrong answer leaves the explanation";
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    EXPECT_FALSE(shown(box));
    EXPECT_EQ(text(s, "formula_label"), QStringLiteral("y =  2x "));
    tick(s);
    startAndReveal(s);
    EXPECT_FALSE(shown(box));
}

// The demonstration's a = 2, b = 0 applies to whatever family comes first, but the y = 2x
// explanation only goes with a y = 2x problem.
TEST_F(SeriesFormTest, DemonstrationExplanationOnlyForTwoX) {
    f.state.first_problem_demo = true;
    SeriesForm* s = open(3);
    clockForProblem(3, [](const functions::FunctionProblem& p) { return p.family == 2; });
    startAndReveal(s);
    EXPECT_EQ(s->problem()->formula_text, "y = x\u00b2");
    EXPECT_FALSE(shown(s, "initial_instructions_textbox"));
    EXPECT_FALSE(f.state.first_problem_demo) << "the demonstration is over all the same";
}

// The hint comes once more than the hint delay has passed since the reveal ended, with a beep
// while sound is on; "No Hint" never shows one. On level one the hint gives the formula.
TEST_F(SeriesFormTest, HintTiming) {
    struct Case {
        int hint_delay;
        bool sound_on;
        double wait_before;  // seconds after the reveal: no hint yet
        double wait_after;   // further seconds: the hint is there (or still not, for No Hint)
        bool hint;
        int beeps;
    };
    const Case cases[] = {
        {5, true, 5.0, 0.1, true, 1},
        {5, false, 5.0, 0.1, true, 0},
        {30, true, 30.0, 0.1, true, 1},
        {1000, true, 0.0, 300.0, false, 0},
    };
    for (const Case& c : cases) {
        f.state.hint_delay = c.hint_delay;
        f.state.sound_on = c.sound_on;
        SeriesForm* s = open(1);
        startAndReveal(s);
        wait(s, c.wait_before);
        EXPECT_FALSE(shown(s, "formula_label")) << c.hint_delay;
        wait(s, c.wait_after);
        EXPECT_EQ(shown(s, "formula_label"), c.hint) << c.hint_delay;
        EXPECT_EQ(s->controller().beeps(), c.beeps) << c.hint_delay;
        if (c.hint) {
            EXPECT_EQ(text(s, "formula_label"), QString::fromStdString("Hint: " + s->problem()->formula_text));
            wait(s, 10.0);
            EXPECT_EQ(s->controller().beeps(), c.beeps) << "one hint per problem";
        }
        // The hint costs nothing; the rule replaces it after the answer.
        ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
        EXPECT_EQ(text(s, "formula_label"), QString::fromStdString(s->problem()->formula_text));
    }
}

// Up to level five the hint of families 2 to 5 gives the formula, above it the kind of rule;
// practice always gives the formula.
TEST_F(SeriesFormTest, HintWordingByLevelAndFamily) {
    struct Case {
        int game_code;
        int family;
        const char* hint;  // empty: "Hint: " + the formula
    };
    const Case cases[] = {
        {5, 4, ""},
        {6, 4, "Hint:   y = ax\u00b2+ bx + c; a, b, and c are integers."},
        {8, 6, "Hint:   functions using remainders."},
        {12, 11, "Hint:   functions using the number of factors of x."},
        {-22, 7, ""},
        {-26, 19, ""},
    };
    f.state.hint_delay = 5;
    for (const Case& c : cases) {
        SeriesForm* s = open(c.game_code);
        clockForProblem(c.game_code, [&](const functions::FunctionProblem& p) { return p.family == c.family; });
        startAndReveal(s);
        ASSERT_EQ(s->problem()->family, c.family);
        wait(s, 5.2);
        const QString expected = *c.hint ? QString::fromUtf8(c.hint)
                                         : QString::fromStdString("Hint: " + s->problem()->formula_text);
        EXPECT_EQ(text(s, "formula_label"), expected) << c.game_code;
    }
}

// A Hint Delay item sets the delay and starts a fresh game at once; the items are worded
// as this program words them.
TEST_F(SeriesFormTest, HintDelayMenuStartsAFreshGame) {
    SeriesForm* s = open(4);
    startAndReveal(s);
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    tick(s);
    QStringList captions;
    for (QAction* a : s->menus().settings()->hint_delay_items) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"5 Seconds", "10 Seconds", "15 Seconds", "20 Seconds", "25 Seconds", "30 Seconds",
                                     "35 Seconds", "40 Seconds", "45 Seconds", "50 Seconds", "55 Seconds", "60 Seconds",
                                     "No Hint"}));
    EXPECT_TRUE(s->menus().settings()->hint_delay_items[5]->isChecked()) << "30 seconds at start-up";
    s->menus().settings()->hint_delay_items[12]->trigger();
    SeriesForm* fresh = settle();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, s);
    EXPECT_EQ(f.state.hint_delay, 1000);
    EXPECT_EQ(fresh->game().problemIndex(), 0);
    EXPECT_EQ(fresh->game().totalScore(), 0);
    EXPECT_TRUE(fresh->menus().settings()->hint_delay_items[12]->isChecked());
    EXPECT_EQ(f.state.game_code, 4);
    // Mid-reveal too.
    ASSERT_TRUE(clickAt(startButton(fresh)));
    fresh->onFastTick();
    fresh->menus().settings()->hint_delay_items[1]->trigger();
    SeriesForm* again = settle();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(f.state.hint_delay, 10);
    EXPECT_FALSE(again->game().revealing());
    startAndReveal(again);
}

// A wrong choice halves the score and freezes the bonus; it stays clickable, and clicking it
// again halves again. Its red cross sits 4 pixels above it, at its left.
TEST_F(SeriesFormTest, WrongChoiceHalvesAgainOnEveryClick) {
    SeriesForm* s = open(2);
    startAndReveal(s);
    f.clock.advance(2.0);
    tick(s);
    EXPECT_EQ(text(s, "time_bonus"), QStringLiteral("Time Bonus  25")) << "1.25 x (22 - 2)";
    EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  125"));
    const int wrong = wrongChoice(s);
    const int expected[] = {50, 25, 12, 6};
    for (int score : expected) {
        ASSERT_TRUE(clickAt(choice(s, wrong)));
        EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score ") + QString::number(score).prepend(' '));
        EXPECT_EQ(text(s, "time_bonus"), QStringLiteral("Time Bonus 0"));
        EXPECT_EQ(pointerOf(choice(s, wrong)), Pointer::hand);
        EXPECT_TRUE(s->game().problemOpen());
    }
    const QLabel* cross = s->Big_red_X[static_cast<std::size_t>(wrong)];
    EXPECT_TRUE(shown(cross));
    EXPECT_EQ(cross->pos(), choice(s, wrong)->pos() - QPoint(0, 4));
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    tick(s);
    EXPECT_EQ(s->game().totalScore(), 6);
    // Only the clicked choice stays, without crosses; the rule shows, "x =" and "y =" go.
    for (int place = 1; place <= 5; ++place) {
        EXPECT_EQ(shown(choice(s, place)), place == s->rightChoice());
        EXPECT_FALSE(shown(s->Big_red_X[static_cast<std::size_t>(place)]));
        EXPECT_EQ(pointerOf(choice(s, place)), Pointer::no_drop);
    }
    EXPECT_FALSE(shown(s, "X_label"));
    EXPECT_TRUE(shown(s, "formula_label"));
    EXPECT_TRUE(shown(s, "correct_image"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on next problem button."));
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
    // A click on a choice now only beeps.
    const int beeps = s->controller().beeps();
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    EXPECT_EQ(s->controller().beeps(), beeps + 1);
    EXPECT_EQ(s->game().totalScore(), 6);
}

// The time bonus is 1.25 x (22 - t) on every choice of game, at most 28, gone at 22 seconds.
TEST_F(SeriesFormTest, TimeBonusTable) {
    struct Case {
        int game_code;
        double seconds;
        int bonus;
    };
    const Case cases[] = {{1, 0.0, 28}, {-1, 10.0, 15}, {-26, 21.5, 1}, {20, 22.0, 0}};
    for (const Case& c : cases) {
        SeriesForm* s = open(c.game_code);
        startAndReveal(s);
        wait(s, c.seconds);
        ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
        tick(s);
        EXPECT_EQ(s->game().totalScore(), 100 + c.bonus) << c.game_code << " at " << c.seconds;
    }
}

// Time trials: 30 answering seconds on Function 1 practice, 120 elsewhere; the game ends
// after the problem in which the time is used up.
TEST_F(SeriesFormTest, TimeTrialLengths) {
    struct Case {
        int game_code;
        int trial_seconds;
        int problems;  // answering 25 seconds each
    };
    const Case cases[] = {{-1, 30, 2}, {1, 120, 5}, {-2, 120, 5}, {-21, 120, 5}};
    for (const Case& c : cases) {
        SeriesForm* s = open(c.game_code, GameKind::time_trial);
        EXPECT_EQ(f.state.trial_seconds, c.trial_seconds);
        for (int k = 1; k <= c.problems; ++k) {
            startAndReveal(s);
            wait(s, 25.0);
            const bool last = k == c.problems;
            // Once the clock reads 0 the problem under way goes on, and says it is the last one.
            if (last) {
                EXPECT_EQ(text(s, "Problem_number_label"), QStringLiteral("Last problem!")) << c.game_code;
                EXPECT_TRUE(s->game().clockRunning());
            } else {
                EXPECT_TRUE(text(s, "Problem_number_label").startsWith(QStringLiteral("Time Left "))) << c.game_code;
            }
            const int before = s->game().totalScore();
            ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
            tick(s);
            EXPECT_EQ(s->game().totalScore(), before + 100) << "no bonus after 22 seconds; the last problem still scores";
            EXPECT_EQ(s->startButton().caption(), last ? QStringLiteral("show scores") : QStringLiteral("Next Problem"))
                << c.game_code << " problem " << k;
        }
        // Once the game is over the clock reads what it is.
        EXPECT_EQ(text(s, "Problem_number_label"), QStringLiteral("Time Left 0"));
    }
}

// After the answer the hidden y is written into the table beside the rule, whether the player
// found it or combat showed it.
TEST_F(SeriesFormTest, AnswerFillsTheTable) {
    SeriesForm* s = open(4);
    startAndReveal(s);
    QLabel* hidden = s->puzzle_square[static_cast<std::size_t>(5 + s->problem()->hidden_column)];
    EXPECT_EQ(hidden->text(), QStringLiteral("?"));
    ASSERT_TRUE(clickAt(choice(s, wrongChoice(s))));
    EXPECT_EQ(hidden->text(), QStringLiteral("?")) << "a wrong answer does not give it away";
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    EXPECT_EQ(hidden->text(), QString::number(s->problem()->correct_answer));
    EXPECT_TRUE(shown(s, "formula_label"));
    tick(s);
    startAndReveal(s);
    EXPECT_EQ(s->puzzle_square[static_cast<std::size_t>(5 + s->problem()->hidden_column)]->text(), QStringLiteral("?"));

    s = open(4, GameKind::combat);
    startAndReveal(s);
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("skip_problem_command")));
    EXPECT_EQ(s->puzzle_square[static_cast<std::size_t>(5 + s->problem()->hidden_column)]->text(),
              QString::number(s->problem()->correct_answer));
}

// Every value fits its square: y up to 3 x 21 x 21 = 1323, choices up to 1852, negative ones;
// and no two texts of the board lie over each other.
TEST_F(SeriesFormTest, WideValuesFitTheirSquares) {
    const struct {
        int game_code;
        std::function<bool(const functions::FunctionProblem&)> wanted;
        const char* what;
    } cases[] = {
        {-4, [](const functions::FunctionProblem& p) { return p.correct_answer >= 1000; }, "a four-digit answer"},
        {-4, [](const functions::FunctionProblem& p) { return *std::max_element(p.y.begin(), p.y.end()) >= 1200; },
         "four-digit y values"},
        {-3, [](const functions::FunctionProblem& p) { return *std::min_element(p.y.begin(), p.y.end()) < 0; },
         "negative y values"},
        {-17, [](const functions::FunctionProblem& p) { return *std::max_element(p.y.begin(), p.y.end()) >= 300; },
         "x times a prime"},
    };
    for (const auto& c : cases) {
        SeriesForm* s = open(c.game_code);
        clockForProblem(c.game_code, c.wanted);
        startAndReveal(s);
        QWidget* board = s->findChild<QWidget*>("board");
        EXPECT_EQ(cutTexts(board), QStringList()) << c.what;
        EXPECT_EQ(overlappingTexts(board), QStringList()) << c.what;
        ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
        EXPECT_EQ(cutTexts(board), QStringList()) << c.what << ", answered";
        EXPECT_EQ(overlappingTexts(board), QStringList()) << c.what << ", answered";
    }
}

// A ten-problem game to the score screen: the six-field line with the hint delay, the
// chalk board, cheer after one second, and after four seconds the rule back in view.
TEST_F(SeriesFormTest, TenProblemGameToTheScoreScreen) {
    f.state.hint_delay = 45;
    SeriesForm* s = open(-7);
    int total = 0;
    for (int k = 1; k <= 10; ++k) {
        startAndReveal(s);
        EXPECT_EQ(text(s, "Problem_number_label"), QStringLiteral("Problem ") + QString::number(k).prepend(' ') + " of 10");
        wait(s, 1.0);
        const int shown_score = s->game().shownScore();
        ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
        tick(s);
        total += shown_score;
    }
    EXPECT_EQ(s->game().totalScore(), total);
    EXPECT_GE(total, 1000);
    EXPECT_EQ(text(s, "total_game_score_label"), QStringLiteral("Total Score ") + QString::number(total).prepend(' '));
    EXPECT_EQ(cutTexts(s->findChild<QWidget*>("board")), QStringList()) << "a four-digit total fits";
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("show scores"));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Now click on the show scores button to see your results."));
    EXPECT_TRUE(shown(s, "chalk_board"));
    EXPECT_FALSE(shown(s, "formula_label"));
    EXPECT_FALSE(shown(s, "correct_image"));
    EXPECT_EQ(text(s, "advanced_well_done_label"), QStringLiteral("Well Done, Ann!!!"));
    const std::string line = "\"Ann Lee\",\"03-15-1998\",-7,#FALSE#," + std::to_string(total) + ",45\r\n";
    EXPECT_EQ(f.readLog(), line);
    f.output.played.clear();
    wait(s, 1.0);
    EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::cheer});
    wait(s, 2.8);
    EXPECT_TRUE(shown(s, "chalk_board")) << "39 ticks since the panel showed";
    wait(s, 0.1);
    EXPECT_FALSE(shown(s, "chalk_board"));
    EXPECT_TRUE(shown(s, "formula_label"));
    EXPECT_TRUE(shown(s, "correct_image"));
    ASSERT_TRUE(clickAt(startButton(s)));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(f.context.current(), nullptr);
    EXPECT_EQ(f.context.current()->objectName(), QStringLiteral("show_scores_form"));
    EXPECT_EQ(f.readLog(), line) << "show scores writes nothing more";
}

// fendo.txt that cannot be written: the game ends as usual and the panel says so.
TEST_F(SeriesFormTest, UnwritableLogIsTold) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("fendo.txt")));
    SeriesForm* s = open(-1, GameKind::time_trial);
    startAndReveal(s);
    wait(s, 31.0);
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    tick(s);
    ASSERT_EQ(s->startButton().caption(), QStringLiteral("show scores"));
    EXPECT_TRUE(shown(s, "score_not_saved_label"));
    EXPECT_FALSE(f.state.last_game_saved);
    ASSERT_TRUE(clickAt(startButton(s)));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(f.context.current(), nullptr);
    EXPECT_EQ(f.context.current()->objectName(), QStringLiteral("show_scores_form"));
}

// Window titles and the status bar's level text for a level, one function and a group.
TEST_F(SeriesFormTest, TitlesAndLevelText) {
    struct Case {
        int game_code;
        GameKind kind;
        QString level_text;
        QString title;
    };
    const QString b26(26, ' ');
    const Case cases[] = {
        {3, GameKind::ten_problem, " Level 3" + QString(23, ' '),
         "Fendorra - Level 3" + QString(23, ' ') + "Ann Playing" + b26 + "Ten Problem Game"},
        {-12, GameKind::time_trial, " Function 12" + QString(17, ' '),
         "Fendorra - Function 12" + QString(17, ' ') + "Ann Playing" + b26 + "Time Trial Game"},
        {-24, GameKind::combat, " Function Group 4" + QString(11, ' '),
         "Fendorra - Function Group 4" + QString(11, ' ') + " Players P and Q Playing" + QString(14, ' ') +
             "Combat Game"},
    };
    for (const Case& c : cases) {
        SeriesForm* s = open(c.game_code, c.kind);
        EXPECT_EQ(text(s, "game_level_label"), c.level_text);
        EXPECT_EQ(s->windowTitle(), c.title);
    }
}

// The Level menu's three submenus set the game code and reload; the current item is checked.
TEST_F(SeriesFormTest, LevelMenuChecksAndChoices) {
    SeriesForm* s = open(1);
    EXPECT_TRUE(s->level_items[0]->isChecked());
    EXPECT_EQ(s->level_items[0]->text(), QStringLiteral("level one - function  ax+b"));
    EXPECT_EQ(s->function_items[0]->text(), QStringLiteral("Function 1      ax+ b"));
    EXPECT_EQ(s->group_items[5]->text(), QStringLiteral("Function Group 6   y is x expressed in base three, four, or five"));
    s->function_items[2]->trigger();
    s = settle();
    EXPECT_EQ(f.state.game_code, -3);
    EXPECT_TRUE(s->function_items[2]->isChecked());
    EXPECT_FALSE(s->level_items[0]->isChecked());
    s->group_items[1]->trigger();
    s = settle();
    EXPECT_EQ(f.state.game_code, -22);
    EXPECT_TRUE(s->group_items[1]->isChecked());
    s->level_items[19]->trigger();
    s = settle();
    EXPECT_EQ(f.state.game_code, 20);
    EXPECT_TRUE(s->level_items[19]->isChecked());
    // Combat is offered everywhere, level one included, and the levels stay enabled.
    s = open(1);
    s->menus().settings()->combat_item->trigger();
    s = settle();
    EXPECT_TRUE(f.state.combat_game);
    EXPECT_TRUE(f.dialogs.shown.empty());
    for (QAction* a : s->level_items) EXPECT_TRUE(a->isEnabled());
}

// With flask graphics off the reveal ticks every 50 ms with the big shake step, still 16 to
// 18 ticks long.
TEST_F(SeriesFormTest, FlaskOffPace) {
    f.state.flask_graphics_on = false;
    SeriesForm* s = open(5);
    EXPECT_EQ(s->fastTimer()->interval(), 50);
    EXPECT_EQ(s->reveal().flask_step, 200);
    EXPECT_FALSE(shown(s, "bottle_image"));
    EXPECT_TRUE(s->findChild<QWidget*>("board")->rect().contains(s->findChild<QWidget*>("bottle_image")->geometry()))
        << "the flask sized for the big step still fits the board";
    const int ticks = startAndReveal(s);
    EXPECT_GE(ticks, 16);
    EXPECT_LE(ticks, 18);
    f.state.flask_graphics_on = true;
    s = open(5);
    EXPECT_EQ(s->fastTimer()->interval(), 100);
    EXPECT_EQ(s->reveal().flask_step, 30);
    ASSERT_TRUE(clickAt(startButton(s)));
    EXPECT_TRUE(shown(s, "bottle_image"));
    // The squares shake but never leave the flask.
    for (int i = 0; i < 10; ++i) {
        s->onFastTick();
        for (const FlaskSquare& sq : s->controller().flask()->squares()) EXPECT_TRUE(sq.visible);
    }
}

// No click, key or menu choice during a reveal breaks the problem.
TEST_F(SeriesFormTest, EverythingDuringARevealIsSafe) {
    SeriesForm* s = open(9);
    ASSERT_TRUE(clickAt(startButton(s)));
    for (int i = 0; i < 4; ++i) s->onFastTick();
    s->onStartClicked();  // hidden: nothing
    EXPECT_EQ(s->game().problemIndex(), 1);
    QTest::keyClick(s, Qt::Key_P);
    QTest::keyClick(s, Qt::Key_Q);
    for (int k = 0; k < 17; ++k) s->onSquareClicked(k);
    s->findChild<QAction*>("flask_off_item")->trigger();
    s->findChild<QAction*>("sound_off_item")->trigger();
    EXPECT_TRUE(s->game().problemOpen());
    EXPECT_EQ(s->game().totalScore(), 0);
    reveal(s);
    ASSERT_TRUE(clickAt(choice(s, s->rightChoice())));
    tick(s);
    EXPECT_EQ(s->startButton().caption(), QStringLiteral("Next Problem"));
    // A level chosen mid-reveal starts afresh and plays on.
    ASSERT_TRUE(clickAt(startButton(s)));
    s->onFastTick();
    s->group_items[0]->trigger();
    SeriesForm* fresh = settle();
    ASSERT_NE(fresh, nullptr);
    startAndReveal(fresh);
    ASSERT_TRUE(clickAt(choice(fresh, fresh->rightChoice())));
    tick(fresh);
    EXPECT_FALSE(fresh->game().problemOpen());
}

} // namespace
} // namespace zentaro::testing
