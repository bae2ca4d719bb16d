/*
 * Checks the riddle generator from both ends: small condition lists are turned into text by
 * composeText and judged by solve, and the full list from generatedRiddles() is run through
 * checkRiddles, compared with the committed riddle file and checked for keyword placement, answer
 * spread and difficulty order. The tests share no state except what generatedRiddles() returns,
 * which several of them call more than once. Solve's Verdict carries an outcome, an answer that is
 * only compared when the outcome is Unique, and an also_possible list of numbers that only some
 * readers would accept. The band tests rely on kBands giving each band's end as a record count
 * from the start of the list.
 */
#include "generated_riddles.h"

#include "numprops/clues.h"
#include "numprops/riddle_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

using namespace zentaro::riddlegen;

namespace {
// Sets only kind, a and b on a default-built Condition, so every other field keeps its default;
// the cases below need nothing more.
Condition c(Kind kind, int a = 0, int b = 0) {
    Condition x;
    x.kind = kind;
    x.a = a;
    x.b = b;
    return x;
}

// Binary mode keeps each CR LF pair as written, so the line-ending check further down sees the
// bytes that are really in the file.
std::string committedFile() {
    std::ifstream in(zentaro::committedRiddleFolder() / zentaro::kRiddleFileName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

// The riddle of the game's own example, built from its conditions, has the one answer 23.
TEST(RiddleGenerator, ExampleRiddleReadsAndSolves) {
    // LessThanOneOf with 2 and SquareOfOdd reads "2 less than the square of an odd number". Odd
    // squares 9, 25, 49, 81 and 121 give 7, 23, 47, 79 and 119; the two-digit primes among them
    // are 23, 47 and 79, so Smallest leaves 23 alone.
    const std::vector<Condition> conditions{c(Kind::TwoDigit), c(Kind::Prime),
                                            c(Kind::LessThanOneOf, 2, static_cast<int>(Family::SquareOfOdd))};
    EXPECT_EQ(composeText(Frame::Smallest, conditions, 1),
              "The first two-digit prime number that is 2 less than the square of an odd number.");
    const Verdict v = solve(Frame::Smallest, conditions);
    EXPECT_EQ(v.outcome, Verdict::Unique);
    EXPECT_EQ(v.answer, 23);
}

// The checker's verdicts: one answer, several, none, a number left in doubt, no limit.
TEST(RiddleGenerator, SolveGivesClearVerdicts) {
    // Condition holds the family as a plain int, so the enum is cast once here and used as the b
    // argument below.
    const auto sq = static_cast<int>(Family::SquareNumber);
    const struct {
        Frame frame;
        std::vector<Condition> conditions;
        Verdict::Outcome outcome;
        int answer;
        std::vector<int> spoilers;
    } cases[] = {
        {Frame::OneSentence, {c(Kind::Odd), c(Kind::OneDigit)}, Verdict::MoreThanOne, -1, {1, 3, 5, 7, 9}},
        {Frame::OneSentence, {c(Kind::Even), c(Kind::Prime), c(Kind::LessThan, 2)}, Verdict::NoAnswer, -1, {}},
        // 1 is a square number less than 2, and so is 0 for a reader who counts 0 as a square.
        {Frame::OneSentence, {c(Kind::Square), c(Kind::LessThan, 2)}, Verdict::Unclear, -1, {0}},
        {Frame::OneSentence, {c(Kind::Square), c(Kind::CountingNumber), c(Kind::LessThan, 2)}, Verdict::Unique, 1, {}},
        // 4 is surely between 3 and 8; 8 is only for a reader who counts the ends.
        {Frame::OneSentence, {c(Kind::Between, 3, 8), c(Kind::HasFactor, 4)}, Verdict::Unclear, -1, {8}},
        // Nothing caps an odd number with 3 as a factor, so it cannot be checked.
        {Frame::OneSentence, {c(Kind::Odd), c(Kind::HasFactor, 3)}, Verdict::NoLimit, -1, {}},
        {Frame::Largest, {c(Kind::Odd)}, Verdict::NoLimit, -1, {}},
        {Frame::Largest, {c(Kind::TwoDigit), c(Kind::Prime)}, Verdict::Unique, 97, {}},
        {Frame::Smallest, {c(Kind::Square)}, Verdict::Unclear, -1, {0}},
        {Frame::Smallest, {c(Kind::Odd), c(Kind::Composite)}, Verdict::Unique, 9, {}},
        // 3 is 3 more than 0, which some count as a square: "the smallest" is then in doubt.
        {Frame::Smallest, {c(Kind::MoreThanOneOf, 3, sq), c(Kind::CountingNumber)}, Verdict::Unclear, -1, {3}},
        {Frame::Smallest, {c(Kind::MoreThanOneOf, 3, sq), c(Kind::GreaterThan, 3)}, Verdict::Unique, 4, {}},
        {Frame::Statement, {c(Kind::AddGives, 7, 15)}, Verdict::Unique, 8, {}},
    };
    // Wording 0 is used only to build the text shown when a check fails. An empty spoilers list
    // means also_possible is not checked at all; it does not demand an empty list.
    for (const auto& t : cases) {
        const std::string text = composeText(t.frame, t.conditions, 0);
        const Verdict v = solve(t.frame, t.conditions);
        EXPECT_EQ(v.outcome, t.outcome) << text;
        if (t.outcome == Verdict::Unique) {
            EXPECT_EQ(v.answer, t.answer) << text;
        }
        if (!t.spoilers.empty()) {
            EXPECT_EQ(v.also_possible, t.spoilers) << text;
        }
    }
}

// How the frames read.
TEST(RiddleGenerator, FramesRead) {
    const std::vector<Condition> facts{c(Kind::Odd), c(Kind::LessThan, 10), c(Kind::HasFactor, 3),
                                       c(Kind::DigitSum, 9)};
    EXPECT_EQ(composeText(Frame::OneSentence, facts, 0),
              "I am an odd number less than 10 that has 3 as a factor and whose digits add up to 9.");
    EXPECT_EQ(composeText(Frame::Sentences, facts, 0),
              "I am an odd number. I am less than 10. I have 3 as a factor. My digits add up to 9.");
    EXPECT_EQ(composeText(Frame::OneSentence, {c(Kind::Odd), c(Kind::LessThan, 10), c(Kind::HasFactor, 3)}, 0),
              "I am an odd number less than 10 that has 3 as a factor.");
    EXPECT_EQ(composeText(Frame::OneSentence, {c(Kind::TwoDigit), c(Kind::HasFactor, 3), c(Kind::DigitSum, 9)}, 0),
              "I am a two-digit number that has 3 as a factor and whose digits add up to 9.");
    EXPECT_EQ(composeText(Frame::OneSentence, {c(Kind::FactorOf, 36), c(Kind::HasFactor, 4), c(Kind::TwoDigit)}, 0),
              "I am a two-digit number that is a factor of 36 and has 4 as a factor.");
    EXPECT_EQ(composeText(Frame::OneSentence, {c(Kind::SameDistance, 7, 11)}, 0), "I am the same distance from 7 as from 11.");
    EXPECT_EQ(composeText(Frame::Sentences, {c(Kind::Even), c(Kind::CountingNumber), c(Kind::LessThan, 5)}, 0),
              "I am an even counting number. I am less than 5.");
    EXPECT_EQ(composeText(Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 5)}, 1), "I am less than 5. I am an even number.");
    EXPECT_EQ(composeText(Frame::Smallest, {c(Kind::OneDigit), c(Kind::Composite)}, 2), "I am the smallest one-digit composite number.");
    EXPECT_EQ(composeText(Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 50)}, 0), "The largest prime number less than 50.");
}

// Riddles of the file, each worked out by hand: the generator must give them these answers.
TEST(RiddleGenerator, HandCheckedRiddles) {
    // Each riddle is looked up by its exact text. If the generator changes a riddle's wording, the
    // test reports "not generated" rather than a wrong answer. The trailing comments give the hand
    // working, for example 15 + 16 + 17 = 48 for the middle of three consecutive numbers.
    const std::pair<const char*, int> checked[] = {
        {"If you add 19 to me, you get 19.", 0},
        {"If you take 1 away from me, you get 1.", 2},
        {"If you multiply me by 6, you get 0.", 0},
        {"I am the remainder when 16 is divided by 4.", 0},
        {"I am the difference between 11 and 4.", 7},
        {"I am the product of 2 and 3.", 6},
        {"I am the cube of 2.", 8},
        {"I am the same distance from 1 as from 5.", 3},
        {"The largest counting number less than 6.", 5},
        {"The first odd number greater than 5.", 7},
        {"The smallest non-prime counting number.", 1},               // 1 is not prime
        {"I am a one-digit number. My distance from 10 is 2.", 8},    // 8 or 12
        {"I am the larger of 2 consecutive odd numbers whose product is 35.", 7},
        {"I am the smallest of 3 consecutive odd numbers whose product is 15.", 1},
        {"I am the larger of 2 consecutive counting numbers whose product is 6.", 3},
        {"I am the middle one of 3 consecutive counting numbers that add up to 48.", 16},  // 15 + 16 + 17
        {"I am the largest of 3 consecutive odd numbers that add up to 27.", 11},          // 7 + 9 + 11
        {"I am the largest of 3 consecutive even numbers that add up to 48.", 18},         // 14 + 16 + 18
        {"I am the largest of 3 non-consecutive counting numbers that go up by 3 each time and add up to 24.", 11},  // 5, 8, 11
        {"The first counting number that has exactly 6 factors.", 12},            // 1, 2, 3, 4, 6, 12
        {"The largest two-digit number whose digits add up to 2.", 20},           // 11 or 20
        {"The largest two-digit counting number whose digits have a product of 2.", 21},  // 12 or 21
        {"The difference between my digits is 8. I am a two-digit prime number.", 19},    // 19, 80, 91 = 7 x 13
        {"I am the largest number less than 20 that is the product of 2 different prime numbers.", 15},  // 6, 10, 14, 15
        {"My distance from 15 is 6. I am the product of 2 different prime numbers.", 21},  // 9 = 3 x 3 is not
        {"I am the square of a prime number. My distance from 15 is 10.", 25},  // 5 or 25
        {"I am the largest one-digit number that is the sum of 2 consecutive square numbers.", 5},  // 1 + 4
        {"The first even number that leaves a remainder of 9 when divided by 11.", 20},     // 9 is odd
        {"I am a factor of 2. I am an odd counting number.", 1},
        {"I am 9 more than a square number. I am a factor of 40.", 10},  // 1, 2, 4, 5, 8, 10, 20, 40
        {"The smallest number that is 9 less than a cube number.", 18},  // 27 - 9
        {"The smallest number greater than 7 that is the product of 2 consecutive counting numbers.", 12},  // 2, 6, 12
        {"I am a composite number between 85 and 95 that is 10 more than a prime number.", 93},  // 89 is prime
        {"The first number greater than 15 that has exactly 6 factors.", 18},  // 16 has 5, 17 has 2
        {"I am the largest two-digit number that has exactly 6 factors and is 5 less than a square number.", 76},  // 95 has 4
        {"I am less than 100. I have 33 as a factor. I am 1 less than the square of an even number.", 99},  // 100 = 10 x 10
        {"The largest counting number less than 35 that is 5 less than the square of an odd number.", 20},  // 4, 20, 44
    };
    // Indexes answers by text. If a text appeared twice, the later record would win, but
    // EveryRiddlePassesTheChecks already fails on any repeated text.
    std::map<std::string, int> answers;
    for (const Riddle& r : generatedRiddles()) answers[r.text] = r.answer;
    for (const auto& [text, answer] : checked) {
        const auto it = answers.find(text);
        if (it == answers.end()) {
            ADD_FAILURE() << "not generated: " << text;
            continue;
        }
        EXPECT_EQ(it->second, answer) << text;
    }
}

// The whole file passes the checker: one answer each, proven against every candidate, in range,
// no text twice, none over 200 characters, no double quote.
TEST(RiddleGenerator, EveryRiddlePassesTheChecks) {
    // Only the count and the first problem are printed, which keeps a failure over the whole file
    // down to one line.
    const std::vector<std::string> problems = checkRiddles(generatedRiddles());
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << (problems.empty() ? "" : problems[0]);
    EXPECT_GE(generatedRiddles().size(), 1007u);
}

// The checker does find the faults it looks for.
TEST(RiddleGenerator, CheckerFindsFaults) {
    // Taking only the first 200 records falls short of the 1007 that the full file must hold, so
    // "only 200 riddles" is expected. (a + 1) % 10 always differs from a: for 0 to 9 it moves one
    // step with wrap-around (9 becomes 0), and for larger answers it gives a one-digit number.
    // Index 3 is reported as record 4. Copying text 5 onto index 4 makes a duplicate, and index 6
    // gains a double quote.
    std::vector<Riddle> riddles(generatedRiddles().begin(), generatedRiddles().begin() + 200);
    riddles[3].answer = (riddles[3].answer + 1) % 10;
    riddles[4].text = riddles[5].text;
    riddles[6].text += " \"Really\"";
    const std::vector<std::string> problems = checkRiddles(riddles);
    auto mentions = [&](const std::string& what) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("only 200 riddles"));
    // The space after "record 4" keeps records 40 to 49 from matching.
    EXPECT_TRUE(mentions("record 4 ") && mentions("is not its one answer"));
    EXPECT_TRUE(mentions("text used twice"));
    EXPECT_TRUE(mentions("double quote"));
}

// The committed file is exactly what the generator makes, one answer,"text" per line with CR LF.
TEST(RiddleGenerator, CommittedFileIsTheGeneratorsOutput) {
    // Checks the whole file against freshly formatted output first. The loop then splits the file
    // only on CR LF, so a bare LF inside a line shows up in the check below. A file whose last
    // line lacks CR LF stops at the ASSERT, and lines is counted in the loop header, once for each
    // line taken.
    const std::string file = committedFile();
    EXPECT_TRUE(file == formatRiddleFile(generatedRiddles()))
        << "assets/riddles/numbp2.dat is out of date: build the regenerate_riddles target";
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < file.size(); ++lines) {
        const std::size_t end = file.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "line " << lines + 1 << " has no CR LF";
        const std::string line = file.substr(pos, end - pos);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_TRUE(zentaro::parseRiddleLine(line).has_value()) << line;
        pos = end + 2;
    }
    EXPECT_EQ(lines, generatedRiddles().size());
}

// A clue is shown only for a word the riddle really uses: no keyword hides inside another
// word (as "even" does in "seven"), and each riddle lists at least one clue.
TEST(RiddleGenerator, KeywordsAppearOnlyAsWords) {
    for (const Riddle& r : generatedRiddles()) {
        std::string lower = r.text;
        // The lambda takes unsigned char, so a byte above 127 reaches tolower as a non-negative
        // value. Lowercasing first lets a keyword that starts a sentence with a capital still be
        // found.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        for (const zentaro::ClueEntry& e : zentaro::clueTable()) {
            // Searching again from p + 1 finds every place the word occurs, even overlapping ones.
            // Only the character before each match is tested, so "even" inside "seven" fails
            // because 's' comes before it.
            for (std::size_t p = lower.find(e.word); p != std::string::npos; p = lower.find(e.word, p + 1)) {
                EXPECT_TRUE(p == 0 || !std::isalpha(static_cast<unsigned char>(lower[p - 1]))) << e.word << " in " << r.text;
            }
        }
    }
}

// Answers spread over each level's range: every answer comes up, none piles up.
TEST(RiddleGenerator, AnswersSpreadOverEachRange) {
    // records_end counts from the first record of the file, so each band's tally covers all
    // earlier bands as well. The tally has one slot for each answer from 0 to largest_answer. For
    // example, 100 records over answers 0 to 19 give a mean of 5, so each answer from 1 to 19 must
    // come up between 3.75 and 8 times. Answer 0 only needs 4.
    const auto& riddles = generatedRiddles();
    for (const Band& band : kBands) {
        std::vector<int> count(static_cast<std::size_t>(band.largest_answer + 1), 0);
        for (int k = 0; k < band.records_end; ++k) ++count[static_cast<std::size_t>(riddles[static_cast<std::size_t>(k)].answer)];
        const double mean = static_cast<double>(band.records_end) / static_cast<double>(count.size());
        EXPECT_GE(count[0], 4) << "0 in 1-" << band.records_end;
        for (std::size_t a = 1; a < count.size(); ++a) {
            EXPECT_GE(count[a], mean * 0.75) << a << " in 1-" << band.records_end;
            EXPECT_LE(count[a], mean * 1.6) << a << " in 1-" << band.records_end;
        }
    }
}

// Inside each level range the riddles go from easy to hard.
TEST(RiddleGenerator, DifficultyRisesWithinEachRange) {
    // start moves to the previous band's end, and comparisons begin at start + 1. Difficulty may
    // therefore drop where one band meets the next, and only the first and last records of the
    // whole list are compared across bands.
    const auto& riddles = generatedRiddles();
    int start = 0;
    for (const Band& band : kBands) {
        for (int k = start + 1; k < band.records_end; ++k) {
            EXPECT_LE(difficultyOf(riddles[static_cast<std::size_t>(k - 1)]), difficultyOf(riddles[static_cast<std::size_t>(k)]))
                << "record " << k + 1;
        }
        start = band.records_end;
    }
    EXPECT_LT(difficultyOf(riddles.front()), difficultyOf(riddles.back()));
}
