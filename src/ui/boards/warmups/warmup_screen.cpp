// The warm-up game's flow: the start button, the flask presentation with its pauses, the
// clicks on the choices, the clocks, the end of a problem and of the game.
#include "ui/boards/warmups/warmup_screen.h"

#include "ui/boards/flask/flask_widget.h"
#include "games/puzzles/combine.h"
#include "games/puzzles/scoring.h"
#include "ui/kit/accessibility.h"
#include "core/game_record_writer.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
const QString kShowScores = QStringLiteral("show scores");
const QString kNextProblem = QStringLiteral("Next Problem");
constexpr double kRevealPause = 0.2;  // seconds between a sign, the equal sign and the "?"
constexpr QPoint kFoundSignPlace(270, 50);
constexpr QPoint kBlockPlaces[4] = {{245, 33}, {245, 66}, {298, 33}, {298, 66}};
constexpr int kRestoreTicks = 30;
constexpr int kCheerTick = 10;
constexpr int kGameOverPanelTicks = 80;

// Records the longest run of a tick handler, in processor time of this thread: the work
// the handler does, not the time other programs on the machine took meanwhile.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

class TickTimer {
public:
    explicit TickTimer(double& longest) : longest_(longest), start_(threadMicros()) {}
    ~TickTimer() { longest_ = std::max(longest_, threadMicros() - start_); }

private:
    double& longest_;
    double start_;
};
} // namespace

double WarmupScreen::now() const { return context().clock.secondsSinceMidnight(); }

double WarmupScreen::elapsed() const { return problemElapsedSeconds(board_.problem_start_time, now()); }

void WarmupScreen::closeEvent(QCloseEvent* event) {
    // Nothing may tick on a screen that is going away.
    fast_timer_->stop();
    slow_timer_->stop();
    pending_.clear();
    presentation_.stop();
    MainScreen::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// The clocks

void WarmupScreen::onFastTick() {
    TickTimer timing(longest_tick_us_);
    if (board_.presentation_running) presentationTick();
    offerHint();
    trialClock();
    updateTimeBonus();
    if (board_.answering && !board_.problem_unsolved) finishProblem();
    refreshAccess();
}

void WarmupScreen::onSlowTick() {
    TickTimer timing(longest_tick_us_);
    blinkStart();
    restoreSigns();
    gameOverPanelTick();
}

void WarmupScreen::blinkStart() {
    if (!shown(start_label_)) return;
    ++board_.blink_ticks;
    if (board_.blink_ticks % 8 == 0) setTextColour(start_label_, colours::black);
    if (board_.blink_ticks % 8 == 5) setTextColour(start_label_, colours::yellow);
}

// ---------------------------------------------------------------------------------------
// The start button and a new problem

void WarmupScreen::onStartClicked() {
    if (!shown(start_image_)) return;
    if (board_.game_over) {
        // "show scores": the game is on disk; the score screen reads it back.
        context().sounds.play(Cue::click);
        start_dark_->hide();
        if (context().state.time_trial) problem_number_label_->setText(QStringLiteral("Time Left 0"));
        setLeaving();
        context().open(ScreenId::score);
        return;
    }
    startProblem();
}

void WarmupScreen::startProblem() {
    AppState& s = context().state;
    // 1. A clean board.
    for (const ChalkRow& row : chalk_rows_) row.setVisible(false);
    board_.operations_found.fill(false);
    board_.solutions_found = 0;
    start_dark_->hide();
    context().sounds.play(Cue::click);
    equal_sign_->hide();
    for (int i = 0; i < 7; ++i) {
        squares_[static_cast<std::size_t>(i)]->hide();
        backgrounds_[static_cast<std::size_t>(i)]->hide();
        if (red_x_[static_cast<std::size_t>(i)]) red_x_[static_cast<std::size_t>(i)]->hide();
    }
    yellow_frame_->hide();
    answer_square_->hide();
    answer_background_->hide();
    for (int i = 0; i < 2; ++i) {
        setFill(squares_[static_cast<std::size_t>(i)], colours::green);
        setTextColour(squares_[static_cast<std::size_t>(i)], colours::blue);
    }
    for (int i = 2; i < 7; ++i) {
        setFill(squares_[static_cast<std::size_t>(i)], colours::magenta);
        setTextColour(squares_[static_cast<std::size_t>(i)], colours::yellow);
    }

    // 2. The count, pointers, signs.
    ++board_.warmup_problem_count;
    if (s.time_trial && board_.warmup_problem_count == 1) {
        problem_number_label_->setText(QString());
        problem_number_label_->show();
    }
    for (int i = 2; i < 7; ++i) setPointer(squares_[static_cast<std::size_t>(i)], Pointer::no_drop);
    correct_image_->hide();
    answer_square_->setText(QStringLiteral("?"));
    placeSignsInBlock();
    for (QLabel* sign : signs_) sign->hide();
    board_.restore_pending = false;
    board_.restore_ticks = 0;

    // 3, 4. Status bar and instruction.
    if (!s.time_trial) {
        problem_number_label_->setText(fromStd(problemNumberCaption(board_.warmup_problem_count, true)));
        problem_number_label_->show();
    }
    setStartVisible(false);
    time_bonus_->setText(QStringLiteral("Time Bonus 25"));
    board_.problem_start_time = now();
    // Read out once every choice is on the board (endPresentation).
    say(fromStd(warmupInstruction(s.game_code)), false, false);

    // 5. The problem.
    setPointer(board_widget_, Pointer::hourglass);
    board_.problem_score = 100;
    board_.problem_unsolved = true;
    board_.time_bonus_lost = false;
    board_.hint_said = false;
    board_.squares_popped = 0;
    board_.problem = makeNextWarmupProblem(s.game_code, context().random, seeds_, board_.problem);

    // 6, 7. The flask, and the presentation.
    chalk_board_->hide();
    pending_.clear();
    presentation_.start(7, board_.flask_step, now());
    bottle_->mirror(presentation_);
    bottle_->setVisible(s.flask_graphics_on);
    bottle_->raise();
    board_.presentation_running = true;
    board_.presentation_start_time = now();
}

// ---------------------------------------------------------------------------------------
// The flask presentation

void WarmupScreen::presentationTick() {
    score_label_->hide();
    average_score_label_->hide();
    time_bonus_->hide();
    const double t = now();
    // A pause after a pop holds the flask until its reveals are done.
    if (!runPendingReveals(t)) return;

    const int k = presentation_.tick(context().random, t);
    bottle_->mirror(presentation_);
    if (k == 0) return;
    board_.squares_popped = k;
    context().sounds.play(Cue::pop);
    const WarmupProblem& p = board_.problem;
    const int value = k == 1 ? p.first_number : k == 2 ? p.second_number : p.choice_values[static_cast<std::size_t>(k - 3)];
    ClickLabel* square = squares_[static_cast<std::size_t>(k - 1)];
    square->setText(QString::number(value));
    backgrounds_[static_cast<std::size_t>(k - 1)]->show();
    square->show();
    square->raise();
    last_reveal_time_ = t;
    if (k == 1) {
        const int own = basicOperation(p.game_code);
        for (Reveal r : {Reveal::plus, Reveal::minus, Reveal::times, Reveal::divide}) {
            const int op = r == Reveal::plus ? 1 : r == Reveal::minus ? 2 : r == Reveal::times ? 3 : 4;
            if (own == 0 || own == op) pending_.push_back({r, kRevealPause});
        }
    } else if (k == 2) {
        pending_.push_back({Reveal::equal, kRevealPause});
        pending_.push_back({Reveal::answer, kRevealPause});
    } else if (k == 7) {
        endPresentation();
    }
}

// Runs the reveals whose pause is over; true when none is left waiting.
bool WarmupScreen::runPendingReveals(double t) {
    while (!pending_.empty()) {
        const PendingReveal next = pending_.front();
        if (elapsedSeconds(last_reveal_time_, t) < next.pause) return false;
        pending_.pop_front();
        reveal(next.what);
        last_reveal_time_ = t;
    }
    return true;
}

void WarmupScreen::reveal(Reveal what) {
    switch (what) {
    case Reveal::plus:
    case Reveal::minus:
    case Reveal::times:
    case Reveal::divide: {
        const int op = static_cast<int>(what) + 1;
        context().sounds.play(Cue::type);
        signOf(op)->show();
        signOf(op)->raise();
        break;
    }
    case Reveal::equal:
        context().sounds.play(Cue::type);
        equal_sign_->show();
        break;
    case Reveal::answer:
        answer_square_->setText(QStringLiteral("?"));
        answer_background_->show();
        answer_square_->show();
        answer_square_->raise();
        context().sounds.play(Cue::pop);
        break;
    }
}

void WarmupScreen::endPresentation() {
    board_.presentation_running = false;
    presentation_.stop();
    pending_.clear();
    bottle_->hide();
    for (int i = 2; i < 7; ++i) setPointer(squares_[static_cast<std::size_t>(i)], Pointer::hand);
    say(fromStd(warmupInstruction(context().state.game_code)), false, false);
    announce(instruction_, problem_number_label_->text().trimmed() + QStringLiteral(". ") +
                               fromStd(warmupProblemSpoken(board_.problem)));
    setPointer(board_widget_, Pointer::normal);
    setTextColour(answer_square_, colours::yellow);
    setFill(answer_square_, colours::magenta);
    board_.problem_start_time = now();
    board_.answering = true;
    updateTimeBonus();
    score_label_->show();
    time_bonus_->show();
    average_score_label_->show();
}

// ---------------------------------------------------------------------------------------
// Clicks on the board

void WarmupScreen::onGivenClicked() {
    beep(false);
    say(QStringLiteral("Please click one of the five purple squares."), true);
}

void WarmupScreen::onSignClicked() {
    beep(true);
    say(QStringLiteral("Please click on one of the purple squares."), true);
}

void WarmupScreen::onChoicePressed(int choice) {
    ClickLabel* square = squares_[static_cast<std::size_t>(choice)];
    if (pointerOf(square) != Pointer::hand) return;
    const QRect bg = backgrounds_[static_cast<std::size_t>(choice)]->geometry();
    yellow_frame_->move(bg.left() + 1, square->y() - 3);
    yellow_frame_->show();
    yellow_frame_->raise();
}

void WarmupScreen::onChoiceClicked(int choice) {
    ClickLabel* square = squares_[static_cast<std::size_t>(choice)];
    if (pointerOf(square) != Pointer::hand) {
        beep(false);
        say(QStringLiteral("Please wait until all choices are visible."), true);
        return;
    }
    yellow_frame_->hide();
    // Only a problem on the clock takes answers (a hidden choice cannot be clicked anyway).
    if (!board_.answering || !board_.problem_unsolved) return;
    context().sounds.play(Cue::click);
    board_.restore_pending = false;
    board_.restore_ticks = 0;
    const int value = square->text().toInt();
    if (!board_.problem.isSolution(value)) wrongClick(choice);
    else if (board_.problem.game_code == kAdvancedWarmup) solutionFound(choice);
    else rightClick(choice);
}

void WarmupScreen::wrongClick(int choice) {
    board_.problem_score = halvedScore(board_.problem_score);
    time_bonus_->setText(QStringLiteral("Time Bonus 0"));
    setScoreCaption(board_.problem_score);
    board_.time_bonus_lost = true;
    context().sounds.play(Cue::error);
    QLabel* cross = red_x_[static_cast<std::size_t>(choice)];
    const QWidget* square = squares_[static_cast<std::size_t>(choice)];
    cross->move(square->x() - 9, square->y() - 16);
    cross->show();
    cross->raise();
    announce(cross, squares_[static_cast<std::size_t>(choice)]->text() + QStringLiteral(" is wrong. ") +
                        score_label_->text().trimmed() + QLatin1Char('.'));
}

void WarmupScreen::hideChoices() {
    for (int i = 2; i < 7; ++i) {
        squares_[static_cast<std::size_t>(i)]->hide();
        backgrounds_[static_cast<std::size_t>(i)]->hide();
        red_x_[static_cast<std::size_t>(i)]->hide();
    }
    yellow_frame_->hide();
}

void WarmupScreen::rightClick(int choice) {
    const WarmupProblem& p = board_.problem;
    const int value = squares_[static_cast<std::size_t>(choice)]->text().toInt();
    total_game_score_label_->show();
    board_.problem_unsolved = false;
    correct_image_->show();
    correct_image_->raise();
    say(QStringLiteral("Please click on next problem button."), false);
    hideChoices();
    answer_square_->setText(QString::number(value));
    // A basic game shows only its own sign, even where another operation gives the same value.
    const int op = isBasicWarmup(p.game_code) ? basicOperation(p.game_code)
                                              : operationOfValue(p.first_number, p.second_number, value);
    if (op != 0) board_.answer_operation = op;
    showOnlySign(board_.answer_operation);
    context().sounds.play(Cue::tada);
}

void WarmupScreen::solutionFound(int choice) {
    const WarmupProblem& p = board_.problem;
    const int value = squares_[static_cast<std::size_t>(choice)]->text().toInt();
    total_game_score_label_->show();
    ++board_.solutions_found;
    say(QStringLiteral("CORRECT !!! Now click on another solution."), false);
    squares_[static_cast<std::size_t>(choice)]->hide();
    backgrounds_[static_cast<std::size_t>(choice)]->hide();
    red_x_[static_cast<std::size_t>(choice)]->hide();
    answer_square_->setText(QString::number(value));
    if (board_.solutions_found == 1) {
        chalk_board_->show();
        chalk_board_->raise();
    }
    const int op = operationOfValue(p.first_number, p.second_number, value);
    if (op != 0) board_.answer_operation = op;
    writeChalkRow(board_.solutions_found - 1, p.first_number, op, p.second_number, value);
    const bool more = board_.solutions_found < p.distinct_count;
    if (more) context().sounds.play(Cue::tada);
    showOnlySign(op);
    if (op != 0) board_.operations_found[static_cast<std::size_t>(op - 1)] = true;
    if (op == 3 && p.second_number == 1) {
        // The product and the quotient are the same value: the board shows both.
        writeChalkRow(3, p.first_number, 4, 1, value);
        board_.operations_found[3] = true;
    }
    if (more) {
        board_.restore_pending = true;
        return;
    }
    board_.problem_unsolved = false;
    correct_image_->show();
    correct_image_->raise();
    context().sounds.playPraise();
    say(QStringLiteral("Please click on next problem button."), false);
    hideChoices();
}

void WarmupScreen::writeChalkRow(int row, int first, int op, int second, int value) {
    if (row < 0 || row > 3) return;
    const ChalkRow& r = chalk_rows_[static_cast<std::size_t>(row)];
    const ChalkRowPlaces places = chalkRowPlaces(row, first, value);
    r.first->setText(QString::number(first));
    r.operation->setText(QString::fromLatin1(operationSign(op)));
    r.second->setText(QString::number(second));
    r.answer->setText(QString::number(value));
    r.first->move(places.first_left, places.top);
    r.operation->move(places.sign_left, places.top);
    r.second->move(places.second_left, places.top);
    r.equal->move(places.equal_left, places.top);
    r.answer->move(places.answer_left, places.top);
    r.setVisible(true);
}

void WarmupScreen::placeSignsInBlock() {
    const bool basic = isBasicWarmup(board_.problem.game_code) || isBasicWarmup(context().state.game_code);
    for (int op = 1; op <= 4; ++op) signOf(op)->move(basic ? kFoundSignPlace : kBlockPlaces[op - 1]);
}

void WarmupScreen::showOnlySign(int op) {
    for (int o = 1; o <= 4; ++o) {
        if (o == op) {
            signOf(o)->move(kFoundSignPlace);
            signOf(o)->show();
            signOf(o)->raise();
        } else {
            signOf(o)->hide();
        }
    }
}

// ---------------------------------------------------------------------------------------
// Hint, trial clock, time bonus

void WarmupScreen::offerHint() {
    const WarmupProblem& p = board_.problem;
    if (!board_.answering || !board_.problem_unsolved || p.game_code == kAdvancedWarmup) return;
    if (wholeSeconds(elapsed()) != context().state.hint_delay) return;
    if (p.game_code == kIntermediateWarmup) beep(false);
    const int op = isBasicWarmup(p.game_code) ? basicOperation(p.game_code)
                                              : operationOfValue(p.first_number, p.second_number, p.correct_answer);
    if (op == 0) return;
    showOnlySign(op);
    if (!board_.hint_said) {
        board_.hint_said = true;
        announce(signOf(op), QStringLiteral("Hint: %1 %2 %3.")
                                 .arg(p.first_number)
                                 .arg(QString::fromLatin1(operationWord(op)))
                                 .arg(p.second_number));
    }
}

void WarmupScreen::trialClock() {
    if (!board_.answering || !context().state.time_trial) return;
    const int left = kWarmupTrialSeconds - board_.trial_elapsed_seconds - wholeSeconds(elapsed());
    problem_number_label_->setText(fromStd(timeLeftCaption(left)));
}

void WarmupScreen::updateTimeBonus() {
    if (!board_.answering || board_.time_bonus_lost || !board_.problem_unsolved) return;
    const double t = elapsed();
    if (!(t < kWarmupBonusWindow)) return;
    const int bonus = warmupTimeBonus(t);
    time_bonus_->setText(fromStd(timeBonusCaption(bonus)));
    setScoreCaption(100 + bonus);
}

// ---------------------------------------------------------------------------------------
// The end of a problem and of the game

void WarmupScreen::finishProblem() {
    AppState& s = context().state;
    board_.answering = false;
    board_.trial_time.add(elapsed());
    board_.trial_elapsed_seconds = board_.trial_time.wholeSeconds();
    board_.total_score += board_.shown_score;
    average_score_label_->setText(s.time_trial ? QString()
                                               : fromStd(averageScoreCaption(board_.total_score,
                                                                             board_.warmup_problem_count)));
    average_score_label_->show();
    total_game_score_label_->setText(fromStd(totalScoreCaption(board_.total_score)));
    total_game_score_label_->show();

    WarmupProgress progress;
    progress.time_trial = s.time_trial;
    progress.problems_started = board_.warmup_problem_count;
    progress.trial_elapsed_seconds = board_.trial_elapsed_seconds;
    if (!warmupGameOver(progress)) {
        announce(total_game_score_label_, score_label_->text().trimmed() + QStringLiteral(". ") +
                                              total_game_score_label_->text().trimmed() + QLatin1Char('.'));
        start_label_->setText(kNextProblem);
        start_label_->setFont(arialFont(12, true));
        setStartVisible(true);
        return;
    }
    gameOver();
}

void WarmupScreen::gameOver() {
    AppState& s = context().state;
    board_.game_over = true;
    start_label_->setText(kShowScores);
    start_label_->setFont(arialFont(12, true));
    say(QStringLiteral("Now click on the show scores button to see your results."), false, false);
    setStartVisible(true);
    if (s.time_trial) problem_number_label_->setText(QStringLiteral("Time Left 0"));
    if (board_.problem.game_code != kAdvancedWarmup) {
        for (const ChalkRow& row : chalk_rows_) row.setVisible(false);
    }
    chalk_board_->show();
    chalk_board_->raise();
    game_over_panel_->show();
    game_over_panel_->raise();
    board_.game_over_ticks = 0;
    announce(game_over_panel_, QStringLiteral("Game Over. ") + well_done_label_->text().trimmed() + QLatin1Char(' ') +
                                   total_game_score_label_->text().trimmed() +
                                   QStringLiteral(". Now click on the show scores button to see your results."));
    // The line is on disk before "show scores" can be clicked.
    board_.score_saved = recordFinishedGame(s, context().log(), context().clock, board_.total_score);
    if (!board_.score_saved) {
        score_not_saved_->setText(QString::fromLatin1(scoreNotSavedText(s)));
        score_not_saved_->show();
        score_not_saved_->raise();
    }
}

void WarmupScreen::restoreSigns() {
    if (!board_.restore_pending) return;
    if (++board_.restore_ticks < kRestoreTicks) return;
    board_.restore_pending = false;
    placeSignsInBlock();
    for (int op = 1; op <= 4; ++op) {
        const bool found = board_.operations_found[static_cast<std::size_t>(op - 1)];
        signOf(op)->setVisible(!found && op != board_.answer_operation);
    }
    answer_square_->setText(QStringLiteral("?"));
}

void WarmupScreen::gameOverPanelTick() {
    if (!shown(game_over_panel_)) return;
    ++board_.game_over_ticks;
    if (board_.game_over_ticks == kCheerTick) context().sounds.play(Cue::cheer);
    if (board_.game_over_ticks < kGameOverPanelTicks) return;
    const int code = board_.problem.game_code;
    if (code == kAdvancedWarmup) game_over_panel_->hide();
    else if (code == kIntermediateWarmup) chalk_board_->hide();
}

// ---------------------------------------------------------------------------------------
// Small helpers

void WarmupScreen::reopen() {
    setLeaving();
    context().open(ScreenId::game);
}

void WarmupScreen::setFlaskShown(bool on) { bottle_->setVisible(on && board_.presentation_running); }

void WarmupScreen::setStartVisible(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(start_panel_), static_cast<QWidget*>(start_image_),
                       static_cast<QWidget*>(start_label_)})
        w->setVisible(on);
    if (on) {
        start_panel_->raise();
        start_image_->raise();
        start_label_->raise();
        board_.blink_ticks = 0;
        start_image_->setFocus();
    } else {
        start_dark_->hide();
    }
}

void WarmupScreen::say(const QString& text, bool opaque, bool spoken) {
    instruction_->setText(text);
    if (opaque) setFill(instruction_, QColor(255, 255, 140));
    else instruction_->setAutoFillBackground(false);
    instruction_->show();
    instruction_->raise();
    // The "correct" picture is read with the words that come with it.
    if (spoken) announce(instruction_, shown(correct_image_) ? QStringLiteral("Correct! ") + text : text);
}

void WarmupScreen::setScoreCaption(int score) {
    board_.shown_score = score;
    score_label_->setText(fromStd(scoreCaption(score)));
}

void WarmupScreen::beep(bool always) {
    if (!always && !context().state.sound_on) return;
    ++board_.beeps;
    QApplication::beep();
}

} // namespace zentaro
