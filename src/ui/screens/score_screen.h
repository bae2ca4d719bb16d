#pragma once
#include "ui/screens/main_screen.h"
#include "core/score_logic.h"
#include "ui/kit/ui_helpers.h"

#include <array>
#include <optional>

class QFrame;
class QPushButton;
class QTimer;

namespace zentaro {
struct ScoreChart;
}

namespace zentaro {

// The score screen after every one-player game: this game's score, the player's highest
// and ten-game average for the same game and kind, both ranked, and a promotion notice.
class ScoreScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit ScoreScreen(ShellContext& context);

    // The 500 ms clock: rank climbs and blinking, and the end of the promotion notice.
    void onTimerTick();
    void onPlayAgain();
    // Opens the class window on the folder of this program's results log.
    void onClassResults();

    const ScoreSummary& summary() const { return summary_; }
    bool promotionShown() const;
    QTimer* timer() const { return timer_; }
    // The chart of the last games, where the program gave the screen one.
    QWidget* chart() const { return chart_; }

    // Where a score label stands in its box: three-digit numbers move right to line up.
    static constexpr int kScoreLeft = 100;
    static constexpr int kShortScoreLeft = 127;

private:
    void buildPanels(QWidget* board);
    void buildChart(QWidget* board, const ScoreChart& points);
    void placeScore(ShadowedLabel& label, int value);
    void applyColumn(int offset, const std::array<bool, kRankCount>& shown);

    ScoreSummary summary_;
    std::array<ShadowedLabel, 16> ranks_{};
    ShadowedLabel level_label_, level_number_label_, player_score_, player_highest_score_, player_average_score_,
        your_last_10_game_label_, rank_for_10_label_;
    QLabel* high_scores_label_ = nullptr;
    QFrame* last_panel_ = nullptr;
    QFrame* average_container_ = nullptr;
    QFrame* highest_container_ = nullptr;
    QFrame* promotion_ = nullptr;
    QLabel* congratulations_label_ = nullptr;
    QLabel* old_rank_label_ = nullptr;
    QLabel* promoted_label_ = nullptr;
    QLabel* keep_up_label_ = nullptr;
    QLabel* new_rank_label_ = nullptr;
    QPushButton* play_again_ = nullptr;
    QTimer* timer_ = nullptr;
    QWidget* chart_ = nullptr;

    RankClimb game_climb_{0};
    RankClimb average_climb_{0};
    std::array<bool, kRankCount> game_shown_{};
    std::array<bool, kRankCount> average_shown_{};
    std::optional<double> promotion_since_;
};

} // namespace zentaro
