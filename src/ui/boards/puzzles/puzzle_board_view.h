#pragma once
#include "games/puzzles/puzzle_steps.h"
#include "ui/boards/puzzles/puzzle_combat_panel.h"
#include "ui/boards/puzzles/puzzle_overlays.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/kit/click_label.h"
#include "ui/kit/game_button.h"
#include "ui/kit/status_bar.h"
#include "ui/kit/ui_helpers.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QWidget;

namespace zentaro {

class ClickLabel;
class FlaskPresentation;
class FlaskWidget;
class TrailOverlay;

// The controls of a puzzle screen at their pixel places and the few ways they are drawn,
// whatever the game does with them: the numbers and their plates, the step rows, the picture
// buttons, the instruction line, the status bar, the flask, the trail and the celebration
// boxes. The screen decides; this only holds and draws.
class PuzzleBoardView {
public:
    // Controls of a number source: a given square or a step answer.
    struct Source {
        ClickLabel* label = nullptr;
        QLabel* background = nullptr;       // the black (available) or gray (used) picture
        QFrame* cover = nullptr;            // the cover shape shown while used
        ClickLabel* click_cover = nullptr;  // threeDS: catches and ignores clicks while used
        QFrame* yellow = nullptr;           // the press frame
        int index = 0;
    };
    struct StepRow {
        ShadowedLabel title;
        ClickLabel* first = nullptr;
        ClickLabel* second = nullptr;
        ClickLabel* first_cover = nullptr;
        ClickLabel* second_cover = nullptr;
        QLabel* first_gray = nullptr;
        QLabel* second_gray = nullptr;
        QFrame* first_cover_shape = nullptr;
        QFrame* second_cover_shape = nullptr;
        std::array<QLabel*, 4> operation_pictures{};
        QLabel* equal = nullptr;
        QFrame* panel = nullptr;
        std::array<ClickLabel*, 4> operation_labels{};  // steps the player enters
        QLabel* error_label = nullptr;
        ClickLabel* error_image = nullptr;
        QLabel* error_dark = nullptr;
    };
    explicit PuzzleBoardView(const PuzzleScreenTable& table) : table_(table) {}
    PuzzleBoardView(const PuzzleBoardView&) = delete;
    PuzzleBoardView& operator=(const PuzzleBoardView&) = delete;

    // Builds every control on a new board widget under `window`; the flask picture mirrors `flask`.
    void build(QWidget* window, const FlaskPresentation& flask);

    static bool shown(const QWidget* w) { return w && !w->isHidden(); }
    // A picture button on view (in front, with the panel behind it where it has one) or out
    // of sight; nothing for a button the screen does not have.
    void showButton(GameButton* button, bool on);
    // The big button's caption: "start" large, the others ("Next Problem", "show scores",
    // "Play Again") smaller.
    void setStartCaption(const QString& caption);
    int sourceCount() const { return table_.number_count + table_.rows; }
    QRect sourceRect(int source) const;
    // The instruction line: its words, where it starts, its size and its backdrop; spoken too.
    void say(const Message& message, int left);
    void say(const QString& text, Backdrop backdrop, int left = -1, int points = 0);
    void setTimeBonusText(const QString& text);
    void setNumberText(QLabel* label, int value, bool shrink_above_99);
    // The plate behind a number, `dx`/`dy` off its corner.
    void placeBackground(QLabel* picture, const QWidget* over, int dx, int dy, const QColor& fill);
    // A number green and pickable, or used by `step` (in that step's colour) and covered.
    void makeAvailable(int source);
    void makeUsed(int source, int step);
    void setSourcePointer(int source, Pointer pointer);
    // Each number's pointer as the step entry says: the hand where a pick is taken now.
    void drawPointers(const PuzzleSteps& steps);
    // The hourglass is the step entry's wait: picks are refused while it shows.
    void setWindowPointer(Pointer pointer);
    // A row with nothing in it shows no panel, and the first row no title either.
    void hideEmptyRowFrame(int step);
    void clearRow(int step);
    // Letters, target and step rows out of sight and the rows emptied: the board between problems.
    void hideTargetAndSteps();
    void showClaim(bool on);
    // The problem as a screen reader hears it when the numbers are all out: which problem,
    // the numbers and the target.
    void announceProblem();
    // The big button on view, in front, with the focus: Enter and Space now mean it.
    void showStartButton();
    // The start caption's blink: one tick of its clock (yellow at 5, black at 8).
    void blinkStart();

    // The trail of a moving number: its picture slides, then the board's colour wipes it.
    void slideNumber(int source, QPoint destination);
    void wipeNumber(int source, QPoint destination);

    QWidget* board = nullptr;
    std::array<Source, PuzzleSteps::kMaxSources> sources{};
    std::array<QLabel*, 5> letters{};
    QLabel* answer_square = nullptr;
    QLabel* answer_square_background = nullptr;
    QLabel* equal_sign_blue = nullptr;
    std::array<StepRow, 4> rows{};
    QFrame* puzzle_square_yellow = nullptr;
    QFrame* operation_yellow = nullptr;

    QLabel* instruction = nullptr;
    QLabel* hint_label = nullptr;
    QLabel* second_hint_label = nullptr;
    // The picture buttons (second_hint, replay and claim only on the screens that have them),
    // and the panels behind three of them.
    GameButton* start = nullptr;
    GameButton* erase = nullptr;
    GameButton* first_hint = nullptr;
    GameButton* second_hint = nullptr;
    GameButton* replay = nullptr;
    GameButton* claim = nullptr;
    QFrame* start_panel = nullptr;
    QFrame* erase_panel = nullptr;
    QFrame* claim_panel = nullptr;
    QLabel* no_solution_label_ds = nullptr;  // threeDS: "NO SOLUTION", never shown

    StatusBar bar;

    FlaskWidget* bottle = nullptr;
    TrailOverlay* trail = nullptr;
    PuzzleOverlays overlays;

    std::unique_ptr<PuzzleCombatPanel> combat_panel;

private:
    void buildSources();
    void buildRows();
    void buildButtons();
    void buildStatusBar();
    void buildPictures(const FlaskPresentation& flask);
    GameButton* makeButton(const char* name, const QString& caption, const QRect& geometry, const QColor& top,
                           const QColor& bottom, const QFont& font, const QColor& text);
    QWidget* panelOf(const GameButton* button) const;
    int answerSource(int step) const { return table_.number_count + step - 1; }
    bool isSquare(int source) const { return source < table_.number_count; }

    const PuzzleScreenTable& table_;
    int start_blink_ticks = 0;
};

} // namespace zentaro
