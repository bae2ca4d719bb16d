#pragma once
#include <QPointer>
#include <QWidget>
#include <QString>

#include <filesystem>
#include <string>
#include <functional>
#include <map>

#include "core/app_state.h"
#include "core/clock.h"
#include "core/profile.h"
#include "core/random.h"
#include "core/sound.h"

namespace zentaro {

struct ScoreChart;

class MainScreen;
class ShellContext;

// What the teacher's class view adds to the shell's screens. The programs (apps/) fill it, so
// the shell itself links no chart or class-window code; what is left unset is left out.
struct ClassViewHooks {
    // The score screen's chart of the player's last games, made in `parent`.
    std::function<QWidget*(const ScoreChart& points, QWidget* parent)> score_chart;
    // The score screen's "Class Results": the class window on this program's results.
    std::function<void(ShellContext&)> open_class_results;
};

// The main screens a program can move to. `game` is the screen of AppState game_code.
enum class ScreenId {
    startup, sign_in, welcome, operation_chooser, score, game,
    puzzle_tutorial, warmup_tutorial, no_solution_explanation, grand_overview,
    // Help windows (openHelp): they open over the current screen and never replace it.
    puzzle_overview, scoring, why_play, tips,
    combat_instructions,  // the two-player game's rules (three- and four-number screens)
};

// Modal questions and notices; tests answer them without a window.
class Dialogs {
public:
    enum class Icon { information, exclamation, question };
    virtual ~Dialogs() = default;
    virtual void message(Icon icon, const QString& title, const QString& text) = 0;
    // Yes/No with "No" the default; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // A folder the user picks, starting at `start`; empty when they cancel (or where no
    // chooser can be shown).
    virtual QString chooseFolder(const QString& title, const QString& start) {
        Q_UNUSED(title);
        Q_UNUSED(start);
        return {};
    }
};

class QtDialogs final : public Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString chooseFolder(const QString& title, const QString& start) override;
};

// Everything a screen needs from the running program, and the moves between main screens.
class ShellContext {
public:
    using Factory = std::function<MainScreen*(ShellContext&)>;
    using HelpFactory = std::function<QWidget*(ShellContext&)>;

    // `profile` is kept worded in the language installed now: build the context after it.
    ShellContext(AppState& state, const ProgramProfile& profile, Clock& clock, Random& random,
                 Sounds& sounds, Dialogs& dialogs);
    ~ShellContext();

    AppState& state;
    const ProgramProfile profile;
    Clock& clock;
    Random& random;
    Sounds& sounds;
    Dialogs& dialogs;

    // Registers how to build a screen; programs add their game screens here. A `game`
    // factory may return nullptr for a game_code whose screen is not part of the program.
    void setFactory(ScreenId id, Factory factory);
    bool canOpen(ScreenId id) const;
    // True when the game screen of `game_code` exists in this program.
    bool canOpenGame(int game_code) const;
    // Set with the `game` factory: which game_codes have a screen.
    std::function<bool(int game_code)> has_game_screen;

    // Closes the current main screen as a move of the program (its leaving flag set) and
    // opens `id` in its place. Returns the new screen, or nullptr when it cannot be built.
    MainScreen* open(ScreenId id);
    // Opens `id` while the current screen stays open behind it (it becomes the current one).
    MainScreen* openOver(ScreenId id);
    MainScreen* current() const;

    // A main screen in front of the current one (a tutorial or the explanation from a Help
    // menu): the screen behind stays as it is, clocks running, but takes no clicks or keys
    // until the new screen goes back to it.
    MainScreen* openInFront(ScreenId id);
    // The screen the current one was opened in front of, or nullptr.
    MainScreen* screenBehind() const;
    // Closes the current screen as a move and makes the screen behind it current again.
    // False (and nothing closed) when there is no such screen any more.
    bool returnToScreenBehind();

    // Help windows: no leaving flag, closing one only closes it. Opening one that is
    // already open brings it to the front instead of opening a second.
    void setHelpFactory(ScreenId id, HelpFactory factory);
    QWidget* openHelp(ScreenId id);

    // Builds the score screen's menus where a program has its own (the Game menu otherwise).
    std::function<void(MainScreen&)> add_score_menus;

    // The score screen's chart and Class Results, from the teacher's class view.
    ClassViewHooks class_view;

    // Ends the program; tests replace it to see that it was asked for.
    std::function<void()> quit;

    // The quit question of the Exit items; `padded` widens the box as sign-in and welcome do.
    bool confirmQuit(bool padded);

    // Results log of this program, in the working directory (or the class folder).
    ResultsLog log() const {
        ResultsLog log = profile.log();
        if (!class_folder.empty()) log.inSharedFolder(class_folder).keepingGamesIn(pending_games_file);
        return log;
    }

    // The class folder this run keeps its log in; empty when the school set none.
    std::filesystem::path class_folder;
    // Where games the class folder could not take are kept (PendingGames); empty without one.
    std::filesystem::path pending_games_file;
    // The language this run speaks ("en", "de", "es" or "pseudo"): what reads a file of words
    // (tovanix's riddles) takes the one of this language.
    std::string language = "en";

private:
    MainScreen* build(ScreenId id);
    std::map<ScreenId, Factory> factories_;
    QPointer<MainScreen> current_;
    QPointer<MainScreen> behind_;
    std::map<ScreenId, HelpFactory> help_factories_;
    std::map<ScreenId, QPointer<QWidget>> help_windows_;
};

// The text of the quit question.
QString quitQuestion(bool padded);

} // namespace zentaro
