// The riddle checker's rules, each shown failing on a small hand-made riddle and passing on a
// sound one next to it.
#include "generated_riddles.h"

#include <gtest/gtest.h>

#include <algorithm>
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
