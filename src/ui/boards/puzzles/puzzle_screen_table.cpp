/*
 * Builds one fixed layout and behaviour table for each of the three puzzle screens and hands out
 * the right one by screen. threeNumbers fills every field for threeDM. sortedNumbers copies it and
 * overrides the timing, sizes and columns shared by the four- and five-number screens. fourNumbers
 * and fiveNumbers then copy sortedNumbers and set their own counts, messages and positions. Any
 * field a later builder leaves alone keeps the value set before it, so a change to threeNumbers
 * can reach all three screens.
 */
#include "ui/boards/puzzles/puzzle_screen_table.h"

namespace zentaro {

namespace {

// These strings are only marked for extraction under the PuzzleBoardTexts context and stay
// untranslated here. Whoever shows them must translate them. The three shared texts are reused
// across several message fields and screens.
constexpr const char* kGreenSquare = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please click on a green square.");
constexpr const char* kBlackOperations =
    QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please click on one of the black operation squares below.");
constexpr const char* kValidSquare = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please click on valid square.");

// Colours for step_colours, one per step row.
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
const QColor kDarkGreen(0, 128, 0);

PuzzleScreenTable threeNumbers() {
    // Value-initialised, so any field no builder sets starts at zero, false or empty.
    PuzzleScreenTable t{};
    t.screen = Screen::threeDM;
    t.object_name = "threeDM";
    t.title_part = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Three-Number Puzzle Game");
    t.number_count = 3;
    t.steps_entered = 2;
    t.rows = 2;
    t.fast_ms = 70;
    t.slow_ms = 100;
    // With blink_on_fast false, onFastTick leaves the blink to onSlowTick, so threeDM blinks on
    // the 100 ms tick rather than the 70 ms one.
    t.blink_on_fast = false;
    t.flask_step = 40;
    // combatGame() also needs this flag, so threeDM can host the two-player game.
    t.combat_item = true;
    t.claim_button = true;
    t.second_hint = false;
    t.replay = false;
    t.time_trial_caption = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Time Trial Game");
    t.next_problem_caption = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Next Problem ");
    t.no_solution_caption = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "UNSOLVABLE");
    t.message_left = 123;
    t.msg_not_green = {kGreenSquare, Backdrop::opaque};
    t.msg_operation_due = {kBlackOperations, Backdrop::opaque};
    t.msg_early_second_pick = {kBlackOperations, Backdrop::transparent};
    t.msg_wait = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please wait."), Backdrop::opaque};
    t.msg_square_not_now = {kGreenSquare, Backdrop::opaque};
    t.msg_square_ops_shown = {kBlackOperations, Backdrop::opaque};
    t.msg_answer_not_now = {kBlackOperations, Backdrop::opaque};
    t.redo_left = 123;
    // One error text per entered step. The third is left empty because this screen enters only two
    // steps.
    t.step_error_texts = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, wrong start.  Click to redo."),
                          QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, wrong answer.  Click to try again."), ""};
    t.step_colours = {kRed, kMagenta, kMagenta};

    t.board = QSize(760, 540);
    t.square_size = 76;
    t.number_points = 45;
    // Five slots, of which only the first number_count are set. Here the three squares sit 103
    // pixels apart: 133, 236, 339.
    t.square_lefts = {133, 236, 339, 0, 0};
    t.square_top = 46;
    t.letter_top = 126;
    t.equal_blue_left = 424;
    t.answer_square_left = 462;
    t.target_blue_on_green = true;
    // Four row slots, of which the first `rows` are used.
    t.row_tops = {180, 293, 0, 0};
    t.row_panel_pad = 8;
    t.title_left = 8;
    t.title_points = 13;
    t.first_left = 133;
    t.operation_left = 250;
    t.second_left = 339;
    t.equal_left = 424;
    t.answer_left = 462;
    t.operation_label = QSize(47, 37);
    t.slide_top_offset = 13;
    t.gray_dx = -4;
    t.gray_dy = -15;
    t.answer_background_dx = {-4, -4, -4, -4};
    t.answer_background_dy = -15;
    t.square_background_dx_used = -4;
    t.square_background_dx_available = -4;
    t.bottle = QPoint(39, 183);
    t.correct_image = QPoint(48, 169);
    t.game_over = QPoint(5, 144);
    t.hint_bonus_screen = QPoint(-1, 140);
    t.hint_label_top = 420;
    t.second_hint_label_top = 456;
    return t;
}

// What the four- and five-number screens share.
PuzzleScreenTable sortedNumbers() {
    // The copy carries threeDM's board size, hint tops, combat and claim flags, and every message
    // not overridden here into both larger screens.
    PuzzleScreenTable t = threeNumbers();
    t.fast_ms = 100;
    t.slow_ms = 500;
    // The four- and five-number screens blink on the fast tick instead.
    t.blink_on_fast = true;
    t.flask_step = 30;
    t.second_hint = true;
    t.next_problem_caption = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Next Problem");
    // The middle step row turns dark green here, where threeDM used magenta.
    t.step_colours = {kRed, kDarkGreen, kMagenta};
    t.square_size = 52;
    t.number_points = 30;
    t.target_blue_on_green = false;
    t.title_left = 30;
    t.title_points = 15;
    t.first_left = 191;
    t.operation_left = 280;
    t.second_left = 348;
    t.equal_left = 443;
    t.answer_left = 510;
    t.operation_label = QSize(40, 30);
    t.slide_top_offset = 8;
    t.gray_dy = -11;
    t.answer_background_dy = -11;
    t.hint_bonus_screen = QPoint(-1, 144);
    return t;
}

PuzzleScreenTable fourNumbers() {
    PuzzleScreenTable t = sortedNumbers();
    t.screen = Screen::threeD4;
    t.object_name = "threeD4";
    t.title_part = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Four-Number Puzzle Game");
    t.number_count = 4;
    t.steps_entered = 3;
    t.rows = 3;
    t.message_left = 153;
    t.msg_wait = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please wait."), Backdrop::transparent};
    t.msg_early_second_pick = {kBlackOperations, Backdrop::opaque};
    // A mistimed click on the answer square gets the generic valid-square text here.
    t.msg_answer_not_now = {kValidSquare, Backdrop::transparent};
    t.redo_left = 153;
    t.step_error_texts = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, wrong start.  Click to try again."),
                          QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, second step is wrong.  Click to continue."),
                          QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, third step is wrong.  Click to continue.")};
    // Four squares 70 pixels apart, with the fifth slot unused.
    t.square_lefts = {191, 261, 331, 401, 0};
    t.square_top = 48;
    t.letter_top = 103;
    t.equal_blue_left = 463;
    t.answer_square_left = 510;
    t.row_tops = {133, 221, 307, 0};
    // One offset per row slot; unlike the other screens, these differ row by row.
    t.answer_background_dx = {-4, -3, -5, -5};
    t.square_background_dx_used = -5;
    t.square_background_dx_available = -3;
    t.bottle = QPoint(31, 183);
    return t;
}

PuzzleScreenTable fiveNumbers() {
    PuzzleScreenTable t = sortedNumbers();
    t.screen = Screen::threeDS;
    t.object_name = "threeDS";
    t.title_part = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Five-Number Puzzle Game");
    t.number_count = 5;
    // Only two steps are entered, though four rows are laid out. Rows three and four are the
    // program's own steps, shown by the replay button.
    t.steps_entered = 2;
    t.rows = 4;
    // Overrides the 100 ms from sortedNumbers, back to threeDM's fast interval.
    t.fast_ms = 70;
    // Clearing this makes combatGame() false on this screen whatever the player's setting, so the
    // combat paths never run here.
    t.combat_item = false;
    t.claim_button = false;
    t.replay = true;
    t.time_trial_caption = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Time Trial");
    t.no_solution_caption = QT_TRANSLATE_NOOP("PuzzleBoardTexts", "NO SOLUTION");
    t.message_left = -1;
    // Every message on this screen uses Backdrop::unchanged, so none of them alter the message
    // line's backdrop.
    t.msg_not_green = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please select from green squares."), Backdrop::unchanged};
    t.msg_operation_due = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please select an operation below."),
                           Backdrop::unchanged};
    t.msg_early_second_pick = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please select an operation below."),
                               Backdrop::unchanged};
    t.msg_wait = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Please wait."), Backdrop::unchanged};
    t.msg_square_not_now = {kValidSquare, Backdrop::unchanged};
    t.msg_square_ops_shown = {kValidSquare, Backdrop::unchanged};
    t.msg_answer_not_now = {kValidSquare, Backdrop::unchanged};
    t.redo_left = -1;
    t.step_error_texts = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, wrong start.  Click to try again."),
                          QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Oops, second step is wrong.  Click to continue."), ""};
    t.square_lefts = {148, 212, 276, 340, 404};
    t.square_top = 36;
    t.letter_top = 91;
    t.equal_blue_left = 464;
    t.answer_square_left = 510;
    t.row_tops = {114, 190, 267, 343};
    t.row_panel_pad = 4;
    t.answer_background_dx = {-3, -3, -3, -3};
    t.bottle = QPoint(31, 170);
    t.hint_label_top = 414;
    t.second_hint_label_top = 448;
    return t;
}

} // namespace

const PuzzleScreenTable& puzzleScreenTable(Screen screen) {
    // Built once, on the first call. The array order must match the switch below.
    static const PuzzleScreenTable tables[] = {threeNumbers(), fourNumbers(), fiveNumbers()};
    switch (screen) {
    case Screen::threeDM: return tables[0];
    case Screen::threeD4: return tables[1];
    case Screen::threeDS: return tables[2];
    }
    // Only reached for a value outside the three enumerators, which falls back to the threeDM
    // table.
    return tables[0];
}

} // namespace zentaro
