#include "test_assets.h"
#include "games/numprops/clues.h"
#include "games/numprops/riddle_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace zentaro;
using W = ClueKeyword;

namespace {
std::vector<ClueKeyword> keywordsOf(std::string_view text) {
    std::vector<ClueKeyword> out;
    for (const ClueEntry* e : buildClueList(text).clues) out.push_back(e->keyword);
    return out;
}
} // namespace

// The clue list: keywords in the order they occur, each once, with the shared flags.
TEST(ClueList, ListsKeywordsInPositionOrder) {
    const struct { const char* text; std::vector<ClueKeyword> expected; } cases[] = {
        {"I am odd, I am a square number and I am not prime.", {W::Odd, W::Square, W::Prime}},
        {"I am a non-prime number.", {W::NonPrime}},
        {"A prime number plus a non-prime number.", {W::Prime, W::NonPrime}},
        // After "non-prime" a plain "prime" is not listed.
        {"A non-prime number that is 1 less than a prime number.", {W::NonPrime}},
        {"Two consecutive numbers and three consecutive numbers.", {W::Consecutive}},
        {"A consecutive pair, then a non-consecutive pair.", {W::Consecutive, W::NonConsecutive}},
        {"A non-consecutive pair, then a consecutive pair.", {W::NonConsecutive}},
        // "non-consecutive" is listed at each occurrence.
        {"non-consecutive and non-consecutive again", {W::NonConsecutive, W::NonConsecutive}},
        // Five keywords: only the first four by position.
        {"odd even cube square factor numbers", {W::Odd, W::Even, W::Cube, W::Square}},
        {"factor, then cube, then odd, then even, then square", {W::Factor, W::Cube, W::Odd, W::Even}},
        {"A two-digit composite number with a remainder of 1.", {W::TwoDigit, W::Composite, W::Remainder}},
        {"A one-digit counting number.", {W::OneDigit, W::CountingNumber}},
        {"The counting numbers", {W::CountingNumber}},
        {"The cube of an odd cube", {W::Cube, W::Odd}},
        {"7 times 8 is 56.", {}},
        // The words of the newer riddles. "tens" and "ones" share the place-value clue, as
        // "double" and "twice" share theirs.
        {"I am the first two-digit prime number.", {W::First, W::TwoDigit, W::Prime}},
        {"I am between 4 and 8. My digits add up to 9.", {W::Between, W::Digits}},
        {"My tens digit is twice my ones digit.", {W::Tens, W::Twice}},
        {"I have 4 tens and 7 ones.", {W::Tens}},
        {"My ones digit is 7. I have 4 tens.", {W::Ones}},
        {"I am a multiple of 10.", {W::Multiple}},
        {"I read the same both ways.", {W::BothWays}},
        {"Half of me is 12. I am double 6. I am twice 6.", {W::Half, W::Double}},
        {"I am a one-digit number. My ones digit is 7.", {W::OneDigit, W::Ones}},
        {"I am 7 multiplied by itself.", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(keywordsOf(c.text), c.expected) << c.text;
}

// Letter case is ignored, so a riddle that starts with a keyword gets its clue.
TEST(ClueList, IgnoresLetterCase) {
    EXPECT_EQ(keywordsOf("Prime numbers below 10"), (std::vector{W::Prime}));
    EXPECT_EQ(keywordsOf("EVEN and Odd numbers"), (std::vector{W::Even, W::Odd}));
    EXPECT_EQ(keywordsOf("Counting Numbers and Non-Prime numbers"), (std::vector{W::CountingNumber, W::NonPrime}));
}

// Keywords are found inside longer words too ("seven" holds "even"), as the scan is by letters.
TEST(ClueList, MatchesInsideWords) {
    EXPECT_EQ(keywordsOf("seven is squared"), (std::vector{W::Even, W::Square}));
}

// Start positions stop three characters before the end.
TEST(ClueList, KeywordInTheLastThreeCharactersIsNotFound) {
    EXPECT_TRUE(keywordsOf("It is odd").empty());
    EXPECT_EQ(keywordsOf("It is odd."), (std::vector{W::Odd}));
    EXPECT_TRUE(keywordsOf("").empty());
    EXPECT_TRUE(keywordsOf("odd").empty());
}

// Clue texts are the game's own words and each ends with a line break.
TEST(ClueList, TextsAsShown) {
    for (const ClueEntry& e : clueTable()) {
        ASSERT_FALSE(e.text.empty());
        EXPECT_EQ(e.text.back(), '\n') << e.word;
        EXPECT_EQ(&clueEntry(e.keyword), &e);
    }
    const ClueList list = buildClueList("A prime with a remainder.");
    ASSERT_EQ(list.clue_count(), 2);
    EXPECT_EQ(list.clues[0]->explanation_index, 12);
    EXPECT_EQ(list.clues[0]->text,
              "Prime numbers are counting numbers that have exactly two factors. 1 is not a prime number: it has "
              "only one factor.\n"
              "e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97\n");
    EXPECT_EQ(list.clues[1]->explanation_index, 14);
    EXPECT_EQ(list.clues[1]->text,
              "A remainder after division is what's left over when one number is divided by another number. "
              "e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.\n");
}

// The clues of the newer words, as the player reads them.
TEST(ClueList, NewerWordsAreExplained) {
    const ClueList list = buildClueList("I am the first number between 4 and 9 whose digits are 1 apart.");
    ASSERT_EQ(list.clue_count(), 3);
    EXPECT_EQ(list.clues[0]->text,
              "The first number of a kind is the smallest number of that kind.\n"
              "e.g. The first two-digit number is 10. The first odd number is 1.\n");
    EXPECT_EQ(list.clues[1]->text,
              "A number between 4 and 8 is greater than 4 and less than 8. 4 and 8 themselves are not between them.\n"
              "e.g. The numbers between 4 and 8 are 5, 6 and 7.\n");
    EXPECT_EQ(list.clues[2]->text,
              "Digits are the ten signs 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9 that numbers are written with.\n"
              "e.g. 47 has two digits, 4 and 7. 5 has one digit.\n");
    const ClueList product = buildShownClueList("I am the product of 2 and 3.");
    ASSERT_EQ(product.clue_count(), 1);
    EXPECT_EQ(product.clues[0]->explanation_index, 13);
    EXPECT_EQ(product.clues[0]->text,
              "A product is a number that is made by multiplying two numbers together.\n"
              "e.g. The product of 2 and 3 is 6, because 2 x 3 = 6.\n");
    const ClueList place = buildClueList("My ones digit is twice my tens digit.");
    ASSERT_EQ(place.clue_count(), 2);
    EXPECT_EQ(place.clues[0]->text,
              "In a two-digit number the left digit is the tens digit and the right digit is the ones digit.\n"
              "e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7.\n");
    EXPECT_EQ(place.clues[1]->text,
              "To double a number is to multiply it by 2. Twice a number is the same as double it.\n"
              "e.g. Double 6 is 12. Twice 15 is 30.\n");
}

// The screen also explains the glossary terms product and distance; with more than four words
// the everyday ones without a glossary entry give way first; all stay in the order of the words.
TEST(ClueList, ShownListAddsGlossaryTermsWhereThereIsRoom) {
    const struct { const char* text; std::vector<ClueKeyword> expected; } cases[] = {
        {"I am the product of 2 and 3.", {W::Product}},
        {"I am a distance of 3 from 10. I am odd.", {W::Distance, W::Odd}},
        {"I am odd. My distance from 10 is 3. I am the product of 3 and 5.", {W::Odd, W::Distance, W::Product}},
        {"The product of 2 odd primes, a product again.", {W::Product, W::Odd, W::Prime}},
        // More than four: an everyday word ("digits") gives way to the glossary term.
        {"I am a two-digit square counting number. The product of my digits is 6.",
         {W::TwoDigit, W::Square, W::CountingNumber, W::Product}},
        // Five glossary words: the first four by position.
        {"The product of an odd, even, cube and square number.", {W::Product, W::Odd, W::Even, W::Cube}},
        {"I am 5 plus 1.", {}},
    };
    for (const auto& c : cases) {
        std::vector<ClueKeyword> shown;
        for (const ClueEntry* e : buildShownClueList(c.text).clues) shown.push_back(e->keyword);
        EXPECT_EQ(shown, c.expected) << c.text;
    }
    EXPECT_EQ(clueEntry(W::Distance).explanation_index, 5);
    EXPECT_TRUE(keywordsOf("I am the product of 2 and 3.").empty()) << "the vocabulary list itself is unchanged";
}

// In the committed riddles every glossary term a riddle uses gets its clue on the screen.
TEST(ClueList, EveryGlossaryTermOfTheRiddleFileIsShown) {
    const RiddleLoadResult file = loadRiddleTable(zentaro::testing::committedRiddleFolder() / std::string(kRiddleFileName));
    ASSERT_TRUE(file.loaded) << file.message;
    int with_terms = 0;
    for (const RiddleRecord& r : file.table.records) {
        std::string lower = r.text;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const ClueList shown = buildShownClueList(r.text);
        for (const ClueEntry& term : glossaryTermClues()) {
            if (lower.find(term.word) == std::string::npos) continue;
            ++with_terms;
            bool listed = false;
            for (const ClueEntry* e : shown.clues) listed = listed || e == &term;
            EXPECT_TRUE(listed) << term.word << " in " << r.text;
        }
    }
    EXPECT_GT(with_terms, 0);
}
