#include "zentaro_profile.h"

#include "core/captions.h"

namespace zentaro {

namespace {

void applyStartupValues(AppState& s) {
    s = AppState{};  // every field not named below starts at 0, false or empty
    s.game_code = -1;
    s.flask_graphics_on = true;
    s.sound_on = true;
    chooseGameKind(s, GameKind::ten_problem);
    s.hint_delay = 15;
    s.no_solution_explained = false;
    s.level_menu_untouched = true;
    s.puzzle_instructions_seen = false;
}

void applyRestore(AppState& s, const PlayerSummary& p) {
    s.game_code = p.last_game_code;
    if (p.games > 0) {
        s.time_trial = p.last_time_trial;
        s.hint_delay = p.last_hint_delay;
    }
    chooseKindFromTimeTrial(s, s.time_trial);
    s.combat_game = false;
    s.games_finished = p.games;
    s.puzzle_instructions_seen = p.any_puzzle;
    s.no_solution_explained = p.any_unsolvable_level;
    s.intermediate_tutorial_seen = p.any_intermediate_warmup;
    s.advanced_tutorial_seen = p.any_advanced_warmup;
    s.time_trial_played = p.any_time_trial;
}

ScoreTitles scoreTitles(const AppState& s) {
    const int code = s.game_code;
    std::string game, level, number;
    if (code >= 1 && code <= 12) {
        const int size = (code - 1) / 4 + 3;
        game = std::to_string(size) + " Numbers Puzzle Game";
        level = std::to_string(size) + " Numbers Game";
        number = " LEVEL" + signSlot((code - 1) % 4 + 1);
    } else {
        switch (code) {
        case 0: game = "Warm-up Game"; level = "Warm-up Game"; number = "Advanced"; break;
        case -1: game = "Intermediate Warm-up Game"; level = "Warm-up Game"; number = "Intermediate "; break;
        case -2: game = "Basic Warm-up Game  - Addition"; level = "Basic Warm-up Game"; number = " Addition"; break;
        case -3: game = "Basic Warm-up Game  - Subtraction"; level = "Basic Warm-up Game"; number = " Subtraction"; break;
        case -4: game = "Basic Warm-up Game  - Multiplication"; level = "Basic Warm-up Game"; number = " Multiplication"; break;
        default: game = "Basic Warm-up Game  - Division"; level = "Basic Warm-up Game"; number = " Division"; break;
        }
    }
    return {"Zentaro - Math Edition / " + game + " / " + s.player_first_name + " Playing", level, number};
}

ProgramProfile makeProfile() {
    ProgramProfile p = profileNamed({"Zentaro - Math Edition", "math.txt", 6});
    p.has_welcome_screen = true;
    p.apply_startup_values = applyStartupValues;
    p.apply_restore = applyRestore;
    p.score_titles = scoreTitles;
    return p;
}

} // namespace

const ProgramProfile& zentaroProfile() {
    static const ProgramProfile profile = makeProfile();
    return profile;
}

} // namespace zentaro
