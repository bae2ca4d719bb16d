#pragma once
#include "shell/main_screen.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace zentaro {

class DottedLine;

// The puzzle tutorial: a sample three-number problem (4, 3, 5 to make 6) and its two steps,
// revealed one element at a time on a 100 ms clock. "Play!!!" and "Skip" start the
// three-number game at level 1, or go back to the screen a Help menu opened it over.
class PuzzleTutorial final : public MainScreen {
    Q_OBJECT
public:
    explicit PuzzleTutorial(ShellContext& context);

    // One tick of Timer2: every running script moves on by one.
    void onTick();
    QTimer* timer() const { return timer_; }

    void onContinue();
    void onFirstStep();
    void onSecondStep();
    void onPlay();  // "Play!!!" and "Skip"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A number square with the background picture behind it.
    struct Square {
        QLabel* number = nullptr;
        QLabel* background = nullptr;
        void setVisible(bool on) const;
    };
    Square makeSquare(QWidget* parent, int index, const char* backgroundName, const QString& text, QPoint at,
                      const QColor& ink, const QColor& fill);
    QLabel* makeSign(QWidget* parent, const char* name, const QString& text, QPoint at);
    void installInput();
    void introductionTick(int t);
    void sampleTick(int t);
    void firstStepTick(int t);
    void secondStepTick(int t);
    // A sample number that has been used: its colour, the grey picture behind it.
    void markUsed(const Square& square, const QColor& ink);

    QTimer* timer_ = nullptr;
    int introduction_ticks_ = 0;
    int sample_ticks_ = 0;
    int first_step_ticks_ = 0;
    int second_step_ticks_ = 0;
    bool sample_running_ = false;
    bool first_step_running_ = false;
    bool second_step_running_ = false;

    QLabel* instructions_label_ = nullptr;
    QLabel* instructions_description_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* sample_problem_label_ = nullptr;
    std::array<Square, 8> squares_{};  // puzzle_square 0..7
    Square answer_square_;             // the target 6
    Square second_step_answer_;        // the final 6
    QLabel* sample_equal_sign_ = nullptr;
    QLabel* solution_label_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* first_step_button_ = nullptr;
    QFrame* first_step_panel_ = nullptr;
    QLabel* step_one_label_ = nullptr;
    QLabel* first_step_minus_sign_ = nullptr;
    QLabel* first_step_equal_sign_ = nullptr;
    QLabel* label5_ = nullptr;
    QPushButton* second_step_button_ = nullptr;
    QFrame* second_step_panel_ = nullptr;
    QLabel* step_two_label_ = nullptr;
    QLabel* second_step_plus_sign_ = nullptr;
    QLabel* second_step_equal_sign_ = nullptr;
    std::array<DottedLine*, 4> lines_{};  // Line2 0..3
    QPushButton* play_button_ = nullptr;
    QPushButton* skip_button_ = nullptr;
};

} // namespace zentaro
