// The riddle checker's rules, each shown failing on a small hand-made riddle and passing on a
// sound one next to it.
#include "generated_riddles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

using namespace zentaro::riddlegen;

namespace {
Condition c(Kind kind, int a = 0, int b = 0, int v = 0) {
    Condition x = makeCondition(kind, a, b);
    x.v = v;
    return x;
}

Riddle riddle(int answer, Frame frame, std::vector<Condition> conditions, int wording = 0) {
    Riddle r;
    r.answer = answer;
    r.frame = frame;
    r.conditions = std::move(conditions);
    r.wording = wording;
    r.text = composeText(r.frame, r.conditions, r.wording);
    return r;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

const int onesMore = static_cast<int>(DigitLink::OnesMoreThanTens);
} // namespace

// Worked left to right, "Add 1 to 2 times 3" is 9, not 7. A sentence that does the product
// first, or names it, reads one way only.
TEST(RiddleChecker, FindsSentencesThatReadTwoWaysLeftToRight) {
    const struct {
        const char* sentence;
        bool twoWays;
        int meant, leftToRight;
    } cases[] = {
        {"Add 1 to 2 times 3 and you get me.", true, 7, 9},
        {"I am 3 more than 4 times 5.", true, 23, 35},
        {"I am 2 less than 3 times 3.", true, 7, 3},
        {"Take 8 away from 4 times 4 times 4 and you get me.", true, 56, -64},
        {"Add 2 to 4 times 4 times 4 and you get me.", true, 66, 96},
        {"Work out 2 times 3, then add 1. That is me.", false, 0, 0},
        {"I am 3 more than the product of 4 and 5.", false, 0, 0},
        {"4 times 5 is 3 less than me.", false, 0, 0},
        {"Double me, then add 3: you get a square number.", false, 0, 0},
    };
    for (const auto& t : cases) {
        const auto reading = leftToRightReading(t.sentence);
        ASSERT_EQ(reading.has_value(), t.twoWays) << t.sentence;
        if (reading) {
            EXPECT_EQ(reading->first, t.meant) << t.sentence;
            EXPECT_EQ(reading->second, t.leftToRight) << t.sentence;
        }
    }
    Riddle bad = riddle(7, Frame::Statement, {makeCondition(Kind::OffsetFromProduct, 1, 3, 2)});
    bad.text = "Add 1 to 2 times 3 and you get me.";
    EXPECT_NE(joined(readingProblems(bad)).find("worked left to right, \"Add 1 to 2 times 3 and you get me.\" gives 9, not 7"),
              std::string::npos)
        << joined(readingProblems(bad));
    const Riddle sound = riddle(7, Frame::Statement, {makeCondition(Kind::OffsetFromProduct, 1, 3, 2)});
    EXPECT_EQ(sound.text, "I am 1 more than the product of 2 and 3.");
    EXPECT_TRUE(readingProblems(sound).empty()) << joined(readingProblems(sound));
}

// "I come before 25 when you count" read as just before 25 (24) spoils a riddle about 19; with
// 20 it still gives 19.
TEST(RiddleChecker, ReadsBeforeAsJustBefore) {
    const Riddle bad = riddle(19, Frame::Sentences, {c(Kind::LessThan, 25, 0, 2), c(Kind::FactorCount, 2), c(Kind::OnesDigit, 9)});
    EXPECT_EQ(bad.text, "I come before 25 when you count. I have exactly 2 factors. My ones digit is 9.");
    EXPECT_EQ(solve(bad.frame, bad.conditions).answer, 19);
    EXPECT_NE(joined(readingProblems(bad)).find("\"I come before 25 when you count\" taken as just before 25"), std::string::npos)
        << joined(readingProblems(bad));
    const Riddle sound = riddle(19, Frame::Sentences, {c(Kind::Prime), c(Kind::LessThan, 20, 0, 2), c(Kind::OnesDigit, 9)});
    EXPECT_EQ(sound.text, "I am a prime number. I come before 20 when you count. My ones digit is 9.");
    EXPECT_TRUE(readingProblems(sound).empty()) << joined(readingProblems(sound));
}

// A child may count from 0: "counting number" cannot be what rules 0 out.
TEST(RiddleChecker, ZeroMayBeACountingNumber) {
    const Verdict v = solve(Frame::OneSentence, {c(Kind::Square), c(Kind::CountingNumber), c(Kind::LessThan, 2)});
    EXPECT_EQ(v.outcome, Verdict::Unclear);
    EXPECT_EQ(v.also_possible, std::vector<int>{0});
    // 0, 1 and 2 add up to 3 for a child who starts from 0.
    const Verdict run = solve(Frame::Statement, {makeCondition(Kind::ConsecutiveRun, 3, static_cast<int>(RunType::Counting),
                                                                static_cast<int>(RunOp::Sum), 0, 3)});
    EXPECT_EQ(run.outcome, Verdict::NoAnswer);
    EXPECT_EQ(run.also_possible, std::vector<int>{0});
}

// 103 is 8 away from 95 too; only knowing that 103 is prime rules it out.
TEST(RiddleChecker, NeedsNoFactAboutNumbersAbove99) {
    const Riddle bad = riddle(87, Frame::OneSentence, {c(Kind::NonPrime), c(Kind::DistanceFrom, 95, 8)});
    EXPECT_EQ(bad.text, "I am a non-prime number whose distance from 95 is 8.");
    EXPECT_EQ(solve(bad.frame, bad.conditions).answer, 87);
    EXPECT_NE(joined(readingProblems(bad)).find("rules out 103 only by a fact about numbers above 99"), std::string::npos)
        << joined(readingProblems(bad));
    const Riddle sound = riddle(87, Frame::OneSentence, {c(Kind::TwoDigit), c(Kind::DistanceFrom, 95, 8)});
    EXPECT_TRUE(readingProblems(sound).empty()) << joined(readingProblems(sound));
}

// Every condition rules out a number the others allow; "smallest" and "largest" too.
TEST(RiddleChecker, EveryConditionRulesSomethingOut) {
    const struct {
        Riddle r;
        const char* text;
        const char* problem;
    } cases[] = {
        // 70 is no number between 60 and 70: "tens digit is 6" adds nothing.
        {riddle(68, Frame::Largest, {c(Kind::Even), c(Kind::Between, 60, 70), c(Kind::TensDigit, 6)}),
         "I am the largest even number between 60 and 70 whose tens digit is 6.", "adds nothing: TensDigit"},
        // 92 and 98 both have six factors; the largest even number from 91 to 99 is 98 anyway.
        {riddle(98, Frame::Largest, {c(Kind::Between, 90, 100), c(Kind::HasFactor, 2), c(Kind::FactorCount, 6)}),
         "I am the largest number between 90 and 100 that has 2 as a factor and has exactly 6 factors.",
         "adds nothing: FactorCount"},
        // Only 59 has 9 ones and 4 more ones than tens: nothing is left to be the smallest of.
        {riddle(59, Frame::Smallest, {c(Kind::OnesDigit, 9), makeCondition(Kind::DigitRelation, onesMore, 4)}),
         "I am the smallest number whose ones digit is 9 and whose ones digit is 4 more than the tens digit.",
         "\"smallest\" rules out nothing"},
        // The only square from 41 to 49 is odd already.
        {riddle(49, Frame::Sentences, {c(Kind::Square), c(Kind::Between, 40, 50), c(Kind::Odd)}),
         "I am an odd square number. I am between 40 and 50.", "adds nothing: Odd"},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(t.r.text, t.text);
        const Verdict v = solve(t.r.frame, t.r.conditions);
        EXPECT_TRUE(v.outcome == Verdict::Unique && v.answer == t.r.answer) << t.text;
        EXPECT_NE(joined(readingProblems(t.r)).find(t.problem), std::string::npos) << t.text << "\n" << joined(readingProblems(t.r));
    }
    const Riddle sound = riddle(19, Frame::Smallest, {c(Kind::TwoDigit), c(Kind::OnesDigit, 9)});
    EXPECT_EQ(sound.text, "I am the smallest two-digit number whose ones digit is 9.");
    EXPECT_TRUE(readingProblems(sound).empty()) << joined(readingProblems(sound));
}

// A digit given outright is not given again through the other digit.
TEST(RiddleChecker, SaysNoDigitTwice) {
    const Riddle bad = riddle(94, Frame::OneSentence, {c(Kind::LessThan, 100), c(Kind::TensDigit, 9),
                                                       makeCondition(Kind::DigitRelation, static_cast<int>(DigitLink::TensMoreThanOnes), 5)});
    EXPECT_EQ(bad.text, "I am a number less than 100 whose tens digit is 9 and whose tens digit is 5 more than the ones digit.");
    EXPECT_NE(joined(readingProblems(bad)).find("says one digit twice"), std::string::npos);
}

// Words of each range: none of the harder words at about age 8, no "product" before the
// hardest range, and counts of things in words.
TEST(RiddleChecker, KeepsToTheWordsOfEachRange) {
    const struct {
        const char* text;
        std::size_t band;
        const char* problem; // empty when the text suits the range
    } cases[] = {
        {"I am the smallest composite number.", 0, "uses \"composite\""},
        {"I am 8 less than the cube of 2.", 0, "uses \"cube\""},
        {"I am the smallest non-prime counting number.", 0, "uses \"non-prime\""},
        {"Divide 17 by 5 and I am the remainder.", 0, "uses \"remainder\""},
        {"Take two consecutive counting numbers that add up to 3. I am the larger one.", 0, "uses \"consecutive\""},
        {"I am the product of 2 and 3.", 0, "uses \"product\""},
        {"I have 3 as a factor. I am less than 5.", 0, "uses \"factor\""},
        {"Put me into groups of 5 and 2 are left over. I am less than 10.", 0, ""},
        {"I am 2 times 3.", 0, ""},
        {"I am the product of 2 and 7.", 1, "uses \"product\", which no clue explains"},
        {"I have 3 as a factor. I am between 10 and 14.", 1, ""},
        {"I am the product of 2 and 7.", 2, ""},
    };
    for (const auto& t : cases) {
        const std::string problem = vocabularyProblem(t.text, t.band);
        if (std::string(t.problem).empty()) {
            EXPECT_EQ(problem, "") << t.text;
        } else {
            EXPECT_NE(problem.find(t.problem), std::string::npos) << t.text << ": " << problem;
        }
    }
    Riddle counts = riddle(24, Frame::Sentences, {c(Kind::TwoDigit, 0, 0, 1), c(Kind::DigitSum, 6)});
    counts.text = "I have 2 digits. My digits add up to 6.";
    EXPECT_NE(joined(riddleProblems(counts, 1)).find("a count of things written as a numeral"), std::string::npos);
    counts.text = composeText(counts.frame, counts.conditions, 0);
    EXPECT_EQ(counts.text, "I have two digits. My digits add up to 6.");
    EXPECT_EQ(joined(riddleProblems(counts, 1)).find("numeral"), std::string::npos);
}

// The hardest range: two to four sentences, none over 15 words, at most 25 words.
TEST(RiddleChecker, HardestRiddlesAreAFewShortSentences) {
    const Riddle oneLong = riddle(48, Frame::Largest, {c(Kind::LessThan, 60), makeCondition(Kind::MoreThanOneOf, 5, static_cast<int>(Family::PrimeNumber)),
                                                       c(Kind::SumOfThreeConsecutive)});
    EXPECT_EQ(oneLong.text,
              "I am the largest number less than 60 that is 5 more than a prime number and is the sum of three consecutive "
              "numbers.");
    const std::string problems = joined(riddleProblems(oneLong, 2));
    EXPECT_NE(problems.find("1 sentences, not two to four"), std::string::npos) << problems;
    EXPECT_NE(problems.find("a sentence over 15 words"), std::string::npos) << problems;
    // Short sentences suit the range, but not too many of them.
    Riddle split = riddle(47, Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 50)}, 2);
    EXPECT_EQ(split.text, "I am a prime number less than 50. I am the largest one.");
    EXPECT_TRUE(riddleProblems(split, 2).empty()) << joined(riddleProblems(split, 2));
    split.text += " I like to hide among the other numbers, so look for me with care.";
    EXPECT_NE(joined(riddleProblems(split, 2)).find("over 25 words"), std::string::npos) << split.text;
}

// The range as a whole: openings, kinds and their runs, mean length.
TEST(RiddleChecker, HardestRangeIsVaried) {
    std::vector<Riddle> riddles = generatedRiddles();
    ASSERT_GE(riddles.size(), 1007u);
    // Four riddles of one kind in a row.
    const std::size_t first = 500;
    const auto kind = std::string(kindOfRiddle(riddles[first]));
    std::size_t placed = 1;
    for (std::size_t k = 362; k < 1007 && placed < 4; ++k) {
        if (k != first && kindOfRiddle(riddles[k]) == kind) std::swap(riddles[first + placed++], riddles[k]);
    }
    // One opening for 70 riddles, and every riddle a few words longer.
    for (std::size_t k = 600; k < 670; ++k) riddles[k].text = "My number is " + riddles[k].text;
    for (std::size_t k = 362; k < 1007; ++k) riddles[k].text += " Can you find me?";
    const std::string problems = joined(checkRiddles(riddles));
    EXPECT_NE(problems.find(kind + " riddle in a row"), std::string::npos) << kind;
    EXPECT_NE(problems.find("opening \"My number is\" in 70 of the hardest riddles"), std::string::npos);
    EXPECT_NE(problems.find("words a riddle on average"), std::string::npos);
}

// A child takes a one-digit number's digits as they are: the digits of 2 add up to 2, a prime.
// "Swap my digits" says nothing of a one-digit number. Saying "two-digit" settles it.
TEST(RiddleChecker, OneDigitNumbersKeepTheirDigits) {
    const int prime = static_cast<int>(Family::PrimeNumber);
    const Riddle bad = riddle(11, Frame::Smallest, {c(Kind::DigitSumIsOneOf, prime)}, 2);
    EXPECT_EQ(bad.text, "I am a number whose digits add up to a prime number. I am the smallest one.");
    const Verdict v = solve(bad.frame, bad.conditions);
    EXPECT_EQ(v.answer, 2);
    EXPECT_NE(joined(checkRiddles({bad})).find("answer 11 is not its one answer"), std::string::npos);
    const Riddle sound = riddle(11, Frame::Smallest, {c(Kind::TwoDigit), c(Kind::DigitSumIsOneOf, prime)}, 2);
    EXPECT_EQ(solve(sound.frame, sound.conditions).answer, 11);
    // The digits of 7 add up to 7; 7 has no digits to swap.
    EXPECT_EQ(truthOf(c(Kind::DigitSum, 7), 7), Truth::Yes);
    EXPECT_EQ(truthOf(c(Kind::SwapGivesOneOf, prime), 7), Truth::No);
    EXPECT_EQ(truthOf(c(Kind::SwapDigits, 9), 1), Truth::No);
}

// "The square of an even number minus 3 is me" may be the square of (an even number minus 3):
// both readings must give the answer.
TEST(RiddleChecker, ReadsASquareMinusBothWays) {
    const int squareOfEven = static_cast<int>(Family::SquareOfEven);
    // 64 - 3 = 61; but (k - 3) squared for an even k is 1, 9, 25, 49, 81, ...: none between 55 and 65.
    const Riddle bad = riddle(61, Frame::Sentences, {c(Kind::LessThanOneOf, 3, squareOfEven, 3), c(Kind::Between, 55, 65)});
    EXPECT_EQ(bad.text, "I am between 55 and 65. The square of an even number minus 3 is me.");
    EXPECT_EQ(solve(bad.frame, bad.conditions).answer, 61);
    EXPECT_NE(joined(readingProblems(bad)).find("as the square of a number minus 3 gives no one answer"), std::string::npos)
        << joined(readingProblems(bad));
    // Said with "less than", the words bind one way only.
    const Riddle sound = riddle(61, Frame::Sentences, {c(Kind::LessThanOneOf, 3, squareOfEven), c(Kind::Between, 55, 65)});
    EXPECT_EQ(sound.text, "I am between 55 and 65. I am 3 less than the square of an even number.");
    EXPECT_TRUE(readingProblems(sound).empty()) << joined(readingProblems(sound));
    // 8 squared plus 3 is 67, 3 away from 70; (k + 3) squared for an even k is 25, 49, 81, ...: not 67 or 73.
    const Riddle plus = riddle(67, Frame::Sentences, {c(Kind::MoreThanOneOf, 3, squareOfEven, 3), c(Kind::DistanceFrom, 70, 3)});
    EXPECT_EQ(plus.text, "The square of an even number plus 3 is me. My distance from 70 is 3.");
    EXPECT_EQ(solve(plus.frame, plus.conditions).answer, 67);
    EXPECT_NE(joined(readingProblems(plus)).find("as the square of a number plus 3 gives no one answer"), std::string::npos)
        << joined(readingProblems(plus));
}

// From record 117 on, no sentence may leave fewer than three numbers 0-99 by itself, under any
// reading, and "the same both ways" comes with no digit given.
TEST(RiddleChecker, NoGiveAways) {
    const Riddle before = riddle(79, Frame::Sentences, {c(Kind::LessThan, 80, 0, 2), c(Kind::DigitSum, 16, 0, 1)});
    EXPECT_EQ(before.text, "I come before 80 when you count. The sum of my digits is 16.");
    EXPECT_NE(joined(riddleProblems(before, 1)).find("gives it away: LessThan"), std::string::npos) << joined(riddleProblems(before, 1));
    EXPECT_EQ(joined(riddleProblems(before, 0)).find("gives it away"), std::string::npos); // the youngest range may
    const Riddle sound = riddle(79, Frame::Sentences, {c(Kind::LessThan, 80), c(Kind::DigitSum, 16, 0, 1)});
    EXPECT_EQ(sound.text, "I am less than 80. The sum of my digits is 16."); // 79, 88 and 97 add up to 16
    EXPECT_TRUE(giveAwayProblems(sound).empty()) << joined(giveAwayProblems(sound));
    const Riddle both = riddle(44, Frame::Sentences, {c(Kind::SameBothWays, 0, 0, 1), c(Kind::TensDigit, 4)});
    EXPECT_EQ(both.text, "My digits read the same both ways. My tens digit is 4.");
    EXPECT_NE(joined(giveAwayProblems(both)).find("the same both ways, and one digit given"), std::string::npos);
    // "I am an odd number less than 4." leaves 1 and 3.
    const Riddle noun = riddle(3, Frame::Sentences, {c(Kind::Odd), c(Kind::LessThan, 4), c(Kind::Prime)}, 8);
    EXPECT_EQ(noun.text, "I am an odd prime number less than 4.");
    const Riddle nounSplit = riddle(3, Frame::Sentences, {c(Kind::Odd), c(Kind::LessThan, 4), c(Kind::FactorOf, 9)}, 8);
    EXPECT_EQ(nounSplit.text, "I am an odd number less than 4. I am a factor of 9.");
    EXPECT_NE(joined(giveAwayProblems(nounSplit)).find("describing sentence leaves fewer than three"), std::string::npos)
        << joined(giveAwayProblems(nounSplit));
}

// The Spanish checks use Spanish words: the hard words of the youngest range ("divisible" is plain
// speech), counts of things written as numerals before "números ... consecutivos", "el único",
// and a size said in the noun group however the describing sentence is put.
TEST(RiddleChecker, SpanishRiddlesAreCheckedInSpanishWords) {
    const RiddleWords& es = spanishWords();
    auto spanish = [&](int answer, Frame frame, std::vector<Condition> conditions, int wording = 0) {
        Riddle r = riddle(answer, frame, std::move(conditions), wording);
        r.text = composeText(r.frame, r.conditions, r.wording, es);
        return r;
    };
    const Riddle remainder = spanish(2, Frame::Statement, {c(Kind::RemainderOf, 17, 5)});
    EXPECT_EQ(remainder.text, "Soy el resto de dividir 17 entre 5.");
    EXPECT_NE(joined(riddleProblems(remainder, 0, false, es)).find("uses \"resto\""), std::string::npos);
    const Riddle divisible = spanish(6, Frame::Sentences, {c(Kind::HasFactor, 3, 0, 3), c(Kind::Between, 4, 8)});
    EXPECT_EQ(divisible.text, "Estoy entre 4 y 8. Al dividirme entre 3, no sobra nada.");
    EXPECT_EQ(joined(riddleProblems(divisible, 0, false, es)).find("uses"), std::string::npos) << joined(riddleProblems(divisible, 0, false, es));

    Riddle run = spanish(12, Frame::Sentences, {c(Kind::SumOfThreeConsecutive), c(Kind::Between, 10, 14), c(Kind::Even)});
    EXPECT_EQ(joined(riddleProblems(run, 1, false, es)).find("numeral"), std::string::npos) << run.text;
    run.text = "Soy un número par. Estoy entre 10 y 14. Soy la suma de 3 números consecutivos.";
    EXPECT_NE(joined(riddleProblems(run, 1, false, es)).find("a count of things written as a numeral"), std::string::npos);
    run.text = "Soy un número par. Estoy entre 10 y 14. Tengo 2 cifras.";
    EXPECT_NE(joined(riddleProblems(run, 1, false, es)).find("a count of things written as a numeral"), std::string::npos);

    const Riddle only = spanish(89, Frame::OneSentence, {c(Kind::TwoDigit), c(Kind::DigitSum, 17), c(Kind::Odd)}, 1);
    EXPECT_EQ(only.text, "Soy un número impar de dos cifras. Soy el único cuyas cifras suman 17.");
    EXPECT_NE(joined(riddleProblems(only, 1, false, es)).find("reads stiffly or misleads: \"el único\""), std::string::npos);

    // "Soy impar y menor que 4." leaves 1 and 3, as "Soy un número impar menor que 4." would; said
    // in sentences of their own, the kind and the size leave more each.
    const Riddle noun = spanish(3, Frame::Sentences, {c(Kind::Odd), c(Kind::LessThan, 4), c(Kind::FactorOf, 9)}, 8);
    EXPECT_EQ(noun.text, "Soy impar y menor que 4. Soy divisor de 9.");
    EXPECT_NE(joined(giveAwayProblems(noun, es)).find("describing sentence leaves fewer than three"), std::string::npos);
    const Riddle split = spanish(3, Frame::Sentences, {c(Kind::Odd), c(Kind::LessThan, 4), c(Kind::FactorOf, 9)}, 0);
    EXPECT_EQ(split.text, "Soy un número impar. Soy menor que 4. Soy divisor de 9.");
    EXPECT_TRUE(giveAwayProblems(split, es).empty()) << joined(giveAwayProblems(split, es));
}

// Wordings that read stiffly or are false on their own.
TEST(RiddleChecker, NoStiffOrMisleadingWording) {
    const std::pair<const char*, const char*> cases[] = {
        {"I am a number greater than 30. I am the only one whose distance from 30 is 4.", "the only one"},
        {"I am an odd number that has exactly 6 factors. No smaller number does this.", "does this."},
        {"I am a number whose half is a prime number. I am the first one.", "the first one"},
        {"I am a prime number less than 35. I come last among them.", "among them"},
        {"If you swap my two digits, I get 18 smaller. I am a cube number.", "I get 18 ..."},
        {"I am past 30. I am a factor of 86.", "I am past "},
        {"I am the sum of three consecutive counting numbers.", "counting number"},
        {"I am an odd number that has exactly 6 factors. I am the smallest such number.", ""},
        {"If you swap my two digits, you get a number 18 smaller. I am a cube number.", ""},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(stiffWording(text), found) << text;
}

// The file as a whole: no two riddles of one shape, one word for "not prime", and in the hardest
// range stories, few one-step riddles and no long runs next to primes, squares and cubes.
TEST(RiddleChecker, FileRules) {
    const std::vector<Riddle>& file = generatedRiddles();
    ASSERT_GE(file.size(), 1007u);
    auto problemsWith = [&](const std::function<void(std::vector<Riddle>&)>& change) {
        std::vector<Riddle> riddles = file;
        change(riddles);
        return joined(checkRiddles(riddles));
    };
    EXPECT_EQ(problemsWith([](std::vector<Riddle>&) {}), "");
    // A near-twin: record 500 again with other numbers.
    EXPECT_NE(problemsWith([](std::vector<Riddle>& r) {
                  std::string twin;
                  for (char ch : r[499].text) twin += std::isdigit(static_cast<unsigned char>(ch)) ? static_cast<char>('1' + (ch - '0') % 9) : ch;
                  r[700].text = twin;
              }).find("shares all its sentence shapes with record 500"),
              std::string::npos);
    EXPECT_NE(problemsWith([](std::vector<Riddle>& r) {
                  r[700] = riddle(87, Frame::OneSentence, {c(Kind::NonPrime), c(Kind::DistanceFrom, 95, 8)});
              }).find("both \"non-prime\""),
              std::string::npos);
    // Every story told plainly instead.
    const std::string noStories = problemsWith([](std::vector<Riddle>& r) {
        for (std::size_t k = 361; k < r.size(); ++k) {
            for (Condition& x : r[k].conditions) x.v = isStory(x) ? 0 : x.v;
            r[k].text = composeText(r[k].frame, r[k].conditions, r[k].wording);
        }
    });
    EXPECT_NE(noStories.find("stories in only"), std::string::npos);
    EXPECT_NE(noStories.find("riddles in a row without a story"), std::string::npos);
    // The youngest range's riddles, one step each, in the hardest range.
    EXPECT_NE(problemsWith([](std::vector<Riddle>& r) {
                  for (std::size_t k = 0; k < 60; ++k) r[400 + k] = r[k];
              }).find("one-step riddles in"),
              std::string::npos);
    // Four riddles next to a prime, square or cube in a row.
    EXPECT_NE(problemsWith([](std::vector<Riddle>& r) {
                  std::size_t placed = 0;
                  for (std::size_t k = 361; k < r.size() && placed < 4; ++k) {
                      if (isNeighbourKind(kindOfRiddle(r[k]))) std::swap(r[600 + placed++], r[k]);
                  }
              }).find("the fourth riddle next to a prime, square or cube in a row"),
              std::string::npos);
}
