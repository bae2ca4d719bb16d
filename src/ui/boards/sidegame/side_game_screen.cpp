#include "side_game_screen.h"

#include "play/flask_widget.h"
#include "ui/kit/accessibility.h"
#include "core/captions.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/game_button.h"
#include "core/game_record_writer.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace zentaro {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The time trial's clock caption: "Time Left" and the seconds in the sign slot.
QString timeLeftText(int seconds) {
    return QCoreApplication::translate("zentaro::SideGameScreen", "Time Left%1").arg(qs(signSlot(seconds)));
}

} // namespace

QString gameTypeName(const AppState& state) {
    return QCoreApplication::translate("zentaro::SideGameScreen", state.game_type_name.c_str());
}

SideGameScreen::SideGameScreen(ShellContext& context, const char* objectName, SideGameSetup setup,
                               SideBoard& board)
    : MainScreen(context, objectName),
      setup_(std::move(setup)),
      side_board_(board),
      game_(rulesFor(context.state)),
      controller_(context, *this) {
    board_ = new QWidget(this);
    board_->setObjectName("board");
    // The board holds the keys while nothing can be pressed; a ring around all of it would
    // only draw a stray line under the menu bar.
    FocusRing::drawNoneAround(board_);
    setCentralWidget(board_);
    setGradientBackground(board_, QColor(150, 220, 255), QColor(60, 140, 230), setup_.board_size.height());
    reveal_.flask_step = setup_.flask_step;
    context.state.trial_seconds = setup_.trial_seconds;
    setRaiseAboveCentre(context.profile.raise_above_centre);
    buildCommonControls();
}

SideGameScreen::~SideGameScreen() = default;

void SideGameScreen::buildCommonControls() {
    controller_.placeFlask(setup_.flask, setup_.flask_step, board_, QPoint(38, 168));
    controller_.flaskWidget()->setAttribute(Qt::WA_TransparentForMouseEvents);

    instruction_label = makeLabel(board_, "instruction_label", QString(), QRect(14, 6, 652, 34), arialFont(12, true),
                                  QColor(120, 0, 0), Qt::AlignCenter);
    instruction_label->setWordWrap(true);
    instruction_label->hide();

    correct_image = new QLabel(board_);
    correct_image->setObjectName("correct_image");
    correct_image->setGeometry(540, 200, 90, 90);
    correct_image->setPixmap(side_pictures::correct(QSize(90, 90)));
    correct_image->setAccessibleName(tr("Correct!"));
    correct_image->hide();

    start_button_.build(board_, this, [this] { onStartClicked(); });

    combat_panel_.build(board_, this);
    connect(combat_panel_.skip_problem_command, &QPushButton::clicked, this, [this] { combat_flow_.skip(); });
    status_bar_.build(board_, setup_.board_size);

    // The game-over panel lies over the flask.
    chalk_board = makeFrame(board_, "chalk_board", QRect(6, 187, 440, 200),
                            QStringLiteral("background: rgb(30,70,45); border: 8px solid rgb(150,90,30);"
                                           " border-radius: 8px;"));
    advanced_game_over_label = makeLabel(chalk_board, "advanced_game_over_label", tr("Game Over "),
                                         QRect(10, 30, 420, 60), timesFont(34, true, true), QColor(255, 255, 255),
                                         Qt::AlignCenter);
    advanced_well_done_label = makeLabel(chalk_board, "advanced_well_done_label", QString(), QRect(10, 100, 420, 60),
                                         timesFont(24, true, true), QColor(255, 240, 120), Qt::AlignCenter);
    // Its words come with the verdict on the results file when the game ends.
    score_not_saved_label = makeLabel(chalk_board, "score_not_saved_label", QString(),
                                      QRect(16, 156, 408, 36), arialFont(10, true), QColor(255, 160, 160),
                                      Qt::AlignCenter);
    score_not_saved_label->setWordWrap(true);
    score_not_saved_label->hide();
    chalk_board->hide();

    fast_timer_ = new QTimer(this);
    fast_timer_->setObjectName("Timer1");
    fast_timer_->setInterval(setup_.fast_interval_ms);
    connect(fast_timer_, &QTimer::timeout, this, &SideGameScreen::onFastTick);
    slow_timer_ = new QTimer(this);
    slow_timer_->setObjectName("Timer2");
    slow_timer_->setInterval(setup_.slow_interval_ms);
    connect(slow_timer_, &QTimer::timeout, this, &SideGameScreen::onSlowTick);
}

bool SideGameScreen::isCombat() const { return context().state.combat_game; }

double SideGameScreen::now() const { return context().clock.secondsSinceMidnight(); }

double SideGameScreen::sinceAnswerable() const { return game_.sinceAnswerable(now()); }

SideGameRules SideGameScreen::rulesFor(const AppState& s) const {
    SideGameRules rules;
    rules.kind = s.combat_game ? GameKind::combat : s.time_trial ? GameKind::time_trial : GameKind::ten_problem;
    rules.bonus = setup_.bonus;
    rules.trial_seconds = setup_.trial_seconds;
    rules.combat = setup_.combat;
    rules.buzz_during_reveal = !setup_.buzz_only_after_reveal;
    return rules;
}

void SideGameScreen::finishLoad() {
    AppState& s = context().state;
    // Offered once, to a player who has finished three games and never tried a time trial.
    if (!s.time_trial_played && s.games_finished == 3) {
        context().dialogs.message(
            Dialogs::Icon::information, tr("Try the time-trial game."),
            tr("You haven't tried playing the time-trial game yet.  Many players find that game more "
               "exciting than the ten-problem game.  To play the time trial game, go to 'Options' on "
               "the menu bar."));
        ++s.games_finished;
    }
    for (QLabel* l : {status_bar_.total_game_score_label, status_bar_.average_score_label, status_bar_.score_label, status_bar_.Problem_number_label}) l->hide();
    reveal_ = RevealState{};
    reveal_.flask_step = setup_.flask_step;
    s.trial_seconds = setup_.trial_seconds;
    advanced_well_done_label->setText(tr("Well Done, %1!!!").arg(qs(s.player_first_name)));
    // Kept in English (the results log takes it); titles show gameTypeName().
    if (s.combat_game) s.game_type_name = QT_TRANSLATE_NOOP("zentaro::SideGameScreen", "Combat Game");
    else if (s.time_trial) s.game_type_name = QT_TRANSLATE_NOOP("zentaro::SideGameScreen", "Time Trial Game");
    else {
        s.ten_problem_game = true;
        s.game_type_name = QT_TRANSLATE_NOOP("zentaro::SideGameScreen", "Ten Problem Game");
    }
    game_ = SideGame(rulesFor(s));
    if (menus_.settings()) menus_.settings()->syncFromState();
    setWindowTitle(side_board_.screenTitle());
    if (s.combat_game) {
        status_bar_.total_game_score_label->setText(tr("P's Score  %1").arg(0));
        status_bar_.total_game_score_label->show();
        status_bar_.time_bonus->setText(tr("Q's Score  %1").arg(0));
        status_bar_.time_bonus->show();
    } else {
        status_bar_.total_game_score_label->clear();
        status_bar_.time_bonus->clear();
    }
    controller_.flaskWidget()->setVisible(s.flask_graphics_on);
    installInput();
    // Tab order in reading order: before, the answer controls, after, "Skip Problem", start.
    keys_.setReadingOrder(side_board_.readingBefore() + side_board_.answerControls() + side_board_.readingAfter() +
                          QList<QWidget*>{combat_panel_.skip_problem_command, start_button_.start_image});
    // The answer check boxes' keys pass here first (their Enter is decided by the table).
    for (QWidget* w : side_board_.answerControls())
        if (qobject_cast<QCheckBox*>(w)) w->installEventFilter(this);
    start_button_.start_image->setFocus();
    // The menus are in place now, so the menu bar's height is known.
    setFixedSize(setup_.board_size.width(), setup_.board_size.height() + menuBar()->sizeHint().height());
    fast_timer_->start();
    slow_timer_->start();
}

void SideGameScreen::reopen() { context().open(ScreenId::game); }

void SideGameScreen::onStartClicked() {
    if (!start_button_.shown()) return;
    if (game_.over() && game_.combatGame()) {
        // A new combat game starts its first problem without another click.
        MainScreen* fresh = context().open(ScreenId::game);
        if (auto* screen = qobject_cast<SideGameScreen*>(fresh)) screen->startProblem();
        return;
    }
    startProblem();
}

void SideGameScreen::startProblem() {
    AppState& s = context().state;
    const bool more = !happened(game_.start(), SideEventKind::no_more_problems);
    combat_panel_.show(false);
    combat_panel_.skip_problem_command->hide();
    combat_panel_.setGrey(CombatPlayer::p, false);
    combat_panel_.setGrey(CombatPlayer::q, false);
    key_preview_ = false;
    side_board_.resetProblem();
    controller_.cue(Cue::click);
    correct_image->hide();
    instruction_label->hide();
    instruction_label->setStyleSheet(QString());

    const int index = game_.problemIndex();
    if (s.time_trial) {
        if (index == 1) status_bar_.Problem_number_label->clear();
    } else if (s.combat_game) {
        status_bar_.Problem_number_label->setText(tr("Problem %1").arg(qs(signSlot(index))));
    } else {
        status_bar_.Problem_number_label->setText(tr("Problem %1 of 10").arg(qs(signSlot(index))));
    }
    status_bar_.Problem_number_label->show();
    // Nothing to press until the problem can be answered; the keys wait on the board.
    board_->setFocus();
    start_button_.hide();
    if (!s.combat_game) status_bar_.time_bonus->setText(tr("Time Bonus %1").arg(25));
    if (s.combat_game && !setup_.buzz_only_after_reveal) {
        key_preview_ = true;
        // From the start the top line says that either player may buzz.
        showInstruction(combat_flow_.waitingInstruction());
    }
    setWindowPointer(Pointer::hourglass);
    reveal_.flask_step = setup_.flask_step;
    reveal_.squares_popped = 0;

    if (!more) {
        if (s.time_trial) status_bar_.Problem_number_label->setText(timeLeftText(0));
        leaveForScores();
        return;
    }
    side_board_.drawProblem();
    chalk_board->hide();
    side_board_.startReveal();
}

void SideGameScreen::startFlask(int pops) {
    controller_.startFlask(pops, now(), context().state.flask_graphics_on);
}


void SideGameScreen::finishReveal() {
    AppState& s = context().state;
    const bool answering = game_.combat().answering();
    if (!answering) {
        // A refusal during the reveal left its yellow back: the standing line has none.
        instruction_label->setStyleSheet(QString());
        instruction_label->setText(tr("Please click on the correct answer."));
    }
    if (s.combat_game) {
        for (QLabel* l : {combat_panel_.p_player_label, combat_panel_.q_player_label, combat_panel_.p_player_score_label, combat_panel_.q_player_score_label}) l->show();
        if (!answering) {
            combat_panel_.p_combat_instructions_label->show();
            combat_panel_.q_combat_instructions_label->show();
        }
        combat_panel_.skip_problem_command->show();
        // A player who buzzed during the reveal is answering; the skip waits until then.
        combat_panel_.skip_problem_command->setEnabled(!answering);
        if (!answering) combat_panel_.skip_problem_command->setFocus();
        key_preview_ = !answering;
    }
    controller_.stopFlask();
    side_board_.showAnswerControls();
    if (!s.combat_game) {
        side_board_.setAnswersClickable(true);
        instruction_label->show();
        keys_.focusFirstAnswer();
    } else {
        side_board_.setAnswersClickable(answering);
        if (answering) keys_.focusFirstAnswer();
        // Until somebody buzzes the top line says that either player may.
        else showInstruction(combat_flow_.waitingInstruction());
    }
    setWindowPointer(Pointer::normal);
    // A screen reader hears the problem and what to do, once.
    controller_.say(side_board_.problemAnnouncement());
    game_.revealDone(now());
    if (!s.combat_game) {
        status_bar_.score_label->show();
        status_bar_.time_bonus->show();
        if (game_.problemIndex() >= 2) status_bar_.average_score_label->show();
    }
}

void SideGameScreen::onFastTick() {
    side_board_.beforeRevealStep();
    if (game_.revealing()) {
        ++reveal_.shake_seed;
        status_bar_.score_label->hide();
        status_bar_.average_score_label->hide();
        if (!isCombat()) status_bar_.time_bonus->hide();
        // A reveal step may serve events (the riddle panel's widening); a level chosen
        // meanwhile replaces this screen.
        QPointer<SideGameScreen> self(this);
        side_board_.revealTick();
        if (!self || self->leaving()) return;
    }
    trialAndBonusClocks();
}

void SideGameScreen::trialAndBonusClocks() {
    const AppState& s = context().state;
    if (!game_.clockRunning()) return;
    if (s.time_trial) {
        const int left = game_.trialSecondsLeft(now());
        // Once the clock is used up the problem under way still counts, and it is the last one.
        last_problem_ = left <= 0;
        status_bar_.Problem_number_label->setText(left > 0 ? timeLeftText(left) : tr("Last problem!"));
    }
    play(game_.clockTick(now(), side_board_.problemLost()));
}

void SideGameScreen::play(const SideEvents& events) {
    const bool last = happened(events, SideEventKind::game_over);
    for (const SideEvent& e : events) {
        switch (e.kind) {
        case SideEventKind::bonus_changed:
            if (isCombat()) break;
            status_bar_.time_bonus->setText(tr("Time Bonus %1").arg(qs(signSlot(game_.timeBonusPoints()))));
            status_bar_.setScore(game_.shownScore());
            break;
        case SideEventKind::score_changed:
            if (isCombat()) break;
            status_bar_.time_bonus->setText(tr("Time Bonus %1").arg(0));
            status_bar_.setScore(game_.shownScore());
            break;
        case SideEventKind::problem_closed: drawClosed(last); break;
        case SideEventKind::turn_taken: combat_flow_.buzzedIn(e.player); break;
        case SideEventKind::turn_failed: combat_flow_.turnFailed(e); break;
        case SideEventKind::problem_unanswered: combat_flow_.endShownProblem(e.reason, last); break;
        case SideEventKind::blink_changed:
            start_button_.setBlink(game_.blink());
            break;
        case SideEventKind::cheer: controller_.cue(Cue::cheer); break;
        // The start, the reveal's end and a right answer are drawn by the step that asked.
        case SideEventKind::problem_started:
        case SideEventKind::no_more_problems:
        case SideEventKind::problem_shown:
        case SideEventKind::solved:
        case SideEventKind::game_over: break;
        }
    }
}

void SideGameScreen::drawClosed(bool over) {
    AppState& s = context().state;
    if (!s.combat_game) {
        status_bar_.average_score_label->setText(
            s.game_mode == 1 ? tr("Average Score%1").arg(qs(signSlot(game_.averageScore()))) : QString());
        status_bar_.average_score_label->show();
        // A long time trial can pass 10000 points: the caption shrinks rather than being cut.
        setFittedText(status_bar_.total_game_score_label, tr("Total Score %1").arg(qs(signSlot(game_.totalScore()))));
    }
    if (over) {
        gameOver();
        return;
    }
    start_button_.show(tr("Next Problem"));
    // What the problem scored and the game's total, after its verdict.
    if (!s.combat_game)
        controller_.say(status_bar_.score_label->text().simplified() + QStringLiteral(". ") +
                           status_bar_.total_game_score_label->text().simplified() + QLatin1Char('.'));
}

void SideGameScreen::gameOver() {
    AppState& s = context().state;
    key_preview_ = false;
    if (s.combat_game) {
        start_button_.show(tr("Play Again"));
        showInstruction(tr("Click on the Play Again button to start another game."));
        const CombatGame& combat = game_.combat();
        const QChar winner(CombatGame::playerLetter(combat.score(CombatPlayer::p) < combat.score(CombatPlayer::q)
                                                        ? CombatPlayer::q
                                                        : CombatPlayer::p));
        advanced_well_done_label->setText(tr("Well Done, Player %1!!!").arg(winner) + setup_.combat_well_done_end);
    } else {
        start_button_.show(tr("show scores"));
        showInstruction(tr("Now click on the show scores button to see your results."));
    }
    // "Last problem!" was for the problem under way; the game is over now and the clock
    // reads what it is.
    if (s.time_trial && !s.combat_game && last_problem_) status_bar_.Problem_number_label->setText(timeLeftText(0));
    // One announcement: the time that ran out, the game-over panel and what to do now.
    QStringList told;
    if (s.time_trial && !s.combat_game) told << status_bar_.Problem_number_label->text();
    told << advanced_game_over_label->text().trimmed() << advanced_well_done_label->text();
    if (!s.combat_game) told << status_bar_.total_game_score_label->text().simplified() + QLatin1Char('.');
    told << instruction_label->text();
    controller_.say(told.join(QLatin1Char(' ')));
    side_board_.hideAnswerControls();
    combat_panel_.show(false);
    combat_panel_.skip_problem_command->hide();
    chalk_board->show();
    chalk_board->raise();
    if (s.combat_game) return;

    if (const QString not_saved = controller_.finishGame(game_.totalScore()); !not_saved.isEmpty()) {
        score_not_saved_label->setText(not_saved);
        score_not_saved_label->show();
        score_not_saved_label->raise();
    }
    if (s.time_trial) s.time_trial_played = true;
}

void SideGameScreen::leaveForScores() { context().open(ScreenId::score); }

void SideGameScreen::onSlowTick() {
    const bool was_over = game_.over();
    play(game_.slowTick(now()));
    if (was_over) side_board_.gameOverTick(game_.gameOverTicks());
    else if (isCombat()) combat_flow_.showClock();
}

void SideGameScreen::wrongAnswerPenalty(bool zero) {
    play(game_.wrongAnswer(zero));
}

void SideGameScreen::markSolved() {
    game_.solved();
    correct_image->show();
    correct_image->raise();
    instruction_label->setStyleSheet(QString());
    showInstruction(tr("Please click on next problem button."));
    QStringList told{correct_image->accessibleName()};
    if (const QString more = side_board_.solvedAnnouncement(); !more.isEmpty()) told << more;
    told << instruction_label->text();
    controller_.say(told.join(QLatin1Char(' ')));
}

void SideGameScreen::showTotalLabel() {
    if (!isCombat()) status_bar_.total_game_score_label->show();
}

void SideGameScreen::say(const QString& text) {
    showInstruction(text);
    controller_.say(text);
}

void SideGameScreen::showInstruction(const QString& text) {
    instruction_label->setText(text);
    instruction_label->show();
    instruction_label->raise();
}

void SideGameScreen::sayOnYellow(const QString& text) {
    instruction_label->setStyleSheet(QStringLiteral("background: rgb(255,255,0);"));
    say(text);
}

void SideGameScreen::setWindowPointer(Pointer pointer) { setPointer(board_, pointer); }

bool SideGameScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && combat_panel_.isNameOrScore(watched)) {
        beep();
        return true;
    }
    if (event->type() == QEvent::KeyPress && keys_.controlKey(watched, *static_cast<QKeyEvent*>(event))) return true;
    return MainScreen::eventFilter(watched, event);
}

void SideGameScreen::installInput() {
    InputTable& input = keys_.reset();
    input.onEachInput([this] { controller_.newAction(); });
    // Enter is decided by the table: a focused push button takes it, a check box never does
    // (it is ticked by Space or its digit, so a second Enter after Next Problem never answers),
    // otherwise it is the big button's.
    input.add({.keys = QStringLiteral("Enter"),
                .does = tr("the big button: start, Next Problem, show scores or Play Again (a focused push "
                           "button: that button; Space ticks a check box)"),
                .qt_keys = {Qt::Key_Return, Qt::Key_Enter},
                .once = true,
                .action = [this](const InputTable::Input&) {
                    if (start_button_.shown()) start_button_.start_image->press();
                }});
    side_board_.addAnswerKeys(input);
    input.add(tr("Arrows"), tr("move between the answers"), SideGameKeys::isArrow, [this](const QKeyEvent& e) {
        keys_.moveAmongAnswers(e.key() == Qt::Key_Left || e.key() == Qt::Key_Up ? -1 : 1);
    });
    if (setup_.combat_available) {
        // A buzzer held a moment too long repeats: the repeats are no buzz and no answer.
        input.add({.keys = QStringLiteral("P / Q"),
                    .does = tr("Combat!: player P or Q buzzes in"),
                    .qt_keys = {Qt::Key_P, Qt::Key_Q},
                    .value_of = [](const QKeyEvent& e) { return e.key() == Qt::Key_P ? 0 : 1; },
                    .once = true,
                    .action = [this](const InputTable::Input& in) {
                        combat_flow_.buzzKey(in.value == 0 ? CombatPlayer::p : CombatPlayer::q);
                    }});
    }
    input.note(QStringLiteral("Esc"), tr("closes the glossary window"));
    keys_.install(*this, menus_.help(), menus_.help() ? menus_.help()->findChild<QAction*>("about_item") : nullptr);
}

} // namespace zentaro
