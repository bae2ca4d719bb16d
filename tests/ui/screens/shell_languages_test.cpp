// The shared screens in another language: under the pseudo-language every text a player or a
// screen reader meets there comes from the catalogues, and German puts the game's numbers, names
// and ranks into its own sentences.
#include "language_checks.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include "ui/kit/accessibility.h"
#include "ui/screens/game_menus.h"
#include "ui/screens/score_screen.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/screens/welcome_screen.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// A screen with the game screens' menus: Game, Options, Settings, Exit and Help with every
// help entry and Keyboard.
class MenuScreen final : public MainScreen {
public:
    explicit MenuScreen(ShellContext& c) : MainScreen(c, "menu_screen") {
        auto* game = new GameMenus(menuBar(), c, GameMenus::Config{});
        new SettingsMenus(menuBar(), c, SettingsMenus::Config{}, [] {}, [](bool) {});
        game->addExitAndHelp(menuBar());
        setKeyMap(KeyMap{}, game->help_menu, game->about_item);
    }
};

// The language is installed before the context is made: the context words its profile then.
struct Shell {
    explicit Shell(const char* code) : language(code), f(zentaroProfile()) {
        f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });
        f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
        f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
        f.context.setFactory(ScreenId::operation_chooser, [](ShellContext& c) { return new OperationChooser(c); });
        f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
        f.context.setFactory(ScreenId::game, [](ShellContext& c) { return new MenuScreen(c); });
        f.context.has_game_screen = [](int code) { return code >= -5 && code <= 12; };
        // Help screens only so the Help menu lists them all; none is opened.
        for (ScreenId id : {ScreenId::grand_overview, ScreenId::puzzle_overview, ScreenId::puzzle_tutorial,
                            ScreenId::warmup_tutorial, ScreenId::scoring, ScreenId::why_play, ScreenId::tips})
            f.context.setHelpFactory(id, [](ShellContext&) -> QWidget* { return nullptr; });
    }

    // Mary Lou's tenth game after ten of 790 lifts her ten-game average from 790 to 805: the
    // score screen with every box, both rank columns and the promotion notice.
    ScoreScreen* promotedScores() {
        std::string log;
        for (int i = 0; i < 10; ++i) log += "\"Mary Lou\",\"01-01-2020\",3,#FALSE#,790,15\r\n";
        log += "\"Mary Lou\",\"01-01-2020\",3,#FALSE#,940,15\r\n";
        f.writeLog(log);
        f.state.player_name = "Mary Lou";
        f.state.player_first_name = "Mary";
        f.state.game_code = 3;
        f.state.last_game_score = 940;
        auto* s = static_cast<ScoreScreen*>(f.context.open(ScreenId::score));
        s->timer()->stop();
        return s;
    }

    ScopedLanguage language;
    ShellFixture f;
};

// What stays the same in every language on a screen: the keys (the F1 window's left column
// and the menus' Alt letters), and the languages' own names in Settings > Language.
QStringList sameInEveryLanguage(MainScreen* screen) {
    QStringList same{QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Español")};
    for (const KeyMap::Row& row : screen->keyMap().rows()) same << row.keys;
    for (const QAction* item : screen->menuBar()->actions())
        same << QKeySequence::mnemonic(item->text()).toString(QKeySequence::NativeText);
    same.removeAll(QString());
    return same;
}

TEST(ShellInPseudoLanguage, EveryTextComesFromTheCatalogues) {
    const struct {
        const char* what;
        std::function<QWidget*(Shell&)> open;
    } screens[] = {
        {"start-up", [](Shell& s) { return s.f.context.open(ScreenId::startup); }},
        {"sign-in", [](Shell& s) {
             s.f.state.log_unreadable = true;  // its warning line too
             return s.f.context.open(ScreenId::sign_in);
         }},
        {"welcome", [](Shell& s) { return s.f.context.open(ScreenId::welcome); }},
        {"operation chooser", [](Shell& s) {
             s.f.context.open(ScreenId::welcome);
             return s.f.context.open(ScreenId::operation_chooser);
         }},
        {"score screen", [](Shell& s) { return s.promotedScores(); }},
        {"game and settings menus", [](Shell& s) { return s.f.context.open(ScreenId::game); }},
        {"F1 keys window", [](Shell& s) { return s.f.context.open(ScreenId::game)->showKeyMap(); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.what);
        Shell shell("pseudo");
        shell.f.state.player_name = "Mary Lou";
        shell.f.state.player_first_name = "Mary";
        QWidget* window = screen.open(shell);
        ASSERT_NE(window, nullptr);
        QStringList ignore = sameInEveryLanguage(shell.f.context.current());
        ignore << QStringLiteral("Mary Lou") << QStringLiteral("Mary");
        EXPECT_EQ(untranslatedTexts(window, ignore), QStringList());
    }
}

// The F1 window tells in every language that the keys are the same in every language.
TEST(ShellInPseudoLanguage, KeysWindowSaysTheKeysStayTheSame) {
    for (const char* code : {"de", "es"}) {
        SCOPED_TRACE(code);
        Shell shell(code);
        QWidget* keys = shell.f.context.open(ScreenId::game)->showKeyMap();
        ASSERT_NE(keys, nullptr);
        auto* note = keys->findChild<QLabel*>(QStringLiteral("keyboard_map_same_keys"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), std::string(code) == "de" ? QStringLiteral("Die Tasten sind in jeder Sprache gleich.")
                                                          : QStringLiteral("Las teclas son las mismas en todos los idiomas."));
    }
}

// German places the score, the average and the translated ranks where its sentences want them,
// and greets with the program's German name.
TEST(ShellInGerman, ScoresRanksAndNamesInGermanSentences) {
    Shell shell("de");
    ScoreScreen* s = shell.promotedScores();
    ASSERT_TRUE(s->promotionShown());
    const QStringList said = recentAnnouncements(s);
    ASSERT_EQ(said.size(), 2) << said.join('|').toStdString();
    EXPECT_EQ(said[0], QStringLiteral("Dieses Spiel: 940, Rang alter Hase. Deine beste Punktzahl: 940. "
                                      "Durchschnitt deiner letzten 10 Spiele: 805, Rang Spieler."));
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("congratulations_label"))->text(),
              QStringLiteral("Herzlichen Glückwunsch, Mary!!!!"));
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("old_rank_label"))->text(), QStringLiteral("Dein alter Rang war NEULING."));
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("new_rank_label"))->text(), QStringLiteral("Dein neuer Rang ist SPIELER."));
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("your_last_10_game_label"))->text(),
              QStringLiteral("DEINE LETZTEN  10 SPIELE"));
    QStringList ranks;
    for (QLabel* l : s->findChildren<QLabel*>(QStringLiteral("rank_name_label")))
        if (l->property("index").toInt() < 8) ranks << l->text().simplified();
    EXPECT_TRUE(ranks.contains(QStringLiteral("800 LEHRLING"))) << ranks.join('|').toStdString();

    shell.f.closeAll();
    MainScreen* signIn = shell.f.context.open(ScreenId::sign_in);
    EXPECT_EQ(signIn->findChild<QLabel*>(QStringLiteral("welcome_heading_label"))->text(),
              QStringLiteral("Willkommen bei Zentaro - Mathe-Edition"));
    EXPECT_EQ(signIn->windowTitle(), QStringLiteral("Zentaro - Mathe-Edition"));
}

} // namespace
