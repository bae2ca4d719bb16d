#pragma once
#include <QSize>

class QLabel;
class QWidget;

namespace zentaro {

// The strip along the board's foot: level, problem number or time left, average score or the
// combat clock, time bonus, score and total score. The screen sets the captions.
struct SideStatusBar {
    QLabel* game_level_label = nullptr;
    QLabel* Problem_number_label = nullptr;
    QLabel* average_score_label = nullptr;
    QLabel* time_bonus = nullptr;
    QLabel* score_label = nullptr;
    QLabel* total_game_score_label = nullptr;

    // Builds the strip at the foot of a board of `size`.
    void build(QWidget* board, QSize size);
    // "Score" and the points, in the sign slot.
    void setScore(int score);
};

} // namespace zentaro
