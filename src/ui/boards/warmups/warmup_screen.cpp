// The warm-up screen's glue: clicks, keys and ticks become the game's actions, and what the
// game says happened is drawn on the board with its cues, captions and announcements.
#include "ui/boards/warmups/warmup_screen.h"

#include "ui/boards/warmups/warmup_texts.h"
#include "games/puzzles/game_texts.h"
#include "play/flask_widget.h"
#include "ui/kit/board_pictures.h"
#include "games/puzzles/scoring.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QCloseEvent>
#include <QFrame>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Records the longest run of a tick handler, in processor time of this thread: the work
// the handler does, not the time other programs on the machine took meanwhile.
double threadMicros() {
    // Seconds and nanoseconds are combined into microseconds: 2 s and 500000 ns give 2000500.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A scope timer. Construction records the start, and destruction raises the referenced maximum, so
// every return path of a handler is measured. The referenced double must outlive the timer.
class TickTimer {
public:
    explicit TickTimer(double& longest) : longest_(longest), start_(threadMicros()) {}
    ~TickTimer() { longest_ = std::max(longest_, threadMicros() - start_); }

private:
    double& longest_;
    double start_;
};
} // namespace

// A snapshot of the game's state as board flags. The judged state counts as answering but not as
// unsolved, and game_over becomes true once a final record exists.
WarmupBoard WarmupScreen::board() const {
    const WarmupState state = game_.state();
    WarmupBoard b;
    b.problem = game_.problem();
    b.warmup_problem_count = game_.problemCount();
    b.presentation_running = state == WarmupState::presenting;
    b.answering = state == WarmupState::answering || state == WarmupState::judged;
    b.problem_unsolved = state == WarmupState::presenting || state == WarmupState::answering;
    b.problem_score = game_.problemScore();
    b.game_over = game_.finalRecord().has_value();
    b.beeps = controller_.beeps();
    return b;
}

void WarmupScreen::closeEvent(QCloseEvent* event) {
    // Nothing may tick on a screen that is going away.
    fast_timer_->stop();
    slow_timer_->stop();
    game_.stop();
    MainScreen::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// Input

void WarmupScreen::onFastTick() {
    TickTimer timing(longest_tick_us_);
    // The presenting flag is read before the tick. The tick that ends the presentation therefore
    // still hides the status pieces, and drawPresentationEnded then shows them again.
    const bool presenting = game_.state() == WarmupState::presenting;
    if (presenting) {
        view_.status.score->hide();
        view_.status.average_score->hide();
        view_.status.time_bonus->hide();
    }
    const WarmupEvents events = game_.fastTick();
    // The flask mirrors the presentation only on ticks that began while presenting.
    if (presenting) view_.bottle->mirror(game_.presentation());
    draw(events);
    // Accessibility is refreshed after drawing, so it reflects this tick's changes.
    refreshAccess();
}

void WarmupScreen::onSlowTick() {
    TickTimer timing(longest_tick_us_);
    draw(game_.slowTick());
}

void WarmupScreen::onStartClicked() {
    // A start signal that arrives while the button is hidden is dropped.
    if (!WarmupBoardView::shown(view_.start_button)) return;
    draw(game_.next());
}

void WarmupScreen::onGivenClicked() { draw(game_.clickGiven()); }

void WarmupScreen::onSignClicked() { draw(game_.clickSign()); }

void WarmupScreen::onChoicePressed(int choice) {
    GameButton* square = view_.choice(choice);
    // The yellow frame shows only on squares with the hand pointer, which openChoices sets. It is
    // placed 1 pixel right of the square's background and 3 pixels above the square.
    if (pointerOf(square) != Pointer::hand) return;
    const QRect bg = view_.backgrounds[static_cast<std::size_t>(choice)]->geometry();
    view_.yellow_frame->move(bg.left() + 1, square->y() - 3);
    view_.yellow_frame->show();
    view_.yellow_frame->raise();
}

void WarmupScreen::onChoiceClicked(int choice) {
    // The frame is hidden only for choosable squares, but the pick is passed to the game whatever
    // the pointer is.
    if (pointerOf(view_.choice(choice)) == Pointer::hand) view_.yellow_frame->hide();
    draw(game_.pickChoice(choice));
}

// ---------------------------------------------------------------------------------------
// Drawing

void WarmupScreen::draw(const WarmupEvents& events) {
    for (const WarmupEvent& e : events) draw(e);
    // Names are refreshed once per batch, and only when the batch had events.
    if (!events.empty()) view_.refreshNames();
}

void WarmupScreen::draw(const WarmupEvent& e) {
    using Kind = WarmupEvent::Kind;
    switch (e.kind) {
    case Kind::problem_started: drawProblemStarted(e.count); break;
    case Kind::number_revealed: drawPopped(e); break;
    case Kind::sign_shown:
        controller_.cue(Cue::type);
        view_.showSign(e.op);
        break;
    case Kind::equal_shown:
        controller_.cue(Cue::type);
        view_.showEqualSign();
        break;
    case Kind::question_shown:
        view_.showQuestionMark();
        controller_.cue(Cue::pop);
        break;
    case Kind::problem_shown: drawPresentationEnded(); break;
    case Kind::explained:
        if (e.always) controller_.beepAlways();
        else controller_.beep();
        controller_.say(view_.say(QString::fromStdString(e.text), true));
        break;
    case Kind::beeped: controller_.beep(); break;
    case Kind::choice_wrong: drawWrong(e); break;
    case Kind::answer_right: drawRight(e); break;
    case Kind::solution_found: drawSolution(e); break;
    case Kind::quotient_row:
        // The chalk row is written with op 4 and 1 as its second number, using the event's row and
        // value.
        view_.writeChalkRow(e.row, game_.problem().first_number, 4, 1, e.value);
        break;
    case Kind::problem_solved: drawSolved(); break;
    case Kind::hint_offered: drawHint(e); break;
    // In this case the problem number label carries the time left.
    case Kind::time_left: view_.status.problem_number->setText(fromStd(timeLeftCaption(e.value))); break;
    case Kind::bonus:
        view_.status.time_bonus->setText(fromStd(timeBonusCaption(e.value)));
        setScoreCaption(e.score);
        break;
    case Kind::problem_finished: drawFinished(e); break;
    case Kind::game_over: drawGameOver(e); break;
    case Kind::show_scores: drawShowScores(); break;
    case Kind::start_blink: view_.setStartBlink(e.black); break;
    case Kind::signs_restored:
        view_.restoreSigns(game_.operationsFound(), game_.answerOperation(), basic());
        break;
    case Kind::cheer: controller_.cue(Cue::cheer); break;
    case Kind::panel_timeout: drawPanelTimeout(); break;
    }
}

void WarmupScreen::drawProblemStarted(int count) {
    AppState& s = context().state;
    WarmupBoardView& v = view_;
    controller_.cue(Cue::click);
    v.clearForProblem(basic());
    // In a time trial the problem number label is blanked only on the first problem, and it never
    // shows a number. Otherwise it shows the problem count.
    if (s.time_trial && count == 1) {
        v.status.problem_number->setText(QString());
        v.status.problem_number->show();
    }
    if (!s.time_trial) {
        v.status.problem_number->setText(fromStd(problemNumberCaption(count, true)));
        v.status.problem_number->show();
    }
    v.setStartVisible(false);
    // Each problem starts with a 25 time bonus caption. The hourglass pointer stays until
    // drawPresentationEnded.
    v.status.time_bonus->setText(WarmupBoardTexts::tr("Time Bonus %1").arg(25));
    // Read out once every choice is on the board (drawPresentationEnded).
    v.say(fromStd(warmupInstruction(game_.gameCode())), false);
    setPointer(v.board, Pointer::hourglass);
    v.chalk_board->hide();
    v.bottle->mirror(game_.presentation());
    // The flask shows only if flask graphics are on in the app state.
    v.bottle->setVisible(s.flask_graphics_on);
    v.bottle->raise();
}

void WarmupScreen::drawPopped(const WarmupEvent& e) {
    controller_.cue(Cue::pop);
    view_.showPopped(e.square, e.value);
}

void WarmupScreen::drawPresentationEnded() {
    WarmupBoardView& v = view_;
    // Undoes the presentation state that drawProblemStarted set: the flask is hidden, the choices
    // open, the pointer is normal again and the status pieces come back.
    v.bottle->hide();
    v.openChoices();
    v.say(fromStd(warmupInstruction(game_.gameCode())), false);
    // The spoken line joins the problem number caption with the spoken form of the problem.
    controller_.say(WarmupBoardTexts::tr("%1. %2").arg(v.status.problem_number->text().trimmed(),
                                                       fromStd(warmupProblemSpoken(game_.problem()))));
    setPointer(v.board, Pointer::normal);
    v.status.score->show();
    v.status.time_bonus->show();
    v.status.average_score->show();
}

void WarmupScreen::drawWrong(const WarmupEvent& e) {
    controller_.cue(Cue::click);
    view_.status.time_bonus->setText(WarmupBoardTexts::tr("Time Bonus %1").arg(0));
    // The score caption is set before speaking, because the spoken line reads the new score back
    // from the label.
    setScoreCaption(e.score);
    controller_.cue(Cue::error);
    view_.markWrong(e.square);
    controller_.say(
        WarmupBoardTexts::tr("%1 is wrong. %2.").arg(QString::number(e.value), view_.status.score->text().trimmed()));
}

void WarmupScreen::drawRight(const WarmupEvent& e) {
    WarmupBoardView& v = view_;
    controller_.cue(Cue::click);
    v.status.total_game_score->show();
    // The correct picture is shown before say, so the spoken text gets "Correct!" in front.
    v.showCorrect();
    controller_.say(v.say(WarmupBoardTexts::tr("Please click on next problem button."), false));
    v.hideChoices();
    v.answer_square->setText(QString::number(e.value));
    v.showOnlySign(e.op);
    controller_.cue(Cue::tada);
}

void WarmupScreen::drawSolution(const WarmupEvent& e) {
    WarmupBoardView& v = view_;
    const WarmupProblem& p = game_.problem();
    controller_.cue(Cue::click);
    v.status.total_game_score->show();
    controller_.say(v.say(WarmupBoardTexts::tr("CORRECT !!! Now click on another solution."), false));
    v.hideChoice(e.square);
    v.answer_square->setText(QString::number(e.value));
    // The chalk board appears on the first solution only, and every solution writes its own row.
    if (e.count == 1) v.showChalkBoard();
    v.writeChalkRow(e.row, p.first_number, e.op, p.second_number, e.value);
    if (e.more) controller_.cue(Cue::tada);
    v.showOnlySign(e.op);
}

void WarmupScreen::drawSolved() {
    // The correct picture is shown first so say prefixes "Correct!", and the choices are hidden
    // after the announcement.
    view_.showCorrect();
    controller_.praise();
    controller_.say(view_.say(WarmupBoardTexts::tr("Please click on next problem button."), false));
    view_.hideChoices();
}

void WarmupScreen::drawHint(const WarmupEvent& e) {
    // The sign is shown for every hint event, but the hint is spoken only when the event is
    // flagged first.
    view_.showOnlySign(e.op);
    if (!e.first) return;
    const WarmupProblem& p = game_.problem();
    controller_.say(WarmupBoardTexts::tr("Hint: %1 %2 %3.")
                        .arg(QString::number(p.first_number), spokenOperation(e.op), QString::number(p.second_number)));
}

void WarmupScreen::drawFinished(const WarmupEvent& e) {
    WarmupBoardView& v = view_;
    // Time trials leave the average caption blank.
    v.status.average_score->setText(game_.timeTrial() ? QString()
                                                     : fromStd(averageScoreCaption(e.total, game_.problemCount())));
    v.status.average_score->show();
    v.status.total_game_score->setText(fromStd(totalScoreCaption(e.total)));
    v.status.total_game_score->show();
    if (!e.more) return;  // the game-over event follows
    controller_.say(WarmupBoardTexts::tr("%1. %2.").arg(v.status.score->text().trimmed(),
                                                        v.status.total_game_score->text().trimmed()));
    v.setStartCaption(WarmupBoardTexts::tr("Next Problem"));
    v.setStartVisible(true);
}

void WarmupScreen::drawGameOver(const WarmupEvent& e) {
    WarmupBoardView& v = view_;
    v.setStartCaption(WarmupBoardTexts::tr("show scores"));
    v.say(WarmupBoardTexts::tr("Now click on the show scores button to see your results."), false);
    v.setStartVisible(true);
    if (game_.timeTrial()) v.status.problem_number->setText(fromStd(timeLeftCaption(0)));
    // Only the advanced game keeps its chalk rows; the others clear them before the chalk board is
    // shown with the game-over panel.
    if (game_.gameCode() != kAdvancedWarmup) v.hideChalkRows();
    v.showChalkBoard();
    v.game_over_panel->show();
    v.game_over_panel->raise();
    controller_.say(WarmupBoardTexts::tr("Game Over. %1 %2. Now click on the show scores button to see your results.")
                        .arg(v.well_done_label->text().trimmed(), v.status.total_game_score->text().trimmed()));
    // The line is on disk before "show scores" can be clicked.
    const QString not_saved = controller_.finishGame(e.record.score);
    // An empty string means nothing to report. Any other text is shown in the score_not_saved
    // label.
    if (not_saved.isEmpty()) return;
    v.status.score_not_saved->setText(not_saved);
    v.status.score_not_saved->show();
    v.status.score_not_saved->raise();
}

void WarmupScreen::drawShowScores() {
    // The game is on disk; the score screen reads it back.
    controller_.cue(Cue::click);
    if (game_.timeTrial()) view_.status.problem_number->setText(fromStd(timeLeftCaption(0)));
    // The screen is marked as leaving before the score screen is opened.
    setLeaving();
    context().open(ScreenId::score);
}

void WarmupScreen::drawPanelTimeout() {
    // The advanced game keeps its last solutions on the board; the intermediate one clears it.
    if (game_.gameCode() == kAdvancedWarmup) view_.game_over_panel->hide();
    else if (game_.gameCode() == kIntermediateWarmup) view_.chalk_board->hide();
}

// ---------------------------------------------------------------------------------------
// Small helpers

void WarmupScreen::reopen() {
    // The screen is marked as leaving before the game screen is opened again.
    setLeaving();
    context().open(ScreenId::game);
}

// Even when turned on, the flask is visible only during the presentation.
void WarmupScreen::setFlaskShown(bool on) { view_.bottle->setVisible(on && game_.state() == WarmupState::presenting); }

void WarmupScreen::setScoreCaption(int score) { view_.status.score->setText(fromStd(scoreCaption(score))); }

} // namespace zentaro
