#include "generator.h"

#include "numprops/clues.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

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
    bool limited = false;
    int group = 0;    // two facts of one group never go together (odd with even, two sizes, ...)
};

Fact makeFact(const Condition& c) {
    Fact f;
    f.condition = c;
    // Many answers share a fact ("odd", "3 more than a square number"): try the numbers once.
    static std::map<std::array<int, 6>, std::pair<Numbers, Numbers>> known;
    const std::array<int, 6> key{static_cast<int>(c.kind), c.a, c.b, c.c, c.d, c.e};
    auto it = known.find(key);
    if (it == known.end()) {
        Numbers yes, possible;
        for (int n = 0; n < kCandidates; ++n) {
            const Truth t = truthOf(c, n);
            yes[static_cast<std::size_t>(n)] = t == Truth::Yes;
            possible[static_cast<std::size_t>(n)] = t != Truth::No;
        }
        it = known.emplace(key, std::make_pair(yes, possible)).first;
    }
    f.yes = it->second.first;
    f.possible = it->second.second;
    const auto limit = upperBound(c);
    f.limited = limit && *limit <= kLargestCandidate;
    switch (c.kind) {
    case Kind::Odd: case Kind::Even: f.group = 0; break;
    case Kind::OneDigit: case Kind::TwoDigit: f.group = 1; break;
    case Kind::Prime: case Kind::Composite: case Kind::NonPrime: f.group = 2; break;
    case Kind::Square: case Kind::Cube: f.group = 3; break; // "square cube number" reads badly
    case Kind::LessThan: case Kind::GreaterThan: case Kind::Between: f.group = 4; break;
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
    for (Kind k : {Kind::Odd, Kind::Even, Kind::Prime, Kind::Composite, Kind::NonPrime, Kind::Square, Kind::Cube,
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
        for (int d = 2; d <= 12 && d < a; ++d) {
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
    for (int property = 0; property < 3; ++property) cs.push_back(cond(Kind::HalfIs, property));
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
    for (int step = 2; step <= 5; ++step) {
        for (int place = 0; place < 3; ++place) {
            const int first = a - place * step;
            if (first >= 1) cs.push_back(cond(Kind::NonConsecutiveRun, step, place, 3 * first + 3 * step));
        }
    }
    return cs;
}

// One wording of a candidate with what the choice measures. Sentence patterns are numbered
// (see patternNumber) to keep thousands of these small.
struct Wording {
    int index = 0;                  // in wordingsOf's order
    std::uint64_t text_hash = 0;
    std::size_t length = 0;
    std::vector<int> sentences;     // sentence patterns
    std::vector<int> sentence_words;
    int whole = 0;                  // the sentence patterns together
    int words = 0, longest_sentence = 0, unexplained = 0;
};

struct Candidate {
    Frame frame;
    std::vector<Condition> conditions;
    int wording;
    std::uint64_t hash;
    // Worked out once, for the choice between candidates.
    std::string text;
    int difficulty = 0;
    int largest_number = 0;
    // Fingerprints: frame and wording patterns without numbers; the conditions whatever the
    // frame; each of its clauses and statements with their numbers.
    std::uint64_t signature = 0, facts_key = 0;
    std::vector<std::uint64_t> clause_keys;
    std::vector<int> patterns;         // wording patterns of its conditions, as numbers
    // Its wordings with their measures, worked out when first needed.
    bool worded = false;
    std::vector<Wording> wordings;
};


Numbers countingNumbers() {
    Numbers n;
    n.set();
    n.reset(0);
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
    const Numbers counting = countingNumbers();
    std::vector<Candidate> out;

    auto pins = [&](const Subset& idx, Frame frame) -> bool {
        Numbers possible, yes;
        possible.set();
        yes.set();
        bool limited = false;
        for (int i : idx) {
            possible &= facts[static_cast<std::size_t>(i)].possible;
            yes &= facts[static_cast<std::size_t>(i)].yes;
            limited = limited || facts[static_cast<std::size_t>(i)].limited;
        }
        if (a != 0) {
            possible &= counting;
            yes &= counting;
        }
        if (!yes.test(static_cast<std::size_t>(a))) return false;
        switch (frame) {
        case Frame::Smallest: return (possible << static_cast<std::size_t>(kCandidates - a)).none();
        case Frame::Largest: return limited && (possible >> static_cast<std::size_t>(a + 1)).none();
        default: return limited && possible.count() == 1;
        }
    };
    auto needsCounting = [&](const Subset& idx) {
        if (a == 0) return false;
        for (int i : idx) {
            if (!facts[static_cast<std::size_t>(i)].possible.test(0)) return false;
        }
        return true;
    };
    auto build = [&](const Subset& idx, Frame frame, int wording) {
        Candidate c;
        c.frame = frame;
        std::string key = std::to_string(a) + "/" + std::to_string(static_cast<int>(frame));
        for (int i : idx) {
            c.conditions.push_back(facts[static_cast<std::size_t>(i)].condition);
            key += "/" + std::to_string(i);
        }
        c.hash = fnv(key);
        // "counting number" where 0 would otherwise be in doubt, and now and then anyway where it
        // names the number described ("an even counting number"), not as a sentence of its own.
        bool describes = frame != Frame::Sentences;
        for (int i : idx) describes = describes || roleOf(facts[static_cast<std::size_t>(i)].condition.kind) == Role::Describing;
        if (needsCounting(idx) || (describes && c.hash % 7 == 0)) c.conditions.push_back(cond(Kind::CountingNumber));
        c.wording = wording >= 0 ? wording : static_cast<int>((c.hash >> 8) % 6);
        out.push_back(std::move(c));
    };
    auto minimal = [&](const Subset& idx, Frame frame) {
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

    auto consider = [&](const Subset& idx) {
        int clauses = 0;
        for (int i : idx) {
            if (roleOf(facts[static_cast<std::size_t>(i)].condition.kind) == Role::Clause) ++clauses;
        }
        if (clauses > 2) return;
        if (pins(idx, Frame::OneSentence)) {
            if (!minimal(idx, Frame::OneSentence)) return;
            build(idx, Frame::OneSentence, 0);
            if (idx.size >= 2) build(idx, Frame::Sentences, -1);
            return;
        }
        // A superlative only where the facts leave more than one number.
        for (Frame frame : {Frame::Smallest, Frame::Largest}) {
            if (pins(idx, frame) && minimal(idx, frame)) build(idx, frame, -1);
        }
    };

    // Riddles about 0 are sums and remainders only: a reader who thinks 0 is no number would
    // otherwise answer a "smallest ..." or "less than 3" riddle with something else.
    const int n = a == 0 ? 0 : static_cast<int>(facts.size());
    auto group = [&](int i) { return facts[static_cast<std::size_t>(i)].group; };
    for (int i = 0; i < n; ++i) {
        consider(Subset{{i, 0, 0}, 1});
        for (int j = i + 1; j < n; ++j) {
            if (group(j) == group(i)) continue; // odd with even, two sizes, ...
            consider(Subset{{i, j, 0}, 2});
            for (int k = j + 1; k < n; ++k) {
                if (group(k) != group(i) && group(k) != group(j)) consider(Subset{{i, j, k}, 3});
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

// Works out text, difficulty and wording patterns; drops what would not fit the riddle panel's
// larger font (150 characters).
void complete(std::vector<Candidate>& list) {
    std::vector<Candidate> kept;
    for (Candidate& c : list) {
        c.text = composeText(c.frame, c.conditions, c.wording);
        if (c.text.size() > 150) continue;
        c.difficulty = difficulty(c);
        c.largest_number = largestNumberIn(c.text);
        c.signature = fnv(signature(c));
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
    int easiest, hardest;  // difficulty the band should have
    int largest_number;    // numbers in the text beyond this make it harder to read
    int most_words;        // longer riddles tire a young reader
    bool short_sentences;  // several short sentences rather than one long one
};
constexpr std::array<Preferences, 3> kPreferences{{{1, 3, 20, 17, true}, {2, 5, 50, 17, true}, {4, 8, 100, 30, false}}};

// Candidates looked at first for each pick (by their facts), before all the others.
constexpr std::size_t kKeptWordings = 120;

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

int patternNumber(const std::string& pattern) {
    static std::unordered_map<std::string, int> numbers;
    return numbers.emplace(pattern, static_cast<int>(numbers.size())).first->second;
}

Wording measure(const Riddle& r, int index) {
    Wording w;
    w.index = index;
    w.text_hash = fnv(r.text);
    w.length = r.text.size();
    std::string whole;
    for (const std::string& one : sentencePatterns(r.text)) {
        whole += one + " ";
        w.sentences.push_back(patternNumber(one));
        w.sentence_words.push_back(wordCount(one));
        w.longest_sentence = std::max(w.longest_sentence, w.sentence_words.back());
    }
    w.whole = patternNumber(whole);
    w.words = wordCount(r.text);
    w.unexplained = unexplainedClues(r.text);
    return w;
}

// Every way of wording a candidate: its frame's wordings times each sentence's wordings.
std::vector<Riddle> wordingsOf(int answer, const Candidate& c) {
    Riddle base;
    base.answer = answer;
    base.frame = c.frame;
    base.conditions = c.conditions;
    std::vector<std::size_t> varied; // conditions that read as a sentence of their own
    int frameWordings = 1;
    switch (c.frame) {
    case Frame::Statement: varied.push_back(0); break;
    case Frame::Sentences:
        frameWordings = 2;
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
    case Frame::Largest: frameWordings = 4; break;
    }
    std::vector<Riddle> out;
    std::vector<int> v(varied.size(), 0);
    for (int w = 0; w < frameWordings; ++w) {
        std::fill(v.begin(), v.end(), 0);
        for (bool more = true; more && out.size() < 200;) {
            Riddle r = base;
            r.wording = w;
            for (std::size_t k = 0; k < varied.size(); ++k) r.conditions[varied[k]].v = v[k];
            r.text = composeText(r.frame, r.conditions, r.wording);
            out.push_back(std::move(r));
            more = false;
            for (std::size_t k = 0; k < varied.size(); ++k) {
                if (++v[k] < sentenceWordings(base.conditions[varied[k]])) {
                    more = true;
                    break;
                }
                v[k] = 0;
            }
        }
    }
    return out;
}

// Within one difficulty the order is free: no two neighbours share a sentence pattern where
// another riddle of that difficulty can stand between them.
std::vector<Riddle> spreadOut(std::vector<std::pair<int, Riddle>> sorted) {
    auto shares = [](const Riddle& x, const Riddle& y) {
        const std::vector<std::string> px = sentencePatterns(x.text), py = sentencePatterns(y.text);
        for (const std::string& p : px) {
            if (std::find(py.begin(), py.end(), p) != py.end()) return true;
        }
        return false;
    };
    std::vector<Riddle> out;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (!out.empty() && shares(out.back(), sorted[i].second)) {
            for (std::size_t j = i + 1; j < sorted.size() && sorted[j].first == sorted[i].first; ++j) {
                if (!shares(out.back(), sorted[j].second)) {
                    std::swap(sorted[i], sorted[j]);
                    break;
                }
            }
        }
        out.push_back(std::move(sorted[i].second));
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
    std::map<int, int> patternUse;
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
        std::function<bool(int)> pick = [&](int a) -> bool {
            auto& list = candidates[static_cast<std::size_t>(a)];
            auto& taken = used[static_cast<std::size_t>(a)];
            // First the facts: cheap costs over every candidate, keeping the best few.
            std::vector<std::pair<double, int>> shortlist;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Candidate& c = list[i];
                // The same facts in other words would be the same riddle twice.
                if (taken[i] || factsOf[static_cast<std::size_t>(a)].count(c.facts_key)) continue;
                double cost = 0;
                for (int p : c.patterns) cost += patternUse[p];
                cost /= static_cast<double>(std::max<std::size_t>(c.patterns.size(), 1));
                cost += frameUse[static_cast<std::size_t>(c.frame)] / 2.0;
                if (c.difficulty < pref.easiest) cost += 25.0 * (pref.easiest - c.difficulty);
                if (c.difficulty > pref.hardest) cost += 25.0 * (c.difficulty - pref.hardest);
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
                if (pref.short_sentences && c.frame == Frame::OneSentence && c.conditions.size() > 1) cost += 20.0;
                cost += static_cast<double>(c.hash % 1000) / 1000.0;
                shortlist.emplace_back(cost, static_cast<int>(i));
            }
            if (shortlist.empty()) return false;
            std::sort(shortlist.begin(), shortlist.end());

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
                    if (!c.worded) {
                        const std::vector<Riddle> all = wordingsOf(a, c);
                        for (std::size_t n = 0; n < all.size(); ++n) c.wordings.push_back(measure(all[n], static_cast<int>(n)));
                        c.worded = true;
                    }
                    for (const Wording& w : c.wordings) {
                        if (texts.count(w.text_hash) || w.length > 150 || w.words > pref.most_words) continue;
                        if (pref.short_sentences && w.longest_sentence > kLongestEasySentence) continue;
                        double cost = baseCost;
                        for (std::size_t m = 0; m < w.sentences.size(); ++m) {
                            const int n = useOf(sentenceUse, w.sentences[m]);
                            cost += n >= kMostPerPattern ? 2000.0 * (n + 1 - kMostPerPattern) : 2.0 * n;
                            const int words = w.sentence_words[m];
                            if (pref.short_sentences && words > 10) cost += 8.0 * (words - 10);
                        }
                        if (w.unexplained > 0) cost += 200.0;
                        cost += 3.0 * useOf(riddleUse, w.whole);
                        if (best < 0 || cost < bestCost) {
                            best = index;
                            bestCost = cost;
                            bestWording = w.index;
                        }
                    }
                }
            };
            consider(0, kKeptWordings);
            if (best < 0 || bestCost >= 1000.0) consider(kKeptWordings, shortlist.size());
            if (best < 0) {
                for (const auto& [cost, index] : shortlist) taken[static_cast<std::size_t>(index)] = true; // none fits
                return pick(a);
            }
            taken[static_cast<std::size_t>(best)] = true;
            const Candidate& c = list[static_cast<std::size_t>(best)];
            Riddle bestRiddle = wordingsOf(a, c)[static_cast<std::size_t>(bestWording)];
            const Wording measured = measure(bestRiddle, bestWording);
            texts.insert(measured.text_hash);
            for (int p : measured.sentences) ++useOf(sentenceUse, p);
            ++useOf(riddleUse, measured.whole);
            for (int p : c.patterns) ++patternUse[p];
            ++frameUse[static_cast<std::size_t>(c.frame)];
            signaturesOf[static_cast<std::size_t>(a)].insert(c.signature);
            factsOf[static_cast<std::size_t>(a)].insert(c.facts_key);
            for (std::uint64_t k : c.clause_keys) clausesOf[static_cast<std::size_t>(a)].insert(k);
            ++perAnswer[static_cast<std::size_t>(a)];
            chosen.emplace_back(c.difficulty, std::move(bestRiddle));
            return true;
        };
        // Round by round over the answers, so the wording spreads evenly across them.
        for (bool any = true; any;) {
            any = false;
            for (int a = 0; a <= band.largest_answer; ++a) {
                auto& q = quota[static_cast<std::size_t>(a)];
                if (q > 0 && pick(a)) {
                    --q;
                    any = true;
                }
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

std::string formatRiddleFile(const std::vector<Riddle>& riddles) {
    std::string out;
    for (const Riddle& r : riddles) out += std::to_string(r.answer) + ",\"" + r.text + "\"\r\n";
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
    out += "frames:";
    for (const auto& [f, n] : frameCount) out += " " + f + " " + std::to_string(n) + ";";
    out += "\n" + std::to_string(kindCount.size()) + " condition kinds, " + std::to_string(patternCount.size()) +
           " wording patterns:\n";
    for (const auto& [p, n] : patternCount) out += "  " + p + " " + std::to_string(n) + "\n";
    return out;
}

std::vector<std::string> checkRiddles(const std::vector<Riddle>& riddles) {
    std::vector<std::string> problems;
    if (static_cast<int>(riddles.size()) < kBands.back().records_end) {
        problems.push_back("only " + std::to_string(riddles.size()) + " riddles");
    }
    std::set<std::string> texts;
    for (std::size_t i = 0; i < riddles.size(); ++i) {
        const Riddle& r = riddles[i];
        const std::string where = "record " + std::to_string(i + 1) + " (" + r.text + "): ";
        const Verdict v = solve(r.frame, r.conditions);
        if (v.outcome != Verdict::Unique || v.answer != r.answer) {
            problems.push_back(where + "answer " + std::to_string(r.answer) + " is not its one answer");
        }
        if (r.answer < 0 || r.answer > largestAnswerForRecord(static_cast<int>(i + 1))) {
            problems.push_back(where + "answer outside its range");
        }
        if (r.text != composeText(r.frame, r.conditions, r.wording)) problems.push_back(where + "text does not match");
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
        if (r.text.find('"') != std::string::npos) problems.push_back(where + "holds a double quote");
        if (!texts.insert(r.text).second) problems.push_back(where + "text used twice");
    }
    return problems;
}

} // namespace zentaro::riddlegen
