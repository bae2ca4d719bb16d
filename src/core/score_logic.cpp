/*
 * Turns a player's stored scores into what the score screen shows: rank lookups on two eight-step
 * tables, a summary with its two averages, the promotion decision drawn from that summary, the
 * rank column's animation and the chart's points. Only RankClimb keeps state between calls, its
 * tick count.
 */
#include "score_logic.h"

#include "rounding.h"

#include <algorithm>
#include <cctype>

namespace zentaro {

namespace {
// Lower bounds of ranks 1 to 7, ascending; entry 0 is never compared, so any value, a negative one
// included, is at least rank 0.
constexpr std::array<int, kRankCount> kTenProblemBounds{0, 800, 900, 1000, 1100, 1150, 1200, 1230};
constexpr std::array<int, kRankCount> kTimeTrialBounds{0, 150, 300, 450, 600, 750, 1000, 1250};

const std::array<std::string, kRankCount> kWords{
    "novice", "player", "veteran", "calculator", "math pro", "math whiz", "math genius", "Quixelan"};

const std::array<std::string, kRankCount> kTenProblemCaptions{
    "   0   NOVICE",        "  800   LEARNER",   "  900   VETERAN",     "  1000   CALCULATOR",
    "  1100   MATH PRO",    "  1150   MATH WHIZ", "  1200   MATH GENIUS", "  1230   QUIXELAN"};
const std::array<std::string, kRankCount> kTimeTrialCaptions{
    "   0   NOVICE",          "  150   LEARNER",     "  300   VETERAN",     "    450   CALCULATOR",
    "    600   MATH PRO",     "    750   MATH WHIZ", "  1000   MATH GENIUS", "  1250   QUIXELAN"};

// An index outside 0..7 takes the first or the last rank's text instead of reading past the
// tables.
int clampIndex(int i) { return std::clamp(i, 0, kRankCount - 1); }

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// Keeps the last bound reached: 1149.9 on the ten-problem table passes 800, 900, 1000 and 1100,
// giving 4.
int rankIndex(double value, bool time_trial) {
    const auto& bounds = time_trial ? kTimeTrialBounds : kTenProblemBounds;
    int k = 0;
    for (int i = 1; i < kRankCount; ++i)
        if (value >= bounds[static_cast<std::size_t>(i)]) k = i;
    return k;
}

const std::string& rankWord(int index) { return kWords[static_cast<std::size_t>(clampIndex(index))]; }

const std::string& rankCaption(int index, bool time_trial) {
    const auto& captions = time_trial ? kTimeTrialCaptions : kTenProblemCaptions;
    return captions[static_cast<std::size_t>(clampIndex(index))];
}

// Skips the caption's leading spaces and digits, so "  1100   MATH PRO" gives "MATH PRO".
std::string rankName(int index, bool time_trial) {
    const std::string& caption = rankCaption(index, time_trial);
    std::size_t i = 0;
    while (i < caption.size() && (caption[i] == ' ' || (caption[i] >= '0' && caption[i] <= '9'))) ++i;
    return caption.substr(i);
}

// With scores 800, 950, 1210: n=3, m=3, highest 1210, recent_average 986.67, previous_average
// stays 0, list " 1210    950    800   ".
ScoreSummary summarizeScores(const std::vector<int>& s) {
    ScoreSummary r;
    r.n = static_cast<int>(s.size());
    r.m = std::min(r.n, kRecentGames);
    for (int v : s) r.highest = std::max(r.highest, v);
    if (r.n > 0) {
        long sum = 0;
        for (int i = r.n - r.m; i < r.n; ++i) sum += s[static_cast<std::size_t>(i)];
        r.recent_average = static_cast<double>(sum) / r.m;
    }
    if (r.n > kRecentGames) {
        long sum = 0;
        // Indexes n-11 to n-2 are the ten games before the latest, so the two averages share nine
        // games; this one is rounded, the recent one stays a real.
        for (int i = r.n - kRecentGames - 1; i < r.n - 1; ++i) sum += s[static_cast<std::size_t>(i)];
        r.previous_average = static_cast<int>(roundHalfEven(static_cast<double>(sum) / kRecentGames));
    }
    std::vector<int> sorted = s;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (int i = 0; i < r.m; ++i) {
        r.high_scores_list += ' ';
        r.high_scores_list += std::to_string(sorted[static_cast<std::size_t>(i)]);
        r.high_scores_list += "   ";
    }
    r.high_scores_text = "Your Highest Scores:  " + r.high_scores_list;
    return r;
}

std::optional<Promotion> promotionFor(const ScoreSummary& summary, bool time_trial) {
    // A previous average exists only after more than kRecentGames games.
    if (summary.previous_average <= 0) return std::nullopt;
    if (!(summary.recent_average > summary.previous_average)) return std::nullopt;
    const std::string& oldWord = rankWord(rankIndex(summary.previous_average, time_trial));
    const std::string& newWord = rankWord(rankIndex(summary.recent_average, time_trial));
    if (oldWord == newWord) return std::nullopt;
    return Promotion{upper(oldWord), upper(newWord)};
}

// Ticks 1 to target hide label c-1 and show the one below again, so a single gap climbs the
// column; later ticks keep label target-1 shown and show target's label on odd ticks only. With
// target 3, ticks 1 to 3 hide labels 0, 1, 2 in turn, tick 4 hides 3, tick 5 shows it. target must
// lie in 0..kRankCount-1.
void RankClimb::tick(std::array<bool, kRankCount>& shown) {
    const int c = ++ticks_;
    if (c <= target_) {
        shown[static_cast<std::size_t>(c - 1)] = false;
        if (c >= 2) shown[static_cast<std::size_t>(c - 2)] = true;
        return;
    }
    if (target_ > 0) shown[static_cast<std::size_t>(target_ - 1)] = true;
    shown[static_cast<std::size_t>(target_)] = (c % 2) == 1;
}

ScoreChart scoreChart(const std::vector<int>& history, bool last_is_this_game, int count) {
    ScoreChart c;
    const int n = static_cast<int>(history.size());
    const int start = std::max(0, n - count);
    for (int i = start; i < n; ++i) {
        // Each average covers up to kRecentGames games ending at game i: with 25 games and count
        // 20, the first point is game 6, averaged over 6 games.
        const int from = std::max(0, i - kRecentGames + 1);
        long sum = 0;
        for (int k = from; k <= i; ++k) sum += history[static_cast<std::size_t>(k)];
        c.game_numbers.push_back(i + 1);
        c.scores.push_back(history[static_cast<std::size_t>(i)]);
        c.averages.push_back(static_cast<double>(sum) / static_cast<double>(i - from + 1));
    }
    if (last_is_this_game && n > 0) c.marked = static_cast<int>(c.scores.size()) - 1;
    return c;
}

} // namespace zentaro
