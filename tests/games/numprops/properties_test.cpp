/*
 * Tests the number-properties game. decideProperties flags whether a number is odd, even, prime,
 * composite, square or cube, and counts how many of these hold. holds says whether one ticked box
 * is right for a number. The level table maps a game code to its level, draw range, clue style and
 * answer mode. Fixed rows check chosen numbers, and sweeps over 1..99 check rules that must hold
 * for every number.
 */
#include "games/numprops/level_table.h"
#include "games/numprops/number_properties.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zentaro;

// The properties a player must tick, for the numbers that show each case.
TEST(NumberProperties, DecidesTheSixProperties) {
    // property_count must equal the number of true flags in the row. For example, 64 is even,
    // composite, square and cube, so its count is 4.
    const struct {
        int n;
        bool odd, even, prime, composite, square, cube;
        int count;
    } cases[] = {
        {1, true, false, false, false, true, true, 3},   // neither prime nor composite
        {64, false, true, false, true, true, true, 4},
        {2, false, true, true, false, false, false, 2},
        {97, true, false, true, false, false, false, 2},
        {51, true, false, false, true, false, false, 2},
        {8, false, true, false, true, false, true, 3},
        {27, true, false, false, true, false, true, 3},
        {49, true, false, false, true, true, false, 3},
        {81, true, false, false, true, true, false, 3},
        {4, false, true, false, true, true, false, 3},
        {99, true, false, false, true, false, false, 2},
        {91, true, false, false, true, false, false, 2}, // 7 x 13, easy to take for a prime
    };
    for (const auto& c : cases) {
        const NumberProperties p = decideProperties(c.n);
        EXPECT_EQ(p.odd, c.odd) << c.n;
        EXPECT_EQ(p.even, c.even) << c.n;
        EXPECT_EQ(p.prime, c.prime) << c.n;
        EXPECT_EQ(p.composite, c.composite) << c.n;
        EXPECT_EQ(p.square, c.square) << c.n;
        EXPECT_EQ(p.cube, c.cube) << c.n;
        EXPECT_EQ(p.property_count, c.count) << c.n;
    }
}

// Across 1..99 only the eleven squares and cubes have three or more properties.
TEST(NumberProperties, OnlySquaresAndCubesHaveThreeOrMore) {
    // This is the union of the squares 1, 4, 9, 16, 25, 36, 49, 64, 81 and the cubes 1, 8, 27, 64.
    // Because 1 and 64 are in both lists, the set holds eleven numbers.
    const std::set<int> expected{1, 4, 8, 9, 16, 25, 27, 36, 49, 64, 81};
    std::set<int> found;
    for (int n = 1; n <= 99; ++n) {
        const NumberProperties p = decideProperties(n);
        // Exactly one of odd or even must hold for each n in 1..99.
        EXPECT_NE(p.odd, p.even) << n;
        // The lower bound of 2 comes from parity plus prime or composite. The number 1 is neither
        // prime nor composite, but it still scores 3 through odd, square and cube.
        EXPECT_GE(p.property_count, 2) << n;
        EXPECT_LE(p.property_count, 4) << n;
        if (p.property_count >= 3) found.insert(n);
    }
    EXPECT_EQ(found, expected);
}

// A tick is right exactly when its box's property holds: the boxes that hold, by their
// initials (O odd, E even, P prime, C composite, S square, U cube), and as many as the count.
TEST(NumberProperties, ATickHoldsForItsOwnPropertyOnly) {
    // The order of this array must match the letters of "OEPCSU" position by position, or ticks
    // would label boxes wrongly.
    constexpr PropertyBox kBoxes[] = {PropertyBox::Odd,       PropertyBox::Even,   PropertyBox::Prime,
                                      PropertyBox::Composite, PropertyBox::Square, PropertyBox::Cube};
    const auto ticks = [&kBoxes](int n) {
        std::string out;
        // Box b is named by letter b of "OEPCSU", so the string lists the held boxes in box order.
        for (std::size_t b = 0; b < 6; ++b)
            if (holds(decideProperties(n), kBoxes[b])) out += "OEPCSU"[b];
        return out;
    };
    EXPECT_EQ(ticks(64), "ECSU");
    EXPECT_EQ(ticks(1), "OSU");
    EXPECT_EQ(ticks(2), "EP");
    EXPECT_EQ(ticks(91), "OC");
    EXPECT_EQ(ticks(27), "OCU");
    // Zero holds no box, not even Even, so properties are only defined from 1 up.
    EXPECT_EQ(ticks(0), "") << "below 1 nothing holds";
    // Counting the ticks must give property_count for every number, which ties holds to
    // decideProperties.
    for (int n = 1; n <= 99; ++n)
        EXPECT_EQ(static_cast<int>(ticks(n).size()), decideProperties(n).property_count) << n;
}

// game_code is the level minus two; captions are kept as stored.
TEST(PropertiesLevels, GameCodesRangesAndCaptions) {
    // Codes -1 to 7 give levels 1 to 9, and each pair of levels shares a range: 99, then 116, then
    // 361. Range 1007 is shared by levels 7, 8 and 9.
    const struct { int game_code; int level; int range; PropertiesClues clues; PropertiesAnswerMode mode; } cases[] = {
        {-1, 1, 99, PropertiesClues::Definitions, PropertiesAnswerMode::CheckBoxes},
        {0, 2, 99, PropertiesClues::None, PropertiesAnswerMode::CheckBoxes},
        {1, 3, 116, PropertiesClues::ClueList, PropertiesAnswerMode::FiveChoices},
        {2, 4, 116, PropertiesClues::None, PropertiesAnswerMode::FiveChoices},
        {3, 5, 361, PropertiesClues::ClueList, PropertiesAnswerMode::FiveChoices},
        {4, 6, 361, PropertiesClues::None, PropertiesAnswerMode::FiveChoices},
        {5, 7, 1007, PropertiesClues::ClueList, PropertiesAnswerMode::FiveChoices},
        {6, 8, 1007, PropertiesClues::None, PropertiesAnswerMode::FiveChoices},
        {7, 9, 1007, PropertiesClues::None, PropertiesAnswerMode::TypedNumber},
    };
    for (const auto& c : cases) {
        const PropertiesLevel* level = propertiesLevelForGameCode(c.game_code);
        ASSERT_NE(level, nullptr) << c.game_code;
        EXPECT_EQ(level->level, c.level);
        EXPECT_EQ(level->draw_range, c.range);
        EXPECT_EQ(propertiesDrawRange(c.game_code), c.range);
        EXPECT_EQ(level->clues, c.clues);
        EXPECT_EQ(level->answer_by, c.mode);
    }
    EXPECT_EQ(propertiesLevelForGameCode(2)->menu_caption, "level four - numbers 1 to 10  word problems no clues");
    EXPECT_EQ(propertiesLevelForGameCode(4)->menu_caption, "level six- numbers 1-25 word problems no clues");
    // Codes outside -1..7 have no level.
    EXPECT_EQ(propertiesLevelForGameCode(-2), nullptr);
    EXPECT_EQ(propertiesLevelForGameCode(8), nullptr);
    // An unknown code gives a draw range of 0 rather than failing.
    EXPECT_EQ(propertiesDrawRange(8), 0);
}
