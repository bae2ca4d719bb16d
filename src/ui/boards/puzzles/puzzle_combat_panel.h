#pragma once
#include "games/combat/combat.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace zentaro {

class ClickLabel;

// The two players' part of a puzzle board in a combat game: their names and scores, the
// line that asks each for his key, the border round the turn holder, the large turn panel
// and "Skip Problem". It shows what CombatGame holds; the screen decides when.
class PuzzleCombatPanel {
public:
    // Builds the controls on `board`, all hidden.
    explicit PuzzleCombatPanel(QWidget* board);

    // The players' places: the labels stop short of the UNSOLVABLE button at the right.
    void place();
    void hideAll();

    QLabel* playerLabel(CombatPlayer player) const;
    QLabel* scoreLabel(CombatPlayer player) const;
    QLabel* instructions(CombatPlayer player) const;
    QFrame* border(CombatPlayer player) const;
    const std::array<ClickLabel*, 6>& labels() const { return labels_; }
    QPushButton* skipButton() const { return skip_; }
    QLabel* turnPanel() const { return turn_panel_; }

    // A player who may play the current problem: yellow on black; locked out: greyed.
    void setGrey(CombatPlayer player, bool grey);
    // Both players' names and scores on view (or not), borders kept on top.
    void showPlayers(bool on);
    // Whose turn it is and his seconds, or who may steal; hidden while neither.
    void showTurn(const CombatGame& game);

private:
    // q_player_label, p_player_label, their score labels, their instruction labels.
    std::array<ClickLabel*, 6> labels_{};
    std::array<QFrame*, 2> borders_{};
    QLabel* turn_panel_ = nullptr;
    QPushButton* skip_ = nullptr;
};

} // namespace zentaro
