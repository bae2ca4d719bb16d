#pragma once
// The combat panel of the side games' boards: both players' names and points, the red
// border round the one answering, the lines that say who may press, and "Skip Problem".
// Its controls lie on the board itself at the design's places (tests and readers find them
// by their object names); this only groups them and draws the combat model's state.

#include "games/combat/combat.h"

class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace zentaro {

struct SideCombatPanel {
    // The controls on `board`; clicks on the names and points go to `click_watcher`'s filter.
    void build(QWidget* board, QObject* click_watcher);
    // Names, points and press lines shown or hidden; the borders hide either way.
    void show(bool on);
    // A player's name and points grey (no turn at this problem) or black.
    void setGrey(CombatPlayer player, bool grey);
    // "Score n" under each name.
    void showScores(const CombatGame& combat);
    bool isNameOrScore(const QObject* o) const;
    QFrame* border(CombatPlayer player) const;
    QLabel* pressLine(CombatPlayer player) const;

    QLabel* p_player_label = nullptr;
    QLabel* q_player_label = nullptr;
    QLabel* p_player_score_label = nullptr;
    QLabel* q_player_score_label = nullptr;
    QLabel* p_combat_instructions_label = nullptr;
    QLabel* q_combat_instructions_label = nullptr;
    QFrame* p_player_border_shape = nullptr;
    QFrame* q_player_border_shape = nullptr;
    QPushButton* skip_problem_command = nullptr;
};

} // namespace zentaro
