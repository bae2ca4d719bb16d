#include "riddle.h"

#include <algorithm>
#include <array>
#include <map>
#include <functional>
#include <cctype>
#include <regex>

namespace zentaro::riddlegen {

namespace {
int describingOrder(Kind kind) {
    switch (kind) {
    case Kind::Odd: case Kind::Even: return 0;
    case Kind::OneDigit: case Kind::TwoDigit: return 1;
    case Kind::Prime: case Kind::Composite: case Kind::NonPrime: return 2;
    default: return 3; // square, cube
    }
}

struct Parts {
    std::vector<Condition> describing; // in reading order
    bool counting = false;
    std::vector<std::string> sizes;
    std::vector<Condition> sizeConditions;
    std::vector<Condition> clauses;
    std::vector<Condition> statements;
};

Parts split(const std::vector<Condition>& conditions, const RiddleWords& words) {
    Parts p;
    for (const Condition& c : conditions) {
        switch (roleOf(c.kind)) {
        case Role::Describing:
            if (c.kind == Kind::CountingNumber) p.counting = true;
            else p.describing.push_back(c);
            break;
        case Role::Size:
            p.sizes.push_back(words.sizePhrase(c));
            p.sizeConditions.push_back(c);
            break;
        case Role::Clause: p.clauses.push_back(c); break;
        case Role::Statement: p.statements.push_back(c); break;
        }
    }
    std::stable_sort(p.describing.begin(), p.describing.end(),
                     [](const Condition& x, const Condition& y) { return describingOrder(x.kind) < describingOrder(y.kind); });
    return p;
}

// "odd two-digit prime number", without an article.
std::string nounGroup(const Parts& p, bool withSizes, const RiddleWords& words) {
    return words.nounGroup(p.describing, p.counting, withSizes ? p.sizes : std::vector<std::string>{});
}

// One sentence for the describing words (with the sizes when `sizesInNoun`), one for each size
// and one for each clause; `first` picks which opens.
std::vector<std::string> sentencesOf(const Parts& p, const std::vector<Condition>& conditions, bool sizesInNoun,
                                     bool clauseInNoun, int first, const RiddleWords& words, bool bare = false) {
    const bool described = !p.describing.empty() || p.counting;
    sizesInNoun = sizesInNoun && described && !p.sizes.empty();
    clauseInNoun = clauseInNoun && described && !p.clauses.empty();
    std::vector<std::string> sentences;
    sentences.reserve(1 + p.sizeConditions.size() + p.clauses.size() + 1); // and a superlative's ending
    const auto digits = std::find_if(conditions.begin(), conditions.end(), [](const Condition& c) {
        return c.kind == Kind::OneDigit || c.kind == Kind::TwoDigit;
    });
    const std::string bareWords = bare && !p.counting && !p.describing.empty() ? words.bareWords(p.describing) : "";
    if (sizesInNoun || clauseInNoun) {
        // "I am an odd number less than 50 whose digits add up to 9."
        sentences.push_back(words.describe(nounGroup(p, sizesInNoun, words), clauseInNoun ? words.relativeClauses({p.clauses[0]}) : ""));
    } else if (p.describing.size() == 1 && !p.counting && digits != conditions.end()) {
        sentences.push_back(sentence(*digits, words)); // "I have two digits."
    } else if (!bareWords.empty()) {
        sentences.push_back(words.iAm(bareWords + ".")); // "I am odd and prime."
    } else if (described) {
        sentences.push_back(words.describe(nounGroup(p, false, words), ""));
    }
    if (!sizesInNoun) {
        for (const Condition& size : p.sizeConditions) sentences.push_back(sentence(size, words));
    }
    for (std::size_t i = clauseInNoun ? 1 : 0; i < p.clauses.size(); ++i) sentences.push_back(sentence(p.clauses[i], words));
    if (!sentences.empty()) {
        const auto start = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(first) % sentences.size());
        std::rotate(sentences.begin(), sentences.begin() + start, sentences.end());
    }
    return sentences;
}

std::string joinSentences(const std::vector<std::string>& sentences) {
    std::size_t length = sentences.size();
    for (const std::string& one : sentences) length += one.size();
    std::string s;
    s.reserve(length);
    for (const std::string& one : sentences) {
        if (!s.empty()) s += ' ';
        s += one;
    }
    return s;
}

// "I am less than 50." and "My digits add up to 9." make "I am less than 50, and my digits add
// up to 9.": only sentences in which the number speaks of itself, so "and" cannot join a sum.
// The English decides for every language: `english` are the same sentences in English.
void joinLastTwo(std::vector<std::string>& sentences, const std::vector<std::string>& english, const RiddleWords& words) {
    auto speaks = [](const std::string& s) {
        return s.rfind("I am ", 0) == 0 || s.rfind("I have ", 0) == 0 || s.rfind("My ", 0) == 0;
    };
    const std::string& x = english[english.size() - 2];
    if (!speaks(x) || !speaks(english.back()) || x.back() != '.') return;
    std::string joined = words.joinTwo(sentences[sentences.size() - 2], sentences.back());
    sentences.pop_back();
    sentences.back() = std::move(joined);
}
} // namespace

std::string composeText(Frame frame, const std::vector<Condition>& conditions, int wording, const RiddleWords& words) {
    const Parts p = split(conditions, words);
    switch (frame) {
    case Frame::Statement: {
        std::string s;
        for (const Condition& c : p.statements) s += (s.empty() ? "" : " ") + sentence(c, words);
        return s;
    }
    case Frame::OneSentence:
        // A lone clause reads best as its own sentence: "I am the same distance from 7 as from 11."
        if (p.describing.empty() && !p.counting && p.sizes.empty() && p.clauses.size() == 1) return sentence(p.clauses[0], words);
        // "I am a two-digit number. I am the only one whose digits add up to 17 ..."
        if (wording % 2 == 1 && !p.clauses.empty() && (!p.describing.empty() || p.counting || !p.sizes.empty())) {
            return words.iAm(words.withArticle(nounGroup(p, true, words)) + ". ") + words.onlyOne() + words.relativeClauses(p.clauses) + ".";
        }
        return words.iAm(words.withArticle(nounGroup(p, true, words)) + words.relativeClauses(p.clauses) + ".");
    case Frame::Sentences: {
        // wording % 4 says which sentence opens the riddle; wording / 4 how the sentences are
        // made: each on its own, the last two joined with "and", the sizes in the describing
        // sentence ("I am an odd number less than 50."), a clause in it ("I am an odd number
        // whose digits add up to 9."), both, or a clause in it and the last two joined.
        // Styles 6 and 7 are 0 and 1 with "I am odd." for "I am an odd number.".
        const int style = wording / 4;
        const bool sizesInNoun = style == 2 || style == 4, clauseInNoun = style == 3 || style == 4 || style == 5;
        std::vector<std::string> sentences = sentencesOf(p, conditions, sizesInNoun, clauseInNoun, wording % 4, words, style >= 6);
        if ((style == 1 || style == 5 || style == 7) && sentences.size() >= 2) {
            if (&words == &englishWords()) {
                joinLastTwo(sentences, sentences, words);
            } else {
                const std::vector<std::string> english =
                    sentencesOf(split(conditions, englishWords()), conditions, sizesInNoun, clauseInNoun, wording % 4, englishWords(), style >= 6);
                joinLastTwo(sentences, english, words);
            }
        }
        return joinSentences(sentences);
    }
    case Frame::Smallest:
    case Frame::Largest: {
        // Always in the number's own voice. Wordings 8 on say each condition in a sentence of
        // its own and end with one of three ways of saying "the smallest" (largest), each saying
        // what it ranges over.
        const bool smallest = frame == Frame::Smallest;
        if (wording >= 8) {
            constexpr int kEnds = 3;
            static_assert(kSuperlativeWordings == 8 + 8 * kEnds);
            const int k = wording - 8, style = (k / kEnds) % 4;
            std::vector<std::string> sentences = sentencesOf(p, conditions, style % 2 == 1, style >= 2, k / (4 * kEnds), words);
            sentences.push_back(words.superlativeEnd(smallest, k % kEnds));
            return joinSentences(sentences);
        }
        return words.superlative(smallest, wording, nounGroup(p, true, words), words.relativeClauses(p.clauses));
    }
    }
    return "";
}

namespace {
// What a condition says of every candidate, worked out once: the generator checks the same
// conditions in thousands of wordings.
struct Readings {
    std::array<Truth, kLargestCandidate + 1> truth;
    std::array<bool, kLargestCandidate + 1> normal;
};

const Readings& readingsOf(const Condition& c) {
    // The wording (`v`) changes no truth.
    static std::map<std::array<int, 6>, Readings> known;
    const std::array<int, 6> key{static_cast<int>(c.kind), c.a, c.b, c.c, c.d, c.e};
    auto it = known.find(key);
    if (it == known.end()) {
        Readings r;
        for (int n = 0; n <= kLargestCandidate; ++n) {
            r.truth[static_cast<std::size_t>(n)] = truthOf(c, n);
            r.normal[static_cast<std::size_t>(n)] = normalReading(c, n);
        }
        it = known.emplace(key, r).first;
    }
    return it->second;
}

} // namespace

Verdict solve(Frame frame, const std::vector<Condition>& conditions) {
    std::vector<const Readings*> readings;
    for (const Condition& c : conditions) readings.push_back(&readingsOf(c));
    return solveReading(frame, conditions, [&](std::size_t i, int n) { return readings[i]->truth[static_cast<std::size_t>(n)]; });
}

Verdict solveReading(Frame frame, const std::vector<Condition>& conditions, const std::function<Truth(std::size_t, int)>& truthOfOne) {
    Verdict v;
    if (conditions.empty()) return v;
    std::optional<int> limit;
    for (const Condition& c : conditions) {
        if (auto b = upperBound(c)) limit = limit ? std::min(*limit, *b) : *b;
    }
    const bool needsLimit = frame != Frame::Smallest;
    if (needsLimit && (!limit || *limit > kLargestCandidate)) {
        v.outcome = Verdict::NoLimit;
        return v;
    }
    auto truth = [&](int n) {
        Truth t = Truth::Yes;
        for (std::size_t i = 0; i < conditions.size(); ++i) t = std::min(t, truthOfOne(i, n));
        return t;
    };
    std::vector<int> yes, unclear;
    for (int n = 0; n <= kLargestCandidate; ++n) {
        const Truth t = truth(n);
        if (t == Truth::Yes) yes.push_back(n);
        if (t == Truth::Unclear) unclear.push_back(n);
    }
    auto fail = [&](Verdict::Outcome outcome, std::vector<int> spoilers) {
        v.outcome = outcome;
        if (spoilers.size() > 5) spoilers.resize(5);
        v.also_possible = std::move(spoilers);
        return v;
    };
    if (frame == Frame::Smallest || frame == Frame::Largest) {
        if (yes.empty()) return fail(Verdict::NoAnswer, {});
        const int pick = frame == Frame::Smallest ? yes.front() : yes.back();
        // An unclear number beyond the pick could be the true smallest (largest) for some readers.
        std::vector<int> spoilers;
        for (int u : unclear) {
            if (frame == Frame::Smallest ? u < pick : u > pick) spoilers.push_back(u);
        }
        if (!spoilers.empty()) return fail(Verdict::Unclear, spoilers);
        v.outcome = Verdict::Unique;
        v.answer = pick;
        return v;
    }
    if (yes.empty()) return fail(Verdict::NoAnswer, unclear);
    if (yes.size() > 1) return fail(Verdict::MoreThanOne, yes);
    if (!unclear.empty()) return fail(Verdict::Unclear, unclear);
    v.outcome = Verdict::Unique;
    v.answer = yes.front();
    return v;
}

int difficultyOf(const Riddle& riddle) {
    int d = 0;
    for (const Condition& c : riddle.conditions) d += difficultyOf(c);
    if (riddle.frame == Frame::Smallest || riddle.frame == Frame::Largest) d += 1;
    return d;
}

int largestNumberIn(const std::string& text) {
    int largest = 0;
    int current = -1;
    for (char ch : text) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            current = (current < 0 ? 0 : current * 10) + (ch - '0');
        } else {
            largest = std::max(largest, current);
            current = -1;
        }
    }
    return std::max(largest, current);
}

std::vector<std::string> sentencePatterns(const std::string& text) {
    std::vector<std::string> out;
    out.resize(sentencePatternsInto(text, out));
    return out;
}

std::size_t sentencePatternsInto(std::string_view text, std::vector<std::string>& out) {
    std::size_t count = 0;
    bool open = false; // out[count] is being written
    auto current = [&]() -> std::string& {
        if (!open) {
            if (out.size() <= count) out.emplace_back();
            out[count].clear();
            open = true;
        }
        return out[count];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            std::string& c = current();
            if (c.empty() || c.back() != '#') c += '#';
            continue;
        }
        if (ch == ' ' && !open) continue;
        current() += ch;
        const bool end = (ch == '.' || ch == '?' || ch == '!') && (i + 1 == text.size() || text[i + 1] == ' ');
        if (end) {
            ++count;
            open = false;
        }
    }
    return open ? count + 1 : count;
}

int wordCount(const std::string& text) {
    int words = 0;
    bool inWord = false;
    for (char ch : text) {
        const bool blank = ch == ' ';
        if (!blank && !inWord) ++words;
        inWord = !blank;
    }
    return words;
}

bool needsFamilyAbove99(const Riddle& riddle) {
    for (const Condition& c : riddle.conditions) {
        if (needsFamilyAbove99(c, riddle.answer)) return true;
    }
    return false;
}

std::string openingOf(const std::string& text) {
    // Words are runs between blanks of any kind; the generator asks this of every wording, so
    // no stream is made for it.
    std::string out;
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i == text.size()) break;
        if (k > 0) out += ' ';
        const std::size_t word = out.size();
        for (; i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) out += text[i];
            else if (out.size() == word || out.back() != '#') out += '#';
        }
    }
    return out;
}

const char* kindOfRiddle(const Riddle& riddle) {
    const Condition* hardest = nullptr;
    for (const Condition& c : riddle.conditions) {
        if (c.kind == Kind::CountingNumber) continue;
        if (!hardest || difficultyOf(c) > difficultyOf(*hardest)) hardest = &c;
    }
    return hardest ? kindOfRiddle(*hardest) : "kinds of number";
}

bool isNeighbourKind(const std::string& kind) {
    return kind == "prime neighbours" || kind == "square neighbours" || kind == "cube neighbours";
}

bool isOneStep(const Riddle& riddle) {
    return std::all_of(riddle.conditions.begin(), riddle.conditions.end(), [](const Condition& c) { return difficultyOf(c) <= 1; });
}

bool tellsStory(const Riddle& riddle, const RiddleWords& words) {
    return std::any_of(riddle.conditions.begin(), riddle.conditions.end(), [&](const Condition& c) {
        return isStory(c) && riddle.text.find(sentence(c, words)) != std::string::npos;
    });
}

std::string shapeOf(const std::string& text) { return shapeOfSentences(sentencePatterns(text)); }

std::string shapeOfSentences(std::vector<std::string> shapes) {
    std::sort(shapes.begin(), shapes.end());
    std::string out;
    for (const std::string& one : shapes) out += one + " ";
    return out;
}

std::optional<std::pair<int, int>> leftToRightReading(const std::string& sentence) {
    // "3 more than 4 times 5", "Add 3 to 4 times 5", "Take 3 away from 4 times 4 times 4".
    static const std::regex offsetFirst(R"((\d+) (more|less) than (\d+) times (\d+)(?: times (\d+))?)");
    static const std::regex addTo(R"((?:^|\W)[Aa]dd (\d+) to (\d+) times (\d+)(?: times (\d+))?)");
    static const std::regex takeFrom(R"((?:^|\W)[Tt]ake (\d+) away from (\d+) times (\d+)(?: times (\d+))?)");
    // Each reading needs "times"; most sentences have none, and the regexes cost far more.
    if (sentence.find(" times ") == std::string::npos) return std::nullopt;
    std::smatch m;
    int k = 0, a = 0, b = 0, c = 1;
    bool more = true;
    if (std::regex_search(sentence, m, offsetFirst)) {
        k = std::stoi(m[1]);
        more = m[2] == "more";
        a = std::stoi(m[3]);
        b = std::stoi(m[4]);
        if (m[5].matched) c = std::stoi(m[5]);
    } else if (std::regex_search(sentence, m, addTo) || std::regex_search(sentence, m, takeFrom)) {
        more = std::regex_search(sentence, addTo);
        k = std::stoi(m[1]);
        a = std::stoi(m[2]);
        b = std::stoi(m[3]);
        if (m[4].matched) c = std::stoi(m[4]);
    } else {
        return std::nullopt;
    }
    const int meant = a * b * c + (more ? k : -k);
    const int leftToRight = (more ? a + k : a - k) * b * c;
    if (meant == leftToRight) return std::nullopt;
    return std::make_pair(meant, leftToRight);
}

namespace {
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// "I come before 6 when you count" as "just before 6": the size is replaced by the one number.
void justBeforeOrAfter(const Riddle& r, const RiddleWords& words, std::vector<std::string>& problems) {
    for (const Condition& size : r.conditions) {
        const bool before = size.kind == Kind::LessThan;
        if (!before && size.kind != Kind::GreaterThan) continue;
        const std::string said = words.countsTo(before, size.a);
        if (r.text.find(said) == std::string::npos) continue;
        std::vector<Condition> read = r.conditions;
        const Condition exact = before ? makeCondition(Kind::AddGives, 1, size.a) : makeCondition(Kind::TakeAwayGives, 1, size.a);
        *std::find(read.begin(), read.end(), size) = exact;
        const Verdict v = solve(r.frame, read);
        if (v.outcome != Verdict::Unique || v.answer != r.answer) {
            problems.push_back(std::string("reads two ways: ") + quoted(said) + " taken as just " + (before ? "before " : "after ") +
                               std::to_string(size.a) + " gives " + (v.outcome == Verdict::Unique ? std::to_string(v.answer) : "no one answer"));
        }
    }
}
// "The square of an even number minus 3 is me" read as the square of (an even number minus 3):
// n is the square of a root r = k - 3 (or k + 3) for some k of the family's parity. Nothing
// when the sentence has no such second reading.
std::optional<Truth> boundTheOtherWay(const Condition& c, int n) {
    if (c.kind != Kind::MoreThanOneOf && c.kind != Kind::LessThanOneOf) return std::nullopt;
    const auto family = static_cast<Family>(c.b);
    if (c.v != 3 || (family != Family::SquareOfOdd && family != Family::SquareOfEven)) return std::nullopt;
    int r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    if (r * r != n) return Truth::No;
    const int k = c.kind == Kind::MoreThanOneOf ? r - c.a : r + c.a; // the odd or even number
    if (k < 0) return Truth::No;
    const bool odd = k % 2 == 1;
    if (family == Family::SquareOfOdd) return odd ? Truth::Yes : Truth::No;
    if (odd) return Truth::No;
    return k == 0 ? Truth::Unclear : Truth::Yes; // is 0 even?
}

// The numbers 0-99 that one condition leaves on its own, under every reading a child may give
// it ("I come before 80 when you count" as just 79).
int leftOnItsOwn(const Condition& c, const std::string& text, const RiddleWords& words) {
    int left = 0;
    const Readings& readings = readingsOf(c);
    for (std::size_t n = 0; n <= 99; ++n) left += readings.truth[n] != Truth::No ? 1 : 0;
    if ((c.kind == Kind::LessThan || c.kind == Kind::GreaterThan) && c.v == 2) return std::min(left, 1);
    if (c.kind == Kind::LessThan && text.find(words.countsTo(true, c.a)) != std::string::npos) return std::min(left, 1);
    return left;
}
} // namespace

std::vector<std::string> giveAwayProblems(const Riddle& r, const RiddleWords& words) {
    std::vector<std::string> problems;
    if (r.frame == Frame::Statement || sentencePatterns(r.text).size() < 2) return problems;
    // A sentence of one condition.
    for (const Condition& c : r.conditions) {
        if (c.kind == Kind::CountingNumber) continue;
        if (leftOnItsOwn(c, r.text, words) < 3) problems.push_back("gives it away: " + phrasePattern(c) + " leaves fewer than three numbers 0-99 on its own");
    }
    // The describing sentence, with any size or clause said in it: "I am an odd number less than 4."
    std::vector<const Condition*> noun;
    for (const Condition& c : r.conditions) {
        const Role role = roleOf(c.kind);
        if (role == Role::Describing && c.kind != Kind::CountingNumber) noun.push_back(&c);
    }
    if (!noun.empty()) {
        for (const Condition& c : r.conditions) {
            const Role role = roleOf(c.kind);
            if (role == Role::Size && words.saidInNoun(r.text, " " + words.sizePhrase(c))) noun.push_back(&c);
            if (role == Role::Clause && words.saidInNoun(r.text, words.relativeClauses({c}))) noun.push_back(&c);
        }
        std::vector<const Readings*> readings;
        for (const Condition* c : noun) readings.push_back(&readingsOf(*c));
        int left = 0;
        for (std::size_t n = 0; n <= 99; ++n) {
            left += std::all_of(readings.begin(), readings.end(), [n](const Readings* x) { return x->truth[n] != Truth::No; }) ? 1 : 0;
        }
        if (noun.size() >= 2 && left < 3) problems.push_back("gives it away: its describing sentence leaves fewer than three numbers 0-99");
    }
    // "My digits read the same both ways. My tens digit is 4." names the other digit too.
    const bool sameBothWays = std::any_of(r.conditions.begin(), r.conditions.end(), [](const Condition& c) { return c.kind == Kind::SameBothWays; });
    const bool digitGiven = std::any_of(r.conditions.begin(), r.conditions.end(), [](const Condition& c) {
        return c.kind == Kind::TensDigit || c.kind == Kind::OnesDigit || c.kind == Kind::DigitRelation;
    });
    if (sameBothWays && digitGiven) problems.push_back("gives it away: the same both ways, and one digit given");
    return problems;
}

namespace {
// The riddle under a reading that binds one condition's words the other way: it must give the
// stated answer and no other.
void boundBothWays(const Riddle& r, const RiddleWords& words, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < r.conditions.size(); ++i) {
        if (!boundTheOtherWay(r.conditions[i], 0)) continue;
        std::vector<const Readings*> readings;
        for (const Condition& c : r.conditions) readings.push_back(&readingsOf(c));
        const Verdict v = solveReading(r.frame, r.conditions, [&](std::size_t j, int n) {
            return j == i ? *boundTheOtherWay(r.conditions[j], n) : readings[j]->truth[static_cast<std::size_t>(n)];
        });
        if (v.outcome != Verdict::Unique || v.answer != r.answer) {
            problems.push_back("reads two ways: " + quoted(sentence(r.conditions[i], words)) + " as the square of a number " +
                               (r.conditions[i].kind == Kind::MoreThanOneOf ? "plus " : "minus ") + std::to_string(r.conditions[i].a) +
                               " gives " + (v.outcome == Verdict::Unique ? std::to_string(v.answer) : "no one answer"));
        }
    }
}
} // namespace

std::vector<std::string> readingProblems(const Riddle& r, const RiddleWords& words) {
    std::vector<std::string> problems;
    // Left to right, sentence by sentence.
    std::size_t start = 0;
    while (start < r.text.size()) {
        std::size_t end = r.text.find(". ", start);
        end = end == std::string::npos ? r.text.size() : end + 1;
        const std::string sentence = r.text.substr(start, end - start);
        if (const auto lr = leftToRightReading(sentence)) {
            problems.push_back("reads two ways: worked left to right, " + quoted(sentence) + " gives " + std::to_string(lr->second) +
                               ", not " + std::to_string(lr->first));
        }
        start = end + 1;
    }
    justBeforeOrAfter(r, words, problems);
    boundBothWays(r, words, problems);

    std::vector<const Condition*> said;
    for (const Condition& c : r.conditions) {
        if (c.kind != Kind::CountingNumber) said.push_back(&c); // the noun, not a clause
    }
    // A number above 99 must be ruled out by something a child can work out: 103 is no answer to
    // "a non-prime number 8 away from 95" only because 103 is prime.
    if (r.frame != Frame::Smallest) {
        std::vector<const Readings*> readings;
        for (const Condition& c : r.conditions) readings.push_back(&readingsOf(c));
        for (int n = 100; n <= kLargestCandidate; ++n) {
            bool out = false, plainly = false;
            for (std::size_t i = 0; i < r.conditions.size(); ++i) {
                const Condition& c = r.conditions[i];
                if (readings[i]->truth[static_cast<std::size_t>(n)] != Truth::No) continue;
                out = true;
                plainly = plainly || !needsFactAbove99(c, n);
            }
            if (out && !plainly) {
                problems.push_back("rules out " + std::to_string(n) + " only by a fact about numbers above 99");
                break;
            }
        }
    }
    // Every condition rules out a number the others allow, as a teacher reads them; a
    // superlative picks among at least two numbers and each condition changes its pick.
    if (said.size() >= 2 || r.frame == Frame::Smallest || r.frame == Frame::Largest) {
        std::vector<std::vector<bool>> normal(said.size(), std::vector<bool>(kLargestCandidate + 1));
        for (std::size_t i = 0; i < said.size(); ++i) {
            const Readings& readings = readingsOf(*said[i]);
            for (int n = 0; n <= kLargestCandidate; ++n) normal[i][static_cast<std::size_t>(n)] = readings.normal[static_cast<std::size_t>(n)];
        }
        auto allowedBy = [&](int n, std::size_t skip) {
            for (std::size_t j = 0; j < said.size(); ++j) {
                if (j != skip && !normal[j][static_cast<std::size_t>(n)]) return false;
            }
            return true;
        };
        const bool superlative = r.frame == Frame::Smallest || r.frame == Frame::Largest;
        if (superlative) {
            int left = 0;
            for (int n = 0; n <= 99; ++n) left += allowedBy(n, said.size()) ? 1 : 0;
            if (left < 2) problems.push_back(std::string("\"") + (r.frame == Frame::Smallest ? "smallest" : "largest") +
                                             "\" rules out nothing: one number 0-99 is left without it");
        }
        for (std::size_t i = 0; i < said.size(); ++i) {
            bool needed = false;
            if (superlative) {
                int pick = -1;
                for (int n = 0; n <= kLargestCandidate; ++n) {
                    if (!allowedBy(n, i)) continue;
                    if (r.frame == Frame::Smallest) {
                        pick = n;
                        break;
                    }
                    pick = n;
                }
                needed = pick != r.answer;
            } else {
                for (int n = 0; n <= kLargestCandidate && !needed; ++n) {
                    needed = allowedBy(n, i) && !normal[i][static_cast<std::size_t>(n)];
                }
            }
            if (!needed) problems.push_back("adds nothing: " + phrasePattern(*said[i]) + " rules out no number the others allow");
        }
    }
    // "whose tens digit is 9 and whose tens digit is 5 more than the ones digit" says one digit twice.
    const bool fixesDigit = std::any_of(r.conditions.begin(), r.conditions.end(), [](const Condition& c) {
        return c.kind == Kind::TensDigit || c.kind == Kind::OnesDigit;
    });
    const bool linksDigits = std::any_of(r.conditions.begin(), r.conditions.end(), [](const Condition& c) { return c.kind == Kind::DigitRelation; });
    if (fixesDigit && linksDigits) problems.push_back("says one digit twice: a digit given outright and again through the other digit");
    return problems;
}

} // namespace zentaro::riddlegen
