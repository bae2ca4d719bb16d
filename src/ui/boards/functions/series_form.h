#pragma once
#include "games/functions/generator.h"
#include "core/app_state.h"
#include "ui/boards/sidegame/side_game_screen.h"

#include <array>
#include <optional>

class QTextEdit;

namespace zentaro {

// The flask of fendorra: its squares only shake; the columns of a problem are uncovered by
// the screen, one every third tick.
FlaskGeometry fendorraFlaskGeometry();

// `series_form`, the one game screen of fendorra: six columns of x and y values from a hidden
// rule, one y hidden under "?", five purple choices; ten-problem, time-trial and combat games
// on every level, single function and function group.
class SeriesForm final : public SideGameScreen, public SideBoard {
    Q_OBJECT
public:
    explicit SeriesForm(ShellContext& context);

    const std::optional<functions::FunctionProblem>& problem() const { return problem_; }
    // The purple square (1..5) that holds the right value; 0 before the first problem.
    int rightChoice() const { return problem_ ? problem_->correct_place : 0; }

    // Controls named as in the design: squares 0..5 the x values, 6..11 the y values,
    // 12..16 the choices; Big_red_X 1..5 by choice.
    std::array<ClickLabel*, 17> puzzle_square{};
    std::array<QLabel*, 17> puzzle_square_background{};
    std::array<QFrame*, 6> xy_back_shape{};
    std::array<QLabel*, 6> Big_red_X{};
    QLabel* X_label = nullptr;
    QLabel* Y_label = nullptr;
    QLabel* equal_sign_label = nullptr;
    QLabel* Q_label = nullptr;
    QLabel* Q_background_image = nullptr;
    QLabel* formula_label = nullptr;
    QTextEdit* initial_instructions_textbox = nullptr;
    QFrame* puzzle_square_yellow = nullptr;
    QFrame* puzzle_square_yellow_combat = nullptr;
    std::array<QAction*, 20> level_items{};
    std::array<QAction*, 20> function_items{};
    std::array<QAction*, 6> group_items{};

    // A click on square k (only the choices 12..16 answer).
    void onSquareClicked(int k);

protected:
    void resetProblem() override;
    void drawProblem() override;
    void startReveal() override;
    void beforeRevealStep() override;
    void revealTick() override;
    void showAnswerControls() override;
    void setAnswersClickable(bool on) override;
    void showRightAnswer(ShowReason reason) override;
    void hideAnswerControls() override;
    void gameOverTick(int ticks) override;
    QString screenTitle() const override;
    QList<QWidget*> answerControls() const override;
    QList<QWidget*> readingBefore() const override;
    bool pickAnswer(int n) override;
    void addAnswerKeys(InputTable& keys) override;
    QString problemAnnouncement() const override;
    QString solvedAnnouncement() const override;

private:
    static SideGameSetup setupFor(const AppState& state);
    void buildControls();
    void placeSharedControls();
    void buildMenus();
    void showColumn(int column);
    void showRule();
    void hideChoicesExcept(int kept_choice);
    // What a screen reader says for the x and y squares and the choices as they are now.
    void nameSquares();
    QString choiceName(int place) const;
    ClickLabel* choice(int place) const { return puzzle_square[static_cast<std::size_t>(11 + place)]; }

    std::optional<functions::FunctionProblem> problem_;
    int last_wrong_choice_ = 0;  // combat: the choice the last miss clicked
};

} // namespace zentaro
