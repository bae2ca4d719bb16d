#include "riddle.h"

#include <algorithm>
#include <cctype>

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
    std::vector<std::string> words;   // describing words in reading order
    bool counting = false;
    std::vector<std::string> sizes;
    std::vector<Condition> sizeConditions;
    std::vector<Condition> clauses;
    std::vector<Condition> statements;
};

Parts split(const std::vector<Condition>& conditions) {
    Parts p;
    std::vector<Condition> describing;
    for (const Condition& c : conditions) {
        switch (roleOf(c.kind)) {
        case Role::Describing:
            if (c.kind == Kind::CountingNumber) p.counting = true;
            else describing.push_back(c);
            break;
        case Role::Size:
            p.sizes.push_back(sizePhrase(c));
            p.sizeConditions.push_back(c);
            break;
        case Role::Clause: p.clauses.push_back(c); break;
        case Role::Statement: p.statements.push_back(c); break;
        }
    }
    std::stable_sort(describing.begin(), describing.end(),
                     [](const Condition& x, const Condition& y) { return describingOrder(x.kind) < describingOrder(y.kind); });
    for (const Condition& c : describing) p.words.push_back(describingWord(c));
    return p;
}

std::string joinAnd(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

// "odd two-digit prime number", without an article.
std::string nounGroup(const Parts& p, bool withSizes) {
    std::string s;
    for (const std::string& w : p.words) s += w + " ";
    s += p.counting ? "counting number" : "number";
    if (withSizes) {
        for (const std::string& size : p.sizes) s += " " + size;
    }
    return s;
}

std::string withArticle(const std::string& group) {
    const bool vowel = group.rfind("odd", 0) == 0 || group.rfind("even", 0) == 0;
    return (vowel ? "an " : "a ") + group;
}

// " that is a factor of 36 and has 4 as a factor", " that is odd and whose digits add up to 9":
// "that" clauses first, sharing one "that"; a "whose" clause keeps its own word.
std::string relativeClauses(const Parts& p) {
    std::vector<std::string> thats, whoses;
    for (const Condition& c : p.clauses) {
        const std::string clause = relativeClause(c);
        if (clause.rfind("that ", 0) == 0) thats.push_back(clause.substr(5));
        else whoses.push_back(clause);
    }
    std::vector<std::string> items;
    if (!thats.empty()) items.push_back("that " + joinAnd(thats));
    for (const std::string& w : whoses) items.push_back(w);
    return items.empty() ? "" : " " + joinAnd(items);
}
} // namespace

std::string composeText(Frame frame, const std::vector<Condition>& conditions, int wording) {
    const Parts p = split(conditions);
    switch (frame) {
    case Frame::Statement: {
        std::string s;
        for (const Condition& c : p.statements) s += (s.empty() ? "" : " ") + sentence(c);
        return s;
    }
    case Frame::OneSentence:
        // A lone clause reads best as its own sentence: "I am the same distance from 7 as from 11."
        if (p.words.empty() && !p.counting && p.sizes.empty() && p.clauses.size() == 1) return sentence(p.clauses[0]);
        return "I am " + withArticle(nounGroup(p, true)) + relativeClauses(p) + ".";
    case Frame::Sentences: {
        std::vector<std::string> sentences;
        const auto digits = std::find_if(conditions.begin(), conditions.end(), [](const Condition& c) {
            return c.kind == Kind::OneDigit || c.kind == Kind::TwoDigit;
        });
        if (p.words.size() == 1 && !p.counting && digits != conditions.end()) {
            sentences.push_back(sentence(*digits)); // "I have 2 digits."
        } else if (!p.words.empty() || p.counting) {
            sentences.push_back("I am " + withArticle(nounGroup(p, false)) + ".");
        }
        for (const Condition& size : p.sizeConditions) sentences.push_back(sentence(size));
        for (const Condition& c : p.clauses) sentences.push_back(sentence(c));
        if (wording % 2 == 1 && sentences.size() > 1) std::rotate(sentences.begin(), sentences.begin() + 1, sentences.end());
        std::string s;
        for (const std::string& one : sentences) s += (s.empty() ? "" : " ") + one;
        return s;
    }
    case Frame::Smallest:
    case Frame::Largest: {
        // Always in the number's own voice. The last wordings say what the number is first and
        // that it is the smallest (largest) such number in a short sentence of its own.
        const bool smallest = frame == Frame::Smallest;
        static const char* const least[] = {"smallest", "first", "smallest", "first"};
        static const char* const most[] = {"largest", "biggest", "largest", "biggest"};
        const std::string which = smallest ? least[wording % 4] : most[wording % 4];
        if (wording % 4 < 2) return "I am the " + which + " " + nounGroup(p, true) + relativeClauses(p) + ".";
        return "I am " + withArticle(nounGroup(p, true)) + relativeClauses(p) + ". I am the " + which + " one.";
    }
    }
    return "";
}

Verdict solve(Frame frame, const std::vector<Condition>& conditions) {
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
        for (const Condition& c : conditions) t = std::min(t, truthOf(c, n));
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
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            if (current.empty() || current.back() != '#') current += '#';
            continue;
        }
        if (ch == ' ' && current.empty()) continue;
        current += ch;
        const bool end = (ch == '.' || ch == '?' || ch == '!') && (i + 1 == text.size() || text[i + 1] == ' ');
        if (end) {
            out.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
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

} // namespace zentaro::riddlegen
