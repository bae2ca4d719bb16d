/*
 * Draws the problems of a number-properties game one at a time: DrawHistory remembers the value
 * that each problem number drew, and drawPropertiesProblem refuses any value already drawn in the
 * current round. It looks the level up in the table, draws a number (levels one and two) or a
 * riddle record, and records it. It then fills in either that number's properties or the riddle's
 * answer, text, clues and five choices.
 */
#include "games/numprops/problem_draw.h"

#include "games/numprops/level_table.h"

#include <algorithm>

namespace zentaro {

void DrawHistory::clear() {
    values_.clear();
    round_start_ = 1;
}

bool DrawHistory::blocks(int v, int problem_number) const {
    // Only problems before this one count, and only those that have been recorded; problems before
    // round_start_ are skipped.
    const int end = std::min(problem_number - 1, static_cast<int>(values_.size()));
    for (int k = std::max(round_start_, 1); k <= end; ++k) {
        if (values_[static_cast<std::size_t>(k - 1)] == v) return true;
    }
    return false;
}

void DrawHistory::record(int problem_number, int v) {
    if (problem_number < 1) return;
    // Problems in between that were never drawn are padded with 0.
    if (static_cast<std::size_t>(problem_number) > values_.size()) values_.resize(static_cast<std::size_t>(problem_number), 0);
    values_[static_cast<std::size_t>(problem_number - 1)] = v;
}

std::optional<PropertiesProblem> drawPropertiesProblem(int game_code, int problem_number, DrawHistory& history,
                                                       const RiddleTable& riddles, Random& random,
                                                       const Clock& clock) {
    const PropertiesLevel* level = propertiesLevelForGameCode(game_code);
    if (level == nullptr || problem_number < 1) return std::nullopt;
    const bool classify = level->problem == PropertiesProblemKind::ClassifyNumber;
    const int range = classify ? level->draw_range : std::min(level->draw_range, riddles.size());
    if (range < 1) return std::nullopt;

    random.seed(seedFromSeconds(clock.secondsSinceMidnight()));
    PropertiesProblem problem;
    // The coin is cast on every level, but only levels one and two read it, to ask for three or
    // more properties.
    problem.square_cube_coin = static_cast<int>(random.next() * 2);

    bool want_many_properties = classify && problem.square_cube_coin == 1;
    auto acceptable = [&](int v) {
        if (history.blocks(v, problem_number)) return false;
        return !want_many_properties || decideProperties(v).property_count >= 3;
    };
    auto anyAcceptable = [&] {
        for (int v = 1; v <= range; ++v) {
            if (acceptable(v)) return true;
        }
        return false;
    };
    // The wish for three or more properties is dropped first. If no fresh value is left at all, a
    // new round starts at this problem so that earlier draws stop blocking, and the coin's wish
    // comes back. On level one, after all 99 numbers have been drawn, problem 100 starts a round.
    if (!anyAcceptable() && want_many_properties) want_many_properties = false;
    if (!anyAcceptable()) {
        history.startNewRound(problem_number);
        want_many_properties = classify && problem.square_cube_coin == 1;
    }

    // Draw and redraw as the game always has; a value is certain to exist, and after very many
    // refusals (only a scripted generator gets there) the next acceptable value is taken.
    constexpr int kMaxDraws = 10000;
    int v = 0;
    for (int draws = 0;; ++draws) {
        v = static_cast<int>(random.next() * range) + 1;
        if (acceptable(v)) break;
        if (draws == kMaxDraws) {
            while (!acceptable(v)) v = v % range + 1;
            break;
        }
    }
    history.record(problem_number, v);
    problem.drawn_value = v;

    if (classify) {
        problem.properties = decideProperties(v);
        return problem;
    }
    const RiddleRecord& record = riddles.records[static_cast<std::size_t>(v - 1)];
    problem.correct_answer = record.answer;
    problem.riddle_text = record.text;
    if (const riddlegen::RiddleConditions* conditions = riddles.conditionsOf(v)) problem.riddle_conditions = *conditions;
    // When a record has clue text of its own, that text is scanned for clue words in place of the
    // riddle.
    problem.clues = buildShownClueList(record.clue_text.empty() ? record.text : record.clue_text);
    problem.choices = buildRiddleChoices(record.answer, random);
    return problem;
}

} // namespace zentaro
