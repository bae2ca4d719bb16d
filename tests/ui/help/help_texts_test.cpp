// The worked examples of the two long help texts, read back from the texts themselves and
// computed: every equation holds, every sample puzzle is solved by the steps written after
// it, and every warm-up sample has exactly the solutions the text names.
#include "ui/help/help_texts.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zentaro;

namespace {

struct Text {
    const char* name;
    const std::string& body;
};
std::vector<Text> texts() { return {{"grand overview", help::grandOverviewText()}, {"tips", help::tipsText()}}; }

int apply(int a, char op, int b, bool* exact) {
    *exact = true;
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case 'x': return a * b;
    default:
        *exact = b != 0 && a % b == 0;
        return b ? a / b : 0;
    }
}

std::vector<int> numbersIn(const std::string& list) {
    std::vector<int> out;
    const std::regex number(R"(\d+)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoi(it->str()));
    return out;
}

struct Step {
    std::size_t at;
    int a;
    char op;
    int b;
    int result;
};

std::vector<Step> stepsIn(const std::string& text) {
    std::vector<Step> steps;
    const std::regex equation(R"((\d+) ([-+x/]) (\d+) = (\d+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), equation); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        steps.push_back({static_cast<std::size_t>(m.position(0)), std::stoi(m[1]), m[2].str()[0], std::stoi(m[3]),
                         std::stoi(m[4])});
    }
    return steps;
}

// Paragraphs of the overview, tips of the tips text: a sample's steps never leave them.
std::vector<std::string> sections(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

} // namespace

// "a op b = c", "(a op b) op c = d" and "c = a x b": each one the text writes is right.
TEST(HelpTexts, EveryEquationHolds) {
    int checked = 0;
    for (const Text& t : texts()) {
        for (const Step& s : stepsIn(t.body)) {
            bool exact = false;
            EXPECT_EQ(apply(s.a, s.op, s.b, &exact), s.result) << t.name << ": " << s.a << ' ' << s.op << ' ' << s.b;
            EXPECT_TRUE(exact) << t.name << ": " << s.a << " / " << s.b;
            ++checked;
        }
        const std::regex grouped(R"(\((\d+) ([-+x/]) (\d+)\) ([-+x/]) (\d+) = (\d+))");
        for (auto it = std::sregex_iterator(t.body.begin(), t.body.end(), grouped); it != std::sregex_iterator(); ++it) {
            bool exact = false;
            const int inner = apply(std::stoi((*it)[1]), (*it)[2].str()[0], std::stoi((*it)[3]), &exact);
            EXPECT_EQ(apply(inner, (*it)[4].str()[0], std::stoi((*it)[5]), &exact), std::stoi((*it)[6])) << it->str();
            ++checked;
        }
        const std::regex factoring(R"((\d+) = (\d+) x (\d+))");
        for (auto it = std::sregex_iterator(t.body.begin(), t.body.end(), factoring); it != std::sregex_iterator(); ++it) {
            EXPECT_EQ(std::stoi((*it)[1]), std::stoi((*it)[2]) * std::stoi((*it)[3])) << it->str();
            ++checked;
        }
        const std::regex times(R"((\d+) times (\d+) = (\d+))");
        for (auto it = std::sregex_iterator(t.body.begin(), t.body.end(), times); it != std::sregex_iterator(); ++it)
            EXPECT_EQ(std::stoi((*it)[1]) * std::stoi((*it)[2]), std::stoi((*it)[3])) << it->str();
    }
    EXPECT_GT(checked, 30);  // the texts are full of examples; a broken pattern would find none
}

// "(a, b, c) = t": the steps written after it in the same paragraph or tip use every given
// number once and end on t, and the reachability check agrees that t can be made.
TEST(HelpTexts, EverySamplePuzzleIsSolvedByItsSteps) {
    const std::regex problem(R"(\((\d+(?:, \d+)+)\) = (\d+))");
    std::set<std::string> seen;
    for (const Text& t : texts()) {
        for (const std::string& section : sections(t.body)) {
            const std::vector<Step> steps = stepsIn(section);
            for (auto it = std::sregex_iterator(section.begin(), section.end(), problem); it != std::sregex_iterator();
                 ++it) {
                const std::vector<int> given = numbersIn((*it)[1]);
                const int target = std::stoi((*it)[2]);
                std::multiset<int> pool(given.begin(), given.end());
                for (const Step& s : steps) {
                    if (s.at < static_cast<std::size_t>(it->position(0))) continue;
                    auto a = pool.find(s.a);
                    if (a == pool.end()) continue;
                    pool.erase(a);
                    auto b = pool.find(s.b);
                    if (b == pool.end()) {
                        pool.insert(s.a);
                        continue;  // a step of another sample in the same tip
                    }
                    pool.erase(b);
                    pool.insert(s.result);
                }
                EXPECT_EQ(pool, std::multiset<int>{target}) << t.name << ": " << it->str();
                EXPECT_TRUE(canReachTarget(given, target)) << it->str();
                seen.insert(it->str());
            }
        }
    }
    const std::set<std::string> expected = {
        "(3, 4, 5) = 2",      "(1, 4, 5) = 25", "(3, 4, 9, 10) = 2", "(2, 4, 6, 15) = 15", "(1, 4, 6, 11) = 50",
        "(5, 9, 18) = 7",     "(5, 2) = 7",     "(3, 5, 8) = 43",    "(5, 8) = 40",         "(2, 3, 4) = 11",
        "(2, 5, 7, 9) = 10",  "(1, 9) = 10",
    };
    EXPECT_EQ(seen, expected);
}

// The warm-up samples, judged by the rule the warm-up games use.
TEST(HelpTexts, WarmupSamplesHaveTheNamedSolutions) {
    const std::string& text = help::grandOverviewText();
    auto resultsOf = [](int a, int b) {
        std::set<int> out;
        for (int r : combine_full(a, b))
            if (usable(r)) out.insert(r);
        return out;
    };
    auto correctAmong = [](const std::set<int>& results, const std::vector<int>& choices) {
        std::set<int> out;
        for (int c : choices)
            if (results.count(c)) out.insert(c);
        return out;
    };

    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m,
                                  std::regex(R"((\d+) times (\d+) = \?.*?the choices ([\d, or]+)\..*?the solution is (\d+))")));
    EXPECT_EQ(correctAmong({std::stoi(m[1]) * std::stoi(m[2])}, numbersIn(m[3])), std::set<int>{std::stoi(m[4])});
    // As the basic game shows it: the larger number first, five consecutive choices.
    EXPECT_GE(std::stoi(m[1]), std::stoi(m[2]));
    const std::vector<int> basicChoices = numbersIn(m[3]);
    ASSERT_EQ(basicChoices.size(), 5u);
    for (std::size_t i = 1; i < basicChoices.size(); ++i) EXPECT_EQ(basicChoices[i], basicChoices[0] + static_cast<int>(i));

    ASSERT_TRUE(std::regex_search(
        text, m, std::regex(R"(Intermediate.*?(\d+) \? (\d+) = \?, with the choices ([\d, and]+)\..*?The solution is (\d+))")));
    EXPECT_EQ(correctAmong(resultsOf(std::stoi(m[1]), std::stoi(m[2])), numbersIn(m[3])), std::set<int>{std::stoi(m[4])});

    ASSERT_TRUE(std::regex_search(
        text, m, std::regex(R"(Advanced Warm-up game is.*?(\d+) \? (\d+) = \?, with the choices ([\d, and]+)\..*?you must click on ([\d, and]+), because)")));
    const std::vector<int> named = numbersIn(m[4]);
    EXPECT_EQ(correctAmong(resultsOf(std::stoi(m[1]), std::stoi(m[2])), numbersIn(m[3])),
              std::set<int>(named.begin(), named.end()));
}

TEST(HelpTexts, PrimeListIsTheprimesUpTo25) {
    std::smatch m;
    const std::string& tips = help::tipsText();
    ASSERT_TRUE(std::regex_search(tips, m, std::regex(R"(prime numbers up to 25 are ([\d, and]+)\.)")));
    std::vector<int> primes;
    for (int n = 2; n <= 25; ++n) {
        bool prime = true;
        for (int d = 2; d * d <= n; ++d) prime = prime && n % d != 0;
        if (prime) primes.push_back(n);
    }
    EXPECT_EQ(numbersIn(m[1]), primes);
}

// The openings the texts must start with, and their outlines in order.
TEST(HelpTexts, OpeningsAndOutlineOrder) {
    const std::string& overview = help::grandOverviewText();
    EXPECT_EQ(overview.rfind("Welcome!  Here is an explanation of the two types of games, the Multiple Choice Warm-up "
                             "games and the Three, Four, and Five Number Puzzle games.", 0),
              0u);
    const std::string& tips = help::tipsText();
    EXPECT_EQ(tips.rfind(" \n \n++ Try factoring the answer - that is, find the product of two numbers that equal the\n", 0),
              0u);

    const struct { const std::string* text; std::vector<std::string> order; } outlines[] = {
        {&overview,
         {"will supply you thousands of hours of Math fun - and boost your math scores dramatically!", "Basic Warm-up",
          "6 times 3 = ?", "6 ? 3 = ?, with the choices 9, 12, 16, 19 and 22", "ALL of the correct answers",
          "from the Basic game to the Intermediate game", "Puzzle Games\n\n", "exactly ONCE", "(3, 4, 5) = 2",
          "start with three numbers", "four levels of difficulty", "\"Ten Problem\" mode", "Time Trial",
          "double their scores in less than one hour of play"}},
        {&tips,
         {"(1, 4, 5) = 25", "prime numbers", "(3, 4, 9, 10) = 2", "(2, 4, 6, 15) = 15", "(1, 4, 6, 11) = 50",
          "(5, 9, 18) = 7", "(2, 5, 7, 9) = 10", "'Cast out'", "(3, 5, 8) = 43", "Hint Delay in the Settings menu",
          "A hint costs you the\nwhole bonus, and most hints also cost half of the points of that problem (only the\n"
          "first hint at level 1 of the Three Number game is free)",
          "do not take a hint on what you think is the last problem"}},
    };
    for (const auto& o : outlines) {
        std::size_t from = 0;
        for (const std::string& point : o.order) {
            const std::size_t at = o.text->find(point, from);
            EXPECT_NE(at, std::string::npos) << "missing or out of order: " << point;
            if (at != std::string::npos) from = at + point.size();
        }
    }
    // Every tip starts with "++" at the start of a line, seven in all.
    std::istringstream lines(tips);
    int tipCount = 0;
    for (std::string line; std::getline(lines, line);) tipCount += line.rfind("++ ", 0) == 0;
    EXPECT_EQ(tipCount, 7);
}

// A sample puzzle never gives two equal numbers, as no puzzle of the game does; an equal pair
// only comes from a step.
TEST(HelpTexts, SamplePuzzlesGiveDifferentNumbers) {
    const std::regex problem(R"(\((\d+(?:, \d+)+)\) = (\d+))");
    for (const Text& t : texts()) {
        for (auto it = std::sregex_iterator(t.body.begin(), t.body.end(), problem); it != std::sregex_iterator(); ++it) {
            const std::vector<int> given = numbersIn((*it)[1]);
            EXPECT_EQ(std::set<int>(given.begin(), given.end()).size(), given.size()) << t.name << ": " << it->str();
        }
    }
}

// Spaces inside an equation become non-breaking; the words around it keep theirs.
TEST(HelpTexts, EquationsAreKeptWhole) {
    const std::string nb = "\xC2\xA0";
    const std::string wj = "\xE2\x81\xA0";  // after a minus
    const struct { const char* in; std::string out; } cases[] = {
        {"First 3 + 4 = 7, and then 7 - 5 = 2.", "First 3" + nb + "+" + nb + "4" + nb + "=" + nb + "7, and then 7" + nb + "-" + wj +
                                                      nb + "5" + nb + "=" + nb + "2."},
        {"in the problem (3, 4, 5) = 2 you", "in the problem (3," + nb + "4," + nb + "5)" + nb + "=" + nb + "2 you"},
        {"the problem 6 times 3 = ?  Under", "the problem 6" + nb + "times" + nb + "3" + nb + "=" + nb + "?  Under"},
        {"see 6 ? 3 = ?, with the choices 9, 12 and 22", "see 6" + nb + "?" + nb + "3" + nb + "=" + nb + "?, with the choices 9, 12 and 22"},
        {"(1 + 4) x 5 = 25", "(1" + nb + "+" + nb + "4)" + nb + "x" + nb + "5" + nb + "=" + nb + "25"},
        {"Zentaro - Math Edition, levels 3 and 4", "Zentaro - Math Edition, levels 3 and 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(help::withEquationsKeptWhole(c.in), c.out) << c.in;
    // Nothing but spaces changes in the whole overview, and joiners come only after a minus.
    std::string back = help::withEquationsKeptWhole(help::grandOverviewText());
    for (std::size_t at; (at = back.find(wj)) != std::string::npos;) {
        EXPECT_EQ(back[at - 1], '-');
        back.erase(at, wj.size());
    }
    for (std::size_t at; (at = back.find(nb)) != std::string::npos;) back.replace(at, nb.size(), " ");
    EXPECT_EQ(back, help::grandOverviewText());
}
