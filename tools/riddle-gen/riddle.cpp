#include "riddle.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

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
// One sentence for the describing words (with the sizes when `sizesInNoun`), one for each size
// and one for each clause; `first` picks which opens.
std::vector<std::string> sentencesOf(const Parts& p, const std::vector<Condition>& conditions, bool sizesInNoun,
                                     bool clauseInNoun, int first, bool bare = false) {
    const bool described = !p.words.empty() || p.counting;
    sizesInNoun = sizesInNoun && described && !p.sizes.empty();
    clauseInNoun = clauseInNoun && described && !p.clauses.empty();
    std::vector<std::string> sentences;
    const auto digits = std::find_if(conditions.begin(), conditions.end(), [](const Condition& c) {
        return c.kind == Kind::OneDigit || c.kind == Kind::TwoDigit;
    });
    if (sizesInNoun || clauseInNoun) {
        // "I am an odd number less than 50 whose digits add up to 9."
        sentences.push_back("I am " + withArticle(nounGroup(p, sizesInNoun)) +
                            (clauseInNoun ? " " + relativeClause(p.clauses[0]) : "") + ".");
    } else if (p.words.size() == 1 && !p.counting && digits != conditions.end()) {
        sentences.push_back(sentence(*digits)); // "I have two digits."
    } else if (bare && !p.counting && !p.words.empty() &&
               std::all_of(p.words.begin(), p.words.end(), [](const std::string& w) { return w == "odd" || w == "even" || w == "prime"; })) {
        sentences.push_back("I am " + joinAnd(p.words) + "."); // "I am odd and prime."
    } else if (described) {
        sentences.push_back("I am " + withArticle(nounGroup(p, false)) + ".");
    }
    if (!sizesInNoun) {
        for (const Condition& size : p.sizeConditions) sentences.push_back(sentence(size));
    }
    for (std::size_t i = clauseInNoun ? 1 : 0; i < p.clauses.size(); ++i) sentences.push_back(sentence(p.clauses[i]));
    if (!sentences.empty()) {
        const auto start = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(first) % sentences.size());
        std::rotate(sentences.begin(), sentences.begin() + start, sentences.end());
    }
    return sentences;
}

std::string joinSentences(const std::vector<std::string>& sentences) {
    std::string s;
    for (const std::string& one : sentences) s += (s.empty() ? "" : " ") + one;
    return s;
}

// "I am less than 50." and "My digits add up to 9." make "I am less than 50, and my digits add
// up to 9.": only sentences in which the number speaks of itself, so "and" cannot join a sum.
void joinLastTwo(std::vector<std::string>& sentences) {
    auto speaks = [](const std::string& s) {
        return s.rfind("I am ", 0) == 0 || s.rfind("I have ", 0) == 0 || s.rfind("My ", 0) == 0;
    };
    std::string& x = sentences[sentences.size() - 2];
    const std::string& y = sentences.back();
    if (!speaks(x) || !speaks(y) || x.back() != '.') return;
    x.pop_back();
    x += ", and " + (y.rfind("My ", 0) == 0 ? "my " + y.substr(3) : y);
    sentences.pop_back();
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
        // "I am a two-digit number. I am the only one whose digits add up to 17 ..."
        if (wording % 2 == 1 && !p.clauses.empty() && (!p.words.empty() || p.counting || !p.sizes.empty())) {
            return "I am " + withArticle(nounGroup(p, true)) + ". I am the only one" + relativeClauses(p) + ".";
        }
        return "I am " + withArticle(nounGroup(p, true)) + relativeClauses(p) + ".";
    case Frame::Sentences: {
        // wording % 4 says which sentence opens the riddle; wording / 4 how the sentences are
        // made: each on its own, the last two joined with "and", the sizes in the describing
        // sentence ("I am an odd number less than 50."), a clause in it ("I am an odd number
        // whose digits add up to 9."), both, or a clause in it and the last two joined.
        // Styles 6 and 7 are 0 and 1 with "I am odd." for "I am an odd number.".
        const int style = wording / 4;
        std::vector<std::string> sentences = sentencesOf(p, conditions, style == 2 || style == 4,
                                                         style == 3 || style == 4 || style == 5, wording % 4, style >= 6);
        if ((style == 1 || style == 5 || style == 7) && sentences.size() >= 2) joinLastTwo(sentences);
        return joinSentences(sentences);
    }
    case Frame::Smallest:
    case Frame::Largest: {
        // Always in the number's own voice. The last wordings say what the number is first and
        // that it is the smallest (largest) such number in a short sentence of its own.
        const bool smallest = frame == Frame::Smallest;
        static const char* const least[] = {"smallest", "first", "smallest", "first"};
        static const char* const most[] = {"largest", "biggest", "largest", "biggest"};
        const std::string which = smallest ? least[wording % 4] : most[wording % 4];
        // Wordings 4-7 ask the reader to pick: "Pick a two-digit number whose digits add up to 5.
        // Make it as small as you can: that is me."
        // Wordings 8 on say each condition in a sentence of its own and end with one of ten ways
        // of saying "the smallest" ("No smaller number does this.").
        if (wording >= 8) {
            static const char* const leastEnd[] = {"I am the smallest one.", "I am the first one.", "No smaller number does this.",
                                                   "No number below me does this.", "Of all such numbers, I am the smallest.",
                                                   "I am the smallest such number.", "There is no smaller one.",
                                                   "You will not find a smaller one.", "I come first among them.",
                                                   "Nothing smaller will do."};
            static const char* const mostEnd[] = {"I am the largest one.", "I am the biggest one.", "No bigger number does this.",
                                                  "No number above me does this.", "Of all such numbers, I am the largest.",
                                                  "I am the largest such number.", "There is no bigger one.",
                                                  "You will not find a bigger one.", "I come last among them.",
                                                  "Nothing bigger will do."};
            constexpr int kEnds = 10;
            const int k = wording - 8, style = (k / kEnds) % 4;
            std::vector<std::string> sentences = sentencesOf(p, conditions, style % 2 == 1, style >= 2, k / (4 * kEnds));
            sentences.push_back(smallest ? leastEnd[k % kEnds] : mostEnd[k % kEnds]);
            return joinSentences(sentences);
        }
        if (wording >= 4) {
            const std::string ask = wording < 6 ? "Pick " : "Think of ";
            const std::string end = wording % 2 == 0 ? (smallest ? "Make it as small as you can: that is me." : "Make it as big as you can: that is me.")
                                                     : (smallest ? "The smallest one is me." : "The biggest one is me.");
            return ask + withArticle(nounGroup(p, true)) + relativeClauses(p) + ". " + end;
        }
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

std::string openingOf(const std::string& text) {
    std::istringstream in(text);
    std::string out, word;
    for (int k = 0; k < 3 && in >> word; ++k) {
        std::string w;
        for (char ch : word) {
            if (!std::isdigit(static_cast<unsigned char>(ch))) w += ch;
            else if (w.empty() || w.back() != '#') w += '#';
        }
        out += (out.empty() ? "" : " ") + w;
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

std::optional<std::pair<int, int>> leftToRightReading(const std::string& sentence) {
    // "3 more than 4 times 5", "Add 3 to 4 times 5", "Take 3 away from 4 times 4 times 4".
    static const std::regex offsetFirst(R"((\d+) (more|less) than (\d+) times (\d+)(?: times (\d+))?)");
    static const std::regex addTo(R"((?:^|\W)[Aa]dd (\d+) to (\d+) times (\d+)(?: times (\d+))?)");
    static const std::regex takeFrom(R"((?:^|\W)[Tt]ake (\d+) away from (\d+) times (\d+)(?: times (\d+))?)");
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
void justBeforeOrAfter(const Riddle& r, std::vector<std::string>& problems) {
    static const std::regex comes(R"(I come (before|after) (\d+) when you count)");
    for (auto it = std::sregex_iterator(r.text.begin(), r.text.end(), comes); it != std::sregex_iterator(); ++it) {
        const bool before = (*it)[1] == "before";
        const int n = std::stoi((*it)[2]);
        std::vector<Condition> read = r.conditions;
        const Kind size = before ? Kind::LessThan : Kind::GreaterThan;
        auto c = std::find_if(read.begin(), read.end(), [&](const Condition& x) { return x.kind == size && x.a == n; });
        const Condition exact = before ? makeCondition(Kind::AddGives, 1, n) : makeCondition(Kind::TakeAwayGives, 1, n);
        if (c != read.end()) *c = exact;
        else read.push_back(exact);
        const Verdict v = solve(r.frame, read);
        if (v.outcome != Verdict::Unique || v.answer != r.answer) {
            problems.push_back(std::string("reads two ways: ") + quoted((*it).str()) + " taken as just " + (*it)[1].str() + " " +
                               std::to_string(n) + " gives " + (v.outcome == Verdict::Unique ? std::to_string(v.answer) : "no one answer"));
        }
    }
}
} // namespace

std::vector<std::string> readingProblems(const Riddle& r) {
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
    justBeforeOrAfter(r, problems);

    std::vector<const Condition*> said;
    for (const Condition& c : r.conditions) {
        if (c.kind != Kind::CountingNumber) said.push_back(&c); // the noun, not a clause
    }
    // A number above 99 must be ruled out by something a child can work out: 103 is no answer to
    // "a non-prime number 8 away from 95" only because 103 is prime.
    if (r.frame != Frame::Smallest) {
        for (int n = 100; n <= kLargestCandidate; ++n) {
            bool out = false, plainly = false;
            for (const Condition& c : r.conditions) {
                if (truthOf(c, n) != Truth::No) continue;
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
            for (int n = 0; n <= kLargestCandidate; ++n) normal[i][static_cast<std::size_t>(n)] = normalReading(*said[i], n);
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
