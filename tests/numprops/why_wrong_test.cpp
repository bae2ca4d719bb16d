#include "numprops/why_wrong.h"

#include "generated_riddles.h"

#include <gtest/gtest.h>

#include <string>

using namespace zentaro;

// Levels one and two: a wrong property box says why in the glossary's words.
TEST(WhyWrong, PropertyBoxes) {
    const struct {
        int n;
        PropertyBox box;
        const char* line;
    } cases[] = {
        {51, PropertyBox::Prime, "51 = 3 x 17, so 51 is not a prime number."},
        {28, PropertyBox::Odd, "28 is even, so it is not odd."},
        {27, PropertyBox::Even, "27 is odd, so it is not even."},
        {1, PropertyBox::Prime, "1 is not a prime number: it does not have exactly two factors."},
        {1, PropertyBox::Composite, "1 is not a composite number: it does not have more than two factors."},
        {13, PropertyBox::Composite, "13 has only two factors, 1 and 13, so it is not a composite number."},
        {12, PropertyBox::Square, "12 is not a square number: 3 x 3 = 9 and 4 x 4 = 16."},
        {12, PropertyBox::Cube, "12 is not a cube number: 2 x 2 x 2 = 8 and 3 x 3 x 3 = 27."},
        {99, PropertyBox::Square, "99 is not a square number: 9 x 9 = 81 and 10 x 10 = 100."},
        {64, PropertyBox::Square, ""},
        {64, PropertyBox::Cube, ""},
        {97, PropertyBox::Prime, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(propertyWhyWrong(c.n, c.box), c.line) << c.n;
}

// Riddles: the first condition read from the text that the picked number breaks; a riddle
// whose conditions cannot be read (statements, offsets) names its answer instead.
TEST(WhyWrong, Riddles) {
    const struct {
        const char* text;
        int answer;
        int chosen;
        const char* line;
    } cases[] = {
        {"I am the largest odd non-prime number between 5 and 20.", 15, 18, "18 is even, so it is not odd."},
        {"I am the largest odd non-prime number between 5 and 20.", 15, 17,
         "17 is a prime number, so it is not a non-prime number."},
        {"I am the largest odd non-prime number between 5 and 20.", 15, 21, "21 is not between 5 and 20."},
        // Fits every condition but is not the largest.
        {"I am the largest odd non-prime number between 5 and 20.", 15, 9, "The answer is 15."},
        {"I am bigger than 10 but smaller than 15. My ones digit is double my tens digit.", 12, 18,
         "18 is not less than 15."},
        {"I am bigger than 10 but smaller than 15. My ones digit is double my tens digit.", 12, 9,
         "9 is not greater than 10."},
        {"I am a two-digit prime number. I am less than 20.", 11, 51, "51 = 3 x 17, so 51 is not a prime number."},
        {"I am a two-digit prime number. I am less than 20.", 11, 7, "7 has one digit, so it is not a two-digit number."},
        {"I am a composite number between 40 and 55 that leaves a remainder of 5 when divided by 9.", 50, 47,
         "47 has only two factors, 1 and 47, so it is not a composite number."},
        {"I am a composite number between 40 and 55 that leaves a remainder of 5 when divided by 9.", 50, 48,
         "48 / 9 = 5 with a remainder of 3, not 5."},
        {"I am a factor of 42. My tens digit times 4 is my ones digit.", 14, 16,
         "16 is not a factor of 42: 42 / 16 = 2 with a remainder of 10."},
        {"I am a non-prime number between 80 and 95 whose digits add up to 11.", 92, 84,
         "The digits of 84 add up to 8 + 4 = 12, not 11."},
        {"I am the first number whose tens digit is 2.", 20, 30, "The tens digit of 30 is 3, not 2."},
        {"I am the largest odd number between 35 and 50 that is a multiple of 5.", 45, 43,
         "43 is not a multiple of 5: 43 / 5 = 8 with a remainder of 3."},
        // Offsets and statements are not sizes: "8 less than", "9 more than 4 times 4".
        {"I am 8 less than the square of 9.", 73, 70, "The answer is 73."},
        {"I am 9 more than 4 times 4.", 25, 20, "The answer is 25."},
        {"I am the sum of 3 and 2.", 5, 6, "The answer is 5."},
        {"Double me and you get 14.", 7, 8, "Double 8 is 16, not 14."},
        {"If you cut me in half, you get 3.", 6, 7, "Half of 7 is 3 and a half, not 3."},
        {"Multiply me by 3 and you get 18.", 6, 5, "5 x 3 = 15, not 18."},
        {"4 times me is 20.", 5, 6, "4 x 6 = 24, not 20."},
        {"Add 14 to me and you get 17.", 3, 4, "4 + 14 = 18, not 17."},
        {"If you take 1 away from me, you get 4.", 5, 0, "You cannot take 1 away from 0 and get 4."},
        {"Take 4 away from 11 and you get me.", 7, 8, "The answer is 7."},
        {"I am bigger than 11 but smaller than 25. I am 8 less than a square number.", 17, 30,
         "30 is not less than 25."},
    };
    for (const auto& c : cases) EXPECT_EQ(riddleWhyWrong(c.text, c.answer, c.chosen), c.line) << c.text << " / " << c.chosen;
}

// Every condition read from a riddle is one the riddle really sets: each number a player can
// pick (0..99) that meets the riddle's own conditions (the generator's, without "smallest" or
// "largest") meets it too. So no line ever blames a number for a condition the riddle lacks.
TEST(WhyWrong, ReadingsAreTheRiddlesOwnConditions) {
    using namespace zentaro::riddlegen;
    int riddles_with_readings = 0;
    for (const Riddle& r : generatedRiddles()) {
        const auto read = readRiddleConditions(r.text, r.answer);
        if (!read.empty()) ++riddles_with_readings;
        for (int n = 0; n <= 99; ++n) {
            bool meets_all = true;
            for (const Condition& c : r.conditions) meets_all = meets_all && truthOf(c, n) == Truth::Yes;
            if (!meets_all) continue;
            for (const RiddleCondition& c : read) EXPECT_TRUE(c.heldBy(n)) << r.text << " / " << c.phrase << " / " << n;
        }
    }
    // The reading covers the riddles built from describing words, sizes and clauses.
    EXPECT_GT(riddles_with_readings, 500);
}
