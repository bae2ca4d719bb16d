// The warm-up tutorial played offscreen: its timeline, the player's answers judged on the
// sample 5 and 3, "Show me the answer." and "OK", and the ways out.
#include "warmup_driver.h"

#include "keyboard_player.h"
#include "lesson_language_checks.h"
#include "player_click.h"
#include "ui/help/help_screens.h"
#include "tutorials/warmup_tutorial.h"

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

class TutorialDriver : public WarmupDriver {
public:
    TutorialDriver() {
        f.context.setFactory(ScreenId::warmup_tutorial, [](ShellContext& c) { return new WarmupTutorial(c); });
    }
    WarmupTutorial* tutorial() const { return qobject_cast<WarmupTutorial*>(f.context.current()); }
    WarmupTutorial* openTutorial(int game_code) {
        f.state.game_code = game_code;
        f.context.open(ScreenId::warmup_tutorial);
        tutorial()->timer()->stop();
        return tutorial();
    }
    void tick(int n) {
        for (int i = 0; i < n && tutorial(); ++i) tutorial()->onTick();
    }
    // Through the introduction and the sample until the prompt is shown.
    void toPrompt() {
        tick(40);
        clickAt(widget("ok_button"));
        tick(75);
    }
    // The choice square showing `value`.
    QWidget* choice(int value) const {
        for (int i = 2; i < 7; ++i)
            if (text("puzzle_square", i).toInt() == value) return widget("puzzle_square", i);
        return nullptr;
    }
    QString shownSigns() const {
        QString out;
        const char* names[4] = {"plus_sign_image", "minus_sign_image", "multiplication_sign_image",
                                "division_sign_image"};
        const char* signs[4] = {"+", "-", "x", "/"};
        for (int k = 0; k < 4; ++k)
            if (shown(names[k])) out += QLatin1String(signs[k]);
        return out;
    }
};

struct AnswerCase {
    const char* name;
    int game_code;
    enum Action { right_click, wrong_click, show_answer } action;
    int value;                // the choice clicked
    QString answer_square;    // then
    QString signs;            // the signs still shown
    bool correct_shown;
    bool play_shown;
    QString solution_label;   // "" when hidden
    std::vector<int> markers; // yellow covers shown
    bool cross_shown;
};

class TutorialAnswers : public ::testing::TestWithParam<AnswerCase> {};

} // namespace

TEST_P(TutorialAnswers, AreJudgedAsInTheGame) {
    const AnswerCase c = GetParam();
    TutorialDriver d;
    d.openTutorial(c.game_code);
    d.toPrompt();
    EXPECT_EQ(d.text("solution_label"), c.game_code == 0
                                            ? QStringLiteral("Do you see a solution?  If you do, click on it.")
                                            : QStringLiteral("Do you see the solution?  If you do, click on it."));
    if (c.action == AnswerCase::show_answer) {
        d.tick(80);  // through sample tick 154
        EXPECT_EQ(d.text("solution_label"), QStringLiteral("Solution"));
        clickAt(d.widget("answer_button"));
    } else {
        clickAt(d.choice(c.value));
    }
    EXPECT_EQ(d.text("answer_square"), c.answer_square);
    EXPECT_EQ(d.shownSigns(), c.signs);
    EXPECT_EQ(d.shown("correct_image"), c.correct_shown);
    EXPECT_EQ(d.shown("play_button"), c.play_shown);
    EXPECT_EQ(d.shown("solution_label") ? d.text("solution_label") : QString(), c.solution_label);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(d.shown("yellow_cover", k), std::count(c.markers.begin(), c.markers.end(), k) == 1) << k;
    if (c.action != AnswerCase::show_answer) {
        const int square = d.choice(c.value)->property("index").toInt();
        EXPECT_EQ(d.shown("Big_red_X", square), c.cross_shown);
    }
    if (c.signs.size() == 1) {
        for (const char* name : {"plus_sign_image", "minus_sign_image", "multiplication_sign_image"})
            if (d.shown(name)) {
                EXPECT_EQ(d.widget(name)->pos(), QPoint(254, 165));
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothVariants, TutorialAnswers,
    ::testing::Values(
        AnswerCase{"intermediate_right", -1, AnswerCase::right_click, 15, "15", "x", true, true, "", {2}, false},
        AnswerCase{"intermediate_wrong", -1, AnswerCase::wrong_click, 4, "?", "+-x/", false, false,
                   "Do you see the solution?  If you do, click on it.", {}, true},
        AnswerCase{"intermediate_show_answer", -1, AnswerCase::show_answer, 0, "15", "x", true, true, "", {2}, false},
        AnswerCase{"advanced_right", 0, AnswerCase::right_click, 8, "8", "+", false, false,
                   "Now Click On The Next Correct Solution.", {1}, false},
        AnswerCase{"advanced_wrong", 0, AnswerCase::wrong_click, 20, "?", "+-x/", false, false,
                   "Do you see a solution?  If you do, click on it.", {}, true},
        AnswerCase{"advanced_show_answer", 0, AnswerCase::show_answer, 0, "2", "-", false, false,
                   "First, using subtraction, you get 5 - 3 = 2.", {0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WarmupTutorial, TitlesAndTimeline) {
    TutorialDriver d;
    WarmupTutorial* t = d.openTutorial(0);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Zentaro - Math Edition"));
    EXPECT_EQ(d.text("instructions_label"), QStringLiteral("Advanced Multiple Choice Warm-up Game Instructions"));
    EXPECT_TRUE(d.shown("skip_ommand"));
    d.tick(9);
    EXPECT_FALSE(d.shown("instructions_for_player"));
    d.tick(1);
    EXPECT_TRUE(d.shown("instructions_for_player"));
    d.tick(30);
    EXPECT_TRUE(d.shown("ok_button"));
    clickAt(d.widget("ok_button"));
    EXPECT_FALSE(d.shown("ok_button"));
    d.tick(41);
    EXPECT_TRUE(d.shown("puzzle_square", 0));
    EXPECT_TRUE(d.shown("puzzle_square", 1));
    EXPECT_EQ(d.shownSigns(), QStringLiteral("+-x/"));
    EXPECT_EQ(d.text("answer_square"), QStringLiteral("?"));
    EXPECT_FALSE(d.shown("possible_solutions_label"));
    d.tick(24);
    EXPECT_EQ(d.text("possible_solutions_label"), QStringLiteral("Possible Solutions to Choose From"));
    QStringList values;
    for (int i = 2; i < 7; ++i) values << d.text("puzzle_square", i);
    EXPECT_EQ(values.join(','), QStringLiteral("2,3,8,15,20"));
    // A sign only explains.
    clickAt(d.widget("plus_sign_image"));
    EXPECT_EQ(d.text("error_label"), QStringLiteral("Please click on one of the purple squares."));
    EXPECT_TRUE(d.shown("error_label"));
    EXPECT_EQ(t->beeps(), 1);
}

// "Show me the answer." and then "OK" give subtraction, addition and multiplication in
// turn, then the notice, then "Play!!!".
TEST(WarmupTutorial, AdvancedAnswerAndOkWalkThroughEverySolution) {
    TutorialDriver d;
    d.openTutorial(0);
    d.toPrompt();
    d.tick(80);
    clickAt(d.widget("answer_button"));
    EXPECT_EQ(d.text("solution_label"), QStringLiteral("First, using subtraction, you get 5 - 3 = 2."));
    clickAt(d.widget("second_ok_button"));
    EXPECT_EQ(d.text("solution_label"), QStringLiteral("Next, using addition, you get 5 + 3 = 8."));
    EXPECT_EQ(d.text("answer_square"), QStringLiteral("8"));
    clickAt(d.widget("second_ok_button"));
    EXPECT_EQ(d.text("solution_label"), QStringLiteral("Finally, using multiplication, you get 5 x 3 = 15."));
    EXPECT_EQ(d.shownSigns(), QStringLiteral("x"));
    clickAt(d.widget("second_ok_button"));
    EXPECT_EQ(d.text("notice_label"),
              QStringLiteral("Note:  You would have to click on ALL of the solutions to answer the problem correctly."));
    EXPECT_TRUE(d.shown("notice_label"));
    EXPECT_FALSE(d.shown("solution_label"));
    clickAt(d.widget("second_ok_button"));
    EXPECT_TRUE(d.shown("play_button"));
    EXPECT_TRUE(d.shown("correct_image"));
    EXPECT_FALSE(d.shown("second_ok_button"));
    clickAt(d.widget("play_button"));
    ASSERT_NE(d.screen(), nullptr) << "Play!!! opens the warm-up screen";
    EXPECT_EQ(d.f.state.game_code, 0);
}

TEST(WarmupTutorial, AdvancedAfterFindingEightTheAnswerStartsWithSubtraction) {
    TutorialDriver d;
    d.openTutorial(0);
    d.toPrompt();
    clickAt(d.choice(8));
    EXPECT_EQ(d.tutorial()->sampleTicks(), 76);
    d.tick(78);
    EXPECT_FALSE(d.shown("answer_button"));
    d.tick(1);
    EXPECT_TRUE(d.shown("answer_button")) << "the answer button comes back about 7.8 seconds later";
    clickAt(d.widget("answer_button"));
    EXPECT_EQ(d.text("solution_label"), QStringLiteral("Next, using subtraction, you get 5 - 3 = 2."));
    // The rest found by clicks: the notice and "OK".
    clickAt(d.choice(15));
    EXPECT_TRUE(d.shown("notice_label"));
    EXPECT_TRUE(d.shown("second_ok_button"));
    d.tick(200);
    EXPECT_FALSE(d.shown("answer_button")) << "nothing is left to show";
}

// Skip at any moment, clicks mid-timeline: the warm-up screen opens and no timer is left
// running on the closed tutorial.
TEST(WarmupTutorial, SkipAtAnyMoment) {
    for (int ticks : {0, 5, 45, 80, 120}) {
        TutorialDriver d;
        d.openTutorial(-1);
        d.tick(std::min(ticks, 40));
        if (ticks > 40) {
            clickAt(d.widget("ok_button"));
            d.tick(ticks - 40);
        }
        QPointer<WarmupTutorial> old = d.tutorial();
        QTimer* timer = old->timer();
        timer->start();
        clickAt(d.widget("skip_ommand"));
        EXPECT_FALSE(timer->isActive());
        ASSERT_NE(d.screen(), nullptr) << ticks;
        EXPECT_EQ(d.f.state.game_code, -1);
        EXPECT_EQ(d.f.state.problem_number, 0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull());
        EXPECT_EQ(d.f.quit_requests, 0);
    }
}

// Continue by Enter, then Enter again while the sample comes: the lesson goes on; Skip is
// not where the focus fell.
TEST(WarmupTutorial, EnterTwiceAfterContinueDoesNotSkip) {
    TutorialDriver d;
    WarmupTutorial* t = d.openTutorial(-1);
    QApplication::setActiveWindow(t);
    d.tick(40);
    ASSERT_EQ(t->focusWidget(), d.widget("ok_button"));
    pressKey(t, Qt::Key_Return);
    EXPECT_FALSE(d.shown("ok_button"));
    EXPECT_NE(t->focusWidget(), d.widget("skip_ommand"));
    for (int i = 0; i < 10; ++i) {
        pressKey(t, Qt::Key_Return);
        d.tick(3);
    }
    EXPECT_EQ(d.tutorial(), t) << "a second Enter skipped the lesson";
}

// The close box ends the program (as every main screen's does), without a tick after it.
TEST(WarmupTutorial, CloseBoxEndsTheProgram) {
    TutorialDriver d;
    d.openTutorial(0);
    QTimer* timer = d.tutorial()->timer();
    timer->start();
    d.tutorial()->close();
    EXPECT_EQ(d.f.quit_requests, 1);
    EXPECT_FALSE(timer->isActive());
}

// The gate before the first intermediate and advanced warm-ups, and Help > Instructions.
TEST(WarmupTutorial, GateAndHelpInstructions) {
    TutorialDriver d;
    registerHelpScreens(d.f.context);  // the Help menu's Instructions entries come with them
    d.open(-2);
    QAction* intermediate = d.screen()->findChild<QAction*>(QStringLiteral("intermediate_warmup_item"));
    intermediate->trigger();
    ASSERT_NE(d.tutorial(), nullptr) << "the first intermediate warm-up starts with the tutorial";
    EXPECT_TRUE(d.f.state.intermediate_tutorial_seen);
    d.tutorial()->timer()->stop();
    clickAt(d.widget("skip_ommand"));
    ASSERT_NE(d.screen(), nullptr);
    d.screen()->findChild<QAction*>(QStringLiteral("intermediate_warmup_item"))->trigger();
    ASSERT_NE(d.screen(), nullptr) << "the second goes straight to the game";
    EXPECT_EQ(d.f.state.game_code, -1);

    // Help > Instructions > "Advanced Multiple Choice Warm-up Game" in the middle of a game:
    // the lesson opens in front, the game waits behind with its own game_code, and only
    // "Skip" puts the advanced warm-up in its place.
    d.startProblem();
    QPointer<WarmupScreen> game = d.screen();
    const int problem = game->board().warmup_problem_count;
    QAction* advanced = nullptr;
    for (QAction* a : game->findChildren<QAction*>(QStringLiteral("warmup_instructions_item")))
        if (a->property("index").toInt() == 1) advanced = a;
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->text(), "Advanced Multiple Choice Warm-up Game");
    advanced->trigger();
    ASSERT_NE(d.tutorial(), nullptr);
    d.tutorial()->timer()->stop();
    EXPECT_EQ(d.text("instructions_label"), QStringLiteral("Advanced Multiple Choice Warm-up Game Instructions"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(game.isNull()) << "the game underneath is not closed";
    EXPECT_TRUE(game->isVisible());
    EXPECT_FALSE(game->isEnabled());
    EXPECT_EQ(game->board().warmup_problem_count, problem);
    EXPECT_EQ(d.f.state.game_code, -1) << "the game underneath keeps its game_code";
    clickAt(d.widget("skip_ommand"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(game.isNull()) << "Skip puts the warm-up in the place of the game";
    ASSERT_NE(d.screen(), nullptr);
    EXPECT_EQ(d.f.state.game_code, 0);
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MainScreen*>(w) && w->isVisible()) ++open;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(d.f.quit_requests, 0);
}

namespace {

struct EarlyAnswerCase {
    const char* name;
    int game_code;
    int value;           // the choice clicked
    int sample_ticks;    // sample ticks run before the click (the choices pop at 60..64)
    QString label;       // `solution_label` once the prompt's tick has passed ("" when hidden)
    bool answer_button;  // "Show me the answer." offered later
};

class EarlyAnswer : public ::testing::TestWithParam<EarlyAnswerCase> {};

} // namespace

// A sample answered early: every choice still pops into view, the prompt "Do you see ..."
// does not come after the answer, and "Show me the answer." comes back only while a
// solution is left to find.
TEST_P(EarlyAnswer, KeepsTheBoardAndTheWordsRight) {
    const EarlyAnswerCase& c = GetParam();
    TutorialDriver d;
    d.openTutorial(c.game_code);
    d.tick(40);
    clickAt(d.widget("ok_button"));
    d.tick(c.sample_ticks);
    clickAt(d.choice(c.value));
    d.tick(75 - std::min(c.sample_ticks, 75) + 5);
    for (int i = 2; i < 7; ++i) EXPECT_TRUE(d.shown("puzzle_square", i)) << "choice " << i;
    EXPECT_EQ(d.shown("solution_label") ? d.text("solution_label") : QString(), c.label);
    d.tick(160);
    EXPECT_EQ(d.shown("answer_button"), c.answer_button);
    if (!c.answer_button) return;
    clickAt(d.widget("answer_button"));
    EXPECT_EQ(d.text("solution_label"), QStringLiteral("Next, using addition, you get 5 + 3 = 8."));
    EXPECT_TRUE(d.shown("yellow_cover", 1));
    EXPECT_TRUE(d.shown("puzzle_square", 4)) << "the marker lies behind a choice that is shown";
    EXPECT_EQ(d.text("puzzle_square", 4), QStringLiteral("8"));
}

INSTANTIATE_TEST_SUITE_P(
    BothVariants, EarlyAnswer,
    ::testing::Values(EarlyAnswerCase{"intermediate_before_the_prompt", -1, 15, 70, "", false},
                      EarlyAnswerCase{"advanced_while_choices_pop", 0, 2, 61,
                                      "Now Click On The Next Correct Solution.", true},
                      EarlyAnswerCase{"advanced_before_the_prompt", 0, 2, 70,
                                      "Now Click On The Next Correct Solution.", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Once "Continue" is gone the text no longer asks for it.
TEST(WarmupTutorial, InstructionsStopAskingForContinue) {
    for (int code : {-1, 0}) {
        TutorialDriver d;
        d.openTutorial(code);
        d.tick(40);
        EXPECT_TRUE(d.text("instructions_for_player").contains(QStringLiteral("continue"))) << code;
        clickAt(d.widget("ok_button"));
        EXPECT_EQ(d.text("instructions_for_player"),
                  code == 0 ? QStringLiteral("In this game, you use addition, subtraction, multiplication, or division "
                                             "to solve problems.  There will be more than one solution and you must "
                                             "click on ALL solutions to answer the problem correctly.")
                            : QStringLiteral("In this game, you use addition, subtraction, multiplication, or division "
                                             "to solve problems.  Once you know the answer, click on the "
                                             "corresponding purple square."));
    }
}

// "Correct!" is never shown beside a wrong pick: not at the end of an advanced sample with
// a wrong pick in it, and not after a wrong pick that follows a right answer.
TEST(WarmupTutorial, CorrectOnlyForRightAnswers) {
    {
        TutorialDriver d;
        d.openTutorial(0);
        d.toPrompt();
        clickAt(d.choice(20));
        for (int v : {2, 8, 15}) clickAt(d.choice(v));
        ASSERT_TRUE(d.shown("notice_label"));
        clickAt(d.widget("second_ok_button"));
        EXPECT_TRUE(d.shown("play_button"));
        EXPECT_FALSE(d.shown("correct_image")) << "a wrong pick was made";
    }
    {
        TutorialDriver d;
        d.openTutorial(0);
        d.toPrompt();
        for (int v : {15, 2, 8}) clickAt(d.choice(v));
        clickAt(d.widget("second_ok_button"));
        EXPECT_TRUE(d.shown("correct_image")) << "every solution found, none wrong";
        clickAt(d.choice(3));
        EXPECT_FALSE(d.shown("correct_image"));
        EXPECT_TRUE(d.shown("Big_red_X", 3));
    }
    {
        TutorialDriver d;
        d.openTutorial(-1);
        d.toPrompt();
        clickAt(d.choice(15));
        EXPECT_TRUE(d.shown("correct_image"));
        clickAt(d.choice(4));
        EXPECT_FALSE(d.shown("correct_image"));
        EXPECT_TRUE(d.shown("play_button"));
    }
}

// The note at the foot of the advanced sample is read whole: "Skip" stands clear of it and
// its words fit its lines.
TEST(WarmupTutorial, NoteIsNotCoveredBySkip) {
    TutorialDriver d;
    d.openTutorial(0);
    d.toPrompt();
    d.tick(80);
    clickAt(d.widget("answer_button"));
    for (int i = 0; i < 3; ++i) clickAt(d.widget("second_ok_button"));
    auto* note = d.label("notice_label");
    ASSERT_TRUE(note->isVisible());
    QWidget* skip = d.widget("skip_ommand");
    EXPECT_FALSE(note->geometry().intersects(skip->geometry()));
    const QRect needed = note->fontMetrics().boundingRect(note->contentsRect(), Qt::TextWordWrap, note->text());
    EXPECT_LE(needed.height(), note->contentsRect().height());
    EXPECT_LE(needed.right(), note->contentsRect().right());
    EXPECT_TRUE(note->text().endsWith(QStringLiteral("correctly.")));
}

// In each language every shown caption of both lessons fits its box at each step a player
// goes through (the prompt, a sign or a wrong choice clicked, the solution found, the answers
// shown one by one, the notice); under the pseudo-language every text comes from the catalogue.
class WarmupTutorialInLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(WarmupTutorialInLanguage, EveryStepIsTranslatedAndFits) {
    const std::string code = GetParam();
    for (int game : {kIntermediateWarmup, kAdvancedWarmup}) {
        SCOPED_TRACE(game);
        ScopedLanguage language(code);
        TutorialDriver d;
        d.openTutorial(game);
        auto check = [&](const char* step) {
            const QStringList cut = cutCaptions(d.tutorial());
            EXPECT_TRUE(cut.isEmpty()) << step << ":\n" << cut.join(u'\n').toStdString();
            const QWidget* skip = d.widget("skip_ommand");
            for (const QLabel* l : d.tutorial()->findChildren<QLabel*>()) {
                if (!l->isVisible() || !l->pixmap().isNull() || l->text().isEmpty()) continue;
                EXPECT_FALSE(l->geometry().intersects(skip->geometry()))
                    << step << ": Skip covers " << l->objectName().toStdString();
            }
            if (code != "pseudo") return;
            const QStringList untranslated = untranslatedLessonTexts(d.tutorial());
            EXPECT_TRUE(untranslated.isEmpty()) << step << ":\n" << untranslated.join(u'\n').toStdString();
        };
        check("opened");
        d.tick(40);
        check("introduction");
        d.toPrompt();
        check("prompt");
        clickAt(d.widget("plus_sign_image"));
        clickAt(d.choice(20));
        check("a sign and a wrong choice clicked");
        clickAt(d.choice(15));
        check("a solution found");
        d.tick(80);
        if (d.shown("answer_button")) clickAt(d.widget("answer_button"));
        check("the answer shown");
        while (d.tutorial() && d.shown("second_ok_button")) {
            clickAt(d.widget("second_ok_button"));
            check("OK");
        }
        EXPECT_TRUE(d.shown("play_button"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WarmupTutorialInLanguage, ::testing::Values("pseudo", "de", "es"),
                         [](const auto& info) { return std::string(info.param); });

// In German the advanced lesson tells its three solutions in order, each sentence opening as
// its place asks; in Spanish a screen reader hears each choice's place and number.
TEST(WarmupTutorial, SolutionsToldInGermanAndChoicesNamedInSpanish) {
    {
        ScopedLanguage german("de");
        TutorialDriver d;
        d.openTutorial(kAdvancedWarmup);
        d.toPrompt();
        d.tick(80);
        clickAt(d.widget("answer_button"));
        EXPECT_EQ(d.text("solution_label"), QStringLiteral("Zuerst bekommst du mit Minus 5 - 3 = 2."));
        clickAt(d.widget("second_ok_button"));
        EXPECT_EQ(d.text("solution_label"), QStringLiteral("Als Nächstes bekommst du mit Plus 5 + 3 = 8."));
        clickAt(d.widget("second_ok_button"));
        EXPECT_EQ(d.text("solution_label"), QStringLiteral("Zum Schluss bekommst du mit Mal 5 x 3 = 15."));
    }
    ScopedLanguage spanish("es");
    TutorialDriver d;
    d.openTutorial(kIntermediateWarmup);
    d.toPrompt();
    QAccessibleInterface* third = QAccessible::queryAccessibleInterface(d.choice(4));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(QAccessible::Name), QStringLiteral("opción 3 de 5: 4"));
}
