/*
 * Checks the first-hint text built from a solution record for each screen, plus the fixed message
 * for an unsolvable problem and which game codes charge points for the first hint. Records are put
 * together by hand here, not generated. On the three-number screen the pair code picks the
 * letters. The sorted screens take the letters from 1-based slots and name the step by the
 * relation its result fits, with " HINT   " as the five-number prefix.
 */
#include "games/puzzles/hints.h"

#include <gtest/gtest.h>

using namespace zentaro;

namespace {

// Only the pair code in `shape`, the two values and the operation code at index 2 matter here; the
// first two indices stay 0. The cases read pair 1 as A and B, pair 2 as A and C, and pair 3 as B
// and C, with `a` taking the first letter.
SolutionRecord threeNumberRecord(int pair, int a, int op, int b, int result) {
    SolutionRecord r;
    r.shape = pair;
    r.values = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(result)};
    r.indices = {0, 0, static_cast<std::int8_t>(op)};
    return r;
}

// Slots are 1-based board positions (1 is A); the operation code goes last, at index 2.
SolutionRecord sortedRecord(int slot1, int a, int slot2, int b, int result, int op) {
    SolutionRecord r;
    r.shape = 1;
    r.values = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(result)};
    r.indices = {static_cast<std::int8_t>(slot1), static_cast<std::int8_t>(slot2), static_cast<std::int8_t>(op)};
    return r;
}

} // namespace

// threeDM names the pair by its code, the larger number first for - and /.
TEST(FirstHint, ThreeNumberLettersNameTheLargerFirst) {
    const struct { SolutionRecord r; bool combat; const char* text; } cases[] = {
        {threeNumberRecord(1, 3, 2, 7, 4), false, "HINT    B - A =  4"},
        {threeNumberRecord(1, 7, 2, 3, 4), false, "HINT    A - B =  4"},
        {threeNumberRecord(2, 2, 4, 8, 4), false, "HINT    C / A =  4"},
        {threeNumberRecord(3, 9, 4, 3, 3), false, "HINT    B / C =  3"},
        {threeNumberRecord(3, 4, 3, 6, 24), false, "HINT    B X C =  24"},
        {threeNumberRecord(2, 6, 1, 4, 10), false, "HINT    A + C =  10"},
        {threeNumberRecord(3, 5, 2, 9, 4), true, "First step of problem:  C - B =  4"},
    };
    for (const auto& c : cases) EXPECT_EQ(firstHintText(Screen::threeDM, c.r, c.combat), c.text);
}

// The sorted screens name the step by the relation its result fits; the last that fits
// wins, so 2 and 4 giving 2 read as a quotient.
TEST(FirstHint, SortedScreensTakeTheLastRelationThatFits) {
    // 4 - 2 and 4 / 2 both give 2, so the quotient is named although the code says 2.
    EXPECT_EQ(firstHintText(Screen::threeD4, sortedRecord(1, 2, 2, 4, 2, 2), false), "HINT    B / A =  2");
    EXPECT_EQ(firstHintText(Screen::threeD4, sortedRecord(1, 2, 3, 5, 3, 2), false), "HINT    C - A =  3");
    // This screen prints a lowercase x, while the three-number cases expect X.
    EXPECT_EQ(firstHintText(Screen::threeD4, sortedRecord(2, 3, 4, 9, 27, 3), false), "HINT    B x D =  27");
    EXPECT_EQ(firstHintText(Screen::threeD4, sortedRecord(1, 1, 4, 8, 8, 3), true), "First step of problem:  D / A =  8");
    EXPECT_EQ(firstHintText(Screen::threeDS, sortedRecord(3, 5, 5, 11, 16, 1), false), " HINT   C + E =  16");
    // threeDS has no combat prefix.
    EXPECT_EQ(firstHintText(Screen::threeDS, sortedRecord(1, 2, 2, 6, 12, 3), true), " HINT   A x B =  12");
}

TEST(FirstHint, UnsolvableProblemSaysSo) {
    // The no-solution message ignores the record and the combat flag.
    EXPECT_EQ(firstHintFor(Screen::threeD4, true, SolutionRecord{}, false), "Oops - there is no solution!");
    EXPECT_EQ(firstHintFor(Screen::threeDM, true, threeNumberRecord(1, 3, 1, 4, 7), true),
              "Oops - there is no solution!");
}

TEST(HintRules, PenaltyAndOffer) {
    // Only code 1 gives the first hint free.
    EXPECT_FALSE(firstHintCostsPoints(1));
    for (int code = 2; code <= 12; ++code) EXPECT_TRUE(firstHintCostsPoints(code)) << code;
}
