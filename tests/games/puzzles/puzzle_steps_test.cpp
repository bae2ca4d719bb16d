// Step entry on a board set by hand: the refusals in their order, a division that does not
// come out even, Erase, the judge's verdict and the hint offers.
#include "games/puzzles/puzzle_steps.h"
#include "core/app_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zentaro {
namespace {

// Four numbers out of the flask, nothing picked yet.
PuzzleSteps board(std::vector<int> numbers) {
    PuzzleSteps s(Screen::threeD4);
    s.reset();
    for (std::size_t i = 0; i < numbers.size(); ++i) s.sources[i] = PuzzleSource{numbers[i], true, true, true};
    s.busy = false;
    return s;
}

std::optional<Refusal> refusalIn(const PuzzleEvents& events) {
    for (const PuzzleEvent& e : events)
        if (e.kind == PuzzleEventKind::refused) return e.refusal;
    return std::nullopt;
}

void arrive(PuzzleSteps& s, PuzzleEvents& out) {
    for (int i = 0; i < 3 && s.moving; ++i) s.moveTick(out);
}

TEST(PuzzleSteps, RefusalsComeInTheBoardsOrder) {
    PuzzleSteps s = board({7, 3, 2, 5});
    PuzzleEvents out;
    ASSERT_TRUE(s.pick(out, 0));
    // While the number moves, a green number must wait; the moving one is used.
    EXPECT_FALSE(refusalIn(std::exchange(out, {})));
    EXPECT_FALSE(s.pick(out, 1));
    EXPECT_EQ(refusalIn(std::exchange(out, {})), Refusal::wait);
    EXPECT_FALSE(s.pick(out, 0));
    EXPECT_EQ(refusalIn(std::exchange(out, {})), Refusal::operation_due);
    arrive(s, out);
    ASSERT_TRUE(s.row(1).choosing);
    // The operation comes first: the squares take no pick while its choice is on view.
    EXPECT_FALSE(s.pick(out, 1));
    EXPECT_EQ(refusalIn(std::exchange(out, {})), Refusal::square_ops_shown);
    ASSERT_TRUE(s.chooseOperation(out, 1, 1));
    EXPECT_TRUE(s.pick(out, 1));
    arrive(s, out);
    EXPECT_FALSE(s.moving);
    const WorkedStep w = s.work(out, 1);
    EXPECT_EQ(w.answer, 10);
    EXPECT_TRUE(s.green(s.answerSource(1)));
    s.reject(1);
    EXPECT_FALSE(s.pick(out, 2));
    EXPECT_EQ(refusalIn(std::exchange(out, {})), Refusal::step_error_waiting);
}

TEST(PuzzleSteps, AnUnevenDivisionUndoesTheWholeStep) {
    PuzzleSteps s = board({7, 3, 2, 5});
    PuzzleEvents out;
    ASSERT_TRUE(s.pick(out, 0));
    arrive(s, out);
    ASSERT_TRUE(s.chooseOperation(out, 1, 4));
    out.clear();
    EXPECT_FALSE(s.pick(out, 1));
    EXPECT_EQ(refusalIn(out), Refusal::uneven_division);
    EXPECT_EQ(s.row(1).first.source, -1);
    EXPECT_FALSE(s.first_number_picked);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(s.green(i)) << i;
        EXPECT_TRUE(s.sources[static_cast<std::size_t>(i)].pickable) << i;
    }
}

TEST(PuzzleSteps, EraseTakesBackTheStepBeingEntered) {
    PuzzleSteps s = board({7, 3, 2, 5});
    s.claims_offered = true;
    PuzzleEvents out;
    EXPECT_FALSE(s.erase(out)) << "nothing to erase before a number arrived";
    ASSERT_TRUE(s.pick(out, 2));
    arrive(s, out);
    ASSERT_TRUE(s.erase_shown);
    EXPECT_TRUE(s.erase(out));
    EXPECT_EQ(s.row(1).first.source, -1);
    EXPECT_FALSE(s.row(1).titled);
    EXPECT_FALSE(s.row(1).choosing);
    EXPECT_TRUE(s.green(2));
    EXPECT_TRUE(s.claim_shown) << "the claim is back with the empty first row";
    EXPECT_FALSE(s.operation_due);
}

// 7 x 3 leaves 21, 2, 5, which still make 210; 7 - 3 leaves 4, 2, 5, which make at most 40.
TEST(PuzzleSteps, TheJudgeOpensTheNextRowOrHoldsAWrongStep) {
    struct Case {
        int operation;
        bool on_track;
    };
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.operation);
        PuzzleSteps s = board({7, 3, 2, 5});
        PuzzleEvents out;
        ASSERT_TRUE(s.pick(out, 0));
        arrive(s, out);
        ASSERT_TRUE(s.chooseOperation(out, 1, c.operation));
        ASSERT_TRUE(s.pick(out, 1));
        arrive(s, out);
        const WorkedStep w = s.work(out, 1);
        out.clear();
        EXPECT_EQ(s.judge(out, 1, w, 210, 100.0).on_track, c.on_track);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].kind, PuzzleEventKind::step_judged);
        EXPECT_EQ(out[1].cue, c.on_track ? Cue::tada : Cue::error);
        EXPECT_EQ(s.rejected_step, c.on_track ? 0 : 1);
        EXPECT_EQ(s.wrong_answer_given, !c.on_track);
        EXPECT_EQ(s.row(2).titled, c.on_track);
        EXPECT_EQ(s.currentStep(), c.on_track ? 2 : 1);
        // Four numbers: a good first step starts the second hint's wait.
        EXPECT_EQ(s.hints.second_start, c.on_track ? 100.0 : 0.0);
        EXPECT_EQ(s.hints.second_text.empty(), !c.on_track);
        // A good step's answer is a pick for the next step.
        if (c.on_track) {
            EXPECT_TRUE(s.sources[static_cast<std::size_t>(s.answerSource(1))].pickable);
        }
        EXPECT_FALSE(s.busy);
    }
}

std::vector<int> offersIn(const PuzzleEvents& events) {
    std::vector<int> which;
    for (const PuzzleEvent& e : events)
        if (e.kind == PuzzleEventKind::hint_offered) which.push_back(e.value);
    return which;
}

// The first hint is offered once the delay has passed and only while no number is picked;
// the second once its own wait after a good first step has passed; each is offered once.
TEST(PuzzleSteps, HintsAreOfferedOnceTheirDelayHasPassed) {
    PuzzleSteps s = board({7, 3, 2, 5});
    PuzzleEvents out;
    s.offerHints(out, std::nullopt, 1000.0, 10);
    EXPECT_TRUE(offersIn(out).empty()) << "the clock stands";
    s.offerHints(out, 10.0, 1000.0, 10);
    EXPECT_TRUE(offersIn(out).empty());
    s.offerHints(out, 10.5, 1000.0, 10);
    EXPECT_EQ(offersIn(std::exchange(out, {})), std::vector<int>{1});
    s.offerHints(out, 11.0, 1000.0, 10);
    EXPECT_TRUE(offersIn(out).empty()) << "already on offer";
    EXPECT_FALSE(s.openHint(2));
    ASSERT_TRUE(s.openHint(1));
    EXPECT_TRUE(s.hints.first_shown);
    EXPECT_TRUE(s.hints.used_this_game);
    EXPECT_FALSE(s.openHint(1)) << "opened once";

    s.hints.second_start = 1000.0;
    s.offerHints(out, 30.0, 1010.0, 10);
    EXPECT_TRUE(offersIn(out).empty());
    s.offerHints(out, 31.0, 1010.5, 10);
    EXPECT_EQ(offersIn(std::exchange(out, {})), std::vector<int>{2});
    s.closeHints();
    EXPECT_FALSE(s.openHint(2)) << "the problem is over";
    EXPECT_FALSE(s.hints.first_shown);
}

TEST(PuzzleSteps, NoHintIsOfferedOncePickingHasBegunOrWhenHintsAreOff) {
    PuzzleSteps s = board({7, 3, 2, 5});
    PuzzleEvents out;
    s.offerHints(out, 99.0, 1000.0, kNoHintDelay);
    EXPECT_TRUE(offersIn(out).empty());
    ASSERT_TRUE(s.pick(out, 0));
    out.clear();
    s.offerHints(out, 99.0, 1000.0, 10);
    EXPECT_TRUE(offersIn(out).empty());
}

} // namespace
} // namespace zentaro
