#include "games/numprops/problem_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zentaro;

namespace {
const std::set<int> kSquaresAndCubes{1, 4, 8, 9, 16, 25, 27, 36, 49, 64, 81};

RiddleTable riddles(int count) {
    RiddleTable t;
    for (int k = 1; k <= count; ++k) t.records.push_back({k % 100, "Riddle " + std::to_string(k) + " is odd.", {}});
    return t;
}

// Plays problems 1..count of one game, a second apart, as the start button would.
std::vector<PropertiesProblem> playGame(int game_code, int count, const RiddleTable& table, DrawHistory& history) {
    FakeClock clock(40000.0);
    StdRandom random;
    std::vector<PropertiesProblem> out;
    for (int k = 1; k <= count; ++k) {
        clock.advance(1.37);
        auto p = drawPropertiesProblem(game_code, k, history, table, random, clock);
        EXPECT_TRUE(p.has_value()) << k;
        if (!p) break;
        out.push_back(*p);
    }
    return out;
}
} // namespace

// On a coin of 1 levels one and two draw only the eleven numbers with three or more properties.
TEST(DrawProblem, SquareOrCubeCoinDrawsOnlySquaresAndCubes) {
    FakeClock clock(0.0);
    StdRandom random;
    int coins = 0;
    for (int t = 0; t < 400; ++t) {
        clock.set(1000.0 + t * 0.731);
        DrawHistory history;
        const auto p = drawPropertiesProblem(t % 2 == 0 ? -1 : 0, 1, history, riddles(0), random, clock);
        ASSERT_TRUE(p.has_value());
        EXPECT_GE(p->drawn_value, 1);
        EXPECT_LE(p->drawn_value, 99);
        EXPECT_EQ(p->properties.property_count, decideProperties(p->drawn_value).property_count);
        if (p->square_cube_coin == 1) {
            ++coins;
            EXPECT_TRUE(kSquaresAndCubes.count(p->drawn_value)) << p->drawn_value;
        }
    }
    EXPECT_GT(coins, 100);
    EXPECT_LT(coins, 300);
}

// The draw follows the game's order of draws: coin, then number, redrawn until it fits.
TEST(DrawProblem, ScriptedDrawsOnLevelTwo) {
    FakeClock clock;
    DrawHistory history;
    // Coin 1; 0.05 draws 5 (two properties, redrawn); 0.0 draws 1.
    ScriptedRandom random({0.7, 0.05, 0.0});
    const auto p = drawPropertiesProblem(0, 1, history, riddles(0), random, clock);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->square_cube_coin, 1);
    EXPECT_EQ(p->drawn_value, 1);
    EXPECT_EQ(p->properties.property_count, 3);
    EXPECT_EQ(random.used(), 3u);
    EXPECT_EQ(history.values(), std::vector<int>{1});

    // Problem 2 with coin 0: 0.0 draws 1 again (refused), 0.5 draws 50.
    ScriptedRandom second({0.2, 0.0, 0.5});
    const auto q = drawPropertiesProblem(0, 2, history, riddles(0), second, clock);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->drawn_value, 50);
    EXPECT_EQ(history.values(), (std::vector<int>{1, 50}));
}

// A long game on level two uses all 99 numbers once before any comes again, even after the
// eleven squares and cubes are used up; then a new round starts without repeats inside it.
TEST(DrawProblem, NumbersDoNotRepeatUntilAllHaveBeenDrawn) {
    DrawHistory history;
    const auto game = playGame(0, 198, riddles(0), history);
    ASSERT_EQ(game.size(), 198u);
    std::set<int> first, second;
    for (std::size_t k = 0; k < 99; ++k) first.insert(game[k].drawn_value);
    for (std::size_t k = 99; k < 198; ++k) second.insert(game[k].drawn_value);
    EXPECT_EQ(first.size(), 99u);
    EXPECT_EQ(second.size(), 99u);
    EXPECT_EQ(history.values().size(), 198u);
    EXPECT_EQ(history.values()[41], game[41].drawn_value);
}

// Riddle levels: no riddle twice in a game, drawn from the level's own range only.
TEST(DrawProblem, RiddlesStayInTheLevelRangeAndDoNotRepeat) {
    const RiddleTable table = riddles(1100);
    for (const auto& [game_code, range] : std::vector<std::pair<int, int>>{{1, 116}, {3, 361}, {7, 1007}}) {
        DrawHistory history;
        const auto game = playGame(game_code, 116, table, history);
        std::set<int> seen;
        for (const auto& p : game) {
            EXPECT_GE(p.drawn_value, 1);
            EXPECT_LE(p.drawn_value, range);
            seen.insert(p.drawn_value);
        }
        EXPECT_EQ(seen.size(), game.size()) << game_code;
    }
}

// A riddle problem carries the record's answer and text, its clues and five choices.
TEST(DrawProblem, RiddleProblemCarriesAnswerCluesAndChoices) {
    RiddleTable table;
    table.records = {{4, "An even square number.", {}}, {23, "The first two-digit prime number.", {}}, {9, "Nine.", {}}};
    FakeClock clock;
    DrawHistory history;
    // Coin 0; 0.5 draws record 2 of 3; place 2.
    ScriptedRandom random({0.0, 0.5, 0.21});
    const auto p = drawPropertiesProblem(5, 1, history, table, random, clock);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->drawn_value, 2);
    EXPECT_EQ(p->correct_answer, 23);
    EXPECT_EQ(p->riddle_text, "The first two-digit prime number.");
    ASSERT_EQ(p->clues.clue_count(), 3);
    EXPECT_EQ(p->clues.clues[0]->keyword, ClueKeyword::First);
    EXPECT_EQ(p->clues.clues[1]->keyword, ClueKeyword::TwoDigit);
    EXPECT_EQ(p->clues.clues[2]->keyword, ClueKeyword::Prime);
    EXPECT_EQ(p->choices.answer_position, 2);
    EXPECT_EQ(p->choices.choice_values, (std::array<int, 5>{21, 23, 25, 27, 29}));
}

// A file shorter than the level's range: the draw uses the records there are, and a game
// longer than that repeats them rather than searching for ever.
TEST(DrawProblem, ShortFileUsesTheRecordsThereAre) {
    const RiddleTable table = riddles(5);
    DrawHistory history;
    const auto game = playGame(6, 12, table, history);
    ASSERT_EQ(game.size(), 12u);
    std::set<int> firstFive;
    for (std::size_t k = 0; k < 5; ++k) firstFive.insert(game[k].drawn_value);
    EXPECT_EQ(firstFive, (std::set<int>{1, 2, 3, 4, 5}));
    for (const auto& p : game) EXPECT_LE(p.drawn_value, 5);
}

TEST(DrawProblem, NothingToDraw) {
    FakeClock clock;
    StdRandom random;
    DrawHistory history;
    EXPECT_FALSE(drawPropertiesProblem(3, 1, history, RiddleTable{}, random, clock).has_value());
    EXPECT_FALSE(drawPropertiesProblem(8, 1, history, riddles(10), random, clock).has_value());
    EXPECT_FALSE(drawPropertiesProblem(-2, 1, history, riddles(10), random, clock).has_value());
    EXPECT_TRUE(history.values().empty());
}

// The draw reseeds from the clock: the same moment and history give the same problem.
TEST(DrawProblem, ReseedsFromTheClock) {
    FakeClock clock(50000.25);
    StdRandom random(1);
    DrawHistory a, b;
    const auto p = drawPropertiesProblem(7, 1, a, riddles(1007), random, clock);
    random.next();
    const auto q = drawPropertiesProblem(7, 1, b, riddles(1007), random, clock);
    ASSERT_TRUE(p && q);
    EXPECT_EQ(p->drawn_value, q->drawn_value);
    EXPECT_EQ(p->choices.answer_position, q->choices.answer_position);
}
