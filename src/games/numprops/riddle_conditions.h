#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The conditions a riddle is made of. Each one is a test on a whole number and the English that
// says exactly that test, so the text and the check can never drift apart.
namespace zentaro::riddlegen {

// Unclear: a young reader might take it either way (is 0 a square number? is 10 "between 10
// and 20"?). A riddle must not depend on such a reading.
enum class Truth { No, Unclear, Yes };

enum class Kind {
    // Describing words, placed before the noun.
    Odd, Even, Prime, Composite, NonPrime, Square, Cube, OneDigit, TwoDigit,
    CountingNumber, // the noun "counting number" instead of "number"
    // Size, placed after the noun.
    LessThan, GreaterThan, Between,
    // Clauses: "that ..." in one sentence, or a sentence of their own.
    FactorOf, HasFactor, Remainder, FactorCount, DigitSum, DigitProduct, DigitDifference,
    MoreThanOneOf, LessThanOneOf, DistanceFrom, SameDistance,
    ProductOfConsecutive, SumOfConsecutiveSquares, SumOfThreeConsecutive, ProductOfTwoPrimes, SquareOfPrime,
    MultipleOf, HalfIs, TensDigit, OnesDigit, DigitRelation, SameBothWays,
    SwapDigits,    // "Swap my digits and I grow by 27."
    TimesDigitSum, // "I am 4 times the sum of my digits."
    SwapGivesOneOf,   // "Swap my digits and you get a prime number."
    DigitSumIsOneOf,  // "My digits add up to a square number."
    DigitsAlike,      // "Both my digits are odd."
    TwoSteps, // "Double me, then add 3: you get a square number."
    // Statements that fix the number by themselves.
    SumOf, DifferenceOf, ProductOf, RemainderOf, AddGives, TakeAwayGives, MultiplyGives,
    SquareOf, CubeOf, OffsetFromProduct, OffsetFromPower, ConsecutiveRun, NonConsecutiveRun,
    HalfOfMe, DoubleOfMe, PlaceValue,
    TwoStepsGive, // "Double me, then add 3. You get 41."
    Count
};

enum class Role { Describing, Size, Clause, Statement };

// Families for "3 more than a square number".
enum class Family { SquareNumber, CubeNumber, PrimeNumber, SquareOfOdd, SquareOfEven };
// Kinds of run for "2 consecutive odd numbers".
enum class RunType { Counting, Odd, Even };
enum class RunOp { Sum, Product };
// "My tens digit is twice my ones digit", "My ones digit is 3 more than my tens digit".
enum class DigitLink { TensTimesOnes, OnesTimesTens, TensMoreThanOnes, OnesMoreThanTens };

// Parameters by kind:
//   LessThan/GreaterThan a=limit; Between a<b; FactorOf a=multiple; HasFactor a=factor;
//   Remainder a=divisor b=remainder; FactorCount/DigitSum/DigitProduct/DigitDifference a=value;
//   MoreThanOneOf/LessThanOneOf a=offset b=Family; DistanceFrom a=point b=distance;
//   SameDistance a<b; SumOf/DifferenceOf/ProductOf/RemainderOf a,b; AddGives/TakeAwayGives/
//   MultiplyGives a=operand b=result; SquareOf/CubeOf a=root; OffsetFromProduct a=signed offset
//   b,c=factors; OffsetFromPower a=signed offset b=base c=power (2 or 3);
//   ConsecutiveRun a=count (2 or 3) b=RunType c=RunOp d=place (0 smallest .. count-1 largest) e=value;
//   NonConsecutiveRun a=step b=place c=sum (three counting numbers);
//   MultipleOf a=number; HalfIs a=0 odd, 1 even, 2 prime; TensDigit/OnesDigit a=digit;
//   DigitRelation a=DigitLink b=times or more; HalfOfMe a=half; DoubleOfMe a=double;
//   PlaceValue a=tens b=ones; SwapDigits a=signed change; TimesDigitSum a=times;
//   SwapGivesOneOf/DigitSumIsOneOf a=Family; DigitsAlike a=0 both odd, 1 both even; TwoSteps a=multiplier (0 halves) b=signed offset c=Family;
//   TwoStepsGive a=multiplier (0 halves) b=signed offset c=result.
// `v` picks one of the condition's wordings as a sentence of its own (see sentenceWordings);
// it changes the words only, never what the condition says.
struct Condition {
    Kind kind = Kind::Odd;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    int v = 0;
    friend bool operator==(const Condition&, const Condition&) = default;
};

inline Condition makeCondition(Kind kind, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0) {
    return Condition{kind, a, b, c, d, e};
}

Role roleOf(Kind kind);
const char* kindName(Kind kind);

Truth truthOf(const Condition& condition, int n);

// The reading a teacher means, where truthOf leaves a number in doubt: the ends of "between"
// are not between, 0 is no counting number, but 9 does end in 9 and 0 is a square.
bool normalReading(const Condition& condition, int n);

// Every number that meets the condition is at most this; nothing when there is no such limit.
std::optional<int> upperBound(const Condition& condition);

// Describing word: "odd", "two-digit". Size: "less than 20". Relative clause: "that is a factor
// of 36", "whose digits add up to 9". Sentence: "I am a factor of 36." Statement kinds have only
// a sentence.
std::string describingWord(const Condition& condition);
std::string sizePhrase(const Condition& condition);
std::string relativeClause(const Condition& condition);
std::string sentence(const Condition& condition);

// How many wordings sentence() has for this condition (at least 1); `v` runs over 0..count-1.
int sentenceWordings(const Condition& condition);

// True when sentence() tells a small story from a child's day (eggs, pages, ages, teams, money)
// rather than the sum itself.
bool isStory(const Condition& condition);

// True when checking the answer against the condition takes a prime, square or cube above 99
// ("2 less than a prime number" for 99 needs 101 to be prime): the clue lists stop below 100.
bool needsFamilyAbove99(const Condition& condition, int answer);

// True when deciding the condition for `n` (above 99) takes a fact about a number above 99 (is
// 103 prime? is 121 a square?) rather than a sum, a digit or a small times table.
bool needsFactAbove99(const Condition& condition, int n);

// What "Double me", "Multiply me by 3" or "Halve me" does to n; -1 when halving an odd number.
int twoStepsValue(const Condition& condition, int n);

// The kind of riddle a condition makes, for spreading kinds over a range ("runs", "remainders",
// "prime neighbours", ...). Describing words and sizes are "kinds of number" and "sizes".
const char* kindOfRiddle(const Condition& condition);

// The wording pattern with its numbers left out, e.g. "MoreThanOneOf/the square of an odd number".
std::string phrasePattern(const Condition& condition);

// How hard the condition is to think through, roughly 1 (odd) to 5 (a run of three products).
int difficultyOf(const Condition& condition);

// How a riddle reads (always as the number speaking):
//   OneSentence  "I am an odd number less than 10 that has 3 as a factor and is a square number."
//   Sentences    "I am a two-digit number. My digits add up to 5. I am less than 20."
//   Smallest     "I am the smallest two-digit number that has 7 as a factor." ("the first", or
//                "I am a two-digit number that has 7 as a factor. I am the smallest one.")
//   Largest      "I am the largest one-digit prime number." ("the biggest", or two sentences)
//   Statement    "If you add 7 to me, you get 15."
enum class Frame { OneSentence, Sentences, Smallest, Largest, Statement };

// What a riddle asks, kept beside the riddle file so that a wrong pick can be told which
// condition it breaks without reading the English back.
struct RiddleConditions {
    Frame frame = Frame::OneSentence;
    std::vector<Condition> conditions;
    // The language of the riddle's words ("en", "de", "es"), which the reasons of wrong picks speak.
    std::string language = "en";
};

// One line of the conditions file: the record number, the frame, then each condition as its
// kind's name with the parameters a..e after a colon, trailing zeros left out:
//   "17 Smallest TwoDigit HasFactor:7"   "230 Sentences Remainder:5,3 DigitSum:9"
// Wordings (`v`) are not kept: they change the words only.
std::string formatConditionsLine(int record, const RiddleConditions& riddle);
// Nothing when the line is damaged: an unknown frame or kind, a bad number, too many parameters,
// or parameters the arithmetic cannot take (a divisor of 0, a family that does not exist).
std::optional<std::pair<int, RiddleConditions>> parseConditionsLine(std::string_view line);

// The words of the riddles in one language: each condition's wordings and the pieces a riddle
// is put together from. The conditions, and which wording `v` picks, are the same in every
// language; a language gives each condition as many sentence wordings as English does, so that
// the same record reads as varied in each.
class RiddleWords {
public:
    virtual ~RiddleWords() = default;
    virtual std::string_view code() const = 0;
    // See the English functions of the same names below.
    virtual std::string sizePhrase(const Condition& condition) const = 0;
    virtual std::string relativeClause(const Condition& condition) const = 0;
    virtual std::vector<std::string> sentenceForms(const Condition& condition) const = 0;
    // "odd two-digit number less than 20" from the describing conditions (in reading order) and
    // the size phrases, without an article.
    virtual std::string nounGroup(const std::vector<Condition>& describing, bool counting,
                                  const std::vector<std::string>& sizes) const = 0;
    virtual std::string withArticle(const std::string& group) const = 0; // "an odd number"
    virtual std::string iAm(const std::string& what) const = 0;          // "I am " + what
    // The sentence that says what kind of number it is: "I am an odd number less than 50 whose
    // digits add up to 9." from the group and the clauses said in it.
    virtual std::string describe(const std::string& group, const std::string& clauses) const {
        return iAm(withArticle(group) + clauses + ".");
    }
    // " that is a factor of 36 and has 4 as a factor" (with what leads into it); empty for none.
    virtual std::string relativeClauses(const std::vector<Condition>& clauses) const = 0;
    // "odd and prime" for "I am odd and prime."; empty when the language needs the noun.
    virtual std::string bareWords(const std::vector<Condition>& describing) const = 0;
    // Two sentences joined by "and": "I am less than 50, and my digits add up to 9.". Which
    // two may be joined is decided on the English (see composeText), so that a riddle has as
    // many sentences in every language.
    virtual std::string joinTwo(const std::string& first, const std::string& second) const = 0;
    virtual std::string onlyOne() const = 0; // "I am the only one"
    // Smallest and Largest, wordings 0-7 (see composeText), and the three endings of wordings 8 on.
    virtual std::string superlative(bool smallest, int wording, const std::string& group, const std::string& clauses) const = 0;
    virtual std::string superlativeEnd(bool smallest, int ending) const = 0;
    // The sentence of "I come before 6 when you count", whose words a child may take as "just before".
    virtual std::string countsTo(bool before, int n) const = 0;
    // How a noun group ends, before a size or clause said in it: "number" of "number less than 5".
    virtual std::string_view nounEnd() const = 0;
    // Whether `phrase` (a size phrase with the blank before it, or relativeClauses of one clause)
    // is said in a noun group of `text`, right after it.
    virtual bool saidInNoun(const std::string& text, const std::string& phrase) const {
        return text.find(std::string(nounEnd()) + phrase) != std::string::npos;
    }
};

// "a, b and c", with the language's word for "and" (" and ", " und ", " y ").
std::string joinWithAnd(const std::vector<std::string>& items, std::string_view andWord);
// Relative clauses said together, as relativeClauses gives them: those that open with `shared`
// ("that ") share that one word, the others keep their own ("whose ..."); `lead` goes before
// them all (" " or ", "). Empty for no clauses.
std::string clausesTogether(const std::vector<std::string>& clauses, std::string_view shared, std::string_view andWord,
                            std::string_view lead);

// The languages the riddles are written in: English, German, Spanish.
const RiddleWords& englishWords();
const RiddleWords& germanWords();
const RiddleWords& spanishWords();
// The words of a language code ("en", "de", "es"); nothing for any other.
const RiddleWords* riddleWordsFor(std::string_view code);

// A condition's sentence in the given words (see sentence and sentenceWordings).
std::string sentence(const Condition& condition, const RiddleWords& words);

// Arithmetic the conditions and the generator share.
bool isPrime(int n);
int factorCount(int n); // for n >= 1
bool isPerfectSquare(int n);
bool isPerfectCube(int n);
Truth familyHas(Family family, int m);
const char* familyPhrase(Family family);

} // namespace zentaro::riddlegen
