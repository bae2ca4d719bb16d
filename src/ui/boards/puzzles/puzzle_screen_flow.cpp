// Problem flow of a puzzle screen: the start button, making and presenting a problem, the
// clocks, scores and captions, hints, the no-solution claim, the end of a problem and of
// the game.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/flask/flask_widget.h"
#include "ui/boards/flask/trail_overlay.h"
#include "games/puzzles/hints.h"
#include "games/puzzles/scoring.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"

#include <QFrame>
#include <QPushButton>

namespace zentaro {

namespace {
QString fromStd(const std::string& s) { return QString::fromStdString(s); }
const QString kShowScores = QStringLiteral("show scores");
const QString kPlayAgain = QStringLiteral("Play Again");
const QString kSeeThirdStep = QStringLiteral("SEE THIRD STEP ");
const QString kSeeThirdStepInstruction =
    QStringLiteral("Solved!  Click on SEE THIRD STEP to see the rest of the solution.");
const QString kSeeFourthStepInstruction = QStringLiteral("Click on SEE FOURTH STEP to see the last step.");
const QString kSeeFourthStep = QStringLiteral("SEE FOURTH STEP ");
} // namespace

GameProgress PuzzleScreen::progress() const {
    const AppState& s = context().state;
    GameProgress p;
    // threeDS knows only the ten-problem game and the time trial.
    p.kind = table_.screen == Screen::threeDS ? (s.time_trial ? GameKind::time_trial : GameKind::ten_problem)
                                              : gameKind(s);
    p.problem_number = s.problem_number;
    p.trial_elapsed_seconds = board_.trial_elapsed_seconds;
    p.trial_seconds = s.trial_seconds;
    p.p_points = combat_.score(CombatPlayer::p);
    p.q_points = combat_.score(CombatPlayer::q);
    return p;
}

double PuzzleScreen::elapsed() const {
    return problemElapsedSeconds(board_.problem_start_time, context().clock.secondsSinceMidnight());
}

// ---------------------------------------------------------------------------------------
// The clocks

void PuzzleScreen::onFastTick() {
    if (presentation_.running()) presentationTick();
    updateScoreCaptions();
    offerHints();
    moveTick();
    if (table_.blink_on_fast) blinkStart();
    keys_->refresh();
}

void PuzzleScreen::onSlowTick() {
    trialClock();
    // The bonus picture gives way to the game-over picture.
    if (view_.overlays.tick(context().clock.secondsSinceMidnight())) context().sounds.play(Cue::cheer);
    if (!table_.blink_on_fast) blinkStart();
    if (board_.replay_step > 0) replayTick();
    if (combatGame()) combatTick();
}

void PuzzleScreen::blinkStart() {
    if (!view_.start.shown()) return;
    ++board_.start_blink_ticks;
    if (board_.start_blink_ticks % 8 == 0) setTextColour(view_.start.label, colours::black);
    if (board_.start_blink_ticks % 8 == 5) setTextColour(view_.start.label, colours::yellow);
}

void PuzzleScreen::trialClock() {
    const AppState& s = context().state;
    if (!board_.problem_clock_running || !s.time_trial) return;
    if (table_.screen == Screen::threeDS && board_.problem_finished) return;
    const QString before = view_.bar.problem_number->text();
    view_.bar.problem_number->setText(fromStd(timeLeftCaption(trialSecondsLeft(progress(), elapsed()))));
    if (view_.bar.problem_number->text() == QStringLiteral("Time Left 0") && before != view_.bar.problem_number->text())
        announce(view_.bar.problem_number, view_.bar.problem_number->text());
}


// The time bonus and the score as they stand; the score a problem adds is read from here.
void PuzzleScreen::updateScoreCaptions() {
    if (!board_.problem_clock_running) return;
    const bool combat = table_.combat_item && context().state.combat_game;
    const bool hinted = steps_.hints.first_used || steps_.hints.second_used;
    auto showNoBonus = [&] {
        if (!combat) view_.setTimeBonusText(QStringLiteral("Time Bonus  0"));
        setScoreCaption(board_.problem_score);
    };
    auto showBonus = [&] {
        const int bonus = timeBonusPoints(context().state.game_code, elapsed());
        if (!combat) view_.setTimeBonusText(fromStd(timeBonusCaption(bonus)));
        setScoreCaption(100 + bonus);
    };
    switch (table_.screen) {
    case Screen::threeDM:
        if (board_.time_bonus_lost) return;
        if (steps_.hints.first_used) showNoBonus();
        else showBonus();
        break;
    case Screen::threeD4:
        if (board_.time_bonus_lost) return;
        if (!combat) view_.setTimeBonusText(QStringLiteral("Time Bonus 0"));
        if (hinted) showNoBonus();
        else showBonus();
        break;
    case Screen::threeDS:
        if (board_.problem_finished) return;
        showNoBonus();
        if (!board_.time_bonus_lost && !hinted) showBonus();
        break;
    }
}

// ---------------------------------------------------------------------------------------
// The start button and a new problem

void PuzzleScreen::onStartClicked() {
    if (!view_.start.shown()) return;
    context().sounds.play(Cue::click);
    view_.start.dark->hide();
    const QString caption = view_.start.label->text();
    if (caption == kPlayAgain) {
        reopen();
        return;
    }
    if (caption == kShowScores) {
        leaveForScores();
        return;
    }
    startProblem();
}

void PuzzleScreen::leaveForScores() { context().open(ScreenId::score); }

void PuzzleScreen::reopen() { context().open(ScreenId::game); }

void PuzzleScreen::startProblem() {
    AppState& s = context().state;
    const bool combat = table_.combat_item && s.combat_game;
    view_.hint_label->hide();
    prepareBoard();

    ProblemRequest request;
    request.game_code = s.game_code;
    request.problem_number = s.problem_number;
    request.unsolvable_count = board_.unsolvable_count;
    request.combat_game = combat;
    board_.problem = generator_.makeProblem(request);
    const Problem& p = board_.problem;
    if (p.no_solution_problem) ++board_.unsolvable_count;
    view_.hint_label->setText(fromStd(p.first_hint));

    // The presentation reveals the numbers one by one; until then nothing can be picked.
    for (int k = 1; k <= table_.steps_entered; ++k)
        for (ClickLabel* l : view_.rows[static_cast<std::size_t>(k - 1)].operation_labels) setPointer(l, Pointer::hand);
    if (!problemMayStart(progress())) {
        // The game is already over (threeDS decides it here): on to the scores.
        if (s.time_trial) view_.bar.problem_number->setText(QStringLiteral("Time Left 0"));
        presentation_.stop();
        leaveForScores();
        return;
    }
    presentation_.start(table_.number_count + 1, table_.flask_step, context().clock.secondsSinceMidnight());
    view_.bottle->mirror(presentation_);
    view_.bottle->setVisible(s.flask_graphics_on);
    view_.bottle->raise();
}

// Everything on the board back to the start of a problem.
void PuzzleScreen::prepareBoard() {
    AppState& s = context().state;
    const bool combat = table_.combat_item && s.combat_game;

    view_.combat_panel->hideAll();
    view_.start.dark->hide();
    view_.trail->clear();

    // The step-entry and hint state of a fresh problem.
    steps_.reset();
    board_.step_on_track = false;
    board_.problem_clock_running = false;
    board_.problem_finished = false;
    board_.replay_plan.reset();
    board_.replay_step = 0;
    board_.replay_stage = ReplayStage::first_operand;
    view_.first_hint.setVisible(false);
    view_.second_hint.setVisible(false);
    view_.replay.setVisible(false);
    if (view_.replay.label) view_.replay.label->setText(kSeeThirdStep);
    if (view_.second_hint_label) view_.second_hint_label->hide();
    view_.equal_sign_blue->hide();
    view_.erase.setVisible(false);
    showClaim(false);
    view_.instruction->hide();

    // The squares and the target, hidden until they pop out of the flask.
    for (int i = 0; i < view_.sourceCount(); ++i) {
        Source& src = view_.sources[static_cast<std::size_t>(i)];
        makeAvailable(i);
        setSourcePointer(i, Pointer::no_drop);
        src.label->hide();
        src.background->hide();
        src.cover->hide();
        if (src.yellow) src.yellow->hide();
        src.label->setFont(arialFont(table_.number_points, true));
    }
    hideTargetAndSteps();
    view_.operation_yellow->hide();

    ++s.problem_number;
    view_.overlays.hideCorrect();
    view_.overlays.clearBonus();
    if (!s.time_trial) {
        const bool ofTen = !combat || table_.screen == Screen::threeDS;
        view_.bar.problem_number->setText(fromStd(problemNumberCaption(s.problem_number, ofTen)));
    }
    view_.start.setVisible(false);
    if (!combat) view_.setTimeBonusText(QStringLiteral("Time Bonus 25"));
    if (combat) combatNewProblem();
    setWindowPointer(Pointer::hourglass);
    board_.problem_score = 100;
    board_.time_bonus_lost = false;
}

void PuzzleScreen::hideTargetAndSteps() {
    for (QLabel* l : view_.letters)
        if (l) l->hide();
    view_.answer_square->hide();
    view_.answer_square_background->hide();
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        clearRow(k);
        row.title.setVisible(false);
        row.panel->hide();
        row.first->move(table_.first_left, row.first->y());
        row.second->move(table_.second_left, row.second->y());
    }
}

// ---------------------------------------------------------------------------------------
// The flask presentation

void PuzzleScreen::presentationTick() {
    const bool combat = table_.combat_item && context().state.combat_game;
    view_.bar.score->hide();
    view_.bar.average_score->hide();
    if (!combat) view_.bar.time_bonus->hide();

    const int n = table_.number_count;
    const int k = presentation_.tick(context().random, context().clock.secondsSinceMidnight());
    view_.bottle->mirror(presentation_);
    if (k == 0) return;
    context().sounds.play(Cue::pop);
    if (k <= n) {
        Source& src = view_.sources[static_cast<std::size_t>(k - 1)];
        const int value = board_.problem.puzzle_numbers[static_cast<std::size_t>(k - 1)];
        view_.setNumberText(src.label, value, false);
        src.background->show();
        revealSource(k - 1, value);
        src.label->raise();
        if (k == n) view_.equal_sign_blue->show();
    }
    if (k == n + 1) {
        view_.setNumberText(view_.answer_square, board_.problem.target_number, false);
        view_.answer_square_background->show();
        view_.answer_square->show();
        endPresentation();
    }
}

void PuzzleScreen::endPresentation() {
    AppState& s = context().state;
    const bool combat = table_.combat_item && s.combat_game;
    presentation_.stop();
    setWindowPointer(Pointer::normal);
    const bool claims = table_.claim_button && hasUnsolvableProblems(s.game_code);
    if (claims) showClaim(true);
    view_.bottle->hide();
    for (int i = 0; i < table_.number_count; ++i)
        setSourcePointer(i, combat ? Pointer::no_drop : Pointer::hand);
    setTextColour(view_.answer_square, colours::yellow);
    setFill(view_.answer_square, colours::magenta);
    setPointer(view_.answer_square, Pointer::no_drop);
    for (QLabel* l : view_.letters)
        if (l) l->show();
    announceProblem();
    if (!combat) {
        if (claims) {
            view_.say(QStringLiteral("Now click on the first number from your solution or on UNSOLVABLE."),
                     Backdrop::transparent, 5, 12);
        } else {
            view_.say(QStringLiteral("Now click on the first number from your solution."), Backdrop::transparent,
                     table_.message_left);
        }
    }
    board_.problem_start_time = context().clock.secondsSinceMidnight();
    board_.problem_clock_running = true;
    if (combat) combatProblemShown();
    if (!combat) {
        updateScoreCaptions();
        view_.bar.score->show();
        view_.bar.time_bonus->show();
        view_.bar.average_score->show();
    }
}

// The problem as a screen reader hears it when the numbers are all out: which problem, the
// numbers and the target.
void PuzzleScreen::announceProblem() {
    QStringList numbers;
    for (int i = 0; i < table_.number_count; ++i) numbers.append(view_.sources[static_cast<std::size_t>(i)].label->text());
    QString text = view_.bar.problem_number->isHidden() ? QString() : view_.bar.problem_number->text().trimmed() + QStringLiteral(". ");
    text += QStringLiteral("Numbers %1. Target %2.").arg(numbers.join(QStringLiteral(", ")), view_.answer_square->text());
    announce(view_.answer_square, text);
}

void PuzzleScreen::setFlaskShown(bool on) {
    // The flask belongs to the presentation (and to the empty board before the first problem).
    const bool inPlay = presentation_.running() || context().state.problem_number == 0;
    view_.bottle->setVisible(on && inPlay);
}

// ---------------------------------------------------------------------------------------
// Hints

void PuzzleScreen::offerHints() {
    const AppState& s = context().state;
    // A combat game shows the first step only when a problem ends unanswered, whatever
    // hint delay is picked during it.
    if (combatGame()) return;
    PuzzleEvents events;
    steps_.offerHints(events, board_.problem_clock_running ? std::optional<double>(elapsed()) : std::nullopt,
                      context().clock.secondsSinceMidnight(), s.hint_delay);
    for (const PuzzleEvent& e : events) {
        if (e.kind != PuzzleEventKind::hint_offered) continue;
        const ImageButton& offer = e.value == 1 ? view_.first_hint : view_.second_hint;
        if (e.value == 1 || table_.screen == Screen::threeDS) beep();
        offer.setVisible(true);
        offer.label->raise();
        announce(offer.image, QStringLiteral("A hint is on offer: SEE HINT."));
    }
}

void PuzzleScreen::onFirstHintClicked() {
    if (!view_.first_hint.shown() || !steps_.openHint(1)) return;
    context().sounds.play(Cue::click);
    view_.first_hint.dark->hide();
    view_.hint_label->show();
    view_.hint_label->raise();
    announce(view_.hint_label, view_.hint_label->text());
    view_.first_hint.setVisible(false);
    if (firstHintCostsPoints(context().state.game_code)) {
        board_.problem_score = halvedScore(board_.problem_score);
        setScoreCaption(board_.problem_score);
    }
}

void PuzzleScreen::onSecondHintClicked() {
    if (!view_.second_hint.shown() || !steps_.openHint(2)) return;
    context().sounds.play(Cue::click);
    view_.second_hint.dark->hide();
    view_.second_hint_label->show();
    view_.second_hint_label->raise();
    announce(view_.second_hint_label, view_.second_hint_label->text());
    view_.second_hint.setVisible(false);
    board_.problem_score = halvedScore(board_.problem_score);
    setScoreCaption(board_.problem_score);
}

// ---------------------------------------------------------------------------------------
// The no-solution claim

void PuzzleScreen::showClaim(bool on) {
    steps_.claim_shown = on && view_.claim.image;
    if (view_.claim.image) {
        view_.claim.setVisible(on);
        if (on) {
            view_.claim.backing->raise();
            view_.claim.image->raise();
            view_.claim.shadow->raise();
            view_.claim.label->raise();
        }
    }
    if (view_.no_solution_label_ds) view_.no_solution_label_ds->hide();  // threeDS never offers a claim
}

void PuzzleScreen::onClaimClicked() {
    if (!view_.claim.shown()) return;
    if (pointerOf(view_.claim.image) == Pointer::no_drop) {
        beep();
        return;
    }
    context().sounds.play(Cue::click);
    showClaim(false);
    if (board_.problem.no_solution_problem) {
        context().sounds.play(Cue::tada);
        steps_.claimAccepted();
        clearRow(1);
        view_.rows[0].title.setVisible(false);
        view_.rows[0].panel->hide();
        board_.step_on_track = true;
        board_.problem_clock_running = false;
        board_.trial_elapsed_seconds += wholeSeconds(elapsed());
        view_.hint_label->hide();
        view_.second_hint.setVisible(false);
        view_.first_hint.setVisible(false);
        view_.erase.setVisible(false);
        view_.instruction->hide();
        setWindowPointer(Pointer::normal);
        finishProblem();
        return;
    }
    context().sounds.play(Cue::error);
    board_.problem_score = halvedScore(board_.problem_score);
    setScoreCaption(board_.problem_score);
    board_.time_bonus_lost = true;
    if (combatGame()) {
        // The turn passes as after a wrong answer.
        combatWrongAnswer();
        return;
    }
    view_.setTimeBonusText(QStringLiteral("Time Bonus 0"));
    view_.say(QStringLiteral("Oops, there is an answer.  Click on the correct number."), Backdrop::opaque, 123, 12);
    // The message is spoken by sayPlain; the new score follows it.
    announce(view_.bar.score, view_.bar.score->text().trimmed() + QLatin1Char('.'));
    if (table_.screen == Screen::threeD4) setWindowPointer(Pointer::normal);
}

// ---------------------------------------------------------------------------------------
// The end of a problem and of the game

// The last step reached the target (threeDM, threeD4) or step 2 passed (threeDS).
void PuzzleScreen::problemSolved() {
    context().sounds.play(Cue::tada);
    board_.problem_clock_running = false;
    board_.trial_elapsed_seconds += wholeSeconds(elapsed());
    steps_.closeHints();
    view_.instruction->hide();
    view_.hint_label->hide();
    view_.second_hint.setVisible(false);
    view_.first_hint.setVisible(false);
    if (table_.screen != Screen::threeDS) {
        finishProblem();
        return;
    }
    board_.problem_finished = true;
    board_.total_score += board_.shown_score;
    view_.bar.average_score->setText(context().state.time_trial ? QString()
                                                             : fromStd(averageScoreCaption(
                                                                   board_.total_score, context().state.problem_number)));
    view_.bar.average_score->show();
    view_.bar.total_game_score->setText(QStringLiteral("Total Score ") +
                                     fromStd(signSlot(board_.total_score)));
    setWindowPointer(Pointer::normal);
    for (int i = 0; i < view_.sourceCount(); ++i) setSourcePointer(i, Pointer::no_drop);
    if (board_.replay_plan && !steps_.wrong_answer_given) {
        prepareReplay();
        context().sounds.play(Cue::tada);
        view_.replay.label->setText(kSeeThirdStep);
        view_.replay.setVisible(true);
        view_.replay.label->raise();
        // The numbers take no more clicks: say what the board waits for.
        view_.say(kSeeThirdStepInstruction, Backdrop::transparent);
        view_.replay.image->setFocus();
    } else {
        decideAfterReplay();
    }
}

// Adds the problem's score, then the next problem or the end of the game (threeDM,
// threeD4, and a right claim).
void PuzzleScreen::finishProblem() {
    AppState& s = context().state;
    if (combatGame()) {
        // The turn holder's point takes the place of the problem's score.
        combat_.scorePoint();
        combatScoreCaptions();
        view_.bar.average_score->hide();
        view_.combat_panel->turnPanel()->hide();
        view_.combat_panel->skipButton()->hide();
    } else {
        board_.total_score += board_.shown_score;
        view_.bar.average_score->setText(
            s.time_trial ? QString() : fromStd(averageScoreCaption(board_.total_score, s.problem_number)));
        view_.bar.average_score->show();
        view_.bar.total_game_score->setText(fromStd(totalScoreCaption(board_.total_score)));
    }
    for (int i = 0; i < view_.sourceCount(); ++i) setSourcePointer(i, Pointer::no_drop);

    if (gameOverAfterProblem(progress())) {
        gameOver();
    } else {
        view_.start.label->setText(QString::fromLatin1(table_.next_problem_caption));
        view_.start.label->setFont(arialFont(12, true));
        view_.overlays.showCorrect(correctWithScore(), context().clock.secondsSinceMidnight());
        if (table_.screen == Screen::threeDM) showClaim(false);
        context().sounds.playPraise();
    }
    showStartButton();
}

// "Correct!" with what the problem scored and the game's total (a two-player game: the
// players' points).
QString PuzzleScreen::correctWithScore() const {
    QStringList parts{QStringLiteral("Correct!")};
    if (combatGame()) {
        parts.append(view_.bar.total_game_score->text().trimmed() + QLatin1Char('.'));
        parts.append(view_.bar.time_bonus->text().trimmed() + QLatin1Char('.'));
    } else {
        parts.append(view_.bar.score->text().trimmed() + QLatin1Char('.'));
        parts.append(view_.bar.total_game_score->text().trimmed() + QLatin1Char('.'));
    }
    return parts.join(QLatin1Char(' '));
}

// threeDS: after the program has shown step 4 (or at once, when it shows no steps).
void PuzzleScreen::decideAfterReplay() {
    context().sounds.play(Cue::tada);
    const bool goesOn = !gameOverAfterProblem(progress());
    if (goesOn) {
        view_.start.label->setText(QStringLiteral("Next Problem "));
        view_.start.label->setFont(arialFont(12, true));
        context().sounds.playPraise();
        view_.overlays.showCorrect(correctWithScore(), context().clock.secondsSinceMidnight());
    } else {
        gameOver();
    }
    showStartButton();
    view_.instruction->hide();
}

void PuzzleScreen::gameOver() {
    AppState& s = context().state;
    board_.game_over = true;
    if (combatGame()) {
        // A combat game names its winner and writes nothing to the results log.
        view_.start.label->setText(kPlayAgain);
        view_.start.label->setFont(arialFont(12, true));
        view_.say(QStringLiteral("Click on the Play Again button to start another game."), Backdrop::transparent,
                 table_.message_left, 12);
        context().sounds.play(Cue::cheer);
        view_.overlays.nameWinner(combat_.winnerName());
        view_.overlays.showGameOver(QString(), context().clock.secondsSinceMidnight());
        return;
    }
    view_.start.label->setText(kShowScores);
    view_.start.label->setFont(arialFont(12, true));
    int final_score = board_.total_score;
    if (s.time_trial && !steps_.hints.used_this_game) {
        const int bonus = noHintBonus(final_score);
        const int total = final_score + bonus;
        view_.bar.total_game_score->setText(QStringLiteral("Total Score ") +
                                         fromStd(signSlot(total)));
        view_.bar.total_game_score->show();
        final_score = total;
        context().sounds.play(Cue::applause);
        view_.overlays.showBonus(board_.total_score, bonus, total, context().clock.secondsSinceMidnight());
    } else {
        context().sounds.play(Cue::cheer);
        view_.overlays.showGameOver(QStringLiteral(" ") + view_.bar.total_game_score->text().trimmed(),
                                    context().clock.secondsSinceMidnight());
    }
    // The line is on disk before "show scores" can be clicked.
    const QString not_saved = controller_.finishGame(final_score);
    board_.score_saved = controller_.scoreSaved();
    if (!board_.score_saved) {
        view_.bar.score_not_saved->setText(not_saved);
        view_.bar.score_not_saved->show();
        view_.bar.score_not_saved->raise();
    }
}

void PuzzleScreen::showStartButton() {
    view_.start.setVisible(true);
    view_.start.backing->raise();
    view_.start.image->raise();
    view_.start.label->raise();
    const QRect panel = view_.start.backing->geometry();
    if (table_.screen == Screen::threeDM) {
        view_.start.image->move(view_.start.image->x(), 52);
        view_.start.label->move(view_.start.label->x(), view_.start.image->y() + 1);
    } else {
        view_.start.label->move(view_.start.label->x(), panel.top() + 7);
    }
    view_.start.dark->move(view_.start.image->x() + 4, view_.start.image->y() + 4);
    board_.start_blink_ticks = 0;
    view_.erase.setVisible(false);
    // Enter and Space now mean the big button.
    view_.start.image->setFocus();
}

// ---------------------------------------------------------------------------------------
// threeDS: the program's third and fourth step

void PuzzleScreen::prepareReplay() {
    const ReplayPlan& plan = *board_.replay_plan;
    for (int step = 3; step <= 4; ++step) {
        const WorkedStep& w = step == 3 ? plan.third : plan.fourth;
        StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
        view_.setNumberText(row.first, w.first.value, true);
        view_.setNumberText(row.second, w.second.value, true);
        view_.setNumberText(view_.sources[static_cast<std::size_t>(answerSource(step))].label, w.answer, true);
    }
    for (const Operand& o : {plan.third.first, plan.third.second}) {
        if (o.source >= 0 && o.source < view_.sourceCount())
            setFill(view_.sources[static_cast<std::size_t>(o.source)].label, colours::darker_green);
    }
}

void PuzzleScreen::onReplayClicked() {
    if (!view_.replay.shown() || board_.replay_step > 0 || !board_.replay_plan) return;
    context().sounds.play(Cue::click);
    view_.replay.setVisible(false);
    view_.instruction->hide();
    if (view_.replay.label->text() == kSeeThirdStep) {
        view_.replay.label->setText(kSeeFourthStep);
        board_.replay_step = 3;
    } else {
        view_.replay.label->setText(kSeeThirdStep);
        board_.replay_step = 4;
    }
    board_.replay_stage = ReplayStage::first_operand;
}

// One slow-clock tick of the program playing a step: the title and the first operand, the
// operation, the second operand, each source used, then the answer.
void PuzzleScreen::replayTick() {
    const int step = board_.replay_step;
    const ReplayPlan& plan = *board_.replay_plan;
    const WorkedStep& w = step == 3 ? plan.third : plan.fourth;
    StepRow& row = view_.rows[static_cast<std::size_t>(step - 1)];
    auto useSource = [&](int source) {
        if (source < 0 || source >= view_.sourceCount()) return;
        makeUsed(source, 3);
        setTextColour(view_.sources[static_cast<std::size_t>(source)].label, colours::magenta);
        setSourcePointer(source, Pointer::no_drop);
        context().sounds.play(Cue::whoosh);
    };
    auto arrive = [&](ClickLabel* label, QLabel* gray, QFrame* shape, int source) {
        view_.slideNumber(source, QPoint(label->x(), label->y() - table_.slide_top_offset));
        context().sounds.play(Cue::drop);
        setTextColour(label, colours::magenta);
        view_.placeBackground(gray, label, table_.gray_dx, table_.gray_dy, QColor(150, 150, 150));
        gray->show();
        label->show();
        label->raise();
        shape->show();
        shape->raise();
    };
    switch (board_.replay_stage) {
    case ReplayStage::first_operand:
        row.title.setVisible(true);
        row.panel->show();
        arrive(row.first, row.first_gray, row.first_cover_shape, w.first.source);
        board_.replay_stage = ReplayStage::operation;
        break;
    case ReplayStage::operation:
        view_.wipeNumber(w.first.source, row.first->pos());
        useSource(w.first.source);
        row.operation_pictures[static_cast<std::size_t>(static_cast<int>(w.operation) - 1)]->show();
        board_.replay_stage = ReplayStage::second_operand;
        break;
    case ReplayStage::second_operand:
        arrive(row.second, row.second_gray, row.second_cover_shape, w.second.source);
        board_.replay_stage = ReplayStage::sources_used;
        break;
    case ReplayStage::sources_used:
        view_.wipeNumber(w.second.source, row.second->pos());
        useSource(w.second.source);
        board_.replay_stage = ReplayStage::answer;
        break;
    case ReplayStage::answer: {
        const int answer = answerSource(step);
        Source& src = view_.sources[static_cast<std::size_t>(answer)];
        row.equal->show();
        makeAvailable(answer);
        setSourcePointer(answer, Pointer::no_drop);
        src.background->show();
        revealSource(answer, w.answer);
        src.label->raise();
        board_.replay_step = 0;
        board_.replay_stage = ReplayStage::first_operand;
        if (step == 3) {
            context().sounds.play(Cue::tada);
            view_.replay.setVisible(true);
            view_.replay.label->raise();
            view_.say(kSeeFourthStepInstruction, Backdrop::transparent);
            view_.replay.image->setFocus();
        } else {
            decideAfterReplay();
        }
        break;
    }
    }
}

} // namespace zentaro
