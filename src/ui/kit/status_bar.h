#pragma once
#include <QSize>

class QLabel;
class QWidget;

namespace zentaro {

// The dark bar along the foot of a game board and its captions, at the same places on
// every board that has one: level, problem number (or time left), average, time bonus,
// the problem's score and the game's total. Above it waits the line that says a finished
// game's score could not be saved. Every label starts empty (the last hidden); the screen
// fills and shows them.
struct StatusBar {
    QLabel* image = nullptr;  // status_bar_image
    QLabel* game_level = nullptr;
    QLabel* problem_number = nullptr;
    QLabel* average_score = nullptr;
    QLabel* time_bonus = nullptr;
    QLabel* score = nullptr;
    QLabel* total_game_score = nullptr;
    QLabel* score_not_saved = nullptr;

    // Builds the bar on `board`, whose size is `board_size`, along its bottom edge.
    static StatusBar build(QWidget* board, QSize board_size);
};

} // namespace zentaro
