#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zentaro {

constexpr int kRankCount = 8;
// The ten-game average: the latest games it counts (all of them when fewer).
constexpr int kRecentGames = 10;

// Rank of a value on the ten-problem or the time-trial table (bounds compared as reals).
int rankIndex(double value, bool time_trial);
// "novice", "player", ... "Quixelan": the words of the promotion message.
const std::string& rankWord(int index);
// "  800   LEARNER" ...: the captions of the rank columns, per kind of game.
const std::string& rankCaption(int index, bool time_trial);
// "LEARNER", "MATH PRO": the rank's name as its caption shows it, without the bound.
std::string rankName(int index, bool time_trial);

// What the score screen shows of the player's history of one game and kind.
struct ScoreSummary {
    int n = 0;
    int highest = 0;
    double recent_average = 0.0;  // last kRecentGames (or all when fewer)
    int previous_average = 0;     // the kRecentGames before the latest, rounded; 0 unless n > kRecentGames
    int m = 0;                    // min(n, kRecentGames)
    std::string high_scores_list; // " 1258   " per score, best first
    std::string high_scores_text; // "Your Highest Scores:  " + the list, in English
};
ScoreSummary summarizeScores(const std::vector<int>& scores_in_file_order);

struct Promotion {
    std::string old_rank;  // in capitals
    std::string new_rank;
};
// A promotion is announced when the ten-game average rose past a rank bound.
std::optional<Promotion> promotionFor(const ScoreSummary& summary, bool time_trial);

// A rank column's climb: one label hidden per half second from the bottom up to the
// reached rank, which then blinks once a second.
class RankClimb {
public:
    explicit RankClimb(int target) : target_(target) {}
    // Advances one tick and updates which of the column's eight labels are shown.
    void tick(std::array<bool, kRankCount>& shown);
    int ticks() const { return ticks_; }
    int target() const { return target_; }

private:
    int target_;
    int ticks_ = 0;
};

// The score screen's chart: the last 20 games of one level and kind.
struct ScoreChart {
    std::vector<int> game_numbers;  // the game's number in the player's history of the level
    std::vector<int> scores;
    std::vector<double> averages;  // ten-game average ending at each game
    int marked = -1;               // index of this game, or -1 when it was not stored
};
ScoreChart scoreChart(const std::vector<int>& history_in_file_order, bool last_is_this_game, int count = 20);

} // namespace zentaro
