/*
 * Drives the combat half of a side game screen. Key and button handlers (buzzKey, skip, miss,
 * right) ask the game model for events and hand them to the screen's play(). The model's events
 * come back as buzzedIn, turnFailed and endShownProblem, which set the panel, the status bar, the
 * top line and the board. The screen's key_preview_ is the shared flag that lets buzzer keys
 * through: buzzedIn, right and endShownProblem clear it, and an offered steal sets it again.
 */
#include "ui/boards/sidegame/side_combat_flow.h"

#include "core/captions.h"
#include "ui/boards/sidegame/side_game_screen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace zentaro {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
// Gives this file's texts their own translation context through tr().
struct SideCombatFlowTexts {
    Q_DECLARE_TR_FUNCTIONS(SideCombatFlowTexts)
};
} // namespace

void SideCombatFlow::showClock() {
    // The clock that runs now: the answer clock, the steal clock, or none.
    const CombatGame& combat = s_.game_.combat();
    if (combat.clock() == CombatClock::hidden) {
        s_.status_bar_.average_score_label->hide();
    } else {
        s_.status_bar_.average_score_label->show();
        // One status label serves both clocks, and only its caption tells them apart. For example,
        // a steal clock with 5 seconds left reads "Steal Time 5".
        const bool steal = combat.clock() == CombatClock::steal_time;
        s_.status_bar_.average_score_label->setText(steal ? SideCombatFlowTexts::tr("Steal Time %1").arg(combat.secondsLeft())
                                                          : SideCombatFlowTexts::tr("Time Left %1").arg(combat.secondsLeft()));
    }
}

void SideCombatFlow::buzzKey(CombatPlayer p) {
    // A buzz counts only while key_preview_ is set, in combat, and before game over. The model's
    // result is played like any other event.
    if (!s_.key_preview_ || !s_.isCombat() || s_.game_.over()) return;
    s_.play(s_.game_.buzz(p, s_.now()));
}

void SideCombatFlow::buzzedIn(CombatPlayer p) {
    // Once someone has buzzed, skipping is off, and the setup may also hide the button.
    s_.combat_panel_.skip_problem_command->setEnabled(false);
    if (s_.setup_.buzz_hides_skip) s_.combat_panel_.skip_problem_command->hide();
    s_.status_bar_.average_score_label->show();
    // Further buzzer keys are ignored until a steal opens them again.
    s_.key_preview_ = false;
    s_.combat_panel_.border(p)->show();
    // The answering player is drawn black and the other grey, and the red border marks who
    // answers.
    s_.combat_panel_.setGrey(CombatGame::other(p), true);
    s_.combat_panel_.setGrey(p, false);
    s_.instruction_label->setStyleSheet(QString());
    s_.say(s_.side_board_.buzzInstruction(p));
    s_.combat_panel_.p_combat_instructions_label->hide();
    s_.combat_panel_.q_combat_instructions_label->hide();
    // The board enables its answers first (by default through setAnswersClickable(true)).
    // focusFirstAnswer only considers enabled, visible controls.
    s_.side_board_.onBuzzedIn(p);
    s_.keys_.focusFirstAnswer();
}

QString SideCombatFlow::stealInstruction(CombatPlayer missed, bool timed_out) const {
    // The stealer is always the player who did not miss. For example, P timing out gives "Sorry,
    // Player P, you took too long. Player Q may steal: press "Q"."
    const QChar other = QChar(CombatGame::playerLetter(CombatGame::other(missed)));
    if (timed_out)
        return SideCombatFlowTexts::tr("Sorry, Player %1, you took too long.  Player %2 may steal: press \"%2\".")
            .arg(QChar(CombatGame::playerLetter(missed)), other);
    return SideCombatFlowTexts::tr("Player %1 may steal: press the \"%1\" key if you see the answer.").arg(other);
}

QString SideCombatFlow::waitingInstruction() const {
    // Nobody is answering: before a buzz either player may press a key; during a steal only one.
    const CombatGame& combat = s_.game_.combat();
    if (combat.stealRunning()) {
        // During a steal the locked player is out, so the other is named: if P is locked, Q may
        // answer.
        const QChar who = QChar(CombatGame::playerLetter(combat.locked(CombatPlayer::p) ? CombatPlayer::q : CombatPlayer::p));
        return SideCombatFlowTexts::tr("Only Player %1 may answer now: press the \"%1\" key.").arg(who);
    }
    return SideCombatFlowTexts::tr("You must type in P or Q");
}

void SideCombatFlow::updateCaptions() {
    const int p = s_.game_.combat().score(CombatPlayer::p);
    const int q = s_.game_.combat().score(CombatPlayer::q);
    s_.combat_panel_.showScores(s_.game_.combat());
    // In combat the status bar's total score and time bonus labels carry the two players' points.
    s_.status_bar_.total_game_score_label->setText(QCoreApplication::translate("zentaro::SideGameScreen", "P's Score  %1").arg(qs(plainForm(p))));
    s_.status_bar_.time_bonus->setText(QCoreApplication::translate("zentaro::SideGameScreen", "Q's Score  %1").arg(qs(plainForm(q))));
}

void SideCombatFlow::right() {
    s_.play(s_.game_.solved());  // the point first, so the captions show it
    s_.key_preview_ = false;
    s_.status_bar_.average_score_label->hide();  // no clock runs any more
    s_.combat_panel_.skip_problem_command->setEnabled(false);
    updateCaptions();
    s_.markSolved();
}

void SideCombatFlow::miss() {
    // A miss counts only while someone is answering, so a report with nobody answering is dropped.
    if (!s_.game_.combat().answering()) return;
    s_.play(s_.game_.miss(s_.now()));
}

void SideCombatFlow::turnFailed(const SideEvent& e) {
    if (e.timed_out)
        s_.say(SideCombatFlowTexts::tr("Sorry, Player %1, you took too long to answer.").arg(QChar(CombatGame::playerLetter(e.player))));
    // A time-out is announced first, and afterMiss then says what comes next.
    afterMiss(e.player, e.after, e.timed_out);
}

void SideCombatFlow::afterMiss(CombatPlayer p, AfterFailedTurn outcome, bool timed_out) {
    // The missing player loses the border and turns grey, and the answers stop taking clicks.
    updateCaptions();
    s_.combat_panel_.border(p)->hide();
    s_.side_board_.setAnswersClickable(false);
    s_.combat_panel_.setGrey(p, true);
    s_.combat_panel_.skip_problem_command->setEnabled(false);
    // Only steal_offered sets the panel up for the other player. Their press line is shown and
    // read out, skip becomes available and takes the focus, and key_preview_ lets their buzzer
    // through.
    if (outcome == AfterFailedTurn::steal_offered) {
        const CombatPlayer other = CombatGame::other(p);
        QLabel* stealer = s_.combat_panel_.pressLine(other);
        stealer->show();
        // The press line's text ends in a space, which trimmed() drops before it is spoken.
        s_.controller_.say(stealer->text().trimmed());
        s_.combat_panel_.skip_problem_command->show();
        s_.combat_panel_.skip_problem_command->setEnabled(true);
        s_.combat_panel_.skip_problem_command->setFocus();
        // The top line names who may act now: the other player, who may steal.
        s_.instruction_label->setStyleSheet(QString());
        s_.say(stealInstruction(p, timed_out));
        s_.side_board_.onStealOpened(timed_out);
        s_.combat_panel_.setGrey(other, false);
        s_.key_preview_ = true;
    }
    // Otherwise the problem is over: the model closed it and says so next (problem_unanswered).
}

void SideCombatFlow::skip() {
    // Skip works only in combat while the game's clock runs. The model's showAnswer with reason
    // skipped yields the events that end the problem.
    if (!s_.isCombat() || !s_.game_.clockRunning()) return;
    s_.combat_panel_.skip_problem_command->hide();
    s_.play(s_.game_.showAnswer(s_.now(), ShowReason::skipped));
}

void SideCombatFlow::endShownProblem(ShowReason reason, bool over) {
    s_.key_preview_ = false;
    // For a steal that ran out or a skip, the whole panel is reset here: both press lines and
    // borders are hidden, both players are grey and the answers are shut. Other reasons leave the
    // panel as it stands.
    if (reason == ShowReason::steal_expired || reason == ShowReason::skipped) {
        s_.combat_panel_.p_combat_instructions_label->hide();
        s_.combat_panel_.q_combat_instructions_label->hide();
        s_.combat_panel_.p_player_border_shape->hide();
        s_.combat_panel_.q_player_border_shape->hide();
        s_.combat_panel_.setGrey(CombatPlayer::p, true);
        s_.combat_panel_.setGrey(CombatPlayer::q, true);
        s_.side_board_.setAnswersClickable(false);
        s_.side_board_.disableAnswerEntry();
    }
    s_.combat_panel_.skip_problem_command->setEnabled(false);
    s_.status_bar_.average_score_label->hide();
    s_.instruction_label->setStyleSheet(QString());
    s_.say(QCoreApplication::translate("zentaro::SideGameScreen", "Please click on next problem button."));
    // The board shows the right answer before drawClosed closes the problem.
    s_.side_board_.showRightAnswer(reason);
    // Nobody scored: the problem closed without a score of its own.
    s_.drawClosed(over);
}

} // namespace zentaro
