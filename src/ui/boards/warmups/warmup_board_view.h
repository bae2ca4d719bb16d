#pragma once
#include "ui/kit/click_label.h"
#include "ui/kit/game_button.h"
#include "ui/kit/status_bar.h"

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace zentaro {

class FlaskPresentation;
class FlaskWidget;

// The warm-up board: its controls at their pixel places and the few ways they change
// together. It keeps no game state; the screen draws the model's events with it.
class WarmupBoardView {
public:
    // Builds every control on a new board widget under `window` (warmup_screen_build.cpp).
    WarmupBoardView(QWidget* window, const FlaskPresentation& flask, int flask_step);

    // A new problem: every square, sign, cross and chalk row hidden, colours and pointers reset.
    void clearForProblem(bool basic);
    void showPopped(int square, int value);
    // A number square's colours: blue on green (given), yellow on magenta (choice).
    void paintSquare(int square);
    void showSign(int op);
    void showEqualSign();
    void showQuestionMark();
    // The end of the presentation: the choices take clicks and the "?" turns yellow.
    void openChoices();
    void markWrong(int square);
    void hideChoice(int square);
    void hideChoices();
    void showCorrect();
    void showChalkBoard();
    void writeChalkRow(int row, int first, int op, int second, int value);
    void hideChalkRows();
    void showOnlySign(int op);
    void placeSignsInBlock(bool basic);
    // Advanced: the block again, without the operations already found.
    void restoreSigns(const std::array<bool, 4>& found, int answer_operation, bool basic);
    void setStartVisible(bool on);
    void setStartCaption(const QString& text);
    // The start caption's blink: black, else yellow.
    void setStartBlink(bool black);
    // The instruction line; returns what a screen reader is to hear of it (the "correct"
    // picture is read with the words that come with it).
    QString say(const QString& text, bool opaque);
    ClickLabel* signOf(int op) const { return signs[static_cast<std::size_t>(op - 1)]; }
    GameButton* choice(int square) const { return squares[static_cast<std::size_t>(square)]; }
    // Screen readers hear the squares' new names (their numbers, ", wrong").
    void refreshNames();
    static bool shown(const QWidget* w);

    struct ChalkRow {
        QLabel* first = nullptr;
        QLabel* operation = nullptr;
        QLabel* second = nullptr;
        QLabel* equal = nullptr;
        QLabel* answer = nullptr;
        void setVisible(bool on) const;
    };

    // The controls, named as the design names them; the screen connects them and names
    // them for screen readers.
    QWidget* board = nullptr;
    std::array<GameButton*, 7> squares{};     // puzzle_square 0..6
    std::array<QLabel*, 7> backgrounds{};     // puzzle_square_background 0..6
    std::array<QLabel*, 7> red_x{};           // Big_red_X 2..6 at [2..6]
    QFrame* yellow_frame = nullptr;           // puzzle_square_yellow
    QLabel* answer_square = nullptr;
    QLabel* answer_background = nullptr;
    QLabel* equal_sign = nullptr;
    std::array<ClickLabel*, 4> signs{};       // plus, minus, times, divide
    QLabel* instruction = nullptr;
    QLabel* correct_image = nullptr;

    QFrame* start_panel = nullptr;
    GameButton* start_button = nullptr;  // start_image: "start", "Next Problem", "show scores"

    QFrame* chalk_board = nullptr;
    QLabel* solutions_label = nullptr;
    std::array<ChalkRow, 4> chalk_rows{};
    QFrame* game_over_panel = nullptr;  // advanced_game_over
    QLabel* well_done_label = nullptr;

    FlaskWidget* bottle = nullptr;

    StatusBar status;

private:
    void buildSquares();
    void buildSigns();
    void buildStartButton();
    void buildChalkBoard();
    void buildStatusBar();
};

} // namespace zentaro
