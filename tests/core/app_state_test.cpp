/*
 * Checks the state kept between screens: startup values, the game-kind fields, the name and
 * hint-delay helpers, routing by game code, restore from a player summary and the score-screen
 * titles. Startup values, restore and titles come from the zentaro profile. Each test builds its
 * own AppState. Tests that need a baseline call apply_startup_values first, so fields that a
 * summary or game code leaves alone keep their startup values.
 */
#include "core/app_state.h"
#include "zentaro_profile.h"

#include <gtest/gtest.h>

using namespace zentaro;

// A fresh start: level -1, hint delay 15, sound and flask on, ten-problem game, no flags.
TEST(AppState, StartupValues) {
    AppState s;
    // Fields are moved away from their startup values first, so each expectation shows
    // apply_startup_values overwrote them rather than leaving a default.
    s.game_code = 9;
    s.sound_on = false;
    s.time_trial_played = true;
    // A non-empty roster makes roster_count of 0 show that startup clears it.
    s.roster_names = {"x"};
    zentaroProfile().apply_startup_values(s);
    EXPECT_EQ(s.game_code, -1);
    EXPECT_EQ(s.hint_delay, 15);
    EXPECT_TRUE(s.sound_on);
    EXPECT_TRUE(s.flask_graphics_on);
    EXPECT_TRUE(s.ten_problem_game);
    EXPECT_FALSE(s.time_trial);
    EXPECT_FALSE(s.combat_game);
    EXPECT_EQ(s.game_mode, 1);
    EXPECT_TRUE(s.level_menu_untouched);
    EXPECT_FALSE(s.puzzle_instructions_seen || s.no_solution_explained || s.time_trial_played ||
                 s.intermediate_tutorial_seen || s.advanced_tutorial_seen || s.score_screen_current);
    EXPECT_EQ(s.roster_count(), 0);
    EXPECT_EQ(s.trial_seconds, 0);
}

// The four kind fields always name the same kind.
TEST(AppState, GameKindFieldsMoveTogether) {
    AppState s;
    // A GameKind's int value is the game_mode it sets. For example, time_trial gives game_mode 2,
    // as the restore test also expects.
    for (GameKind k : {GameKind::time_trial, GameKind::combat, GameKind::ten_problem}) {
        chooseGameKind(s, k);
        EXPECT_EQ(gameKind(s), k);
        EXPECT_EQ(s.game_mode, static_cast<int>(k));
        // Exactly one of the three booleans is set after each choice.
        EXPECT_EQ(int(s.ten_problem_game) + int(s.time_trial) + int(s.combat_game), 1);
    }
}

TEST(AppState, FirstName) {
    // firstNameOf keeps the text before the first space. A leading space gives an empty first
    // name, and in "Jo  Lee" the name ends at the first of the two spaces.
    const struct { const char* name; const char* first; } cases[] = {
        {"Mary Lou Smith", "Mary"}, {" Mary", ""}, {"Ann", "Ann"}, {"", ""}, {"Jo  Lee", "Jo"},
    };
    for (const auto& c : cases) EXPECT_EQ(firstNameOf(c.name), c.first) << c.name;
}

// Hint Delay items: 5..60 seconds, "No Hint" is 1000; an odd value checks nothing.
TEST(AppState, HintDelayItems) {
    EXPECT_EQ(hintDelayForItem(0), 5);
    EXPECT_EQ(hintDelayForItem(2), 15);
    EXPECT_EQ(hintDelayForItem(11), 60);
    EXPECT_EQ(hintDelayForItem(12), 1000);
    EXPECT_EQ(hintDelayItemCaption(2), "15 seconds");
    EXPECT_EQ(hintDelayItemCaption(12), "No Hint");
    // Each delay marks at most one item. 17 and 0 match no item, so with checked -1, which is
    // never an index, every item must read unchecked. 1000 marks only the No Hint item 12.
    const struct { int delay; int checked; } cases[] = {{15, 2}, {30, 5}, {60, 11}, {1000, 12}, {5, 0}, {17, -1}, {0, -1}};
    for (const auto& c : cases)
        for (int i = 0; i < kHintDelayItems; ++i)
            EXPECT_EQ(hintDelayItemChecked(i, c.delay), i == c.checked) << c.delay << " item " << i;
}

// An offer waits for more than the delay; "No Hint" never offers, however long a problem runs.
TEST(AppState, HintOfferDue) {
    // The test is strictly greater than: 5.0 seconds against a delay of 5 is not yet due, but 5.07
    // is.
    EXPECT_FALSE(hintOfferDue(5.0, 5));
    EXPECT_TRUE(hintOfferDue(5.07, 5));
    EXPECT_FALSE(hintOfferDue(999.0, kNoHintDelay));
    // 1000.5 is already past the No Hint value of 1000, so a false result shows kNoHintDelay is
    // handled apart rather than as a long wait. 86399 is one second short of a day.
    EXPECT_FALSE(hintOfferDue(1000.5, kNoHintDelay));
    EXPECT_FALSE(hintOfferDue(86399.0, kNoHintDelay));
}

TEST(AppState, RoutesByGameCode) {
    // Each case pairs a code with its screen, its time-trial seconds and whether its level has
    // unsolvable problems. Among these, only 4 and 7 are unsolvable. Code 13 lies past the
    // five-number codes and gets no screen and no trial time.
    const struct { int code; GameScreen screen; int trial; bool unsolvable; } cases[] = {
        {1, GameScreen::three_numbers, 150, false}, {4, GameScreen::three_numbers, 150, true},
        {5, GameScreen::four_numbers, 240, false},  {7, GameScreen::four_numbers, 240, true},
        {9, GameScreen::five_numbers, 240, false},  {12, GameScreen::five_numbers, 240, false},
        {0, GameScreen::warmup, 60, false},         {-5, GameScreen::warmup, 60, false},
        {13, GameScreen::none, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screenForGameCode(c.code), c.screen) << c.code;
        EXPECT_EQ(trialSecondsForGameCode(c.code), c.trial) << c.code;
        EXPECT_EQ(levelHasUnsolvableProblems(c.code), c.unsolvable) << c.code;
    }
}

// Sign-in from the roster restores the last game's settings and the one-time flags.
TEST(AppState, RestoreFromSummary) {
    AppState s;
    zentaroProfile().apply_startup_values(s);
    // The summary maps as follows: any_puzzle sets puzzle_instructions_seen, any_unsolvable_level
    // sets no_solution_explained and any_time_trial sets time_trial_played. No warm-up flag is
    // set, so both tutorial flags must stay false.
    PlayerSummary p;
    p.games = 4;
    p.last_game_code = 7;
    p.last_time_trial = true;
    p.last_hint_delay = 30;
    p.any_puzzle = true;
    p.any_time_trial = true;
    p.any_unsolvable_level = true;
    zentaroProfile().apply_restore(s, p);
    EXPECT_EQ(s.game_code, 7);
    EXPECT_TRUE(s.time_trial);
    EXPECT_FALSE(s.ten_problem_game);
    EXPECT_EQ(s.game_mode, 2);
    EXPECT_EQ(s.hint_delay, 30);
    EXPECT_EQ(s.games_finished, 4);
    EXPECT_TRUE(s.puzzle_instructions_seen);
    EXPECT_TRUE(s.no_solution_explained);
    EXPECT_TRUE(s.time_trial_played);
    EXPECT_FALSE(s.intermediate_tutorial_seen);
    EXPECT_FALSE(s.advanced_tutorial_seen);

    // A name with no lines lands on game_code 0 and keeps the other settings.
    AppState t;
    zentaroProfile().apply_startup_values(t);
    zentaroProfile().apply_restore(t, PlayerSummary{});
    EXPECT_EQ(t.game_code, 0);
    EXPECT_EQ(t.hint_delay, 15);
    EXPECT_TRUE(t.ten_problem_game);
    EXPECT_EQ(t.games_finished, 0);
}

TEST(AppState, ScoreTitlesByGameCode) {
    AppState s;
    s.player_first_name = "Mary";
    // Only game_code changes between cases, so each title depends on it and on "Mary". Positive
    // codes give a level number (2 gives LEVEL 2, 7 gives LEVEL 3, 12 gives LEVEL 4). Codes 0 and
    // below give warm-up labels, and the basic ones name the operation. The strings are compared
    // exactly, so their leading spaces and the double space before "- Subtraction" matter.
    const struct { int code; const char* title; const char* level; const char* number; } cases[] = {
        {2, "Zentaro - Math Edition / 3 Numbers Puzzle Game / Mary Playing", "3 Numbers Game", " LEVEL 2"},
        {7, "Zentaro - Math Edition / 4 Numbers Puzzle Game / Mary Playing", "4 Numbers Game", " LEVEL 3"},
        {12, "Zentaro - Math Edition / 5 Numbers Puzzle Game / Mary Playing", "5 Numbers Game", " LEVEL 4"},
        {0, "Zentaro - Math Edition / Warm-up Game / Mary Playing", "Warm-up Game", "Advanced"},
        {-1, "Zentaro - Math Edition / Intermediate Warm-up Game / Mary Playing", "Warm-up Game", "Intermediate "},
        {-3, "Zentaro - Math Edition / Basic Warm-up Game  - Subtraction / Mary Playing", "Basic Warm-up Game",
         " Subtraction"},
        {-5, "Zentaro - Math Edition / Basic Warm-up Game  - Division / Mary Playing", "Basic Warm-up Game",
         " Division"},
    };
    for (const auto& c : cases) {
        s.game_code = c.code;
        const ScoreTitles t = zentaroProfile().score_titles(s);
        EXPECT_EQ(t.window_title, c.title);
        EXPECT_EQ(t.level_label, c.level);
        EXPECT_EQ(t.level_number_label, c.number);
    }
}
