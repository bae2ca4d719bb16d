#include "ui/boards/puzzles/puzzle_end_view.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "play/game_controller.h"
#include "ui/kit/ui_helpers.h"
#include "ui/screens/shell_context.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zentaro {

void PuzzleEndView::drawSolved(const PuzzleEvents& events, std::size_t from) {
    view_.instruction->hide();
    view_.hint_label->hide();
    view_.showButton(view_.second_hint, false);
    view_.showButton(view_.first_hint, false);
    if (table_.screen != Screen::threeDS) {
        finishProblem(events, from);
        return;
    }
    parts_.status.showTotals();
    view_.setWindowPointer(Pointer::normal);
    for (int i = 0; i < view_.sourceCount(); ++i) view_.setSourcePointer(i, Pointer::no_drop);
    const auto offered = std::find_if(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(),
                                      [](const PuzzleEvent& e) { return e.kind == PuzzleEventKind::replay_offered; });
    if (offered == events.end()) {
        afterReplay(events, from + 1);
        return;
    }
    parts_.steps.prepareReplay();
    for (std::size_t i = from + 1; i < events.size(); ++i)
        if (events[i].kind == PuzzleEventKind::sound) context_.sounds.play(events[i].cue);
    view_.replay->setCaption(seeThirdStepCaption());
    view_.showButton(view_.replay, true);
    // The numbers take no more clicks: say what the board waits for.
    view_.say(PuzzleBoardTexts::tr("Solved!  Click on SEE THIRD STEP to see the rest of the solution."),
              Backdrop::transparent);
    view_.replay->setFocus();
}

// Three and four numbers, and a right claim: the problem's score (or the turn holder's
// point), then the next problem or the end of the game.
void PuzzleEndView::finishProblem(const PuzzleEvents& events, std::size_t from) {
    if (game_.setup().kind == GameKind::combat) {
        // The turn holder's point takes the place of the problem's score.
        parts_.combat.showScores();
        view_.bar.average_score->hide();
        view_.combat_panel->turnPanel()->hide();
        view_.combat_panel->skipButton()->hide();
    } else {
        parts_.status.showTotals();
    }
    for (int i = 0; i < view_.sourceCount(); ++i) view_.setSourcePointer(i, Pointer::no_drop);
    drawNext(events, from + 1, puzzleText(table_.next_problem_caption));
}

void PuzzleEndView::afterReplay(const PuzzleEvents& events, std::size_t from) {
    drawNext(events, from, PuzzleBoardTexts::tr("Next Problem "));
    view_.instruction->hide();
}

void PuzzleEndView::drawNext(const PuzzleEvents& events, std::size_t from, const QString& next_caption) {
    // The picture the game put up comes last, spoken after the board's own words.
    Overlay shown = Overlay::none;
    for (std::size_t i = from; i < events.size(); ++i) {
        const PuzzleEvent& e = events[i];
        if (e.kind == PuzzleEventKind::sound) context_.sounds.play(e.cue);
        if (e.kind == PuzzleEventKind::overlay_shown) shown = e.overlay;
        if (e.kind == PuzzleEventKind::game_over) gameOver();
        if (e.kind == PuzzleEventKind::praise) {
            view_.setStartCaption(next_caption);
            if (table_.screen == Screen::threeDM) view_.showClaim(false);
            context_.sounds.playPraise();
        }
    }
    showOverlay(shown);
    view_.showStartButton();
}

// The picture the game puts up at the end of a problem or of the game, spoken once.
void PuzzleEndView::showOverlay(Overlay which) {
    switch (which) {
    case Overlay::correct: view_.overlays.showCorrect(parts_.status.spokenScores()); return;
    case Overlay::bonus: {
        const int total = game_.score().total;
        const int with_bonus = game_.finalRecord() ? game_.finalRecord()->score : total;
        view_.bar.total_game_score->setText(
            PuzzleBoardTexts::tr("Total Score %1").arg(QString::fromStdString(signSlot(with_bonus))));
        view_.bar.total_game_score->show();
        view_.overlays.showBonus(total, with_bonus - total, with_bonus);
        return;
    }
    case Overlay::game_over:
        if (game_.setup().kind == GameKind::combat) {
            // A combat game names its winner.
            view_.overlays.nameWinner(game_.combat().winnerName());
            view_.overlays.showGameOver(QString());
        } else {
            view_.overlays.showGameOver(QStringLiteral(" ") + view_.bar.total_game_score->text().trimmed());
        }
        return;
    case Overlay::none: return;
    }
}

void PuzzleEndView::gameOver() {
    if (game_.setup().kind == GameKind::combat) {
        // A combat game writes nothing to the results log.
        view_.setStartCaption(playAgainCaption());
        view_.say(PuzzleBoardTexts::tr("Click on the Play Again button to start another game."), Backdrop::transparent,
                  table_.message_left, 12);
        return;
    }
    view_.setStartCaption(showScoresCaption());
    // The line is on disk before "show scores" can be clicked.
    const QString not_saved = controller_.finishGame(game_.finalRecord() ? game_.finalRecord()->score : 0);
    if (!controller_.scoreSaved()) {
        view_.bar.score_not_saved->setText(not_saved);
        view_.bar.score_not_saved->show();
        view_.bar.score_not_saved->raise();
    }
}

} // namespace zentaro
