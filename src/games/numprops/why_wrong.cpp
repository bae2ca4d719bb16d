#include "games/numprops/why_wrong.h"

#include "games/numprops/number_properties.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace zentaro {

namespace {

std::string num(int n) { return std::to_string(n); }

int smallestFactorAbove1(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return d;
    return n;
}

// The same tests the riddles' conditions use.
using riddlegen::factorCount;
using riddlegen::isPrime;

bool isComposite(int n) { return n >= 4 && !isPrime(n); }

int rootBelow(int n, int power) {
    int r = 0;
    auto p = [power](int x) { return power == 2 ? x * x : x * x * x; };
    while (p(r + 1) <= n) ++r;
    return r;
}

bool isSquare(int n) { return n >= 1 && rootBelow(n, 2) * rootBelow(n, 2) == n; }
bool isCube(int n) {
    const int r = rootBelow(n, 3);
    return n >= 1 && r * r * r == n;
}

std::string squares(int r) { return num(r) + " x " + num(r) + " = " + num(r * r); }
std::string cubes(int r) { return num(r) + " x " + num(r) + " x " + num(r) + " = " + num(r * r * r); }

std::string notPrime(int n) {
    if (n < 2) return num(n) + " is not a prime number: it does not have exactly two factors.";
    const int d = smallestFactorAbove1(n);
    return num(n) + " = " + num(d) + " x " + num(n / d) + ", so " + num(n) + " is not a prime number.";
}

std::string notComposite(int n) {
    if (n < 2) return num(n) + " is not a composite number: it does not have more than two factors.";
    return num(n) + " has only two factors, 1 and " + num(n) + ", so it is not a composite number.";
}

std::string notSquare(int n) {
    const int r = rootBelow(n, 2);
    if (r == 0) return num(n) + " is not a square number.";
    return num(n) + " is not a square number: " + squares(r) + " and " + squares(r + 1) + ".";
}

std::string notCube(int n) {
    const int r = rootBelow(n, 3);
    if (r == 0) return num(n) + " is not a cube number.";
    return num(n) + " is not a cube number: " + cubes(r) + " and " + cubes(r + 1) + ".";
}

std::string divisionLine(int n, int d) {
    return num(n) + " / " + num(d) + " = " + num(n / d) + " with a remainder of " + num(n % d);
}

int digitSum(int n) {
    int s = 0;
    for (int m = n; m > 0; m /= 10) s += m % 10;
    return s;
}

std::string digitSumLine(int n) {
    if (n < 10) return num(n);
    std::string line;
    std::string digits = num(n);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i) line += " + ";
        line += digits[i];
    }
    return line + " = " + num(digitSum(n));
}

// The conditions a riddle's words can say, each with its test and its line. A test is false
// for a divisor of 0, so such a reading is never kept (the answer must meet it).
struct Reading {
    const char* pattern;
    bool (*holds)(int n, int a, int b);
    std::string (*why_not)(int n, int a, int b);
    bool size_phrase;  // "less than 5" after a number is an offset ("8 less than a square")
};

// A number just before the phrase makes it an offset ("9 more than 4 times 4").
bool followsANumber(std::string_view lower, std::size_t pos) {
    while (pos > 0 && lower[pos - 1] == ' ') --pos;
    return pos > 0 && std::isdigit(static_cast<unsigned char>(lower[pos - 1]));
}

const Reading kReadings[] = {
    {R"(\b(?:less|smaller|fewer) than (\d+)(?!\d)(?! (?:times|x|more|less|plus|minus))\b)",
     [](int n, int a, int) { return n < a; },
     [](int n, int a, int) { return num(n) + " is not less than " + num(a) + "."; }, true},
    {R"(\b(?:greater|bigger|larger|more) than (\d+)(?!\d)(?! (?:times|x|more|less|plus|minus))\b)",
     [](int n, int a, int) { return n > a; },
     [](int n, int a, int) { return num(n) + " is not greater than " + num(a) + "."; }, true},
    {R"(\bbetween (\d+) and (\d+)(?!\d)(?! (?:times|x|more|less|plus|minus))\b)",
     [](int n, int a, int b) { return n > a && n < b; },
     [](int n, int a, int b) { return num(n) + " is not between " + num(a) + " and " + num(b) + "."; }, true},
    {R"(\b(?:i am|that is|is) a factor of (\d+)(?!\d))",
     [](int n, int a, int) { return n >= 1 && a % n == 0; },
     [](int n, int a, int) {
         if (n < 1) return num(n) + " is not a factor of " + num(a) + ".";
         return num(n) + " is not a factor of " + num(a) + ": " + divisionLine(a, n) + ".";
     }, false},
    {R"((\d+) is a factor of me\b)",
     [](int n, int a, int) { return n >= 1 && a >= 1 && n % a == 0; },
     [](int n, int a, int) { return num(a) + " is not a factor of " + num(n) + ": " + divisionLine(n, a) + "."; },
     false},
    {R"(\bhas (\d+) as a factor\b)",
     [](int n, int a, int) { return n >= 1 && a >= 1 && n % a == 0; },
     [](int n, int a, int) { return num(a) + " is not a factor of " + num(n) + ": " + divisionLine(n, a) + "."; },
     false},
    {R"(\b(?:has|have) exactly (\d+) factors\b)",
     [](int n, int a, int) { return n >= 1 && factorCount(n) == a; },
     [](int n, int a, int) {
         return num(n) + " has " + num(factorCount(n)) + (factorCount(n) == 1 ? " factor" : " factors") + ", not " +
                num(a) + ".";
     }, false},
    {R"(\b(?:is|am) a multiple of (\d+)(?!\d))",
     [](int n, int a, int) { return n >= 1 && a >= 1 && n % a == 0; },
     [](int n, int a, int) { return num(n) + " is not a multiple of " + num(a) + ": " + divisionLine(n, a) + "."; },
     false},
    {R"(\bleaves a remainder of (\d+) when (?:it is )?divided by (\d+)(?!\d))",
     [](int n, int a, int b) { return b >= 1 && n % b == a; },
     [](int n, int a, int b) { return divisionLine(n, b) + ", not " + num(a) + "."; }, false},
    {R"(\bdigits add up to (\d+)(?!\d))",
     [](int n, int a, int) { return digitSum(n) == a; },
     [](int n, int a, int) { return "The digits of " + num(n) + " add up to " + digitSumLine(n) + ", not " + num(a) + "."; },
     false},
    {R"(\b(?:ones|last) digit is (\d)(?!\d)(?! (?:more|less|times|bigger|smaller))\b)",
     [](int n, int a, int) { return n % 10 == a; },
     [](int n, int a, int) { return "The ones digit of " + num(n) + " is " + num(n % 10) + ", not " + num(a) + "."; },
     false},
    {R"(\btens digit is (\d)(?!\d)(?! (?:more|less|times|bigger|smaller))\b)",
     [](int n, int a, int) { return (n / 10) % 10 == a; },
     [](int n, int a, int) {
         return "The tens digit of " + num(n) + " is " + num((n / 10) % 10) + ", not " + num(a) + ".";
     }, false},
    // Statements of the easier riddles: the number is worked out from them.
    {R"(\b(?:if you double me, you get|double me and you get) (\d+)(?!\d))",
     [](int n, int a, int) { return 2 * n == a; },
     [](int n, int a, int) { return "Double " + num(n) + " is " + num(2 * n) + ", not " + num(a) + "."; }, false},
    {R"(\b(?:half of me is|if you cut me in half, you get|cut me in half and you get) (\d+)(?!\d))",
     [](int n, int a, int) { return n == 2 * a; },
     [](int n, int a, int) {
         return "Half of " + num(n) + " is " + num(n / 2) + (n % 2 ? " and a half" : "") + ", not " + num(a) + ".";
     }, false},
    {R"(\b(?:if you multiply me by (\d+), you get|multiply me by (\d+) and you get) (\d+)(?!\d))",
     [](int n, int a, int b) { return n * a == b; },
     [](int n, int a, int b) { return num(n) + " x " + num(a) + " = " + num(n * a) + ", not " + num(b) + "."; }, false},
    {R"(\b(\d+) times me is (\d+)(?!\d))",
     [](int n, int a, int b) { return n * a == b; },
     [](int n, int a, int b) { return num(a) + " x " + num(n) + " = " + num(n * a) + ", not " + num(b) + "."; }, false},
    {R"(\b(?:if you add (\d+) to me, you get|add (\d+) to me and you get) (\d+)(?!\d))",
     [](int n, int a, int b) { return n + a == b; },
     [](int n, int a, int b) { return num(n) + " + " + num(a) + " = " + num(n + a) + ", not " + num(b) + "."; }, false},
    {R"(\b(?:if you take (\d+) away from me, you get|take (\d+) away from me and you get) (\d+)(?!\d))",
     [](int n, int a, int b) { return n - a == b; },
     [](int n, int a, int b) {
         if (n < a) return "You cannot take " + num(a) + " away from " + num(n) + " and get " + num(b) + ".";
         return num(n) + " - " + num(a) + " = " + num(n - a) + ", not " + num(b) + ".";
     }, false},
};

// The describing words of "I am a two-digit prime number" / "I am the smallest odd number".
struct Describing {
    const char* word;
    bool (*holds)(int n, int, int);
    std::string (*why_not)(int n, int, int);
};

const Describing kDescribing[] = {
    {"odd", [](int n, int, int) { return n % 2 != 0; },
     [](int n, int, int) { return num(n) + " is even, so it is not odd."; }},
    {"even", [](int n, int, int) { return n % 2 == 0; },
     [](int n, int, int) { return num(n) + " is odd, so it is not even."; }},
    {"prime", [](int n, int, int) { return isPrime(n); }, [](int n, int, int) { return notPrime(n); }},
    {"non-prime", [](int n, int, int) { return n >= 1 && !isPrime(n); },
     [](int n, int, int) { return num(n) + " is a prime number, so it is not a non-prime number."; }},
    {"composite", [](int n, int, int) { return isComposite(n); }, [](int n, int, int) { return notComposite(n); }},
    {"square", [](int n, int, int) { return isSquare(n); }, [](int n, int, int) { return notSquare(n); }},
    {"cube", [](int n, int, int) { return isCube(n); }, [](int n, int, int) { return notCube(n); }},
    {"one-digit", [](int n, int, int) { return n >= 1 && n <= 9; },
     [](int n, int, int) { return num(n) + " is not a one-digit counting number."; }},
    {"two-digit", [](int n, int, int) { return n >= 10 && n <= 99; },
     [](int n, int, int) {
         return num(n) + (n < 10 ? " has one digit, so it is not a two-digit number."
                                 : " is not a two-digit number.");
     }},
    {"counting", [](int n, int, int) { return n >= 1; },
     [](int n, int, int) { return num(n) + " is not a counting number."; }},
};

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string propertyWhyWrong(int n, PropertyBox property) {
    const NumberProperties p = decideProperties(n);
    switch (property) {
    case PropertyBox::Odd: return p.odd ? std::string() : num(n) + " is even, so it is not odd.";
    case PropertyBox::Even: return p.even ? std::string() : num(n) + " is odd, so it is not even.";
    case PropertyBox::Prime: return p.prime ? std::string() : notPrime(n);
    case PropertyBox::Composite: return p.composite ? std::string() : notComposite(n);
    case PropertyBox::Square: return p.square ? std::string() : notSquare(n);
    case PropertyBox::Cube: return p.cube ? std::string() : notCube(n);
    }
    return {};
}

std::vector<RiddleCondition> readRiddleConditions(std::string_view text, int answer) {
    const std::string lower = lowered(text);
    std::vector<RiddleCondition> found;
    auto keep = [&](RiddleCondition c) {
        // A reading the riddle's own answer does not meet is a misreading: leave it out.
        if (c.heldBy(answer)) found.push_back(std::move(c));
    };

    // "I am a/an/the smallest ... <words> number": the words between are describing words.
    static const std::regex subject(
        R"(\bi am (?:a|an|the (?:smallest|largest|biggest|first))((?: (?:odd|even|prime|non-prime|composite|square|cube|one-digit|two-digit|counting))+) numbers?\b)");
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
            if (r.size_phrase && followsANumber(lower, pos)) continue;
            // The numbers in the order they are written; a wording left unmatched has no number.
            std::vector<int> numbers;
            for (std::size_t g = 1; g < m.size(); ++g)
                if (m[g].matched) numbers.push_back(std::stoi(m.str(g)));
            if (numbers.empty()) continue;
            const int a = numbers[0];
            const int b = numbers.size() > 1 ? numbers[1] : 0;
            keep(RiddleCondition{pos, m.str(0), r.holds, r.why_not, a, b});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const RiddleCondition& x, const RiddleCondition& y) { return x.position < y.position; });
    return found;
}

std::string riddleConditionBroken(std::string_view text, int answer, int chosen) {
    for (const RiddleCondition& c : readRiddleConditions(text, answer))
        if (!c.heldBy(chosen)) return c.whyNot(chosen);
    return {};
}

std::string riddleWhyWrong(std::string_view text, int answer, int chosen) {
    std::string line = riddleConditionBroken(text, answer, chosen);
    return line.empty() ? "The answer is " + num(answer) + "." : line;
}

namespace {
using riddlegen::Condition;
using riddlegen::Family;
using riddlegen::Kind;

std::string family(int f) { return riddlegen::familyPhrase(static_cast<Family>(f)); }

// "7 x 8 = 56", "3 + 4 = 7", "9 - 4 = 5": a step written out.
std::string worked(int a, const char* op, int b, int result) { return num(a) + " " + op + " " + num(b) + " = " + num(result); }

std::string plusOrMinus(int m, int offset) {
    return offset >= 0 ? worked(m, "+", offset, m + offset) : worked(m, "-", -offset, m + offset);
}

int digitProduct(int n) {
    if (n < 10) return n;
    int p = 1;
    for (int m = n; m > 0; m /= 10) p *= m % 10;
    return p;
}

int swapped(int n) { return (n % 10) * 10 + n / 10; }

// "Double 7 is 14, then 14 + 3 = 17": the two steps done on n; empty when n cannot be halved.
std::string twoStepsDone(const Condition& c, int n, bool german = false) {
    const int m = riddlegen::twoStepsValue(c, n);
    if (m < 0) return {};
    const std::string first = c.a == 0   ? (german ? "Die Hälfte von " : "Half of ") + num(n) + (german ? " ist " : " is ") + num(m)
                              : c.a == 2 ? (german ? "Das Doppelte von " : "Double ") + num(n) + (german ? " ist " : " is ") + num(m)
                                         : worked(n, "x", c.a, m);
    return first + (german ? ", dann " : ", then ") + plusOrMinus(m, c.b);
}

// "8 and 10 add up to 18": the run that has n at the condition's place.
// The words of the line, in the riddle's language.
struct RunWords {
    const char* too_small; // after n: " is too small for that place in the numbers."
    const char* and_word;
    const char* add_up;
    const char* multiply;
    const char* not_word;
};
constexpr RunWords kRunEnglish{" is too small for that place in the numbers.", " and ", " add up to ", " multiply to ", ", not "};
constexpr RunWords kRunGerman{" ist für diesen Platz zu klein.", " und ", " ergeben zusammen ", " ergeben malgenommen ", ", nicht "};

std::string runDone(const Condition& c, int n, const RunWords& words = kRunEnglish) {
    const bool run = c.kind == Kind::ConsecutiveRun;
    const int count = run ? c.a : 3;
    const int step = run ? (static_cast<riddlegen::RunType>(c.b) == riddlegen::RunType::Counting ? 1 : 2) : c.a;
    const int place = run ? c.d : c.b;
    const bool sum = !run || static_cast<riddlegen::RunOp>(c.c) == riddlegen::RunOp::Sum;
    const int target = run ? c.e : c.c;
    const int first = n - place * step;
    if (first < 0) return num(n) + words.too_small;
    std::string line;
    long long value = sum ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const int member = first + i * step;
        line += (i == 0 ? "" : i + 1 == count ? words.and_word : ", ") + num(member);
        value = sum ? value + member : value * member;
    }
    return line + (sum ? words.add_up : words.multiply) + std::to_string(value) + words.not_word + num(target) + ".";
}

// A condition's words made into a line about n when no line of its own says more.
std::string doesNotFit(const Condition& c, int n) {
    const std::string clause = riddlegen::relativeClause(c);
    if (clause.rfind("that is ", 0) == 0) return num(n) + " is not " + clause.substr(8) + ".";
    if (clause.rfind("that has ", 0) == 0) return num(n) + " does not have " + clause.substr(9) + ".";
    if (!clause.empty()) return num(n) + " is not a number " + clause + ".";
    return num(n) + " does not fit: \"" + riddlegen::sentence(c) + "\"";
}

// The line for a number the condition rules out (truthOf says No).
std::string conditionWhyNot(const Condition& c, int n) {
    const std::string N = num(n), A = num(c.a), B = num(c.b);
    switch (c.kind) {
    case Kind::Odd: return N + " is even, and the number is odd.";
    case Kind::Even: return N + " is odd, and the number is even.";
    case Kind::Prime: return notPrime(n);
    case Kind::Composite: return notComposite(n);
    case Kind::NonPrime: return N + " is a prime number, and the number is not.";
    case Kind::Square: return notSquare(n);
    case Kind::Cube: return notCube(n);
    case Kind::OneDigit: return N + " has more than one digit, and the number has one.";
    case Kind::TwoDigit:
        return N + (n < 10 ? " has one digit, and the number has two." : " has more than two digits, and the number has two.");
    case Kind::CountingNumber: return N + " is not a counting number.";
    case Kind::LessThan: return N + " is not less than " + A + ".";
    case Kind::GreaterThan: return N + " is not greater than " + A + ".";
    case Kind::Between: return N + " is not between " + A + " and " + B + ".";
    case Kind::FactorOf:
        if (n < 1) return N + " is not a factor of " + A + ".";
        return N + " is not a factor of " + A + ": " + divisionLine(c.a, n) + ".";
    case Kind::HasFactor: return A + " is not a factor of " + N + ": " + divisionLine(n, c.a) + ".";
    case Kind::MultipleOf: return N + " is not a multiple of " + A + ": " + divisionLine(n, c.a) + ".";
    case Kind::Remainder: return divisionLine(n, c.a) + ", not " + B + ".";
    case Kind::FactorCount: {
        const int count = factorCount(n);
        return N + " has " + num(count) + (count == 1 ? " factor" : " factors") + ", not " + A + ".";
    }
    case Kind::DigitSum: return "The digits of " + N + " add up to " + digitSumLine(n) + ", not " + A + ".";
    case Kind::DigitProduct:
        if (n < 10) return N + " has one digit, " + N + ", not " + A + ".";
        return "The digits of " + N + " multiply to " + worked(n / 10, "x", n % 10, digitProduct(n)) + ", not " + A + ".";
    case Kind::DigitDifference:
        if (n < 10) return N + " has only one digit.";
        return "The digits of " + N + " are " + num(std::abs(n / 10 - n % 10)) + " apart, not " + A + ".";
    case Kind::MoreThanOneOf:
        if (n < c.a) return "You cannot take " + A + " away from " + N + ".";
        return worked(n, "-", c.a, n - c.a) + ", and " + num(n - c.a) + " is not " + family(c.b) + ".";
    case Kind::LessThanOneOf: return worked(n, "+", c.a, n + c.a) + ", and " + num(n + c.a) + " is not " + family(c.b) + ".";
    case Kind::DistanceFrom: return N + " is " + num(std::abs(n - c.a)) + " away from " + A + ", not " + B + ".";
    case Kind::SameDistance:
        return N + " is " + num(std::abs(n - c.a)) + " away from " + A + " but " + num(std::abs(n - c.b)) + " away from " + B + ".";
    case Kind::ConsecutiveRun:
    case Kind::NonConsecutiveRun:
        if (c.kind == Kind::ConsecutiveRun && static_cast<riddlegen::RunType>(c.b) != riddlegen::RunType::Counting &&
            (n % 2 == 1) != (static_cast<riddlegen::RunType>(c.b) == riddlegen::RunType::Odd))
            return N + (n % 2 ? " is odd, and the numbers are even." : " is even, and the numbers are odd.");
        return runDone(c, n);
    case Kind::ProductOfConsecutive: {
        int k = 1;
        while ((k + 1) * (k + 2) <= n) ++k;
        if (n < 2) return N + " is not the product of two consecutive numbers.";
        return N + " is not the product of two consecutive numbers: " + worked(k, "x", k + 1, k * (k + 1)) + " and " +
               worked(k + 1, "x", k + 2, (k + 1) * (k + 2)) + ".";
    }
    case Kind::SumOfConsecutiveSquares: {
        int k = 1;
        while ((k + 1) * (k + 1) + (k + 2) * (k + 2) <= n) ++k;
        if (n < 5) return N + " is not the sum of two consecutive square numbers.";
        return N + " is not the sum of two consecutive square numbers: " + worked(k * k, "+", (k + 1) * (k + 1), k * k + (k + 1) * (k + 1)) +
               " and " + worked((k + 1) * (k + 1), "+", (k + 2) * (k + 2), (k + 1) * (k + 1) + (k + 2) * (k + 2)) + ".";
    }
    case Kind::SquareOfPrime:
        if (!isSquare(n)) return notSquare(n);
        return N + " = " + num(rootBelow(n, 2)) + " x " + num(rootBelow(n, 2)) + ", and " + num(rootBelow(n, 2)) + " is not a prime number.";
    case Kind::ProductOfTwoPrimes: {
        if (n < 4 || isPrime(n)) break;
        const int d = smallestFactorAbove1(n);
        if (d * d == n) return N + " = " + num(d) + " x " + num(d) + ": the two prime numbers are not different.";
        return N + " = " + num(d) + " x " + num(n / d) + ", and " + num(n / d) + " is not a prime number.";
    }
    case Kind::SumOfThreeConsecutive:
        if (n % 3 != 0) return divisionLine(n, 3) + ", so " + N + " is not the sum of three consecutive numbers.";
        break;
    case Kind::HalfIs:
        if (n % 2 != 0) return N + " is odd, so its half is not a whole number.";
        return "Half of " + N + " is " + num(n / 2) + ", and " + num(n / 2) + " is not " +
               (c.a == 0 ? "odd." : c.a == 1 ? "even." : "a prime number.");
    case Kind::TensDigit:
        if (n < 10) return N + " has no tens digit.";
        return "The tens digit of " + N + " is " + num((n / 10) % 10) + ", not " + A + ".";
    case Kind::OnesDigit: return "The ones digit of " + N + " is " + num(n % 10) + ", not " + A + ".";
    case Kind::DigitRelation:
        if (n < 10) return N + " has only one digit.";
        {
            const auto link = static_cast<riddlegen::DigitLink>(c.a);
            const bool tensFirst = link == riddlegen::DigitLink::TensTimesOnes || link == riddlegen::DigitLink::TensMoreThanOnes;
            const bool times = link == riddlegen::DigitLink::TensTimesOnes || link == riddlegen::DigitLink::OnesTimesTens;
            const int big = tensFirst ? n / 10 : n % 10, small = tensFirst ? n % 10 : n / 10;
            return "In " + N + " the tens digit is " + num(n / 10) + " and the ones digit is " + num(n % 10) + ": " + num(big) +
                   " is not " + (times ? (c.b == 2 ? "twice " : B + " times ") : B + " more than ") + num(small) + ".";
        }
    case Kind::SameBothWays: return N + " reads " + num(swapped(n)) + " the other way.";
    case Kind::SwapDigits:
    case Kind::SwapGivesOneOf:
    case Kind::DigitsAlike:
        if (n < 10) return N + " has only one digit.";
        if (c.kind == Kind::SwapGivesOneOf)
            return "Swap the digits of " + N + " and you get " + num(swapped(n)) + ", and " + num(swapped(n)) + " is not " + family(c.a) + ".";
        if (c.kind == Kind::SwapDigits) {
            const int change = swapped(n) - n;
            return "Swap the digits of " + N + " and you get " + num(swapped(n)) +
                   (change == 0 ? ", the same number" : change > 0 ? ", " + num(change) + " bigger" : ", " + num(-change) + " smaller") +
                   ", not " + num(std::abs(c.a)) + (c.a > 0 ? " bigger." : " smaller.");
        }
        return "The digits of " + N + " are " + num(n / 10) + " and " + num(n % 10) + ": not both " + (c.a == 0 ? "odd." : "even.");
    case Kind::DigitSumIsOneOf: {
        const int sum = digitSum(n);
        return "The digits of " + N + " add up to " + digitSumLine(n) + ", and " + num(sum) + " is not " + family(c.a) + ".";
    }
    case Kind::TimesDigitSum:
        return "The digits of " + N + " add up to " + num(digitSum(n)) + ", and " + worked(c.a, "x", digitSum(n), c.a * digitSum(n)) +
               ", not " + N + ".";
    case Kind::TwoSteps: {
        const std::string done = twoStepsDone(c, n);
        if (done.empty()) return N + " is odd, so it cannot be halved.";
        return done + ", and " + num(riddlegen::twoStepsValue(c, n) + c.b) + " is not " + family(c.c) + ".";
    }
    case Kind::TwoStepsGive: {
        const std::string done = twoStepsDone(c, n);
        if (done.empty()) return N + " is odd, so it cannot be halved.";
        return done + ", not " + num(c.c) + ".";
    }
    // Statements fix the number: work it out.
    case Kind::SumOf: return worked(c.a, "+", c.b, c.a + c.b) + ", not " + N + ".";
    case Kind::DifferenceOf: return worked(c.a, "-", c.b, c.a - c.b) + ", not " + N + ".";
    case Kind::ProductOf: return worked(c.b, "x", c.a, c.a * c.b) + ", not " + N + ".";
    case Kind::RemainderOf: return divisionLine(c.a, c.b) + ", not " + N + ".";
    case Kind::AddGives: return worked(n, "+", c.a, n + c.a) + ", not " + B + ".";
    case Kind::TakeAwayGives:
        if (n < c.a) return "You cannot take " + A + " away from " + N + " and get " + B + ".";
        return worked(n, "-", c.a, n - c.a) + ", not " + B + ".";
    case Kind::MultiplyGives: return worked(n, "x", c.a, n * c.a) + ", not " + B + ".";
    case Kind::SquareOf: return worked(c.a, "x", c.a, c.a * c.a) + ", not " + N + ".";
    case Kind::CubeOf: return A + " x " + A + " x " + A + " = " + num(c.a * c.a * c.a) + ", not " + N + ".";
    case Kind::OffsetFromProduct:
        return worked(c.c, "x", c.b, c.b * c.c) + ", and " + plusOrMinus(c.b * c.c, c.a) + ", not " + N + ".";
    case Kind::OffsetFromPower: {
        const int p = c.c == 2 ? c.b * c.b : c.b * c.b * c.b;
        const std::string power = c.c == 2 ? worked(c.b, "x", c.b, p) : B + " x " + B + " x " + B + " = " + num(p);
        return power + ", and " + plusOrMinus(p, c.a) + ", not " + N + ".";
    }
    case Kind::HalfOfMe: return "Half of " + N + " is " + num(n / 2) + (n % 2 ? " and a half" : "") + ", not " + A + ".";
    case Kind::DoubleOfMe: return "Double " + N + " is " + num(2 * n) + ", not " + A + ".";
    case Kind::PlaceValue:
        return A + (c.a == 1 ? " ten and " : " tens and ") + B + (c.b == 1 ? " one make " : " ones make ") +
               num(10 * c.a + c.b) + ", not " + N + ".";
    default: break;
    }
    return doesNotFit(c, n);
}

// The same lines in German, for riddles read in German.
std::string divisionLineDe(int n, int d) { return num(n) + " : " + num(d) + " = " + num(n / d) + " Rest " + num(n % d); }

std::string familyDe(int f) {
    switch (static_cast<Family>(f)) {
    case Family::SquareNumber: return "eine Quadratzahl";
    case Family::CubeNumber: return "eine Kubikzahl";
    case Family::PrimeNumber: return "eine Primzahl";
    case Family::SquareOfOdd: return "das Quadrat einer ungeraden Zahl";
    case Family::SquareOfEven: return "das Quadrat einer geraden Zahl";
    }
    return "";
}

// "keine Quadratzahl", "nicht das Quadrat einer ungeraden Zahl".
std::string notFamilyDe(int f) {
    const std::string family = familyDe(f);
    return family.rfind("eine ", 0) == 0 ? "k" + family : "nicht " + family;
}

std::string conditionWhyNotDe(const Condition& c, int n) {
    const std::string N = num(n), A = num(c.a), B = num(c.b);
    switch (c.kind) {
    case Kind::Odd: return N + " ist gerade, und die Zahl ist ungerade.";
    case Kind::Even: return N + " ist ungerade, und die Zahl ist gerade.";
    case Kind::Prime:
        if (n < 2) return N + " ist keine Primzahl: Sie hat nicht genau zwei Teiler.";
        return N + " = " + num(smallestFactorAbove1(n)) + " x " + num(n / smallestFactorAbove1(n)) + ", also ist " + N + " keine Primzahl.";
    case Kind::Composite:
        if (n < 2) return N + " ist keine zusammengesetzte Zahl: Sie hat nicht mehr als zwei Teiler.";
        return N + " hat nur zwei Teiler, 1 und " + N + ", also ist " + N + " keine zusammengesetzte Zahl.";
    case Kind::NonPrime: return N + " ist eine Primzahl, und die Zahl ist keine.";
    case Kind::Square: {
        const int r = rootBelow(n, 2);
        if (r == 0) return N + " ist keine Quadratzahl.";
        return N + " ist keine Quadratzahl: " + squares(r) + " und " + squares(r + 1) + ".";
    }
    case Kind::Cube: {
        const int r = rootBelow(n, 3);
        if (r == 0) return N + " ist keine Kubikzahl.";
        return N + " ist keine Kubikzahl: " + cubes(r) + " und " + cubes(r + 1) + ".";
    }
    case Kind::OneDigit: return N + " hat mehr als eine Ziffer, und die Zahl hat eine.";
    case Kind::TwoDigit:
        return N + (n < 10 ? " hat eine Ziffer, und die Zahl hat zwei." : " hat mehr als zwei Ziffern, und die Zahl hat zwei.");
    case Kind::CountingNumber: return N + " ist keine Zählzahl.";
    case Kind::LessThan: return N + " ist nicht kleiner als " + A + ".";
    case Kind::GreaterThan: return N + " ist nicht größer als " + A + ".";
    case Kind::Between: return N + " liegt nicht zwischen " + A + " und " + B + ".";
    case Kind::FactorOf:
        if (n < 1) return N + " ist kein Teiler von " + A + ".";
        return N + " ist kein Teiler von " + A + ": " + divisionLineDe(c.a, n) + ".";
    case Kind::HasFactor: return A + " ist kein Teiler von " + N + ": " + divisionLineDe(n, c.a) + ".";
    case Kind::MultipleOf: return N + " ist kein Vielfaches von " + A + ": " + divisionLineDe(n, c.a) + ".";
    case Kind::Remainder: return divisionLineDe(n, c.a) + ", nicht Rest " + B + ".";
    case Kind::FactorCount: return N + " hat " + num(factorCount(n)) + " Teiler, nicht " + A + ".";
    case Kind::DigitSum: return "Die Quersumme von " + N + " ist " + digitSumLine(n) + ", nicht " + A + ".";
    case Kind::DigitProduct:
        if (n < 10) return N + " hat nur eine Ziffer, " + N + ", nicht " + A + ".";
        return "Die Ziffern von " + N + " malgenommen: " + worked(n / 10, "x", n % 10, digitProduct(n)) + ", nicht " + A + ".";
    case Kind::DigitDifference:
        if (n < 10) return N + " hat nur eine Ziffer.";
        return "Die Ziffern von " + N + " liegen " + num(std::abs(n / 10 - n % 10)) + " auseinander, nicht " + A + ".";
    case Kind::MoreThanOneOf:
        if (n < c.a) return "Du kannst " + A + " nicht von " + N + " wegnehmen.";
        return worked(n, "-", c.a, n - c.a) + ", und " + num(n - c.a) + " ist " + notFamilyDe(c.b) + ".";
    case Kind::LessThanOneOf: return worked(n, "+", c.a, n + c.a) + ", und " + num(n + c.a) + " ist " + notFamilyDe(c.b) + ".";
    case Kind::DistanceFrom: return N + " ist " + num(std::abs(n - c.a)) + " von " + A + " entfernt, nicht " + B + ".";
    case Kind::SameDistance:
        return N + " ist " + num(std::abs(n - c.a)) + " von " + A + " entfernt, aber " + num(std::abs(n - c.b)) + " von " + B + ".";
    case Kind::ConsecutiveRun:
    case Kind::NonConsecutiveRun:
        if (c.kind == Kind::ConsecutiveRun && static_cast<riddlegen::RunType>(c.b) != riddlegen::RunType::Counting &&
            (n % 2 == 1) != (static_cast<riddlegen::RunType>(c.b) == riddlegen::RunType::Odd))
            return N + (n % 2 ? " ist ungerade, und die Zahlen sind gerade." : " ist gerade, und die Zahlen sind ungerade.");
        return runDone(c, n, kRunGerman);
    case Kind::SquareOfPrime:
        if (!isSquare(n)) return conditionWhyNotDe(riddlegen::makeCondition(Kind::Square), n);
        return N + " = " + num(rootBelow(n, 2)) + " x " + num(rootBelow(n, 2)) + ", und " + num(rootBelow(n, 2)) + " ist keine Primzahl.";
    case Kind::ProductOfTwoPrimes: {
        if (n < 4 || isPrime(n)) break;
        const int d = smallestFactorAbove1(n);
        if (d * d == n) return N + " = " + num(d) + " x " + num(d) + ": Die beiden Primzahlen sind nicht verschieden.";
        return N + " = " + num(d) + " x " + num(n / d) + ", und " + num(n / d) + " ist keine Primzahl.";
    }
    case Kind::SumOfThreeConsecutive:
        if (n % 3 != 0) return divisionLineDe(n, 3) + ", also ist " + N + " nicht die Summe von drei aufeinanderfolgenden Zahlen.";
        break;
    case Kind::HalfIs:
        if (n % 2 != 0) return N + " ist ungerade, die Hälfte ist keine ganze Zahl.";
        return "Die Hälfte von " + N + " ist " + num(n / 2) + ", und " + num(n / 2) + " ist " +
               (c.a == 0 ? "nicht ungerade." : c.a == 1 ? "nicht gerade." : "keine Primzahl.");
    case Kind::TensDigit:
        if (n < 10) return N + " hat keine Zehnerziffer.";
        return "Die Zehnerziffer von " + N + " ist " + num((n / 10) % 10) + ", nicht " + A + ".";
    case Kind::OnesDigit: return "Die Einerziffer von " + N + " ist " + num(n % 10) + ", nicht " + A + ".";
    case Kind::DigitRelation:
    case Kind::SwapDigits:
    case Kind::SwapGivesOneOf:
    case Kind::DigitsAlike:
        if (n < 10) return N + " hat nur eine Ziffer.";
        if (c.kind == Kind::SwapGivesOneOf)
            return "Vertauschst du die Ziffern von " + N + ", bekommst du " + num(swapped(n)) + ", und " + num(swapped(n)) + " ist " +
                   notFamilyDe(c.a) + ".";
        if (c.kind == Kind::SwapDigits)
            return "Vertauschst du die Ziffern von " + N + ", bekommst du " + num(swapped(n)) + ", nicht " + num(n + c.a) + ".";
        if (c.kind == Kind::DigitsAlike)
            return "Die Ziffern von " + N + " sind " + num(n / 10) + " und " + num(n % 10) + ": nicht beide " + (c.a == 0 ? "ungerade." : "gerade.");
        return "In " + N + " ist die Zehnerziffer " + num(n / 10) + " und die Einerziffer " + num(n % 10) + ".";
    case Kind::SameBothWays: return N + " heißt rückwärts gelesen " + num(swapped(n)) + ".";
    case Kind::DigitSumIsOneOf:
        return "Die Quersumme von " + N + " ist " + digitSumLine(n) + ", und " + num(digitSum(n)) + " ist " + notFamilyDe(c.a) + ".";
    case Kind::TimesDigitSum:
        return "Die Quersumme von " + N + " ist " + num(digitSum(n)) + ", und " + worked(c.a, "x", digitSum(n), c.a * digitSum(n)) +
               ", nicht " + N + ".";
    case Kind::TwoSteps: {
        const std::string done = twoStepsDone(c, n, true);
        if (done.empty()) return N + " ist ungerade, du kannst sie nicht halbieren.";
        return done + ", und " + num(riddlegen::twoStepsValue(c, n) + c.b) + " ist " + notFamilyDe(c.c) + ".";
    }
    case Kind::TwoStepsGive: {
        const std::string done = twoStepsDone(c, n, true);
        if (done.empty()) return N + " ist ungerade, du kannst sie nicht halbieren.";
        return done + ", nicht " + num(c.c) + ".";
    }
    case Kind::SumOf: return worked(c.a, "+", c.b, c.a + c.b) + ", nicht " + N + ".";
    case Kind::DifferenceOf: return worked(c.a, "-", c.b, c.a - c.b) + ", nicht " + N + ".";
    case Kind::ProductOf: return worked(c.b, "x", c.a, c.a * c.b) + ", nicht " + N + ".";
    case Kind::RemainderOf: return divisionLineDe(c.a, c.b) + ", nicht Rest " + N + ".";
    case Kind::AddGives: return worked(n, "+", c.a, n + c.a) + ", nicht " + B + ".";
    case Kind::TakeAwayGives:
        if (n < c.a) return "Du kannst " + A + " nicht von " + N + " wegnehmen und " + B + " bekommen.";
        return worked(n, "-", c.a, n - c.a) + ", nicht " + B + ".";
    case Kind::MultiplyGives: return worked(n, "x", c.a, n * c.a) + ", nicht " + B + ".";
    case Kind::SquareOf: return worked(c.a, "x", c.a, c.a * c.a) + ", nicht " + N + ".";
    case Kind::CubeOf: return A + " x " + A + " x " + A + " = " + num(c.a * c.a * c.a) + ", nicht " + N + ".";
    case Kind::OffsetFromProduct:
        return worked(c.c, "x", c.b, c.b * c.c) + ", und " + plusOrMinus(c.b * c.c, c.a) + ", nicht " + N + ".";
    case Kind::OffsetFromPower: {
        const int p = c.c == 2 ? c.b * c.b : c.b * c.b * c.b;
        const std::string power = c.c == 2 ? worked(c.b, "x", c.b, p) : B + " x " + B + " x " + B + " = " + num(p);
        return power + ", und " + plusOrMinus(p, c.a) + ", nicht " + N + ".";
    }
    case Kind::HalfOfMe: return "Die Hälfte von " + N + " ist " + num(n / 2) + (n % 2 ? " und ein halb" : "") + ", nicht " + A + ".";
    case Kind::DoubleOfMe: return "Das Doppelte von " + N + " ist " + num(2 * n) + ", nicht " + A + ".";
    case Kind::PlaceValue: return A + " Zehner und " + B + " Einer sind " + num(10 * c.a + c.b) + ", nicht " + N + ".";
    default: break;
    }
    return N + " passt nicht: \"" + riddlegen::sentence(c, riddlegen::germanWords()) + "\"";
}

bool meetsAll(const riddlegen::RiddleConditions& riddle, int n) {
    return std::all_of(riddle.conditions.begin(), riddle.conditions.end(),
                       [n](const Condition& c) { return riddlegen::normalReading(c, n); });
}
} // namespace

std::string riddleConditionsWhyNot(const riddlegen::RiddleConditions& riddle, int answer, int chosen) {
    // The lines speak of whole numbers a player can give; the arithmetic stays far from overflow.
    if (chosen == answer || chosen < 0 || chosen > 999) return {};
    // The first condition, in the riddle's order, that surely rules the pick out; one a child
    // might read either way (is 0 even?) is not held against it.
    const bool german = riddle.language == "de";
    for (const Condition& c : riddle.conditions) {
        if (riddlegen::truthOf(c, chosen) == riddlegen::Truth::No) return german ? conditionWhyNotDe(c, chosen) : conditionWhyNot(c, chosen);
    }
    if (!meetsAll(riddle, chosen) || !meetsAll(riddle, answer)) return {};
    if (riddle.frame == riddlegen::Frame::Smallest && answer < chosen)
        return german ? num(chosen) + " passt, aber " + num(answer) + " ist kleiner und passt auch."
                      : num(chosen) + " fits, but " + num(answer) + " is smaller and fits too.";
    if (riddle.frame == riddlegen::Frame::Largest && answer > chosen)
        return german ? num(chosen) + " passt, aber " + num(answer) + " ist größer und passt auch."
                      : num(chosen) + " fits, but " + num(answer) + " is larger and fits too.";
    return {};
}

std::string riddleConditionBroken(const riddlegen::RiddleConditions* conditions, std::string_view text, int answer,
                                  int chosen) {
    if (conditions) {
        std::string line = riddleConditionsWhyNot(*conditions, answer, chosen);
        // The words are read for English riddles only.
        if (!line.empty() || conditions->language != "en") return line;
    }
    return riddleConditionBroken(text, answer, chosen);
}

std::string riddleWhyWrong(const riddlegen::RiddleConditions* conditions, std::string_view text, int answer, int chosen) {
    std::string line = riddleConditionBroken(conditions, text, answer, chosen);
    if (!line.empty()) return line;
    return conditions && conditions->language == "de" ? "Die Antwort ist " + num(answer) + "." : "The answer is " + num(answer) + ".";
}

} // namespace zentaro
