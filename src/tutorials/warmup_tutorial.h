#pragma once
#include "ui/kit/board_pictures.h"
#include "ui/screens/main_screen.h"

#include <QPointer>

#include <array>

class QFrame;
class QPushButton;
class QTimer;

namespace zentaro {

// `multple_choice_instructions_form`: the intermediate (game_code -1) or advanced (0)
// warm-up shown on the sample problem 5 and 3, answered by the player. "Play!!!" and
// "Skip" open the warm-up screen.
class WarmupTutorial final : public MainScreen {
    Q_OBJECT
public:
    explicit WarmupTutorial(ShellContext& context);

    // Timer1 (100 ms) only calls this.
    void onTick();
    QTimer* timer() const { return timer_; }
    int introTicks() const { return intro_ticks_; }
    int sampleTicks() const { return sample_ticks_; }
    int beeps() const { return beeps_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void setUpAccess();
    void introTick();
    void sampleTick();
    void onContinue();
    void onChoiceClicked(int square);
    void onSignClicked();
    void onShowAnswer();
    void onOk();
    void onPlay();
    // Shows a solution of the advanced sample: marker 0 subtraction, 1 addition, 2 multiplication.
    void give(int marker);
    void showFoundSign(int op);
    bool markerShown(int marker) const;
    bool allMarkersShown() const;
    bool shown(const QWidget* w) const { return w && !w->isHidden(); }
    bool advanced() const { return advanced_; }

    bool advanced_ = false;
    int intro_ticks_ = 0;
    int sample_ticks_ = 0;
    bool sample_running_ = false;
    bool restart_after_choices_ = false;  // a solution was found before the last choice showed
    bool wrong_pick_ = false;             // the advanced sample had a pick that is no solution
    int beeps_ = 0;
    QPointer<MainScreen> behind_;  // the screen the Help menu opened this over, if any

    QTimer* timer_ = nullptr;
    QLabel* instructions_label_ = nullptr;
    QLabel* instructions_for_player_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* sample_problem_label_ = nullptr;
    std::array<ClickLabel*, 7> squares_{};
    std::array<QLabel*, 7> backgrounds_{};
    std::array<ClickLabel*, 4> signs_{};
    QLabel* equal_sign_ = nullptr;
    QLabel* answer_square_ = nullptr;
    QLabel* answer_background_ = nullptr;
    QLabel* possible_solutions_label_ = nullptr;
    std::array<QLabel*, 7> red_x_{};
    std::array<QFrame*, 3> yellow_covers_{};
    QLabel* solution_label_ = nullptr;
    QPushButton* answer_button_ = nullptr;
    QPushButton* second_ok_button_ = nullptr;
    QLabel* notice_label_ = nullptr;
    QLabel* correct_image_ = nullptr;
    QLabel* error_label_ = nullptr;
    QPushButton* play_button_ = nullptr;
    QPushButton* skip_button_ = nullptr;
};

} // namespace zentaro
