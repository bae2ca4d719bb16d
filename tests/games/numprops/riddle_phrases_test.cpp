// Each wording the riddle generator can use, with numbers for which it holds, does not hold, or
// is left in doubt, worked out by hand from the English.
#include "games/numprops/riddle_conditions.h"
#include "generated_riddles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace zentaro::riddlegen;

namespace {
// Shorthand for makeCondition that keeps the table rows short. The five int slots default to 0, so
// c(Kind::Odd) passes zero in every slot and c(Kind::LessThan, 20) fills only the first. What each
// slot means depends on the kind, and the rows below show it: c(Kind::Between, 4, 8) reads
// "between 4 and 8".
Condition c(Kind kind, int a = 0, int b = 0, int cc = 0, int d = 0, int e = 0) {
    return makeCondition(kind, a, b, cc, d, e);
}
// Turns a Family into the plain int a condition slot holds, so a family can sit in an argument
// slot. c(Kind::MoreThanOneOf, 3, f(Family::SquareNumber)) reads "3 more than a square number":
// the offset is in the first slot and the family in the second.
int f(Family family) { return static_cast<int>(family); }
// RunType and RunOp are cast once to int for the ConsecutiveRun rows. Those rows read their slots
// as run length, run type, operation, the answer's position within the run, and total.
// c(Kind::ConsecutiveRun, 3, kOdd, kProduct, 2, 105) names the largest (position 2) of three
// consecutive odd numbers with product 105, which is 3 × 5 × 7, so 7 holds.
constexpr int kCounting = static_cast<int>(RunType::Counting);
constexpr int kOdd = static_cast<int>(RunType::Odd);
constexpr int kEven = static_cast<int>(RunType::Even);
// Position 0 is the smallest: c(Kind::ConsecutiveRun, 2, kCounting, kProduct, 0, 56) picks 7 from
// 7 × 8 = 56. Position 1 in a run of two is the larger number, as in the row that sums to 9 and
// answers 5.
constexpr int kSum = static_cast<int>(RunOp::Sum);
constexpr int kProduct = static_cast<int>(RunOp::Product);

// One row of the table: a condition, what the English must say for it, and which numbers it must
// hold for, fail for, or leave in doubt. WordsAndNumbersAgree checks the rows, and
// EveryWordingUsedHasATable uses their phrase patterns as its coverage set.
struct PhraseCase {
    Condition condition;
    // Compared exactly with wordsOf(condition), so its form depends on the kind's role. It is
    // "odd" for a describing kind, "less than 20" for a size, "that is a factor of 36" for a
    // clause, and a whole sentence for a statement.
    const char* words;                  // the describing word, size phrase, relative clause or statement
    // Order matters here. The test builds the list by stepping the condition's v upward and
    // compares whole vectors, so entry k must be the sentence for the k-th wording counted from
    // the row's starting v.
    std::vector<std::string> sentences; // every wording as a sentence of its own (none where none is used)
    // Each number is checked against truthOf, and a number listed as unclear must come back as
    // neither Yes nor No. Many unclear lists hold 0, or numbers without exactly two digits. For
    // example, c(Kind::SwapDigits, -18) lists 20: swapping gives 02, which is 18 less than 20 only
    // if read as 2.
    std::vector<int> holds, fails, unclear;
};

// What the condition says in words, whichever form its role uses.
std::string wordsOf(const Condition& x) {
    // roleOf decides which renderer supplies the words, so changing a kind's role also changes
    // what its row's words field must hold.
    switch (roleOf(x.kind)) {
    case Role::Describing: return x.kind == Kind::CountingNumber ? sentence(x) : describingWord(x);
    case Role::Size: return sizePhrase(x);
    case Role::Clause: return relativeClause(x);
    case Role::Statement: return sentence(x);
    }
    // Reached only if roleOf yields a value outside the four handled roles. Every row's words are
    // non-empty, so the empty result cannot match, and the mismatch shows in the test output.
    return "";
}

// The table is a function-local static, built on the first call and returned by reference. Both
// tests that iterate it share one copy, and the reference stays valid for the rest of the run.
const std::vector<PhraseCase>& phraseCases() {
    // DigitLink values are cast to int for the DigitRelation rows. The first slot names the link
    // and the second gives its factor or difference. c(Kind::DigitRelation, tensTimes, 2) holds
    // for 42 because 4 = 2 × 2, and fails for 24, where the doubling runs the other way.
    const int tensTimes = static_cast<int>(DigitLink::TensTimesOnes), onesTimes = static_cast<int>(DigitLink::OnesTimesTens);
    // The "more than" links use a difference. c(Kind::DigitRelation, tensMore, 2) holds for 31
    // since 3 = 1 + 2, and for 20 since 2 = 0 + 2, but fails for 13.
    const int tensMore = static_cast<int>(DigitLink::TensMoreThanOnes), onesMore = static_cast<int>(DigitLink::OnesMoreThanTens);
    // Slot order follows each kind's words. Remainder takes divisor then remainder:
    // c(Kind::Remainder, 5, 2) holds for 12, as 12 = 2 × 5 + 2. OffsetFromPower takes a signed
    // offset, base and exponent: -5, 3, 3 gives 27 − 5 = 22. TwoSteps and TwoStepsGive code the
    // first step as 0 for halving, 2 for doubling and 3 for tripling. So c(Kind::TwoStepsGive, 0,
    // -3, 20) is met by 46, as 46 / 2 − 3 = 20.
    static const std::vector<PhraseCase> cases{
        {c(Kind::Odd), "odd", {}, {1, 3, 9, 99}, {0, 2, 10}, {}},
        {c(Kind::Even), "even", {}, {2, 4, 10, 98}, {1, 3, 99}, {0}},
        {c(Kind::Prime), "prime", {}, {2, 3, 5, 7, 11, 23, 97}, {0, 1, 4, 9, 15, 91}, {}},
        {c(Kind::Composite), "composite", {}, {4, 6, 9, 15, 91, 100}, {0, 1, 2, 3, 97}, {}},
        {c(Kind::NonPrime), "non-prime", {}, {1, 4, 9, 91}, {2, 3, 97}, {0}},
        {c(Kind::Square), "square", {}, {1, 4, 9, 49, 81, 100}, {2, 8, 50}, {0}},
        {c(Kind::Cube), "cube", {}, {1, 8, 27, 64, 125}, {2, 9, 16, 100}, {0}},
        {c(Kind::OneDigit), "one-digit", {"I am a one-digit number.", "I have just one digit.", "You write me with one digit."}, {1, 5, 9}, {10, 99, 100}, {0}},
        {c(Kind::TwoDigit), "two-digit", {"I am a two-digit number.", "I have two digits.", "You need two digits to write me."}, {10, 55, 99}, {0, 9, 100}, {}},
                // A child may count from 0.
        {c(Kind::CountingNumber), "I am a counting number.", {}, {1, 2, 99}, {}, {0}},
        {c(Kind::LessThan, 20), "less than 20", {"I am less than 20.", "I am smaller than 20.", "I come before 20 when you count.",
          "I am under 20.", "I am below 20.", "I do not reach 20.", "I am not as big as 20."},
         {0, 1, 19}, {20, 21, 100}, {}},
        {c(Kind::GreaterThan, 5), "greater than 5", {"I am greater than 5.", "I am bigger than 5.", "I come after 5 when you count.",
          "I am over 5.", "I am above 5.", "I am more than 5."},
         {6, 99}, {0, 5}, {}},
        {c(Kind::Between, 4, 8), "between 4 and 8",
         {"I am between 4 and 8.", "I am bigger than 4 but smaller than 8.", "I am more than 4 and less than 8.", "I lie somewhere between 4 and 8."},
         {5, 6, 7}, {0, 3, 9}, {4, 8}},
        {c(Kind::FactorOf, 36), "that is a factor of 36", {"I am a factor of 36.", "I go into 36 exactly.", "36 is a multiple of me.",
          "36 children can make teams of me with nobody left out."},
         {1, 2, 3, 4, 6, 9, 12, 18, 36}, {0, 5, 8, 24, 72}, {}},
        {c(Kind::HasFactor, 4), "that has 4 as a factor", {"I have 4 as a factor.", "4 is one of my factors.", "4 is a factor of me.", "4 goes into me exactly.",
          "I can be split into teams of 4 with nobody left out."},
         {4, 8, 12, 100}, {1, 2, 6, 10}, {0}},
        {c(Kind::Remainder, 5, 2), "that leaves a remainder of 2 when divided by 5",
         {"When you divide me by 5, the remainder is 2.", "Divide me by 5 and the remainder is 2.",
          "If you divide me by 5, you get a remainder of 2.", "A baker puts me into boxes of 5 and 2 are left over.",
          "Put me into groups of 5 and 2 are left over.", "If I am shared fairly among 5 children, 2 are left over."},
         {7, 12, 17, 97}, {0, 3, 5, 10, 13}, {2}},
        {c(Kind::FactorCount, 3), "that has exactly 3 factors",
         {"I have exactly 3 factors.", "I have 3 factors, no more and no less.", "Exactly 3 numbers are factors of me."},
         {4, 9, 25, 49}, {1, 2, 6, 16}, {0}},
        {c(Kind::DigitSum, 9), "whose digits add up to 9",
         {"My digits add up to 9.", "The sum of my digits is 9.", "Add my digits and you get 9.",
          "My two digits make 9 when you add them."}, {9, 18, 27, 45, 90, 108}, // the digits of 9 add up to 9
         {10, 19, 99}, {}},
        {c(Kind::DigitProduct, 6), "whose digits have a product of 6",
         {"The product of my digits is 6.", "Multiply my digits and you get 6.", "My digits multiply to make 6."},
         {6, 16, 23, 32, 61}, {15, 24, 60}, {}}, // 6 has the one digit 6
        {c(Kind::DigitDifference, 3), "whose digits are 3 apart",
         {"My digits are 3 apart.", "My two digits differ by 3.", "Take my smaller digit from my larger digit and you get 3."},
         {14, 30, 41, 69, 96}, {13, 33, 99}, {3, 147}},
        {c(Kind::MoreThanOneOf, 3, f(Family::SquareNumber)), "that is 3 more than a square number",
         {"I am 3 more than a square number.", "Take 3 away from me and you get a square number.",
          "If you take 3 away from me, you get a square number.",
          "A square number plus 3 is me."},
         {4, 7, 12, 19, 52}, {0, 1, 2, 5, 6}, {3}},
        {c(Kind::MoreThanOneOf, 2, f(Family::CubeNumber)), "that is 2 more than a cube number",
         {"I am 2 more than a cube number.", "Take 2 away from me and you get a cube number.",
          "If you take 2 away from me, you get a cube number.",
          "A cube number plus 2 is me."},
         {3, 10, 29, 66}, {0, 1, 4, 9}, {2}},
        {c(Kind::MoreThanOneOf, 4, f(Family::PrimeNumber)), "that is 4 more than a prime number",
         {"I am 4 more than a prime number.", "Take 4 away from me and you get a prime number.",
          "If you take 4 away from me, you get a prime number.",
          "A prime number plus 4 is me."},
         {6, 7, 9, 11, 15}, {0, 4, 5, 8, 10}, {}},
        {c(Kind::MoreThanOneOf, 2, f(Family::SquareOfOdd)), "that is 2 more than the square of an odd number",
         {"I am 2 more than the square of an odd number.", "Take 2 away from me and you get the square of an odd number.",
          "If you take 2 away from me, you get the square of an odd number.",
          "The square of an odd number plus 2 is me."},
         {3, 11, 27, 51}, {2, 6, 18}, {}},
        {c(Kind::MoreThanOneOf, 1, f(Family::SquareOfEven)), "that is 1 more than the square of an even number",
         {"I am 1 more than the square of an even number.", "Take 1 away from me and you get the square of an even number.",
          "If you take 1 away from me, you get the square of an even number.",
          "The square of an even number plus 1 is me."},
         {5, 17, 37, 65}, {2, 10, 26}, {1}},
        {c(Kind::LessThanOneOf, 3, f(Family::SquareNumber)), "that is 3 less than a square number",
         {"I am 3 less than a square number.", "Add 3 to me and you get a square number.", "If you add 3 to me, you get a square number.",
          "A square number minus 3 is me."},
         {1, 6, 13, 22, 97}, {0, 2, 3, 5}, {}},
        {c(Kind::LessThanOneOf, 2, f(Family::CubeNumber)), "that is 2 less than a cube number",
         {"I am 2 less than a cube number.", "Add 2 to me and you get a cube number.", "If you add 2 to me, you get a cube number.",
          "A cube number minus 2 is me."},
         {6, 25, 62}, {0, 1, 8}, {}},
        {c(Kind::LessThanOneOf, 2, f(Family::PrimeNumber)), "that is 2 less than a prime number",
         {"I am 2 less than a prime number.", "Add 2 to me and you get a prime number.", "If you add 2 to me, you get a prime number.",
          "A prime number minus 2 is me."},
         {0, 1, 3, 5, 9, 11}, {2, 4, 7}, {}},
        {c(Kind::LessThanOneOf, 2, f(Family::SquareOfOdd)), "that is 2 less than the square of an odd number",
         {"I am 2 less than the square of an odd number.", "Add 2 to me and you get the square of an odd number.",
          "If you add 2 to me, you get the square of an odd number.",
          "The square of an odd number minus 2 is me."},
         {7, 23, 47, 79}, {1, 2, 14}, {}},
        {c(Kind::LessThanOneOf, 4, f(Family::SquareOfEven)), "that is 4 less than the square of an even number",
         {"I am 4 less than the square of an even number.", "Add 4 to me and you get the square of an even number.",
          "If you add 4 to me, you get the square of an even number.",
          "The square of an even number minus 4 is me."},
         {0, 12, 32, 60}, {5, 21, 45}, {}},
        {c(Kind::DistanceFrom, 50, 7), "whose distance from 50 is 7",
         {"My distance from 50 is 7.", "I am 7 away from 50.", "On a number line, I am 7 steps from 50."}, {43, 57},
         {0, 7, 50, 58}, {}},
        {c(Kind::DistanceFrom, 20, 1), "whose distance from 20 is 1",
         {"My distance from 20 is 1.", "I am 1 away from 20.", "On a number line, I am 1 step from 20."}, {19, 21}, {1, 20}, {}},
        {c(Kind::SameDistance, 10, 20), "that is the same distance from 10 as from 20",
         {"I am the same distance from 10 as from 20.", "I am halfway between 10 and 20.", "I am just as far from 10 as from 20."},
         {15}, {10, 14, 16, 20}, {}},
        // 0 times 1, and 0 + 1 + 2, for a child who counts from 0.
        {c(Kind::ProductOfConsecutive), "that is the product of two consecutive numbers",
         {"I am the product of two consecutive numbers.", "Multiply two consecutive numbers and you can get me."},
         {2, 6, 12, 20, 30, 42, 56, 72, 90}, {1, 4, 8, 24}, {0}},
        {c(Kind::SumOfConsecutiveSquares), "that is the sum of two consecutive square numbers",
         {"I am the sum of two consecutive square numbers.", "Add two consecutive square numbers and you can get me."},
         {5, 13, 25, 41, 61, 85}, {0, 2, 4, 10, 50}, {1}},
        {c(Kind::SumOfThreeConsecutive), "that is the sum of three consecutive numbers",
         {"I am the sum of three consecutive numbers.", "Add three consecutive numbers and you can get me."},
         {6, 9, 12, 99}, {0, 4, 7, 10}, {3}},
        {c(Kind::ProductOfTwoPrimes), "that is the product of two different prime numbers",
         {"I am the product of two different prime numbers.", "Multiply two different prime numbers and you can get me."},
         {6, 10, 15, 77, 91, 95}, {1, 4, 9, 12, 30, 49}, {}},
        {c(Kind::SquareOfPrime), "that is the square of a prime number",
         {"I am the square of a prime number.", "I am a prime number times itself."}, {4, 9, 25, 49}, {0, 1, 8, 16, 36}, {}},
        {c(Kind::MultipleOf, 10), "that is a multiple of 10",
         {"I am a multiple of 10.", "I am in the 10 times table.", "You say me when you count in 10s.",
          "A baker packs me into boxes of 10 with none left over.", "If I am shared fairly among 10 children, none are left over."},
         {10, 20, 90, 100}, {5, 15, 95}, {0}},
        {c(Kind::HalfIs, 0), "whose half is an odd number",
         {"Half of me is an odd number.", "I am double an odd number.", "I am twice an odd number.",
          "Share me fairly between two friends, and each gets an odd number."}, {2, 6, 10, 30},
         {0, 1, 3, 4, 8}, {}},
        // Half of 0 is 0: whether that makes 0 "double an even number" is left in doubt.
        {c(Kind::HalfIs, 1), "whose half is an even number",
         {"Half of me is an even number.", "I am double an even number.", "I am twice an even number.",
          "Share me fairly between two friends, and each gets an even number."}, {4, 8, 12},
         {2, 3, 6}, {0}},
        {c(Kind::HalfIs, 2), "whose half is a prime number",
         {"Half of me is a prime number.", "I am double a prime number.", "I am twice a prime number.",
          "Share me fairly between two friends, and each gets a prime number."}, {4, 6, 10, 14, 22},
         {0, 2, 3, 8, 12}, {}},
        // Place value speaks of two-digit numbers: 7 read as "07", or 140 read by its last two
        // digits, is left in doubt.
        {c(Kind::TensDigit, 4), "whose tens digit is 4", {"My tens digit is 4.", "I have 4 tens."}, {40, 47, 49},
         {4, 14, 50, 404}, {140}},
        {c(Kind::TensDigit, 1), "whose tens digit is 1", {"My tens digit is 1.", "I have 1 ten."}, {10, 19}, {1, 20}, {}},
        {c(Kind::OnesDigit, 7), "whose ones digit is 7", {"My ones digit is 7.", "My last digit is 7.", "I end in 7.", "I end with the digit 7."},
         {17, 97}, {70, 18}, {7, 107}},
        {c(Kind::DigitRelation, tensTimes, 2), "whose tens digit is twice the ones digit",
         {"My tens digit is twice my ones digit.", "My tens digit is double my ones digit."}, {21, 42, 63, 84},
         {1, 12, 20, 24}, {0, 100}},
        {c(Kind::DigitRelation, tensTimes, 4), "whose tens digit is 4 times the ones digit",
         {"My tens digit is 4 times my ones digit.", "My ones digit times 4 is my tens digit."}, {41, 82}, {14, 21, 84}, {0}},
        {c(Kind::DigitRelation, onesTimes, 2), "whose ones digit is twice the tens digit",
         {"My ones digit is twice my tens digit.", "My ones digit is double my tens digit."}, {12, 24, 48}, {21, 35, 2}, {0}},
        {c(Kind::DigitRelation, onesTimes, 3), "whose ones digit is 3 times the tens digit",
         {"My ones digit is 3 times my tens digit.", "My tens digit times 3 is my ones digit."}, {13, 26, 39},
         {12, 31, 3}, {0}},
        {c(Kind::DigitRelation, tensMore, 2), "whose tens digit is 2 more than the ones digit",
         {"My tens digit is 2 more than my ones digit.", "My ones digit is 2 less than my tens digit."}, {20, 31, 97},
         {2, 13, 79}, {}},
        {c(Kind::DigitRelation, onesMore, 3), "whose ones digit is 3 more than the tens digit",
         {"My ones digit is 3 more than my tens digit.", "My tens digit is 3 less than my ones digit."}, {14, 25, 69},
         {33, 41}, {3, 114}},
        // One digit reads the same both ways, but a child may not call it that.
        {c(Kind::SameBothWays), "that reads the same both ways", {"I read the same both ways.", "My digits read the same both ways."},
         {11, 44, 99, 101, 121}, {10, 12, 100, 123}, {0, 5}},
        // Digit puzzles speak of exactly two digits: a one-digit number has nothing to swap, and a
        // three-digit one leaves a reader unsure which two digits are meant.
        {c(Kind::SwapDigits, 27), "that gets 27 bigger when you swap its digits",
         {"Swap my digits and I grow by 27.", "If you swap my two digits, you get a number 27 bigger."}, {14, 25, 36, 47, 58, 69},
         {9, 10, 13, 41}, {114}},
        {c(Kind::SwapDigits, -18), "that gets 18 smaller when you swap its digits",
         {"Swap my digits and I shrink by 18.", "If you swap my two digits, you get a number 18 smaller."}, {31, 42, 97}, {13, 30, 40},
         {20, 131}},
        {c(Kind::TimesDigitSum, 4), "that is 4 times the sum of its digits",
         {"I am 4 times the sum of my digits.", "Add my digits and multiply by 4: you get me."}, {0, 12, 24, 36, 48},
         {4, 13, 40}, {}}, // 0 is 4 times 0
        {c(Kind::SwapGivesOneOf, f(Family::PrimeNumber)), "that gives a prime number when you swap its digits",
         {"Swap my digits and you get a prime number.", "If you swap my two digits, you get a prime number."},
         {13, 14, 32, 71}, {5, 12, 15}, {20, 113}},
        {c(Kind::DigitSumIsOneOf, f(Family::SquareNumber)), "whose digits add up to a square number",
         {"My digits add up to a square number.", "The sum of my digits is a square number."}, {1, 4, 9, 10, 13, 18, 79, 100},
         {2, 11, 12}, {}}, // the digits of 4 add up to 4
        {c(Kind::SwapGivesOneOf, f(Family::SquareNumber)), "that gives a square number when you swap its digits",
         {"Swap my digits and you get a square number.", "If you swap my two digits, you get a square number."},
         {18, 46, 52, 94}, {7, 16, 49}, {10, 140}},
        {c(Kind::DigitSumIsOneOf, f(Family::PrimeNumber)), "whose digits add up to a prime number",
         {"My digits add up to a prime number.", "The sum of my digits is a prime number."}, {2, 7, 11, 12, 29, 61, 101},
         {4, 10, 13, 19}, {}},
        {c(Kind::DigitsAlike, 0), "whose digits are both odd", {"Both my digits are odd.", "My two digits are both odd."},
         {11, 35, 99}, {5, 12, 20, 21}, {111}},
        {c(Kind::DigitsAlike, 1), "whose digits are both even", {"Both my digits are even.", "My two digits are both even."},
         {20, 48, 86}, {2, 12, 21}, {200}},
        {c(Kind::SumOf, 4, 5), "I am the sum of 4 and 5.", {"I am the sum of 4 and 5.", "I am 4 plus 5.", "Add 4 and 5 and you get me.",
          "Start at 4 and count on 5. You land on me.", "One team has 4 players and the other has 5. I am how many there are in all."},
         {9}, {0, 1, 8, 10, 20}, {}},
        {c(Kind::DifferenceOf, 15, 8), "I am 15 minus 8.",
         {"I am 15 minus 8.", "Take 8 away from 15 and you get me.", "I am what is left when you take 8 away from 15.",
          "Start at 15 and count back 8. You land on me.",
          "A film lasts 15 minutes. After 8 minutes, I am how many minutes are left."}, {7},
         {8, 23}, {}},
        {c(Kind::ProductOf, 7, 6), "I am the product of 6 and 7.",
         {"I am the product of 6 and 7.", "I am 6 times 7.", "Multiply 6 by 7 and you get me.",
          "Make 6 rows of 7 counters. I am how many there are in all."}, {42}, {1, 13}, {}},
        {c(Kind::RemainderOf, 29, 6), "I am the remainder when 29 is divided by 6.",
         {"I am the remainder when 29 is divided by 6.", "Divide 29 by 6 and I am the remainder.",
          "Share 29 sweets fairly among 6 children. I am the number left over.",
          "Pack 29 eggs into boxes of 6. I am the number of eggs left over."},
         {5}, {0, 4, 6}, {}},
        {c(Kind::AddGives, 7, 15), "If you add 7 to me, you get 15.",
         {"If you add 7 to me, you get 15.", "Add 7 to me and you get 15.", "7 more than me is 15.", "Add 7 to me. You get 15.",
          "In 7 years, Sam will be 15. I am his age now."}, {8}, {7, 15, 22}, {}},
        {c(Kind::TakeAwayGives, 7, 15), "If you take 7 away from me, you get 15.",
         {"If you take 7 away from me, you get 15.", "Take 7 away from me and you get 15.", "7 less than me is 15.", "Take 7 away from me. You get 15.",
          "Mia reads 7 pages of her book, and 15 pages are left. I am how many pages it has."}, {22},
         {8, 15}, {}},
        {c(Kind::MultiplyGives, 3, 24), "If you multiply me by 3, you get 24.",
         {"If you multiply me by 3, you get 24.", "Multiply me by 3 and you get 24.", "3 times me is 24.", "Put 3 of me together. That makes 24.",
          "3 pencils cost 24 pence. I am the price of one, in pence."}, {8}, {0, 21, 72}, {}},
        {c(Kind::SquareOf, 7), "I am the square of 7.", {"I am the square of 7.", "I am 7 times 7.", "I am 7 multiplied by itself."},
         {49}, {7, 14}, {}},
        {c(Kind::CubeOf, 3), "I am the cube of 3.", {"I am the cube of 3.", "I am 3 times 3 times 3."}, {27}, {3, 9}, {}},
        {c(Kind::OffsetFromProduct, 3, 5, 4), "I am 3 more than the product of 4 and 5.",
         {"I am 3 more than the product of 4 and 5.", "Work out 4 times 5, then add 3. That is me.", "4 times 5 is 3 less than me.",
          "Find 4 times 5. Then add 3 to get me.", "Start with 4 times 5. Add 3, and you have me.",
          "A hall has 4 rows of 5 chairs and 3 more at the back. I am how many chairs it has."},
         {23}, {12, 17, 20}, {}},
        {c(Kind::OffsetFromProduct, -2, 3, 3), "I am 2 less than the product of 3 and 3.",
         {"I am 2 less than the product of 3 and 3.", "Work out 3 times 3, then take away 2. That is me.", "3 times 3 is 2 more than me.",
          "Find 3 times 3. Then take away 2 to get me.", "Start with 3 times 3. Take away 2, and you have me.",
          "A hall has 3 rows of 3 chairs, but 2 are broken. I am how many chairs can be used."},
         {7}, {9, 11}, {}},
        {c(Kind::OffsetFromPower, 3, 4, 2), "I am 3 more than the square of 4.",
         {"I am 3 more than the square of 4.", "Work out 4 times 4, then add 3. That is me.", "4 times 4 is 3 less than me.", "Find 4 times 4. Then add 3 to get me."}, {19},
         {11, 13, 16}, {}},
        {c(Kind::OffsetFromPower, -2, 5, 2), "I am 2 less than the square of 5.",
         {"I am 2 less than the square of 5.", "Work out 5 times 5, then take away 2. That is me.", "5 times 5 is 2 more than me.", "Find 5 times 5. Then take away 2 to get me."}, {23},
         {8, 27}, {}},
        {c(Kind::OffsetFromPower, 1, 2, 3), "I am 1 more than the cube of 2.",
         {"I am 1 more than the cube of 2.", "Work out 2 times 2 times 2, then add 1. That is me.", "2 times 2 times 2 is 1 less than me.",
          "Find 2 times 2 times 2. Then add 1 to get me."},
         {9}, {5, 7}, {}},
        {c(Kind::OffsetFromPower, -5, 3, 3), "I am 5 less than the cube of 3.",
         {"I am 5 less than the cube of 3.", "Work out 3 times 3 times 3, then take away 5. That is me.",
          "3 times 3 times 3 is 5 more than me.", "Find 3 times 3 times 3. Then take away 5 to get me."},
         {22}, {4, 32}, {}},
        {c(Kind::ConsecutiveRun, 2, kCounting, kSum, 1, 9), "I am the larger of two consecutive numbers that add up to 9.",
         {"I am the larger of two consecutive numbers that add up to 9.",
          "Take two consecutive numbers that add up to 9. I am the larger one.",
          "Two consecutive numbers add up to 9. I am the larger one."},
         {5}, {3, 4, 9}, {}},
        {c(Kind::ConsecutiveRun, 2, kCounting, kProduct, 0, 56),
         "I am the smaller of two consecutive numbers whose product is 56.",
         {"I am the smaller of two consecutive numbers whose product is 56.",
          "Take two consecutive numbers whose product is 56. I am the smaller one.",
          "Two consecutive numbers have a product of 56. I am the smaller one."},
         {7}, {8, 56}, {}},
        {c(Kind::ConsecutiveRun, 2, kOdd, kSum, 1, 16), "I am the larger of two consecutive odd numbers that add up to 16.",
         {"I am the larger of two consecutive odd numbers that add up to 16.",
          "Take two consecutive odd numbers that add up to 16. I am the larger one.",
          "Two consecutive odd numbers add up to 16. I am the larger one."},
         {9}, {7, 8, 16}, {}},
        {c(Kind::ConsecutiveRun, 2, kOdd, kProduct, 0, 15), "I am the smaller of two consecutive odd numbers whose product is 15.",
         {"I am the smaller of two consecutive odd numbers whose product is 15.",
          "Take two consecutive odd numbers whose product is 15. I am the smaller one.",
          "Two consecutive odd numbers have a product of 15. I am the smaller one."},
         {3}, {1, 5}, {}},
        {c(Kind::ConsecutiveRun, 2, kEven, kSum, 0, 26), "I am the smaller of two consecutive even numbers that add up to 26.",
         {"I am the smaller of two consecutive even numbers that add up to 26.",
          "Take two consecutive even numbers that add up to 26. I am the smaller one.",
          "Two consecutive even numbers add up to 26. I am the smaller one."},
         {12}, {13, 14}, {}},
        // 0 and 2 add up to 2, if 0 counts as an even number.
        {c(Kind::ConsecutiveRun, 2, kEven, kSum, 0, 2), "I am the smaller of two consecutive even numbers that add up to 2.",
         {"I am the smaller of two consecutive even numbers that add up to 2.",
          "Take two consecutive even numbers that add up to 2. I am the smaller one.",
          "Two consecutive even numbers add up to 2. I am the smaller one."},
         {}, {1, 2}, {0}},
        {c(Kind::ConsecutiveRun, 2, kEven, kProduct, 1, 48), "I am the larger of two consecutive even numbers whose product is 48.",
         {"I am the larger of two consecutive even numbers whose product is 48.",
          "Take two consecutive even numbers whose product is 48. I am the larger one.",
          "Two consecutive even numbers have a product of 48. I am the larger one."},
         {8}, {6, 7}, {}},
        {c(Kind::ConsecutiveRun, 3, kCounting, kSum, 2, 27), "I am the largest of three consecutive numbers that add up to 27.",
         {"I am the largest of three consecutive numbers that add up to 27.",
          "Take three consecutive numbers that add up to 27. I am the largest one.",
          "Three consecutive numbers add up to 27. I am the largest one."},
         {10}, {8, 9, 27}, {}},
        // 0, 1 and 2 add up to 3: whether a run may start at 0 is left in doubt.
        {c(Kind::ConsecutiveRun, 3, kCounting, kSum, 0, 3), "I am the smallest of three consecutive numbers that add up to 3.",
         {"I am the smallest of three consecutive numbers that add up to 3.",
          "Take three consecutive numbers that add up to 3. I am the smallest one.",
          "Three consecutive numbers add up to 3. I am the smallest one."},
         {}, {1}, {0}},
        {c(Kind::ConsecutiveRun, 3, kCounting, kProduct, 1, 60),
         "I am the middle one of three consecutive numbers whose product is 60.",
         {"I am the middle one of three consecutive numbers whose product is 60.",
          "Take three consecutive numbers whose product is 60. I am the middle one.",
          "Three consecutive numbers have a product of 60. I am the middle one."},
         {4}, {3, 5}, {}},
        {c(Kind::ConsecutiveRun, 3, kOdd, kSum, 1, 45), "I am the middle one of three consecutive odd numbers that add up to 45.",
         {"I am the middle one of three consecutive odd numbers that add up to 45.",
          "Take three consecutive odd numbers that add up to 45. I am the middle one.",
          "Three consecutive odd numbers add up to 45. I am the middle one."},
         {15}, {13, 14, 17}, {}},
        {c(Kind::ConsecutiveRun, 3, kOdd, kProduct, 2, 105), "I am the largest of three consecutive odd numbers whose product is 105.",
         {"I am the largest of three consecutive odd numbers whose product is 105.",
          "Take three consecutive odd numbers whose product is 105. I am the largest one.",
          "Three consecutive odd numbers have a product of 105. I am the largest one."},
         {7}, {3, 5}, {}},
        {c(Kind::ConsecutiveRun, 3, kEven, kSum, 0, 36), "I am the smallest of three consecutive even numbers that add up to 36.",
         {"I am the smallest of three consecutive even numbers that add up to 36.",
          "Take three consecutive even numbers that add up to 36. I am the smallest one.",
          "Three consecutive even numbers add up to 36. I am the smallest one."},
         {10}, {12, 14}, {}},
        {c(Kind::ConsecutiveRun, 3, kEven, kProduct, 2, 48), "I am the largest of three consecutive even numbers whose product is 48.",
         {"I am the largest of three consecutive even numbers whose product is 48.",
          "Take three consecutive even numbers whose product is 48. I am the largest one.",
          "Three consecutive even numbers have a product of 48. I am the largest one."},
         {6}, {2, 4}, {}},
        {c(Kind::NonConsecutiveRun, 3, 2, 30),
         "Three numbers go up in steps of 3 and add up to 30. I am the largest one.",
         {"Three numbers go up in steps of 3 and add up to 30. I am the largest one.",
          "Take three numbers that go up by 3 each time and add up to 30. I am the largest one."},
         {13}, {7, 10, 30}, {}},
        // Two steps in the order they are done.
        {c(Kind::TwoSteps, 2, 3, f(Family::SquareNumber)), "that gives a square number if you double it and then add 3",
         {"Double me, then add 3: you get a square number.", "If you double me and then add 3, you get a square number."},
         {3, 11, 23, 39}, {0, 1, 2, 4, 12}, {}},
        {c(Kind::TwoSteps, 0, -1, f(Family::PrimeNumber)), "that gives a prime number if you halve it and then take away 1",
         {"Halve me, then take away 1: you get a prime number.", "If you halve me and then take away 1, you get a prime number."},
         {6, 8, 12, 16}, {0, 1, 2, 3, 4, 7, 10, 14}, {}},
        {c(Kind::TwoSteps, 3, -2, f(Family::SquareNumber)), "that gives a square number if you multiply it by 3 and then take away 2",
         {"Multiply me by 3, then take away 2: you get a square number.",
          "If you multiply me by 3 and then take away 2, you get a square number."},
         {1, 2, 6, 9}, {0, 3, 4, 5}, {}},
        {c(Kind::TwoSteps, 0, 1, f(Family::PrimeNumber)), "that gives a prime number if you halve it and then add 1",
         {"Halve me, then add 1: you get a prime number.", "If you halve me and then add 1, you get a prime number."},
         {2, 4, 8}, {0, 3, 6}, {}},
        {c(Kind::TwoSteps, 0, 4, f(Family::SquareNumber)), "that gives a square number if you halve it and then add 4",
         {"Halve me, then add 4: you get a square number.", "If you halve me and then add 4, you get a square number."},
         {0, 10, 24, 64}, {2, 3, 12}, {}},
        {c(Kind::TwoSteps, 2, 1, f(Family::PrimeNumber)), "that gives a prime number if you double it and then add 1",
         {"Double me, then add 1: you get a prime number.", "If you double me and then add 1, you get a prime number."},
         {1, 2, 3, 5}, {0, 4, 7}, {}},
        {c(Kind::TwoSteps, 2, -1, f(Family::SquareNumber)), "that gives a square number if you double it and then take away 1",
         {"Double me, then take away 1: you get a square number.", "If you double me and then take away 1, you get a square number."},
         {1, 5, 13}, {0, 2, 4}, {}},
        // Half of 4, take away 2, is 0: is 0 a square number?
        {c(Kind::TwoSteps, 0, -2, f(Family::SquareNumber)), "that gives a square number if you halve it and then take away 2",
         {"Halve me, then take away 2: you get a square number.", "If you halve me and then take away 2, you get a square number."},
         {6, 12, 22, 36}, {2, 3, 8, 10}, {4}},
        {c(Kind::TwoSteps, 2, -3, f(Family::PrimeNumber)), "that gives a prime number if you double it and then take away 3",
         {"Double me, then take away 3: you get a prime number.", "If you double me and then take away 3, you get a prime number."},
         {3, 4, 5, 7, 8}, {0, 1, 2, 6, 9}, {}},
        {c(Kind::TwoStepsGive, 0, -3, 20), "Halve me, then take away 3. You get 20.",
         {"Halve me, then take away 3. You get 20.", "If you halve me and then take away 3, you get 20.", "Halve me and then take away 3. That makes 20.",
          "Sam's sister is half his age. 3 years ago she was 20. I am Sam's age."}, {46}, {23, 40, 47}, {}},
        {c(Kind::TwoStepsGive, 2, -5, 31), "Double me, then take away 5. You get 31.",
         {"Double me, then take away 5. You get 31.", "If you double me and then take away 5, you get 31.", "Double me and then take away 5. That makes 31.",
          "Tom doubles his marbles, then loses 5. Now he has 31. I am how many he had."}, {18}, {13, 31, 36}, {}},
        {c(Kind::TwoStepsGive, 3, 8, 86), "Multiply me by 3, then add 8. You get 86.",
         {"Multiply me by 3, then add 8. You get 86.", "If you multiply me by 3 and then add 8, you get 86.", "Multiply me by 3 and then add 8. That makes 86.",
          "Three teams of the same size come with 8 teachers. That makes 86 people. I am the size of one team."}, {26}, {25, 78, 86}, {}},
        {c(Kind::TwoStepsGive, 3, -2, 19), "Multiply me by 3, then take away 2. You get 19.",
         {"Multiply me by 3, then take away 2. You get 19.", "If you multiply me by 3 and then take away 2, you get 19.", "Multiply me by 3 and then take away 2. That makes 19.",
          "Three boxes hold the same number of eggs. 2 break, and 19 are left. I am how many eggs one box held."}, {7},
         {6, 17, 19}, {}},
        {c(Kind::TwoStepsGive, 2, 3, 41), "Double me, then add 3. You get 41.",
         {"Double me, then add 3. You get 41.", "If you double me and then add 3, you get 41.", "Double me and then add 3. That makes 41.",
          "Tom doubles his marbles, then wins 3 more. Now he has 41. I am how many he had."}, {19}, {0, 20, 41}, {}},
        {c(Kind::TwoStepsGive, 0, 7, 30), "Halve me, then add 7. You get 30.",
         {"Halve me, then add 7. You get 30.", "If you halve me and then add 7, you get 30.", "Halve me and then add 7. That makes 30.",
          "Sam's sister is half his age. In 7 years she will be 30. I am Sam's age."}, {46}, {23, 45, 47}, {}},
        {c(Kind::HalfOfMe, 12), "Half of me is 12.", {"Half of me is 12.", "I am double 12.", "If you cut me in half, you get 12.",
          "Share me fairly between two friends. Each one gets 12."},
         {24}, {6, 12, 25}, {}},
        {c(Kind::DoubleOfMe, 24), "Double me and you get 24.",
         {"Double me and you get 24.", "I am half of 24.", "If you double me, you get 24.", "Double me. You get 24.",
          "Two friends get me sweets each. That makes 24 sweets."}, {12}, {24, 48}, {}},
        {c(Kind::PlaceValue, 4, 7), "I have 4 tens and 7 ones.",
         {"I have 4 tens and 7 ones.", "I am made of 4 tens and 7 ones.", "My tens digit is 4 and my ones digit is 7."}, {47},
         {4, 7, 74}, {}},
        {c(Kind::PlaceValue, 1, 1), "I have 1 ten and 1 one.",
         {"I have 1 ten and 1 one.", "I am made of 1 ten and 1 one.", "My tens digit is 1 and my ones digit is 1."}, {11},
         {1, 2}, {}},
    };
    // A wording the generator uses needs a row here, or EveryWordingUsedHasATable reports its
    // phrase pattern as having no table.
    return cases;
}

// Maps a Truth to the words the checks compare, so a failing EXPECT_STREQ prints readable words on
// both sides. Any value other than Yes or No reads as "unclear".
const char* name(Truth t) { return t == Truth::Yes ? "holds" : t == Truth::No ? "fails" : "unclear"; }
} // namespace

// The words of each condition in every wording, and the numbers for which they hold, fail or
// leave doubt: a wording changes the words, never the numbers.
TEST(RiddlePhrases, WordsAndNumbersAgree) {
    // Each row is checked in three steps: its words, then its full sentences when it lists any,
    // then the truth of every listed number. Failure messages carry the phrase pattern or the
    // words so the row can be found.
    for (const PhraseCase& pc : phraseCases()) {
        // Here the phrase pattern only labels failures. In the next test the same pattern is the
        // key that ties generated riddles to table rows.
        const std::string pattern = phrasePattern(pc.condition);
        EXPECT_EQ(wordsOf(pc.condition), pc.words) << pattern;
        // Rows with an empty sentence list, such as the one for Odd, skip the sentence comparison;
        // their words and numbers are still checked.
        if (!pc.sentences.empty()) {
            std::vector<std::string> said;
            for (Condition x = pc.condition; x.v < sentenceWordings(pc.condition); ++x.v) said.push_back(sentence(x));
            EXPECT_EQ(said, pc.sentences) << pattern;
        }
        // Each listed number is judged against the row's condition. For c(Kind::TwoSteps, 0, -1,
        // f(Family::PrimeNumber)), 6 holds as 6 / 2 − 1 = 2. Its row lists 4 as failing, as 4 / 2
        // − 1 = 1, and also 7, whose half is not whole.
        for (int n : pc.holds) EXPECT_STREQ(name(truthOf(pc.condition, n)), "holds") << pc.words << " / " << n;
        for (int n : pc.fails) EXPECT_STREQ(name(truthOf(pc.condition, n)), "fails") << pc.words << " / " << n;
        // A number listed as unclear must not come back as Yes or No. For c(Kind::TwoSteps, 0, -2,
        // f(Family::SquareNumber)), 4 leads to 4 / 2 − 2 = 0, and the table leaves open whether 0
        // counts as a square.
        for (int n : pc.unclear) EXPECT_STREQ(name(truthOf(pc.condition, n)), "unclear") << pc.words << " / " << n;
    }
}

// Every wording in the generated riddles has its table above.
TEST(RiddlePhrases, EveryWordingUsedHasATable) {
    // Patterns of all table rows. Two rows may share a pattern, as the two DistanceFrom rows
    // might, and the set keeps one of each.
    std::set<std::string> covered;
    for (const PhraseCase& pc : phraseCases()) covered.insert(phrasePattern(pc.condition));
    std::set<std::string> used;
    // Collects the pattern of every condition in every generated riddle; the set merges repeats.
    for (const Riddle& r : generatedRiddles()) {
        for (const Condition& x : r.conditions) used.insert(phrasePattern(x));
    }
    // Coverage is checked one way only: a used pattern must have a row, while a row whose pattern
    // no riddle uses is allowed.
    for (const std::string& p : used) EXPECT_TRUE(covered.count(p)) << "no phrase table for " << p;
    // Without a floor, an empty or shrunken riddle list would pass the loop above with nothing
    // checked. At least 50 distinct patterns must be in use.
    EXPECT_GE(used.size(), 50u);
}

// Each condition has as many wordings in German and in Spanish as in English, so that `v` picks
// one in each and a record reads as varied in all three; no two of a condition's wordings read
// alike, or a record's sentence patterns would repeat where the English does not.
TEST(RiddlePhrases, EachLanguageHasAWordingForEachEnglishOne) {
    // Keys on the English rendering of each single condition, so a rendering repeated across many
    // riddles is checked once.
    std::set<std::string> seen;
    for (const Riddle& r : generatedRiddles()) {
        for (const Condition& x : r.conditions) {
            // insert() reports false in .second when the key is already present, which skips
            // repeats. The key is the text formatConditionsLine returns for this condition alone,
            // in a OneSentence frame numbered 1.
            if (!seen.insert(formatConditionsLine(1, {Frame::OneSentence, {x}})).second) continue;
            // German and Spanish are each held against the English forms, which serve as the
            // reference. The English forms are not checked for duplicates here.
            for (const RiddleWords* words : {&germanWords(), &spanishWords()}) {
                const std::vector<std::string> forms = words->sentenceForms(x);
                // Equal counts let one wording index v select a form in each language, as the
                // comment above the test requires.
                EXPECT_EQ(forms.size(), englishWords().sentenceForms(x).size()) << words->code() << " " << phrasePattern(x);
                // A set built from the forms collapses identical strings, so its size equals the
                // vector's only when all forms differ.
                EXPECT_EQ(std::set<std::string>(forms.begin(), forms.end()).size(), forms.size()) << words->code() << " " << phrasePattern(x);
            }
        }
    }
    // A floor against passing with nothing checked: at least 100 distinct renderings must have
    // been seen.
    EXPECT_GE(seen.size(), 100u);
}

namespace {
Condition worded(Condition x, int v) {
    x.v = v;
    return x;
}
} // namespace

// German and Spanish riddles read as a teacher writes them, put together as the English ones
// are: the same sentences in the same order, joined by "und" and "y" where the English joins
// them with "and".
TEST(RiddlePhrases, GermanAndSpanishRiddlesReadAsWritten) {
    // Each case names a frame, its conditions and the wording index for composeText, then the
    // exact text expected in English, German and Spanish.
    const struct {
        Frame frame;
        std::vector<Condition> conditions;
        int wording;
        const char* english;
        const char* german;
        const char* spanish;
    } cases[] = {
        {Frame::Sentences, {c(Kind::Odd), c(Kind::LessThan, 50)}, 0, "I am an odd number. I am less than 50.",
         "Ich gehöre zu den ungeraden Zahlen. Ich bin kleiner als 50.", 
         "Soy un número impar. Soy menor que 50."},
        {Frame::Sentences, {c(Kind::Even), c(Kind::TwoDigit), c(Kind::LessThan, 50)}, 8, "I am an even two-digit number less than 50.",
         "Ich gehöre zu den geraden zweistelligen Zahlen unter 50.", 
         "Soy un número par de dos cifras menor que 50."},
        {Frame::OneSentence, {c(Kind::TwoDigit), c(Kind::Prime), c(Kind::DigitSum, 5)}, 0,
         "I am a two-digit prime number whose digits add up to 5.", "Ich bin eine zweistellige Primzahl, deren Quersumme 5 ist.", 
         "Soy un número primo de dos cifras cuyas cifras suman 5."},
        {Frame::OneSentence, {c(Kind::Odd), c(Kind::FactorOf, 36), c(Kind::HasFactor, 3), c(Kind::DigitSum, 9)}, 0,
         "I am an odd number that is a factor of 36 and has 3 as a factor and whose digits add up to 9.",
         "Ich bin eine ungerade Zahl, die ein Teiler von 36 ist und 3 als Teiler hat und deren Quersumme 9 ist.", 
         "Soy un número impar que es divisor de 36 y es divisible entre 3 y cuyas cifras suman 9."},
        // Joined where the English joins: both sentences have the number speak of itself.
        {Frame::Sentences, {worded(c(Kind::LessThan, 30), 4), c(Kind::DigitSum, 9)}, 4, "I am below 30, and my digits add up to 9.",
         "Ich liege unter 30, und meine Quersumme ist 9.", 
         "Valgo menos que 30 y mis cifras suman 9."},
        // Not joined where the English is not, whatever the German begins with.
        {Frame::Sentences, {worded(c(Kind::HasFactor, 25), 1), worded(c(Kind::DigitSum, 7), 1)}, 4,
         "25 is one of my factors. The sum of my digits is 7.", "25 ist einer meiner Teiler. Die Summe meiner Ziffern ist 7.", 
         "25 es uno de mis divisores. Mis cifras sumadas dan 7."},
        {Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 30)}, 1, "I am the biggest prime number less than 30.",
         "Ich bin die höchste Primzahl unter 30.", 
         "Soy el último número primo menor que 30."},
        {Frame::Smallest, {c(Kind::TwoDigit), c(Kind::HasFactor, 7)}, 8, "I am a two-digit number. I have 7 as a factor. I am the smallest such number.",
         "Ich bin eine zweistellige Zahl. Ich habe 7 als Teiler. Ich bin die kleinste solche Zahl.", 
         "Soy de dos cifras. Tengo a 7 como divisor. Soy el menor de esos números."},
        {Frame::Smallest, {c(Kind::Odd), c(Kind::GreaterThan, 20)}, 4, "Pick an odd number greater than 20. Make it as small as you can: that is me.",
         "Wähle eine ungerade Zahl über 20. Nimm sie so klein wie möglich: Das bin ich.", 
         "Elige un número impar mayor que 20. Escógelo lo más pequeño posible: ese soy yo."},
        {Frame::Statement, {worded(c(Kind::TwoStepsGive, 3, -2, 40), 3)}, 0,
         "Three boxes hold the same number of eggs. 2 break, and 40 are left. I am how many eggs one box held.",
         "Drei Schachteln haben gleich viele Eier. 2 gehen kaputt, und 40 bleiben übrig. Ich bin die Zahl der Eier in einer Schachtel.", 
         "Tres cajas tienen el mismo número de huevos. Se rompen 2 y quedan 40. Soy el número de huevos de cada caja."},
        {Frame::Statement, {c(Kind::PlaceValue, 1, 4)}, 0, "I have 1 ten and 4 ones.", "Ich habe einen Zehner und 4 Einer.", 
         "Tengo 1 decena y 4 unidades."},
        {Frame::OneSentence, {worded(c(Kind::Remainder, 5, 1), 3)}, 0, "A baker puts me into boxes of 5 and 1 is left over.",
         "Ein Bäcker packt mich in Schachteln zu je 5, und 1 bleibt übrig.", 
         "Un panadero me reparte en cajas de 5 y sobra 1."},
        // Spanish of its own: the subjunctive of what is asked for, a kind and one size without
        // the noun, the product said first, the sentence of counting, one year.
        {Frame::Smallest, {c(Kind::Even), c(Kind::DigitSum, 13)}, 4,
         "Pick an even number whose digits add up to 13. Make it as small as you can: that is me.",
         "Wähle eine gerade Zahl, deren Quersumme 13 ist. Nimm sie so klein wie möglich: Das bin ich.",
         "Elige un número par cuyas cifras sumen 13. Escógelo lo más pequeño posible: ese soy yo."},
        {Frame::Sentences, {c(Kind::Odd), c(Kind::LessThan, 50)}, 8, "I am an odd number less than 50.",
         "Ich gehöre zu den ungeraden Zahlen unter 50.", "Soy impar y menor que 50."},
        {Frame::Sentences, {c(Kind::Odd), c(Kind::TwoDigit), c(Kind::Prime), c(Kind::LessThan, 50)}, 8,
         "I am an odd two-digit prime number less than 50.", "Ich gehöre zu den ungeraden zweistelligen Primzahlen unter 50.",
         "Soy un número primo impar de dos cifras menor que 50."},
        {Frame::Statement, {worded(c(Kind::OffsetFromProduct, 3, 5, 4), 1)}, 0, "Work out 4 times 5, then add 3. That is me.",
         "Rechne erst 4 mal 5, dann zähle 3 dazu. Das bin ich.", "Primero calcula 4 por 5, luego suma 3. Ese soy yo."},
        {Frame::Sentences, {worded(c(Kind::LessThan, 6), 2), c(Kind::Odd)}, 0, "I am an odd number. I come before 6 when you count.",
         "Ich gehöre zu den ungeraden Zahlen. Beim Zählen komme ich vor 6.", "Soy un número impar. Cuando cuentas, voy antes del 6."},
        {Frame::Statement, {worded(c(Kind::AddGives, 1, 9), 4)}, 0, "In 1 year, Sam will be 9. I am his age now.",
         "In 1 Jahr wird Sam 9. Ich bin sein Alter heute.", "Dentro de 1 año, Sam tendrá 9. Soy la edad que tiene hoy."},
    };
    // Each case is composed three times from the same frame, conditions and wording; only the
    // words object changes.
    for (const auto& t : cases) {
        // With no words object passed, composeText produces English, as this expectation requires.
        EXPECT_EQ(composeText(t.frame, t.conditions, t.wording), t.english);
        EXPECT_EQ(composeText(t.frame, t.conditions, t.wording, germanWords()), t.german);
        EXPECT_EQ(composeText(t.frame, t.conditions, t.wording, spanishWords()), t.spanish);
    }
}

// One page is one page in every language's story.
TEST(RiddlePhrases, StoriesSayOnePageInTheSingular) {
    // TakeAwayGives with 1 and 1: take 1 away and 1 is left, so the answer is 2. Both counts in
    // the story are 1, which needs the singular "page" in each place.
    const Condition one = makeCondition(Kind::TakeAwayGives, 1, 1);
    // back() takes the last sentence form, which for TakeAwayGives is the story wording, as the
    // English table row lists it last.
    const auto story = [&](const RiddleWords& words) { return words.sentenceForms(one).back(); };
    EXPECT_EQ(story(englishWords()), "Mia reads 1 page of her book, and 1 page is left. I am how many pages it has.");
    EXPECT_EQ(story(germanWords()), "Mia liest 1 Seite ihres Buches, und 1 Seite ist noch übrig. Ich bin die Zahl aller Seiten.");
}
