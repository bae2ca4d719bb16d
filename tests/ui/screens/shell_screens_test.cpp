#include "test_assets.h"
#include "player_click.h"
#include "shell_fixture.h"
#include "suite_settings.h"
#include "zentaro_profile.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/focus_ring.h"
#include "ui/screens/game_menus.h"
#include "core/game_record_writer.h"
#include "ui/screens/qt_sound_output.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/screens/welcome_screen.h"
#include "core/window_layout.h"
#include "ui/kit/window_scale.h"
#include "ui/kit/translations.h"
#include "language_checks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

template <typename T = QWidget>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QColor colourOf(QWidget* w, const char* name) { return textColour(child<QLabel>(w, name)); }

class ShellScreens : public ::testing::Test {
protected:
    ShellScreens() : f(zentaroProfile()) {
        f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
        f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
        f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
        f.context.setFactory(ScreenId::operation_chooser, [](ShellContext& c) { return new OperationChooser(c); });
        f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    }
    void withGameScreens() {
        f.context.setFactory(ScreenId::game, [](ShellContext& c) { return new StubGameScreen(c); });
        f.context.has_game_screen = [](int code) { return code >= 1 && code <= 12; };
    }
    MainScreen* startAndSkipToSignIn() {
        auto* startup = f.context.open(ScreenId::startup);
        QTest::keyClick(startup, Qt::Key_Space);
        return f.context.current();
    }
    MainScreen* signInAs(const char* name) {
        MainScreen* signIn = startAndSkipToSignIn();
        QTest::keyClicks(child<QLineEdit>(signIn, "player_name_textbox"), QString::fromUtf8(name));
        QTest::keyClick(child<QLineEdit>(signIn, "player_name_textbox"), Qt::Key_Return);
        return f.context.current();
    }
    void chooseFromRoster(MainScreen* signIn, const char* name) {
        auto* list = child<QListWidget>(signIn, "player_name_list");
        const auto items = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        emit list->itemDoubleClicked(items.front());
    }

    ShellFixture f;
};

// The title fades tick by tick: maker line over ticks 1-11, bulbs at 13, title at 42-51.
TEST_F(ShellScreens, StartupAnimationTickByTick) {
    auto* s = static_cast<StartupScreen*>(f.context.open(ScreenId::startup));
    s->timer()->stop();
    const QColor blue(0, 0, 255);
    EXPECT_EQ(colourOf(s, "orlumet_label"), blue);
    EXPECT_EQ(colourOf(s, "orlumet_label_black"), blue);

    struct Step { int tick; const char* label; QColor colour; };
    const Step steps[] = {
        {1, "orlumet_label", QColor(0, 0, 255)},        {1, "orlumet_label_black", QColor(0, 0, 255)},
        {2, "orlumet_label", QColor(26, 26, 230)},      // 25.5 and 229.5 round to even
        {6, "orlumet_label", QColor(128, 128, 128)},    {6, "orlumet_label_black", QColor(0, 0, 128)},
        {11, "orlumet_label", QColor(255, 255, 0)},     {11, "orlumet_label_black", QColor(0, 0, 0)},
        {42, "Tovanix_label", QColor(26, 26, 230)},     {46, "Tovanix_label", QColor(128, 128, 128)},
        {51, "Tovanix_label", QColor(255, 255, 0)},     {51, "Tovanix_black_label", QColor(0, 0, 0)},
    };
    for (const Step& step : steps) {
        while (s->ticks() < step.tick) s->onTimerTick();
        EXPECT_EQ(colourOf(s, step.label), step.colour) << step.label << " at tick " << step.tick;
        if (step.tick == 1) {
            EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::drumroll});
        }
    }
    EXPECT_TRUE(child(s, "bulb_left")->isVisibleTo(s));
    EXPECT_TRUE(child(s, "Tovanix_label")->isVisibleTo(s));
    while (s->ticks() < 72) s->onTimerTick();
    EXPECT_EQ(f.context.current(), s);
    s->onTimerTick();
    EXPECT_EQ(f.context.current()->objectName(), "name_form");
    EXPECT_EQ(f.quit_requests, 0);
    EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::drumroll});
}

TEST_F(ShellScreens, StartupBulbsAndTitleWaitForTheirTicks) {
    auto* s = static_cast<StartupScreen*>(f.context.open(ScreenId::startup));
    s->timer()->stop();
    for (int i = 0; i < 12; ++i) s->onTimerTick();
    EXPECT_FALSE(child(s, "bulb_right")->isVisibleTo(s));
    s->onTimerTick();
    EXPECT_TRUE(child(s, "bulb_right")->isVisibleTo(s));
    while (s->ticks() < 41) s->onTimerTick();
    EXPECT_FALSE(child(s, "Tovanix_label")->isVisibleTo(s));
}

// Any key skips to sign-in at once and no further animation step runs.
TEST_F(ShellScreens, AnyKeySkipsTheAnimation) {
    auto* s = static_cast<StartupScreen*>(f.context.open(ScreenId::startup));
    s->onTimerTick();
    QTest::keyClick(s, Qt::Key_A);
    EXPECT_EQ(f.context.current()->objectName(), "name_form");
    EXPECT_FALSE(s->timer()->isActive());
    EXPECT_EQ(f.quit_requests, 0);
}

// Start-up sets the start-up values, creates an empty log and reads the roster from it.
TEST_F(ShellScreens, StartupCreatesTheLogAndBuildsTheRoster) {
    f.state.game_code = 7;
    f.context.open(ScreenId::startup);
    EXPECT_EQ(f.readLog(), "");
    EXPECT_TRUE(QFile::exists(f.logPath()));
    EXPECT_EQ(f.state.game_code, -1);
    f.closeAll();

    f.writeLog("\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n\"bob\",\"01-01-2020\",1,#FALSE#,900,15\r\n"
               "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n\"Cy\",\"01-01-2020\",1,#FALSE#,900,15\r\n");
    MainScreen* signIn = startAndSkipToSignIn();
    EXPECT_EQ(f.state.roster_names, (std::vector<std::string>{"Ann", "bob", "Cy"}));
    auto* list = child<QListWidget>(signIn, "player_name_list");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Ann");
    EXPECT_EQ(list->item(1)->text(), "bob");
    EXPECT_EQ(list->item(2)->text(), "Cy");
}

// OK is enabled by typing; refused names keep the player on sign-in with OK disabled.
TEST_F(ShellScreens, SignInRefusals) {
    f.writeLog("\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n");
    MainScreen* signIn = startAndSkipToSignIn();
    auto* box = child<QLineEdit>(signIn, "player_name_textbox");
    auto* ok = child<QPushButton>(signIn, "ok_button");
    EXPECT_FALSE(ok->isEnabled());

    QTest::keyClick(box, Qt::Key_Return);  // Enter in an empty box does what OK does
    const struct { const char* typed; const char* title; const char* text; } cases[] = {
        {"Jo \"JJ\"", "Name Error",
         "Sorry, a name cannot contain a double quote (\") or a special character.  Please type your name again."},
    };
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Name");
    EXPECT_EQ(f.dialogs.shown[0].text, "You must enter your name to play!");
    EXPECT_EQ(f.dialogs.shown[0].icon, Dialogs::Icon::exclamation);
    for (const auto& c : cases) {
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        EXPECT_TRUE(ok->isEnabled());
        clickAt(ok);
        EXPECT_EQ(f.dialogs.shown.back().title, c.title);
        EXPECT_EQ(f.dialogs.shown.back().text, c.text);
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(f.context.current(), signIn);
    }
    EXPECT_TRUE(f.state.player_name.empty());
    EXPECT_TRUE(f.output.played.empty() || f.output.played == std::vector<Cue>{Cue::drumroll});
}

// A new name signs in as typed; the first name ends at the first space.
TEST_F(ShellScreens, NewPlayerGreeting) {
    const struct { const char* typed; const char* saved; const char* greeting; } cases[] = {
        {"Mary Lou Smith", "Mary Lou Smith", "Welcome, Mary!!!"},
        // A space typed before the name (a key pressed as the screen opened) is dropped.
        {" Mary", "Mary", "Welcome, Mary!!!"},
        {"Smith, Jo", "Smith, Jo", "Welcome, Smith,!!!"},
        // Forty characters: drawn smaller, whole, with the face still inside the window.
        {"Bartholomew-Maximilian-Alexander-Johnsen", "Bartholomew-Maximilian-Alexander-Johnsen",
         "Welcome, Bartholomew-Maximilian-Alexander-Johnsen!!!"},
    };
    for (const auto& c : cases) {
        MainScreen* welcome = signInAs(c.typed);
        ASSERT_EQ(welcome->objectName(), "welcome_form") << c.typed;
        EXPECT_EQ(f.state.player_name, c.saved);
        auto* label = child<QLabel>(welcome, "welcome_label");
        EXPECT_EQ(label->text(), c.greeting);
        // The happy face sits 20 pixels right of the greeting.
        QWidget* face = child(welcome, "happy_face_image");
        EXPECT_EQ(face->x(), label->x() + label->width() + 20);
        EXPECT_LE(face->mapTo(welcome, QPoint(face->width(), 0)).x(), welcome->width());
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        EXPECT_EQ(f.output.played.back(), Cue::click);
        EXPECT_EQ(f.state.game_code, -1);
        f.closeAll();
    }
    EXPECT_EQ(f.quit_requests, 0);
}

// A returning player is restored from the log and routed by the last game played.
TEST_F(ShellScreens, ReturningPlayerRoutes) {
    withGameScreens();
    f.writeLog("\"Ann\",\"01-01-2020\",2,#FALSE#,900,15\r\n"
               "\"Ann\",\"01-02-2020\",7,#TRUE#,300,30\r\n"
               "\"Bob\",\"01-01-2020\",5,#FALSE#,900,20\r\n"
               "\"Bob\",\"01-01-2020\",-3,#TRUE#,400,45\r\n");
    chooseFromRoster(startAndSkipToSignIn(), "Ann");
    EXPECT_EQ(f.context.current()->objectName(), "stub_game_screen");
    EXPECT_EQ(f.state.game_code, 7);
    EXPECT_EQ(f.state.trial_seconds, 240);
    EXPECT_TRUE(f.state.time_trial);
    EXPECT_EQ(f.state.hint_delay, 30);
    EXPECT_EQ(f.state.games_finished, 2);
    EXPECT_TRUE(f.state.no_solution_explained);
    f.closeAll();

    chooseFromRoster(startAndSkipToSignIn(), "Bob");
    EXPECT_EQ(f.context.current()->objectName(), "welcome_form");
    EXPECT_EQ(f.state.game_code, -3);
    EXPECT_EQ(f.state.hint_delay, 45);
    EXPECT_EQ(f.state.game_mode, 2);
    EXPECT_TRUE(f.state.puzzle_instructions_seen);
}

// The title screen says what it waits for once, a second after it is up; reached by Tab,
// the sign-in list says the name it stands on (not picked: OK stays as it was).
TEST_F(ShellScreens, TitleAndRosterAreSpoken) {
    f.writeLog("\"Ann\",\"01-01-2020\",2,#FALSE#,900,15\r\n"
               "\"Bob\",\"01-01-2020\",5,#FALSE#,900,20\r\n");
    auto* startup = static_cast<StartupScreen*>(f.context.open(ScreenId::startup));
    startup->timer()->stop();
    for (int i = 0; i < 9; ++i) startup->onTimerTick();
    EXPECT_EQ(announcementCount(startup), 0);
    startup->onTimerTick();
    EXPECT_EQ(lastAnnouncement(startup), QStringLiteral("Press Any Key To Continue"));
    for (int i = 0; i < 20; ++i) startup->onTimerTick();
    EXPECT_EQ(announcementCount(startup), 1);

    QTest::keyClick(startup, Qt::Key_Space);
    MainScreen* signIn = f.context.current();
    signIn->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(signIn));
    auto* list = child<QListWidget>(signIn, "player_name_list");
    auto* ok = child<QPushButton>(signIn, "ok_button");
    const bool okBefore = ok->isEnabled();
    list->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    EXPECT_EQ(lastAnnouncement(signIn), QStringLiteral("Ann, 1 of 2"));
    EXPECT_EQ(announcementCount(signIn), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(ok->isEnabled(), okBefore);
}

// A name written elsewhere in Latin-1 is the same player as its UTF-8 form: the list shows it
// once, signing in restores the games of both forms, and the next line is written in UTF-8.
// Typing the name the list shows picks it in the list, as for any listed name.
TEST_F(ShellScreens, Latin1NameSignsInAsItsUtf8Form) {
    withGameScreens();
    const std::string latin1 = "Ren\xE9";
    const std::string utf8 = "Ren\xC3\xA9";
    f.writeLog("\"" + latin1 + "\",\"01-02-2020\",7,#TRUE#,300,30\r\n\"Ann\",\"01-02-2020\",1,#FALSE#,900,15\r\n"
               "\"" + utf8 + "\",\"01-03-2020\",7,#TRUE#,400,35\r\n");
    MainScreen* signIn = startAndSkipToSignIn();
    auto* list = child<QListWidget>(signIn, "player_name_list");
    ASSERT_EQ(list->count(), 2);
    QListWidgetItem* item = list->item(1);  // sorted: Ann, René
    EXPECT_EQ(item->text(), QString::fromUtf8(utf8));
    emit list->itemDoubleClicked(item);
    EXPECT_EQ(f.state.player_name, utf8);
    EXPECT_EQ(f.state.game_code, 7);
    EXPECT_EQ(f.state.hint_delay, 35);
    EXPECT_EQ(f.state.games_finished, 2);
    ASSERT_TRUE(recordFinishedGame(f.state, f.context.log(), f.clock, 1000));
    const std::string log = f.readLog();
    EXPECT_EQ(log.substr(log.rfind("\r\n", log.size() - 3) + 2), "\"" + utf8 + "\",\"03-15-1998\",7,#TRUE#,1000,35\r\n");
    EXPECT_EQ(f.context.log().summarize(latin1).games, 3);
    f.closeAll();

    auto* box = child<QLineEdit>(startAndSkipToSignIn(), "player_name_textbox");
    QTest::keyClicks(box, "Ren");
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"), Qt::NoModifier);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(f.dialogs.shown.empty());
    QTest::keyClick(box, Qt::Key_Return);  // "Is this you? Press OK to play."
    EXPECT_EQ(f.state.player_name, utf8);
    EXPECT_EQ(f.state.games_finished, 3);
}

// Without its puzzle screens the program greets a returning puzzle player on the welcome screen.
TEST_F(ShellScreens, ReturningPuzzlePlayerWithoutPuzzleScreensIsWelcomed) {
    f.writeLog("\"Ann\",\"01-02-2020\",7,#TRUE#,300,30\r\n");
    chooseFromRoster(startAndSkipToSignIn(), "Ann");
    EXPECT_EQ(f.context.current()->objectName(), "welcome_form");
    EXPECT_EQ(f.state.game_code, 7);
}

// Exit asks with the padded question; only Yes ends the program.
TEST_F(ShellScreens, ExitAsksFirst) {
    MainScreen* signIn = startAndSkipToSignIn();
    auto* exitButton = child<QPushButton>(signIn, "exit_command");
    clickAt(exitButton);
    ASSERT_FALSE(f.dialogs.shown.empty());
    EXPECT_EQ(f.dialogs.shown.back().title, "Quit?");
    EXPECT_EQ(f.dialogs.shown.back().text, "Are You Sure You Want To Quit?" + QString(88, ' '));
    EXPECT_EQ(f.quit_requests, 0);
    EXPECT_EQ(f.context.current(), signIn);
    f.dialogs.answer_yes = true;
    clickAt(exitButton);
    EXPECT_EQ(f.quit_requests, 1);
}

// The window's close box ends the program; the program's own moves do not.
TEST_F(ShellScreens, CloseBoxEndsTheProgram) {
    MainScreen* welcome = signInAs("Ann");
    EXPECT_EQ(f.quit_requests, 0);
    welcome->close();
    EXPECT_EQ(f.quit_requests, 1);
}

// Buttons of screens the program does not have yet stay greyed; Basic opens the chooser over it.
TEST_F(ShellScreens, WelcomeButtons) {
    MainScreen* welcome = signInAs("Ann");
    EXPECT_TRUE(child<QPushButton>(welcome, "basic_button")->isEnabled());
    for (const char* name : {"intermediate_button", "advanced_button", "main_game_command", "grand_overview_button"})
        EXPECT_FALSE(child<QPushButton>(welcome, name)->isEnabled()) << name;
    clickAt(child<QPushButton>(welcome, "basic_button"));
    EXPECT_FALSE(welcome->isEnabled());
    EXPECT_TRUE(welcome->isVisible());
    MainScreen* chooser = f.context.current();
    ASSERT_EQ(chooser->objectName(), "basic_warmup_selection_form");
    EXPECT_EQ(chooser->windowTitle(), "Select Operation For Basic Warm-up Game");
    const auto buttons = chooser->findChildren<QPushButton*>("operation_button");
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(buttons[2]->text(), "Multiplication");
}

// The chooser's ways back: "Back" and Esc, like its close box, return to a usable welcome
// screen and do not end the program.
TEST_F(ShellScreens, OperationChooserBackAndEsc) {
    for (const char* way : {"Back", "Esc", "close box"}) {
        SCOPED_TRACE(way);
        f.closeAll();
        MainScreen* welcome = signInAs("Ann");
        clickAt(child<QPushButton>(welcome, "basic_button"));
        MainScreen* chooser = f.context.current();
        ASSERT_EQ(chooser->objectName(), "basic_warmup_selection_form");
        auto* back = child<QPushButton>(chooser, "back_button");
        EXPECT_EQ(back->text(), "Back");
        EXPECT_TRUE(chooser->rect().contains(back->geometry()));
        if (way == std::string("Back")) clickAt(back);
        else if (way == std::string("Esc")) QTest::keyClick(chooser->findChildren<QPushButton*>("operation_button")[0], Qt::Key_Escape);
        else chooser->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainScreen* now = f.context.current();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->objectName(), "welcome_form");
        EXPECT_TRUE(now->isVisible());
        EXPECT_TRUE(now->isEnabled());
        EXPECT_EQ(f.quit_requests, 0);
    }
}

// With puzzle screens present, "Main Puzzle Games" opens level 1 with its time-trial length.
TEST_F(ShellScreens, MainPuzzleGamesOpensLevelOne) {
    withGameScreens();
    MainScreen* welcome = signInAs("Ann");
    auto* main = child<QPushButton>(welcome, "main_game_command");
    ASSERT_TRUE(main->isEnabled());
    clickAt(main);
    EXPECT_EQ(f.context.current()->objectName(), "stub_game_screen");
    EXPECT_EQ(f.state.game_code, 1);
    EXPECT_EQ(f.state.trial_seconds, 150);
}

// --- score screen -------------------------------------------------------------------

class ScoreScreenTest : public ShellScreens {
protected:
    ScoreScreen* openScores(const char* player, int game_code, bool trial, int last_score) {
        f.state.player_name = player;
        f.state.player_first_name = firstNameOf(player);
        f.state.game_code = game_code;
        f.state.time_trial = trial;
        f.state.last_game_score = last_score;
        auto* s = static_cast<ScoreScreen*>(f.context.open(ScreenId::score));
        s->timer()->stop();
        return s;
    }
    static std::string line(const char* name, int code, bool trial, int score) {
        return std::string("\"") + name + "\",\"01-01-2020\"," + std::to_string(code) + (trial ? ",#TRUE#," : ",#FALSE#,") +
               std::to_string(score) + ",15\r\n";
    }
    std::vector<bool> column(ScoreScreen* s, int offset) {
        std::vector<bool> shown;
        const auto labels = s->findChildren<QLabel*>("rank_name_label");
        for (int i = 0; i < 8; ++i)
            for (QLabel* l : labels)
                if (l->property("index").toInt() == offset + i) shown.push_back(l->isVisibleTo(s));
        return shown;
    }
};

// No line of this game and kind (this game's line could not be written): this game's score,
// the "could not be saved" line, and no average column, as for a first game, rather than
// "YOUR LAST 0 GAME AVERAGE 0".
TEST_F(ScoreScreenTest, NoStoredGame) {
    f.writeLog(line("Ann", 5, true, 400));
    f.state.last_game_saved = false;
    ScoreScreen* s = openScores("Ann", 5, false, 845);
    EXPECT_EQ(s->summary().n, 0);
    EXPECT_EQ(child<QLabel>(s, "player_score")->text(), " 845");
    EXPECT_EQ(child<QLabel>(s, "high_scores_label")->text(),
              "Your score could not be saved: the results file cannot be written.");
    EXPECT_FALSE(child(s, "last_panel")->isVisibleTo(s));
    EXPECT_FALSE(child(s, "your_last_10_game_container")->isVisibleTo(s));
    EXPECT_TRUE(child(s, "player_score")->isVisibleTo(s));
    EXPECT_TRUE(f.state.score_screen_current);
    EXPECT_EQ(f.output.played.front(), Cue::applause);
}

// A log that is there but cannot be read (here a folder in its place): no "YOUR HIGHEST
// SCORE 0" beside this game's score, and the status bar says why, in one sentence.
TEST_F(ScoreScreenTest, UnreadableLogShowsNoHighestScore) {
    ASSERT_TRUE(QDir().mkdir(f.logPath()));
    for (const bool saved : {false, true}) {
        f.state.last_game_saved = saved;
        ScoreScreen* s = openScores("Ann", 5, false, 454);
        EXPECT_EQ(child<QLabel>(s, "player_score")->text(), " 454");
        EXPECT_TRUE(child(s, "this_game_container")->isVisibleTo(s));
        EXPECT_FALSE(child(s, "highest_score_container")->isVisibleTo(s));
        EXPECT_FALSE(child(s, "your_last_10_game_container")->isVisibleTo(s));
        EXPECT_EQ(child<QLabel>(s, "high_scores_label")->text(),
                  saved ? "Your old scores cannot be read right now, so your highest score is not shown. Please "
                          "tell your teacher."
                        : "Your score could not be saved and your old scores cannot be read right now. Please tell "
                          "your teacher.");
        EXPECT_TRUE(reachableByClick(child<QLabel>(s, "high_scores_label"))) << saved;
        EXPECT_EQ(lastAnnouncement(s), QStringLiteral("This game: 454, rank novice.")) << saved;
    }
}

// The class's results are the teacher's: a pupil's score screen offers them only where the
// school turned that on.
TEST_F(ScoreScreenTest, ClassResultsOnlyWhereTheSchoolAllows) {
    f.writeLog(line("Ann", 5, false, 900));
    EXPECT_EQ(openScores("Ann", 5, false, 900)->findChild<QAction*>("class_results_menu"), nullptr);
    const PupilsSeeResults allowed;
    ScoreScreen* s = openScores("Ann", 5, false, 900);
    QAction* item = s->findChild<QAction*>("class_results_menu");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(s->menuBar()->actions().contains(item));
}

// A first game: no average column; this game's rank climbs, then blinks.
TEST_F(ScoreScreenTest, FirstGameOfALevel) {
    f.writeLog(line("Ann", 5, false, 900) + line("Ann", 6, true, 1000));
    ScoreScreen* s = openScores("Ann", 6, true, 1000);  // time trial: 1000 is "math genius"
    EXPECT_EQ(s->summary().n, 1);
    EXPECT_FALSE(child(s, "last_panel")->isVisibleTo(s));
    EXPECT_FALSE(child(s, "your_last_10_game_container")->isVisibleTo(s));
    EXPECT_EQ(child<QLabel>(s, "your_last_10_game_label")->text(), "YOUR LAST  1 GAME");
    EXPECT_EQ(child<QLabel>(s, "rank_for_10_label")->text(), "For Your Last  1 Games");
    EXPECT_EQ(s->windowTitle(), "Zentaro - Math Edition / 4 Numbers Puzzle Game / Ann Playing");
    EXPECT_EQ(child<QLabel>(s, "level_number_label")->text(), " LEVEL 2");
    // Time-trial captions in every rank label.
    for (QLabel* l : s->findChildren<QLabel*>("rank_name_label"))
        if (l->property("index").toInt() % 8 == 7) {
            EXPECT_EQ(l->text(), "  1250   QUIXELAN");
        }
    for (int i = 0; i < 6; ++i) s->onTimerTick();
    EXPECT_EQ(column(s, 0), (std::vector<bool>{true, true, true, true, true, false, true, true}));
    s->onTimerTick();  // tick 7 (odd): rank 6 shows
    EXPECT_EQ(column(s, 0), std::vector<bool>(8, true));
    s->onTimerTick();
    EXPECT_FALSE(column(s, 0)[6]);
    EXPECT_FALSE(s->promotionShown());
}

// The rank captions pad their numbers with spaces ("  1000   CALCULATOR", "    450   ..."),
// which in the screen's font would leave them ragged: as drawn, the numbers end at one place
// and the names start at one place, in both columns and in both kinds of game.
TEST_F(ScoreScreenTest, RankColumnsLineUp) {
    for (const bool trial : {false, true}) {
        SCOPED_TRACE(trial ? "time trial" : "ten-problem");
        f.writeLog(line("Ann", 5, trial, 900) + line("Ann", 5, trial, 1000));
        ScoreScreen* s = openScores("Ann", 5, trial, 1000);
        s->show();
        std::set<int> number_ends, name_starts;
        for (const char* panel_name : {"this_game_rank_panel", "last_panel"}) {
            QWidget* panel = child(s, panel_name);
            ASSERT_TRUE(panel->isVisibleTo(s));
            const QImage image = panel->grab().toImage();
            for (QLabel* l : panel->findChildren<QLabel*>("rank_name_label")) {
                // The bright letters on the dark panel, column by column across the label.
                std::vector<bool> ink;
                for (int x = l->x(); x < l->x() + l->width(); ++x) {
                    bool any = false;
                    for (int y = l->y(); y < l->y() + l->height() && !any; ++y)
                        any = QColor(image.pixel(x, y)).value() > 200 && QColor(image.pixel(x, y)).saturation() < 200;
                    ink.push_back(any);
                }
                // The number and the name are the two runs either side of the widest gap.
                int gap_start = -1, gap_length = 0, first_ink = -1;
                for (int x = 0, run = 0; x < static_cast<int>(ink.size()); ++x) {
                    if (ink[static_cast<std::size_t>(x)]) {
                        if (first_ink >= 0 && run > gap_length) {
                            gap_length = run;
                            gap_start = x - run;
                        }
                        if (first_ink < 0) first_ink = x;
                        run = 0;
                    } else if (first_ink >= 0) {
                        ++run;
                    }
                }
                ASSERT_GE(gap_start, 0) << l->text().toStdString();
                number_ends.insert(l->x() + gap_start);
                name_starts.insert(l->x() + gap_start + gap_length);
            }
        }
        // Letters differ in their sides by a pixel or two; a space is four.
        ASSERT_FALSE(number_ends.empty());
        EXPECT_LE(*number_ends.rbegin() - *number_ends.begin(), 2);
        EXPECT_LE(*name_starts.rbegin() - *name_starts.begin(), 3);
        f.closeAll();
    }
}

// Scores below 1000 move right to line up with four-digit ones.
TEST_F(ScoreScreenTest, ShortScoresLineUp) {
    f.writeLog(line("Ann", 1, false, 1250) + line("Ann", 1, false, 845));
    ScoreScreen* s = openScores("Ann", 1, false, 845);
    EXPECT_EQ(child(s, "player_score")->x(), ScoreScreen::kShortScoreLeft);
    EXPECT_EQ(child(s, "player_score_background")->x(), ScoreScreen::kShortScoreLeft + 1);
    EXPECT_EQ(child(s, "player_highest_score")->x(), ScoreScreen::kScoreLeft);
    EXPECT_EQ(child<QLabel>(s, "player_average_score")->text(), " 1047");  // 1047.5 shows its whole part
    EXPECT_EQ(child<QLabel>(s, "high_scores_label")->text(), "Your Highest Scores:   1250    845   ");
}

// The ten-game average rising from 790 to 805 promotes: the notice holds ten seconds.
TEST_F(ScoreScreenTest, PromotionFrom790To805) {
    std::string log;
    for (int i = 0; i < 10; ++i) log += line("Mary Lou", 3, false, 790);
    log += line("Bob", 3, false, 1200);
    log += line("Mary Lou", 3, false, 940);
    f.writeLog(log);
    withGameScreens();
    ScoreScreen* s = openScores("Mary Lou", 3, false, 940);
    ASSERT_TRUE(s->promotionShown());
    // Said in order: the scores with their ranks, then the promotion.
    const QStringList said = recentAnnouncements(s);
    ASSERT_EQ(said.size(), 2) << said.join('|').toStdString();
    EXPECT_EQ(said[0], QStringLiteral("This game: 940, rank veteran. Your highest score: 940. "
                                      "Your last 10 game average: 805, rank player."));
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("Congratulations, Mary!!!! You've been promoted... Your old rank "
                                                  "was NOVICE. Your new rank is PLAYER.")))
        << said[1].toStdString();
    EXPECT_EQ(child<QLabel>(s, "congratulations_label")->text(), "Congratulations, Mary!!!!");
    EXPECT_EQ(child<QLabel>(s, "old_rank_label")->text(), "Your old rank was NOVICE.");
    EXPECT_EQ(child<QLabel>(s, "new_rank_label")->text(), "Your new rank is PLAYER.");
    EXPECT_EQ(f.output.played, (std::vector<Cue>{Cue::applause, Cue::sting}));
    // No focus ring around a button the notice covers, neither at once nor after Tab.
    QApplication::setActiveWindow(s);
    auto ringShown = [s] { return FocusRing::of(s) && FocusRing::of(s)->isVisible(); };
    EXPECT_FALSE(ringShown()) << "around " << (s->focusWidget() ? s->focusWidget()->objectName().toStdString() : "");
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        QTest::keyClick(s->focusWidget() ? s->focusWidget() : s, Qt::Key_Tab, mods);
        EXPECT_FALSE(ringShown()) << "around " << s->focusWidget()->objectName().toStdString();
    }
    for (int i = 0; i < 19; ++i) {
        f.clock.advance(0.5);
        s->onTimerTick();
    }
    EXPECT_TRUE(s->promotionShown());  // 9.5 s
    f.clock.advance(0.5);
    s->onTimerTick();
    EXPECT_FALSE(s->promotionShown());
    EXPECT_EQ(s->focusWidget(), child(s, "PLAY_AGAIN_COMMAND"));
    ASSERT_TRUE(ringShown());
    EXPECT_EQ(FocusRing::of(s)->target(), child(s, "PLAY_AGAIN_COMMAND"));
    EXPECT_EQ(s->summary().m, 10);
    EXPECT_EQ(child<QLabel>(s, "rank_for_10_label")->text(), "For Your Last  10 Games");
}

// The promotion notice also ends when the ten seconds run across midnight.
TEST_F(ScoreScreenTest, PromotionAcrossMidnight) {
    std::string log;
    for (int i = 0; i < 10; ++i) log += line("Ann", 3, false, 790);
    log += line("Ann", 3, false, 940);
    f.writeLog(log);
    f.clock.set(86395.0);
    ScoreScreen* s = openScores("Ann", 3, false, 940);
    ASSERT_TRUE(s->promotionShown());
    f.clock.set(6.0);
    s->onTimerTick();
    EXPECT_FALSE(s->promotionShown());
}

// Play Again opens the same game and clears the score-screen mark.
TEST_F(ScoreScreenTest, PlayAgain) {
    withGameScreens();
    ScoreScreen* s = openScores("Ann", 9, false, 1000);
    f.state.problem_number = 10;
    auto* again = child<QPushButton>(s, "PLAY_AGAIN_COMMAND");
    ASSERT_TRUE(again->isEnabled());
    clickAt(again);
    EXPECT_EQ(f.context.current()->objectName(), "stub_game_screen");
    EXPECT_FALSE(f.state.score_screen_current);
    EXPECT_EQ(f.state.problem_number, 0);
    EXPECT_EQ(f.output.played.back(), Cue::click);
    EXPECT_EQ(f.quit_requests, 0);
}

} // namespace

// --- settings menus ------------------------------------------------------------------

namespace {

struct MenuHost {
    explicit MenuHost(ShellContext& c)
        : menus(window.menuBar(), c, SettingsMenus::Config{}, [this] { ++reopened; },
                [this](bool on) { flask.push_back(on); }) {}
    QMainWindow window;
    int reopened = 0;
    std::vector<bool> flask;
    SettingsMenus menus;
};

std::vector<int> checkedHintItems(const SettingsMenus& m) {
    std::vector<int> checked;
    for (int i = 0; i < kHintDelayItems; ++i)
        if (m.hint_delay_items[static_cast<std::size_t>(i)]->isChecked()) checked.push_back(i);
    return checked;
}

// Check marks mirror the state; an odd restored hint delay checks no item and is kept.
TEST_F(ShellScreens, SettingsMenusMirrorTheState) {
    const struct { int delay; std::vector<int> checked; } cases[] = {{15, {2}}, {30, {5}}, {1000, {12}}, {17, {}}};
    for (const auto& c : cases) {
        f.state.hint_delay = c.delay;
        MenuHost host(f.context);
        EXPECT_EQ(checkedHintItems(host.menus), c.checked) << c.delay;
        EXPECT_EQ(f.state.hint_delay, c.delay);
    }
    chooseGameKind(f.state, GameKind::time_trial);
    f.state.sound_on = false;
    MenuHost host(f.context);
    EXPECT_TRUE(host.menus.time_trial_item->isChecked());
    EXPECT_FALSE(host.menus.ten_problem_item->isChecked());
    EXPECT_TRUE(host.menus.sound_off_item->isChecked());
    EXPECT_FALSE(host.menus.sound_on_item->isChecked());
}

// Menu choices change the state at once; kind items reopen the screen, the others do not.
TEST_F(ShellScreens, SettingsMenuChoices) {
    MenuHost host(f.context);
    host.menus.hint_delay_items[12]->trigger();
    EXPECT_EQ(f.state.hint_delay, 1000);
    host.menus.hint_delay_items[0]->trigger();
    EXPECT_EQ(f.state.hint_delay, 5);
    EXPECT_EQ(checkedHintItems(host.menus), std::vector<int>{0});
    host.menus.sound_off_item->trigger();
    EXPECT_FALSE(f.state.sound_on);
    EXPECT_FALSE(host.menus.sound_on_item->isChecked());
    host.menus.flask_off_item->trigger();
    EXPECT_FALSE(f.state.flask_graphics_on);
    EXPECT_EQ(host.flask, std::vector<bool>{false});
    EXPECT_EQ(host.reopened, 0);

    host.menus.time_trial_item->trigger();
    EXPECT_EQ(host.reopened, 1);
    EXPECT_TRUE(f.state.time_trial);
    EXPECT_FALSE(f.state.ten_problem_game);
    EXPECT_EQ(f.state.game_mode, 2);
    host.menus.combat_item->trigger();
    EXPECT_TRUE(f.state.combat_game);
    EXPECT_FALSE(f.state.time_trial);
    EXPECT_EQ(f.state.game_mode, 3);
    EXPECT_TRUE(host.menus.combat_item->isChecked());
    EXPECT_FALSE(host.menus.time_trial_item->isChecked());
}

// Every menu of a game screen opens by Alt and a letter of its own; the captions are the
// design's, with the letter marked.
TEST_F(ShellScreens, MenusOpenByAltKeys) {
    QMainWindow window;
    GameMenus game(window.menuBar(), f.context, GameMenus::Config{});
    SettingsMenus settings(window.menuBar(), f.context, SettingsMenus::Config{}, {}, {});
    game.addExitAndHelp(window.menuBar());
    QStringList captions;
    QList<QKeySequence> keys;
    for (QAction* a : window.menuBar()->actions()) {
        captions << a->text();
        keys << QKeySequence::mnemonic(a->text());
    }
    EXPECT_EQ(captions, (QStringList{"&Game", "&Options", "&Settings", "&Exit", "&Help"}));
    EXPECT_EQ(keys.front(), QKeySequence(Qt::ALT | Qt::Key_G));
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        QList<QKeySequence> inside;
        for (QAction* a : menu->actions()) {
            const QKeySequence k = QKeySequence::mnemonic(a->text());
            if (k.isEmpty()) continue;
            EXPECT_FALSE(inside.contains(k)) << a->text().toStdString();
            inside << k;
        }
    }
    EXPECT_EQ(std::set<QKeySequence>(keys.begin(), keys.end()).size(), 5u);
}

// Settings > Size: the steps, greyed where the screen has no room; a choice is kept for the
// next start and said so once.
TEST_F(ShellScreens, SizeMenuKeepsTheChoiceForTheNextStart) {
    QTemporaryDir dir;
    useSizeSettingsFile(dir.filePath("size.conf"));
    MenuHost host(f.context);
    QStringList captions;
    for (QAction* a : host.menus.size_items) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"100 %", "125 %", "150 %", "200 %", "Fit screen"}));
    EXPECT_EQ(host.menus.size_menu->title(), "Si&ze");
    EXPECT_TRUE(host.menus.size_items[0]->isChecked());
    // The test screen is 800 x 600: only 100 % and "Fit screen" can be chosen.
    const std::vector<bool> enabled{true, false, false, false, true};
    for (std::size_t i = 0; i < enabled.size(); ++i) EXPECT_EQ(host.menus.size_items[i]->isEnabled(), enabled[i]) << i;

    host.menus.size_items[4]->trigger();
    EXPECT_EQ(storedSizeChoice(), kFitScreen);
    EXPECT_TRUE(host.menus.size_items[4]->isChecked());
    EXPECT_FALSE(host.menus.size_items[0]->isChecked());
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Size");
    EXPECT_EQ(f.dialogs.shown[0].text, "The game will have its new size the next time it starts.");
    host.menus.size_items[4]->trigger();  // the same choice again: nothing to say
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_TRUE(host.menus.size_items[4]->isChecked());

    MenuHost next(f.context);  // the next screen shows the kept choice
    EXPECT_TRUE(next.menus.size_items[4]->isChecked());
    useSizeSettingsFile(QString());
}

// Settings > Language: the system's choice or each language by its own name; a choice is kept
// beside the size for the next start and said so once.
TEST_F(ShellScreens, LanguageMenuKeepsTheChoiceForTheNextStart) {
    QTemporaryDir dir;
    useSizeSettingsFile(dir.filePath("size.conf"));
    MenuHost host(f.context);
    QStringList captions;
    for (QAction* a : host.menus.language_items) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Same as the computer", "English", "Deutsch", "Español"}));
    EXPECT_EQ(host.menus.language_menu->title(), "&Language");
    EXPECT_TRUE(host.menus.language_items[0]->isChecked());

    host.menus.language_items[2]->trigger();
    EXPECT_EQ(storedLanguageChoice(), "de");
    EXPECT_TRUE(host.menus.language_items[2]->isChecked());
    EXPECT_FALSE(host.menus.language_items[0]->isChecked());
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Language");
    EXPECT_EQ(f.dialogs.shown[0].text, "The game will speak its new language the next time it starts.");
    host.menus.language_items[2]->trigger();  // the same choice again: nothing to say
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(storedSizeChoice(), 100);  // the size beside it is left alone

    MenuHost next(f.context);
    EXPECT_TRUE(next.menus.language_items[2]->isChecked());
    next.menus.language_items[0]->trigger();
    EXPECT_EQ(storedLanguageChoice(), "system");
    useSizeSettingsFile(QString());
}

// In another language the menu still lists each language by its own name.
TEST_F(ShellScreens, LanguageMenuInAnotherLanguage) {
    ScopedLanguage pseudo("pseudo");
    MenuHost host(f.context);
    EXPECT_TRUE(host.menus.language_menu->title().startsWith(QStringLiteral("[&Låñĝ"))) << host.menus.language_menu->title().toStdString();
    EXPECT_EQ(host.menus.language_items[2]->text(), "Deutsch");
    QStringList untranslated = untranslatedTexts(host.menus.language_menu, {"English", "Deutsch", "Español"});
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}

} // namespace

// --- faults and sound files --------------------------------------------------------

namespace {

// A log that cannot be created leaves an empty roster; signing in still works.
TEST(ShellFaults, UnwritableLogDoesNotStopThePlay) {
    ProgramProfile profile = zentaroProfile();
    profile.log_file = "no-such-folder/math.txt";
    ShellFixture f(profile);
    f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    QTest::keyClick(f.context.open(ScreenId::startup), Qt::Key_Space);
    EXPECT_TRUE(f.state.roster_names.empty());
    MainScreen* signIn = f.context.current();
    QTest::keyClicks(signIn->findChild<QLineEdit*>("player_name_textbox"), "Ann");
    QTest::keyClick(signIn->findChild<QLineEdit*>("player_name_textbox"), Qt::Key_Return);
    EXPECT_EQ(f.context.current()->objectName(), "welcome_form");
    EXPECT_FALSE(recordFinishedGame(f.state, f.context.log(), f.clock, 900));
    EXPECT_EQ(f.state.last_game_score, 900);
}

// Cue files are found in the working folder first, then in the installed sound folder;
// a file that is nowhere is silent, not an error.
TEST(ShellFaults, SoundFilesAreLookedUpHereThenInTheSoundFolder) {
    QTemporaryDir here, installed;
    QFile(QDir(installed.path()).filePath("pop.wav")).open(QIODevice::WriteOnly);
    QFile(QDir(installed.path()).filePath("tada.wav")).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(here.path());
    QFile(QDir(here.path()).filePath("tada.wav")).open(QIODevice::WriteOnly);
    QtSoundOutput out({installed.path()});
    EXPECT_EQ(out.locate("pop.wav"), QDir(installed.path()).filePath("pop.wav"));
    EXPECT_EQ(out.locate("tada.wav"), QDir(here.path()).filePath("tada.wav"));
    EXPECT_TRUE(out.locate("cheer.wav").isEmpty());
    out.start(Cue::cheer);  // missing: nothing happens
    out.start(Cue::pop);
    QDir::setCurrent(previous);
}

// The committed sound folder holds a file for every cue of the main program.
TEST(ShellFaults, EveryCueHasItsFile) {
    QtSoundOutput out({QString::fromStdString(zentaro::testing::committedSoundFolder().string())});
    for (int c = 0; c <= static_cast<int>(Cue::laser); ++c)
        EXPECT_FALSE(out.locate(cueFileName(static_cast<Cue>(c))).isEmpty()) << cueFileName(static_cast<Cue>(c));
}

// German and Spanish have their own spoken praise; every other cue, and English, comes from the
// main sound folder, as the program looks them up in each language.
TEST(ShellFaults, SpokenPraiseInTheRunningLanguage) {
    const std::filesystem::path sounds = zentaro::testing::committedSoundFolder();
    const QStringList praise{"right.wav", "excelnt.wav", "superb.wav", "waytogo.wav", "greatjob.wav"};
    for (const char* code : {"de", "es"}) {
        SCOPED_TRACE(code);
        QtSoundOutput out({QString::fromStdString((sounds / code).string()), QString::fromStdString(sounds.string())});
        for (int c = 0; c <= static_cast<int>(Cue::laser); ++c) {
            const QString file = QString::fromLatin1(cueFileName(static_cast<Cue>(c)));
            const QString folder = QFileInfo(out.locate(file)).dir().dirName();
            EXPECT_EQ(folder, praise.contains(file) ? QString::fromLatin1(code) : QStringLiteral("sounds")) << file.toStdString();
        }
    }
}

} // namespace

// --- game menu and level routing -----------------------------------------------------

namespace {

QAction* levelItem(MainScreen* s, int code) {
    for (QAction* a : s->findChildren<QAction*>("level_item"))
        if (a->property("game_code").toInt() == code) return a;
    return nullptr;
}

// A level item sets the level, its time-trial length, and routes through the gates the program has.
TEST_F(ScoreScreenTest, GameMenuLevelRouting) {
    withGameScreens();
    f.context.setFactory(ScreenId::no_solution_explanation, [](ShellContext& c) {
        auto* s = new StubGameScreen(c);
        s->setObjectName("no_solution_explanation");
        return s;
    });
    f.state.puzzle_instructions_seen = true;
    const struct { int code; const char* opens; int trial; } cases[] = {
        {2, "stub_game_screen", 150}, {7, "no_solution_explanation", 240}, {8, "stub_game_screen", 240},
        {10, "stub_game_screen", 240},
    };
    for (const auto& c : cases) {
        ScoreScreen* s = openScores("Ann", 1, false, 900);
        QAction* item = levelItem(s, c.code);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(f.context.current()->objectName(), c.opens) << c.code;
        EXPECT_EQ(f.state.game_code, c.code);
        EXPECT_EQ(f.state.trial_seconds, c.trial);
        EXPECT_FALSE(f.state.level_menu_untouched);
        f.closeAll();
    }
    EXPECT_TRUE(f.state.no_solution_explained);
    EXPECT_EQ(f.quit_requests, 0);
}

// Without the game screens the level items are greyed; Exit asks without the padding.
TEST_F(ScoreScreenTest, GameMenuWithoutGameScreens) {
    ScoreScreen* s = openScores("Ann", 1, false, 900);
    EXPECT_FALSE(levelItem(s, 1)->isEnabled());
    EXPECT_FALSE(child<QPushButton>(s, "PLAY_AGAIN_COMMAND")->isEnabled());
    s->findChild<QAction*>("exit_item")->trigger();
    EXPECT_EQ(f.dialogs.shown.back().text, "Are You Sure You Want To Quit?");
    s->findChild<QAction*>("about_item")->trigger();
    EXPECT_EQ(f.dialogs.shown.back().title, "About Zentaro - Math Edition");
    EXPECT_EQ(f.context.current(), s);
}

} // namespace
