#pragma once
#include "games/puzzles/puzzle_steps.h"

#include <QString>

#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace zentaro {

struct PuzzleScreenTable;

// The pictures shown over a puzzle board for a while: "Correct!" after a solved problem, the
// game-over box, and a time trial's bonus box that gives way to it. The game decides when
// each comes and goes (its overlay events); this only draws and speaks them.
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

    void showCorrect(const QString& spoken);
    // The game-over box, spoken as "Game Over. Well Done, ...!!!" and `more` after it.
    void showGameOver(const QString& more);
    // The bonus box with the game's score, its bonus and their sum.
    void showBonus(int score, int bonus, int total);
    void clearBonus();
    // On view without a word (the game-over box after the bonus box was spoken).
    void show(Overlay which);
    void hide(Overlay which);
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
    QWidget* picture(Overlay which) const;
};

} // namespace zentaro
