/*
 * Builds the Game menu and the Exit and Help entries on a screen's menu bar, and sends each choice
 * through the shared ShellContext. A level or warm-up action writes its game code into the
 * context's AppState, then chooseLevel or chooseWarmup opens a first-time tutorial or explanation
 * screen, or else the game screen. Help entries open their screens without changing the game code,
 * except for the warm-up lessons, which swap it only while the lesson opens. Each action's enabled
 * state comes from the context when the action is made.
 */
#include "game_menus.h"

#include "ui/screens/shell_context.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zentaro {

void routeToLevel(ShellContext& c) {
    AppState& s = c.state;
    // puzzle_instructions_seen is not set here, so this gate opens the tutorial on every level
    // choice until it is set. Returning here also skips setting trial_seconds.
    if (!s.puzzle_instructions_seen && c.canOpen(ScreenId::puzzle_tutorial)) {
        c.open(ScreenId::puzzle_tutorial);
        return;
    }
    s.trial_seconds = trialSecondsForGameCode(s.game_code);
    // no_solution_explained is one flag for all levels, so only the first chosen level with
    // unsolvable problems shows the explanation; it is set before the screen opens.
    if (levelHasUnsolvableProblems(s.game_code) && !s.no_solution_explained &&
        c.canOpen(ScreenId::no_solution_explanation)) {
        s.no_solution_explained = true;
        c.open(ScreenId::no_solution_explanation);
        return;
    }
    c.open(ScreenId::game);
}

GameMenus::GameMenus(QMenuBar* bar, ShellContext& context, Config config)
    : QObject(bar), context_(context), tips_caption_(config.tips_caption) {
    game_menu = bar->addMenu(tr("&Game"));
    game_menu->setObjectName("game_menu");
    QMenu* puzzles = game_menu->addMenu(tr("&Puzzle Game"));
    const QString sizes[] = {tr("&Three Number Game"), tr("&Four Number Game"), tr("F&ive Number Game")};
    for (int m = 0; m < 3; ++m) {
        size_menus[static_cast<std::size_t>(m)] = puzzles->addMenu(sizes[m]);
        for (int level = 1; level <= 4; ++level) {
            // Codes run 1..12: Three Number Level 1 is 0*4+1 = 1, Four Number Level 1 is 5, Five
            // Number Level 4 is 2*4+4 = 12, stored at level_items[code-1].
            const int code = m * 4 + level;
            QAction* a = size_menus[static_cast<std::size_t>(m)]->addAction(tr("Level &%1").arg(level));
            a->setObjectName("level_item");
            a->setProperty("game_code", code);
            a->setCheckable(true);
            // Enabled once here from canOpenGame; nothing in this class updates it later.
            a->setEnabled(context.canOpenGame(code));
            level_items[static_cast<std::size_t>(code - 1)] = a;
            connect(a, &QAction::triggered, this, [this, code] { chooseLevel(code); });
        }
    }

    QMenu* basic = game_menu->addMenu(tr("&Basic Warm-up Game"));
    const QString operations[] = {tr("Addition"), config.subtraction_caption, tr("Multiplication"), tr("Division")};
    for (int i = 0; i < 4; ++i) {
        QAction* a = basic->addAction(operations[i]);
        a->setObjectName("basic_warmup_item");
        a->setProperty("index", i);
        // Basic warm-ups use codes -2..-5 (Addition i=0 gives -2, Division i=3 gives -5),
        // intermediate -1 and advanced 0, so warm-up codes are at most 0 and puzzle levels at
        // least 1.
        a->setEnabled(context.canOpenGame(-i - 2));
        basic_items[static_cast<std::size_t>(i)] = a;
        // No tutorial flag and no click, so a basic warm-up always goes straight to the game
        // screen.
        connect(a, &QAction::triggered, this, [this, i] { chooseWarmup(-i - 2, nullptr, false); });
    }
    intermediate_item = game_menu->addAction(config.intermediate_caption);
    intermediate_item->setObjectName("intermediate_warmup_item");
    intermediate_item->setEnabled(context.canOpenGame(-1));
    // A pointer into the shared state lets chooseWarmup mark the tutorial as seen.
    connect(intermediate_item, &QAction::triggered, this,
            [this] { chooseWarmup(-1, &context_.state.intermediate_tutorial_seen, true); });
    advanced_item = game_menu->addAction(config.advanced_caption);
    advanced_item->setObjectName("advanced_warmup_item");
    advanced_item->setEnabled(context.canOpenGame(0));
    // Copied out because `config` is gone once the constructor returns.
    const bool click = config.advanced_plays_click;
    connect(advanced_item, &QAction::triggered, this,
            [this, click] { chooseWarmup(0, &context_.state.advanced_tutorial_seen, click); });
}

void GameMenus::addExitAndHelp(QMenuBar* bar) {
    exit_item = bar->addAction(tr("&Exit"));
    exit_item->setObjectName("exit_item");
    connect(exit_item, &QAction::triggered, this, [this] { context_.confirmQuit(false); });
    help_menu = bar->addMenu(tr("&Help"));
    help_menu->setObjectName("help_menu");
    addHelpScreens();
    about_item = help_menu->addAction(QString::fromStdString(context_.profile.about_title));
    about_item->setObjectName("about_item");
    connect(about_item, &QAction::triggered, this, [this] {
        context_.dialogs.message(Dialogs::Icon::information, QString::fromStdString(context_.profile.about_title),
                                 QString::fromStdString(context_.profile.about_text));
    });
}

void GameMenus::addHelpScreens() {
    ShellContext& c = context_;
    // Without a grand overview screen none of the entries below are added, and all their pointers
    // stay null.
    if (!c.canOpen(ScreenId::grand_overview)) return;  // a program whose help lives elsewhere
    // An entry whose screen cannot open is still added, only disabled.
    auto item = [this, &c](QMenu* menu, const QString& caption, const char* name, ScreenId id) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(c.canOpen(id));
        return a;
    };
    // Most entries open through openHelp; the puzzle and warm-up instructions use openInFront
    // instead.
    auto helpWindow = [this](QAction* a, ScreenId id) {
        connect(a, &QAction::triggered, this, [this, id] { context_.openHelp(id); });
    };

    QMenu* overview = help_menu->addMenu(tr("&Overview"));
    overview->setObjectName("overview_menu");
    grand_overview_item = item(overview, tr("Grand Overview"), "grand_overview_item", ScreenId::grand_overview);
    helpWindow(grand_overview_item, ScreenId::grand_overview);
    puzzle_overview_item =
        item(overview, tr("Puzzle Game Overview"), "puzzle_overview_item", ScreenId::puzzle_overview);
    helpWindow(puzzle_overview_item, ScreenId::puzzle_overview);

    QMenu* instructions = help_menu->addMenu(tr("&Instructions"));
    instructions->setObjectName("instructions_menu");
    puzzle_instructions_item =
        item(instructions, tr("Puzzle Game"), "puzzle_instructions_item", ScreenId::puzzle_tutorial);
    connect(puzzle_instructions_item, &QAction::triggered, this,
            [this] { context_.openInFront(ScreenId::puzzle_tutorial); });
    const QString warmups[] = {tr("Intermediate Multiple Choice Warm-up Game"), tr("Advanced Multiple Choice Warm-up Game")};
    for (int j = 0; j < 2; ++j) {
        QAction* a = item(instructions, warmups[j], "warmup_instructions_item", ScreenId::warmup_tutorial);
        a->setProperty("index", j);
        warmup_instructions_items[static_cast<std::size_t>(j)] = a;
        // The lesson opens in front of the game, which goes on unharmed behind it: the
        // tutorial takes its variant from game_code, which the game underneath keeps until
        // "Play!!!" or "Skip" starts the warm-up in its place.
        connect(a, &QAction::triggered, this, [this, j] {
            const int previous = context_.state.game_code;
            // j=0 gives -1 (intermediate) and j=1 gives 0 (advanced), the same codes the warm-up
            // entries of the Game menu pass.
            context_.state.game_code = j - 1;
            context_.openInFront(ScreenId::warmup_tutorial);
            context_.state.game_code = previous;
        });
    }

    scoring_item = item(help_menu, tr("Scoring"), "scoring_item", ScreenId::scoring);
    helpWindow(scoring_item, ScreenId::scoring);
    why_play_item = item(help_menu, tr("Why Play?"), "why_play_item", ScreenId::why_play);
    helpWindow(why_play_item, ScreenId::why_play);
    tips_item = item(help_menu, tips_caption_, "tips_item", ScreenId::tips);
    helpWindow(tips_item, ScreenId::tips);
}

void GameMenus::chooseLevel(int game_code) {
    // Cleared on any level choice, before routing.
    context_.state.level_menu_untouched = false;
    context_.state.game_code = game_code;
    routeToLevel(context_);
}

void GameMenus::chooseWarmup(int game_code, bool* tutorial_seen, bool click) {
    AppState& s = context_.state;
    // The click plays before the state changes or a screen opens.
    if (click) context_.sounds.play(Cue::click);
    s.game_code = game_code;
    // Reset to 0 on every warm-up choice.
    s.problem_number = 0;
    // The flag is set before the tutorial opens, so it shows once per flag; when the tutorial
    // screen cannot open the flag stays false and the game opens.
    if (tutorial_seen && !*tutorial_seen && context_.canOpen(ScreenId::warmup_tutorial)) {
        *tutorial_seen = true;
        context_.open(ScreenId::warmup_tutorial);
        return;
    }
    context_.open(ScreenId::game);
}

} // namespace zentaro
