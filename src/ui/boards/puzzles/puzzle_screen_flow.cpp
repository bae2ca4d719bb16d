// Problem flow of a puzzle screen: the start button, the presentation of a problem, the
// clocks, scores and captions, hints, the no-solution claim, the end of a problem and of
// the game. The game decides each of them (PuzzleGame); this file draws and speaks what it
// says happened.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "play/flask_widget.h"
#include "ui/kit/trail_overlay.h"
#include "games/puzzles/hints.h"
#include "games/puzzles/scoring.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/click_label.h"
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

// ---------------------------------------------------------------------------------------
// The clocks

void PuzzleScreen::onFastTick() {
    const bool presenting = game_->state() == PuzzleState::presenting;
    if (presenting) {
        view_.bar.score->hide();
        view_.bar.average_score->hide();
        if (!combatGame()) view_.bar.time_bonus->hide();
    }
    // The score as it stands before the tick: a step solved in it adds what was shown.
    status_->update();
    game_->setHintDelay(context().state.hint_delay);
    // A number that leaves its place on this tick: its trail is drawn from where it was.
    const PuzzleSteps& entry = game_->steps();
    const bool leaving = entry.moving && entry.move_stage == MoveStage::leaving;
    const int step = entry.move_step;
    const int source = entry.moving_source;
    const bool second = entry.move_second;
    const PuzzleEvents events = game_->fastTick();
    if (presenting) view_.bottle->mirror(game_->presentation());
    if (leaving) steps_view_->drawMoveStart(step, source, second);
    drawTick(events);
    if (table_.blink_on_fast) view_.blinkStart();
    keys_->refresh();
}

void PuzzleScreen::onSlowTick() {
    status_->showTimeLeft();
    if (!table_.blink_on_fast) view_.blinkStart();
    // The bonus picture gives way to the game-over picture (the game sounds its cheer).
    view_.overlays.tick(now());
    const PuzzleEvents events = game_->slowTick();
    drawTick(events);
    if (combatGame()) combat_view_->tick(events);
}

// What a tick (or an action) says happened, in its order.
void PuzzleScreen::drawTick(const PuzzleEvents& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PuzzleEvent& e = events[i];
        switch (e.kind) {
        case PuzzleEventKind::sound: context().sounds.play(e.cue); break;
        case PuzzleEventKind::praise: context().sounds.playPraise(); break;
        case PuzzleEventKind::number_revealed: steps_view_->drawReveal(e.value); break;
        case PuzzleEventKind::problem_shown: endPresentation(); break;
        case PuzzleEventKind::hint_offered: drawHintOffer(e.value); break;
        case PuzzleEventKind::problem_solved: drawSolved(events, i); return;
        case PuzzleEventKind::number_arrived:
            if (!e.second) {
                steps_view_->finishFirstOperandMove(e.step, e.source);
                break;
            }
            completeStep(e.step, e.source, events, i + 1);
            return;
        case PuzzleEventKind::replay_stage:
            steps_view_->drawReplayStage(e.step, static_cast<ReplayStage>(e.value));
            if (e.step == 4 && static_cast<ReplayStage>(e.value) == ReplayStage::answer) {
                decideAfterReplay(events, i + 1);
                return;
            }
            break;
        case PuzzleEventKind::replay_offered:
            // After the program's third step: the fourth is on offer.
            view_.replay.setVisible(true);
            view_.replay.label->raise();
            view_.say(kSeeFourthStepInstruction, Backdrop::transparent);
            view_.replay.image->setFocus();
            break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The start button and a new problem

void PuzzleScreen::onStartClicked() {
    if (!view_.start.shown()) return;
    view_.start.dark->hide();
    const QString caption = view_.start.label->text();
    if (caption == kPlayAgain || caption == kShowScores) {
        context().sounds.play(Cue::click);
        if (caption == kPlayAgain) reopen();
        else leaveForScores();
        return;
    }
    startProblem();
}

void PuzzleScreen::leaveForScores() { context().open(ScreenId::score); }

void PuzzleScreen::reopen() { context().open(ScreenId::game); }

void PuzzleScreen::startProblem() {
    AppState& s = context().state;
    const PuzzleEvents events = game_->start();
    if (events.empty()) return;  // the game takes no new problem now
    playSounds(events);
    view_.hint_label->hide();
    prepareBoard();
    view_.hint_label->setText(fromStd(game_->problem().first_hint));

    // The presentation reveals the numbers one by one; until then nothing can be picked.
    for (int k = 1; k <= table_.steps_entered; ++k)
        for (ClickLabel* l : view_.rows[static_cast<std::size_t>(k - 1)].operation_labels) setPointer(l, Pointer::hand);
    if (game_->state() == PuzzleState::game_over) {
        // The game is already over (threeDS decides it here): on to the scores.
        if (s.time_trial) view_.bar.problem_number->setText(QStringLiteral("Time Left 0"));
        leaveForScores();
        return;
    }
    view_.bottle->mirror(game_->presentation());
    view_.bottle->setVisible(s.flask_graphics_on);
    view_.bottle->raise();
}

// Everything on the board back to the start of a problem.
void PuzzleScreen::prepareBoard() {
    AppState& s = context().state;
    const bool combat = combatGame();

    view_.combat_panel->hideAll();
    view_.start.dark->hide();
    view_.trail->clear();

    view_.first_hint.setVisible(false);
    view_.second_hint.setVisible(false);
    view_.replay.setVisible(false);
    if (view_.replay.label) view_.replay.label->setText(kSeeThirdStep);
    if (view_.second_hint_label) view_.second_hint_label->hide();
    view_.equal_sign_blue->hide();
    view_.erase.setVisible(false);
    view_.showClaim(false);
    view_.instruction->hide();

    // The squares and the target, hidden until they pop out of the flask.
    for (int i = 0; i < view_.sourceCount(); ++i) {
        Source& src = view_.sources[static_cast<std::size_t>(i)];
        view_.makeAvailable(i);
        view_.setSourcePointer(i, Pointer::no_drop);
        src.label->hide();
        src.background->hide();
        src.cover->hide();
        if (src.yellow) src.yellow->hide();
        src.label->setFont(arialFont(table_.number_points, true));
    }
    view_.hideTargetAndSteps();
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
    if (combat) combat_view_->newProblem();
    view_.setWindowPointer(Pointer::hourglass);
}

// ---------------------------------------------------------------------------------------
// The flask presentation

void PuzzleScreen::endPresentation() {
    const bool combat = combatGame();
    view_.setWindowPointer(Pointer::normal);
    const bool claims = steps().claims_offered;
    if (claims) view_.showClaim(true);
    view_.bottle->hide();
    for (int i = 0; i < table_.number_count; ++i) view_.setSourcePointer(i, combat ? Pointer::no_drop : Pointer::hand);
    setTextColour(view_.answer_square, colours::yellow);
    setFill(view_.answer_square, colours::magenta);
    setPointer(view_.answer_square, Pointer::no_drop);
    for (QLabel* l : view_.letters)
        if (l) l->show();
    view_.announceProblem();
    if (!combat) {
        if (claims) {
            view_.say(QStringLiteral("Now click on the first number from your solution or on UNSOLVABLE."),
                      Backdrop::transparent, 5, 12);
        } else {
            view_.say(QStringLiteral("Now click on the first number from your solution."), Backdrop::transparent,
                      table_.message_left);
        }
    }
    if (combat) {
        combat_view_->problemShown();
        return;
    }
    status_->update();
    view_.bar.score->show();
    view_.bar.time_bonus->show();
    view_.bar.average_score->show();
}

void PuzzleScreen::setFlaskShown(bool on) {
    // The flask belongs to the presentation (and to the empty board before the first problem).
    const bool inPlay = game_->presentation().running() || context().state.problem_number == 0;
    view_.bottle->setVisible(on && inPlay);
}

// ---------------------------------------------------------------------------------------
// Hints

void PuzzleScreen::drawHintOffer(int which) {
    const ImageButton& offer = which == 1 ? view_.first_hint : view_.second_hint;
    if (which == 1 || table_.screen == Screen::threeDS) beep();
    offer.setVisible(true);
    offer.label->raise();
    announce(offer.image, QStringLiteral("A hint is on offer: SEE HINT."));
}

void PuzzleScreen::onHintClicked(int which) {
    const ImageButton& button = which == 1 ? view_.first_hint : view_.second_hint;
    if (!button.shown()) return;
    const int points_before = game_->score().problem_points;
    const PuzzleEvents events = game_->openHint(which);
    if (events.empty()) return;
    playSounds(events);
    QLabel* text = which == 1 ? view_.hint_label : view_.second_hint_label;
    button.dark->hide();
    text->show();
    text->raise();
    announce(text, text->text());
    button.setVisible(false);
    if (which == 2 || game_->score().problem_points != points_before) status_->setScore(game_->score().problem_points);
}

// ---------------------------------------------------------------------------------------
// The no-solution claim

void PuzzleScreen::onClaimClicked() {
    if (!view_.claim.shown()) return;
    const PuzzleEvents events = game_->claimUnsolvable();
    const auto judged = std::find_if(events.begin(), events.end(),
                                     [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::claim_judged; });
    if (judged == events.end()) {
        // Two players: nobody holds the turn yet.
        beep();
        return;
    }
    view_.showClaim(false);
    if (judged->on_track) {
        view_.clearRow(1);
        view_.rows[0].title.setVisible(false);
        view_.rows[0].panel->hide();
        view_.hint_label->hide();
        view_.second_hint.setVisible(false);
        view_.first_hint.setVisible(false);
        view_.erase.setVisible(false);
        view_.instruction->hide();
        view_.setWindowPointer(Pointer::normal);
        drawTick(events);
        return;
    }
    // The click and the error cue; two players: the turn passes as after a wrong answer.
    for (auto e = events.begin(); e != judged; ++e)
        if (e->kind == PuzzleEventKind::sound) context().sounds.play(e->cue);
    status_->setScore(game_->score().problem_points);
    if (combatGame()) {
        for (auto e = judged; e != events.end(); ++e)
            if (e->kind == PuzzleEventKind::turn_failed) combat_view_->turnFailed(*e, true);
        return;
    }
    view_.setTimeBonusText(QStringLiteral("Time Bonus 0"));
    view_.say(QStringLiteral("Oops, there is an answer.  Click on the correct number."), Backdrop::opaque, 123, 12);
    // The message is spoken by the instruction line; the new score follows it.
    announce(view_.bar.score, view_.bar.score->text().trimmed() + QLatin1Char('.'));
    if (table_.screen == Screen::threeD4) view_.setWindowPointer(Pointer::normal);
}

// ---------------------------------------------------------------------------------------
// The end of a problem and of the game

// The last step reached the target (threeDM, threeD4; or a right claim) or step 2 passed
// (threeDS): `events[from]` is the problem_solved, what follows it says what comes next.
void PuzzleScreen::drawSolved(const PuzzleEvents& events, std::size_t from) {
    view_.instruction->hide();
    view_.hint_label->hide();
    view_.second_hint.setVisible(false);
    view_.first_hint.setVisible(false);
    if (table_.screen != Screen::threeDS) {
        finishProblem(events, from);
        return;
    }
    status_->showTotals();
    view_.setWindowPointer(Pointer::normal);
    for (int i = 0; i < view_.sourceCount(); ++i) view_.setSourcePointer(i, Pointer::no_drop);
    const auto offered = std::find_if(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(),
                                      [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::replay_offered; });
    if (offered == events.end()) {
        decideAfterReplay(events, from + 1);
        return;
    }
    steps_view_->prepareReplay();
    for (std::size_t i = from + 1; i < events.size(); ++i)
        if (events[i].kind == PuzzleEventKind::sound) context().sounds.play(events[i].cue);
    view_.replay.label->setText(kSeeThirdStep);
    view_.replay.setVisible(true);
    view_.replay.label->raise();
    // The numbers take no more clicks: say what the board waits for.
    view_.say(kSeeThirdStepInstruction, Backdrop::transparent);
    view_.replay.image->setFocus();
}

// Adds the problem's score, then the next problem or the end of the game (threeDM,
// threeD4, and a right claim).
void PuzzleScreen::finishProblem(const PuzzleEvents& events, std::size_t from) {
    if (combatGame()) {
        // The turn holder's point takes the place of the problem's score.
        combat_view_->showScores();
        view_.bar.average_score->hide();
        view_.combat_panel->turnPanel()->hide();
        view_.combat_panel->skipButton()->hide();
    } else {
        status_->showTotals();
    }
    for (int i = 0; i < view_.sourceCount(); ++i) view_.setSourcePointer(i, Pointer::no_drop);
    for (std::size_t i = from + 1; i < events.size(); ++i) {
        const PuzzleEvent& e = events[i];
        if (e.kind == PuzzleEventKind::sound) context().sounds.play(e.cue);
        if (e.kind == PuzzleEventKind::game_over) gameOver(e);
        if (e.kind == PuzzleEventKind::praise) {
            view_.start.label->setText(QString::fromLatin1(table_.next_problem_caption));
            view_.start.label->setFont(arialFont(12, true));
            view_.overlays.showCorrect(status_->spokenScores(), now());
            if (table_.screen == Screen::threeDM) view_.showClaim(false);
            context().sounds.playPraise();
        }
    }
    view_.showStartButton();
}

// threeDS: after the program has shown step 4 (or at once, when it shows no steps).
void PuzzleScreen::decideAfterReplay(const PuzzleEvents& events, std::size_t from) {
    for (std::size_t i = from; i < events.size(); ++i) {
        const PuzzleEvent& e = events[i];
        if (e.kind == PuzzleEventKind::sound) context().sounds.play(e.cue);
        if (e.kind == PuzzleEventKind::game_over) gameOver(e);
        if (e.kind == PuzzleEventKind::praise) {
            view_.start.label->setText(QStringLiteral("Next Problem "));
            view_.start.label->setFont(arialFont(12, true));
            context().sounds.playPraise();
            view_.overlays.showCorrect(status_->spokenScores(), now());
        }
    }
    view_.showStartButton();
    view_.instruction->hide();
}

void PuzzleScreen::gameOver(const PuzzleEvent& over) {
    if (combatGame()) {
        // A combat game names its winner and writes nothing to the results log.
        view_.start.label->setText(kPlayAgain);
        view_.start.label->setFont(arialFont(12, true));
        view_.say(QStringLiteral("Click on the Play Again button to start another game."), Backdrop::transparent,
                  table_.message_left, 12);
        view_.overlays.nameWinner(over.text);
        view_.overlays.showGameOver(QString(), now());
        return;
    }
    view_.start.label->setText(kShowScores);
    view_.start.label->setFont(arialFont(12, true));
    const int total = game_->score().total;
    if (game_->overlay() == Overlay::bonus) {
        view_.bar.total_game_score->setText(QStringLiteral("Total Score ") + fromStd(signSlot(over.value)));
        view_.bar.total_game_score->show();
        view_.overlays.showBonus(total, over.value - total, over.value, now());
    } else {
        view_.overlays.showGameOver(QStringLiteral(" ") + view_.bar.total_game_score->text().trimmed(), now());
    }
    // The line is on disk before "show scores" can be clicked.
    const QString not_saved = controller_.finishGame(over.value);
    if (!controller_.scoreSaved()) {
        view_.bar.score_not_saved->setText(not_saved);
        view_.bar.score_not_saved->show();
        view_.bar.score_not_saved->raise();
    }
}

// ---------------------------------------------------------------------------------------
// threeDS: the program's third and fourth step

void PuzzleScreen::onReplayClicked() {
    if (!view_.replay.shown()) return;
    const PuzzleEvents events = game_->showReplayStep();
    if (events.empty()) return;
    playSounds(events);
    view_.replay.setVisible(false);
    view_.instruction->hide();
    view_.replay.label->setText(view_.replay.label->text() == kSeeThirdStep ? kSeeFourthStep : kSeeThirdStep);
}

} // namespace zentaro
