#include "games/functions/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace zentaro;
using namespace zentaro::functions;

namespace {

// The value in [0, 1) that makes Random::draw(range) give v.
double pick(int v, int range) { return (v - 0.5) / range; }

// Appends one attempt's draws: the six x values in draw order, a, b, d, s, then the hidden-column draws.
void appendAttempt(std::vector<double>& script, const std::array<int, 6>& xDrawn, const std::vector<int>& columns,
                   int a = 1, int bDraw = 5, int d = 3) {
    static constexpr int kRanges[6] = {5, 10, 10, 20, 20, 20};
    for (int i = 0; i < 6; ++i) script.push_back(pick(xDrawn[i], kRanges[i]));
    script.push_back(pick(a, 3));
    script.push_back(pick(bDraw, 10));
    script.push_back(pick(d - 2, 4));
    script.push_back(pick(2, 2));
    for (int c : columns) script.push_back(pick(c, 6));
}

// Counts the draws taken from a real generator.
class CountingRandom final : public Random {
public:
    explicit CountingRandom(std::uint64_t s) : inner_(s) {}
    double next() override { ++count; return inner_.next(); }
    void seed(std::uint64_t value) override { inner_.seed(value); }
    int count = 0;

private:
    StdRandom inner_;
};

std::vector<int> allGameCodes() {
    std::vector<int> codes;
    for (int c = 1; c <= 20; ++c) codes.push_back(c);
    for (int c = -1; c >= -26; --c) codes.push_back(c);
    return codes;
}

} // namespace

// Each game code draws from its own families; codes the game does not offer play as level one.
TEST(FunctionGenerator, FamiliesForGameCodes) {
    const struct { int code, first, count; bool valid; } cases[] = {
        {1, 1, 1, true},    {2, 1, 2, true},    {20, 1, 20, true},  {-1, 1, 1, true},   {-20, 20, 1, true},
        {-21, 2, 4, true},  {-22, 6, 3, true},  {-23, 9, 3, true},  {-24, 12, 3, true}, {-25, 15, 3, true},
        {-26, 18, 3, true}, {0, 1, 1, false},   {21, 1, 1, false},  {-27, 1, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidGameCode(c.code), c.valid) << c.code;
        const FamilyRange r = familiesFor(c.code);
        EXPECT_EQ(r.first, c.first) << c.code;
        EXPECT_EQ(r.count, c.count) << c.code;
    }
}

// A level or group draws every one of its families, with roughly equal chances; a single family draws nothing.
TEST(FunctionGenerator, PickFamilyIsUniformOverTheRange) {
    for (int code : {2, 7, 20, -21, -26}) {
        const FamilyRange r = familiesFor(code);
        std::vector<int> seen(21, 0);
        StdRandom random(static_cast<std::uint64_t>(100 + code));
        const int n = 400 * r.count;
        for (int i = 0; i < n; ++i) {
            const int f = pickFamily(code, random);
            ASSERT_GE(f, r.first);
            ASSERT_LT(f, r.first + r.count);
            ++seen[f];
        }
        for (int f = r.first; f < r.first + r.count; ++f) {
            EXPECT_GT(seen[f], 300) << "code " << code << " family " << f;
            EXPECT_LT(seen[f], 500) << "code " << code << " family " << f;
        }
    }
    ScriptedRandom none({0.7});
    EXPECT_EQ(pickFamily(-13, none), 13);
    EXPECT_EQ(pickFamily(1, none), 1);
    EXPECT_EQ(none.used(), 0u);
}

// Six different ascending values: one from the first five, two from the first ten, the rest up to 20;
// families 12-20 shift them up by one, so family 12 never sees x = 1.
TEST(FunctionGenerator, XValuesRangesOverManySeeds) {
    for (int family : {1, 11, 12, 20}) {
        const int shift = family >= 12 ? 1 : 0;
        std::set<int> seenMin, seenAll;
        for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
            StdRandom random(seed);
            const auto x = drawXValues(family, random);
            for (int i = 1; i < 6; ++i) ASSERT_LT(x[i - 1], x[i]);
            ASSERT_GE(x[0], 1 + shift);
            ASSERT_LE(x[5], 20 + shift);
            ASSERT_LE(x[0], 5 + shift);                // the first draw is at most 5
            ASSERT_LE(x[2], 10 + shift);               // and two more at most 10
            seenMin.insert(x[0]);
            seenAll.insert(x.begin(), x.end());
        }
        EXPECT_EQ(seenAll.size(), 20u) << family;
        EXPECT_EQ(*seenAll.begin(), 1 + shift) << family;
        EXPECT_EQ(*seenAll.rbegin(), 20 + shift) << family;
    }
}

// A repeated x value is drawn again; the values come out sorted.
TEST(FunctionGenerator, XValuesRedrawRepeats) {
    ScriptedRandom random({pick(3, 5), pick(3, 10), pick(1, 10), pick(1, 10), pick(9, 10), pick(9, 20),
                           pick(20, 20), pick(20, 20), pick(1, 20), pick(17, 20), pick(5, 20), pick(2, 20)});
    EXPECT_EQ(drawXValues(9, random), (std::array<int, 6>{1, 3, 5, 9, 17, 20}));
    EXPECT_EQ(random.used(), 11u);
}

// A generator that keeps giving the same value cannot freeze the draw: free values are taken in order.
TEST(FunctionGenerator, StuckRandomStillFinishes) {
    ScriptedRandom stuck({0.0});
    EXPECT_EQ(drawXValues(1, stuck), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    ScriptedRandom stuckHigh({0.999});
    EXPECT_EQ(drawXValues(12, stuckHigh), (std::array<int, 6>{2, 3, 4, 6, 11, 21}));
    ScriptedRandom again({0.0});
    const FunctionProblem p = drawFunctionProblem(-9, false, again);
    EXPECT_EQ(p.x, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

// Parameter ranges by game code: family 1 on levels one and two and in practice has a in 1..2 and
// b in -1..3; everywhere else a is 1..3 and b -5..4; d is 3..6 and s is +1 or -1 always.
TEST(FunctionGenerator, ParameterRanges) {
    const struct { int code, family, aMax, bMin, bMax; } cases[] = {
        {1, 1, 2, -1, 3}, {2, 1, 2, -1, 3}, {-1, 1, 2, -1, 3}, {3, 1, 3, -5, 4}, {20, 1, 3, -5, 4},
        {2, 2, 3, -5, 4}, {-21, 3, 3, -5, 4}, {-4, 4, 3, -5, 4},
    };
    for (const auto& c : cases) {
        std::set<int> as, bs, ds, ss;
        StdRandom random(7);
        for (int i = 0; i < 2000; ++i) {
            const FamilyParams p = drawParams(c.code, c.family, false, random);
            as.insert(p.a);
            bs.insert(p.b);
            ds.insert(p.d);
            ss.insert(p.s);
        }
        EXPECT_EQ(*as.begin(), 1);
        EXPECT_EQ(*as.rbegin(), c.aMax) << c.code;
        EXPECT_EQ(as.size(), static_cast<std::size_t>(c.aMax));
        EXPECT_EQ(*bs.begin(), c.bMin) << c.code;
        EXPECT_EQ(*bs.rbegin(), c.bMax) << c.code;
        EXPECT_EQ(bs.size(), static_cast<std::size_t>(c.bMax - c.bMin + 1));
        EXPECT_EQ(ds, (std::set<int>{3, 4, 5, 6}));
        EXPECT_EQ(ss, (std::set<int>{-1, 1}));
    }
}

// The demonstration forces a = 2 and b = 0 after drawing, whatever the family.
TEST(FunctionGenerator, DemonstrationForcesTwoAndZero) {
    for (int family : {1, 3, 4, 9}) {
        ScriptedRandom random({pick(3, 3), pick(10, 10), pick(4, 4), pick(1, 2)});
        const FamilyParams p = drawParams(5, family, true, random);
        EXPECT_EQ(p.a, 2);
        EXPECT_EQ(p.b, 0);
        EXPECT_EQ(p.d, 6);
        EXPECT_EQ(p.s, -1);
        EXPECT_EQ(random.used(), 4u);  // the draws still happen, so the stream stays the same
    }
}

// A new player's first problem on level one is y = 2x, and its formula is shown as the hint too.
TEST(FunctionGenerator, LevelOneDemonstration) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        StdRandom random(seed);
        const FunctionProblem p = drawFunctionProblem(1, true, random);
        ASSERT_EQ(p.family, 1);
        for (int i = 0; i < 6; ++i) ASSERT_EQ(p.y[i], 2 * p.x[i]);
        EXPECT_EQ(p.formula_text, "y =  2x ");
        EXPECT_EQ(p.hint_text, "Hint: y =  2x ");
    }
    StdRandom random(3);
    EXPECT_EQ(drawFunctionProblem(-4, true, random).formula_text, "y =  2x²");
}

// Level one offers y = x + 3 and y = 2x - 1 but never y = 3x; level three's family 1 reaches a = 3, b = -5 and 4.
TEST(FunctionGenerator, LevelOneAndThreeRules) {
    std::set<std::string> levelOne;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        StdRandom random(seed);
        const FunctionProblem p = drawFunctionProblem(1, false, random);
        ASSERT_EQ(p.family, 1);
        levelOne.insert(p.formula_text);
    }
    EXPECT_TRUE(levelOne.count("y = x  +  3"));
    EXPECT_TRUE(levelOne.count("y =  2x  -  1"));
    EXPECT_EQ(levelOne.size(), 10u);
    for (const auto& f : levelOne) EXPECT_EQ(f.find("3x"), std::string::npos) << f;

    std::set<int> families, as, bs;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        StdRandom random(seed);
        const FunctionProblem p = drawFunctionProblem(3, false, random);
        families.insert(p.family);
        if (p.family == 1) {
            as.insert(p.params.a);
            bs.insert(p.params.b);
        }
    }
    EXPECT_EQ(families, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(as, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(*bs.begin(), -5);
    EXPECT_EQ(*bs.rbegin(), 4);
}

// The hidden column is redrawn until its y is at most 100, but never more than twenty times.
TEST(FunctionGenerator, HiddenColumnDrawStopsAtFirstFitOrTwenty) {
    StdRandom values(99);
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        std::array<int, 6> y{};
        for (int& v : y) v = values.draw(150) + (seed % 3 == 0 ? 60 : 0);
        CountingRandom random(seed);
        const int c = drawHiddenColumn(y, random);
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 6);
        ASSERT_LE(random.count, 20);
        if (y[c - 1] > 100) {
            ASSERT_EQ(random.count, 20) << seed;
        }
    }
    const std::array<int, 6> allLarge = {101, 200, 300, 400, 500, 600};
    std::vector<double> script;
    for (int i = 0; i < 19; ++i) script.push_back(pick(1 + i % 6, 6));
    script.push_back(pick(4, 6));
    script.push_back(pick(2, 6));
    ScriptedRandom random(script);
    EXPECT_EQ(drawHiddenColumn(allLarge, random), 4);
    EXPECT_EQ(random.used(), 20u);

    const std::array<int, 6> edge = {101, 100, 101, 101, 101, 101};  // exactly 100 still fits
    ScriptedRandom edgeRandom({pick(1, 6), pick(2, 6), pick(3, 6)});
    EXPECT_EQ(drawHiddenColumn(edge, edgeRandom), 2);
    EXPECT_EQ(edgeRandom.used(), 2u);
}

// Family 4 with a = 3: the columns from x = 10 up exceed 100, so they are passed over until a small one
// comes; twenty large draws in a row let the last one stand.
TEST(FunctionGenerator, FamilyFourLargeColumnsAreAvoided) {
    const std::array<int, 6> drawn = {1, 2, 10, 15, 18, 20};  // y = 3, 12, 300, 675, 972, 1200
    std::vector<int> columns;
    for (int i = 0; i < 19; ++i) columns.push_back(3 + i % 4);
    columns.push_back(2);
    std::vector<double> script;
    appendAttempt(script, drawn, columns, 3);
    script.push_back(pick(1, 5));
    ScriptedRandom random(script);
    const FunctionProblem p = drawFunctionProblem(-4, false, random);
    EXPECT_EQ(p.params.a, 3);
    EXPECT_EQ(p.y, (std::array<int, 6>{3, 12, 300, 675, 972, 1200}));
    EXPECT_EQ(p.hidden_column, 2);
    EXPECT_EQ(p.correct_answer, 12);
    EXPECT_EQ(p.choice_values, (std::array<int, 5>{12, 14, 16, 18, 20}));
    EXPECT_EQ(random.used(), script.size());

    columns.assign(20, 6);
    script.clear();
    appendAttempt(script, drawn, columns, 3);
    script.push_back(pick(3, 5));
    ScriptedRandom unlucky(script);
    const FunctionProblem q = drawFunctionProblem(-4, false, unlucky);
    EXPECT_EQ(q.hidden_column, 6);
    EXPECT_EQ(q.correct_answer, 1200);
    EXPECT_EQ(q.choice_values, (std::array<int, 5>{960, 1080, 1200, 1320, 1440}));
}

// Equal hidden quantities are counted over pairs of visible columns only.
TEST(FunctionGenerator, EqualQuantityPairs) {
    const struct { std::array<int, 6> q; int hidden, pairs; } cases[] = {
        {{2, 2, 2, 2, 2, 2}, 1, 10},
        {{2, 2, 2, 2, 2, 2}, 6, 10},
        {{1, 2, 3, 4, 5, 6}, 3, 0},
        {{2, 2, 3, 2, 4, 3}, 5, 4},
        {{2, 2, 3, 2, 4, 3}, 6, 3},
        {{2, 2, 3, 2, 4, 3}, 1, 2},
        {{5, 5, 1, 2, 3, 4}, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(equalQuantityPairs(c.q, c.hidden), c.pairs) << c.hidden;
}

// Family 9 on the primes 2, 3, 5, 7, 11, 13: every visible pair has two factors, so the draw is
// repeated until the tenth attempt, which stands.
TEST(FunctionGenerator, AllPrimesRepeatTenTimes) {
    std::vector<double> script;
    for (int attempt = 0; attempt < 10; ++attempt) appendAttempt(script, {2, 3, 5, 7, 11, 13}, {1 + attempt % 6});
    script.push_back(pick(2, 5));
    ScriptedRandom random(script);
    const FunctionProblem p = drawFunctionProblem(-9, false, random);
    EXPECT_EQ(p.attempts, 10);
    EXPECT_EQ(random.used(), script.size());
    EXPECT_EQ(p.x, (std::array<int, 6>{2, 3, 5, 7, 11, 13}));
    EXPECT_EQ(p.hidden_column, 4);
    EXPECT_EQ(p.correct_answer, 2);
    EXPECT_EQ(p.choice_values, (std::array<int, 5>{0, 2, 4, 6, 8}));
}

// More than three equal pairs starts another attempt; three is accepted. A fresh attempt draws everything anew.
TEST(FunctionGenerator, RepeatThresholdIsMoreThanThreePairs) {
    // x = 2, 3, 4, 5, 6, 9 have 2, 2, 3, 2, 4, 3 factors.
    const std::array<int, 6> drawn = {2, 3, 5, 4, 6, 9};
    std::vector<double> threePairs;
    appendAttempt(threePairs, drawn, {6});
    threePairs.push_back(pick(1, 5));
    ScriptedRandom accepted(threePairs);
    const FunctionProblem p = drawFunctionProblem(-9, false, accepted);
    EXPECT_EQ(p.attempts, 1);
    EXPECT_EQ(p.hidden_column, 6);
    EXPECT_EQ(p.hidden_quantity, (std::array<int, 6>{2, 2, 3, 2, 4, 3}));

    std::vector<double> fourPairs;
    appendAttempt(fourPairs, drawn, {5});
    appendAttempt(fourPairs, {1, 8, 10, 12, 16, 20}, {3}, 2, 8, 5);  // 1, 4, 4, 6, 5, 6 factors
    fourPairs.push_back(pick(1, 5));
    ScriptedRandom repeated(fourPairs);
    const FunctionProblem q = drawFunctionProblem(-10, false, repeated);
    EXPECT_EQ(q.attempts, 2);
    EXPECT_EQ(q.x, (std::array<int, 6>{1, 8, 10, 12, 16, 20}));
    EXPECT_EQ(q.params.d, 5);
    EXPECT_EQ(q.params.s, 1);
    EXPECT_EQ(q.correct_answer, 14);  // 10 + 4 factors
    EXPECT_EQ(repeated.used(), fourPairs.size());
}

// The five choices: spaced by 2 up to an answer of 20 in size, otherwise by a tenth of the answer,
// each rounded half to even (25 at place 1 gives 27.5 -> 28 and 32.5 -> 32).
TEST(FunctionGenerator, ChoiceExamples) {
    const struct { int answer, place; std::array<int, 5> choices; } cases[] = {
        {6, 5, {-2, 0, 2, 4, 6}},
        {40, 1, {40, 44, 48, 52, 56}},
        {30, 3, {24, 27, 30, 33, 36}},
        {20, 3, {16, 18, 20, 22, 24}},
        {-20, 1, {-20, -18, -16, -14, -12}},
        {0, 3, {-4, -2, 0, 2, 4}},
        {-6, 2, {-8, -6, -4, -2, 0}},
        {21, 1, {21, 23, 25, 27, 29}},
        {25, 1, {25, 28, 30, 32, 35}},
        {25, 3, {20, 22, 25, 28, 30}},
        {45, 2, {40, 45, 50, 54, 58}},
        {1200, 3, {960, 1080, 1200, 1320, 1440}},
        {-30, 1, {-30, -33, -36, -39, -42}},
        {-21, 5, {-13, -15, -17, -19, -21}},
    };
    for (const auto& c : cases) EXPECT_EQ(choicesAround(c.answer, c.place), c.choices) << c.answer << " at " << c.place;
}

// Every answer a problem can have, at every place, gives five different choices with the answer in its place.
TEST(FunctionGenerator, ChoicesAreDistinctAndHoldTheAnswer) {
    for (int answer = -50; answer <= 1300; ++answer) {
        for (int place = 1; place <= 5; ++place) {
            const auto c = choicesAround(answer, place);
            ASSERT_EQ(c[place - 1], answer);
            for (int k = 1; k < 5; ++k) {
                // Answers below -20 have a negative step, so their run falls from left to right.
                if (answer >= -20) {
                    ASSERT_GE(c[k] - c[k - 1], 2) << answer << " at " << place;
                } else {
                    ASSERT_LE(c[k] - c[k - 1], -2) << answer << " at " << place;
                }
            }
        }
    }
}

// Whole problems for every game code over many seeds keep every rule of the draw.
TEST(FunctionGenerator, ProblemsKeepTheirRulesOverManySeeds) {
    for (int code : allGameCodes()) {
        const FamilyRange range = familiesFor(code);
        std::set<int> families, places, columns;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            StdRandom random(seed * 7919 + static_cast<std::uint64_t>(code + 100));
            const FunctionProblem p = drawFunctionProblem(code, false, random);
            SCOPED_TRACE(::testing::Message() << "code " << code << " seed " << seed);
            ASSERT_GE(p.family, range.first);
            ASSERT_LT(p.family, range.first + range.count);
            families.insert(p.family);
            for (int i = 1; i < 6; ++i) ASSERT_LT(p.x[i - 1], p.x[i]);
            ASSERT_GE(p.x[0], p.family >= 12 ? 2 : 1);
            ASSERT_LE(p.x[5], p.family >= 12 ? 21 : 20);
            ASSERT_GE(p.hidden_column, 1);
            ASSERT_LE(p.hidden_column, 6);
            columns.insert(p.hidden_column);
            ASSERT_EQ(p.correct_answer, p.y[p.hidden_column - 1]);
            ASSERT_GE(p.correct_place, 1);
            ASSERT_LE(p.correct_place, 5);
            places.insert(p.correct_place);
            ASSERT_EQ(p.choice_values[p.correct_place - 1], p.correct_answer);
            ASSERT_EQ(std::set<int>(p.choice_values.begin(), p.choice_values.end()).size(), 5u);
            if (hasHiddenQuantity(p.family)) {
                ASSERT_TRUE(p.attempts == 10 || equalQuantityPairs(p.hidden_quantity, p.hidden_column) <= 3);
            } else {
                ASSERT_EQ(p.attempts, 1);
            }
            const bool narrow = code < 3 && p.family == 1;
            ASSERT_LE(p.params.a, narrow ? 2 : 3);
            ASSERT_GE(p.params.b, narrow ? -1 : -5);
            ASSERT_LE(p.params.b, narrow ? 3 : 4);
            ASSERT_EQ(p.formula_text.rfind("y = ", 0), 0u);
            if (code < 0) {
                ASSERT_EQ(p.hint_text, "Hint: " + p.formula_text);
            } else {
                ASSERT_EQ(p.hint_text.rfind("Hint:", 0), 0u);
            }
        }
        EXPECT_EQ(static_cast<int>(families.size()), range.count) << code;
        EXPECT_EQ(places.size(), 5u) << code;
        EXPECT_GE(columns.size(), 2u) << code;
    }
}

// Families 9-17 do need the extra attempts on ordinary seeds, not only on contrived ones.
TEST(FunctionGenerator, RepeatedAttemptsHappenForHiddenQuantityFamilies) {
    for (int family = 9; family <= 17; ++family) {
        int repeated = 0;
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            StdRandom random(seed);
            repeated += drawFunctionProblem(-family, false, random).attempts > 1 ? 1 : 0;
        }
        EXPECT_GT(repeated, 0) << family;
    }
}

// With half the columns at most 100, twenty draws in a row missing them is a one-in-a-million event:
// the hidden y is always one that fits.
TEST(FunctionGenerator, HiddenYFitsWhenHalfTheColumnsDo) {
    int mixed = 0;  // problems that had columns on both sides of 100
    for (int code : {-1, -2, -3, -4, -5, -8, -11, -14, -17, -18}) {
        for (std::uint64_t seed = 1; seed <= 500; ++seed) {
            StdRandom random(seed);
            const FunctionProblem p = drawFunctionProblem(code, false, random);
            const int fitting = static_cast<int>(std::count_if(p.y.begin(), p.y.end(), [](int y) { return y <= 100; }));
            if (fitting >= 3) {
                ASSERT_LE(p.correct_answer, 100) << code << " seed " << seed;
                if (fitting < 6) ++mixed;
            }
        }
    }
    EXPECT_GT(mixed, 1000);
}

// The same seed gives the same problem; the draw depends on nothing else.
TEST(FunctionGenerator, SameSeedSameProblem) {
    for (int code : {1, 20, -9, -26}) {
        StdRandom first(4242), second(4242);
        const FunctionProblem a = drawFunctionProblem(code, false, first);
        const FunctionProblem b = drawFunctionProblem(code, false, second);
        EXPECT_EQ(a.family, b.family);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.hidden_column, b.hidden_column);
        EXPECT_EQ(a.choice_values, b.choice_values);
        EXPECT_EQ(a.formula_text, b.formula_text);
    }
}

// A game code the game does not offer (a damaged log line) is played as level one rather than failing.
TEST(FunctionGenerator, UnknownGameCodePlaysAsLevelOne) {
    for (int code : {0, 21, -27, 999}) {
        StdRandom random(5);
        const FunctionProblem p = drawFunctionProblem(code, false, random);
        EXPECT_EQ(p.family, 1) << code;
        EXPECT_EQ(p.hint_text.rfind("Hint:", 0), 0u);
    }
}
