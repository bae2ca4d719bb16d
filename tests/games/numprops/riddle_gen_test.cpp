#include "test_assets.h"
#include "generated_riddles.h"

#include "games/numprops/clues.h"
#include "games/numprops/riddle_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zentaro::riddlegen;

namespace {
Condition c(Kind kind, int a = 0, int b = 0) {
    Condition x;
    x.kind = kind;
    x.a = a;
    x.b = b;
    return x;
}

std::string committedFile(std::string_view name = zentaro::kRiddleFileName) {
    std::ifstream in(zentaro::testing::committedRiddleFolder() / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

// The riddle of the game's own example, built from its conditions, has the one answer 23.
TEST(RiddleGenerator, ExampleRiddleReadsAndSolves) {
    const std::vector<Condition> conditions{c(Kind::TwoDigit), c(Kind::Prime),
                                            c(Kind::LessThanOneOf, 2, static_cast<int>(Family::SquareOfOdd))};
    EXPECT_EQ(composeText(Frame::Smallest, conditions, 1),
              "I am the first two-digit prime number that is 2 less than the square of an odd number.");
    const Verdict v = solve(Frame::Smallest, conditions);
    EXPECT_EQ(v.outcome, Verdict::Unique);
    EXPECT_EQ(v.answer, 23);
}

// Sentence patterns, shapes and openings by hand; patterns written into strings that held
// longer ones before come out the same as fresh ones.
TEST(RiddleGenerator, PatternsShapesAndOpenings) {
    const struct {
        const char* text;
        std::vector<std::string> patterns;
        const char* shape;
        const char* opening;
    } cases[] = {
        {"I am odd. My digits add up to 12.", {"I am odd.", "My digits add up to #."}, "I am odd. My digits add up to #. ", "I am odd."},
        {"Add 3 to me. You get 41.", {"Add # to me.", "You get #."}, "Add # to me. You get #. ", "Add # to"},
        // No blank after the stop: one sentence; the last one need not end with a stop.
        {"I am 2.5 more than 7", {"I am #.# more than #"}, "I am #.# more than # ", "I am #.#"},
        {"  12  x3y45  z", {"#  x#y#  z"}, "#  x#y#  z ", "# x#y# z"},
        {"Is it 7? Yes! 9 is.", {"Is it #?", "Yes!", "# is."}, "# is. Is it #? Yes! ", "Is it #?"},
        {"", {}, "", ""},
    };
    std::vector<std::string> reused{"A long sentence left over from an earlier text.", "Another.", "And a third.", "x"};
    for (const auto& k : cases) {
        EXPECT_EQ(sentencePatterns(k.text), k.patterns) << k.text;
        const std::size_t count = sentencePatternsInto(k.text, reused);
        EXPECT_EQ(std::vector<std::string>(reused.begin(), reused.begin() + static_cast<std::ptrdiff_t>(count)), k.patterns) << k.text;
        EXPECT_EQ(shapeOf(k.text), k.shape) << k.text;
        EXPECT_EQ(shapeOfSentences(k.patterns), k.shape) << k.text;
        EXPECT_EQ(openingOf(k.text), k.opening) << k.text;
    }
}

// A condition's wordings are kept once made, up to a bound: past it they are made again, and a
// wording read before and after says the same.
TEST(RiddleGenerator, SentenceWordingsStayRightPastTheirStore) {
    const Condition first = makeCondition(Kind::LessThan, 0);
    Condition x = first;
    x.v = 3;
    EXPECT_EQ(sentence(x), "I am under 0.");
    for (int limit = 1; limit <= 70000; ++limit) {
        x.a = limit;
        x.v = limit % sentenceWordings(x);
        if (limit % 9999 == 0) {
            const std::string n = std::to_string(limit);
            const std::vector<std::string> expected{"I am less than " + n + ".", "I am smaller than " + n + ".",
                                                    "I come before " + n + " when you count.", "I am under " + n + ".",
                                                    "I am below " + n + ".", "I do not reach " + n + ".", "I am not as big as " + n + "."};
            ASSERT_EQ(sentenceWordings(x), 7);
            EXPECT_EQ(sentence(x), expected[static_cast<std::size_t>(x.v)]);
        }
    }
    x = first;
    x.v = 3;
    EXPECT_EQ(sentence(x), "I am under 0.");
    EXPECT_EQ(sentenceWordings(first), 7);
}

// The checker's verdicts: one answer, several, none, a number left in doubt, no limit.
TEST(RiddleGenerator, SolveGivesClearVerdicts) {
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
        // "counting number" does not help: a child may count from 0.
        {Frame::OneSentence, {c(Kind::Square), c(Kind::CountingNumber), c(Kind::LessThan, 2)}, Verdict::Unclear, -1, {0}},
        {Frame::OneSentence, {c(Kind::Square), c(Kind::Odd), c(Kind::LessThan, 2)}, Verdict::Unique, 1, {}},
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
    // A lone "two-digit" may say so in a sentence of its own wording.
    Condition twoDigits = c(Kind::TwoDigit);
    twoDigits.v = 1;
    EXPECT_EQ(composeText(Frame::Sentences, {twoDigits, c(Kind::DigitSum, 4)}, 0), "I have two digits. My digits add up to 4.");
    // Any sentence may open the riddle.
    EXPECT_EQ(composeText(Frame::Sentences, facts, 2), "I have 3 as a factor. My digits add up to 9. I am an odd number. I am less than 10.");
    // "I am the only one ...": what the number is, then what makes it the one.
    EXPECT_EQ(composeText(Frame::OneSentence, {c(Kind::Odd), c(Kind::Square), c(Kind::LessThan, 10), c(Kind::HasFactor, 3)}, 1),
              "I am an odd square number less than 10. I am the only one that has 3 as a factor.");
    // Superlatives speak in the number's own voice too, in one sentence or two short ones.
    const std::vector<Condition> oneDigitComposite{c(Kind::OneDigit), c(Kind::Composite)};
    EXPECT_EQ(composeText(Frame::Smallest, oneDigitComposite, 0), "I am the smallest one-digit composite number.");
    EXPECT_EQ(composeText(Frame::Smallest, oneDigitComposite, 1), "I am the first one-digit composite number.");
    EXPECT_EQ(composeText(Frame::Smallest, oneDigitComposite, 2), "I am a one-digit composite number. I am the smallest one.");
    // "I am the first one." would leave unclear what comes first.
    EXPECT_EQ(composeText(Frame::Smallest, oneDigitComposite, 3), "I am a one-digit composite number. I am the smallest such number.");
    const std::vector<Condition> primeBelow50{c(Kind::Prime), c(Kind::LessThan, 50)};
    EXPECT_EQ(composeText(Frame::Largest, primeBelow50, 0), "I am the largest prime number less than 50.");
    EXPECT_EQ(composeText(Frame::Largest, primeBelow50, 1), "I am the biggest prime number less than 50.");
    EXPECT_EQ(composeText(Frame::Largest, primeBelow50, 2), "I am a prime number less than 50. I am the largest one.");
    EXPECT_EQ(composeText(Frame::Largest, primeBelow50, 3), "I am a prime number less than 50. I am the largest such number.");
    // Each sentence takes its condition's wording.
    Condition between = c(Kind::Between, 45, 50);
    between.v = 1;
    Condition half = c(Kind::HalfIs, 0);
    half.v = 1;
    EXPECT_EQ(composeText(Frame::Sentences, {between, half}, 0), "I am bigger than 45 but smaller than 50. I am double an odd number.");
}

// Riddles of the file, each worked out by hand: the generator must give them these answers.
TEST(RiddleGenerator, HandCheckedRiddles) {
    const std::pair<const char*, int> checked[] = {
        {"I am the same distance from 2 as from 8.", 5},
        {"I am the smallest composite number whose ones digit is 2.", 12},  // 2 is prime
        {"I am the smallest square number whose ones digit is 6.", 16},
        {"I end in 7. 54 children can make teams of me with nobody left out.", 27},  // 1, 2, 3, 6, 9, 18, 27, 54
        {"I am an odd number between 45 and 55. My digits are 3 apart.", 47},  // 49, 51, 53 are 5, 4, 2 apart
        // 31, 62 and 93 have a tens digit 3 times the ones digit; only 62 has both digits even.
        {"My two digits are both even. My tens digit is 3 times my ones digit, and I am below 65.", 62},
        {"When you divide me by 7, the remainder is 4. I have two digits, and I am over 90.", 95},  // 95 is 13 sevens and 4
        {"I am the sum of three consecutive numbers. I am a cube number less than 40.", 27},  // 1 and 8 are no multiples of 3
        {"Double me, then add 3: you get a prime number. I am a prime number, and I am between 35 and 45.", 43},  // 77, 85, 89
        {"A prime number plus 6 is me. I am a composite number between 75 and 80.", 77},  // 70, 71, 72: only 71 is prime
        // 4, 15, 26, 37 and 48 leave 4 over from boxes of 11; 37 is the prime.
        {"A baker puts me into boxes of 11 and 4 are left over. I am a prime number less than 50.", 37},
        {"I am in the 3 times table. I am between 65 and 80, and I have exactly 4 factors.", 69},  // 1, 3, 23, 69
        // 7, 19, 31 and 43 leave 7 over from 12; of them only 43 has digits 1 apart.
        {"When you divide me by 12, the remainder is 7. My digits are 1 apart, and I am below 45.", 43},
        {"Swap my digits and I shrink by 9. I have two digits, and I have 6 as a factor.", 54},  // 21, 32, 43, 54, ...
        {"I am 4 times the sum of my digits. I am a square number that is a factor of 72.", 36},  // 12, 24, 36, 48 (and 0)
        {"Three teams of the same size come with 2 teachers. That makes 86 people. I am the size of one team.", 28},
        {"Sam's sister is half his age. In 4 years she will be 28. I am Sam's age.", 48},  // she is 24 now
        {"Three boxes hold the same number of eggs. 1 breaks, and 92 are left. I am how many eggs one box held.", 31},
        {"If I am shared fairly among 3 children, 1 is left over. I have 5 tens, and I am under 55.", 52},  // 17 each
        {"A baker puts me into boxes of 5 and 4 are left over. I am a cube number less than 70.", 64},  // 8 and 27 leave 3 and 2
        {"Both my digits are even. 92 children can make teams of me with nobody left out.", 46},  // 1, 2, 4, 23, 46, 92
        {"I am bigger than 80. I am a two-digit number that is 5 more than a square number.", 86},  // 81 + 5
        {"I am twice an even number. I have 9 tens, and I am smaller than 95.", 92},  // 92 is twice 46
    };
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
    const std::vector<std::string> problems = checkRiddles(generatedRiddles());
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << (problems.empty() ? "" : problems[0]);
    EXPECT_GE(generatedRiddles().size(), 1007u);
}

// The same riddles in German and in Spanish pass the same checks in their own words.
TEST(RiddleGenerator, EveryGermanAndSpanishRiddlePassesTheChecks) {
    for (const RiddleWords* words : {&germanWords(), &spanishWords()}) {
        const std::vector<std::string> problems = checkRiddles(inLanguage(generatedRiddles(), *words), *words);
        EXPECT_TRUE(problems.empty()) << words->code() << ": " << problems.size() << " problems, first: " << (problems.empty() ? "" : problems[0]);
    }
}

// The checker does find the faults it looks for.
TEST(RiddleGenerator, CheckerFindsFaults) {
    std::vector<Riddle> riddles(generatedRiddles().begin(), generatedRiddles().begin() + 200);
    riddles[3].answer = (riddles[3].answer + 1) % 10;
    riddles[4].text = riddles[5].text;
    riddles[6].text += " \"Really\"";
    // 99 as "2 less than a prime number" needs 101 to be prime.
    riddles[7].answer = 99;
    riddles[7].frame = Frame::Statement;
    riddles[7].conditions = {c(Kind::LessThanOneOf, 2, static_cast<int>(Family::PrimeNumber))};
    // A statement inside a superlative is checked but never said.
    riddles[8].frame = Frame::Smallest;
    riddles[8].conditions = {c(Kind::Odd), c(Kind::AddGives, 3, 8)};
    riddles[8].text = composeText(riddles[8].frame, riddles[8].conditions, 0);
    // Too long for the easier levels, in all and in one sentence.
    riddles[9].text = "I am a two-digit number. I am odd. I am less than 20. I am greater than 10. I am a square number.";
    riddles[10].text = "I am an odd two-digit number that is less than 20 and more than 10.";
    const std::vector<std::string> problems = checkRiddles(riddles);
    auto mentions = [&](const std::string& what) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("only 200 riddles"));
    EXPECT_TRUE(mentions("record 4 ") && mentions("is not its one answer"));
    EXPECT_TRUE(mentions("text used twice"));
    EXPECT_TRUE(mentions("double quote"));
    EXPECT_TRUE(mentions("record 8 ") && mentions("needs a prime, square or cube above 99"));
    EXPECT_TRUE(mentions("record 9 ") && mentions("says fewer conditions than it checks"));
    EXPECT_TRUE(mentions("record 10 ") && mentions("too many words for the easier levels"));
    EXPECT_TRUE(mentions("record 11 ") && mentions("a sentence too long for the easier levels"));
}

// The committed file is exactly what the generator makes, one answer,"text" per line with CR LF.
TEST(RiddleGenerator, CommittedFileIsTheGeneratorsOutput) {
    const std::string file = committedFile();
    EXPECT_TRUE(file == formatRiddleFile(generatedRiddles()))
        << "assets/riddles/numbp2.dat is out of date: build the regenerate_riddles target";
    EXPECT_TRUE(committedFile(zentaro::kRiddleConditionsFileName) == formatConditionsFile(generatedRiddles()))
        << "assets/riddles/numbp2.conditions is out of date: build the regenerate_riddles target";
    for (const RiddleWords* words : {&germanWords(), &spanishWords()}) {
        const std::string name = zentaro::riddleFileName(words->code());
        EXPECT_TRUE(committedFile(name) == formatRiddleFile(inLanguage(generatedRiddles(), *words)))
            << "assets/riddles/" << name << " is out of date: build the regenerate_riddles target";
    }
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
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        for (const zentaro::ClueEntry& e : zentaro::clueTable()) {
            for (std::size_t p = lower.find(e.word); p != std::string::npos; p = lower.find(e.word, p + 1)) {
                EXPECT_TRUE(p == 0 || !std::isalpha(static_cast<unsigned char>(lower[p - 1]))) << e.word << " in " << r.text;
            }
        }
    }
}

// Answers spread over each level's range: every answer comes up, none piles up.
TEST(RiddleGenerator, AnswersSpreadOverEachRange) {
    const auto& riddles = generatedRiddles();
    for (const Band& band : kBands) {
        std::vector<int> count(static_cast<std::size_t>(band.largest_answer + 1), 0);
        for (int k = 0; k < band.records_end; ++k) ++count[static_cast<std::size_t>(riddles[static_cast<std::size_t>(k)].answer)];
        const double mean = static_cast<double>(band.records_end) / static_cast<double>(count.size());
        EXPECT_GE(count[0], 4) << "0 in 1-" << band.records_end;
        for (std::size_t a = 1; a < count.size(); ++a) {
            // A prime such as 83 has few facts to its name; with no two riddles of one shape it
            // runs out a riddle or two early.
            EXPECT_GE(count[a], mean * 0.65) << a << " in 1-" << band.records_end;
            EXPECT_LE(count[a], mean * 1.6) << a << " in 1-" << band.records_end;
        }
    }
}

// Inside each level range the riddles go from easy to hard.
TEST(RiddleGenerator, DifficultyRisesWithinEachRange) {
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

// Measures of the committed file as a player meets it. Each level draws from record 1 up to the
// end of its range, so every count runs from record 1.
namespace {
constexpr int kRangeEnds[] = {116, 361, 1007};

const std::vector<zentaro::RiddleRecord>& committedRecords(const std::string& name = std::string(zentaro::kRiddleFileName)) {
    static std::map<std::string, std::vector<zentaro::RiddleRecord>> files;
    auto it = files.find(name);
    if (it == files.end()) it = files.emplace(name, zentaro::parseRiddleTable(committedFile(name)).records).first;
    return it->second;
}

// The measures that hold in every language: lengths, patterns, openings (the words of one
// language, such as its vocabulary, are checked on their own).
const std::vector<std::string> kLanguageFiles{std::string(zentaro::kRiddleFileName), zentaro::riddleFileName("de"),
                                              zentaro::riddleFileName("es")};

// The sentences of a riddle with each number written as "#", worked out here on its own.
std::vector<std::string> patternsOf(const std::string& text) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (out.back().empty() && ch == ' ') continue;
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            if (out.back().empty() || out.back().back() != '#') out.back() += '#';
            continue;
        }
        out.back() += ch;
        if (ch == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) out.emplace_back();
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

int wordsIn(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    for (std::string word; in >> word;) ++n;
    return n;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}
} // namespace

// 1,007 records in nested ranges: 1-116 answers 0..10, 1-361 answers 0..25, 1-1007 answers 0..99.
TEST(RiddleFile, HoldsTheNestedRanges) {
    for (const std::string& file : kLanguageFiles) {
        SCOPED_TRACE(file);
        const auto& records = committedRecords(file);
        ASSERT_EQ(records.size(), 1007u);
        const int largest[] = {10, 25, 99};
        for (std::size_t r = 0; r < 3; ++r) {
            int top = 0;
            for (int k = 0; k < kRangeEnds[r]; ++k) top = std::max(top, records[static_cast<std::size_t>(k)].answer);
            EXPECT_EQ(top, largest[r]) << "records 1-" << kRangeEnds[r];
        }
    }
}

// No way of saying something comes back more than 8 times within a level's range.
TEST(RiddleFile, NoSentencePatternMoreThanEightTimesInARange) {
    for (const std::string& file : kLanguageFiles) {
        SCOPED_TRACE(file);
        const auto& records = committedRecords(file);
        for (int end : kRangeEnds) {
            std::map<std::string, int> count;
            for (int k = 0; k < end; ++k) {
                for (const std::string& p : patternsOf(records[static_cast<std::size_t>(k)].text)) ++count[p];
            }
            for (const auto& [pattern, n] : count) EXPECT_LE(n, 8) << "records 1-" << end << ": " << pattern;
            EXPECT_GE(count.size(), static_cast<std::size_t>(end / 4)) << "records 1-" << end;
        }
    }
}

// Neighbouring riddles do not say the same thing in the same way: no three in a row share a sentence.
TEST(RiddleFile, NoLongRunsOfOnePattern) {
    for (const std::string& file : kLanguageFiles) {
        SCOPED_TRACE(file);
        const auto& records = committedRecords(file);
        int run = 1;
        for (std::size_t k = 1; k < records.size(); ++k) {
            const auto before = patternsOf(records[k - 1].text), now = patternsOf(records[k].text);
            const bool shared = std::any_of(now.begin(), now.end(),
                                            [&](const std::string& p) { return std::find(before.begin(), before.end(), p) != before.end(); });
            run = shared ? run + 1 : 1;
            EXPECT_LE(run, 2) << "record " << k + 1 << ": " << records[k].text;
        }
    }
}

// The two easier ranges: under 18 words, in short sentences.
TEST(RiddleFile, EasierRiddlesAreShort) {
    for (const std::string& file : kLanguageFiles) {
        SCOPED_TRACE(file);
        const auto& records = committedRecords(file);
        for (int k = 0; k < kRangeEnds[1]; ++k) {
            const std::string& text = records[static_cast<std::size_t>(k)].text;
            EXPECT_LT(wordsIn(text), 18) << "record " << k + 1 << ": " << text;
            for (const std::string& s : patternsOf(text)) EXPECT_LE(wordsIn(s), 12) << "record " << k + 1 << ": " << text;
        }
    }
}

// One voice: every riddle is the number speaking ("I am", "my digits", "add 5 to me").
TEST(RiddleFile, EveryRiddleSpeaksAsTheNumber) {
    for (const auto& r : committedRecords()) {
        std::string words = " ";
        words += lowered(r.text);
        words += ' ';
        const bool speaks = words.find(" i ") != std::string::npos || words.find(" me ") != std::string::npos ||
                            words.find(" me.") != std::string::npos || words.find(" my ") != std::string::npos ||
                            words.find(" me,") != std::string::npos;
        EXPECT_TRUE(speaks) << r.text;
        for (const char* opening : {"The smallest", "The first", "The largest", "The biggest"}) {
            EXPECT_NE(r.text.rfind(opening, 0), 0u) << r.text;
        }
    }
}

// Numbers are written in digits: a number word can hide a clue word ("seven" holds "even").
// "one-digit" and "two-digit" are words of the vocabulary, and "the smaller one" is no number.
TEST(RiddleFile, NumbersAreWrittenInDigits) {
    for (const auto& r : committedRecords()) {
        std::istringstream words(lowered(r.text));
        for (std::string word; words >> word;) {
            while (!word.empty() && (word.back() == '.' || word.back() == ',')) word.pop_back();
            for (const char* number : {"zero", "four", "five", "six", "seven", "eight", "nine", "eleven", "twelve", "twenty",
                                       "hundred"}) {
                EXPECT_NE(word, number) << r.text;
            }
        }
    }
}

// Counts of things are words ("my two digits", "three counting numbers"): "two" and "three" come
// only before the things they count, and no count of digits or of a run is a numeral.
TEST(RiddleFile, CountsOfThingsAreWords) {
    const std::set<std::string> counted{"digits", "consecutive", "different", "counting", "friends"};
    // Stories count things in words too: "Three teams of the same size", "Three numbers go up".
    const std::set<std::string> countedInWords{"numbers", "teams", "boxes"};
    for (const auto& r : committedRecords()) {
        std::istringstream in(lowered(r.text));
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            while (!word.empty() && std::ispunct(static_cast<unsigned char>(word.back()))) word.pop_back();
            words.push_back(word);
        }
        for (std::size_t k = 0; k < words.size(); ++k) {
            const bool numeral = std::all_of(words[k].begin(), words[k].end(), [](unsigned char ch) { return std::isdigit(ch); });
            const bool next = k + 1 < words.size() && (counted.count(words[k + 1]) || words[k + 1].rfind("digit", 0) == 0);
            if (words[k] == "two" || words[k] == "three") {
                EXPECT_TRUE(next || (k + 1 < words.size() && countedInWords.count(words[k + 1]))) << r.text;
            }
            if (numeral && next) ADD_FAILURE() << "a count as a numeral: " << r.text;
        }
    }
}

// Records 1-116 (about age 8) use none of the harder words; records 117-361 never "product",
// which has no clue.
TEST(RiddleFile, YoungestRangeKeepsToItsWords) {
    const auto& records = committedRecords();
    for (int k = 0; k < kRangeEnds[1]; ++k) {
        const std::string text = lowered(records[static_cast<std::size_t>(k)].text);
        std::vector<const char*> unknown{"product"};
        if (k < kRangeEnds[0]) unknown = {"cube", "composite", "non-prime", "remainder", "consecutive", "product", "factor"};
        for (const char* w : unknown) EXPECT_EQ(text.find(w), std::string::npos) << "record " << k + 1 << ": " << text;
    }
}

// The hardest range: two to four sentences of at most 15 words, at most 25 words, 16 on
// average, no opening in more than a tenth of the riddles.
TEST(RiddleFile, HardestRiddlesAreShortAndVaried) {
    for (const std::string& file : kLanguageFiles) {
        SCOPED_TRACE(file);
        const auto& records = committedRecords(file);
        const int from = kRangeEnds[1], to = kRangeEnds[2], count = to - from;
        int words = 0;
        std::map<std::string, int> openings;
        for (int k = from; k < to; ++k) {
            const std::string& text = records[static_cast<std::size_t>(k)].text;
            const auto sentences = patternsOf(text);
            EXPECT_GE(sentences.size(), 2u) << "record " << k + 1 << ": " << text;
            EXPECT_LE(sentences.size(), 4u) << "record " << k + 1 << ": " << text;
            for (const std::string& s : sentences) EXPECT_LE(wordsIn(s), 15) << "record " << k + 1 << ": " << text;
            EXPECT_LE(wordsIn(text), 25) << "record " << k + 1 << ": " << text;
            words += wordsIn(text);
            std::istringstream in(text);
            std::string opening, word;
            for (int n = 0; n < 3 && in >> word; ++n) opening += (n ? " " : "") + patternsOf(word).front();
            ++openings[opening];
        }
        EXPECT_LE(words, kHardestMeanWords * count);
        for (const auto& [opening, n] : openings) EXPECT_LE(n, count / 10) << opening;
    }
}

// No kind of riddle fills more than a twelfth of the hardest range, nor comes four times in a row.
TEST(RiddleFile, HardestRangeMixesKinds) {
    const auto& riddles = generatedRiddles();
    const int from = kRangeEnds[1], to = kRangeEnds[2], count = to - from;
    std::map<std::string, int> kinds;
    int run = 0;
    std::string previous;
    for (int k = from; k < to; ++k) {
        const std::string kind = kindOfRiddle(riddles[static_cast<std::size_t>(k)]);
        ++kinds[kind];
        run = kind == previous ? run + 1 : 1;
        previous = kind;
        EXPECT_LE(run, 3) << "record " << k + 1 << ": " << riddles[static_cast<std::size_t>(k)].text;
    }
    for (const auto& [kind, n] : kinds) EXPECT_LE(n, count / 12) << kind;
    EXPECT_GE(kinds.size(), 12u);
}

// A riddle needs no prime, square or cube above 99: the clue lists of primes and squares stop
// below 100. 99 as "2 less than a prime number" would need 101.
TEST(RiddleFile, NeedsNoPrimeOrSquareAbove99) {
    Riddle r;
    r.answer = 99;
    r.conditions = {c(Kind::LessThanOneOf, 2, static_cast<int>(Family::PrimeNumber))};
    EXPECT_TRUE(needsFamilyAbove99(r));
    r.conditions = {c(Kind::LessThanOneOf, 1, static_cast<int>(Family::SquareOfEven))};
    EXPECT_TRUE(needsFamilyAbove99(r));
    r.conditions = {c(Kind::MoreThanOneOf, 2, static_cast<int>(Family::PrimeNumber))}; // 97
    EXPECT_FALSE(needsFamilyAbove99(r));
    ASSERT_EQ(formatRiddleFile(generatedRiddles()), committedFile());
    for (const Riddle& g : generatedRiddles()) EXPECT_FALSE(needsFamilyAbove99(g)) << g.text;
}

// Every clue word of a riddle gets its clue on the levels with clues, "between", "first" and
// "digits" included: no riddle uses more clue words than the four clue boxes hold.
TEST(RiddleFile, EveryClueWordIsExplained) {
    for (const auto& r : committedRecords()) {
        const std::string text = lowered(r.text);
        std::set<int> needed, listed;
        for (const zentaro::ClueEntry& e : zentaro::clueTable()) {
            // "prime" inside "non-prime" is the non-prime clue's word, likewise "consecutive".
            for (std::size_t p = text.find(e.word); p != std::string::npos; p = text.find(e.word, p + 1)) {
                if (p < 4 || text.compare(p - 4, 4, "non-") != 0) needed.insert(e.explanation_index);
            }
        }
        for (const zentaro::ClueEntry* e : zentaro::buildClueList(r.text).clues) listed.insert(e->explanation_index);
        EXPECT_EQ(listed, needed) << r.text;
    }
}

// The newer kinds of clue are there, in every range where they fit.
TEST(RiddleFile, HoldsTheNewKindsOfClue) {
    const auto& records = committedRecords();
    auto count = [&](int from, int to, std::initializer_list<const char*> words) {
        int n = 0;
        for (int k = from; k < to; ++k) {
            const std::string& text = records[static_cast<std::size_t>(k)].text;
            if (std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; })) ++n;
        }
        return n;
    };
    const std::initializer_list<const char*> halvesAndDoubles{"Half of me", "half of", "Double me", "double", "twice", "in half"};
    EXPECT_GE(count(0, 116, halvesAndDoubles), 5);
    EXPECT_GE(count(116, 1007, halvesAndDoubles), 15);
    EXPECT_GE(count(116, 1007, {"tens digit", "ones digit", " tens", " ten "}), 20);
    EXPECT_GE(count(116, 1007, {"multiple of 10", "10 times table", "count in 10s", "boxes of 10 with none",
                                "among 10 children, none"}),
              3);
    EXPECT_GE(count(116, 1007, {"same both ways"}), 5);
}
