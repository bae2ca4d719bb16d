/*
 * Turns a wrong pick into one line saying why it is wrong, for a property box or for a riddle.
 * With a riddle's parsed conditions, riddleConditionsWhyNot asks truthOf about each in order and
 * words the first that rules the pick out through conditionWhyNot, in the riddle's language. For
 * English riddles where that finds nothing, or without conditions, readRiddleConditions reads the
 * lowered text with the kReadings patterns and the kDescribing words, keeping only readings the
 * answer meets, and the earliest one the pick fails is given. riddleWhyWrong otherwise states the
 * answer; text readings always speak English.
 */
#include "games/numprops/why_wrong.h"

#include "games/numprops/number_properties.h"
#include "games/numprops/why_wrong_words.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace zentaro {

namespace {

std::string num(int n) { return std::to_string(n); }

// Trial division up to the square root; returns n itself when nothing divides it, so 91 gives 7
// but 13, 0 and 1 give themselves.
int smallestFactorAbove1(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return d;
    return n;
}

// The same tests the riddles' conditions use.
using riddlegen::factorCount;
using riddlegen::isPrime;

// 0 and 1 are neither prime nor composite and 2 and 3 are prime, hence the lower bound of 4.
bool isComposite(int n) { return n >= 4 && !isPrime(n); }

// Largest r whose power is at most n, found by counting up from 0: n = 20 with power 2 gives 4,
// and any n below 1 gives 0. Any power other than 2 is taken as 3.
int rootBelow(int n, int power) {
    int r = 0;
    auto p = [power](int x) { return power == 2 ? x * x : x * x * x; };
    while (p(r + 1) <= n) ++r;
    return r;
}

// The n >= 1 test keeps 0 out, since rootBelow(0, 2) is 0 and 0 x 0 would pass.
bool isSquare(int n) { return n >= 1 && rootBelow(n, 2) * rootBelow(n, 2) == n; }
// As in isSquare, 0 is kept out although 0 x 0 x 0 is 0.
bool isCube(int n) {
    const int r = rootBelow(n, 3);
    return n >= 1 && r * r * r == n;
}

std::string squares(int r) { return num(r) + " x " + num(r) + " = " + num(r * r); }
std::string cubes(int r) { return num(r) + " x " + num(r) + " x " + num(r) + " = " + num(r * r * r); }

// The reasons of the text readers and the property boxes, which are read in English only.
const ReasonWords& english() { return reasonWords("en"); }

// "51 is not a multiple of 4: 51 / 4 = 12 with a remainder of 3.": a line, then the working
// that shows it when there is any.
std::string shown(const std::string& line, const std::string& working) {
    return working.empty() ? line + "." : line + ": " + working + ".";
}

// "12 is not a square number: 3 x 3 = 9 and 4 x 4 = 16.": the steps either side of the number.
std::string stepsAround(const std::string& below, const std::string& above, const ReasonWords& w) {
    // With no step below, the whole working is dropped, so shown prints the bare line even though
    // a step above exists.
    return below.empty() ? below : below + w.and_word + above;
}

// n below 2 has its own wording; otherwise the line names the smallest factor and its cofactor, so
// 91 is shown as 7 and 13.
std::string notPrime(int n, const ReasonWords& w) {
    if (n < 2) return say(w.not_prime_small, n);
    const int d = smallestFactorAbove1(n);
    return say(w.not_prime, n, d, n / d);
}

// 0 and 1 get the small wording; primes such as 2 and 3 the other.
std::string notComposite(int n, const ReasonWords& w) { return say(n < 2 ? w.not_composite_small : w.not_composite, n); }

std::string notSquare(int n, const ReasonWords& w) {
    const int r = rootBelow(n, 2);
    // For 12, r is 3, so the working reads 3 x 3 = 9 and 4 x 4 = 16; for n = 0, r is 0 and no
    // working is shown.
    return shown(say(w.not_square, n), stepsAround(r == 0 ? "" : squares(r), squares(r + 1), w));
}

std::string notCube(int n, const ReasonWords& w) {
    const int r = rootBelow(n, 3);
    // For 20, r is 2: 2 x 2 x 2 = 8 and 3 x 3 x 3 = 27 sit either side.
    return shown(say(w.not_cube, n), stepsAround(r == 0 ? "" : cubes(r), cubes(r + 1), w));
}

std::string divisionLine(int n, int d, const ReasonWords& w) {
    // A remainder of exactly 1 takes the separate division_one wording; quotient and remainder
    // come from integer division, so 20 and 3 give 6 and 2.
    return say(n % d == 1 ? w.division_one : w.division, n, d, n / d, n % d);
}

// "3 is not a factor of 20: 20 / 3 = 6 with a remainder of 2."
std::string notFactor(int d, int m, const ReasonWords& w) {
    // A divisor below 1 cannot be divided by, so the line is then shown without working.
    return shown(say(w.not_factor, d, m), d < 1 ? "" : divisionLine(m, d, w));
}

int digitSum(int n) {
    int s = 0;
    // Peels digits from the right; 0 and negative numbers give 0, and 47 gives 11.
    for (int m = n; m > 0; m /= 10) s += m % 10;
    return s;
}

std::string digitSumLine(int n) {
    // A one-digit number is its own sum, so no working; 47 becomes "4 + 7 = 11".
    if (n < 10) return num(n);
    std::string line;
    std::string digits = num(n);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i) line += " + ";
        line += digits[i];
    }
    return line + " = " + num(digitSum(n));
}

std::string notMultiple(int n, int d, const ReasonWords& w) { return shown(say(w.not_multiple, n, d), divisionLine(n, d, w)); }

std::string factorCountNot(int n, int a, const ReasonWords& w) {
    // A count of 1 takes its own wording.
    const int count = factorCount(n);
    return say(w.but_not, say(count == 1 ? w.has_one_factor : w.has_factors, n, count), a);
}

std::string digitSumNot(int n, int a, const ReasonWords& w) { return say(w.but_not, say(w.digits_add_up, n, digitSumLine(n)), a); }

// "Half of 7 is 3 and a half", "Double 7 is 14".
std::string halfOf(int n, const ReasonWords& w) { return say(w.half_is, n, num(n / 2) + (n % 2 ? w.and_a_half : "")); }
std::string doubleOf(int n, const ReasonWords& w) { return say(w.double_is, n, 2 * n); }

// "7 x 8 = 56", "3 + 4 = 7", "9 - 4 = 5": a step written out.
std::string worked(int a, const char* op, int b, int result) { return num(a) + " " + op + " " + num(b) + " = " + num(result); }

// "7 - 6 = 1, not 2.", "You cannot take 6 away from 3 and get 2.".
std::string takeAwayNot(int n, int a, int b, const ReasonWords& w) {
    // Taking a from a smaller n would go below 0, so that case says it cannot be done: n = 3, a =
    // 6, b = 2 gives the cannot-take line rather than a negative step.
    if (n < a) return say(w.cannot_take_get, a, n, b);
    return say(w.but_not, worked(n, "-", a, n - a), b);
}

// The conditions a riddle's words can say, each with its test and its line. A test is false
// for a divisor of 0, so such a reading is never kept (the answer must meet it).
struct Reading {
    // Matched against the lowered riddle text; the captured numbers, in order, become a and b.
    const char* pattern;
    // Whether n meets the reading; why_not then gives the English line for an n that does not.
    bool (*holds)(int n, int a, int b);
    std::string (*why_not)(int n, int a, int b);
    bool size_phrase;  // "less than 5" after a number is an offset ("8 less than a square")
};

// A number just before the phrase makes it an offset ("9 more than 4 times 4").
bool followsANumber(std::string_view lower, std::size_t pos) {
    while (pos > 0 && lower[pos - 1] == ' ') --pos;
    // Spaces are skipped back first, so in "8 less than a square" the phrase at "less" follows the
    // 8 and is dropped as an offset.
    return pos > 0 && std::isdigit(static_cast<unsigned char>(lower[pos - 1]));
}

// After each number, (?!\d) stops the greedy \d+ from backing off a digit to escape the lookahead
// after it, so "less than 45 times" is not read as "less than 4"; that lookahead keeps "less than
// 4 times 3" from being read as n < 4. The single (\d) of the digit readings keeps "is 12" out.
// Patterns with two wordings capture the same number in two groups, of which only one matches.
const Reading kReadings[] = {
    {R"(\b(?:less|smaller|fewer) than (\d+)(?!\d)(?! (?:times|x|more|less|plus|minus))\b)",
     [](int n, int a, int) { return n < a; },
     [](int n, int a, int) { return say(english().less_than, n, a); }, true},
    {R"(\b(?:greater|bigger|larger|more) than (\d+)(?!\d)(?! (?:times|x|more|less|plus|minus))\b)",
     [](int n, int a, int) { return n > a; },
     [](int n, int a, int) { return say(english().greater_than, n, a); }, true},
    {R"(\bbetween (\d+) and (\d+)(?!\d)(?! (?:times|x|more|less|plus|minus))\b)",
     [](int n, int a, int b) { return n > a && n < b; },
     [](int n, int a, int b) { return say(english().between, n, a, b); }, true},
    {R"(\b(?:i am|that is|is) a factor of (\d+)(?!\d))",
     [](int n, int a, int) { return n >= 1 && a % n == 0; },
     [](int n, int a, int) { return notFactor(n, a, english()); }, false},
    {R"((\d+) is a factor of me\b)",
     [](int n, int a, int) { return n >= 1 && a >= 1 && n % a == 0; },
     [](int n, int a, int) { return notFactor(a, n, english()); }, false},
    {R"(\bhas (\d+) as a factor\b)",
     [](int n, int a, int) { return n >= 1 && a >= 1 && n % a == 0; },
     [](int n, int a, int) { return notFactor(a, n, english()); }, false},
    {R"(\b(?:has|have) exactly (\d+) factors\b)",
     [](int n, int a, int) { return n >= 1 && factorCount(n) == a; },
     [](int n, int a, int) { return factorCountNot(n, a, english()); }, false},
    {R"(\b(?:is|am) a multiple of (\d+)(?!\d))",
     [](int n, int a, int) { return n >= 1 && a >= 1 && n % a == 0; },
     [](int n, int a, int) { return notMultiple(n, a, english()); }, false},
    {R"(\bleaves a remainder of (\d+) when (?:it is )?divided by (\d+)(?!\d))",
     [](int n, int a, int b) { return b >= 1 && n % b == a; },
     [](int n, int a, int b) { return say(english().remainder_not, divisionLine(n, b, english()), a); }, false},
    {R"(\bdigits add up to (\d+)(?!\d))",
     [](int n, int a, int) { return digitSum(n) == a; },
     [](int n, int a, int) { return digitSumNot(n, a, english()); }, false},
    {R"(\b(?:ones|last) digit is (\d)(?!\d)(?! (?:more|less|times|bigger|smaller))\b)",
     [](int n, int a, int) { return n % 10 == a; },
     [](int n, int a, int) { return say(english().but_not, say(english().ones_digit_is, n, n % 10), a); }, false},
    {R"(\btens digit is (\d)(?!\d)(?! (?:more|less|times|bigger|smaller))\b)",
     [](int n, int a, int) { return (n / 10) % 10 == a; },
     [](int n, int a, int) { return say(english().but_not, say(english().tens_digit_is, n, (n / 10) % 10), a); }, false},
    // Statements of the easier riddles: the number is worked out from them.
    {R"(\b(?:if you double me, you get|double me and you get) (\d+)(?!\d))",
     [](int n, int a, int) { return 2 * n == a; },
     [](int n, int a, int) { return say(english().but_not, doubleOf(n, english()), a); }, false},
    {R"(\b(?:half of me is|if you cut me in half, you get|cut me in half and you get) (\d+)(?!\d))",
     [](int n, int a, int) { return n == 2 * a; },
     [](int n, int a, int) { return say(english().but_not, halfOf(n, english()), a); }, false},
    {R"(\b(?:if you multiply me by (\d+), you get|multiply me by (\d+) and you get) (\d+)(?!\d))",
     [](int n, int a, int b) { return n * a == b; },
     [](int n, int a, int b) { return say(english().but_not, worked(n, "x", a, n * a), b); }, false},
    {R"(\b(\d+) times me is (\d+)(?!\d))",
     [](int n, int a, int b) { return n * a == b; },
     [](int n, int a, int b) { return say(english().but_not, worked(a, "x", n, n * a), b); }, false},
    {R"(\b(?:if you add (\d+) to me, you get|add (\d+) to me and you get) (\d+)(?!\d))",
     [](int n, int a, int b) { return n + a == b; },
     [](int n, int a, int b) { return say(english().but_not, worked(n, "+", a, n + a), b); }, false},
    {R"(\b(?:if you take (\d+) away from me, you get|take (\d+) away from me and you get) (\d+)(?!\d))",
     [](int n, int a, int b) { return n - a == b; },
     [](int n, int a, int b) { return takeAwayNot(n, a, b, english()); }, false},
};

// The describing words of "I am a two-digit prime number" / "I am the smallest odd number".
struct Describing {
    // Each word must also appear in the alternation of the subject pattern in readRiddleConditions
    // or it is never found; it is compared to a whole word exactly.
    const char* word;
    // The two int parameters are unused; they give these tests the same shape as Reading's so both
    // feed RiddleCondition.
    bool (*holds)(int n, int, int);
    std::string (*why_not)(int n, int, int);
};

const Describing kDescribing[] = {
    {"odd", [](int n, int, int) { return n % 2 != 0; },
     [](int n, int, int) { return say(english().box_not_odd, n); }},
    {"even", [](int n, int, int) { return n % 2 == 0; },
     [](int n, int, int) { return say(english().box_not_even, n); }},
    {"prime", [](int n, int, int) { return isPrime(n); }, [](int n, int, int) { return notPrime(n, english()); }},
    {"non-prime", [](int n, int, int) { return n >= 1 && !isPrime(n); },
     [](int n, int, int) { return num(n) + " is a prime number, so it is not a non-prime number."; }},
    {"composite", [](int n, int, int) { return isComposite(n); }, [](int n, int, int) { return notComposite(n, english()); }},
    {"square", [](int n, int, int) { return isSquare(n); }, [](int n, int, int) { return notSquare(n, english()); }},
    {"cube", [](int n, int, int) { return isCube(n); }, [](int n, int, int) { return notCube(n, english()); }},
    {"one-digit", [](int n, int, int) { return n >= 1 && n <= 9; },
     [](int n, int, int) { return num(n) + " is not a one-digit counting number."; }},
    {"two-digit", [](int n, int, int) { return n >= 10 && n <= 99; },
     [](int n, int, int) {
         // Below 10 (0 included) the line says the number has one digit; 100 and above get the
         // plain line.
         return num(n) + (n < 10 ? " has one digit, so it is not a two-digit number."
                                 : " is not a two-digit number.");
     }},
    {"counting", [](int n, int, int) { return n >= 1; },
     [](int n, int, int) { return num(n) + " is not a counting number."; }},
};

std::string lowered(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string propertyWhyWrong(int n, PropertyBox property, std::string_view language) {
    // Empty when the box does fit n; otherwise the line in the given language.
    const NumberProperties p = decideProperties(n);
    const ReasonWords& w = reasonWords(language);
    switch (property) {
    case PropertyBox::Odd: return p.odd ? std::string() : say(w.box_not_odd, n);
    case PropertyBox::Even: return p.even ? std::string() : say(w.box_not_even, n);
    case PropertyBox::Prime: return p.prime ? std::string() : notPrime(n, w);
    case PropertyBox::Composite: return p.composite ? std::string() : notComposite(n, w);
    case PropertyBox::Square: return p.square ? std::string() : notSquare(n, w);
    case PropertyBox::Cube: return p.cube ? std::string() : notCube(n, w);
    }
    // A value outside the six boxes gives an empty line too.
    return {};
}

std::vector<RiddleCondition> readRiddleConditions(std::string_view text, int answer) {
    // Lowering keeps the length, so positions found in this copy are used as positions in the text
    // itself.
    const std::string lower = lowered(text);
    std::vector<RiddleCondition> found;
    auto keep = [&](RiddleCondition c) {
        // A reading the riddle's own answer does not meet is a misreading: leave it out.
        if (c.heldBy(answer)) found.push_back(std::move(c));
    };

    // "I am a/an/the smallest ... <words> number": the words between are describing words.
    static const std::regex subject(
        R"(\bi am (?:a|an|the (?:smallest|largest|biggest|first))((?: (?:odd|even|prime|non-prime|composite|square|cube|one-digit|two-digit|counting))+) numbers?\b)");
    // Group 1 is the run of describing words with its leading spaces, e.g. " odd prime" in "i am
    // the smallest odd prime number"; at is where that run starts, so odd gets position at + 1 and
    // prime at + 5.
    for (auto it = std::sregex_iterator(lower.begin(), lower.end(), subject); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::size_t at = static_cast<std::size_t>(m.position(1));
        const std::string words = m.str(1);
        std::size_t start = 0;
        while (start < words.size()) {
            while (start < words.size() && words[start] == ' ') ++start;
            std::size_t end = words.find(' ', start);
            if (end == std::string::npos) end = words.size();
            const std::string word = words.substr(start, end - start);
            // Every word the pattern lets through is one of kDescribing's, so each yields one
            // condition, with both numbers 0.
            for (const Describing& d : kDescribing) {
                if (word != d.word) continue;
                keep(RiddleCondition{at + start, word, d.holds, d.why_not, 0, 0});
            }
            start = end;
        }
    }

    // Compiled once: a std::regex takes a few milliseconds to build.
    static const std::vector<std::regex> compiled = [] {
        std::vector<std::regex> out;
        for (const Reading& r : kReadings) out.emplace_back(r.pattern);
        return out;
    }();
    for (std::size_t i = 0; i < std::size(kReadings); ++i) {
        const Reading& r = kReadings[i];
        const std::regex& re = compiled[i];
        for (auto it = std::sregex_iterator(lower.begin(), lower.end(), re); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            const auto pos = static_cast<std::size_t>(m.position(0));
            // A size phrase right after a number is an offset such as "8 less than a square", not
            // a bound, and is skipped.
            if (r.size_phrase && followsANumber(lower, pos)) continue;
            // The numbers in the order they are written; a wording left unmatched has no number.
            std::vector<int> numbers;
            // In patterns with two wordings only one of the alternative groups matches: "multiply
            // me by 3 and you get 12" leaves the first group unmatched, so numbers is {3, 12},
            // giving a = 3 and b = 12.
            for (std::size_t g = 1; g < m.size(); ++g)
                if (m[g].matched) numbers.push_back(std::stoi(m.str(g)));
            if (numbers.empty()) continue;
            const int a = numbers[0];
            // One-number readings get b = 0, which their tests ignore.
            const int b = numbers.size() > 1 ? numbers[1] : 0;
            keep(RiddleCondition{pos, m.str(0), r.holds, r.why_not, a, b});
        }
    }
    // Stable, so conditions at one position keep the order they were found in: describing words
    // first, then kReadings order. riddleConditionBroken thus reports the condition written
    // earliest.
    std::stable_sort(found.begin(), found.end(),
                     [](const RiddleCondition& x, const RiddleCondition& y) { return x.position < y.position; });
    return found;
}

std::string riddleConditionBroken(std::string_view text, int answer, int chosen) {
    // The first reading, in text order, the pick fails; empty when none is read or the pick meets
    // them all.
    for (const RiddleCondition& c : readRiddleConditions(text, answer))
        if (!c.heldBy(chosen)) return c.whyNot(chosen);
    return {};
}

std::string riddleWhyWrong(std::string_view text, int answer, int chosen) {
    std::string line = riddleConditionBroken(text, answer, chosen);
    // With no broken reading the line just states the answer, always in English.
    return line.empty() ? say(english().answer_is, answer) : line;
}

namespace {
using riddlegen::Condition;
using riddlegen::Family;
using riddlegen::Kind;

// "is not a square number": what m is not, in the words of the table.
std::string isNotFamily(int f, const ReasonWords& w) {
    // Indexes the family table; an index outside it gives an empty string instead of reading past
    // the end.
    return f >= 0 && f < static_cast<int>(std::size(w.is_not_family)) ? w.is_not_family[f] : "";
}

std::string plusOrMinus(int m, int offset) {
    // A negative offset is written as taking away: m = 17 with offset -3 gives 17 - 3 = 14.
    return offset >= 0 ? worked(m, "+", offset, m + offset) : worked(m, "-", -offset, m + offset);
}

int digitProduct(int n) {
    // One-digit numbers are their own product; 47 gives 4 x 7 = 28.
    if (n < 10) return n;
    int p = 1;
    for (int m = n; m > 0; m /= 10) p *= m % 10;
    return p;
}

// Swaps tens and ones: 52 gives 25, and 7 gives 70.
int swapped(int n) { return (n % 10) * 10 + n / 10; }

// "Double 7 is 14, then 14 + 3 = 17": the two steps done on n; empty when n cannot be halved.
std::string twoStepsDone(const Condition& c, int n, const ReasonWords& w) {
    // A negative value from twoStepsValue means n could not be halved. c.a picks the first step: 0
    // halves, 2 doubles, any other value multiplies by c.a; then c.b is added or taken away.
    const int m = riddlegen::twoStepsValue(c, n);
    if (m < 0) return {};
    const std::string first = c.a == 0 ? halfOf(n, w) : c.a == 2 ? doubleOf(n, w) : worked(n, "x", c.a, m);
    return say(w.then, first, plusOrMinus(m, c.b));
}

// "8 and 10 add up to 18, not 36.": the run that has n at the condition's place.
std::string runDone(const Condition& c, int n, const ReasonWords& w) {
    // The two run kinds keep their numbers in different fields. ConsecutiveRun: count c.a, step 1
    // for counting numbers else 2, place c.d, sum or product by c.c, target c.e.
    // NonConsecutiveRun: three members, step c.a, place c.b, always a sum, target c.c.
    const bool run = c.kind == Kind::ConsecutiveRun;
    const int count = run ? c.a : 3;
    const int step = run ? (static_cast<riddlegen::RunType>(c.b) == riddlegen::RunType::Counting ? 1 : 2) : c.a;
    const int place = run ? c.d : c.b;
    const bool sum = !run || static_cast<riddlegen::RunOp>(c.c) == riddlegen::RunOp::Sum;
    const int target = run ? c.e : c.c;
    // n sits at the given place, so the run starts place x step below it: a counting run of 3 with
    // n = 9 at place 1 starts at 8, giving 8, 9 and 10 with sum 27. A start below 0 gets
    // run_too_small.
    const int first = n - place * step;
    if (first < 0) return say(w.run_too_small, n);
    std::string members;
    // long long keeps a product of members from overflowing int.
    long long value = sum ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const int member = first + i * step;
        // Members are joined as "8, 9 and 10": commas between, and_word before the last.
        members += (i == 0 ? "" : i + 1 == count ? w.and_word : ", ") + num(member);
        value = sum ? value + member : value * member;
    }
    return say(w.but_not, say(sum ? w.run_sum : w.run_product, members, std::to_string(value)), target);
}

// "In 24 the tens digit is 2 and the ones digit is 4: 2 is not 4 times 4."
std::string digitRelationNot(const Condition& c, int n, const ReasonWords& w) {
    const auto link = static_cast<riddlegen::DigitLink>(c.a);
    // tensFirst says which digit is big, the one that should be c.b times, or c.b more than, the
    // other. For 24 under TensTimesOnes with c.b = 4, big is 2 and small is 4, so the line says 2
    // is not 4 times 4; a factor of 2 takes the not_twice wording.
    const bool tensFirst = link == riddlegen::DigitLink::TensTimesOnes || link == riddlegen::DigitLink::TensMoreThanOnes;
    const bool times = link == riddlegen::DigitLink::TensTimesOnes || link == riddlegen::DigitLink::OnesTimesTens;
    const int big = tensFirst ? n / 10 : n % 10, small = tensFirst ? n % 10 : n / 10;
    const std::string relation = !times ? say(w.not_more_than, big, c.b, small)
                                 : c.b == 2 ? say(w.not_twice, big, small)
                                            : say(w.not_times, big, c.b, small);
    return say(w.digit_places, n, n / 10, n % 10, relation);
}

// "Swap the digits of 52 and you get 25, 27 smaller, not 54 smaller."
std::string swapDigitsNot(int n, int change_wanted, const ReasonWords& w) {
    // The sign of the change picks bigger or smaller: 52 swaps to 25, a change of -27, shown as 27
    // smaller; no change is the same number.
    const auto changed = [&w](int change) {
        return change == 0 ? std::string(w.same_number) : say(change > 0 ? w.bigger : w.smaller, std::abs(change));
    };
    return say(w.but_not, say(w.swap_gives, n, swapped(n)) + ", " + changed(swapped(n) - n), changed(change_wanted));
}

// The English line from a condition's relative clause: "17 is not a factor of 36.".
std::string clauseNot(const Condition& c, int n) {
    // "that is " is 8 characters and "that has " 9: "that is a factor of 36" for 17 becomes "17 is
    // not a factor of 36."; other clauses follow "is not a number". An empty clause gives an empty
    // line, leaving doesNotFit to quote the sentence.
    const std::string clause = riddlegen::relativeClause(c);
    if (clause.rfind("that is ", 0) == 0) return num(n) + " is not " + clause.substr(8) + ".";
    if (clause.rfind("that has ", 0) == 0) return num(n) + " does not have " + clause.substr(9) + ".";
    if (!clause.empty()) return num(n) + " is not a number " + clause + ".";
    return {};
}

// When no line of its own says more: the condition's own sentence, quoted. A language whose
// riddle words are not there yet quotes the English sentence.
std::string doesNotFit(const Condition& c, int n, const ReasonWords& w) {
    // English tries the short clause line first. Other languages, and English without a clause,
    // quote the whole sentence in the language's riddle words, or English ones when riddleWordsFor
    // finds none.
    if (w.code == std::string_view("en")) {
        std::string line = clauseNot(c, n);
        if (!line.empty()) return line;
    }
    const riddlegen::RiddleWords* words = riddlegen::riddleWordsFor(w.code);
    return say(w.does_not_fit, n, riddlegen::sentence(c, words ? *words : riddlegen::englishWords()));
}

// The line for a number the condition rules out (truthOf says No), in the table's language.
std::string conditionWhyNot(const Condition& c, int n, const ReasonWords& w) {
    // Kinds that break out of the switch, and any kind not listed, fall to doesNotFit after it.
    const std::string N = num(n);
    switch (c.kind) {
    case Kind::Odd: return say(w.odd, n);
    case Kind::Even: return say(w.even, n);
    case Kind::Prime: return notPrime(n, w);
    case Kind::Composite: return notComposite(n, w);
    case Kind::NonPrime: return say(w.non_prime, n);
    case Kind::Square: return notSquare(n, w);
    case Kind::Cube: return notCube(n, w);
    case Kind::OneDigit: return say(w.one_digit, n);
    // Below 10 the number has too few digits; otherwise too many.
    case Kind::TwoDigit: return say(n < 10 ? w.two_digit_fewer : w.two_digit_more, n);
    case Kind::CountingNumber: return say(w.not_counting, n);
    case Kind::LessThan: return say(w.less_than, n, c.a);
    case Kind::GreaterThan: return say(w.greater_than, n, c.a);
    case Kind::Between: return say(w.between, n, c.a, c.b);
    case Kind::FactorOf: return notFactor(n, c.a, w);
    case Kind::HasFactor: return notFactor(c.a, n, w);
    case Kind::MultipleOf: return notMultiple(n, c.a, w);
    case Kind::Remainder: return say(w.remainder_not, divisionLine(n, c.a, w), c.b);
    case Kind::FactorCount: return factorCountNot(n, c.a, w);
    case Kind::DigitSum: return digitSumNot(n, c.a, w);
    case Kind::DigitProduct:
        if (n < 10) return say(w.one_digit_product, n, c.a);
        return say(w.but_not, say(w.digits_multiply, n, worked(n / 10, "x", n % 10, digitProduct(n))), c.a);
    case Kind::DigitDifference:
        if (n < 10) return say(w.only_one_digit, n);
        return say(w.digits_apart, n, std::abs(n / 10 - n % 10), c.a);
    case Kind::MoreThanOneOf:
        // A pick smaller than c.a cannot have c.a taken away, so that gets its own wording.
        if (n < c.a) return say(w.cannot_take, c.a, n);
        return say(w.and_is_not, worked(n, "-", c.a, n - c.a), n - c.a, isNotFamily(c.b, w));
    case Kind::LessThanOneOf: return say(w.and_is_not, worked(n, "+", c.a, n + c.a), n + c.a, isNotFamily(c.b, w));
    case Kind::DistanceFrom: return say(w.distance, n, std::abs(n - c.a), c.a, c.b);
    case Kind::SameDistance: return say(w.same_distance, n, std::abs(n - c.a), c.a, std::abs(n - c.b), c.b);
    case Kind::ConsecutiveRun:
    case Kind::NonConsecutiveRun:
        // An odd or even run cannot hold a number of the other parity, so that is said without
        // working; counting runs and NonConsecutiveRun always get the worked run.
        if (c.kind == Kind::ConsecutiveRun && static_cast<riddlegen::RunType>(c.b) != riddlegen::RunType::Counting &&
            (n % 2 == 1) != (static_cast<riddlegen::RunType>(c.b) == riddlegen::RunType::Odd))
            return say(n % 2 ? w.run_odd : w.run_even, n);
        return runDone(c, n, w);
    case Kind::ProductOfConsecutive: {
        // k ends as the largest with k x (k + 1) not above n, for n of at least 2: 25 gives k = 4,
        // so 4 x 5 = 20 and 5 x 6 = 30 sit either side. Below 2 there is no step below and so no
        // working.
        int k = 1;
        while ((k + 1) * (k + 2) <= n) ++k;
        const std::string below = n < 2 ? "" : worked(k, "x", k + 1, k * (k + 1));
        return shown(say(w.not_product_of_consecutive, n), stepsAround(below, worked(k + 1, "x", k + 2, (k + 1) * (k + 2)), w));
    }
    case Kind::SumOfConsecutiveSquares: {
        // The same climb over k x k + (k + 1) x (k + 1): 30 stops at k = 3, shown as 9 + 16 = 25
        // and 16 + 25 = 41. Below 5 no working is shown.
        int k = 1;
        while ((k + 1) * (k + 1) + (k + 2) * (k + 2) <= n) ++k;
        const int low = k * k, mid = (k + 1) * (k + 1), high = (k + 2) * (k + 2);
        const std::string below = n < 5 ? "" : worked(low, "+", mid, low + mid);
        return shown(say(w.not_sum_of_consecutive_squares, n), stepsAround(below, worked(mid, "+", high, mid + high), w));
    }
    case Kind::SquareOfPrime: {
        // A non-square fails on being square; a square fails because its root is not prime, as 36
        // = 6 x 6.
        if (!isSquare(n)) return notSquare(n, w);
        const int r = rootBelow(n, 2);
        return say(w.and_is_not, N + " = " + num(r) + " x " + num(r), r, isNotFamily(int(Family::PrimeNumber), w));
    }
    case Kind::ProductOfTwoPrimes: {
        // 0 to 3 and primes get no worked line here and fall to doesNotFit after the switch. A
        // square of a prime such as 49 takes the same_two_primes wording; other numbers split at
        // their smallest factor, so 12 = 2 x 6.
        if (n < 4 || isPrime(n)) break;
        const int d = smallestFactorAbove1(n);
        if (d * d == n) return say(w.same_two_primes, n, d);
        return say(w.and_is_not, N + " = " + num(d) + " x " + num(n / d), n / d, isNotFamily(int(Family::PrimeNumber), w));
    }
    case Kind::SumOfThreeConsecutive:
        // Three consecutive numbers add up to three times the middle one, so a number not
        // divisible by 3 is shown with its division by 3; multiples of 3 fall to doesNotFit.
        if (n % 3 != 0) return say(w.not_sum_of_three, divisionLine(n, 3, w), n);
        break;
    case Kind::HalfIs: {
        // An odd number has no whole half. Otherwise c.a says what the half should be: 0 odd, 1
        // even, any other value prime.
        if (n % 2 != 0) return say(w.half_not_whole, n);
        const std::string is_not = c.a == 0 ? w.is_not_odd : c.a == 1 ? w.is_not_even : isNotFamily(int(Family::PrimeNumber), w);
        return say(w.and_is_not, halfOf(n, w), n / 2, is_not);
    }
    case Kind::TensDigit:
        if (n < 10) return say(w.no_tens_digit, n);
        return say(w.but_not, say(w.tens_digit_is, n, (n / 10) % 10), c.a);
    case Kind::OnesDigit: return say(w.but_not, say(w.ones_digit_is, n, n % 10), c.a);
    case Kind::SameBothWays: return say(w.reads_back, n, swapped(n));
    case Kind::DigitRelation:
    case Kind::SwapDigits:
    case Kind::SwapGivesOneOf:
    case Kind::DigitsAlike:
        if (n < 10) return say(w.only_one_digit, n);
        if (c.kind == Kind::DigitRelation) return digitRelationNot(c, n, w);
        if (c.kind == Kind::SwapDigits) return swapDigitsNot(n, c.a, w);
        if (c.kind == Kind::SwapGivesOneOf) return say(w.and_is_not, say(w.swap_gives, n, swapped(n)), swapped(n), isNotFamily(c.a, w));
        // c.a of 0 asks for two odd digits, any other value two even ones.
        return say(c.a == 0 ? w.not_both_odd : w.not_both_even, n, n / 10, n % 10);
    case Kind::DigitSumIsOneOf:
        return say(w.and_is_not, say(w.digits_add_up, n, digitSumLine(n)), digitSum(n), isNotFamily(c.a, w));
    case Kind::TimesDigitSum:
        // For c.a = 3 and n = 24 the digits add up to 6 and 3 x 6 = 18, not 24.
        return say(w.and_not, say(w.digits_add_up, n, digitSum(n)), worked(c.a, "x", digitSum(n), c.a * digitSum(n)), n);
    case Kind::TwoSteps:
    case Kind::TwoStepsGive: {
        const std::string done = twoStepsDone(c, n, w);
        // Reached when n cannot be halved. TwoStepsGive then sets the result against c.c; TwoSteps
        // says the result is not of family c.c.
        if (done.empty()) return say(w.cannot_halve, n);
        if (c.kind == Kind::TwoStepsGive) return say(w.but_not, done, c.c);
        return say(w.and_is_not, done, riddlegen::twoStepsValue(c, n) + c.b, isNotFamily(c.c, w));
    }
    // Statements fix the number: work it out.
    case Kind::SumOf: return say(w.but_not, worked(c.a, "+", c.b, c.a + c.b), n);
    case Kind::DifferenceOf: return say(w.but_not, worked(c.a, "-", c.b, c.a - c.b), n);
    // The multiplier c.b is written first.
    case Kind::ProductOf: return say(w.but_not, worked(c.b, "x", c.a, c.a * c.b), n);
    // The number is the remainder of c.a divided by c.b.
    case Kind::RemainderOf: return say(w.remainder_not, divisionLine(c.a, c.b, w), n);
    case Kind::AddGives: return say(w.but_not, worked(n, "+", c.a, n + c.a), c.b);
    case Kind::TakeAwayGives: return takeAwayNot(n, c.a, c.b, w);
    case Kind::MultiplyGives: return say(w.but_not, worked(n, "x", c.a, n * c.a), c.b);
    case Kind::SquareOf: return say(w.but_not, worked(c.a, "x", c.a, c.a * c.a), n);
    case Kind::CubeOf: return say(w.but_not, cubes(c.a), n);
    // c.c x c.b first, then the offset c.a added or taken away.
    case Kind::OffsetFromProduct: return say(w.and_not, worked(c.c, "x", c.b, c.b * c.c), plusOrMinus(c.b * c.c, c.a), n);
    case Kind::OffsetFromPower: {
        // c.c of 2 means the square of c.b, any other value its cube; then the offset c.a.
        const int p = c.c == 2 ? c.b * c.b : c.b * c.b * c.b;
        return say(w.and_not, c.c == 2 ? squares(c.b) : cubes(c.b), plusOrMinus(p, c.a), n);
    }
    case Kind::HalfOfMe: return say(w.but_not, halfOf(n, w), c.a);
    case Kind::DoubleOfMe: return say(w.but_not, doubleOf(n, w), c.a);
    case Kind::PlaceValue:
        return say(w.but_not,
                   say(w.place_value, c.a, c.a == 1 ? w.ten : w.tens, c.b, c.b == 1 ? w.one : w.ones, 10 * c.a + c.b), n);
    default: break;
    }
    return doesNotFit(c, n, w);
}

bool meetsAll(const riddlegen::RiddleConditions& riddle, int n) {
    // True when normalReading accepts n under every condition; an empty list gives true.
    return std::all_of(riddle.conditions.begin(), riddle.conditions.end(),
                       [n](const Condition& c) { return riddlegen::normalReading(c, n); });
}
} // namespace

std::string riddleConditionsWhyNot(const riddlegen::RiddleConditions& riddle, int answer, int chosen) {
    // The lines speak of whole numbers a player can give; the arithmetic stays far from overflow.
    if (chosen == answer || chosen < 0 || chosen > 999) return {};
    const ReasonWords& w = reasonWords(riddle.language);
    // The first condition, in the riddle's order, that surely rules the pick out; one a child
    // might read either way (is 0 even?) is not held against it.
    for (const Condition& c : riddle.conditions) {
        // Only Truth::No counts; any other result passes the pick on to the next condition.
        if (riddlegen::truthOf(c, chosen) == riddlegen::Truth::No) return conditionWhyNot(c, chosen, w);
    }
    // Past the loop no condition surely rules the pick out; unless both the pick and the answer
    // meet every condition, nothing more is said.
    if (!meetsAll(riddle, chosen) || !meetsAll(riddle, answer)) return {};
    // Both fit, so the frame decides: under Smallest, answer 3 and pick 5 give the fits_smaller
    // line with 5 and 3.
    if (riddle.frame == riddlegen::Frame::Smallest && answer < chosen) return say(w.fits_smaller, chosen, answer);
    if (riddle.frame == riddlegen::Frame::Largest && answer > chosen) return say(w.fits_larger, chosen, answer);
    // Other frames, and picks on the answer's own side of the frame, get no line.
    return {};
}

std::string riddleConditionBroken(const riddlegen::RiddleConditions* conditions, std::string_view text, int answer,
                                  int chosen) {
    // A null pointer goes straight to reading the text.
    if (conditions) {
        std::string line = riddleConditionsWhyNot(*conditions, answer, chosen);
        // The words are read for English riddles only.
        if (!line.empty() || conditions->language != "en") return line;
    }
    // Reached without conditions, or for an English riddle whose conditions gave no line.
    return riddleConditionBroken(text, answer, chosen);
}

std::string riddleWhyWrong(const riddlegen::RiddleConditions* conditions, std::string_view text, int answer, int chosen) {
    std::string line = riddleConditionBroken(conditions, text, answer, chosen);
    if (!line.empty()) return line;
    // Without conditions the answer line is in English; otherwise in the riddle's language.
    return say(reasonWords(conditions ? conditions->language : "en").answer_is, answer);
}

} // namespace zentaro
