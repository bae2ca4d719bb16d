// The game controller: a message is spoken once per action, cues follow the sound setting,
// a finished game's line reaches the results log (or the screen is told why not), and the
// flask it runs shows, pops and hides with the presentation.
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include "play/flask_widget.h"
#include "play/game_controller.h"
#include "ui/kit/accessibility.h"
#include "core/game_record_writer.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zentaro {
namespace {

class GameControllerTest : public ::testing::Test {
protected:
    GameControllerTest() : f(zentaroProfile()) {
        screen = new MainScreen(f.context, "controller_screen");
        board = new QWidget(screen);
        screen->setCentralWidget(board);
        screen->resize(600, 400);
        screen->show();
        game = new GameController(f.context, *screen);
    }
    ~GameControllerTest() override { f.closeAll(); }

    testing::ShellFixture f;
    MainScreen* screen = nullptr;
    QWidget* board = nullptr;
    GameController* game = nullptr;
};

TEST_F(GameControllerTest, AMessageIsSpokenOncePerAction) {
    game->say(QStringLiteral("Correct!"));
    game->say(QStringLiteral("Correct!"));
    game->say(QStringLiteral("Your score is 10."));
    game->say(QStringLiteral("Correct!"));
    EXPECT_EQ(announcementCount(screen), 2);
    EXPECT_EQ(recentAnnouncements(screen).mid(recentAnnouncements(screen).size() - 2),
              (QStringList{QStringLiteral("Correct!"), QStringLiteral("Your score is 10.")}));
    // The next action (the program waited for the player in between) may say it again.
    QApplication::processEvents();
    EXPECT_TRUE(game->saidInAction().isEmpty());
    game->say(QStringLiteral("Correct!"));
    EXPECT_EQ(announcementCount(screen), 3);
    game->newAction();
    game->say(QStringLiteral("Correct!"));
    EXPECT_EQ(announcementCount(screen), 4);
    EXPECT_EQ(lastAnnouncement(screen), QStringLiteral("Correct!"));
    game->say(QString());
    EXPECT_EQ(announcementCount(screen), 4);
}

TEST_F(GameControllerTest, CuesFollowTheSoundSettingExceptTheAlwaysOnes) {
    f.state.sound_on = true;
    game->cue(Cue::right);
    f.state.sound_on = false;
    game->cue(Cue::error);
    game->praise();
    game->cueAlways(Cue::tada);
    EXPECT_EQ(f.output.played, (std::vector<Cue>{Cue::right, Cue::tada}));
}

// The system beep follows the sound setting too; only the beeps heard are counted.
TEST_F(GameControllerTest, TheBeepIsHeardOnlyWhileSoundIsOn) {
    f.state.sound_on = true;
    game->beep();
    game->beep();
    f.state.sound_on = false;
    game->beep();
    EXPECT_EQ(game->beeps(), 2);
}

TEST_F(GameControllerTest, AFinishedGameIsWrittenToTheLog) {
    f.state.player_name = "Kim";
    f.state.game_code = 1;
    f.state.time_trial = false;
    EXPECT_EQ(game->finishGame(420), QString());
    EXPECT_TRUE(game->scoreSaved());
    EXPECT_EQ(f.state.last_game_score, 420);
    EXPECT_EQ(f.state.games_finished, 1);
    EXPECT_NE(f.readLog().find("\"Kim\",\"03-15-1998\",1,#FALSE#,420,"), std::string::npos);
}

TEST_F(GameControllerTest, AGameThatCannotBeWrittenSaysWhy) {
    // A folder where the log file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(f.logPath()));
    f.state.player_name = "Kim";
    EXPECT_EQ(game->finishGame(420),
              QStringLiteral("Your score could not be saved: the results file cannot be written."));
    EXPECT_FALSE(game->scoreSaved());
    EXPECT_EQ(f.state.last_game_score, 420);
}

TEST_F(GameControllerTest, TheFlaskShowsPopsEveryRevealAndHides) {
    EXPECT_FALSE(game->flaskRunning());
    game->startFlask(3, 0.0, true);  // no flask placed: nothing happens
    EXPECT_EQ(game->tickFlask(0.1), 0);

    game->placeFlask(FlaskGeometry::warmup(), 53, board, QPoint(20, 30));
    FlaskWidget* bottle = game->flaskWidget();
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->objectName(), QStringLiteral("bottle_image"));
    EXPECT_EQ(bottle->pos(), QPoint(20, 30));
    EXPECT_FALSE(bottle->isVisible());
    EXPECT_TRUE(isAccessibleSilent(bottle));

    double now = 100.0;
    game->startFlask(7, now, true);
    EXPECT_TRUE(game->flaskRunning());
    EXPECT_TRUE(bottle->isVisible());
    std::vector<int> pops;
    for (int tick = 0; tick < 400 && game->flaskRunning(); ++tick) {
        now += 0.05;
        if (const int pop = game->tickFlask(now)) pops.push_back(pop);
    }
    EXPECT_EQ(pops, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The picture shows what the presentation holds: the popped squares are gone.
    int shown = 0;
    for (int i = 0; i < 10; ++i) shown += bottle->square(i)->isVisibleTo(bottle) ? 1 : 0;
    EXPECT_EQ(shown, 10 - 7);

    game->startFlask(7, now, false);  // flask graphics off: it runs unseen
    EXPECT_TRUE(game->flaskRunning());
    EXPECT_FALSE(bottle->isVisible());
    game->setFlaskShown(true);
    EXPECT_TRUE(bottle->isVisible());
    game->stopFlask();
    EXPECT_FALSE(game->flaskRunning());
    EXPECT_FALSE(bottle->isVisible());
    game->setFlaskShown(true);  // a stopped flask stays hidden
    EXPECT_FALSE(bottle->isVisible());
}

// A flask started with no pops to make is not running, yet its squares shake on each call
// and the picture follows; once stopped, they rest.
TEST_F(GameControllerTest, AFlaskWithNoPopsStillShakes) {
    game->shakeFlask();  // no flask placed: nothing happens
    game->placeFlask(FlaskGeometry::threeD4(), 30, board, QPoint(0, 0));
    FlaskWidget* bottle = game->flaskWidget();
    auto places = [&] {
        std::vector<QPoint> at;
        for (int i = 0; i < 10; ++i) at.push_back(bottle->square(i)->pos());
        return at;
    };
    const std::vector<QPoint> before = places();
    game->shakeFlask();  // placed but never started: the squares rest
    EXPECT_EQ(places(), before);

    game->startFlask(0, 0.0, true);
    EXPECT_FALSE(game->flaskRunning());
    const std::vector<QPoint> home = places();
    bool moved = false;
    for (int shake = 0; shake < 5 && !moved; ++shake) {
        game->shakeFlask();
        moved = places() != home;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(game->flask()->popped(), 0);

    game->stopFlask();
    const std::vector<QPoint> stopped = places();
    game->shakeFlask();
    EXPECT_EQ(places(), stopped);
}

} // namespace
} // namespace zentaro
