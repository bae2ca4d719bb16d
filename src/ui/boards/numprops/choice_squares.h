#pragma once
#include <QObject>
#include <QString>

#include <array>

class QFrame;
class QLabel;
class QRect;
class QWidget;

namespace zentaro {

class ClickLabel;

// The cube (square 0) and the five purple squares of tovanix, with their backs, the red crosses
// over wrong picks and the yellow frames: the hover frame and the one round the right answer.
class ChoiceSquares final : public QObject {
    Q_OBJECT
public:
    ChoiceSquares(QWidget* board, QObject* parent);

    // Controls named as in the design; index k of an array is property "index".
    std::array<ClickLabel*, 6> puzzle_square{};
    std::array<QLabel*, 6> puzzle_square_background{};
    std::array<QLabel*, 6> Big_red_X{};  // 1..5 used
    QFrame* puzzle_square_yellow = nullptr;
    QFrame* puzzle_square_yellow_combat = nullptr;

    // A new problem: all hidden, the cube back in place with "?", the choices not yet pickable.
    void reset();
    // Square k and its back pop into sight.
    void pop(int k);
    void setClickable(bool on);
    // Only a shown purple square with the hand pointer takes a pick.
    bool clickable(int k) const;
    // A cross over square k; its name then says it was wrong.
    void markWrong(int k);
    // The right pick takes the five choices away.
    void hideChoices();
    // A yellow frame round the square that was right.
    void frameRight(int k);
    // Names the cube (a number, or its riddle) and the purple squares as they are now.
    void name(bool riddle);
    // What a screen reader says for purple square k.
    QString squareName(int k) const;

signals:
    void squareClicked(int k);

private:
    void place(int k, const QRect& r);
};

} // namespace zentaro
