/*
 * Judges, words and stores the conditions that number riddles are built from. truthOf tells
 * whether a number meets a condition, and answers Unclear where a child's reading is in doubt,
 * such as 0 as a counting number or the ends of "between"; normalReading settles Unclear for each
 * kind. English sentences and relative clauses word each condition; knownSentenceForms caches them
 * per thread and language, and sentence picks one by the condition's wording v.
 * formatConditionsLine and parseConditionsLine write and read one riddle's conditions as a line of
 * text, and wellFormed turns away parameters that the arithmetic cannot take.
 */
#include "games/numprops/riddle_conditions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace zentaro::riddlegen {

namespace {
Truth yesNo(bool b) { return b ? Truth::Yes : Truth::No; }

std::string num(int n) { return std::to_string(n); }

// Repeated multiplication with no overflow check, where exponent 0 gives 1. wellFormed holds
// OffsetFromPower to a base of 0..99 and an exponent of 2 or 3, so the largest result is 99·99·99
// = 970299.
int power(int base, int exponent) {
    int p = 1;
    for (int i = 0; i < exponent; ++i) p *= base;
    return p;
}

// Ends of a run: the numbers of "3 consecutive counting numbers" that hold n at `place`.
Truth runTruth(const Condition& c, int n) {
    // The parameters: a is the run's length, b its RunType, c sum or product, d n's 0-based place
    // in the run, and e the total. For three consecutive counting numbers adding up to 12 with n
    // in the middle (d = 1), n = 4 gives first = 3, and 3 + 4 + 5 = 12 gives Yes.
    const int count = c.a;
    const auto type = static_cast<RunType>(c.b);
    const auto op = static_cast<RunOp>(c.c);
    const int step = type == RunType::Counting ? 1 : 2;
    // An odd or an even run can only hold a number of its own parity.
    if (type == RunType::Odd && n % 2 == 0) return Truth::No;
    if (type == RunType::Even && n % 2 != 0) return Truth::No;
    const int first = n - c.d * step;
    // A run that would have to start below 0 cannot hold n at that place.
    if (first < 0) return Truth::No;
    // A sum starts from 0 and a product from 1, and the value is built in long long.
    long long value = op == RunOp::Sum ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const long long member = first + i * step;
        value = op == RunOp::Sum ? value + member : value * member;
    }
    if (value != c.e) return Truth::No;
    if (first == 0) return Truth::Unclear; // 0 is no counting number, but a child may start from it
    return Truth::Yes;
}

const char* runTypeWords(RunType type) {
    switch (type) {
    case RunType::Counting: return "numbers"; // "counting number" leaves 0 in doubt
    case RunType::Odd: return "odd numbers";
    case RunType::Even: return "even numbers";
    }
    return "";
}

// Runs of two members get comparatives. Runs of three name places 0, 1 and 2, and the middle place
// already carries "one".
const char* placeWord(int count, int place) {
    if (count == 2) return place == 0 ? "smaller" : "larger";
    return place == 0 ? "smallest" : place == 1 ? "middle one" : "largest";
}

// The sign picks the direction: 3 gives "3 more than ", and -3 gives "3 less than ".
std::string offsetWords(int signedOffset) {
    return num(std::abs(signedOffset)) + (signedOffset >= 0 ? " more than " : " less than ");
}

// Only the first character is raised, read as unsigned char as toupper requires.
std::string capitalized(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Only words that begin with "odd" or "even" take "an"; every other word takes "a".
std::string article(const std::string& word) {
    return (word.rfind("odd", 0) == 0 || word.rfind("even", 0) == 0) ? "an " : "a ";
}
} // namespace

// Trial division from 2 while d·d ≤ n; no number below 2 is prime.
bool isPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

// Counts divisors in pairs d and n / d, and a square root once. 0 gives no factors, so callers
// handle 0 themselves.
int factorCount(int n) {
    int count = 0;
    for (int d = 1; d * d <= n; ++d) {
        if (n % d == 0) count += d * d == n ? 1 : 2;
    }
    return count;
}

// Raises r one step at a time until (r + 1)² would pass n, then checks whether r² hits n exactly.
bool isPerfectSquare(int n) {
    if (n < 0) return false;
    int r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r * r == n;
}

bool isPerfectCube(int n) {
    if (n < 0) return false;
    int r = 0;
    while ((r + 1) * (r + 1) * (r + 1) <= n) ++r;
    return r * r * r == n;
}

// root is the whole square root of m, found once, and the square families then read its parity. 36
// has root 6, so it is the square of an even number. 0 is Unclear for a square, a cube and the
// square of an even number, and it is No for the square of an odd number, because its root 0 is
// even.
Truth familyHas(Family family, int m) {
    if (m < 0) return Truth::No;
    int root = 0;
    while ((root + 1) * (root + 1) <= m) ++root;
    const bool square = root * root == m;
    switch (family) {
    case Family::SquareNumber: return m == 0 ? Truth::Unclear : yesNo(square);
    case Family::CubeNumber: return m == 0 ? Truth::Unclear : yesNo(isPerfectCube(m));
    case Family::PrimeNumber: return yesNo(isPrime(m));
    case Family::SquareOfOdd: return yesNo(square && root % 2 == 1);
    case Family::SquareOfEven: return m == 0 ? Truth::Unclear : yesNo(square && root % 2 == 0);
    }
    return Truth::No;
}

const char* familyPhrase(Family family) {
    switch (family) {
    case Family::SquareNumber: return "a square number";
    case Family::CubeNumber: return "a cube number";
    case Family::PrimeNumber: return "a prime number";
    case Family::SquareOfOdd: return "the square of an odd number";
    case Family::SquareOfEven: return "the square of an even number";
    }
    return "";
}

// Goes by the order of Kind. Kinds up to CountingNumber describe the number, those up to Between
// give its size, those up to TwoSteps can stand as a clause, and the rest are whole statements. A
// new kind takes its role from where it sits in that order.
Role roleOf(Kind kind) {
    if (kind <= Kind::CountingNumber) return Role::Describing;
    if (kind <= Kind::Between) return Role::Size;
    if (kind <= Kind::TwoSteps) return Role::Clause;
    return Role::Statement;
}

const char* kindName(Kind kind) {
    // One name per kind, in the order of Kind: kindName indexes by the kind's value, and
    // parseConditionsLine finds a kind by its name. These names are therefore what condition lines
    // store.
    static constexpr std::array<const char*, static_cast<std::size_t>(Kind::Count)> names{
        "Odd", "Even", "Prime", "Composite", "NonPrime", "Square", "Cube", "OneDigit", "TwoDigit",
        "CountingNumber", "LessThan", "GreaterThan", "Between", "FactorOf", "HasFactor", "Remainder",
        "FactorCount", "DigitSum", "DigitProduct", "DigitDifference", "MoreThanOneOf", "LessThanOneOf",
        "DistanceFrom", "SameDistance", "ProductOfConsecutive", "SumOfConsecutiveSquares",
        "SumOfThreeConsecutive", "ProductOfTwoPrimes", "SquareOfPrime", "MultipleOf", "HalfIs", "TensDigit",
        "OnesDigit", "DigitRelation", "SameBothWays", "SwapDigits", "TimesDigitSum", "SwapGivesOneOf", "DigitSumIsOneOf", "DigitsAlike", "TwoSteps", "SumOf", "DifferenceOf",
        "ProductOf", "RemainderOf", "AddGives", "TakeAwayGives", "MultiplyGives", "SquareOf", "CubeOf",
        "OffsetFromProduct", "OffsetFromPower", "ConsecutiveRun", "NonConsecutiveRun", "HalfOfMe", "DoubleOfMe",
        "PlaceValue", "TwoStepsGive"};
    return names[static_cast<std::size_t>(kind)];
}

Truth truthOf(const Condition& c, int n) {
    // A negative number meets no condition.
    if (n < 0) return Truth::No;
    switch (c.kind) {
    case Kind::Odd: return yesNo(n % 2 == 1);
    // Odd at 0 is a plain No, but Even at 0 is Unclear.
    case Kind::Even: return n == 0 ? Truth::Unclear : yesNo(n % 2 == 0);
    case Kind::Prime: return yesNo(isPrime(n));
    // The n ≥ 4 bound keeps 0 and 1, which are not prime, from counting as composite.
    case Kind::Composite: return yesNo(n >= 4 && !isPrime(n));
    case Kind::NonPrime: return n == 0 ? Truth::Unclear : yesNo(!isPrime(n));
    case Kind::Square: return n == 0 ? Truth::Unclear : yesNo(isPerfectSquare(n));
    case Kind::Cube: return n == 0 ? Truth::Unclear : yesNo(isPerfectCube(n));
    case Kind::OneDigit: return n == 0 ? Truth::Unclear : yesNo(n <= 9);
    case Kind::TwoDigit: return yesNo(n >= 10 && n <= 99);
    case Kind::CountingNumber: return n == 0 ? Truth::Unclear : Truth::Yes; // some children count from 0
    case Kind::LessThan: return yesNo(n < c.a);
    case Kind::GreaterThan: return yesNo(n > c.a);
    case Kind::Between:
        if (n == c.a || n == c.b) return Truth::Unclear; // are the ends "between"?
        return yesNo(n > c.a && n < c.b);
    // n ≥ 1 keeps the division off 0: 4 is a factor of 12 because 12 % 4 == 0.
    case Kind::FactorOf: return yesNo(n >= 1 && c.a % n == 0);
    case Kind::HasFactor: return n == 0 ? Truth::Unclear : yesNo(n % c.a == 0);
    case Kind::Remainder:
        // 3 divided by 5 leaves 3 over, but not every reader counts that as a remainder.
        if (n < c.a) return n == c.b ? Truth::Unclear : Truth::No;
        // From n = a upward the plain remainder decides: a = 5 and b = 3 give Yes for 8 and for
        // 13, and 6 gives No.
        return yesNo(n % c.a == c.b);
    case Kind::FactorCount: return n == 0 ? Truth::Unclear : yesNo(factorCount(n) == c.a);
    case Kind::DigitSum:
    case Kind::DigitProduct: {
        // A child takes a one-digit number's digits as they are: the digits of 7 add up to 7.
        if (n < 10) return yesNo(n == c.a);
        int value = c.kind == Kind::DigitSum ? 0 : 1;
        // Takes the digits from the right: 23 gives a sum of 5 and a product of 6.
        for (int m = n; m > 0; m /= 10) value = c.kind == Kind::DigitSum ? value + m % 10 : value * (m % 10);
        return yesNo(value == c.a);
    }
    case Kind::DigitDifference:
        // A one-digit number equal to the difference is Unclear, since 7 read as "07" has digits 7
        // apart; any other one-digit number is No.
        if (n < 10) return n == c.a ? Truth::Unclear : Truth::No;
        if (n > 99) return Truth::Unclear; // three digits have no single difference
        return yesNo(std::abs(n / 10 - n % 10) == c.a);
    // n must lie a above a member of the family: a = 2 with the squares gives Yes for 11, because
    // 11 - 2 = 9. LessThanOneOf adds a instead.
    case Kind::MoreThanOneOf: return familyHas(static_cast<Family>(c.b), n - c.a);
    case Kind::LessThanOneOf: return familyHas(static_cast<Family>(c.b), n + c.a);
    case Kind::DistanceFrom: return yesNo(std::abs(n - c.a) == c.b);
    // n has to be exactly halfway, so an odd a + b has no such number; a = 4 and b = 10 give 7.
    case Kind::SameDistance: return yesNo(2 * n == c.a + c.b);
    case Kind::ProductOfConsecutive:
        if (n == 0) return Truth::Unclear; // 0 times 1, for a child who counts from 0
        // Tries k(k + 1) for k = 1, 2, and so on: 12 = 3 · 4 gives Yes, and 10 gives No.
        for (int k = 1; k * (k + 1) <= n; ++k) {
            if (k * (k + 1) == n) return Truth::Yes;
        }
        return Truth::No;
    case Kind::SumOfConsecutiveSquares:
        if (n == 1) return Truth::Unclear; // 0 + 1, if 0 counts as a square
        // Tries j² + (j + 1)² from j = 1: 5 = 1 + 4 and 13 = 4 + 9 give Yes.
        for (int j = 1; j * j + (j + 1) * (j + 1) <= n; ++j) {
            if (j * j + (j + 1) * (j + 1) == n) return Truth::Yes;
        }
        return Truth::No;
    // The numbers k - 1, k and k + 1 with k ≥ 2 add up to 3k, giving 6, 9, 12 and so on. Only 3
    // needs a run that starts at 0.
    case Kind::SumOfThreeConsecutive: return n == 3 ? Truth::Unclear : yesNo(n >= 6 && n % 3 == 0); // 0 + 1 + 2
    case Kind::ProductOfTwoPrimes:
        // The strict p·p < n leaves out the square of a prime, so 4 and 9 are No while 6 = 2 · 3
        // is Yes.
        for (int p = 2; p * p < n; ++p) {
            if (n % p == 0 && isPrime(p) && isPrime(n / p)) return Truth::Yes;
        }
        return Truth::No;
    case Kind::SquareOfPrime:
        // Looks for the p with p·p = n and asks whether that p is prime: 25 gives Yes, and 36
        // gives No.
        for (int p = 2; p * p <= n; ++p) {
            if (p * p == n) return yesNo(isPrime(p));
        }
        return Truth::No;
    case Kind::MultipleOf: return n == 0 ? Truth::Unclear : yesNo(n % c.a == 0);
    case Kind::HalfIs: {
        if (n % 2 != 0) return Truth::No;
        const int half = n / 2;
        // a picks the property of the half: 0 for odd, 1 for even, any other value for prime. 14
        // has half 7, which meets both the odd and the prime form.
        const bool holds = c.a == 0 ? half % 2 == 1 : c.a == 1 ? half % 2 == 0 : isPrime(half);
        if (n == 0) return holds ? Truth::Unclear : Truth::No; // is 0 even, and is 0 "double" anything?
        return yesNo(holds);
    }
    case Kind::TensDigit:
    case Kind::OnesDigit:
    case Kind::DigitRelation:
    case Kind::SameBothWays: {
        // Place value speaks of a two-digit number: a one-digit number read as "07", or the last
        // two digits of a larger one, are left in doubt rather than counted.
        const int tens = (n / 10) % 10, ones = n % 10;
        bool holds = false;
        switch (c.kind) {
        case Kind::TensDigit: holds = tens == c.a; break;
        case Kind::OnesDigit: holds = ones == c.a; break;
        // One-digit numbers count as reading the same both ways, two digits must match, and a
        // three-digit number compares its first and last digits. Four digits or more never do.
        case Kind::SameBothWays: holds = n < 10 || (n < 100 ? tens == ones : n < 1000 && n / 100 == ones); break;
        default:
            switch (static_cast<DigitLink>(c.a)) {
            case DigitLink::TensTimesOnes: holds = tens == c.b * ones; break;
            case DigitLink::OnesTimesTens: holds = ones == c.b * tens; break;
            case DigitLink::TensMoreThanOnes: holds = tens == ones + c.b; break;
            case DigitLink::OnesMoreThanTens: holds = ones == tens + c.b; break;
            }
            break;
        }
        // Only a two-digit number gets a plain answer, except SameBothWays from 100 up. Elsewhere
        // a match is Unclear, for example TensDigit 0 for the number 7, and a miss is No.
        if (n >= 10 && n <= 99) return yesNo(holds);
        if (c.kind == Kind::SameBothWays && n >= 100) return yesNo(holds); // 121 reads the same both ways
        return holds ? Truth::Unclear : Truth::No;
    }
    // HalfOfMe and DoubleOfMe fix n outright: a = 6 gives 12 and 3. An odd a leaves DoubleOfMe
    // with no whole answer.
    case Kind::HalfOfMe: return yesNo(n == 2 * c.a);
    case Kind::DoubleOfMe: return yesNo(2 * n == c.a);
    case Kind::PlaceValue: return yesNo(n == 10 * c.a + c.b);
    case Kind::SumOf: return yesNo(n == c.a + c.b);
    // A negative difference meets nothing, because negative n is refused at the top: a = 3 and b =
    // 5 have no answer.
    case Kind::DifferenceOf: return yesNo(n == c.a - c.b);
    case Kind::ProductOf: return yesNo(n == c.a * c.b);
    case Kind::RemainderOf: return yesNo(n == c.a % c.b);
    case Kind::AddGives: return yesNo(n + c.a == c.b);
    case Kind::TakeAwayGives: return yesNo(n - c.a == c.b);
    case Kind::MultiplyGives: return yesNo(n * c.a == c.b);
    case Kind::SquareOf: return yesNo(n == c.a * c.a);
    case Kind::CubeOf: return yesNo(n == c.a * c.a * c.a);
    // a is the signed offset from the product of b and c: b = 3, c = 4 and a = -2 give 10.
    case Kind::OffsetFromProduct: return yesNo(n == c.b * c.c + c.a);
    case Kind::OffsetFromPower: return yesNo(n == power(c.b, c.c) + c.a);
    case Kind::ConsecutiveRun: return runTruth(c, n);
    case Kind::NonConsecutiveRun: {
        // a is the step, b is n's place 0..2, and c is the total. The three numbers first, first +
        // a and first + 2a add up to 3·first + 3a: a step of 2 and a total of 15 give 3, 5 and 7,
        // so n = 5 at place 1 is Yes.
        const int first = n - c.b * c.a;
        if (first < 0 || 3 * first + 3 * c.a != c.c) return Truth::No;
        return first == 0 ? Truth::Unclear : Truth::Yes; // may "numbers" start at 0?
    }
    case Kind::SwapDigits:
        // Two digits to swap: a one-digit number has none, and a three-digit one leaves a reader
        // unsure which two are meant.
        if (n < 10) return Truth::No;
        if (n > 99) return Truth::Unclear;
        // 60 swapped is "06": a child may well take that for 6.
        if (n % 10 == 0) return n / 10 - n == c.a ? Truth::Unclear : Truth::No;
        // In every other case, the swapped number minus n must equal a: 27 swaps to 72, which is
        // 45 more.
        return yesNo((n % 10) * 10 + n / 10 - n == c.a);
    case Kind::TimesDigitSum: {
        int sum = 0;
        for (int m = n; m > 0; m /= 10) sum += m % 10;
        return yesNo(n == c.a * sum); // 0 is 4 times its digit sum, 0
    }
    case Kind::SwapGivesOneOf:
        if (n < 10) return Truth::No;
        if (n > 99 || n % 10 == 0) return Truth::Unclear; // which digits, and is "05" a number?
        // The swapped number must be in the family that a names: 31 swaps to 13, a prime.
        return familyHas(static_cast<Family>(c.a), (n % 10) * 10 + n / 10);
    case Kind::DigitsAlike: {
        if (n < 10) return Truth::No;
        if (n > 99) return Truth::Unclear; // "both" speaks of two digits
        // a = 0 asks for odd digits (parity 1), and a = 1 asks for even ones; both the ones digit
        // and the tens digit are tested.
        const int parity = c.a == 0 ? 1 : 0;
        return yesNo(n % 2 == parity && (n / 10) % 2 == parity);
    }
    case Kind::DigitSumIsOneOf: {
        if (n < 10) return familyHas(static_cast<Family>(c.a), n); // the digits of 7 add up to 7
        int sum = 0;
        for (int m = n; m > 0; m /= 10) sum += m % 10;
        // Numbers with two or more digits have their digits summed, and that sum is tested against
        // the family.
        return familyHas(static_cast<Family>(c.a), sum);
    }
    case Kind::TwoSteps: {
        // twoStepsValue returns -1 when an odd n cannot be halved. Otherwise the result plus b
        // must lie in family c: a = 2 and b = 3 with the primes give Yes for 5, because 10 + 3 =
        // 13.
        const int m = twoStepsValue(c, n);
        if (m < 0) return Truth::No;
        return m + c.b < 0 ? Truth::No : familyHas(static_cast<Family>(c.c), m + c.b);
    }
    case Kind::TwoStepsGive: {
        const int m = twoStepsValue(c, n);
        // Here the two steps must reach c exactly: a = 3, b = 2 and c = 11 are met by 3.
        return yesNo(m >= 0 && m + c.b == c.c);
    }
    // Count names no condition and falls through to No.
    case Kind::Count: break;
    }
    return Truth::No;
}

// a = 0 means halve, and an odd n then gives -1 to show that it has no whole half. Any other a
// multiplies.
int twoStepsValue(const Condition& c, int n) {
    if (c.a == 0) return n % 2 == 0 ? n / 2 : -1;
    return c.a * n;
}

// A definite answer stands as it is. An Unclear answer counts as false for the kinds listed below
// and as true for every other kind: 3 is not between 3 and 7, but 0 counts as even.
bool normalReading(const Condition& c, int n) {
    const Truth t = truthOf(c, n);
    if (t != Truth::Unclear) return t == Truth::Yes;
    switch (c.kind) {
    case Kind::Between: case Kind::CountingNumber: case Kind::ConsecutiveRun: case Kind::SumOfThreeConsecutive:
    case Kind::ProductOfConsecutive: case Kind::FactorCount: case Kind::DigitDifference:
        return false;
    default: return true;
    }
}

// Gives the largest n that can meet the condition when its parameters fix one, and nullopt
// otherwise. Between returns b itself, where truthOf is Unclear. TwoStepsGive undoes the two
// steps: a = 3, b = 2 and c = 11 give (11 - 2) / 3 = 3, and halving gives 2(c - b).
std::optional<int> upperBound(const Condition& c) {
    switch (c.kind) {
    case Kind::OneDigit: return 9;
    case Kind::TwoDigit: return 99;
    case Kind::LessThan: return c.a - 1;
    case Kind::Between: return c.b;
    case Kind::FactorOf: return c.a;
    case Kind::DistanceFrom: return c.a + c.b;
    case Kind::SameDistance: return c.b;
    case Kind::SumOf: return c.a + c.b;
    case Kind::DifferenceOf: return c.a;
    case Kind::ProductOf: return c.a * c.b;
    case Kind::RemainderOf: return c.b - 1;
    case Kind::AddGives: return c.b;
    case Kind::TakeAwayGives: return c.a + c.b;
    case Kind::MultiplyGives: return c.b;
    case Kind::SquareOf: return c.a * c.a;
    case Kind::CubeOf: return c.a * c.a * c.a;
    case Kind::OffsetFromProduct: return c.b * c.c + c.a;
    case Kind::OffsetFromPower: return power(c.b, c.c) + c.a;
    case Kind::ConsecutiveRun: return c.e;
    case Kind::NonConsecutiveRun: return c.c;
    case Kind::HalfOfMe: return 2 * c.a;
    case Kind::DoubleOfMe: return c.a / 2;
    case Kind::PlaceValue: return 10 * c.a + c.b;
    case Kind::TwoStepsGive: return c.a == 0 ? 2 * (c.c - c.b) : (c.c - c.b) / c.a;
    default: return std::nullopt;
    }
}

// Only describing kinds that stand before "number" have a word here. CountingNumber and every
// other kind give an empty string.
std::string describingWord(const Condition& c) {
    switch (c.kind) {
    case Kind::Odd: return "odd";
    case Kind::Even: return "even";
    case Kind::Prime: return "prime";
    case Kind::Composite: return "composite";
    case Kind::NonPrime: return "non-prime";
    case Kind::Square: return "square";
    case Kind::Cube: return "cube";
    case Kind::OneDigit: return "one-digit";
    case Kind::TwoDigit: return "two-digit";
    default: return "";
    }
}

std::string sizePhrase(const Condition& c) {
    switch (c.kind) {
    case Kind::LessThan: return "less than " + num(c.a);
    case Kind::GreaterThan: return "greater than " + num(c.a);
    case Kind::Between: return "between " + num(c.a) + " and " + num(c.b);
    default: return "";
    }
}

namespace {
// Uses the same codes as HalfIs's a: 0 for odd, 1 for even, any other value for prime.
const char* halfPhrase(int property) {
    return property == 0 ? "an odd number" : property == 1 ? "an even number" : "a prime number";
}

// "twice", "3 times": how one digit stands to the other.
std::string timesWord(int k) { return k == 2 ? "twice" : num(k) + " times"; }

std::string digitLinkClause(const Condition& c) {
    const auto link = static_cast<DigitLink>(c.a);
    switch (link) {
    case DigitLink::TensTimesOnes: return "whose tens digit is " + timesWord(c.b) + " the ones digit";
    case DigitLink::OnesTimesTens: return "whose ones digit is " + timesWord(c.b) + " the tens digit";
    case DigitLink::TensMoreThanOnes: return "whose tens digit is " + num(c.b) + " more than the ones digit";
    case DigitLink::OnesMoreThanTens: return "whose ones digit is " + num(c.b) + " more than the tens digit";
    }
    return "";
}

// The named relation comes first, then its mirror: TensMoreThanOnes with b = 3 gives "My tens
// digit is 3 more than my ones digit." and "My ones digit is 3 less than my tens digit." A factor
// of 2 is said as "twice" and as "double".
std::vector<std::string> digitLinkSentences(const Condition& c) {
    const auto link = static_cast<DigitLink>(c.a);
    const bool tensFirst = link == DigitLink::TensTimesOnes || link == DigitLink::TensMoreThanOnes;
    const std::string big = tensFirst ? "tens" : "ones", small = tensFirst ? "ones" : "tens";
    if (link == DigitLink::TensTimesOnes || link == DigitLink::OnesTimesTens) {
        if (c.b == 2) {
            return {"My " + big + " digit is twice my " + small + " digit.",
                    "My " + big + " digit is double my " + small + " digit."};
        }
        return {"My " + big + " digit is " + num(c.b) + " times my " + small + " digit.",
                "My " + small + " digit times " + num(c.b) + " is my " + big + " digit."};
    }
    return {"My " + big + " digit is " + num(c.b) + " more than my " + small + " digit.",
            "My " + small + " digit is " + num(c.b) + " less than my " + big + " digit."};
}

// "Double me, then add 3", "Halve me, then take away 2": two steps in the order they are done.
std::string twoStepsWords(const Condition& c) {
    // a = 0 halves, a = 2 doubles, and any other a multiplies. The sign of b picks "add" or "take
    // away", and its size is said without the sign.
    const std::string first = c.a == 0 ? "Halve me" : c.a == 2 ? "Double me" : "Multiply me by " + num(c.a);
    return first + ", then " + (c.b >= 0 ? "add " : "take away ") + num(std::abs(c.b));
}

// The same after "if you": "double me and then add 3".
std::string twoStepsIf(const Condition& c, const std::string& me = "me") {
    const std::string first = c.a == 0 ? "halve " + me : c.a == 2 ? "double " + me : "multiply " + me + " by " + num(c.a);
    return first + " and then " + (c.b >= 0 ? "add " : "take away ") + num(std::abs(c.b));
}

// Every wording of a condition as a sentence of its own; the first is the plain one.
std::vector<std::string> englishSentenceForms(const Condition& c) {
    // Positions in each list are fixed: sentence takes forms[v % size], and isStory names the
    // story wordings by position. A wording added anywhere but at the end shifts the stories that
    // isStory names.
    const std::string A = num(c.a), B = num(c.b), C = num(c.c);
    switch (c.kind) {
    case Kind::LessThan:
        return {"I am less than " + A + ".", "I am smaller than " + A + ".", "I come before " + A + " when you count.",
                "I am under " + A + ".", "I am below " + A + ".", "I do not reach " + A + ".", "I am not as big as " + A + "."};
    case Kind::GreaterThan:
        return {"I am greater than " + A + ".", "I am bigger than " + A + ".", "I come after " + A + " when you count.",
                "I am over " + A + ".", "I am above " + A + ".", "I am more than " + A + "."};
    case Kind::Between:
        return {"I am between " + A + " and " + B + ".", "I am bigger than " + A + " but smaller than " + B + ".",
                "I am more than " + A + " and less than " + B + ".", "I lie somewhere between " + A + " and " + B + "."};
    case Kind::FactorOf:
        return {"I am a factor of " + A + ".", "I go into " + A + " exactly.", A + " is a multiple of me.",
                A + " children can make teams of me with nobody left out."};
    case Kind::HasFactor:
        return {"I have " + A + " as a factor.", A + " is one of my factors.", A + " is a factor of me.", A + " goes into me exactly.",
                "I can be split into teams of " + A + " with nobody left out."};
    // A remainder of 1 takes "is" and any other takes "are": "1 is left over", "2 are left over".
    case Kind::Remainder:
        return {"When you divide me by " + A + ", the remainder is " + B + ".",
                "Divide me by " + A + " and the remainder is " + B + ".",
                "If you divide me by " + A + ", you get a remainder of " + B + ".",
                // Stories say the same without the word "remainder".
                "A baker puts me into boxes of " + A + " and " + B + (c.b == 1 ? " is" : " are") + " left over.",
                "Put me into groups of " + A + " and " + B + (c.b == 1 ? " is" : " are") + " left over.",
                "If I am shared fairly among " + A + " children, " + B + (c.b == 1 ? " is" : " are") + " left over."};
    case Kind::FactorCount:
        return {"I have exactly " + A + " factors.", "I have " + A + " factors, no more and no less.",
                "Exactly " + A + " numbers are factors of me."};
    case Kind::DigitSum:
        return {"My digits add up to " + A + ".", "The sum of my digits is " + A + ".", "Add my digits and you get " + A + ".",
                "My two digits make " + A + " when you add them."};
    case Kind::DigitProduct:
        return {"The product of my digits is " + A + ".", "Multiply my digits and you get " + A + ".", "My digits multiply to make " + A + "."};
    case Kind::DigitDifference:
        return {"My digits are " + A + " apart.", "My two digits differ by " + A + ".",
                "Take my smaller digit from my larger digit and you get " + A + "."};
    case Kind::MoreThanOneOf: {
        const std::string f = familyPhrase(static_cast<Family>(c.b));
        return {"I am " + A + " more than " + f + ".", "Take " + A + " away from me and you get " + f + ".",
                "If you take " + A + " away from me, you get " + f + ".", capitalized(f) + " plus " + A + " is me."};
    }
    case Kind::LessThanOneOf: {
        const std::string f = familyPhrase(static_cast<Family>(c.b));
        return {"I am " + A + " less than " + f + ".", "Add " + A + " to me and you get " + f + ".",
                "If you add " + A + " to me, you get " + f + ".", capitalized(f) + " minus " + A + " is me."};
    }
    case Kind::DistanceFrom:
        return {"My distance from " + A + " is " + B + ".", "I am " + B + " away from " + A + ".",
                "On a number line, I am " + B + (c.b == 1 ? " step" : " steps") + " from " + A + "."};
    case Kind::SameDistance:
        return {"I am the same distance from " + A + " as from " + B + ".", "I am halfway between " + A + " and " + B + ".",
                "I am just as far from " + A + " as from " + B + "."};
    case Kind::ProductOfConsecutive:
        return {"I am the product of two consecutive numbers.", "Multiply two consecutive numbers and you can get me."};
    case Kind::SumOfConsecutiveSquares:
        return {"I am the sum of two consecutive square numbers.", "Add two consecutive square numbers and you can get me."};
    case Kind::SumOfThreeConsecutive:
        return {"I am the sum of three consecutive numbers.", "Add three consecutive numbers and you can get me."};
    case Kind::ProductOfTwoPrimes:
        return {"I am the product of two different prime numbers.", "Multiply two different prime numbers and you can get me."};
    case Kind::SquareOfPrime: return {"I am the square of a prime number.", "I am a prime number times itself."};
    case Kind::MultipleOf:
        return {"I am a multiple of " + A + ".", "I am in the " + A + " times table.", "You say me when you count in " + A + "s.",
                "A baker packs me into boxes of " + A + " with none left over.",
                "If I am shared fairly among " + A + " children, none are left over."};
    case Kind::HalfIs: {
        const std::string p = halfPhrase(c.a);
        return {"Half of me is " + p + ".", "I am double " + p + ".", "I am twice " + p + ".",
                "Share me fairly between two friends, and each gets " + p + "."};
    }
    case Kind::TensDigit: return {"My tens digit is " + A + ".", "I have " + A + (c.a == 1 ? " ten." : " tens.")};
    case Kind::OnesDigit:
        return {"My ones digit is " + A + ".", "My last digit is " + A + ".", "I end in " + A + ".", "I end with the digit " + A + "."};
    case Kind::DigitRelation: return digitLinkSentences(c);
    case Kind::SameBothWays: return {"I read the same both ways.", "My digits read the same both ways."};
    case Kind::SumOf: return {"I am the sum of " + A + " and " + B + ".", "I am " + A + " plus " + B + ".", "Add " + A + " and " + B + " and you get me.",
                                       "Start at " + A + " and count on " + B + ". You land on me.",
                                       "One team has " + A + " players and the other has " + B + ". I am how many there are in all."};
    case Kind::DifferenceOf:
        return {"I am " + A + " minus " + B + ".", "Take " + B + " away from " + A + " and you get me.",
                "I am what is left when you take " + B + " away from " + A + ".",
                "Start at " + A + " and count back " + B + ". You land on me.",
                "A film lasts " + A + " minutes. After " + B + " minutes, I am how many minutes are left."};
    case Kind::ProductOf:
        // b comes first: a = 4 and b = 3 read "3 times 4", three rows of four counters.
        return {"I am the product of " + B + " and " + A + ".", "I am " + B + " times " + A + ".",
                "Multiply " + B + " by " + A + " and you get me.",
                "Make " + B + " rows of " + A + " counters. I am how many there are in all."};
    case Kind::RemainderOf:
        return {"I am the remainder when " + A + " is divided by " + B + ".", "Divide " + A + " by " + B + " and I am the remainder.",
                "Share " + A + " sweets fairly among " + B + " children. I am the number left over.",
                "Pack " + A + " eggs into boxes of " + B + ". I am the number of eggs left over."};
    case Kind::AddGives: return {"If you add " + A + " to me, you get " + B + ".", "Add " + A + " to me and you get " + B + ".", A + " more than me is " + B + ".",
                                         "Add " + A + " to me. You get " + B + ".",
                                         "In " + A + (c.a == 1 ? " year" : " years") + ", Sam will be " + B + ". I am his age now."};
    case Kind::TakeAwayGives:
        return {"If you take " + A + " away from me, you get " + B + ".", "Take " + A + " away from me and you get " + B + ".",
                A + " less than me is " + B + ".", "Take " + A + " away from me. You get " + B + ".",
                "Mia reads " + A + (c.a == 1 ? " page" : " pages") + " of her book, and " + B + (c.b == 1 ? " page is" : " pages are") +
                    " left. I am how many pages it has."};
    case Kind::MultiplyGives:
        return {"If you multiply me by " + A + ", you get " + B + ".", "Multiply me by " + A + " and you get " + B + ".", A + " times me is " + B + ".",
                "Put " + A + " of me together. That makes " + B + ".",
                A + " pencils cost " + B + " pence. I am the price of one, in pence."};
    case Kind::SquareOf: return {"I am the square of " + A + ".", "I am " + A + " times " + A + ".", "I am " + A + " multiplied by itself."};
    case Kind::CubeOf: return {"I am the cube of " + A + ".", "I am " + A + " times " + A + " times " + A + "."};
    case Kind::OffsetFromProduct: {
        // k is the offset without its sign; the sign picks "more" or "less" and "add" or "take
        // away".
        const std::string k = num(std::abs(c.a));
        const std::string product = C + " times " + B;
        // "Add 1 to 2 times 3" worked left to right gives 9, not 7: the product comes first.
        return {"I am " + offsetWords(c.a) + "the product of " + C + " and " + B + ".",
                "Work out " + product + ", then " + (c.a >= 0 ? "add " : "take away ") + k + ". That is me.",
                product + (c.a >= 0 ? " is " + k + " less than me." : " is " + k + " more than me."),
                "Find " + product + ". Then " + (c.a >= 0 ? "add " : "take away ") + k + " to get me.",
                "Start with " + product + ". " + (c.a >= 0 ? "Add " : "Take away ") + k + ", and you have me.",
                c.a >= 0 ? "A hall has " + C + " rows of " + B + " chairs and " + k + " more at the back. I am how many chairs it has."
                         : "A hall has " + C + " rows of " + B + " chairs, but " + k + " are broken. I am how many chairs can be used."};
    }
    case Kind::OffsetFromPower: {
        const std::string k = num(std::abs(c.a));
        // c is 2 or 3, as wellFormed keeps it, and any value but 2 is said as a cube.
        const std::string power = c.c == 2 ? B + " times " + B : B + " times " + B + " times " + B;
        std::string first = power;
        first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
        return {"I am " + offsetWords(c.a) + (c.c == 2 ? "the square of " : "the cube of ") + B + ".",
                "Work out " + power + ", then " + (c.a >= 0 ? "add " : "take away ") + k + ". That is me.",
                first + (c.a >= 0 ? " is " + k + " less than me." : " is " + k + " more than me."),
                "Find " + power + ". Then " + (c.a >= 0 ? "add " : "take away ") + k + " to get me."};
    }
    case Kind::ConsecutiveRun: {
        const auto op = static_cast<RunOp>(c.c);
        const std::string run = std::string(c.a == 2 ? "two" : "three") + " consecutive " + runTypeWords(static_cast<RunType>(c.b)) +
                                (op == RunOp::Sum ? " that add up to " : " whose product is ") + num(c.e);
        return {std::string("I am the ") + placeWord(c.a, c.d) + " of " + run + ".",
                "Take " + run + ". I am the " + placeWord(c.a, c.d) + (c.a == 3 && c.d == 1 ? "." : " one."),
                std::string(c.a == 2 ? "Two" : "Three") + " consecutive " + runTypeWords(static_cast<RunType>(c.b)) +
                    (op == RunOp::Sum ? " add up to " : " have a product of ") + num(c.e) + ". I am the " + placeWord(c.a, c.d) +
                    (c.a == 3 && c.d == 1 ? "." : " one.")};
    }
    case Kind::NonConsecutiveRun:
        // b is n's place: the middle gives "middle one.", and the ends give "smallest one." or
        // "largest one.".
        return {"Three numbers go up in steps of " + A + " and add up to " + C + ". I am the " +
                    (c.b == 1 ? "middle one." : std::string(placeWord(3, c.b)) + " one."),
                "Take three numbers that go up by " + A + " each time and add up to " + C + ". I am the " +
                    (c.b == 1 ? "middle one." : std::string(placeWord(3, c.b)) + " one.")};
    case Kind::HalfOfMe: return {"Half of me is " + A + ".", "I am double " + A + ".", "If you cut me in half, you get " + A + ".",
                                        "Share me fairly between two friends. Each one gets " + A + "."};
    case Kind::DoubleOfMe: return {"Double me and you get " + A + ".", "I am half of " + A + ".", "If you double me, you get " + A + ".",
                                          "Double me. You get " + A + ".", "Two friends get me sweets each. That makes " + A + " sweets."};
    case Kind::SwapDigits: {
        const std::string by = num(std::abs(c.a));
        // The sign of a picks growing or shrinking, and the amount is said without it.
        return c.a > 0 ? std::vector<std::string>{"Swap my digits and I grow by " + by + ".", "If you swap my two digits, you get a number " + by + " bigger."}
                       : std::vector<std::string>{"Swap my digits and I shrink by " + by + ".", "If you swap my two digits, you get a number " + by + " smaller."};
    }
    case Kind::SwapGivesOneOf: {
        const std::string f = familyPhrase(static_cast<Family>(c.a));
        return {"Swap my digits and you get " + f + ".", "If you swap my two digits, you get " + f + "."};
    }
    case Kind::DigitsAlike: {
        const std::string which = c.a == 0 ? "odd" : "even";
        return {"Both my digits are " + which + ".", "My two digits are both " + which + "."};
    }
    case Kind::DigitSumIsOneOf: {
        const std::string f = familyPhrase(static_cast<Family>(c.a));
        return {"My digits add up to " + f + ".", "The sum of my digits is " + f + "."};
    }
    case Kind::TimesDigitSum:
        return {"I am " + A + " times the sum of my digits.", "Add my digits and multiply by " + A + ": you get me."};
    case Kind::TwoSteps: {
        const std::string f = familyPhrase(static_cast<Family>(c.c));
        return {twoStepsWords(c) + ": you get " + f + ".", "If you " + twoStepsIf(c) + ", you get " + f + "."};
    }
    case Kind::TwoStepsGive: {
        const std::string k = num(std::abs(c.b));
        std::string story;
        // The story follows the multiplier: 2 tells of marbles, 3 of teams or eggs depending on
        // the sign of b, and any other a tells of an age that is halved.
        if (c.a == 2) {
            story = "Tom doubles his marbles, then " + (c.b > 0 ? "wins " + k + " more" : "loses " + k) + ". Now he has " + C +
                    ". I am how many he had.";
        } else if (c.a == 3) {
            story = c.b > 0 ? "Three teams of the same size come with " + k + " teachers. That makes " + C +
                                  " people. I am the size of one team."
                            : "Three boxes hold the same number of eggs. " + k + (c.b == -1 ? " breaks" : " break") + ", and " + C +
                                  " are left. I am how many eggs one box held.";
        } else {
            story = "Sam's sister is half his age. " + (c.b > 0 ? "In " + k + (k == "1" ? " year" : " years") + " she will be " : k + (k == "1" ? " year" : " years") + " ago she was ") + C +
                    ". I am Sam's age.";
        }
        return {twoStepsWords(c) + ". You get " + C + ".", "If you " + twoStepsIf(c) + ", you get " + C + ".",
                capitalized(twoStepsIf(c)) + ". That makes " + C + ".", story};
    }
    case Kind::PlaceValue: {
        // a and b each pick their own singular or plural noun, so 1 gives "ten" or "one".
        const std::string tensOnes = A + (c.a == 1 ? " ten and " : " tens and ") + B + (c.b == 1 ? " one." : " ones.");
        return {"I have " + tensOnes, "I am made of " + tensOnes,
                "My tens digit is " + A + " and my ones digit is " + B + "."};
    }
    default: break;
    }
    // Kinds that the switch does not word land here. Three of them have fixed forms; every other
    // kind gives an empty list, which EnglishWords::sentenceForms may fill from the relative
    // clause.
    if (c.kind == Kind::CountingNumber) return {"I am a counting number."};
    if (c.kind == Kind::OneDigit) return {"I am a one-digit number.", "I have just one digit.", "You write me with one digit."};
    if (c.kind == Kind::TwoDigit) return {"I am a two-digit number.", "I have two digits.", "You need two digits to write me."};
    return {};
}
} // namespace

// Describing kinds become "that is a(n) ... number", size kinds become "that is" plus their size
// phrase, and statements give no clause. Clause kinds are worded one by one below.
std::string relativeClause(const Condition& c) {
    switch (roleOf(c.kind)) {
    case Role::Describing:
        if (c.kind == Kind::CountingNumber) return "that is a counting number";
        return "that is " + article(describingWord(c)) + describingWord(c) + " number";
    case Role::Size: return "that is " + sizePhrase(c);
    case Role::Statement: return "";
    case Role::Clause: break;
    }
    switch (c.kind) {
    case Kind::FactorOf: return "that is a factor of " + num(c.a);
    case Kind::HasFactor: return "that has " + num(c.a) + " as a factor";
    case Kind::Remainder: return "that leaves a remainder of " + num(c.b) + " when divided by " + num(c.a);
    case Kind::FactorCount: return "that has exactly " + num(c.a) + " factors";
    case Kind::DigitSum: return "whose digits add up to " + num(c.a);
    case Kind::DigitProduct: return "whose digits have a product of " + num(c.a);
    case Kind::DigitDifference: return "whose digits are " + num(c.a) + " apart";
    case Kind::MoreThanOneOf: return "that is " + offsetWords(c.a) + familyPhrase(static_cast<Family>(c.b));
    // The offset is negated so that the phrase reads "less than": a = 3 gives "that is 3 less than
    // a square number".
    case Kind::LessThanOneOf: return "that is " + offsetWords(-c.a) + familyPhrase(static_cast<Family>(c.b));
    case Kind::DistanceFrom: return "whose distance from " + num(c.a) + " is " + num(c.b);
    case Kind::SameDistance: return "that is the same distance from " + num(c.a) + " as from " + num(c.b);
    case Kind::ProductOfConsecutive: return "that is the product of two consecutive numbers";
    case Kind::SumOfConsecutiveSquares: return "that is the sum of two consecutive square numbers";
    case Kind::SumOfThreeConsecutive: return "that is the sum of three consecutive numbers";
    case Kind::ProductOfTwoPrimes: return "that is the product of two different prime numbers";
    case Kind::SquareOfPrime: return "that is the square of a prime number";
    case Kind::MultipleOf: return "that is a multiple of " + num(c.a);
    case Kind::HalfIs: return "whose half is " + std::string(halfPhrase(c.a));
    case Kind::TensDigit: return "whose tens digit is " + num(c.a);
    case Kind::OnesDigit: return "whose ones digit is " + num(c.a);
    case Kind::DigitRelation: return digitLinkClause(c);
    case Kind::SameBothWays: return "that reads the same both ways";
    case Kind::SwapDigits:
        return "that gets " + num(std::abs(c.a)) + (c.a > 0 ? " bigger" : " smaller") + " when you swap its digits";
    case Kind::TimesDigitSum: return "that is " + num(c.a) + " times the sum of its digits";
    case Kind::SwapGivesOneOf: return "that gives " + std::string(familyPhrase(static_cast<Family>(c.a))) + " when you swap its digits";
    case Kind::DigitsAlike: return std::string("whose digits are both ") + (c.a == 0 ? "odd" : "even");
    case Kind::DigitSumIsOneOf: return "whose digits add up to " + std::string(familyPhrase(static_cast<Family>(c.a)));
    // Here the two steps speak of "it": "that gives a prime number if you double it and then add
    // 3".
    case Kind::TwoSteps: return "that gives " + std::string(familyPhrase(static_cast<Family>(c.c))) + " if you " + twoStepsIf(c, "it");
    default: return "";
    }
}

// True for the wordings of englishSentenceForms that tell a story, found by position. SumOf's
// wording v = 4 is the two teams, and Remainder's v = 3 and v = 5 are the baker and the children;
// its v = 4, the groups, is not a story.
bool isStory(const Condition& c) {
    switch (c.kind) {
    case Kind::SumOf: case Kind::DifferenceOf: case Kind::AddGives: case Kind::TakeAwayGives: case Kind::MultiplyGives:
    case Kind::HasFactor:
        return c.v >= 4;
    case Kind::ProductOf: case Kind::TwoStepsGive: return c.v >= 3;
    case Kind::RemainderOf: return c.v >= 2;
    case Kind::OffsetFromProduct: return c.v >= 5;
    case Kind::Remainder: return c.v == 3 || c.v == 5;
    case Kind::MultipleOf: case Kind::FactorOf: return c.v >= 3;
    case Kind::HalfOfMe: case Kind::HalfIs: return c.v == 3;
    case Kind::DoubleOfMe: return c.v == 4;
    default: return false;
    }
}

namespace {
// The generator asks for the wordings of the same conditions millions of times: they are made
// once per condition and language (the wording `v` aside) and kept, up to a bound, per thread.
// The reference holds until the next call.
const std::vector<std::string>& knownSentenceForms(const Condition& c, const RiddleWords& words) {
    // When the cache already holds this many entries, it is emptied whole before the new one goes
    // in.
    constexpr std::size_t kMostKept = 1 << 16;
    struct KeyHash {
        std::size_t operator()(const std::array<int, 7>& k) const {
            // Mixes each of the seven ints in by xor and then a multiply.
            std::size_t h = 1469598103934665603ull;
            for (int x : k) h = (h ^ static_cast<std::size_t>(static_cast<unsigned>(x))) * 1099511628211ull;
            return h;
        }
    };
    // thread_local: each thread fills and reads its own cache.
    thread_local std::unordered_map<std::array<int, 7>, std::vector<std::string>, KeyHash> known;
    const std::string_view code = words.code();
    // The language code's first two characters are packed into one int, so each language keeps its
    // own entries.
    const int language = (code.size() > 0 ? code[0] : 0) * 256 + (code.size() > 1 ? code[1] : 0);
    // The wording v is not part of the key, so every wording of a condition comes from one entry.
    const std::array<int, 7> key{static_cast<int>(c.kind), c.a, c.b, c.c, c.d, c.e, language};
    auto it = known.find(key);
    if (it == known.end()) {
        if (known.size() >= kMostKept) known.clear();
        it = known.emplace(key, words.sentenceForms(c)).first;
    }
    return it->second;
}

// English wording for the riddle generator; each method builds its phrase from the shared free
// functions above.
class EnglishWords final : public RiddleWords {
public:
    std::string_view code() const override { return "en"; }
    std::string sizePhrase(const Condition& c) const override { return riddlegen::sizePhrase(c); }
    std::string relativeClause(const Condition& c) const override { return riddlegen::relativeClause(c); }
    std::vector<std::string> sentenceForms(const Condition& c) const override {
        std::vector<std::string> forms = englishSentenceForms(c);
        // "that is a factor of 36" -> "I am a factor of 36."
        const std::string clause = riddlegen::relativeClause(c);
        if (forms.empty() && clause.rfind("that is ", 0) == 0) forms.push_back("I am " + clause.substr(8) + ".");
        return forms;
    }
    // Describing words come first, then the noun, then the size phrases: odd and prime with "less
    // than 20" give "odd prime number less than 20".
    std::string nounGroup(const std::vector<Condition>& describing, bool counting, const std::vector<std::string>& sizes) const override {
        std::string s;
        for (const Condition& c : describing) s += describingWord(c) + " ";
        s += counting ? "counting number" : "number";
        for (const std::string& size : sizes) s += " " + size;
        return s;
    }
    // article looks only at how the group begins, so "odd number" takes "an".
    std::string withArticle(const std::string& group) const override { return article(group) + group; }
    std::string iAm(const std::string& what) const override { return "I am " + what; }
    // "that" clauses first, sharing one "that"; a "whose" clause keeps its own word.
    std::string relativeClauses(const std::vector<Condition>& clauses) const override {
        std::vector<std::string> said;
        for (const Condition& c : clauses) said.push_back(riddlegen::relativeClause(c));
        return clausesTogether(said, "that ", " and ", " ");
    }
    std::string bareWords(const std::vector<Condition>& describing) const override {
        std::vector<std::string> words;
        for (const Condition& c : describing) {
            // Any describing kind other than odd, even or prime gives an empty string, and so does
            // an empty list.
            if (c.kind != Kind::Odd && c.kind != Kind::Even && c.kind != Kind::Prime) return "";
            words.push_back(describingWord(c));
        }
        return joinWithAnd(words, " and ");
    }
    std::string joinTwo(const std::string& x, const std::string& y) const override {
        return x.substr(0, x.size() - 1) + ", and " + (y.rfind("My ", 0) == 0 ? "my " + y.substr(3) : y);
    }
    std::string onlyOne() const override { return "I am the only one"; }
    std::string superlative(bool smallest, int wording, const std::string& group, const std::string& clauses) const override {
        static const char* const least[] = {"smallest", "first", "smallest", "first"};
        static const char* const most[] = {"largest", "biggest", "largest", "biggest"};
        // which is only used by wordings 0 and 1: 0 gives "smallest" or "largest", and 1 gives
        // "first" or "biggest".
        const std::string which = smallest ? least[wording % 4] : most[wording % 4];
        // Wordings 4-7 ask the reader to pick: "Pick a two-digit number whose digits add up to 5.
        // Make it as small as you can: that is me."
        if (wording >= 4) {
            // Wordings 4 and 5 say "Pick", and 6 and up say "Think of". Even wordings end with
            // "Make it as small/big as you can", and odd ones end with "The smallest/biggest one
            // is me."
            const std::string ask = wording < 6 ? "Pick " : "Think of ";
            const std::string end = wording % 2 == 0 ? (smallest ? "Make it as small as you can: that is me." : "Make it as big as you can: that is me.")
                                                     : (smallest ? "The smallest one is me." : "The biggest one is me.");
            return ask + withArticle(group) + clauses + ". " + end;
        }
        if (wording % 4 < 2) return "I am the " + which + " " + group + clauses + ".";
        // "I am the first one." leaves unclear what comes first: the second sentence names it.
        return "I am " + withArticle(group) + clauses + ". I am the " + (smallest ? "smallest" : "largest") +
               (wording % 4 == 2 ? " one." : " such number.");
    }
    // Each ending says what it ranges over: "No smaller number does this." would read as "no
    // smaller number has 6 factors", whatever else the riddle asked.
    std::string superlativeEnd(bool smallest, int ending) const override {
        static const char* const leastEnd[] = {"I am the smallest such number.", "No smaller number fits all that.",
                                               "Of all such numbers, I am the smallest."};
        static const char* const mostEnd[] = {"I am the largest such number.", "No bigger number fits all that.",
                                              "Of all such numbers, I am the largest."};
        // ending % 3 picks one of the three endings, whatever the number.
        return smallest ? leastEnd[ending % 3] : mostEnd[ending % 3];
    }
    std::string countsTo(bool before, int n) const override {
        return std::string("I come ") + (before ? "before " : "after ") + num(n) + " when you count";
    }
    std::string_view nounEnd() const override { return "number"; }
};
} // namespace

// No comma goes before the last item: {a, b, c} gives "a, b and c", a single item stands alone,
// and an empty list gives "".
std::string joinWithAnd(const std::vector<std::string>& items, std::string_view andWord) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? andWord : ", ";
        out += items[i];
    }
    return out;
}

// Clauses that begin with shared lose it and are joined behind one copy, and the rest follow
// whole. "that is odd", "whose digits add up to 5" and "that is less than 20" with lead " " give "
// that is odd and is less than 20 and whose digits add up to 5". No clauses give "" without the
// lead.
std::string clausesTogether(const std::vector<std::string>& clauses, std::string_view shared, std::string_view andWord,
                            std::string_view lead) {
    std::vector<std::string> sharing, own;
    for (const std::string& clause : clauses) {
        if (clause.rfind(shared, 0) == 0) sharing.push_back(clause.substr(shared.size()));
        else own.push_back(clause);
    }
    std::vector<std::string> items;
    if (!sharing.empty()) items.push_back(std::string(shared) + joinWithAnd(sharing, andWord));
    for (const std::string& clause : own) items.push_back(clause);
    return items.empty() ? "" : std::string(lead) + joinWithAnd(items, andWord);
}

// One English instance, made on first use and shared by every caller.
const RiddleWords& englishWords() {
    static const EnglishWords words;
    return words;
}

// Unknown codes give nullptr.
const RiddleWords* riddleWordsFor(std::string_view code) {
    if (code == "en") return &englishWords();
    if (code == "de") return &germanWords();
    if (code == "es") return &spanishWords();
    return nullptr;
}

// Counts the English wordings and never reports fewer than 1, even for a condition that has none.
int sentenceWordings(const Condition& c) { return std::max<int>(1, static_cast<int>(knownSentenceForms(c, englishWords()).size())); }

std::string sentence(const Condition& c, const RiddleWords& words) {
    const std::vector<std::string>& forms = knownSentenceForms(c, words);
    // Wording v wraps round: with 7 forms, v = 9 gives forms[2]. A condition with no forms gives
    // "".
    if (!forms.empty()) return forms[static_cast<std::size_t>(c.v) % forms.size()];
    return "";
}

std::string sentence(const Condition& c) { return sentence(c, englishWords()); }

// Whether checking the answer means knowing a family member above 99: LessThanOneOf with a = 5 and
// answer 97 needs 102.
bool needsFamilyAbove99(const Condition& c, int answer) {
    switch (c.kind) {
    case Kind::MoreThanOneOf: return answer - c.a > 99;
    case Kind::LessThanOneOf: return answer + c.a > 99;
    case Kind::TwoSteps: return twoStepsValue(c, answer) + c.b > 99;
    default: return false;
    }
}

// For n up to 99, nothing above 99 is needed. Above that, the kinds of number and the factor and
// run facts always need it. The family kinds need it only when their family member passes 99, and
// HalfIs only when it asks for a prime half above 99.
bool needsFactAbove99(const Condition& c, int n) {
    if (n <= 99) return false;
    switch (c.kind) {
    case Kind::Prime: case Kind::Composite: case Kind::NonPrime: case Kind::Square: case Kind::Cube:
    case Kind::FactorCount: case Kind::ProductOfConsecutive: case Kind::SumOfConsecutiveSquares:
    case Kind::ProductOfTwoPrimes: case Kind::SquareOfPrime:
        return true;
    case Kind::MoreThanOneOf: return n - c.a > 99;
    case Kind::LessThanOneOf: return n + c.a > 99;
    case Kind::HalfIs: return c.a == 2 && n / 2 > 99;
    case Kind::TwoSteps: return twoStepsValue(c, n) + c.b > 99;
    default: return false;
    }
}

// Groups kinds into themes. Neighbours of a family go by b, with squares of odd or even numbers
// counted as square neighbours.
const char* kindOfRiddle(const Condition& c) {
    switch (c.kind) {
    case Kind::ConsecutiveRun: case Kind::NonConsecutiveRun: case Kind::SumOfThreeConsecutive:
    case Kind::ProductOfConsecutive: case Kind::SumOfConsecutiveSquares:
        return "runs";
    case Kind::Remainder: case Kind::RemainderOf: return "remainders";
    case Kind::MoreThanOneOf:
    case Kind::LessThanOneOf:
        switch (static_cast<Family>(c.b)) {
        case Family::PrimeNumber: return "prime neighbours";
        case Family::CubeNumber: return "cube neighbours";
        default: return "square neighbours";
        }
    case Kind::FactorCount: return "factor counts";
    case Kind::FactorOf: case Kind::HasFactor: case Kind::MultipleOf: return "factors and multiples";
    case Kind::DigitSum: case Kind::DigitProduct: case Kind::DigitDifference: return "digit sums";
    case Kind::TensDigit: case Kind::OnesDigit: case Kind::DigitRelation: case Kind::PlaceValue:
    case Kind::SameBothWays:
        return "place value";
    case Kind::DistanceFrom: case Kind::SameDistance: return "distances";
    case Kind::HalfIs: case Kind::HalfOfMe: case Kind::DoubleOfMe: return "halves and doubles";
    case Kind::OffsetFromProduct: case Kind::OffsetFromPower: case Kind::SquareOf: case Kind::CubeOf:
    case Kind::ProductOf: case Kind::ProductOfTwoPrimes: case Kind::SquareOfPrime: case Kind::MultiplyGives:
        return "products and powers";
    case Kind::SumOf: case Kind::DifferenceOf: case Kind::AddGives: case Kind::TakeAwayGives: return "sums and differences";
    case Kind::TwoSteps: case Kind::TwoStepsGive: return "two steps";
    case Kind::SwapDigits: case Kind::SwapGivesOneOf: return "swapped digits";
    case Kind::TimesDigitSum: case Kind::DigitSumIsOneOf: case Kind::DigitsAlike: return "digit puzzles";
    case Kind::LessThan: case Kind::GreaterThan: case Kind::Between: return "sizes";
    default: return "kinds of number";
    }
}

// The kind's name plus the parameters that change the wording but not the numbers: TwoSteps with a
// = 2, a positive b and the primes gives "TwoSteps/2/add/a prime number".
std::string phrasePattern(const Condition& c) {
    std::string p = kindName(c.kind);
    switch (c.kind) {
    case Kind::MoreThanOneOf:
    case Kind::LessThanOneOf: return p + "/" + familyPhrase(static_cast<Family>(c.b));
    case Kind::TwoSteps: return p + "/" + num(c.a) + (c.b >= 0 ? "/add/" : "/take/") + familyPhrase(static_cast<Family>(c.c));
    case Kind::TwoStepsGive: return p + "/" + num(c.a) + (c.b >= 0 ? "/add" : "/take");
    case Kind::SwapDigits: return p + (c.a > 0 ? "/grow" : "/shrink");
    case Kind::SwapGivesOneOf: case Kind::DigitSumIsOneOf: return p + "/" + familyPhrase(static_cast<Family>(c.a));
    case Kind::DigitsAlike: return p + (c.a == 0 ? "/odd" : "/even");
    case Kind::OffsetFromProduct: return p + (c.a >= 0 ? "/more" : "/less");
    case Kind::OffsetFromPower: return p + (c.a >= 0 ? "/more" : "/less") + (c.c == 2 ? "/square" : "/cube");
    case Kind::ConsecutiveRun:
        return p + "/" + num(c.a) + "/" + runTypeWords(static_cast<RunType>(c.b)) +
               (static_cast<RunOp>(c.c) == RunOp::Sum ? "/sum" : "/product");
    case Kind::HalfIs: return p + "/" + halfPhrase(c.a);
    case Kind::DigitRelation: {
        const auto link = static_cast<DigitLink>(c.a);
        const bool times = link == DigitLink::TensTimesOnes || link == DigitLink::OnesTimesTens;
        return p + "/" + num(c.a) + (times ? (c.b == 2 ? "/twice" : "/times") : "");
    }
    default: return p;
    }
}

// Kinds score from 0 to 5. Runs start at 3 and add one for a product and one for odd or even
// members, so a product of consecutive even numbers scores 5. Kinds not listed score 3.
int difficultyOf(const Condition& c) {
    switch (c.kind) {
    case Kind::CountingNumber: return 0;
    case Kind::Odd: case Kind::Even: case Kind::OneDigit: case Kind::TwoDigit:
    case Kind::LessThan: case Kind::GreaterThan: case Kind::Between:
    case Kind::SumOf: case Kind::DifferenceOf: case Kind::ProductOf: case Kind::AddGives:
    case Kind::TakeAwayGives: case Kind::SquareOf: case Kind::HalfOfMe: case Kind::DoubleOfMe:
    case Kind::PlaceValue: case Kind::TensDigit: case Kind::OnesDigit:
        return 1;
    case Kind::Prime: case Kind::Composite: case Kind::NonPrime: case Kind::Square: case Kind::Cube:
    case Kind::FactorOf: case Kind::HasFactor: case Kind::DigitSum: case Kind::DigitProduct:
    case Kind::DigitDifference: case Kind::DistanceFrom: case Kind::SameDistance:
    case Kind::CubeOf: case Kind::MultipleOf: case Kind::HalfIs: case Kind::DigitRelation: case Kind::SameBothWays:
    case Kind::DigitsAlike:
        return 2;
    // Working with larger numbers is harder: a product past 40, or a remainder out of more than 30.
    case Kind::MultiplyGives: return c.b > 40 ? 3 : 2;
    // These kinds move from 2 to 3 past their limits: "5 times me is 45" scores 3, and a remainder
    // out of 31 scores 3.
    case Kind::RemainderOf: return c.a > 30 ? 3 : 2;
    case Kind::OffsetFromProduct: return c.b * c.c > 40 ? 3 : 2;
    case Kind::OffsetFromPower: return power(c.b, c.c) > 40 ? 3 : 2;
    case Kind::ConsecutiveRun:
        return 3 + (static_cast<RunOp>(c.c) == RunOp::Product) + (static_cast<RunType>(c.b) != RunType::Counting);
    case Kind::NonConsecutiveRun: return 4;
    default: return 3;
    }
}

namespace {
// Writing indexes this list by the Frame value and reading searches it by name, so a frame's
// position here is its number on both sides.
constexpr std::array<const char*, 5> kFrameNames{"OneSentence", "Sentences", "Smallest", "Largest", "Statement"};

// A whole number of at most six digits, with an optional minus sign: parameters are small.
std::optional<int> smallNumber(std::string_view s) {
    // Six digits and a minus sign fit in seven characters. from_chars must use up every character,
    // so "12x" and "" are refused.
    if (s.empty() || s.size() > 7) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

bool inRange(int v, int low, int high) { return v >= low && v <= high; }

// Parameters a damaged file could give that the arithmetic cannot take: a divisor of 0, a
// power past the cube, a family or run type that does not exist.
bool wellFormed(const Condition& c) {
    // Every parameter must lie in -9999..9999 before the kind's own limits apply.
    for (int p : {c.a, c.b, c.c, c.d, c.e}) {
        if (!inRange(p, -9999, 9999)) return false;
    }
    switch (c.kind) {
    // These divisors must be positive, so truthOf never divides by 0 for a parsed condition.
    case Kind::HasFactor: case Kind::Remainder: case Kind::MultipleOf: return c.a > 0;
    case Kind::RemainderOf: return c.b > 0;
    // Family codes run from 0 to 4, and so do the other family parameters below.
    case Kind::MoreThanOneOf: case Kind::LessThanOneOf: return inRange(c.b, 0, 4);
    case Kind::SwapGivesOneOf: case Kind::DigitSumIsOneOf: return inRange(c.a, 0, 4);
    case Kind::TwoSteps: return inRange(c.c, 0, 4) && inRange(c.a, 0, 10);
    case Kind::TwoStepsGive: return inRange(c.a, 0, 10);
    case Kind::HalfIs: return inRange(c.a, 0, 2);
    case Kind::DigitsAlike: return inRange(c.a, 0, 1);
    case Kind::DigitRelation: return inRange(c.a, 0, 3);
    case Kind::OffsetFromPower: return inRange(c.b, 0, 99) && inRange(c.c, 2, 3);
    case Kind::OffsetFromProduct: return inRange(c.b, -99, 99) && inRange(c.c, -99, 99);
    case Kind::ProductOf: return inRange(c.a, -99, 99) && inRange(c.b, -99, 99);
    case Kind::SquareOf: case Kind::CubeOf: return inRange(c.a, 0, 99);
    case Kind::ConsecutiveRun:
        // A run of 2 or 3, a run type of 0..2, sum or product, and n's place inside the run.
        return inRange(c.a, 2, 3) && inRange(c.b, 0, 2) && inRange(c.c, 0, 1) && inRange(c.d, 0, c.a - 1);
    case Kind::NonConsecutiveRun: return inRange(c.a, 1, 99) && inRange(c.b, 0, 2);
    case Kind::Count: return false;
    default: return true;
    }
}
} // namespace

// Writes the record number, the frame name, and then each condition as its name with its
// parameters after a colon: LessThan with a = 20 and the rest 0 is written "LessThan:20". The
// wording v is not written.
std::string formatConditionsLine(int record, const RiddleConditions& riddle) {
    std::string line = num(record) + " " + kFrameNames[static_cast<std::size_t>(riddle.frame)];
    for (const Condition& c : riddle.conditions) {
        line += std::string(" ") + kindName(c.kind);
        const std::array<int, 5> p{c.a, c.b, c.c, c.d, c.e};
        std::size_t used = p.size();
        while (used > 0 && p[used - 1] == 0) --used;
        for (std::size_t i = 0; i < used; ++i) {
            line += i == 0 ? ':' : ',';
            line += num(p[i]);
        }
    }
    return line;
}

std::optional<std::pair<int, RiddleConditions>> parseConditionsLine(std::string_view line) {
    std::vector<std::string_view> words;
    // Splits on spaces, tabs and line ends into views of the line; runs of blanks make no empty
    // words.
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find_first_of(" \t\r\n"), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    // A record number, a frame and at least one condition are needed.
    if (words.size() < 3) return std::nullopt;
    const std::optional<int> record = smallNumber(words[0]);
    if (!record || *record < 1) return std::nullopt;
    RiddleConditions riddle;
    // The frame is found by name in kFrameNames, and its position becomes the Frame value.
    const auto frame = std::find(kFrameNames.begin(), kFrameNames.end(), words[1]);
    if (frame == kFrameNames.end()) return std::nullopt;
    riddle.frame = static_cast<Frame>(frame - kFrameNames.begin());
    for (std::size_t w = 2; w < words.size(); ++w) {
        const std::string_view word = words[w];
        const std::size_t colon = std::min(word.find(':'), word.size());
        const std::string_view name = word.substr(0, colon);
        Condition c;
        int kind = 0;
        while (kind < static_cast<int>(Kind::Count) && name != kindName(static_cast<Kind>(kind))) ++kind;
        if (kind == static_cast<int>(Kind::Count)) return std::nullopt;
        c.kind = static_cast<Kind>(kind);
        std::array<int*, 5> p{&c.a, &c.b, &c.c, &c.d, &c.e};
        std::string_view rest = colon < word.size() ? word.substr(colon + 1) : std::string_view{};
        // Runs only when a colon is present. A sixth value, an empty value (as in "Remainder:5,,3"
        // or a trailing colon) or a value that is not a number refuses the line.
        for (std::size_t i = 0; colon < word.size(); ++i) {
            if (i == p.size()) return std::nullopt;
            const std::size_t comma = std::min(rest.find(','), rest.size());
            const std::optional<int> value = smallNumber(rest.substr(0, comma));
            if (!value) return std::nullopt;
            *p[i] = *value;
            if (comma == rest.size()) break;
            rest.remove_prefix(comma + 1);
        }
        // One ill-formed condition refuses the whole line, not just itself.
        if (!wellFormed(c)) return std::nullopt;
        riddle.conditions.push_back(c);
    }
    return std::pair{*record, std::move(riddle)};
}

} // namespace zentaro::riddlegen
