// Sign-in from the roster in the three programs: a single click and OK, Enter on a name,
// a typed roster name, and a new player who shares a roster player's first name.
#include "player_click.h"
#include "shell_fixture.h"

#include "fendorra_profile.h"
#include "tovanix_profile.h"
#include "zentaro_profile.h"

#include "classview/class_report.h"
#include "core/game_record_writer.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/screens/welcome_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

struct Program {
    const char* name;
    const ProgramProfile& (*profile)();
    // Two games of Ann and one of Bob, in the program's own line format.
    const char* log;
};

const Program kPrograms[] = {
    {"zentaro", zentaroProfile,
     "\"Ann\",\"01-01-2020\",-1,#FALSE#,900,15\r\n\"Bob\",\"01-01-2020\",-2,#FALSE#,800,15\r\n"
     "\"Ann\",\"01-02-2020\",-3,#TRUE#,400,30\r\n"},
    {"tovanix", tovanixProfile,
     "\"Ann\",\"01-01-2020\",3,#FALSE#,900\r\n\"Bob\",\"01-01-2020\",1,#FALSE#,800\r\n"
     "\"Ann\",\"01-02-2020\",5,#TRUE#,400\r\n"},
    {"fendorra", fendorraProfile,
     "\"Ann\",\"01-01-2020\",3,#FALSE#,900,30\r\n\"Bob\",\"01-01-2020\",1,#FALSE#,800,30\r\n"
     "\"Ann\",\"01-02-2020\",5,#TRUE#,400,10\r\n"},
};

const QString kIsThisYou =
    QStringLiteral("Is this you? Press OK to play.\nIf not, please enter your first and last name.");

enum class Way { click_and_ok, enter_on_name, typed_roster_name, same_first_name_adds_last_name };

std::string wayName(Way w) {
    switch (w) {
    case Way::click_and_ok: return "ClickAndOk";
    case Way::enter_on_name: return "EnterOnName";
    case Way::typed_roster_name: return "TypedRosterName";
    case Way::same_first_name_adds_last_name: return "SameFirstNameAddsLastName";
    }
    return "?";
}

class SignInSelection : public ::testing::TestWithParam<std::tuple<int, Way>> {
protected:
    SignInSelection() : program(kPrograms[std::get<0>(GetParam())]), f(program.profile()) {
        f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
        f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
        f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
        f.context.setFactory(ScreenId::game, [](ShellContext& c) { return new StubGameScreen(c); });
        f.writeLog(program.log);
        f.context.open(ScreenId::startup);
        QTest::keyClick(f.context.current(), Qt::Key_Space);
        signIn = f.context.current();
        box = signIn->findChild<QLineEdit*>("player_name_textbox");
        list = signIn->findChild<QListWidget*>("player_name_list");
        ok = signIn->findChild<QPushButton*>("ok_button");
        message = signIn->findChild<QLabel*>("sign_in_message_label");
    }

    QListWidgetItem* item(const char* name) const {
        const auto found = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        return found.size() == 1 ? found.front() : nullptr;
    }
    bool stillSigningIn() const { return f.context.current() == signIn; }

    const Program& program;
    ShellFixture f;
    MainScreen* signIn = nullptr;
    QLineEdit* box = nullptr;
    QListWidget* list = nullptr;
    QPushButton* ok = nullptr;
    QLabel* message = nullptr;
};

TEST_P(SignInSelection, SignsInTheRightPlayer) {
    ASSERT_EQ(signIn->objectName(), "name_form");
    ASSERT_TRUE(box && list && ok && message);
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(ok->isEnabled());
    const Way way = std::get<1>(GetParam());

    switch (way) {
    case Way::click_and_ok: {
        // One click on the name, where the player sees it.
        QListWidgetItem* ann = item("Ann");
        ASSERT_NE(ann, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(ann).center());
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(stillSigningIn());
        clickAt(ok);
        break;
    }
    case Way::enter_on_name:
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);  // the first name, Ann
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(), "Ann");
        EXPECT_TRUE(ok->isEnabled());
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case Way::typed_roster_name:
        QTest::keyClicks(box, "aNN");
        QTest::keyClick(box, Qt::Key_Return);
        // No refusal: the roster name is picked, and the player is asked.
        EXPECT_TRUE(f.dialogs.shown.empty());
        ASSERT_TRUE(stillSigningIn());
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front()->text(), "Ann");
        EXPECT_EQ(message->text(), kIsThisYou);
        EXPECT_TRUE(message->isVisible());
        EXPECT_TRUE(ok->isEnabled());
        clickAt(ok);
        break;
    case Way::same_first_name_adds_last_name:
        QTest::keyClicks(box, "Ann");
        clickAt(ok);
        ASSERT_TRUE(stillSigningIn());
        EXPECT_EQ(message->text(), kIsThisYou);
        // Not her: she adds her last name, which drops the pick and the question.
        QTest::keyClicks(box, " Lee");
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_TRUE(message->text().isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }

    ASSERT_FALSE(stillSigningIn());
    EXPECT_TRUE(f.dialogs.shown.empty());
    if (way == Way::same_first_name_adds_last_name) {
        EXPECT_EQ(f.state.player_name, "Ann Lee");
        EXPECT_EQ(f.state.games_finished, 0);
    } else {
        EXPECT_EQ(f.state.player_name, "Ann");
        EXPECT_EQ(f.state.games_finished, 2);  // restored from her lines
        EXPECT_TRUE(f.state.time_trial);       // her last game was a time trial
    }
    EXPECT_EQ(f.state.player_first_name, "Ann");
}

INSTANTIATE_TEST_SUITE_P(
    ThreePrograms, SignInSelection,
    ::testing::Combine(::testing::Values(0, 1, 2),
                       ::testing::Values(Way::click_and_ok, Way::enter_on_name, Way::typed_roster_name,
                                         Way::same_first_name_adds_last_name)),
    [](const ::testing::TestParamInfo<std::tuple<int, Way>>& info) {
        return std::string(kPrograms[std::get<0>(info.param)].name) + "_" + wayName(std::get<1>(info.param));
    });

// A picked name and a typed one: OK acts on whichever the player touched last.
TEST(SignInLastTouched, TypingAfterAPickSignsInTheTypedName) {
    ShellFixture f(zentaroProfile());
    f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    f.writeLog("\"Bob\",\"01-01-2020\",-2,#FALSE#,800,15\r\n");
    f.context.open(ScreenId::startup);
    QTest::keyClick(f.context.current(), Qt::Key_Space);
    MainScreen* signIn = f.context.current();
    auto* list = signIn->findChild<QListWidget*>("player_name_list");
    list->setCurrentRow(0);
    QTest::keyClicks(signIn->findChild<QLineEdit*>("player_name_textbox"), "Zed");
    clickAt(signIn->findChild<QPushButton*>("ok_button"));
    EXPECT_EQ(f.state.player_name, "Zed");
    EXPECT_EQ(f.state.games_finished, 0);
}

// The start-up screen over the log the test wrote, skipped at once to the sign-in screen.
MainScreen* openSignIn(ShellFixture& f) {
    f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
    f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    f.context.setFactory(ScreenId::game, [](ShellContext& c) { return new StubGameScreen(c); });
    f.context.open(ScreenId::startup);
    QTest::keyClick(f.context.current(), Qt::Key_Space);
    return f.context.current();
}

// Spaces before, after or doubled inside a name make no second player in any program: the
// typed name is tidied before it is matched and saved, log names written with such spaces
// (by an older version) are the same player, in the list, the restore and the class view,
// and those old lines stay as they were written.
TEST(SignInNameSpaces, TidiedBeforeMatchingAndSaving) {
    const struct {
        const char* typed;
        std::string player;  // "" when refused
        const char* first;
        int games;  // restored from the log
    } cases[] = {
        {" Maya", "Maya", "Maya", 2},  // a leading space finds the returning player
        {"Maya   ", "Maya", "Maya", 2},
        {"tom smith", "Tom Smith", "Tom", 1},  // the log has "Tom  Smith "
        {"  Ann   Lee ", "Ann Lee", "Ann", 0},  // a new player, saved tidy
        {"   ", "", "", 0},  // blanks only are no name
    };
    for (const Program& program : kPrograms) {
        // The line format of the program, read from its own fixture line.
        const std::string tail = std::string(program.log).substr(std::strlen("\"Ann\","));
        const std::string format = tail.substr(0, tail.find("\r\n") + 2);
        const auto line = [&](const std::string& name) { return "\"" + name + "\"," + format; };
        const std::string old_lines = line("Maya") + line(" Maya") + line("Tom  Smith ");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program.name) + ": [" + c.typed + "]");
            ShellFixture f(program.profile());
            f.writeLog(old_lines);
            MainScreen* signIn = openSignIn(f);
            auto* list = signIn->findChild<QListWidget*>("player_name_list");
            QStringList shown;
            for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
            EXPECT_EQ(shown, (QStringList{"Maya", "Tom Smith"}));

            QTest::keyClicks(signIn->findChild<QLineEdit*>("player_name_textbox"), c.typed);
            clickAt(signIn->findChild<QPushButton*>("ok_button"));
            if (c.player.empty()) {
                ASSERT_EQ(f.dialogs.shown.size(), 1u);
                EXPECT_EQ(f.dialogs.shown.front().text, "You must enter your name to play!");
                EXPECT_EQ(f.context.current(), signIn);
                continue;
            }
            if (c.games > 0) {
                // The returning player is picked in the list and asked.
                ASSERT_EQ(f.context.current(), signIn);
                ASSERT_NE(list->currentItem(), nullptr);
                EXPECT_EQ(list->currentItem()->text().toStdString(), c.player);
                clickAt(signIn->findChild<QPushButton*>("ok_button"));
            }
            ASSERT_NE(f.context.current(), signIn);
            EXPECT_TRUE(f.dialogs.shown.empty());
            EXPECT_EQ(f.state.player_name, c.player);
            EXPECT_EQ(f.state.player_first_name, c.first);
            EXPECT_EQ(f.state.games_finished, c.games);

            ASSERT_TRUE(recordFinishedGame(f.state, f.context.log(), f.clock, 500));
            const std::string log = f.readLog();
            EXPECT_EQ(log.substr(0, old_lines.size()), old_lines);
            EXPECT_EQ(log.substr(old_lines.size(), c.player.size() + 3), "\"" + c.player + "\",");

            // The class view makes one row of each player, under the tidy name.
            const classview::ClassReport report = classview::buildClassReport(QDir::currentPath().toStdString());
            std::map<std::string, int> games{{"Maya", 2}, {"Tom Smith", 1}};
            ++games[c.player];
            ASSERT_EQ(report.players.size(), games.size());
            auto expected = games.begin();
            for (const auto& p : report.players) {
                EXPECT_EQ(p.name, expected->first);
                EXPECT_TRUE(p.other_names.empty()) << p.name;
                EXPECT_EQ(p.totalGames(), expected->second) << p.name;
                ++expected;
            }
        }
    }
}

// A big class: every one of 100,000 names is listed, a name picked where the list shows
// it signs in, and a typed name deep in the list is found and asked about.
TEST(SignInBigClass, ListsEveryNameAndFindsATypedOne) {
    constexpr int kPlayers = 100'000;
    ShellFixture f(zentaroProfile());
    std::string log;
    log.reserve(kPlayers * 44);
    for (int i = 0; i < kPlayers; ++i)
        log += "\"Pupil " + std::to_string(i) + " Example\",\"01-01-2020\"," + std::to_string(i % 12 + 1) +
               ",#FALSE#,900,15\r\n";
    f.writeLog(log);
    MainScreen* signIn = openSignIn(f);
    signIn->show();
    auto* list = signIn->findChild<QListWidget*>("player_name_list");
    auto* box = signIn->findChild<QLineEdit*>("player_name_textbox");
    auto* ok = signIn->findChild<QPushButton*>("ok_button");
    ASSERT_EQ(list->count(), kPlayers);
    EXPECT_EQ(list->item(0)->text(), "Pupil 0 Example");  // sorted as text: "Pupil 0", "Pupil 1", "Pupil 10", ...
    EXPECT_EQ(list->item(2)->text(), "Pupil 10 Example");

    QTest::keyClicks(box, "pupil 98765 example");
    clickAt(ok);
    ASSERT_EQ(f.context.current(), signIn);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Pupil 98765 Example");
    EXPECT_TRUE(list->visualItemRect(list->currentItem()).intersects(list->viewport()->rect()));  // scrolled to it
    clickAt(ok);
    EXPECT_EQ(f.state.player_name, "Pupil 98765 Example");
    EXPECT_EQ(f.state.games_finished, 1);
    EXPECT_EQ(f.state.game_code, 98765 % 12 + 1);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// Names are cut to 40 characters as they are typed; a longer name already in the log is shown
// cut with an ellipsis in the list and on later screens, and still restores its own games.
TEST(SignInLongNames, TypedNameCutAndLoggedNameElided) {
    {
        ShellFixture f(zentaroProfile());
        MainScreen* signIn = openSignIn(f);
        signIn->show();
        auto* box = signIn->findChild<QLineEdit*>("player_name_textbox");
        EXPECT_EQ(box->maxLength(), 40);
        QTest::keyClicks(box, QString(45, QLatin1Char('a')) + QStringLiteral(" Lee"));
        EXPECT_EQ(box->text(), QString(40, QLatin1Char('a')));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(f.state.player_name, std::string(40, 'a'));
        EXPECT_EQ(f.context.current()->objectName(), "welcome_form");
    }
    ShellFixture f(zentaroProfile());
    const std::string longName = "Annabel" + std::string(4993, 'e') + " Lee";
    f.writeLog("\"" + longName + "\",\"01-01-2020\",-2,#FALSE#,800,15\r\n\"Bob\",\"01-01-2020\",-2,#FALSE#,700,15\r\n");
    MainScreen* signIn = openSignIn(f);
    signIn->show();
    auto* list = signIn->findChild<QListWidget*>("player_name_list");
    ASSERT_EQ(list->count(), 2);
    const QString shown = QString::fromStdString(longName.substr(0, 40)) + QChar(0x2026);
    EXPECT_EQ(list->item(0)->text(), shown);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    clickAt(signIn->findChild<QPushButton*>("ok_button"));
    EXPECT_EQ(f.state.player_name, longName);  // the restore and the next line use the whole name
    EXPECT_EQ(f.state.games_finished, 1);
    EXPECT_EQ(QString::fromStdString(f.state.player_first_name), shown);
    MainScreen* welcome = f.context.current();
    ASSERT_EQ(welcome->objectName(), "welcome_form");
    EXPECT_EQ(welcome->findChild<QLabel*>("welcome_label")->text(), "Welcome, " + shown + "!!!");
}

// A log that is there but cannot be read is told on the sign-in screen and once more in a box
// as the player signs in, before any game; a readable log says nothing of the kind.
TEST(SignInUnreadableLog, ToldBeforeTheGame) {
    const QString told = QStringLiteral(
        "Your old scores cannot be read right now, so the game will start from the beginning and your new scores "
        "may not be saved. Please tell your teacher.");
    enum class Kind { readable, folder, fifo, device_link, no_permission };
    const struct {
        Kind kind;
        const char* what;
    } cases[] = {{Kind::readable, "a readable log"},
                 {Kind::folder, "a folder"},
                 {Kind::fifo, "a FIFO"},
                 {Kind::device_link, "a link to /dev/zero"},
                 {Kind::no_permission, "a file the account may not read"}};
    for (const auto& c : cases) {
        if (c.kind == Kind::no_permission && ::geteuid() == 0) continue;  // root reads it anyway
        SCOPED_TRACE(c.what);
        ShellFixture f(zentaroProfile());
        const QByteArray path = QFile::encodeName(f.logPath());
        switch (c.kind) {
        case Kind::readable: f.writeLog("\"Ann\",\"01-01-2020\",-2,#FALSE#,800,15\r\n"); break;
        case Kind::folder: ASSERT_TRUE(QDir().mkdir(f.logPath())); break;
        case Kind::fifo: ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); break;
        case Kind::device_link: ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); break;
        case Kind::no_permission:
            f.writeLog("\"Ann\",\"01-01-2020\",-2,#FALSE#,800,15\r\n");
            ASSERT_EQ(::chmod(path.constData(), 0), 0);
            break;
        }
        MainScreen* signIn = openSignIn(f);
        signIn->show();
        auto* notice = signIn->findChild<QLabel*>("log_unreadable_label");
        ASSERT_NE(notice, nullptr);
        const bool unreadable = c.kind != Kind::readable;
        EXPECT_EQ(notice->isVisible(), unreadable);
        if (unreadable) {
            EXPECT_EQ(notice->text(), told);
        }
        QTest::keyClicks(signIn->findChild<QLineEdit*>("player_name_textbox"), "Zed");
        clickAt(signIn->findChild<QPushButton*>("ok_button"));
        EXPECT_EQ(f.context.current()->objectName(), "welcome_form");
        if (unreadable) {
            ASSERT_EQ(f.dialogs.shown.size(), 1u);
            EXPECT_EQ(f.dialogs.shown.front().text, told);
        } else {
            EXPECT_TRUE(f.dialogs.shown.empty());
        }
    }
}

// The fixture's folder as the class folder, with this class list in it.
bool useClassList(ShellFixture& f, const char* text) {
    f.context.class_folder = QDir::currentPath().toStdString();
    QFile list(QStringLiteral("class-list.txt"));
    return list.open(QIODevice::WriteOnly) && list.write(text) == static_cast<qint64>(std::strlen(text));
}

// With a class list in the class folder, its pupils come first, each once, so that a pupil
// picks their name; a pupil who played under other names (listed, or the same name with other
// capitals or accents) gets those games back and plays on under the class list's name. Names
// of the log that are no pupil's follow.
TEST(SignInClassList, PupilsFirstAndTheirOtherNamesRestore) {
    ShellFixture f(zentaroProfile());
    ASSERT_TRUE(useClassList(f, "Zo\xC3\xAB Adams\nHarry Evans | Harry E\nBen Ng\n"));
    f.writeLog("\"Harry E\",\"01-01-2020\",2,#FALSE#,700,15\r\n"
               "\"Amy Stray\",\"01-01-2020\",-2,#FALSE#,500,15\r\n"
               "\"harry evans\",\"01-02-2020\",5,#FALSE#,800,20\r\n"
               "\"zoe adams\",\"01-02-2020\",-3,#FALSE#,600,15\r\n"
               "\"harry evans\",\"01-03-2020\",5,#FALSE#,850,25\r\n");
    MainScreen* signIn = openSignIn(f);
    signIn->show();
    auto* list = signIn->findChild<QListWidget*>("player_name_list");
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
    EXPECT_EQ(shown, (QStringList{"Ben Ng", "Harry Evans", QString::fromUtf8("Zo\xC3\xAB Adams"), "Amy Stray"}));

    // Typed without the accent, the pupil is found in the list.
    auto* box = signIn->findChild<QLineEdit*>("player_name_textbox");
    QTest::keyClicks(box, "zoe adams");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QString::fromUtf8("Zo\xC3\xAB Adams"));
    box->clear();

    // Harry picks his name where the list shows it.
    QListWidgetItem* harry = list->item(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(harry).center());
    clickAt(signIn->findChild<QPushButton*>("ok_button"));
    EXPECT_EQ(f.state.player_name, "Harry Evans");
    EXPECT_EQ(f.state.games_finished, 3);  // "Harry E" once, "harry evans" twice
    EXPECT_EQ(f.state.game_code, 5);
    EXPECT_EQ(f.state.hint_delay, 25);
    // The score screen reads the same games: both level-5 games, and none of anyone else's.
    EXPECT_EQ(f.context.log().history(playerGamesMatch(f.state), 5, false), (std::vector<int>{800, 850}));
    EXPECT_TRUE(f.context.log().history(playerGamesMatch(f.state), -2, false).empty());
}

// A pupil who has never played signs in from the class list and starts from the beginning.
TEST(SignInClassList, PupilWithoutGamesStartsAfresh) {
    ShellFixture f(zentaroProfile());
    ASSERT_TRUE(useClassList(f, "Ben Ng\n"));
    f.writeLog("\"Ann\",\"01-01-2020\",5,#FALSE#,700,15\r\n");
    MainScreen* signIn = openSignIn(f);
    signIn->show();
    auto* list = signIn->findChild<QListWidget*>("player_name_list");
    ASSERT_EQ(list->count(), 2);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // the first name, Ben Ng
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(f.state.player_name, "Ben Ng");
    EXPECT_EQ(f.state.games_finished, 0);
    EXPECT_EQ(f.context.current()->objectName(), "welcome_form");
}

// A screen reader reads each box by the prompt written beside it.
TEST(SignInNames, BoxAndListAreNamedByTheirPrompts) {
    ShellFixture f(tovanixProfile());
    SignInScreen screen(f.context);
    EXPECT_EQ(screen.findChild<QLineEdit*>("player_name_textbox")->accessibleName(),
              "First time players, please type your name.  When you're done, click OK.");
    EXPECT_EQ(screen.findChild<QListWidget*>("player_name_list")->accessibleName(),
              "Otherwise, please select your name from the list.");
}

} // namespace
