#include "games/puzzles/reachability.h"

#include "puzzle_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace zentaro;

namespace {

// The given squares left after a first step: every slot except the two used.
std::vector<Operand> squaresExcept(const std::vector<int>& numbers, int used1, int used2) {
    std::vector<Operand> left;
    for (int s = 0; s < static_cast<int>(numbers.size()); ++s)
        if (s != used1 && s != used2) left.push_back({numbers[s], s});
    return left;
}

StepVerdict firstStep(Screen screen, const std::vector<int>& numbers, int slot1, Operation op, int slot2, int target) {
    const WorkedStep w = workStep({numbers[slot1], slot1}, op, {numbers[slot2], slot2});
    return judgeStep(screen, 1, w, squaresExcept(numbers, slot1, slot2), target);
}

} // namespace

// 4, 6, 9 and 30: 9 - 4 = 5 leaves 5 and 6 (5 x 6 = 30); 4 + 6 = 10 leaves 10 and 9,
// which give 19, 1, 90 and no whole quotient.
TEST(StepJudge, ThreeNumberFirstStep) {
    const std::vector<int> n{4, 6, 9};
    const StepVerdict good = firstStep(Screen::threeDM, n, 0, Operation::subtract, 2, 30);
    EXPECT_TRUE(good.on_track);
    EXPECT_FALSE(good.solves_problem);
    EXPECT_TRUE(good.second_hint.empty());
    EXPECT_FALSE(firstStep(Screen::threeDM, n, 0, Operation::add, 1, 30).on_track);
}

// The last entered step is judged by equality with the target.
TEST(StepJudge, LastStepsCompareWithTheTarget) {
    const WorkedStep right = workStep({5, 3}, Operation::multiply, {6, 1});
    const WorkedStep wrong = workStep({5, 3}, Operation::add, {6, 1});
    const StepVerdict v = judgeStep(Screen::threeDM, 2, right, {}, 30);
    EXPECT_TRUE(v.on_track);
    EXPECT_TRUE(v.solves_problem);
    EXPECT_FALSE(judgeStep(Screen::threeDM, 2, wrong, {}, 30).on_track);
    EXPECT_TRUE(judgeStep(Screen::threeD4, 3, right, {}, 30).solves_problem);
    EXPECT_FALSE(judgeStep(Screen::threeD4, 3, wrong, {}, 30).on_track);
}

// threeD4 step 2: the two numbers left must give the target in one step.
TEST(StepJudge, FourNumberSecondStep) {
    const WorkedStep w = workStep({12, 4}, Operation::divide, {3, 2});  // 12 / 3 = 4, with 7 left
    const std::vector<Operand> left{{7, 3}};
    EXPECT_TRUE(judgeStep(Screen::threeD4, 2, w, left, 28).on_track);
    EXPECT_TRUE(judgeStep(Screen::threeD4, 2, w, left, 3).on_track);
    EXPECT_FALSE(judgeStep(Screen::threeD4, 2, w, left, 2).on_track);
    EXPECT_FALSE(judgeStep(Screen::threeD4, 2, w, left, 28).solves_problem);
}

// threeD4 after step 1: the first way found, in the fixed order, is the second hint.
TEST(SecondHint, FourNumberWays) {
    const struct {
        std::vector<int> numbers; int slot1; Operation op; int slot2; int target; const char* hint;
    } cases[] = {
        // r o (C o D) comes first: 5 + (5 + 7) = 17.
        {{2, 3, 5, 7}, 0, Operation::add, 1, 17, "HINT  C + D =  12"},
        // (r o C) o D: (6 - 5) x 9 = 9.
        {{2, 3, 5, 9}, 0, Operation::multiply, 1, 9, "HINT  (A X B) - C =  1"},
        // Only the order (D, C) works: (3 x 7) - 5 = 16.
        {{1, 2, 5, 7}, 0, Operation::add, 1, 16, "HINT  (A + B) X D =  21"},
        // The first pass keeps intermediates small: 8 / (3 - 1) = 4, 4 x 9 = 36 is shown
        // although (3 - 1) o (8 x 9) comes earlier in the order.
        {{1, 3, 8, 9}, 0, Operation::subtract, 1, 36, "HINT  C / (B - A) =  4"},
        // Picked as 3, then 1: the pair way r + (C + D) comes first.
        {{1, 3, 8, 9}, 1, Operation::subtract, 0, 19, "HINT  C + D =  17"},
    };
    for (const auto& c : cases) {
        const StepVerdict v = firstStep(Screen::threeD4, c.numbers, c.slot1, c.op, c.slot2, c.target);
        EXPECT_TRUE(v.on_track) << c.hint;
        EXPECT_EQ(v.second_hint, c.hint);
    }
}

// Only when every small way fails does the second pass take a large intermediate.
TEST(SecondHint, SecondPassAllowsLargeIntermediates) {
    // A=1, B=3 (3 - 1 = 2), C=8, D=9: 72 is only reachable as 8 x 9 = 72 ... 2 o 72 = 74.
    const StepVerdict v = firstStep(Screen::threeD4, {1, 3, 8, 9}, 1, Operation::subtract, 0, 74);
    EXPECT_TRUE(v.on_track);
    EXPECT_EQ(v.second_hint, "HINT  D X C =  72");
    EXPECT_FALSE(firstStep(Screen::threeD4, {1, 3, 8, 9}, 1, Operation::subtract, 0, 49).on_track);
}

// threeDS after step 1: shapes (r o C) o (D o E), ((r o C) o D) o E, then the pair ways.
TEST(SecondHint, FiveNumberWays) {
    const std::vector<int> n{1, 2, 3, 4, 5};
    StepVerdict v = firstStep(Screen::threeDS, n, 0, Operation::add, 1, 29);  // (3 x 3) + (4 x 5)
    EXPECT_TRUE(v.on_track);
    EXPECT_EQ(v.second_hint, "HINT  (A + B) X C =  9");
    v = firstStep(Screen::threeDS, n, 0, Operation::add, 1, 16);  // (3 x (3 + 4)) - 5
    EXPECT_TRUE(v.on_track);
    EXPECT_EQ(v.second_hint, "HINT  C + D =  7");
    EXPECT_FALSE(v.solves_problem);
}

// threeDS names a pair by the last relation its value fits (+, -, X, /), whichever operation
// the search tried first. 1 2 3 4 9 after C + A = 4, with the pair D o B (4 and 2).
TEST(SecondHint, FiveNumberPairNamedByTheLastRelationThatFits) {
    const struct {
        int target;
        const char* hint;
    } cases[] = {
        {22, "HINT  D / B =  2"},  // 4 + ((4 / 2) x 9): 4 - 2 fits too, the quotient wins
        {14, "HINT  D / B =  2"},  // ((4 / 2) x 9) - 4
        {12, "HINT  B + D =  6"},
        {4, "HINT  B X D =  8"},
        {24, "HINT  E - B =  7"},
    };
    for (const auto& c : cases) {
        const StepVerdict v = firstStep(Screen::threeDS, {1, 2, 3, 4, 9}, 2, Operation::add, 0, c.target);
        ASSERT_TRUE(v.on_track) << c.target;
        EXPECT_EQ(v.second_hint, c.hint) << c.target;
    }
}

// The verdict always equals a plain search over every pairing (the order only picks the hint).
TEST(StepJudge, VerdictMatchesAnExhaustiveSearch) {
    std::mt19937 gen(99);
    for (int round = 0; round < 3000; ++round) {
        const bool five = round % 2 == 1;
        const int count = five ? 5 : 4;
        std::vector<int> n;
        while (static_cast<int>(n.size()) < count) {
            const int v = std::uniform_int_distribution<int>(1, five ? 18 : 12)(gen);
            if (std::find(n.begin(), n.end(), v) == n.end()) n.push_back(v);
        }
        std::sort(n.begin(), n.end());
        const int s1 = std::uniform_int_distribution<int>(0, count - 1)(gen);
        int s2 = std::uniform_int_distribution<int>(0, count - 2)(gen);
        if (s2 >= s1) ++s2;
        const auto op = static_cast<Operation>(std::uniform_int_distribution<int>(1, 4)(gen));
        if (op == Operation::divide && !divisionPickAllowed(n[s1], n[s2])) continue;
        const int target = std::uniform_int_distribution<int>(1, 50)(gen);
        const Screen screen = five ? Screen::threeDS : Screen::threeD4;
        const StepVerdict v = firstStep(screen, n, s1, op, s2, target);

        const WorkedStep w = workStep({n[s1], s1}, op, {n[s2], s2});
        std::vector<int> left{w.answer};
        for (const Operand& o : squaresExcept(n, s1, s2)) left.push_back(o.value);
        EXPECT_EQ(v.on_track, puzzle_test::solvable(left, target, puzzle_test::Rule::full)) << round;
        EXPECT_EQ(v.second_hint.empty(), !v.on_track) << round;
        if (v.on_track) {
            EXPECT_EQ(v.second_hint.rfind("HINT  ", 0), 0u) << v.second_hint;
        }
    }
}

// threeDS after step 2: the program's third step is the pair found first (x >= y >= z),
// larger first; the fourth combines its answer and the number left, larger first.
TEST(ProgramSteps, FiveNumberReplay) {
    // Squares A=2, B=3, D=5 left after step 1 (answer 6); step 2 is 6 x 2 = 12 (source 6).
    const WorkedStep step2 = workStep({6, 5}, Operation::multiply, {2, 0});
    const std::vector<Operand> left{{3, 1}, {5, 3}};

    StepVerdict v = judgeStep(Screen::threeDS, 2, step2, left, 20);
    ASSERT_TRUE(v.on_track);
    EXPECT_TRUE(v.solves_problem);
    ASSERT_TRUE(v.replay.has_value());
    EXPECT_EQ(v.replay->third.first.value, 12);
    EXPECT_EQ(v.replay->third.first.source, 6);
    EXPECT_EQ(v.replay->third.operation, Operation::add);
    EXPECT_EQ(v.replay->third.second.value, 5);
    EXPECT_EQ(v.replay->third.second.source, 3);
    EXPECT_EQ(v.replay->third.answer, 17);
    EXPECT_EQ(v.replay->fourth.first.value, 17);
    EXPECT_EQ(v.replay->fourth.first.source, thirdAnswerSource(Screen::threeDS));
    EXPECT_EQ(v.replay->fourth.operation, Operation::add);
    EXPECT_EQ(v.replay->fourth.second.source, 1);
    EXPECT_EQ(v.replay->fourth.answer, 20);

    // 24 = 12 x (5 - 3): the third step is 5 - 3 and the fourth puts 12 before 2.
    v = judgeStep(Screen::threeDS, 2, step2, left, 24);
    ASSERT_TRUE(v.replay.has_value());
    EXPECT_EQ(v.replay->third.first.value, 5);
    EXPECT_EQ(v.replay->third.operation, Operation::subtract);
    EXPECT_EQ(v.replay->third.second.value, 3);
    EXPECT_EQ(v.replay->fourth.first.value, 12);
    EXPECT_EQ(v.replay->fourth.first.source, 6);
    EXPECT_EQ(v.replay->fourth.operation, Operation::multiply);
    EXPECT_EQ(v.replay->fourth.second.value, 2);
    EXPECT_EQ(v.replay->fourth.answer, 24);

    v = judgeStep(Screen::threeDS, 2, step2, left, 49);
    EXPECT_FALSE(v.on_track);
    EXPECT_FALSE(v.solves_problem);
    EXPECT_FALSE(v.replay.has_value());
}

TEST(Reachability, PlainSearch) {
    const std::vector<int> a{4, 6, 9};
    EXPECT_TRUE(canReachTarget(a, 30));
    EXPECT_FALSE(canReachTarget(std::vector<int>{10, 9}, 30));
    EXPECT_TRUE(canReachTarget(std::vector<int>{30}, 30));
    EXPECT_FALSE(canReachTarget(std::vector<int>{}, 30));
}
