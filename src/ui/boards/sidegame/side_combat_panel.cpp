/*
 * Creates and updates the combat panel's controls on a board. build places the names, scores, red
 * borders, press lines and skip button at fixed rectangles and leaves them hidden. The other
 * methods show or hide them, colour a player grey or black, write both scores and map a player to
 * their border or press line. P's name and score sit on the right at x 391 and Q's on the left at
 * x 132. The panel only keeps pointers to the controls.
 */
#include "ui/boards/sidegame/side_combat_panel.h"

#include "ui/kit/accessibility.h"
#include "core/captions.h"
#include "ui/kit/click_label.h"
#include "ui/kit/ui_helpers.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace zentaro {

namespace {
// Grey marks a player who has no turn at this problem, and black one still in it.
const QColor kGrey(224, 224, 224);
const QColor kBlack(0, 0, 0);
struct SideCombatPanelTexts {
    Q_DECLARE_TR_FUNCTIONS(SideCombatPanelTexts)
};
// Every score caption is built here, so build's starting "Score" for 0 and later showScores
// captions match in form.
QString scoreText(int points) { return SideCombatPanelTexts::tr("Score %1").arg(QString::fromStdString(plainForm(points))); }
} // namespace

void SideCombatPanel::build(QWidget* board, QObject* click_watcher) {
    const QFont big = arialFont(16, true);
    q_player_label = makeLabel(board, "q_player_label", SideCombatPanelTexts::tr("Q Player"), QRect(132, 190, 130, 36), big, kBlack,
                               Qt::AlignCenter);
    p_player_label = makeLabel(board, "p_player_label", SideCombatPanelTexts::tr("P Player"), QRect(391, 190, 130, 36), big, kBlack,
                               Qt::AlignCenter);
    q_player_score_label = makeLabel(board, "q_player_score_label", scoreText(0),
                                     QRect(132, 236, 130, 30), arialFont(14, true), kBlack, Qt::AlignCenter);
    p_player_score_label = makeLabel(board, "p_player_score_label", scoreText(0),
                                     QRect(391, 236, 130, 30), arialFont(14, true), kBlack, Qt::AlignCenter);
    // Each border frame lies 6 px outside its player's labels. Q's frame at 126,184 sized 142x88
    // surrounds the name at 132,190 and the score ending at 236+30=266, with 6 px to spare on each
    // side.
    const QString border = QStringLiteral("border: 4px solid rgb(255,0,0); border-radius: 8px;");
    q_player_border_shape = makeFrame(board, "q_player_border_shape", QRect(126, 184, 142, 88), border);
    p_player_border_shape = makeFrame(board, "p_player_border_shape", QRect(385, 184, 142, 88), border);
    // The frames are only drawing, so they are marked silent for accessibility.
    setAccessibleSilent(q_player_border_shape);
    setAccessibleSilent(p_player_border_shape);
    q_combat_instructions_label = makeLabel(board, "q_combat_instructions_label",
                                            SideCombatPanelTexts::tr("Q Player - if you see the answer, press the \"Q\" key. "),
                                            QRect(132, 303, 420, 22), arialFont(11, true), QColor(0, 0, 140));
    p_combat_instructions_label = makeLabel(board, "p_combat_instructions_label",
                                            SideCombatPanelTexts::tr("P Player - if you see the answer, press the \"P\" key. "),
                                            QRect(132, 327, 420, 22), arialFont(11, true), QColor(0, 0, 140));
    // Low enough that the focus ring around it stays off the P player's line above.
    skip_problem_command = makeButton(board, "skip_problem_command", SideCombatPanelTexts::tr("Skip Problem"),
                                      QRect(293, 357, 130, 32), arialFont(11, true));
    // Clicks on the names and points only beep.
    for (QLabel* l : {q_player_label, p_player_label, q_player_score_label, p_player_score_label}) {
        // Clicks on these four labels reach click_watcher's event filter, which can recognise them
        // through isNameOrScore.
        l->installEventFilter(click_watcher);
    }
    // Everything starts hidden. The skip button is not covered by show(), so it is hidden on its
    // own.
    show(false);
    skip_problem_command->hide();
}

void SideCombatPanel::show(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(p_player_label), static_cast<QWidget*>(q_player_label),
                       static_cast<QWidget*>(p_player_score_label), static_cast<QWidget*>(q_player_score_label),
                       static_cast<QWidget*>(p_combat_instructions_label),
                       static_cast<QWidget*>(q_combat_instructions_label)}) {
        w->setVisible(on);
    }
    // Borders hide even when showing, so a red border only appears when a buzz shows one.
    p_player_border_shape->hide();
    q_player_border_shape->hide();
}

void SideCombatPanel::setGrey(CombatPlayer player, bool grey) {
    const QColor c = grey ? kGrey : kBlack;
    const bool p = player == CombatPlayer::p;
    setTextColour(p ? p_player_label : q_player_label, c);
    setTextColour(p ? p_player_score_label : q_player_score_label, c);
}

void SideCombatPanel::showScores(const CombatGame& combat) {
    p_player_score_label->setText(scoreText(combat.score(CombatPlayer::p)));
    q_player_score_label->setText(scoreText(combat.score(CombatPlayer::q)));
}

bool SideCombatPanel::isNameOrScore(const QObject* o) const {
    // A null object is never one of the panel's labels.
    return o && (o == p_player_label || o == q_player_label || o == p_player_score_label || o == q_player_score_label);
}

QFrame* SideCombatPanel::border(CombatPlayer player) const {
    return player == CombatPlayer::p ? p_player_border_shape : q_player_border_shape;
}

QLabel* SideCombatPanel::pressLine(CombatPlayer player) const {
    return player == CombatPlayer::p ? p_combat_instructions_label : q_combat_instructions_label;
}

} // namespace zentaro
