#pragma once
#include "games/puzzles/board.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// What differs between the three puzzle screens. One PuzzleScreen class reads its row of
// this table; a difference between the screens is a value here or a small branch there.

namespace zentaro {

// How a message treats the instruction line's yellow background.
enum class Backdrop { opaque, transparent, unchanged };

struct Message {
    const char* text;
    Backdrop backdrop;
};

struct PuzzleScreenTable {
    Screen screen;
    const char* object_name;  // "threeDM", "threeD4", "threeDS"
    const char* title_part;   // the middle of the window caption
    int number_count;         // N given numbers
    int steps_entered;        // steps the player enters
    int rows;                 // step rows on the board (threeDS shows the program's steps 3 and 4)

    // Clocks: Timer1 drives presentation, moves, judging, hints and captions; Timer2 the
    // time-trial clock and the display times.
    int fast_ms;
    int slow_ms;
    bool blink_on_fast;       // the start caption blinks on Timer1 (Timer2 on threeDM)
    int flask_step;           // move size of the flask squares

    bool combat_item;         // Options offers the combat game
    bool claim_button;        // the UNSOLVABLE button exists (threeDS has only a label, never shown)
    bool second_hint;         // a second hint after a good first step
    bool replay;              // the program plays steps 3 and 4 ("SEE THIRD STEP ")
    const char* time_trial_caption;
    const char* next_problem_caption;
    const char* no_solution_caption;

    // Messages of step entry (A, B, C, D, D') and the instruction line's left edge for
    // them (-1: left where it is).
    int message_left;
    Message msg_not_green;          // A
    Message msg_operation_due;      // B
    Message msg_early_second_pick;  // B before an operation was chosen
    Message msg_wait;               // C
    Message msg_square_not_now;     // D while no operation labels are shown
    Message msg_square_ops_shown;   // D while some step's operation labels are shown
    Message msg_answer_not_now;     // D'
    int redo_left;                  // "Click on the first number from your solution." after an undo
    std::array<const char*, 3> step_error_texts;
    std::array<QColor, 3> step_colours;  // digits of a source used by step 1, 2, 3

    // Geometry (pixels in the window's board).
    QSize board;
    int square_size;
    int number_points;         // font of the given numbers and step labels
    std::array<int, 5> square_lefts;
    int square_top;
    int letter_top;
    int equal_blue_left;
    int answer_square_left;
    bool target_blue_on_green;  // the target's look before it is revealed
    std::array<int, 4> row_tops;
    int row_panel_pad;        // the row panel reaches this far around the row
    int title_left;
    int title_points;         // "First Step", "Second Step", ...
    int first_left;
    int operation_left;       // the operation pictures are parked here
    int second_left;
    int equal_left;
    int answer_left;
    QSize operation_label;    // the four "+", "-", "x", "/" choices
    int slide_top_offset;     // a slide ends this far above the destination label
    int gray_dx, gray_dy;     // gray picture behind an operand label
    std::array<int, 4> answer_background_dx;  // background picture behind each step answer
    int answer_background_dy;
    int square_background_dx_used;       // the given numbers' background picture
    int square_background_dx_available;
    QPoint bottle;
    QPoint correct_image;
    QPoint game_over;
    QPoint hint_bonus_screen;
    int hint_label_top;
    int second_hint_label_top;
};

const PuzzleScreenTable& puzzleScreenTable(Screen screen);

} // namespace zentaro
