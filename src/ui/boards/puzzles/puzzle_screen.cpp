/*
 * Builds one puzzle screen and readies it for its first game. The constructor's order matters: the
 * board view is built, the menus are made, every control is wired to its click handler, and
 * runLoadSequence then makes the game and the views that draw it. Only after that is PuzzleKeys
 * made, since it takes the game's steps, and the two timers are made and started last. The load
 * sequence's numbered steps set the menus' check marks and enabled items, the kind of game, the
 * captions, the window's fixed size and a hidden board that the start button reveals. playSounds
 * plays each sound event the game returns.
 */
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "play/flask_widget.h"
#include "ui/kit/trail_overlay.h"
#include "games/puzzles/scoring.h"
#include "ui/screens/game_menus.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/status_bar.h"
#include "ui/kit/pictures.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/shell_context.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
} // namespace

// ---------------------------------------------------------------------------------------
// Building the board

PuzzleScreen::PuzzleScreen(ShellContext& context)
    : MainScreen(context, puzzleScreenTable(screenOf(context.state.game_code)).object_name),
      table_(puzzleScreenTable(screenOf(context.state.game_code))),
      controller_(context, *this),
      view_(table_),
      level_(levelInScreen(context.state.game_code)) {
    // No maximize button, since step 11 of the load sequence fixes the window's size.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    view_.build(this, FlaskPresentation(flaskGeometryOf(table_.screen)));
    setCentralWidget(view_.board);
    buildMenus();
    connectControls();
    // Must come before PuzzleKeys is made: game_ is null until the load sequence creates it.
    runLoadSequence();
    // The hooks call back into this screen, so the keys ask about and start a two-player game
    // through the same methods the screen uses.
    keys_ = new PuzzleKeys(*this, view_, table_, game_->steps(),
                           {.combat_game = [this] { return combatGame(); },
                            .buzz = [this](CombatPlayer player) { combatKey(player); }});
    // The keys' Help entry goes before the About item.
    keys_->install(game_menus_->help_menu, game_menus_->about_item);

    // Both intervals come from the screen's table; the object names let the clocks be found by
    // name.
    fast_timer_ = new QTimer(this);
    fast_timer_->setObjectName("Timer1");
    fast_timer_->setInterval(table_.fast_ms);
    connect(fast_timer_, &QTimer::timeout, this, &PuzzleScreen::onFastTick);
    slow_timer_ = new QTimer(this);
    slow_timer_->setObjectName("Timer2");
    slow_timer_->setInterval(table_.slow_ms);
    connect(slow_timer_, &QTimer::timeout, this, &PuzzleScreen::onSlowTick);
    fast_timer_->start();
    slow_timer_->start();
}

void PuzzleScreen::buildMenus() {
    ShellContext& c = context();
    GameMenus::Config gameConfig;
    if (table_.screen == Screen::threeDM) {
        gameConfig.intermediate_caption = PuzzleBoardTexts::tr("Intermediate Warmup Game");
        gameConfig.advanced_caption = PuzzleBoardTexts::tr("Advanced Warmup Game");
    }
    // Every screen but threeD4 has the Advanced item act as a click.
    gameConfig.advanced_plays_click = table_.screen != Screen::threeD4;
    if (table_.screen == Screen::threeDM) gameConfig.tips_caption = PuzzleBoardTexts::tr("Game Tips");
    if (table_.screen == Screen::threeD4)
        gameConfig.tips_caption = PuzzleBoardTexts::tr("Puzzle Game Tips and Strategies");
    game_menus_ = new GameMenus(menuBar(), c, gameConfig);

    SettingsMenus::Config settingsConfig;
    settingsConfig.time_trial_caption = puzzleText(table_.time_trial_caption);
    settingsConfig.combat_item = table_.combat_item;
    settings_menus_ = new SettingsMenus(menuBar(), c, settingsConfig, [this] { reopen(); },
                                        [this](bool on) { setFlaskShown(on); });
    // A new delay counts from the game's next offer on; the game is made after the menus.
    connect(settings_menus_, &SettingsMenus::hintDelayChanged, this, [this](int seconds) {
        // The menus exist before runLoadSequence makes game_, so a change arriving earlier must
        // not reach a null game.
        if (game_) game_->setHintDelay(seconds);
    });

    game_menus_->addExitAndHelp(menuBar());
    if (table_.combat_item) addCombatHelpItem();
    // Shown only on screens with a claim button and when the context can open that screen; usable
    // from level 3 up.
    if (table_.claim_button && c.canOpen(ScreenId::no_solution_explanation)) {
        if (QMenu* help = game_menus_->help_menu) {
            QAction* item = new QAction(PuzzleBoardTexts::tr("No Solution Explanation"), help);
            item->setObjectName("no_solution_explanation_item");
            help->insertAction(game_menus_->about_item, item);
            item->setEnabled(level_ >= 3);
            connect(item, &QAction::triggered, this,
                    [this] { context().openInFront(ScreenId::no_solution_explanation); });
        }
    }
}

void PuzzleScreen::connectControls() {
    for (int s = 0; s < view_.sourceCount(); ++s) {
        Source& src = view_.sources[static_cast<std::size_t>(s)];
        // Each lambda captures its own source index s by value, so every source reports itself to
        // the shared handlers.
        connect(src.label, &ClickLabel::clicked, this, [this, s] { onSourceClicked(s); });
        connect(src.label, &ClickLabel::pressed, this, [this, s] { onSourcePressed(s); });
        // Leaving a source hides its yellow highlight, where that source has one.
        connect(src.label, &ClickLabel::leftArea, this, [this, s] {
            if (view_.sources[static_cast<std::size_t>(s)].yellow) view_.sources[static_cast<std::size_t>(s)].yellow->hide();
        });
        // On threeDS a used source lies behind a cover that takes its clicks and does nothing.
        if (src.click_cover) connect(src.click_cover, &ClickLabel::clicked, this, [] {});
    }
    // Rows are numbered from 1. Every row gets its two covers wired, but only rows up to
    // steps_entered get operation labels and an error image.
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        connect(row.first_cover, &ClickLabel::clicked, this, [this, k] { onCoverClicked(k, false); });
        connect(row.second_cover, &ClickLabel::clicked, this, [this, k] { onCoverClicked(k, true); });
        if (k > table_.steps_entered) continue;
        for (int op = 0; op < 4; ++op) {
            ClickLabel* l = row.operation_labels[static_cast<std::size_t>(op)];
            // Operations are passed as 1 to 4, not as the 0-based index.
            connect(l, &ClickLabel::clicked, this, [this, k, op] { onOperationClicked(k, op + 1); });
            connect(l, &ClickLabel::pressed, this, [this, l] {
                // One shared highlight is framed around the pressed label: 4 px left, 2 px up and
                // 6 px larger each way, so a 30 by 20 label at (100, 50) gets (96, 48, 36, 26).
                view_.operation_yellow->setGeometry(l->x() - 4, l->y() - 2, l->width() + 6, l->height() + 6);
                view_.operation_yellow->show();
                view_.operation_yellow->raise();
            });
            connect(l, &ClickLabel::leftArea, view_.operation_yellow, &QWidget::hide);
        }
        connect(row.error_image, &ClickLabel::clicked, this, [this, k] { onErrorClicked(k); });
        // Pressing the error image shows its dark version; leaving the area hides it again.
        connect(row.error_image, &ClickLabel::pressed, row.error_dark, &QWidget::show);
        connect(row.error_image, &ClickLabel::leftArea, row.error_dark, &QWidget::hide);
    }
    connect(view_.start, &QAbstractButton::clicked, this, &PuzzleScreen::onStartClicked);
    connect(view_.erase, &QAbstractButton::clicked, this, &PuzzleScreen::onEraseClicked);
    connect(view_.first_hint, &QAbstractButton::clicked, this, [this] { onHintClicked(1); });
    // Optional buttons are wired only when this screen's view has them.
    if (view_.second_hint) connect(view_.second_hint, &QAbstractButton::clicked, this, [this] { onHintClicked(2); });
    if (view_.replay) connect(view_.replay, &QAbstractButton::clicked, this, &PuzzleScreen::onReplayClicked);
    if (view_.claim) connect(view_.claim, &QAbstractButton::clicked, this, &PuzzleScreen::onClaimClicked);
    connect(view_.combat_panel->skipButton(), &QPushButton::clicked, this, &PuzzleScreen::combatSkip);
    // The players' labels only beep when clicked (threeDM); on threeD4 they do nothing.
    for (ClickLabel* l : view_.combat_panel->labels()) {
        connect(l, &ClickLabel::clicked, this, [this] {
            if (table_.screen == Screen::threeDM) controller_.beep();
        });
    }
}

// ---------------------------------------------------------------------------------------
// The load sequence

void PuzzleScreen::runLoadSequence() {
    ShellContext& c = context();
    AppState& s = c.state;
    // A two-player game needs both a screen with the combat item and the state's combat flag.
    const bool combat = table_.combat_item && s.combat_game;

    // 1. Leaving flag clear (a fresh MainScreen); the flask.
    view_.bottle->setVisible(s.flask_graphics_on);

    // 2. The level check mark of this screen's number count.
    if (table_.screen != Screen::threeDS) {
        // threeDM's level items are 0 to 3 and the others' are 4 to 7; only level_ - 1 is checked,
        // so threeD4 at level 2 checks item 5.
        const int base = table_.screen == Screen::threeDM ? 0 : 4;
        for (int l = 0; l < 4; ++l) game_menus_->level_items[static_cast<std::size_t>(base + l)]->setChecked(l == level_ - 1);
    }

    // 3. The kind of game.
    if (combat) {
        // In a two-player game the size menu and every level item are disabled, and the hint label
        // moves to y 138.
        game_menus_->size_menus[2]->setEnabled(false);
        for (QAction* a : game_menus_->basic_items) a->setEnabled(false);
        game_menus_->intermediate_item->setEnabled(false);
        game_menus_->advanced_item->setEnabled(false);
        view_.hint_label->move(view_.hint_label->x(), 138);
        if (table_.screen == Screen::threeDM) view_.rows[0].error_label->move(64, view_.rows[0].error_label->y());
        holdHintsForCombat(s);
    } else {
        restoreHintsAfterCombat(s);
        // Outside combat, on every screen but threeDS and when no time trial is set, the game
        // becomes the ten-problem kind.
        if (table_.screen != Screen::threeDS && !s.time_trial) chooseGameKind(s, GameKind::ten_problem);
    }

    // A new game: the combat limits (8, 40 and 15 seconds), both scores 0.
    s.problem_number = 0;
    // The game is made from the state after problem_number was reset to 0.
    game_ = std::make_unique<PuzzleGame>(PuzzleSetup::fromState(s), c.random, c.clock);
    // These views hold the game by reference; declared after game_ in the class, they are
    // destroyed before it. The end view takes the other three as parts, so it is made last.
    combat_view_ = std::make_unique<PuzzleCombatView>(view_, table_, *game_);
    steps_view_ = std::make_unique<PuzzleStepsView>(view_, table_, *game_);
    status_ = std::make_unique<PuzzleStatusBar>(view_.bar, table_, s, *game_, [this] { return combatGame(); });
    end_view_ = std::make_unique<PuzzleEndView>(view_, table_, *game_, c, controller_,
                                                 PuzzleEndView::Parts{*status_, *steps_view_, *combat_view_});

    // 4. Combat controls in place, both scores 0.
    view_.combat_panel->place();
    combat_view_->showScores();

    // 5. The time-trial suggestion, once.
    if (!s.time_trial_played && s.games_finished == 3) {
        // Shown only when no time trial was played and exactly three games are finished; raising
        // the count to 4 keeps it from showing again.
        c.dialogs.message(
            Dialogs::Icon::information, PuzzleBoardTexts::tr("Try the time-trial game."),
            PuzzleBoardTexts::tr("You haven't tried playing the time-trial game yet.  Many players find that "
                                 "game more exciting than the ten-problem game.  To play the time trial "
                                 "game, go to 'Options' on the menu bar."));
        ++s.games_finished;
    }

    // 6. Greetings.
    view_.overlays.greet(s.player_first_name);

    // 7. Covers and pictures were placed when the board was built.
    // 8. Settings check marks.
    settings_menus_->syncFromState();

    // 9. Window caption.
    const QString game = puzzleText(table_.title_part);
    setWindowTitle(
        combat
            ? PuzzleBoardTexts::tr("Zentaro - Math Edition / %1 /  Players P and Q Playing").arg(game)
            : PuzzleBoardTexts::tr("Zentaro - Math Edition / %1 / %2 Playing").arg(game, fromStd(s.player_first_name)));

    // 10.
    s.score_screen_current = false;

    // 11. Fixed size, centred.
    setFixedSize(table_.board.width(), table_.board.height() + menuBar()->sizeHint().height());
    // Centred once the size is fixed; the height adds the menu bar, so the board keeps its full
    // table height below it.
    centreOnDisplay();

    // 12. The new game was made with the combat limits above.

    // 13. Status bar.
    view_.bar.game_level->setText(fromStd(levelCaption(level_)));
    // Every status field starts blank; in combat the scores and the time-bonus field are shown
    // instead of cleared.
    view_.bar.problem_number->clear();
    view_.bar.average_score->clear();
    view_.bar.score->clear();
    if (combat) {
        combat_view_->showScores();
        view_.bar.time_bonus->show();
    } else {
        view_.bar.total_game_score->clear();
        view_.bar.time_bonus->clear();
    }

    // 14. The start button; Erase takes its place during a problem.
    view_.erase->move(view_.start->pos());
    // Erase sits on the start button's spot, hidden, so the two buttons take turns in one place.
    view_.showButton(view_.erase, false);

    // 15. The flask squares start from their first places (the presentation keeps them).
    // 16. Hand pointers on everything clickable; the board is hidden until a problem is made.
    for (int src = 0; src < view_.sourceCount(); ++src) {
        // Each source gets a hand pointer, while its label, background and cover stay hidden until
        // a problem is made.
        view_.setSourcePointer(src, Pointer::hand);
        view_.sources[static_cast<std::size_t>(src)].label->hide();
        view_.sources[static_cast<std::size_t>(src)].background->hide();
        view_.sources[static_cast<std::size_t>(src)].cover->hide();
    }
    view_.hideTargetAndSteps();
    view_.equal_sign_blue->hide();
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        for (ClickLabel* l : row.operation_labels)
            if (l) setPointer(l, Pointer::hand);
        // Covers show the no-drop pointer.
        for (ClickLabel* cover : {row.first_cover, row.second_cover}) setPointer(cover, Pointer::no_drop);
        // Only rows that have an error image get its pointer set and its parts hidden.
        if (row.error_image) {
            setPointer(row.error_image, Pointer::hand);
            row.error_label->hide();
            row.error_image->hide();
            row.error_dark->hide();
        }
    }
    // Buttons this screen lacks are null and skipped.
    for (GameButton* b : {view_.start, view_.erase, view_.first_hint, view_.second_hint, view_.replay, view_.claim})
        if (b) setPointer(b, Pointer::hand);
    for (GameButton* b : {view_.first_hint, view_.second_hint, view_.replay, view_.claim}) view_.showButton(b, false);
    view_.hint_label->hide();
    if (view_.second_hint_label) view_.second_hint_label->hide();
    // Only the start button, captioned "start", is on view when loading ends.
    view_.showButton(view_.start, true);
    view_.setStartCaption(PuzzleBoardTexts::tr("start"));
}

PuzzleScreen::~PuzzleScreen() = default;

// ---------------------------------------------------------------------------------------
// Small helpers

void PuzzleScreen::playSounds(const PuzzleEvents& events) {
    // Only sound events are played here; every other event kind is ignored.
    for (const PuzzleEvent& e : events)
        if (e.kind == PuzzleEventKind::sound) context().sounds.play(e.cue);
}

} // namespace zentaro
