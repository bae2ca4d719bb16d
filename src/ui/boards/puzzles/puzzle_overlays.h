#pragma once
#include <QPoint>
#include <QString>

#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace zentaro {

struct PuzzleScreenTable;

// The pictures shown over a puzzle board for a while: "Correct!" after a solved problem, the
// game-over box, and a time trial's bonus box that gives way to it. Each shows, is spoken
// once and goes when its time is up, measured on the slow clock's ticks.
class PuzzleOverlays {
public:
    // Left edges of the bonus box's numbers: right-aligned by hand, as their width shrinks.
    static constexpr int kBonusNumberLeft = 381;
    static int bonusNumberLeft(int value);

    void build(QWidget* board, const PuzzleScreenTable& table);
    // The player's first name in the greetings of the two boxes.
    void greet(const std::string& first_name);
    // Two players: the game-over box names the winner.
    void nameWinner(const std::string& winner);

    void showCorrect(const QString& spoken, double now);
    void hideCorrect();
    // The game-over box, spoken as "Game Over. Well Done, ...!!!" and `more` after it.
    void showGameOver(const QString& more, double now);
    // The bonus box with the game's score, its bonus and their sum.
    void showBonus(int score, int bonus, int total, double now);
    void clearBonus();
    // One slow tick: what has been on view long enough goes. True when the bonus box gave
    // way to the game-over box just now.
    bool tick(double now);
    void raise();

    QLabel* correct = nullptr;
    QFrame* game_over = nullptr;
    QLabel* well_done = nullptr;
    QFrame* bonus = nullptr;
    QLabel* congratulations = nullptr;
    QLabel* your_score = nullptr;
    QLabel* your_bonus = nullptr;
    QLabel* your_new_score = nullptr;

private:
    void showBox(QFrame* box, double now);

    double correct_since_ = 0.0;
    double box_since_ = 0.0;  // the game-over or the bonus box
};

} // namespace zentaro
