/*
 * Builds and drives the two-player combat controls on the puzzle board: each player's name and
 * score labels, their key instructions, green border frames, a Skip Problem button and a turn
 * panel. The constructor creates them all hidden, and place() then moves them to their board
 * positions. A CombatPlayer becomes an index into labels_ and borders_, where names take slots
 * 0–1, scores 2–3 and instructions 4–5. showTurn reads a CombatGame each time it is called and
 * shows either whose turn it is, who may steal, or nothing.
 */
#include "ui/boards/puzzles/puzzle_combat_panel.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/click_label.h"
#include "ui/kit/ui_helpers.h"

#include <QFrame>
#include <QPushButton>

namespace zentaro {

namespace {
// The colours setGrey gives a locked player's name and score in place of yellow on black.
const QColor kLockedGrey(0xE0, 0xE0, 0xE0);
const QColor kLockedText(150, 150, 150);
// q maps to 0, and every other value, p or none, maps to 1; the accessors add 0, 2 or 4 to this.
std::size_t slot(CombatPlayer player) { return player == CombatPlayer::q ? 0 : 1; }
} // namespace

PuzzleCombatPanel::PuzzleCombatPanel(QWidget* board) {
    const QFont big = arialFont(24, true);
    const QFont small = arialFont(11, true);
    // Every label starts hidden, yellow on a black fill, 240x36 at the board's corner, until
    // place() gives it its real rect.
    auto label = [&](const char* name, const QString& text, const QFont& f, Qt::Alignment align) {
        ClickLabel* l = makeClickLabel(board, name, QRect(0, 0, 240, 36));
        l->setText(text);
        l->setFont(f);
        l->setAlignment(align);
        setTextColour(l, colours::yellow);
        setFill(l, colours::black);
        l->hide();
        return l;
    };
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    labels_[0] = label("q_player_label", PuzzleBoardTexts::tr("Q Player"), big, centred);
    labels_[1] = label("p_player_label", PuzzleBoardTexts::tr("P Player"), big, centred);
    labels_[2] = label("q_player_score_label", QString(), big, centred);
    labels_[3] = label("p_player_score_label", QString(), big, centred);
    labels_[4] = label("q_combat_instructions_label",
                       PuzzleBoardTexts::tr("Q Player - if you see the answer, press the \"Q\" key. "), small, left);
    labels_[5] = label("p_combat_instructions_label",
                       PuzzleBoardTexts::tr("P Player - if you see the answer, press the \"P\" key. "), small, left);
    for (std::size_t i = 4; i < 6; ++i) {
        // The two lines are read before a key press: dark blue on the board, not a black bar.
        labels_[i]->setAutoFillBackground(false);
        setTextColour(labels_[i], QColor(0, 0, 150));
    }
    borders_[0] = makeFrame(board, "q_player_border_shape", QRect(0, 0, 160, 82),
                            QStringLiteral("border: 5px solid rgb(0,255,0); border-radius: 4px;"));
    borders_[1] = makeFrame(board, "p_player_border_shape", QRect(0, 0, 160, 82),
                            QStringLiteral("border: 5px solid rgb(0,255,0); border-radius: 4px;"));
    for (QFrame* b : borders_) b->hide();
    skip_ = makeButton(board, "skip_problem_command", PuzzleBoardTexts::tr("Skip Problem"), QRect(0, 0, 140, 34),
                       arialFont(11, true));
    // Only the mouse works it: a space bar meant for nothing must not skip a problem.
    skip_->setFocusPolicy(Qt::NoFocus);
    setPointer(skip_, Pointer::hand);
    skip_->hide();
    turn_panel_ = makeLabel(board, "combat_turn_panel", QString(), QRect(574, 112, 170, 100), arialFont(22, true),
                            colours::yellow, Qt::AlignCenter);
    // Clicks pass through the panel to whatever lies beneath it.
    turn_panel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_panel_->hide();
}

void PuzzleCombatPanel::place() {
    // For q, the name sits at (132,220) and the score 46 lower at y 266, ending at y 302. Each
    // 160x82 border moved to a name's corner therefore spans y 220 to 302, framing both name and
    // score. Both instruction lines start at q's left edge.
    const QRect q(132, 220, 160, 36), p(391, 220, 160, 36);
    labels_[0]->setGeometry(q);
    labels_[1]->setGeometry(p);
    labels_[2]->setGeometry(q.translated(0, 46));
    labels_[3]->setGeometry(p.translated(0, 46));
    labels_[4]->setGeometry(QRect(q.left(), 323, 470, 22));
    labels_[5]->setGeometry(QRect(q.left(), 347, 470, 22));
    borders_[0]->move(q.topLeft());
    borders_[1]->move(p.topLeft());
    skip_->move(293, 371);
}

void PuzzleCombatPanel::hideAll() {
    // The turn panel is left alone; showTurn hides it on its own.
    for (QLabel* l : labels_) l->hide();
    for (QFrame* b : borders_) b->hide();
    skip_->hide();
}

QLabel* PuzzleCombatPanel::playerLabel(CombatPlayer player) const { return labels_[slot(player)]; }
QLabel* PuzzleCombatPanel::scoreLabel(CombatPlayer player) const { return labels_[2 + slot(player)]; }
QLabel* PuzzleCombatPanel::instructions(CombatPlayer player) const { return labels_[4 + slot(player)]; }
QFrame* PuzzleCombatPanel::border(CombatPlayer player) const { return borders_[slot(player)]; }

void PuzzleCombatPanel::setGrey(CombatPlayer player, bool grey) {
    // Only the name and score change colour; the instruction line keeps its dark blue.
    for (QLabel* l : {playerLabel(player), scoreLabel(player)}) {
        setFill(l, grey ? kLockedGrey : colours::black);
        setTextColour(l, grey ? kLockedText : colours::yellow);
    }
}

void PuzzleCombatPanel::showPlayers(bool on) {
    // Only the names and scores are toggled here, not the instruction lines. Visible borders are
    // raised after the labels so their frames stay on top.
    for (std::size_t i = 0; i < 4; ++i) {
        labels_[i]->setVisible(on);
        if (on) labels_[i]->raise();
    }
    for (QFrame* b : borders_)
        if (!b->isHidden()) b->raise();
}

void PuzzleCombatPanel::showTurn(const CombatGame& game) {
    const CombatPlayer holder = game.holder();
    QString text;
    QString style;
    // A holder gets the green "turn" panel. Otherwise a running steal goes to the unlocked player:
    // if p is locked with 7 seconds left, the panel reads "Q may / steal: 7". With neither, the
    // text stays empty and the panel hides.
    if (holder != CombatPlayer::none) {
        text = PuzzleBoardTexts::tr("%1's turn\n%2").arg(holder == CombatPlayer::p ? 'P' : 'Q').arg(game.secondsLeft());
        style = QStringLiteral("background: black; color: yellow; border: 5px solid rgb(0,255,0); border-radius: 10px;");
    } else if (game.stealRunning()) {
        const CombatPlayer thief = game.locked(CombatPlayer::p) ? CombatPlayer::q : CombatPlayer::p;
        text =
            PuzzleBoardTexts::tr("%1 may\nsteal: %2").arg(thief == CombatPlayer::p ? 'P' : 'Q').arg(game.secondsLeft());
        style = QStringLiteral("background: rgb(150,0,0); color: white; border: 5px solid rgb(255,200,0);"
                               " border-radius: 10px;");
    }
    if (text.isEmpty()) {
        turn_panel_->hide();
        return;
    }
    turn_panel_->setText(text);
    // The object-name selector keeps the style on this one label.
    turn_panel_->setStyleSheet(QStringLiteral("QLabel#combat_turn_panel { %1 }").arg(style));
    turn_panel_->show();
    turn_panel_->raise();
}

} // namespace zentaro
