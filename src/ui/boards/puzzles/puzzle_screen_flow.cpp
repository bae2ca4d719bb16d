// Problem flow of a puzzle screen: the start button, the presentation of a problem, the
// clocks, scores and captions, hints, the no-solution claim, the end of a problem and of
// the game. The game decides each of them (PuzzleGame); this file draws and speaks what it
// says happened.
#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/puzzles/puzzle_texts.h"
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
        case PuzzleEventKind::problem_solved: end_view_->drawSolved(events, i); return;
        // The game's clock ends a picture; the bonus box gives way to the game-over box.
        case PuzzleEventKind::overlay_hidden: view_.overlays.hide(e.overlay); break;
        case PuzzleEventKind::overlay_shown: view_.overlays.show(e.overlay); break;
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
                end_view_->afterReplay(events, i + 1);
                return;
            }
            break;
        case PuzzleEventKind::replay_offered:
            // After the program's third step: the fourth is on offer.
            view_.showButton(view_.replay, true);
            view_.say(PuzzleBoardTexts::tr("Click on SEE FOURTH STEP to see the last step."), Backdrop::transparent);
            view_.replay->setFocus();
            break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The start button and a new problem

void PuzzleScreen::onStartClicked() {
    if (!view_.shown(view_.start)) return;
    const QString caption = view_.start->text();
    if (caption == playAgainCaption() || caption == showScoresCaption()) {
        context().sounds.play(Cue::click);
        if (caption == playAgainCaption())
            reopen();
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
    view_.hint_label->hide();
    prepareBoard();
    drawTick(events);
    view_.hint_label->setText(fromStd(game_->problem().first_hint));

    // The presentation reveals the numbers one by one; until then nothing can be picked.
    for (int k = 1; k <= table_.steps_entered; ++k)
        for (ClickLabel* l : view_.rows[static_cast<std::size_t>(k - 1)].operation_labels) setPointer(l, Pointer::hand);
    if (game_->state() == PuzzleState::game_over) {
        // The game is already over (threeDS decides it here): on to the scores.
        if (s.time_trial) view_.bar.problem_number->setText(fromStd(timeLeftCaption(0)));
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
    view_.trail->clear();

    view_.showButton(view_.first_hint, false);
    view_.showButton(view_.second_hint, false);
    view_.showButton(view_.replay, false);
    if (view_.replay) view_.replay->setCaption(seeThirdStepCaption());
    if (view_.second_hint_label) view_.second_hint_label->hide();
    view_.equal_sign_blue->hide();
    view_.showButton(view_.erase, false);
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
    view_.overlays.clearBonus();
    if (!s.time_trial) {
        const bool ofTen = !combat || table_.screen == Screen::threeDS;
        view_.bar.problem_number->setText(fromStd(problemNumberCaption(s.problem_number, ofTen)));
    }
    view_.showButton(view_.start, false);
    if (!combat) view_.setTimeBonusText(PuzzleBoardTexts::tr("Time Bonus %1").arg(25));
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
            view_.say(PuzzleBoardTexts::tr("Now click on the first number from your solution or on UNSOLVABLE."),
                      Backdrop::transparent, 5, 12);
        } else {
            view_.say(PuzzleBoardTexts::tr("Now click on the first number from your solution."), Backdrop::transparent,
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
    GameButton* offer = which == 1 ? view_.first_hint : view_.second_hint;
    if (which == 1 || table_.screen == Screen::threeDS) controller_.beep();
    view_.showButton(offer, true);
    announce(offer, PuzzleBoardTexts::tr("A hint is on offer: SEE HINT."));
}

void PuzzleScreen::onHintClicked(int which) {
    GameButton* button = which == 1 ? view_.first_hint : view_.second_hint;
    if (!view_.shown(button)) return;
    const int points_before = game_->score().problem_points;
    const PuzzleEvents events = game_->openHint(which);
    if (events.empty()) return;
    playSounds(events);
    QLabel* text = which == 1 ? view_.hint_label : view_.second_hint_label;
    text->show();
    text->raise();
    announce(text, text->text());
    view_.showButton(button, false);
    if (which == 2 || game_->score().problem_points != points_before) status_->setScore(game_->score().problem_points);
}

// ---------------------------------------------------------------------------------------
// The no-solution claim

void PuzzleScreen::onClaimClicked() {
    if (!view_.shown(view_.claim)) return;
    const PuzzleEvents events = game_->claimUnsolvable();
    const auto judged = std::find_if(events.begin(), events.end(),
                                     [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::claim_judged; });
    if (judged == events.end()) {
        // Two players: nobody holds the turn yet.
        controller_.beep();
        return;
    }
    view_.showClaim(false);
    if (judged->on_track) {
        view_.clearRow(1);
        view_.rows[0].title.setVisible(false);
        view_.rows[0].panel->hide();
        view_.hint_label->hide();
        view_.showButton(view_.second_hint, false);
        view_.showButton(view_.first_hint, false);
        view_.showButton(view_.erase, false);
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
    view_.setTimeBonusText(PuzzleBoardTexts::tr("Time Bonus %1").arg(0));
    view_.say(PuzzleBoardTexts::tr("Oops, there is an answer.  Click on the correct number."), Backdrop::opaque, 123,
              12);
    // The message is spoken by the instruction line; the new score follows it.
    announce(view_.bar.score, view_.bar.score->text().trimmed() + QLatin1Char('.'));
    if (table_.screen == Screen::threeD4) view_.setWindowPointer(Pointer::normal);
}

// ---------------------------------------------------------------------------------------
// threeDS: the program's third and fourth step

void PuzzleScreen::onReplayClicked() {
    if (!view_.shown(view_.replay)) return;
    const PuzzleEvents events = game_->showReplayStep();
    if (events.empty()) return;
    playSounds(events);
    view_.showButton(view_.replay, false);
    view_.instruction->hide();
    view_.replay->setCaption(view_.replay->text() == seeThirdStepCaption() ? seeFourthStepCaption()
                                                                           : seeThirdStepCaption());
}

} // namespace zentaro
