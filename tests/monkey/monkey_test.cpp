// Seeded monkey runs over every main screen. The short default run is what CI does; a long
// run, or the replay of a failing seed, is asked for through the environment:
//   MONKEY_SEED=7 MONKEY_EVENTS=100000 ./monkey_tests --gtest_filter='*puzzle_level_5*'
#include "monkey.h"
#include "side_worlds.h"
#include "zentaro_world.h"

#include "core/app_state.h"
#include "ui/screens/shell_context.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Rows point to these, so they have static storage; each make call builds a fresh world for a run.
const MonkeyProgram kZentaro{"zentaro", makeZentaroWorld};
const MonkeyProgram kTovanix{"tovanix", makeTovanixWorld};
const MonkeyProgram kFendorra{"fendorra", makeFendorraWorld};

// A null result makes the monkey fail with "the screen could not be opened".
MainScreen* openScreen(MonkeyWorld& w, ScreenId id) { return w.fixture().context.open(id); }

// The score screen after a finished game of level 5, with some history to rank.
MainScreen* openScores(MonkeyWorld& w) {
    // Seeds two log lines and then a state matching the second line: game code 5, score 1258 and
    // two games finished.
    ShellFixture& f = w.fixture();
    // Written once: the log only grows from then on, and the monkey checks that it does.
    if (f.readLog().empty())
        f.writeLog("\"Mary Lou Smith\",\"03-14-1998\",5,#FALSE#,1100,15\r\n"
                   "\"Mary Lou Smith\",\"03-15-1998\",5,#FALSE#,1258,15\r\n");
    f.state.player_name = "Mary Lou Smith";
    f.state.player_first_name = "Mary";
    f.state.game_code = 5;
    f.state.last_game_score = 1258;
    f.state.games_finished = 2;
    return openScreen(w, ScreenId::score);
}

// Every main screen, one row each; screens of other programs add their rows here.
const MonkeyRow kRows[] = {
    {"startup", &kZentaro, [](MonkeyWorld& w) { return openScreen(w, ScreenId::startup); }},
    {"sign_in", &kZentaro, [](MonkeyWorld& w) { return openScreen(w, ScreenId::sign_in); }},
    {"welcome", &kZentaro, [](MonkeyWorld& w) { return openScreen(w, ScreenId::welcome); }},
    {"score", &kZentaro, openScores},
    {"puzzle_level_1", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 1); }},
    {"puzzle_level_2", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 2); }},
    {"puzzle_level_3", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 3); }},
    {"puzzle_level_4", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 4); }},
    {"puzzle_level_5", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 5); }},
    {"puzzle_level_6", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 6); }},
    {"puzzle_level_7", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 7); }},
    {"puzzle_level_8", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 8); }},
    {"puzzle_level_9", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 9); }},
    {"puzzle_level_10", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 10); }},
    {"puzzle_level_11", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 11); }},
    {"puzzle_level_12", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 12); }},
    {"warmup_division", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, -5); }},
    {"warmup_multiplication", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, -4); }},
    {"warmup_subtraction", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, -3); }},
    {"warmup_addition", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, -2); }},
    {"warmup_intermediate", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, -1); }},
    {"warmup_advanced", &kZentaro, [](MonkeyWorld& w) { return openZentaroGame(w, 0); }},
    {"operation_chooser", &kZentaro, [](MonkeyWorld& w) { return openScreen(w, ScreenId::operation_chooser); }},
    {"puzzle_tutorial", &kZentaro, [](MonkeyWorld& w) { return openScreen(w, ScreenId::puzzle_tutorial); }},
    {"warmup_tutorial", &kZentaro,
     [](MonkeyWorld& w) {
         // Sets game code -1, the same code the warmup_intermediate row opens, before the warmup
         // tutorial is opened.
         w.fixture().state.game_code = -1;
         return openScreen(w, ScreenId::warmup_tutorial);
     }},
    {"no_solution_explanation", &kZentaro,
     [](MonkeyWorld& w) {
         // Gives the explanation screen a game code, since it is opened directly rather than from
         // a game.
         w.fixture().state.game_code = 3;
         return openScreen(w, ScreenId::no_solution_explanation);
     }},
    {"startup", &kTovanix, [](MonkeyWorld& w) { return openScreen(w, ScreenId::startup); }},
    {"sign_in", &kTovanix, [](MonkeyWorld& w) { return openScreen(w, ScreenId::sign_in); }},
    {"level_1", &kTovanix, [](MonkeyWorld& w) { return openSideGame(w, -1); }},
    {"level_2", &kTovanix, [](MonkeyWorld& w) { return openSideGame(w, 0); }},
    {"level_3", &kTovanix, [](MonkeyWorld& w) { return openSideGame(w, 1); }},
    {"level_6", &kTovanix, [](MonkeyWorld& w) { return openSideGame(w, 4); }},
    {"level_9", &kTovanix, [](MonkeyWorld& w) { return openSideGame(w, 7); }},
    {"startup", &kFendorra, [](MonkeyWorld& w) { return openScreen(w, ScreenId::startup); }},
    {"sign_in", &kFendorra, [](MonkeyWorld& w) { return openScreen(w, ScreenId::sign_in); }},
    {"level_1", &kFendorra, [](MonkeyWorld& w) { return openSideGame(w, 1); }},
    {"level_12", &kFendorra, [](MonkeyWorld& w) { return openSideGame(w, 12); }},
    {"function_5_practice", &kFendorra, [](MonkeyWorld& w) { return openSideGame(w, -5); }},
    {"group_3_practice", &kFendorra, [](MonkeyWorld& w) { return openSideGame(w, -23); }},
};

// Falls back when the variable is unset or empty, has trailing characters, or is zero or negative:
// "7" gives 7, while "7x", "0" and "-3" give the fallback. A value too large for long clamps to
// LONG_MAX, which is still positive and is used.
long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

// A parameterised fixture with one instance per entry of kRows.
class Monkey : public ::testing::TestWithParam<MonkeyRow> {};

TEST_P(Monkey, SurvivesASeededRun) {
    const MonkeyRow& row = GetParam();
    // The default seed is 1 and the default length is 3000 events; both can be set from the
    // environment for long runs or replays.
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", 1));
    const long events = fromEnvironment("MONKEY_EVENTS", 3000);
    const MonkeyResult r = runMonkey(row, seed, events);
    std::cout << "monkey " << row.program->name << "/" << row.name << " seed " << seed << ": " << r.events
              << " events (" << r.clicks << " clicks, " << r.control_clicks << " on controls, " << r.keys << " keys, "
              << r.menu_choices << " menu choices, " << r.ticks << " ticks, " << r.close_boxes << " close boxes), "
              << r.clock_seconds << " s on the fake clock, " << r.log_lines_added << " log lines, "
              << r.problems_checked << " problems and " << r.games_finished << " games played to their end, "
              << r.reopened << " openings\n";
    EXPECT_TRUE(r.ok) << r.failure;
    // A failed run stops early, so this check also reports how far the run got.
    EXPECT_EQ(r.events, events);
}

// Names are program_row, such as tovanix_sign_in, so rows that share a name across programs still
// get distinct test names.
INSTANTIATE_TEST_SUITE_P(Screens, Monkey, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<MonkeyRow>& info) {
                             return std::string(info.param.program->name) + "_" + info.param.name;
                         });

} // namespace
