// Whole warm-up games played on the model alone, by its actions and a fake clock, up to
// the record the results log gets.
#include "games/warmups/warmup_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace zentaro;
using Kind = WarmupEvent::Kind;

namespace {

// A player at the model: the clocks run as the screen's timers would, at test speed.
struct Player {
    explicit Player(int game_code, bool time_trial = false, int hint_delay = 1000) : random(7), seeds(random) {
        state.player_name = "Mary Lou Smith";
        state.game_code = game_code;
        chooseGameKind(state, time_trial ? GameKind::time_trial : GameKind::ten_problem);
        state.hint_delay = hint_delay;
        game.emplace(state, clock, random, seeds);
    }

    void take(const WarmupEvents& events) { log.insert(log.end(), events.begin(), events.end()); }
    void fast(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            clock.advance(0.07);
            take(game->fastTick());
        }
    }
    void slow(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            clock.advance(0.1);
            take(game->slowTick());
        }
    }
    // The start button, then the flask until the choices are open.
    void startProblem() {
        take(game->next());
        for (int i = 0; i < 400 && game->state() == WarmupState::presenting; ++i) fast();
        ASSERT_EQ(game->state(), WarmupState::answering) << "the presentation did not end";
    }
    int squareOf(int value) const {
        const auto& c = game->problem().choice_values;
        return static_cast<int>(std::find(c.begin(), c.end(), value) - c.begin()) + 2;
    }
    int wrongSquare() const {
        for (int s = 2; s < 7; ++s)
            if (!game->problem().isSolution(game->problem().choice_values[static_cast<std::size_t>(s - 2)])) return s;
        return -1;
    }
    void answerRight() {
        const WarmupProblem& p = game->problem();
        if (p.game_code != kAdvancedWarmup) {
            take(game->pickChoice(squareOf(p.correct_answer)));
            return;
        }
        for (int k = 0; k < p.distinct_count; ++k) take(game->pickChoice(squareOf(p.distinct_results[k])));
    }
    std::vector<WarmupEvent> all(Kind kind) const {
        std::vector<WarmupEvent> found;
        for (const WarmupEvent& e : log)
            if (e.kind == kind) found.push_back(e);
        return found;
    }

    AppState state;
    FakeClock clock;
    StdRandom random;
    DrawnSeedSource seeds;
    std::optional<WarmupGame> game;
    WarmupEvents log;
};

} // namespace

// Every kind of game to its record: wrong picks first, waits (time bonus and its window),
// the hint, the time trial's end, the advanced game's several solutions.
TEST(WarmupGame, WholeGamesToTheRecord) {
    struct Row {
        const char* name;
        int game_code;
        bool time_trial;
        int hint_delay;
        int wrong_picks;   // before the right answer, each problem
        int wait_ticks;    // fast ticks of 70 ms between the choices opening and the first pick
        int problems;
        int problem_score;
        int hints;         // hint events in the whole game
    };
    const Row rows[] = {
        // Picked in the tick the choices opened: the caption still shows 28.
        {"addition at once", kAdditionWarmup, false, 1000, 0, 0, 10, 128, 0},
        {"intermediate, one wrong", kIntermediateWarmup, false, 1000, 1, 0, 10, 50, 0},
        {"subtraction, two wrong", kSubtractionWarmup, false, 1000, 2, 0, 10, 25, 0},
        {"multiplication, three wrong", kMultiplicationWarmup, false, 1000, 3, 0, 10, 12, 0},
        // 0.7 s: 1.25 x 21.3 = 26.6.
        {"division after 0.7 s", kDivisionWarmup, false, 1000, 0, 10, 10, 127, 0},
        // Past the 22-second window the last bonus shown was 0.
        {"addition after 22.4 s", kAdditionWarmup, false, 1000, 0, 320, 10, 100, 0},
        // Hint delay 1: the ticks at 1.05 .. 1.40 s give the hint; it costs nothing.
        {"intermediate with a hint", kIntermediateWarmup, false, 1, 0, 20, 10, 126, 60},
        {"a wrong pick stops the bonus", kIntermediateWarmup, false, 1000, 1, 10, 10, 50, 0},
        // 10.01 s a problem: the sixth uses up the minute. 1.25 x 11.99 = 14.99.
        {"time trial", kAdditionWarmup, true, 1000, 0, 143, 6, 115, 0},
        {"advanced at once", kAdvancedWarmup, false, 1000, 0, 0, 10, 128, 0},
        {"advanced, one wrong", kAdvancedWarmup, false, 1000, 1, 0, 10, 50, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Player p(r.game_code, r.time_trial, r.hint_delay);
        for (int n = 0; n < 30 && p.game->state() != WarmupState::game_over; ++n) {
            p.startProblem();
            for (int w = 0; w < r.wrong_picks; ++w) p.take(p.game->pickChoice(p.wrongSquare()));
            p.fast(r.wait_ticks);
            p.answerRight();
            EXPECT_EQ(p.game->state(), WarmupState::judged);
            p.fast();
        }
        ASSERT_EQ(p.game->state(), WarmupState::game_over);
        const auto finished = p.all(Kind::problem_finished);
        ASSERT_EQ(static_cast<int>(finished.size()), r.problems);
        for (const WarmupEvent& e : finished) EXPECT_EQ(e.score, r.problem_score);
        EXPECT_FALSE(finished.back().more);
        EXPECT_EQ(finished.back().average, r.time_trial ? -1 : r.problem_score);
        EXPECT_EQ(static_cast<int>(p.all(Kind::choice_wrong).size()), r.problems * r.wrong_picks);
        EXPECT_EQ(static_cast<int>(p.all(Kind::hint_offered).size()), r.hints);

        const auto over = p.all(Kind::game_over);
        ASSERT_EQ(over.size(), 1u);
        ASSERT_TRUE(p.game->finalRecord().has_value());
        const GameRecord& rec = *p.game->finalRecord();
        EXPECT_EQ(over[0].record.score, rec.score);
        EXPECT_EQ(rec.player_name, "Mary Lou Smith");
        EXPECT_EQ(rec.date_text, "03-15-1998");
        EXPECT_EQ(rec.game_code, r.game_code);
        EXPECT_EQ(rec.time_trial, r.time_trial);
        EXPECT_EQ(rec.score, r.problems * r.problem_score);
        EXPECT_EQ(rec.hint_delay, r.hint_delay);
        if (r.time_trial) {
            EXPECT_EQ(p.all(Kind::time_left).back().value, 0);
        }

        // "show scores" leaves, once.
        EXPECT_EQ(p.game->next().front().kind, Kind::show_scores);
        EXPECT_TRUE(p.game->next().empty());
    }
}

// The halving after each wrong pick, as the board shows it.
TEST(WarmupGame, WrongPicksHalveTheScore) {
    Player p(kIntermediateWarmup);
    p.startProblem();
    std::vector<int> scores;
    for (int i = 0; i < 8; ++i) scores.push_back(p.game->pickChoice(p.wrongSquare()).front().score);
    EXPECT_EQ(scores, (std::vector<int>{50, 25, 12, 6, 3, 2, 1, 0}));
}

// The presentation reveals in order; picks before its end only explain, and a pick once the
// problem is judged is not taken.
TEST(WarmupGame, PresentationOrderAndEarlyPicks) {
    Player p(kIntermediateWarmup);
    p.take(p.game->next());
    ASSERT_EQ(p.log.front().kind, Kind::problem_started);
    EXPECT_EQ(p.log.front().count, 1);
    const WarmupEvents early = p.game->pickChoice(2);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].kind, Kind::explained);
    EXPECT_EQ(early[0].text, "Please wait until all choices are visible.");
    EXPECT_FALSE(early[0].always);
    EXPECT_TRUE(p.game->clickSign()[0].always);

    p.startProblem();  // only runs the flask on: the start button is not offered
    std::vector<Kind> reveals;
    std::vector<int> pops;
    for (const WarmupEvent& e : p.log) {
        if (e.kind == Kind::number_revealed) pops.push_back(e.square);
        if (e.kind != Kind::bonus && e.kind != Kind::problem_started) reveals.push_back(e.kind);
    }
    EXPECT_EQ(pops, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    const std::vector<Kind> order{Kind::number_revealed,   Kind::sign_shown,     Kind::sign_shown, Kind::sign_shown,
                                  Kind::sign_shown, Kind::number_revealed,       Kind::equal_shown, Kind::question_shown,
                                  Kind::number_revealed,   Kind::number_revealed,         Kind::number_revealed,     Kind::number_revealed,
                                  Kind::number_revealed,   Kind::problem_shown};
    EXPECT_EQ(reveals, order);
    EXPECT_EQ(p.all(Kind::problem_started).size(), 1u);

    p.answerRight();
    EXPECT_TRUE(p.game->pickChoice(p.wrongSquare()).empty());
}

// The signs follow the first number 0.2 s apart: the flask waits for them.
TEST(WarmupGame, RevealPauses) {
    Player p(kIntermediateWarmup);
    p.take(p.game->next());
    for (int i = 0; i < 400 && p.all(Kind::number_revealed).empty(); ++i) p.fast();
    ASSERT_EQ(p.all(Kind::number_revealed).size(), 1u);
    p.fast(2);  // 0.14 s
    EXPECT_TRUE(p.all(Kind::sign_shown).empty());
    p.fast();  // 0.21 s
    EXPECT_EQ(p.all(Kind::sign_shown).size(), 1u);
    p.fast(2);
    EXPECT_EQ(p.all(Kind::sign_shown).size(), 1u) << "the next sign waits its own 0.2 s";
    EXPECT_EQ(p.all(Kind::number_revealed).size(), 1u) << "no pop while signs are waiting";
}

// Advanced: each solution goes to the next chalk row; 3 s after one the signs come back.
TEST(WarmupGame, AdvancedSolutionsAndSignRestore) {
    Player p(kAdvancedWarmup);
    for (int n = 0; n < 40; ++n) {
        p.startProblem();
        if (p.game->problem().distinct_count >= 2) break;
        p.answerRight();
        p.fast();
    }
    const WarmupProblem problem = p.game->problem();
    ASSERT_GE(problem.distinct_count, 2);
    const WarmupEvents first = p.game->pickChoice(p.squareOf(problem.distinct_results[0]));
    ASSERT_EQ(first.front().kind, Kind::solution_found);
    EXPECT_EQ(first.front().row, 0);
    EXPECT_TRUE(first.front().more);
    EXPECT_TRUE(p.game->squareFound(p.squareOf(problem.distinct_results[0])));
    EXPECT_TRUE(p.game->pickChoice(p.squareOf(problem.distinct_results[0])).empty()) << "found once only";
    p.slow(29);
    EXPECT_TRUE(p.all(Kind::signs_restored).empty());
    p.slow();
    EXPECT_EQ(p.all(Kind::signs_restored).size(), 1u);

    const WarmupEvents second = p.game->pickChoice(p.squareOf(problem.distinct_results[1]));
    EXPECT_EQ(second.front().row, 1);
    EXPECT_EQ(second.back().kind, problem.distinct_count == 2 ? Kind::problem_solved : Kind::solution_found);
}

// After the game: the start caption blinks, the cheer comes after one second and the
// panel's time runs out after eight.
TEST(WarmupGame, GameOverPanelClock) {
    Player p(kAdvancedWarmup);
    for (int n = 0; n < 10; ++n) {
        p.startProblem();
        p.answerRight();
        p.fast();
    }
    ASSERT_EQ(p.game->state(), WarmupState::game_over);
    p.log.clear();
    p.slow(80);
    ASSERT_EQ(p.all(Kind::cheer).size(), 1u);
    ASSERT_EQ(p.all(Kind::panel_timeout).size(), 1u);
    const auto blinks = p.all(Kind::start_blink);
    ASSERT_EQ(blinks.size(), 20u);
    EXPECT_FALSE(blinks[0].black);  // the 5th tick
    EXPECT_TRUE(blinks[1].black);   // the 8th
    p.log.clear();
    p.slow(100);
    EXPECT_TRUE(p.all(Kind::cheer).empty());
    EXPECT_TRUE(p.all(Kind::panel_timeout).empty());
}
