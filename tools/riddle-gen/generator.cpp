#include "generator.h"

#include "games/numprops/clues.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace zentaro::riddlegen {

namespace {
constexpr int kCandidates = kLargestCandidate + 1;
using Numbers = std::bitset<kCandidates>;

std::uint64_t fnv(const std::string& s, std::uint64_t h = 1469598103934665603ull) {
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

// One true statement about an answer, with the numbers it allows.
struct Fact {
    Condition condition;
    Numbers yes;      // numbers for which it surely holds
    Numbers possible; // ... or might hold for some reader
    Numbers normal;   // ... as a teacher reads it (see normalReading)
    Numbers plainNo;  // numbers it rules out without a fact about a number above 99
    bool limited = false;
    int group = 0;    // two facts of one group never go together (odd with even, two sizes, ...)
};

Fact makeFact(const Condition& c) {
    Fact f;
    f.condition = c;
    // Many answers share a fact ("odd", "3 more than a square number"): try the numbers once.
    struct Sets {
        Numbers yes, possible, normal, plainNo;
    };
    static std::map<std::array<int, 6>, Sets> known;
    const std::array<int, 6> key{static_cast<int>(c.kind), c.a, c.b, c.c, c.d, c.e};
    auto it = known.find(key);
    if (it == known.end()) {
        Sets sets;
        for (int n = 0; n < kCandidates; ++n) {
            const Truth t = truthOf(c, n);
            const auto u = static_cast<std::size_t>(n);
            sets.yes[u] = t == Truth::Yes;
            sets.possible[u] = t != Truth::No;
            sets.normal[u] = normalReading(c, n);
            sets.plainNo[u] = t == Truth::No && !needsFactAbove99(c, n);
        }
        it = known.emplace(key, sets).first;
    }
    f.yes = it->second.yes;
    f.possible = it->second.possible;
    f.normal = it->second.normal;
    f.plainNo = it->second.plainNo;
    const auto limit = upperBound(c);
    f.limited = limit && *limit <= kLargestCandidate;
    switch (c.kind) {
    case Kind::Odd: case Kind::Even: f.group = 0; break;
    case Kind::OneDigit: case Kind::TwoDigit: f.group = 1; break;
    case Kind::Prime: case Kind::Composite: case Kind::NonPrime: f.group = 2; break;
    case Kind::Square: case Kind::Cube: f.group = 3; break; // "square cube number" reads badly
    case Kind::LessThan: case Kind::GreaterThan: case Kind::Between: f.group = 4; break;
    // A digit given outright and again through the other digit says it twice.
    // "The same both ways" with one digit given names the other too.
    case Kind::TensDigit: case Kind::OnesDigit: case Kind::DigitRelation: case Kind::SameBothWays: f.group = 5; break;
    default: f.group = 10 + static_cast<int>(c.kind); break;
    }
    return f;
}

bool nice(int k) { return k <= 12 || k % 5 == 0; }

Condition cond(Kind kind, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0) {
    return makeCondition(kind, a, b, c, d, e);
}

// Everything worth saying about the answer that can be combined with other facts.
std::vector<Fact> factsFor(int a) {
    std::vector<Condition> cs;
    // "composite" only: "non-prime" differs from it at 0 and 1 alone, and one word is enough.
    for (Kind k : {Kind::Odd, Kind::Even, Kind::Prime, Kind::Composite, Kind::Square, Kind::Cube,
                   Kind::OneDigit, Kind::TwoDigit}) {
        cs.push_back(cond(k));
    }
    for (int k = a + 1; k <= a + 15; ++k) {
        if (nice(k) && k >= 2) cs.push_back(cond(Kind::LessThan, k));
    }
    for (int k = std::max(0, a - 15); k < a; ++k) {
        if (nice(k)) cs.push_back(cond(Kind::GreaterThan, k));
    }
    for (int lo = std::max(0, a - 12); lo < a; ++lo) {
        for (int hi = a + 1; hi <= a + 12; ++hi) {
            if (nice(lo) && nice(hi) && hi - lo >= 3 && hi - lo <= 15) cs.push_back(cond(Kind::Between, lo, hi));
        }
    }
    if (a >= 1) {
        for (int k = 2 * a; k <= 100; k += a) cs.push_back(cond(Kind::FactorOf, k));
        for (int k = 2; k < a; ++k) {
            if (a % k == 0) cs.push_back(cond(Kind::HasFactor, k));
        }
        for (int d = 3; d <= 12 && d < a; ++d) { // 1 left over from 2 is just "odd"
            if (a % d != 0) cs.push_back(cond(Kind::Remainder, d, a % d));
        }
        if (a >= 2) cs.push_back(cond(Kind::FactorCount, factorCount(a)));
    }
    if (a >= 10 && a <= 99) {
        cs.push_back(cond(Kind::DigitSum, a / 10 + a % 10));
        if (a % 10 != 0) cs.push_back(cond(Kind::DigitProduct, (a / 10) * (a % 10)));
        if (a / 10 != a % 10) cs.push_back(cond(Kind::DigitDifference, std::abs(a / 10 - a % 10)));
    }
    for (int k = 1; k <= 10; ++k) {
        for (Family fam : {Family::SquareNumber, Family::CubeNumber, Family::PrimeNumber, Family::SquareOfOdd,
                           Family::SquareOfEven}) {
            cs.push_back(cond(Kind::MoreThanOneOf, k, static_cast<int>(fam)));
            cs.push_back(cond(Kind::LessThanOneOf, k, static_cast<int>(fam)));
        }
    }
    for (int p = 5; p <= 100; p += 5) {
        if (std::abs(a - p) >= 1 && std::abs(a - p) <= 12) cs.push_back(cond(Kind::DistanceFrom, p, std::abs(a - p)));
    }
    for (int d : {2, 3, 5}) {
        if (a - d >= 1) cs.push_back(cond(Kind::SameDistance, a - d, a + d));
    }
    for (Kind k : {Kind::ProductOfConsecutive, Kind::SumOfConsecutiveSquares, Kind::SumOfThreeConsecutive,
                   Kind::ProductOfTwoPrimes, Kind::SquareOfPrime, Kind::SameBothWays}) {
        cs.push_back(cond(k));
    }
    for (int k : {2, 3, 4, 5, 10}) cs.push_back(cond(Kind::MultipleOf, k));
    // Two steps: "Double me, then add 3: you get a square number."
    for (int times : {0, 2, 3}) {
        for (int k = -5; k <= 9; ++k) {
            if (k == 0) continue;
            for (Family fam : {Family::SquareNumber, Family::PrimeNumber}) {
                cs.push_back(cond(Kind::TwoSteps, times, k, static_cast<int>(fam)));
            }
        }
    }
    for (int property = 0; property < 3; ++property) cs.push_back(cond(Kind::HalfIs, property));
    // Digit puzzles: what swapping the digits does, and the number as a multiple of its digit sum.
    if (a >= 10 && a <= 99 && a % 10 != 0 && a % 11 != 0) cs.push_back(cond(Kind::SwapDigits, (a % 10) * 10 + a / 10 - a));
    if (a >= 10 && a <= 99 && a % (a / 10 + a % 10) == 0 && a / (a / 10 + a % 10) >= 2) {
        cs.push_back(cond(Kind::TimesDigitSum, a / (a / 10 + a % 10)));
    }
    if (a >= 10 && a <= 99) {
        for (Family fam : {Family::SquareNumber, Family::PrimeNumber}) {
            cs.push_back(cond(Kind::SwapGivesOneOf, static_cast<int>(fam)));
            cs.push_back(cond(Kind::DigitSumIsOneOf, static_cast<int>(fam)));
        }
        if (a % 2 == (a / 10) % 2) cs.push_back(cond(Kind::DigitsAlike, a % 2 == 1 ? 0 : 1));
    }
    if (a >= 10 && a <= 99) {
        const int tens = a / 10, ones = a % 10;
        cs.push_back(cond(Kind::TensDigit, tens));
        cs.push_back(cond(Kind::OnesDigit, ones));
        if (ones > 0 && tens % ones == 0 && tens / ones >= 2) {
            cs.push_back(cond(Kind::DigitRelation, static_cast<int>(DigitLink::TensTimesOnes), tens / ones));
        }
        if (ones % tens == 0 && ones / tens >= 2) {
            cs.push_back(cond(Kind::DigitRelation, static_cast<int>(DigitLink::OnesTimesTens), ones / tens));
        }
        if (tens > ones) cs.push_back(cond(Kind::DigitRelation, static_cast<int>(DigitLink::TensMoreThanOnes), tens - ones));
        if (ones > tens) cs.push_back(cond(Kind::DigitRelation, static_cast<int>(DigitLink::OnesMoreThanTens), ones - tens));
    }
    std::vector<Fact> facts;
    for (const Condition& c : cs) {
        // A prime, square or cube above 99 is beyond what the clue lists show.
        if (truthOf(c, a) == Truth::Yes && !needsFamilyAbove99(c, a)) facts.push_back(makeFact(c));
    }
    return facts;
}

// Statements that fix the answer on their own.
std::vector<Condition> statementsFor(int a) {
    std::vector<Condition> cs;
    for (int x = (a + 1) / 2; x < a; ++x) {
        if (a - x >= 1) cs.push_back(cond(Kind::SumOf, x, a - x));
    }
    for (int x = a + 1; x <= std::min(a + 30, 100); ++x) cs.push_back(cond(Kind::DifferenceOf, x, x - a));
    if (a == 0) {
        for (int x = 2; x <= 12; ++x) cs.push_back(cond(Kind::DifferenceOf, x, x));
    }
    for (int x = 2; x <= 12; ++x) {
        for (int y = 2; y <= x; ++y) {
            if (x * y == a) cs.push_back(cond(Kind::ProductOf, x, y));
        }
    }
    for (int y = 2; y <= 12; ++y) {
        for (int x = y + 1; x <= 60 && a < y; ++x) {
            if (x % y == a) cs.push_back(cond(Kind::RemainderOf, x, y));
        }
    }
    for (int x = 1; x <= 20; ++x) cs.push_back(cond(Kind::AddGives, x, a + x));
    for (int x = 1; x < a && x <= 20; ++x) cs.push_back(cond(Kind::TakeAwayGives, x, a - x));
    for (int x = 2; x <= 10; ++x) cs.push_back(cond(Kind::MultiplyGives, x, a * x));
    for (int j = 2; j * j <= a; ++j) {
        if (j * j == a) cs.push_back(cond(Kind::SquareOf, j));
        if (j * j * j == a) cs.push_back(cond(Kind::CubeOf, j));
    }
    for (int x = 2; x <= 10; ++x) {
        for (int y = 2; y < x; ++y) { // equal factors are the square of a number, said below
            const int k = a - x * y;
            if (k != 0 && std::abs(k) <= 9) cs.push_back(cond(Kind::OffsetFromProduct, k, x, y));
        }
    }
    for (int j = 2; j <= 10; ++j) {
        for (int p : {2, 3}) {
            const int value = p == 2 ? j * j : j * j * j;
            const int k = a - value;
            if (k != 0 && std::abs(k) <= 9 && value <= 125) cs.push_back(cond(Kind::OffsetFromPower, k, j, p));
        }
    }
    for (int count : {2, 3}) {
        for (RunType type : {RunType::Counting, RunType::Odd, RunType::Even}) {
            for (RunOp op : {RunOp::Sum, RunOp::Product}) {
                for (int place = 0; place < count; ++place) {
                    const int step = type == RunType::Counting ? 1 : 2;
                    const int first = a - place * step;
                    if (first < (type == RunType::Even ? 2 : 1)) continue;
                    if (type == RunType::Odd && a % 2 == 0) continue;
                    if (type == RunType::Even && a % 2 != 0) continue;
                    int value = op == RunOp::Sum ? 0 : 1;
                    for (int i = 0; i < count; ++i) value = op == RunOp::Sum ? value + first + i * step : value * (first + i * step);
                    if (value <= 999) {
                        cs.push_back(cond(Kind::ConsecutiveRun, count, static_cast<int>(type), static_cast<int>(op), place, value));
                    }
                }
            }
        }
    }
    if (a >= 2 && a % 2 == 0) cs.push_back(cond(Kind::HalfOfMe, a / 2));
    if (a >= 1 && a <= 50) cs.push_back(cond(Kind::DoubleOfMe, 2 * a));
    if (a >= 10) cs.push_back(cond(Kind::PlaceValue, a / 10, a % 10));
    for (int times : {0, 2, 3}) {
        if (times == 0 && a % 2 != 0) continue;
        const int step = times == 0 ? a / 2 : times * a;
        for (int k = -9; k <= 9; ++k) {
            if (k != 0 && step + k >= 1 && step + k <= 100) cs.push_back(cond(Kind::TwoStepsGive, times, k, step + k));
        }
    }
    for (int step = 2; step <= 5; ++step) {
        for (int place = 0; place < 3; ++place) {
            const int first = a - place * step;
            if (first >= 1) cs.push_back(cond(Kind::NonConsecutiveRun, step, place, 3 * first + 3 * step));
        }
    }
    return cs;
}

// One wording of a candidate with what the choice measures, kept small: hundreds of thousands
// of them are held while a range is made. Sentence patterns are numbered (see patternNumber).
// Only wordings that suit the range are kept (see measure), so at most four sentences.
struct Wording {
    static constexpr std::size_t kMostSentences = 4;
    std::uint64_t text_hash = 0;
    std::uint32_t forms = 0;        // each condition's `v`, four bits each, to remake the riddle
    std::array<int, kMostSentences> sentences{}; // sentence patterns
    int whole = 0;                  // the sentence patterns together
    int opening = 0;                // the first three words, numbered like the patterns
    std::uint8_t frame_wording = 0; // the riddle's `wording`
    std::uint8_t sentence_count = 0;
    std::array<std::uint8_t, kMostSentences> sentence_words{};
    std::uint8_t words = 0;
    bool story = false;             // tells a story (see tellsStory)
    // The full checks of the words (a child's readings, vocabulary, clue boxes) cost far more
    // than the measures above: they are run only on a wording that would otherwise be picked.
    bool checked = false, fits = false;
};

struct Candidate {
    Frame frame;
    std::vector<Condition> conditions;
    int wording;
    std::uint64_t hash;
    // Worked out once, for the choice between candidates.
    int difficulty = 0;
    int largest_number = 0;
    // Fingerprints: frame and wording patterns without numbers; the conditions whatever the
    // frame; each of its clauses and statements with their numbers.
    std::uint64_t signature = 0, facts_key = 0;
    std::vector<std::uint64_t> clause_keys;
    std::vector<int> patterns;         // wording patterns of its conditions, as numbers
    int kind = 0;                      // kind of riddle (kindOfRiddle), numbered
    int most_sentences = 1;            // in its longest wording
    int words = 0;                     // in its first wording
    int clauses = 0;
    bool two_steps = false;            // a kind kept for the hardest range
    bool neighbours = false;           // next to a prime, square or cube (see isNeighbourKind)
    bool one_step = false;             // see isOneStep
    bool can_tell_story = false;       // a condition has a story among its wordings
    // Its wordings that suit the range being made, with their measures, worked out when first
    // needed in that range.
    int worded_for = -1;
    std::vector<Wording> wordings;
};


// Numbers above 99, which must be ruled out by something a child can work out.
Numbers above99() {
    Numbers n;
    for (int k = 100; k < kCandidates; ++k) n.set(static_cast<std::size_t>(k));
    return n;
}

Numbers upTo99() {
    Numbers n;
    for (int k = 0; k <= 99; ++k) n.set(static_cast<std::size_t>(k));
    return n;
}

// Every combination of up to three facts that pins the answer, with no fact to spare.
// Up to three facts, by index; kept off the heap as millions are tried.
struct Subset {
    std::array<int, 3> idx{};
    std::size_t size = 0;
    const int* begin() const { return idx.data(); }
    const int* end() const { return idx.data() + size; }
};

std::vector<Candidate> candidatesFor(int a) {
    const std::vector<Fact> facts = factsFor(a);
    static const Numbers large = above99(), small = upTo99();
    std::vector<Candidate> out;

    // What some facts allow together. Made up fact by fact while the combinations are walked,
    // so that a triple costs one step more than its pair.
    struct Allowed {
        Numbers possible, yes, plainNo;
        bool limited = false;
        Allowed() {
            possible.set();
            yes.set();
        }
        Allowed with(const Fact& f) const {
            Allowed out = *this;
            out.possible &= f.possible;
            out.yes &= f.yes;
            out.plainNo |= f.plainNo;
            out.limited = out.limited || f.limited;
            return out;
        }
    };
    auto pinsAllowed = [&](const Allowed& s, Frame frame) -> bool {
        if (!s.yes.test(static_cast<std::size_t>(a))) return false;
        // "A non-prime number 8 away from 95": 103 goes only because it is prime.
        if (frame != Frame::Smallest && (large & ~s.plainNo).any()) return false;
        switch (frame) {
        case Frame::Smallest: return (s.possible << static_cast<std::size_t>(kCandidates - a)).none();
        case Frame::Largest: return s.limited && (s.possible >> static_cast<std::size_t>(a + 1)).none();
        default: return s.limited && s.possible.count() == 1;
        }
    };
    auto pins = [&](const Subset& idx, Frame frame) -> bool {
        Allowed s;
        for (int i : idx) s = s.with(facts[static_cast<std::size_t>(i)]);
        return pinsAllowed(s, frame);
    };
    auto build = [&](const Subset& idx, Frame frame, int wording) {
        Candidate c;
        c.frame = frame;
        std::string key = std::to_string(a) + "/" + std::to_string(static_cast<int>(frame));
        for (int i : idx) {
            c.conditions.push_back(facts[static_cast<std::size_t>(i)].condition);
            key += '/';
            key += std::to_string(i);
        }
        c.hash = fnv(key);
        // No "counting number": it cannot rule out 0, since a child may count from 0, and
        // otherwise it only makes the riddle longer.
        c.wording = wording >= 0 ? wording : static_cast<int>((c.hash >> 8) % 6);
        out.push_back(std::move(c));
    };
    // Every fact rules out a number the others allow, as a teacher reads them; a superlative
    // picks among at least two numbers 0-99, and each fact changes its pick.
    auto everyFactCounts = [&](const Subset& idx, Frame frame) {
        const bool superlative = frame == Frame::Smallest || frame == Frame::Largest;
        auto normalOf = [&](std::size_t skip) {
            Numbers n;
            n.set();
            for (std::size_t j = 0; j < idx.size; ++j) {
                if (j != skip) n &= facts[static_cast<std::size_t>(idx.idx[j])].normal;
            }
            return n;
        };
        if (superlative && (normalOf(idx.size) & small).count() < 2) return false;
        if (!superlative && idx.size < 2) return true;
        for (std::size_t skip = 0; skip < idx.size; ++skip) {
            const Numbers others = normalOf(skip);
            if (superlative) {
                std::size_t pick = kCandidates;
                if (frame == Frame::Smallest) {
                    for (std::size_t n = 0; n < kCandidates; ++n) {
                        if (others.test(n)) { pick = n; break; }
                    }
                } else {
                    for (std::size_t n = kCandidates; n-- > 0;) {
                        if (others.test(n)) { pick = n; break; }
                    }
                }
                if (pick == static_cast<std::size_t>(a)) return false;
            } else if ((others & ~facts[static_cast<std::size_t>(idx.idx[skip])].normal).none()) {
                return false;
            }
        }
        return true;
    };
    auto minimal = [&](const Subset& idx, Frame frame) {
        if (!everyFactCounts(idx, frame)) return false;
        if (idx.size < 2) return true;
        for (std::size_t skip = 0; skip < idx.size; ++skip) {
            Subset rest;
            for (std::size_t j = 0; j < idx.size; ++j) {
                if (j != skip) rest.idx[rest.size++] = idx.idx[j];
            }
            if (pins(rest, frame)) return false;
        }
        return true;
    };

    std::vector<bool> isClause;
    isClause.reserve(facts.size());
    for (const Fact& f : facts) isClause.push_back(roleOf(f.condition.kind) == Role::Clause);
    auto consider = [&](const Subset& idx, const Allowed& allowed) {
        int clauses = 0;
        for (int i : idx) {
            if (isClause[static_cast<std::size_t>(i)]) ++clauses;
        }
        if (clauses > 2) return;
        if (pinsAllowed(allowed, Frame::OneSentence)) {
            if (!minimal(idx, Frame::OneSentence)) return;
            build(idx, Frame::OneSentence, 0);
            if (idx.size >= 2) build(idx, Frame::Sentences, -1);
            return;
        }
        // A superlative only where the facts leave more than one number.
        for (Frame frame : {Frame::Smallest, Frame::Largest}) {
            if (pinsAllowed(allowed, frame) && minimal(idx, frame)) build(idx, frame, -1);
        }
    };

    // Riddles about 0 are sums and remainders only: a reader who thinks 0 is no number would
    // otherwise answer a "smallest ..." or "less than 3" riddle with something else.
    const int n = a == 0 ? 0 : static_cast<int>(facts.size());
    auto group = [&](int i) { return facts[static_cast<std::size_t>(i)].group; };
    auto fact = [&](int i) -> const Fact& { return facts[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < n; ++i) {
        const Allowed one = Allowed().with(fact(i));
        consider(Subset{{i, 0, 0}, 1}, one);
        for (int j = i + 1; j < n; ++j) {
            if (group(j) == group(i)) continue; // odd with even, two sizes, ...
            const Allowed two = one.with(fact(j));
            consider(Subset{{i, j, 0}, 2}, two);
            for (int k = j + 1; k < n; ++k) {
                if (group(k) != group(i) && group(k) != group(j)) consider(Subset{{i, j, k}, 3}, two.with(fact(k)));
            }
        }
    }
    for (const Condition& s : statementsFor(a)) {
        Candidate c;
        c.frame = Frame::Statement;
        c.conditions = {s};
        c.wording = 0;
        c.hash = fnv(std::to_string(a) + "/s/" + phrasePattern(s) + "/" + std::to_string(s.a) + "/" +
                     std::to_string(s.b) + "/" + std::to_string(s.c) + "/" + std::to_string(s.d) + "/" +
                     std::to_string(s.e));
        out.push_back(std::move(c));
    }
    return out;
}

int difficulty(const Candidate& c) {
    Riddle r;
    r.frame = c.frame;
    r.conditions = c.conditions;
    return difficultyOf(r);
}

std::string signature(const Candidate& c) {
    std::string s = std::to_string(static_cast<int>(c.frame));
    std::vector<std::string> patterns;
    for (const Condition& x : c.conditions) {
        if (x.kind != Kind::CountingNumber) patterns.push_back(phrasePattern(x));
    }
    std::sort(patterns.begin(), patterns.end());
    for (const std::string& p : patterns) s += "|" + p;
    return s;
}

int patternId(const std::string& pattern) {
    static std::map<std::string, int> ids;
    return ids.emplace(pattern, static_cast<int>(ids.size())).first->second;
}

int patternNumber(std::string_view pattern);

// How many sentences the candidate's wordings can have at most, without wording them all.
int mostSentences(const Candidate& c) {
    switch (c.frame) {
    case Frame::Statement: {
        int most = 1;
        const int wordings = sentenceWordings(c.conditions[0]);
        for (Condition x = c.conditions[0]; x.v < wordings; ++x.v) {
            most = std::max(most, static_cast<int>(sentencePatterns(sentence(x)).size()));
        }
        return most;
    }
    case Frame::Sentences: return static_cast<int>(c.conditions.size());
    case Frame::OneSentence: return c.conditions.size() > 1 ? 2 : 1;
    case Frame::Smallest:
    case Frame::Largest: return 2;
    }
    return 1;
}

// Works out text, difficulty and wording patterns; drops what would not fit the riddle panel's
// larger font (150 characters).
void complete(std::vector<Candidate>& list) {
    std::vector<Candidate> kept;
    kept.reserve(list.size());
    for (Candidate& c : list) {
        const std::string text = composeText(c.frame, c.conditions, c.wording);
        if (text.size() > 150) continue;
        c.difficulty = difficulty(c);
        c.largest_number = largestNumberIn(text);
        c.signature = fnv(signature(c));
        Riddle asRiddle;
        asRiddle.conditions = c.conditions;
        c.kind = patternNumber(std::string("kind:") + kindOfRiddle(asRiddle));
        c.most_sentences = mostSentences(c);
        c.words = wordCount(text);
        c.clauses = static_cast<int>(std::count_if(c.conditions.begin(), c.conditions.end(),
                                                   [](const Condition& x) { return roleOf(x.kind) == Role::Clause; }));
        c.neighbours = isNeighbourKind(kindOfRiddle(asRiddle));
        c.one_step = isOneStep(asRiddle);
        c.can_tell_story = std::any_of(c.conditions.begin(), c.conditions.end(), [](Condition x) {
            const int wordings = sentenceWordings(x);
            for (x.v = 0; x.v < wordings; ++x.v) {
                if (isStory(x)) return true;
            }
            return false;
        });
        c.two_steps = std::any_of(c.conditions.begin(), c.conditions.end(), [](const Condition& x) {
            return x.kind == Kind::TwoSteps || x.kind == Kind::TwoStepsGive;
        });
        std::vector<std::string> all;
        for (const Condition& x : c.conditions) {
            if (x.kind == Kind::CountingNumber) continue;
            const std::string one = phrasePattern(x) + ":" + std::to_string(x.a) + "," + std::to_string(x.b) + "," +
                                    std::to_string(x.c) + "," + std::to_string(x.d) + "," + std::to_string(x.e);
            all.push_back(one);
            if (roleOf(x.kind) == Role::Clause || roleOf(x.kind) == Role::Statement) c.clause_keys.push_back(fnv(one));
        }
        std::sort(all.begin(), all.end());
        std::string facts;
        for (const std::string& x : all) facts += x + ";";
        c.facts_key = fnv(facts);
        for (const Condition& x : c.conditions) {
            if (x.kind != Kind::CountingNumber) c.patterns.push_back(patternId(phrasePattern(x)));
        }
        kept.push_back(std::move(c));
    }
    list = std::move(kept);
}

struct Preferences {
    int easiest, most_difficult;  // difficulty the band should have
    int largest_number;    // numbers in the text beyond this make it harder to read
    int most_words;        // longer riddles tire a young reader
    int longest_sentence;  // several short sentences rather than one long one
    int fewest_sentences;  // the hardest riddles are a few short sentences, never one long one
    bool hardest;          // two steps, "I am the only one ...", any sentence first
};
constexpr std::array<Preferences, 3> kPreferences{{{1, 3, 20, 17, 12, 1, false},
                                                   {2, 5, 50, 17, 12, 1, false},
                                                   {3, 8, 100, 22, 15, 2, true}}};

// Candidates looked at first for each pick (by their facts), before all the others.
constexpr std::size_t kKeptWordings = 200;

// The most words in one sentence of the easier bands.
constexpr int kLongestEasySentence = 12;

// How often one sentence pattern may come back, counted from record 1.
constexpr int kMostPerPattern = 8;

// Clue words in the text whose clue the clue list leaves out: more words than the four clue
// boxes, or "prime" after "non-prime", whose clue is then not listed again.
int unexplainedClues(const std::string& text) {
    std::string lower = text;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::set<int> needed, listed;
    for (const zentaro::ClueEntry& e : zentaro::clueTable()) {
        for (std::size_t p = lower.find(e.word); p != std::string::npos; p = lower.find(e.word, p + 1)) {
            if (p < 4 || lower.compare(p - 4, 4, "non-") != 0) needed.insert(e.explanation_index);
        }
    }
    for (const zentaro::ClueEntry* e : zentaro::buildClueList(text).clues) listed.insert(e->explanation_index);
    int missing = 0;
    for (int n : needed) missing += listed.count(n) ? 0 : 1;
    return missing;
}

// Looked up without a string made for the key: nearly every pattern asked for is known already.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

int patternNumber(std::string_view pattern) {
    static std::unordered_map<std::string, int, TextHash, std::equal_to<>> numbers;
    if (const auto it = numbers.find(pattern); it != numbers.end()) return it->second;
    return numbers.emplace(std::string(pattern), static_cast<int>(numbers.size())).first->second;
}

// The measures of one wording, or nothing when its length, sentences or frame do not suit the
// range of `pref` whatever was picked before.
std::optional<Wording> measure(const Riddle& r, const Preferences& pref) {
    if (r.text.size() > 150) return std::nullopt;
    const bool newForm = (r.frame == Frame::Sentences && r.wording >= 2) || (r.frame == Frame::OneSentence && r.wording == 1) ||
                         ((r.frame == Frame::Smallest || r.frame == Frame::Largest) && r.wording >= 4);
    if (newForm && !pref.hardest) return std::nullopt;
    const int words = wordCount(r.text);
    if (words > pref.most_words) return std::nullopt;
    // The sentences go into strings kept from call to call; most patterns and shapes are known
    // already, so they are looked up rather than made again.
    static std::vector<std::string> sentences;
    const std::size_t count = sentencePatternsInto(r.text, sentences);
    if (static_cast<int>(count) < pref.fewest_sentences || count > Wording::kMostSentences) return std::nullopt;
    Wording w;
    for (std::size_t k = 0; k < count; ++k) {
        const int n = wordCount(sentences[k]);
        if (n > pref.longest_sentence) return std::nullopt;
        w.sentences[w.sentence_count] = patternNumber(sentences[k]);
        w.sentence_words[w.sentence_count] = static_cast<std::uint8_t>(n);
        ++w.sentence_count;
    }
    w.frame_wording = static_cast<std::uint8_t>(r.wording);
    for (std::size_t k = 0; k < r.conditions.size() && k < 8; ++k) w.forms |= static_cast<std::uint32_t>(r.conditions[k].v & 15) << (4 * k);
    w.text_hash = fnv(r.text);
    // The shape is the sentence patterns sorted, so the sorted pattern numbers name it.
    using ShapeKey = std::array<int, Wording::kMostSentences + 1>;
    struct ShapeHash {
        std::size_t operator()(const ShapeKey& k) const {
            std::uint64_t h = 1469598103934665603ull;
            for (int x : k) h = (h ^ static_cast<std::uint32_t>(x)) * 1099511628211ull;
            return static_cast<std::size_t>(h);
        }
    };
    static std::unordered_map<ShapeKey, int, ShapeHash> shapes;
    ShapeKey shapeKey{};
    for (std::size_t k = 0; k < w.sentence_count; ++k) {
        std::size_t at = k; // insertion sort: four at most
        for (; at > 0 && shapeKey[at - 1] > w.sentences[k]; --at) shapeKey[at] = shapeKey[at - 1];
        shapeKey[at] = w.sentences[k];
    }
    shapeKey.back() = w.sentence_count;
    auto shape = shapes.find(shapeKey);
    if (shape == shapes.end()) {
        shape = shapes.emplace(shapeKey, patternNumber(shapeOfSentences({sentences.begin(), sentences.begin() + static_cast<std::ptrdiff_t>(count)}))).first;
    }
    w.whole = shape->second;
    w.story = tellsStory(r);
    w.words = static_cast<std::uint8_t>(words);
    w.opening = patternNumber("opening:" + openingOf(r.text));
    return w;
}

// The riddle a wording of a candidate stands for.
Riddle riddleOf(int answer, const Candidate& c, const Wording& w) {
    Riddle r;
    r.answer = answer;
    r.frame = c.frame;
    r.conditions = c.conditions;
    r.wording = w.frame_wording;
    for (std::size_t k = 0; k < r.conditions.size() && k < 8; ++k) r.conditions[k].v = static_cast<int>((w.forms >> (4 * k)) & 15);
    r.text = composeText(r.frame, r.conditions, r.wording);
    return r;
}

// Whether the words suit range `band`: every check of the file, and a clue box for every clue word.
// Wordings are measured again for each range, so the result holds for the range being made.
bool fitsBand(int answer, const Candidate& c, Wording& w, std::size_t band) {
    if (!w.checked) {
        w.checked = true;
        const Riddle r = riddleOf(answer, c, w);
        w.fits = unexplainedClues(r.text) == 0 && riddleProblems(r, band, true).empty();
    }
    return w.fits;
}

// The most wordings of one candidate that are measured. Candidates are many and most are never
// picked: an even spread over its wordings finds a good one at a fraction of the cost of all.
constexpr std::uint64_t kMostWordings = 40;

// Ways of wording a candidate: its frame's wordings (those kept for the hardest range only
// there) times each sentence's wordings, all of them or an even spread of kMostWordings.
// Each is handed to `visit` in turn, in one riddle that is reused (none of them is kept).
template <class Visit>
void forEachWording(int answer, const Candidate& c, bool hardest, Visit&& visit) {
    Riddle base;
    base.answer = answer;
    base.frame = c.frame;
    base.conditions = c.conditions;
    std::vector<std::size_t> varied; // conditions that read as a sentence of their own
    std::vector<int> frameWordings{0};
    auto upTo = [&](int n) {
        frameWordings.clear();
        for (int w = 0; w < n; ++w) frameWordings.push_back(w);
    };
    switch (c.frame) {
    case Frame::Statement: varied.push_back(0); break;
    case Frame::Sentences:
        upTo(hardest ? 24 : 2); // a Sentences candidate always has two conditions or more
        for (std::size_t i = 0; i < c.conditions.size(); ++i) {
            const Role role = roleOf(c.conditions[i].kind);
            const bool digits = c.conditions[i].kind == Kind::OneDigit || c.conditions[i].kind == Kind::TwoDigit;
            if (role == Role::Size || role == Role::Clause || digits) varied.push_back(i);
        }
        break;
    case Frame::OneSentence:
        if (c.conditions.size() == 1 && roleOf(c.conditions[0].kind) == Role::Clause) varied.push_back(0);
        break;
    case Frame::Smallest:
    case Frame::Largest: upTo(hardest ? kSuperlativeWordings : 4); break;
    }
    std::vector<std::uint64_t> radix{frameWordings.size()};
    std::uint64_t total = frameWordings.size();
    for (std::size_t k : varied) {
        radix.push_back(static_cast<std::uint64_t>(sentenceWordings(base.conditions[k])));
        total *= radix.back();
    }
    const std::uint64_t count = std::min(total, kMostWordings);
    Riddle r = base;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The plain wording first, then an even spread from a place of the candidate's own.
        // Every condition that varies is set afresh; the others stay as they are in `base`.
        std::uint64_t index = i == 0 ? 0 : (i * total / count + c.hash % (total / count)) % total;
        r.wording = frameWordings[index % radix[0]];
        index /= radix[0];
        for (std::size_t k = 0; k < varied.size(); ++k) {
            r.conditions[varied[k]].v = static_cast<int>(index % radix[k + 1]);
            index /= radix[k + 1];
        }
        r.text = composeText(r.frame, r.conditions, r.wording);
        visit(std::as_const(r));
    }
    // The hardest range wants stories: each story wording of a sentence, with a few frames.
    if (hardest && total > count) {
        for (std::size_t k = 0; k < varied.size(); ++k) {
            Condition story = base.conditions[varied[k]];
            for (story.v = 0; story.v < static_cast<int>(radix[k + 1]); ++story.v) {
                if (!isStory(story)) continue;
                for (std::size_t f = 0; f < frameWordings.size(); f += std::max<std::size_t>(1, frameWordings.size() / 6)) {
                    r.conditions = base.conditions;
                    r.wording = frameWordings[f];
                    r.conditions[varied[k]] = story;
                    r.text = composeText(r.frame, r.conditions, r.wording);
                    visit(std::as_const(r));
                }
            }
        }
    }
}

// Within one difficulty the order is free: no two neighbours share a sentence pattern, and no
// four in a row are of one kind, where another riddle of that difficulty can stand between them.
std::vector<Riddle> spreadOut(std::vector<std::pair<int, Riddle>> sorted) {
    // Stories evenly through each run of one difficulty, not bunched where their hashes fall.
    for (std::size_t from = 0; from < sorted.size();) {
        std::size_t to = from;
        while (to < sorted.size() && sorted[to].first == sorted[from].first) ++to;
        std::vector<std::pair<int, Riddle>> stories, others;
        for (std::size_t k = from; k < to; ++k) (tellsStory(sorted[k].second) ? stories : others).push_back(std::move(sorted[k]));
        std::size_t s = 0, o = 0;
        for (std::size_t k = from; k < to; ++k) {
            // The story count so far keeps pace with the place in the run.
            const bool story = s < stories.size() && (o == others.size() || (s * 2 + 1) * (to - from) <= (k - from) * 2 * stories.size() + stories.size());
            sorted[k] = story ? std::move(stories[s++]) : std::move(others[o++]);
        }
        from = to;
    }
    auto shares = [](const Riddle& x, const Riddle& y) {
        const std::vector<std::string> px = sentencePatterns(x.text), py = sentencePatterns(y.text);
        for (const std::string& p : px) {
            if (std::find(py.begin(), py.end(), p) != py.end()) return true;
        }
        return false;
    };
    std::vector<Riddle> out;
    // Neighbours of primes, squares and cubes count as one kind here.
    auto family = [](const Riddle& r) {
        const std::string kind = kindOfRiddle(r);
        return isNeighbourKind(kind) ? std::string("neighbours") : kind;
    };
    auto fourthOfAKind = [&](const Riddle& r) {
        if (out.size() < 3) return false;
        const std::string kind = family(r);
        for (std::size_t k = out.size() - 3; k < out.size(); ++k) {
            if (kind != family(out[k])) return false;
        }
        return true;
    };
    auto misfits = [&](const Riddle& r) { return (!out.empty() && shares(out.back(), r)) || fourthOfAKind(r); };
    std::vector<int> difficulties; // of `out`
    // The longest run of one kind through place k of `out` were r put there.
    auto runAt = [&](std::size_t k, const Riddle& r) {
        const std::string kind = family(r);
        std::size_t from = k, to = k;
        while (from > 0 && family(out[from - 1]) == kind) --from;
        while (to < out.size() && family(out[to]) == kind) ++to;
        return to - from + 1;
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (misfits(sorted[i].second)) {
            for (std::size_t j = i + 1; j < sorted.size() && sorted[j].first == sorted[i].first; ++j) {
                if (!misfits(sorted[j].second)) {
                    std::swap(sorted[i], sorted[j]);
                    break;
                }
            }
        }
        std::size_t place = out.size();
        if (misfits(sorted[i].second)) {
            // None of its difficulty is left to come between: put it back among those placed.
            for (std::size_t k = out.size(); k-- > 1 && difficulties[k - 1] == sorted[i].first;) {
                // Sharing a sentence with one neighbour at most, and that one with no other.
                const Riddle& r = sorted[i].second;
                const int left = shares(out[k - 1], r) ? 1 + (k >= 2 && shares(out[k - 2], out[k - 1])) : 0;
                const int right = shares(r, out[k]) ? 1 + (k + 1 < out.size() && shares(out[k], out[k + 1])) : 0;
                if (left + right <= 1 && runAt(k, r) <= 3) {
                    place = k;
                    break;
                }
            }
        }
        difficulties.insert(difficulties.begin() + static_cast<std::ptrdiff_t>(place), sorted[i].first);
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(place), std::move(sorted[i].second));
    }
    return out;
}
constexpr std::array<int, 3> kZeroAnswers{{6, 8, 8}}; // riddles about 0 there are few of

} // namespace

int largestAnswerForRecord(int record) {
    for (const Band& band : kBands) {
        if (record <= band.records_end) return band.largest_answer;
    }
    return kBands.back().largest_answer;
}

std::vector<Riddle> generateRiddles() {
    std::vector<std::vector<Candidate>> candidates(100);
    std::vector<std::vector<bool>> used(100);
    for (int a = 0; a <= 99; ++a) {
        candidates[static_cast<std::size_t>(a)] = candidatesFor(a);
        complete(candidates[static_cast<std::size_t>(a)]);
        used[static_cast<std::size_t>(a)].assign(candidates[static_cast<std::size_t>(a)].size(), false);
    }

    std::array<int, 100> perAnswer{};
    std::vector<int> patternUse; // by patternId
    std::array<int, 5> frameUse{};
    std::vector<std::unordered_set<std::uint64_t>> signaturesOf(100), factsOf(100), clausesOf(100);
    std::unordered_set<std::uint64_t> texts; // by hash; the checker still compares the texts themselves
    std::vector<Riddle> file;
    std::vector<int> sentenceUse, riddleUse; // by pattern number
    auto useOf = [](std::vector<int>& use, int pattern) -> int& {
        if (use.size() <= static_cast<std::size_t>(pattern)) use.resize(static_cast<std::size_t>(pattern) + 1, 0);
        return use[static_cast<std::size_t>(pattern)];
    };

    int recordsBefore = 0;
    for (std::size_t b = 0; b < kBands.size(); ++b) {
        const Band band = kBands[b];
        const Preferences pref = kPreferences[b];
        // The last range's wordings are measured for other limits: let them go.
        for (auto& list : candidates) {
            for (Candidate& c : list) std::vector<Wording>().swap(c.wordings);
        }
        const int count = band.records_end - recordsBefore;
        recordsBefore = band.records_end;

        // Spread the band's riddles so that every answer of the range is about as common.
        std::array<int, 100> quota{};
        for (int i = 0; i < count; ++i) {
            int best = -1;
            for (int a = 0; a <= band.largest_answer; ++a) {
                const auto ua = static_cast<std::size_t>(a);
                if (a == 0 && perAnswer[0] + quota[0] >= kZeroAnswers[b]) continue;
                if (static_cast<int>(candidates[ua].size()) <= perAnswer[ua] + quota[ua]) continue;
                if (best < 0 || perAnswer[ua] + quota[ua] < perAnswer[static_cast<std::size_t>(best)] + quota[static_cast<std::size_t>(best)]) best = a;
            }
            if (best < 0) break;
            ++quota[static_cast<std::size_t>(best)];
        }

        // Ways of saying something already used this often cost more; past the limit they are
        // all but ruled out. Counted from record 1, as each level draws from record 1 on.
        std::vector<std::pair<int, Riddle>> chosen;
        std::vector<int> kindUse, openingUse; // in this range, by number
        const int kindCap = count / 12, openingCap = count / 10;
        int neighbourUse = 0, oneStepUse = 0, storyUse = 0;
        const int storyGoal = count / 8; // more than the least, for the spread
        constexpr double kStoryLead = 1500.0;
        std::function<bool(int)> pick = [&](int a) -> bool {
            auto& list = candidates[static_cast<std::size_t>(a)];
            auto& taken = used[static_cast<std::size_t>(a)];
            // First the facts: cheap costs over every candidate, keeping the best few.
            std::vector<std::pair<double, int>> shortlist;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Candidate& c = list[i];
                // The same facts in other words would be the same riddle twice.
                if (taken[i] || factsOf[static_cast<std::size_t>(a)].count(c.facts_key)) continue;
                if (c.most_sentences < pref.fewest_sentences) continue;
                if (pref.hardest) {
                    // Short sentences: one sentence holding two clauses is too long already.
                    if (c.frame == Frame::OneSentence && c.clauses > 1) continue;
                    // A story may tell a sum a step easier than the rest of the range.
                    if (c.words > 28 || c.difficulty < pref.easiest - (c.frame == Frame::Statement ? 1 : 0)) continue;
                }
                double cost = 0;
                for (int p : c.patterns) cost += useOf(patternUse, p);
                cost /= static_cast<double>(std::max<std::size_t>(c.patterns.size(), 1));
                if (pref.hardest && c.words > 12) cost += 20.0 * (c.words - 12);
                // Three facts make a long riddle: the hardest range keeps them for where two do not do.
                if (pref.hardest && c.conditions.size() >= 3) cost += 400.0;
                cost += frameUse[static_cast<std::size_t>(c.frame)] / 2.0;
                if (c.difficulty < pref.easiest) cost += (pref.hardest ? 60.0 : 25.0) * (pref.easiest - c.difficulty);
                if (c.difficulty > pref.most_difficult) cost += 25.0 * (c.difficulty - pref.most_difficult);
                if (c.largest_number > pref.largest_number) cost += 1000.0;
                if (signaturesOf[static_cast<std::size_t>(a)].count(c.signature)) cost += 60.0;
                // The same clause again for this answer ("2 less than the square of an odd number")
                // makes its riddles feel alike.
                for (std::uint64_t k : c.clause_keys) {
                    if (clausesOf[static_cast<std::size_t>(a)].count(k)) cost += 80.0;
                }
                // Halves, doubles and place value are what players of this age practise at school.
                for (const Condition& x : c.conditions) {
                    if (x.kind == Kind::HalfOfMe || x.kind == Kind::DoubleOfMe || x.kind == Kind::PlaceValue) cost -= 15.0;
                }
                // Young readers do better with short sentences than with one long chain.
                if (pref.fewest_sentences == 1 && c.frame == Frame::OneSentence && c.conditions.size() > 1) cost += 20.0;
                if (c.two_steps && !pref.hardest) cost += 1000.0;
                // No kind of riddle fills more than a twelfth of the hardest range.
                if (pref.hardest) {
                    const int n = useOf(kindUse, c.kind);
                    if (n >= kindCap) continue;
                    if (c.neighbours && neighbourUse >= count / kHardestNeighbourShare) continue;
                    if (c.one_step && oneStepUse >= count / kHardestOneStepShare) continue;
                    cost += 3.0 * n;
                }
                // Stories from a child's day, at least a twelfth of the hardest range: a candidate
                // that can tell one comes forward, and keeps the lead only in a story wording.
                if (pref.hardest && c.can_tell_story && storyUse < storyGoal) cost -= kStoryLead;
                cost += static_cast<double>(c.hash % 1000) / 1000.0;
                shortlist.emplace_back(cost, static_cast<int>(i));
            }
            if (shortlist.empty()) return false;
            // In order as far as the words are looked for at first; the rest only when needed
            // (no two entries are equal, so the order is the full sort's).
            const auto sortedPart = static_cast<std::ptrdiff_t>(std::min(shortlist.size(), 6 * kKeptWordings));
            std::nth_element(shortlist.begin(), shortlist.begin() + sortedPart, shortlist.end());
            std::sort(shortlist.begin(), shortlist.begin() + sortedPart);

            // Then the words: every wording of the best few candidates, or of all of them when
            // the few would all repeat a sentence too often.
            double bestCost = 0;
            int best = -1;
            int bestWording = -1;
            auto consider = [&](std::size_t from, std::size_t to) {
                for (std::size_t k = from; k < to && k < shortlist.size(); ++k) {
                    const auto& [baseCost, index] = shortlist[k];
                    if (best >= 0 && baseCost >= bestCost) break; // sorted: nothing cheaper follows
                    Candidate& c = list[static_cast<std::size_t>(index)];
                    // Candidates come back pick after pick: their wordings are measured once.
                    if (c.worded_for != static_cast<int>(b)) {
                        c.wordings.clear();
                        forEachWording(a, c, pref.hardest, [&](const Riddle& r) {
                            if (auto w = measure(r, pref)) c.wordings.push_back(*w);
                        });
                        c.wordings.shrink_to_fit();
                        c.worded_for = static_cast<int>(b);
                    }
                    for (std::size_t wi = 0; wi < c.wordings.size(); ++wi) {
                        Wording& w = c.wordings[wi];
                        if (texts.count(w.text_hash)) continue;
                        double cost = baseCost;
                        bool overused = false;
                        for (std::size_t m = 0; m < w.sentence_count; ++m) {
                            // No way of saying something more than kMostPerPattern times from record 1.
                            const int n = useOf(sentenceUse, w.sentences[m]);
                            overused = overused || n >= kMostPerPattern;
                            cost += 2.0 * n;
                            const int words = w.sentence_words[m];
                            if (words > 10) cost += 8.0 * (words - 10);
                        }
                        if (overused) continue;
                        if (pref.hardest) {
                            // Short riddles, opened in many ways: no opening in more than a tenth.
                            if (w.words > 10) cost += 250.0 * (w.words - 10);
                            const int n = useOf(openingUse, w.opening);
                            if (n >= openingCap) continue;
                            cost += 4.0 * n;
                        }
                        // No two riddles share all their sentence shapes.
                        if (useOf(riddleUse, w.whole) > 0) continue;
                        if (pref.hardest && c.can_tell_story && storyUse < storyGoal && !w.story) cost += kStoryLead;
                        if (best >= 0 && cost >= bestCost) continue;
                        if (!fitsBand(a, c, w, b)) continue;
                        best = index;
                        bestCost = cost;
                        bestWording = static_cast<int>(wi);
                    }
                }
            };
            consider(0, kKeptWordings);
            // Past the first few, a good wording is looked for among the next few hundred; all
            // of them are looked at only when none fits at all.
            if (best < 0) std::sort(shortlist.begin() + sortedPart, shortlist.end());
            if (best < 0 || bestCost >= 1000.0) consider(kKeptWordings, best < 0 ? shortlist.size() : 6 * kKeptWordings);
            if (best < 0) {
                for (const auto& [cost, index] : shortlist) taken[static_cast<std::size_t>(index)] = true; // none fits
                return pick(a);
            }
            Candidate& c = list[static_cast<std::size_t>(best)];
            Riddle bestRiddle = riddleOf(a, c, c.wordings[static_cast<std::size_t>(bestWording)]);
            taken[static_cast<std::size_t>(best)] = true;
            const Wording measured = c.wordings[static_cast<std::size_t>(bestWording)];
            if (pref.hardest) {
                ++useOf(kindUse, c.kind);
                neighbourUse += c.neighbours ? 1 : 0;
                oneStepUse += c.one_step ? 1 : 0;
                storyUse += measured.story ? 1 : 0;
                ++useOf(openingUse, measured.opening);
            }
            texts.insert(measured.text_hash);
            for (std::size_t m = 0; m < measured.sentence_count; ++m) ++useOf(sentenceUse, measured.sentences[m]);
            ++useOf(riddleUse, measured.whole);
            for (int p : c.patterns) ++useOf(patternUse, p);
            ++frameUse[static_cast<std::size_t>(c.frame)];
            signaturesOf[static_cast<std::size_t>(a)].insert(c.signature);
            factsOf[static_cast<std::size_t>(a)].insert(c.facts_key);
            for (std::uint64_t k : c.clause_keys) clausesOf[static_cast<std::size_t>(a)].insert(k);
            ++perAnswer[static_cast<std::size_t>(a)];
            chosen.emplace_back(c.difficulty, std::move(bestRiddle));
            return true;
        };
        // Round by round over the answers, so the wording spreads evenly across them. A riddle an
        // answer cannot have goes to the answer with fewest riddles that still has one to give.
        std::vector<bool> spent(static_cast<std::size_t>(band.largest_answer + 1), false);
        for (bool any = true; any;) {
            any = false;
            for (int a = 0; a <= band.largest_answer; ++a) {
                auto& q = quota[static_cast<std::size_t>(a)];
                if (q <= 0) continue;
                if (pick(a)) {
                    --q;
                    any = true;
                    continue;
                }
                spent[static_cast<std::size_t>(a)] = true;
                int other = -1;
                for (int o = 1; o <= band.largest_answer; ++o) {
                    if (spent[static_cast<std::size_t>(o)]) continue;
                    const int load = perAnswer[static_cast<std::size_t>(o)] + quota[static_cast<std::size_t>(o)];
                    if (other < 0 || load < perAnswer[static_cast<std::size_t>(other)] + quota[static_cast<std::size_t>(other)]) other = o;
                }
                if (other >= 0) {
                    quota[static_cast<std::size_t>(other)] += q;
                    any = true;
                }
                q = 0;
            }
        }
        std::stable_sort(chosen.begin(), chosen.end(), [](const auto& x, const auto& y) {
            if (x.first != y.first) return x.first < y.first;
            return fnv(x.second.text) < fnv(y.second.text);
        });
        for (Riddle& r : spreadOut(std::move(chosen))) file.push_back(std::move(r));
    }
    return file;
}

std::vector<Riddle> inLanguage(const std::vector<Riddle>& riddles, const RiddleWords& words) {
    std::vector<Riddle> out = riddles;
    for (Riddle& r : out) r.text = composeText(r.frame, r.conditions, r.wording, words);
    return out;
}

std::string formatRiddleFile(const std::vector<Riddle>& riddles) {
    std::string out;
    for (const Riddle& r : riddles) out += std::to_string(r.answer) + ",\"" + r.text + "\"\r\n";
    return out;
}

std::string formatConditionsFile(const std::vector<Riddle>& riddles) {
    std::string out;
    int record = 0;
    for (const Riddle& r : riddles) out += formatConditionsLine(++record, RiddleConditions{r.frame, r.conditions}) + "\r\n";
    return out;
}

std::string describeRiddles(const std::vector<Riddle>& riddles) {
    std::string out = std::to_string(riddles.size()) + " riddles\n";
    for (const Band& band : kBands) {
        std::vector<int> per(static_cast<std::size_t>(band.largest_answer + 1), 0);
        for (int i = 0; i < band.records_end && i < static_cast<int>(riddles.size()); ++i) {
            ++per[static_cast<std::size_t>(riddles[static_cast<std::size_t>(i)].answer)];
        }
        const auto [lo, hi] = std::minmax_element(per.begin() + 1, per.end());
        out += "records 1-" + std::to_string(band.records_end) + ": answers 0.." + std::to_string(band.largest_answer) +
               "; answer 0 x" + std::to_string(per[0]) + ", each of 1.." + std::to_string(band.largest_answer) +
               " between " + std::to_string(*lo) + " and " + std::to_string(*hi) + " times\n  ";
        for (std::size_t a = 0; a < per.size(); ++a) out += std::to_string(a) + ":" + std::to_string(per[a]) + " ";
        out += "\n";
    }
    static const char* const frames[] = {"one sentence", "sentences", "smallest", "largest", "statement"};
    std::map<std::string, int> frameCount, kindCount, patternCount;
    for (const Riddle& r : riddles) {
        ++frameCount[frames[static_cast<int>(r.frame)]];
        for (const Condition& c : r.conditions) {
            ++kindCount[kindName(c.kind)];
            ++patternCount[phrasePattern(c)];
        }
    }
    // Kinds of riddle in the hardest range, as the checker counts them.
    std::map<std::string, int> hardKinds;
    for (std::size_t i = static_cast<std::size_t>(kBands[1].records_end); i < riddles.size(); ++i) ++hardKinds[kindOfRiddle(riddles[i])];
    out += "kinds in records " + std::to_string(kBands[1].records_end + 1) + "-" + std::to_string(riddles.size()) + ":";
    for (const auto& [kind, n] : hardKinds) out += " " + kind + " " + std::to_string(n) + ";";
    out += "\n";
    out += "frames:";
    for (const auto& [f, n] : frameCount) out += " " + f + " " + std::to_string(n) + ";";
    out += "\n" + std::to_string(kindCount.size()) + " condition kinds, " + std::to_string(patternCount.size()) +
           " wording patterns:\n";
    for (const auto& [p, n] : patternCount) out += "  " + p + " " + std::to_string(n) + "\n";
    return out;
}

namespace {
// The words the checks look for in each language. Only what is truly of the language differs:
// the hard words of the youngest range, the stiff phrases, how a count of things reads, and the
// two words for "not prime". The riddles' conditions, and so every reading, are the same.
struct CheckedWords {
    std::vector<const char*> unknownAt8;  // none of them in records 1-116
    const char* product;                  // none in 117-361: no clue explains it
    std::vector<std::pair<const char*, const char*>> needClue; // word, and the clue that explains it
    std::vector<const char*> stiff;
    const char* countAsNumeral;           // a count of things written as a numeral
    const char* countFollows;             // the first letters of what such a count is followed by
    const char* nonPrime;
    const char* composite;
};

const CheckedWords& checkedWords(const RiddleWords& words) {
    static const CheckedWords english{
        {"cube", "composite", "non-prime", "remainder", "consecutive", "product", "factor", "prime", "square", "multiple"},
        "product",
        {{"factor", "factor"}, {"consecutive", "consecutive"}},
        // "I am the only one whose distance from 30 is 4" is false on its own (26 is 4 from 30
        // too); "No smaller number does this" and "I am the first one" leave open what they
        // range over; "counting number" leaves 0 in doubt.
        {"the only one", "does this.", "among them", "the first one", "I am past ", "counting number"},
        R"((^|\W)\d+ (digit|digits|consecutive|different)\b)",
        "cd",
        "non-prime",
        "composite"};
    // German: "teilbar" (divisible) is plain speech, "Teiler" (factor) a word of the clues.
    static const CheckedWords german{
        {"kubik", "zusammengesetzt", "nicht prim", "rest", "aufeinanderfolgend", "produkt", "teiler", "prim", "quadrat", "vielfache"},
        "produkt",
        {{"teiler", "factor"}, {"aufeinanderfolgend", "consecutive"}},
        {"die einzige", "die erste davon", "Zählzahl"},
        R"((^|\W)\d+ (Ziffer|Ziffern|aufeinanderfolgende|verschiedene)\b)",
        "Zav",
        "nicht prim",
        "zusammengesetzt"};
    // Spanish: "divisible" is plain speech, "divisor" a word of the clues; a count stands before
    // "números" ("dos números impares consecutivos"), and a numeral there reads as a count.
    static const CheckedWords spanish{
        {"cubo", "cúbico", "compuesto", "no primo", "resto", "consecutivo", "producto", "divisor", "factor", "primo", "cuadrado",
         "múltiplo"},
        "producto",
        {{"divisor", "factor"}, {"consecutivo", "consecutive"}},
        {"el único", "el primero de", "número natural"},
        R"((^|\W)\d+ (cifra|cifras|números( \w+)? (consecutivos|distintos))\b)",
        "cn",
        "no primo",
        "compuesto"};
    if (words.code() == "de") return german;
    return words.code() == "es" ? spanish : english;
}

// `lower` is the text in lower case.
bool usesWord(const std::string& lower, const std::string& word) {
    for (std::size_t p = lower.find(word); p != std::string::npos; p = lower.find(word, p + 1)) {
        if (p == 0 || !std::isalpha(static_cast<unsigned char>(lower[p - 1]))) return true;
    }
    return false;
}

// The vocabulary check with the clues read from `clueText`: the riddle's English, which the clue
// boxes explain word by word.
std::string vocabularyProblem(const std::string& text, std::size_t band, const RiddleWords& words, const std::string& clueText) {
    if (band >= 2) return "";
    const CheckedWords& checked = checkedWords(words);
    std::string lower = text;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto uses = [&](const std::string& word) { return usesWord(lower, word); };
    if (band == 0) {
        for (const char* w : checked.unknownAt8) {
            if (uses(w)) return std::string("uses \"") + w + "\", a word too hard for records 1-116";
        }
        return "";
    }
    if (uses(checked.product)) return std::string("uses \"") + checked.product + "\", which no clue explains";
    std::set<std::string> explained;
    for (const zentaro::ClueEntry* e : zentaro::buildClueList(clueText).clues) explained.insert(std::string(e->word));
    for (const auto& [w, clue] : checked.needClue) {
        if (uses(w) && !explained.count(clue)) return std::string("uses \"") + w + "\" without its clue";
    }
    return "";
}

std::string stiffWording(const std::string& text, const RiddleWords& words) {
    for (const char* p : checkedWords(words).stiff) {
        if (text.find(p) != std::string::npos) return p;
    }
    // "I get 18 smaller"
    for (std::size_t p = text.find("I get "); p != std::string::npos; p = text.find("I get ", p + 1)) {
        std::size_t q = p + 6;
        while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) ++q;
        if (q > p + 6 && (text.compare(q, 8, " smaller") == 0 || text.compare(q, 7, " bigger") == 0)) return text.substr(p, q - p) + " ...";
    }
    return "";
}
} // namespace

std::string vocabularyProblem(const std::string& text, std::size_t band) { return vocabularyProblem(text, band, englishWords(), text); }

std::string stiffWording(const std::string& text) { return stiffWording(text, englishWords()); }

std::vector<std::string> riddleProblems(const Riddle& r, std::size_t band, bool firstOnly, const RiddleWords& words) {
    // The checks of the words come first: they cost little, and the generator asks only whether
    // there is a problem at all.
    std::vector<std::string> problems;
    auto done = [&] { return firstOnly && !problems.empty(); };
    const std::string clueText = words.code() == "en" ? r.text : composeText(r.frame, r.conditions, r.wording);
    if (const std::string v = vocabularyProblem(r.text, band, words, clueText); !v.empty()) problems.push_back(v);
    if (const std::string s = stiffWording(r.text, words); !s.empty()) problems.push_back("reads stiffly or misleads: \"" + s + "\"");
    if (band == 2) {
        const std::vector<std::string> sentences = sentencePatterns(r.text);
        if (sentences.size() < 2 || sentences.size() > 4) {
            problems.push_back(std::to_string(sentences.size()) + " sentences, not two to four");
        }
        for (const std::string& one : sentences) {
            if (wordCount(one) > 15) problems.push_back("a sentence over 15 words");
        }
        if (wordCount(r.text) > 25) problems.push_back("over 25 words");
    }
    if (done()) return problems;
    // "my two digits", "two consecutive numbers": a count of things is a word; numbers the child
    // works with stay numerals.
    const CheckedWords& checked = checkedWords(words);
    const std::regex countAsNumeral(checked.countAsNumeral);
    // Only a numeral followed by the first letter of such a word can be one; most texts have
    // none, and the regex costs.
    const std::string_view follows = checked.countFollows;
    bool mayCount = false;
    for (std::size_t p = r.text.find(' '); p != std::string::npos && !mayCount; p = r.text.find(' ', p + 1)) {
        mayCount = p > 0 && p + 1 < r.text.size() && std::isdigit(static_cast<unsigned char>(r.text[p - 1])) &&
                   follows.find(r.text[p + 1]) != std::string_view::npos;
    }
    if (mayCount && std::regex_search(r.text, countAsNumeral)) problems.push_back("a count of things written as a numeral");
    if (band >= 1) {
        for (const std::string& p : giveAwayProblems(r, words)) problems.push_back(p);
    }
    if (done()) return problems;
    for (const std::string& p : readingProblems(r, words)) problems.push_back(p);
    return problems;
}

std::vector<std::string> checkRiddles(const std::vector<Riddle>& riddles, const RiddleWords& words) {
    std::vector<std::string> problems;
    if (static_cast<int>(riddles.size()) < kBands.back().records_end) {
        problems.push_back("only " + std::to_string(riddles.size()) + " riddles");
    }
    std::set<std::string> texts;
    std::map<std::string, std::size_t> shapes;
    int nonPrime = 0, composite = 0;
    for (std::size_t i = 0; i < riddles.size(); ++i) {
        const Riddle& r = riddles[i];
        // Near-twins: the same sentences with other numbers.
        if (const auto [at, fresh] = shapes.emplace(shapeOf(r.text), i); !fresh) {
            problems.push_back("record " + std::to_string(i + 1) + " (" + r.text + "): shares all its sentence shapes with record " +
                               std::to_string(at->second + 1));
        }
        nonPrime += r.text.find(checkedWords(words).nonPrime) != std::string::npos ? 1 : 0;
        composite += r.text.find(checkedWords(words).composite) != std::string::npos ? 1 : 0;
        const std::string where = "record " + std::to_string(i + 1) + " (" + r.text + "): ";
        const Verdict v = solve(r.frame, r.conditions);
        if (v.outcome != Verdict::Unique || v.answer != r.answer) {
            problems.push_back(where + "answer " + std::to_string(r.answer) + " is not its one answer");
        }
        if (r.answer < 0 || r.answer > largestAnswerForRecord(static_cast<int>(i + 1))) {
            problems.push_back(where + "answer outside its range");
        }
        if (r.text != composeText(r.frame, r.conditions, r.wording, words)) problems.push_back(where + "text does not match");
        // A statement is a riddle of its own; in any other frame its words would be left out.
        const auto statements = std::count_if(r.conditions.begin(), r.conditions.end(),
                                              [](const Condition& c) { return roleOf(c.kind) == Role::Statement; });
        if (r.frame == Frame::Statement ? statements != 1 || r.conditions.size() != 1 : statements != 0) {
            problems.push_back(where + "says fewer conditions than it checks");
        }
        if (r.text.size() > 200) problems.push_back(where + "longer than 200 characters");
        if (needsFamilyAbove99(r)) problems.push_back(where + "needs a prime, square or cube above 99");
        if (static_cast<int>(i) < kBands[1].records_end && wordCount(r.text) > kPreferences[1].most_words) {
            problems.push_back(where + "too many words for the easier levels");
        }
        if (static_cast<int>(i) < kBands[1].records_end) {
            const std::vector<std::string> sentences = sentencePatterns(r.text);
            if (std::any_of(sentences.begin(), sentences.end(), [](const std::string& one) { return wordCount(one) > kLongestEasySentence; })) {
                problems.push_back(where + "a sentence too long for the easier levels");
            }
        }
        if (r.text.find('"') != std::string::npos) problems.push_back(where + "holds a double quote");
        if (!texts.insert(r.text).second) problems.push_back(where + "text used twice");
        std::size_t band = 0;
        while (band + 1 < kBands.size() && static_cast<int>(i) >= kBands[band].records_end) ++band;
        for (const std::string& p : riddleProblems(r, band, false, words)) problems.push_back(where + p);
    }
    if (nonPrime > 0 && composite > 0) {
        problems.push_back(std::string("both \"") + checkedWords(words).nonPrime + "\" (" + std::to_string(nonPrime) + ") and \"" +
                           checkedWords(words).composite + "\" (" + std::to_string(composite) +
                           ") for what differs only at 0 and 1");
    }
    // The hardest range as a whole.
    const int from = kBands[1].records_end, to = std::min<int>(kBands[2].records_end, static_cast<int>(riddles.size()));
    if (to > from) {
        const int count = to - from;
        std::map<std::string, int> openings, kinds;
        int wordsInAll = 0, run = 0, neighbours = 0, neighbourRun = 0, oneStep = 0, stories = 0, sinceStory = 0;
        std::string previousKind;
        // Stories spread through the range: never twice the even gap without one.
        const int longestGap = 2 * kHardestStoryShare;
        for (int k = from; k < to; ++k) {
            const Riddle& r = riddles[static_cast<std::size_t>(k)];
            const std::string where = "record " + std::to_string(k + 1);
            wordsInAll += wordCount(r.text);
            const bool neighbour = isNeighbourKind(kindOfRiddle(r));
            neighbours += neighbour ? 1 : 0;
            neighbourRun = neighbour ? neighbourRun + 1 : 0;
            if (neighbourRun > 3) problems.push_back(where + ": the fourth riddle next to a prime, square or cube in a row");
            oneStep += isOneStep(r) ? 1 : 0;
            if (tellsStory(r, words)) {
                ++stories;
                sinceStory = 0;
            } else if (++sinceStory == longestGap) {
                problems.push_back(where + ": " + std::to_string(longestGap) + " riddles in a row without a story");
            }
            ++openings[openingOf(r.text)];
            const std::string kind = kindOfRiddle(r);
            ++kinds[kind];
            run = kind == previousKind ? run + 1 : 1;
            previousKind = kind;
            if (run > 3) problems.push_back("record " + std::to_string(k + 1) + ": the fourth " + kind + " riddle in a row");
        }
        if (wordsInAll > kHardestMeanWords * count) {
            problems.push_back("records " + std::to_string(from + 1) + "-" + std::to_string(to) + ": " +
                               std::to_string(static_cast<double>(wordsInAll) / count) + " words a riddle on average");
        }
        for (const auto& [opening, n] : openings) {
            if (n > count / 10) problems.push_back("opening \"" + opening + "\" in " + std::to_string(n) + " of the hardest riddles");
        }
        for (const auto& [kind, n] : kinds) {
            if (n > count / 12) problems.push_back(kind + " in " + std::to_string(n) + " of the hardest riddles");
        }
        if (neighbours > count / kHardestNeighbourShare) {
            problems.push_back("riddles next to a prime, square or cube in " + std::to_string(neighbours) + " of the hardest riddles");
        }
        if (oneStep > count / kHardestOneStepShare) problems.push_back("one-step riddles in " + std::to_string(oneStep) + " of the hardest riddles");
        if (stories * kHardestStoryShare < count) problems.push_back("stories in only " + std::to_string(stories) + " of the hardest riddles");
    }
    return problems;
}

} // namespace zentaro::riddlegen
