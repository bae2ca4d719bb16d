#pragma once
#include <string>
#include <vector>

namespace zentaro {

// The one program-wide record of a running program; every screen reads and writes it.
// Only what a finished game writes into the results log outlives a run.
struct AppState {
    std::string player_name;
    std::string player_first_name;
    // A pupil picked from the class list: their games count under every log name that folds
    // (case and accents ignored) to their class-list name or to one of their other names.
    bool player_on_class_list = false;
    std::vector<std::string> player_other_names;
    // Distinct names of the results log in order of first appearance; grows as needed.
    std::vector<std::string> roster_names;
    // The results log exists but could not be read at start-up: the roster and the restore
    // know nothing of the player's old games, and new ones may not be saved.
    bool log_unreadable = false;

    int game_code = -1;
    bool time_trial = false;
    bool ten_problem_game = true;
    bool combat_game = false;
    int game_mode = 1;  // 1 ten-problem, 2 time trial, 3 combat
    int trial_seconds = 0;
    int problem_number = 0;
    int games_finished = 0;
    int last_game_score = 0;
    bool last_game_saved = true;  // false when its results-log line could not be written
    bool last_game_kept = false;  // that line is kept in the player's data folder for the class folder
    int hint_delay = 15;
    // The player's own hint delay while a combat game holds hints off; -1 outside combat.
    int hint_delay_before_combat = -1;
    bool sound_on = true;
    bool flask_graphics_on = true;

    bool puzzle_instructions_seen = false;
    bool no_solution_explained = false;
    bool intermediate_tutorial_seen = false;
    bool advanced_tutorial_seen = false;
    bool time_trial_played = false;
    bool level_menu_untouched = true;
    bool score_screen_current = false;

    // Side programs only.
    bool first_problem_demo = false;
    int glossary_topic = 0;        // the topic the glossary window opens with
    std::string game_type_name;    // "Ten Problem Game", "Time Trial Game" or "Combat Game"

    int roster_count() const { return static_cast<int>(roster_names.size()); }
};

// The kind of game is four fields that always move together.
enum class GameKind { ten_problem = 1, time_trial = 2, combat = 3 };
void chooseGameKind(AppState& s, GameKind kind);
GameKind gameKind(const AppState& s);

// "Ten Problem Game" when `time_trial` is false, as restored at sign-in.
void chooseKindFromTimeTrial(AppState& s, bool time_trial);

// The first name is the text before the first space (all of it when there is none).
std::string firstNameOf(const std::string& name);

// Settings-menu check marks, shared by every screen that carries the menus.
constexpr int kNoHintDelay = 1000;
constexpr int kHintDelayItems = 13;  // "5 seconds" .. "60 seconds", "No Hint"
int hintDelayForItem(int item);      // 5 * item + 5; item 12 gives 1000
bool hintDelayItemChecked(int item, int hint_delay);
// A hint is offered once more than `hint_delay` seconds have passed; "No Hint" never offers.
bool hintOfferDue(double seconds_since, int hint_delay);
std::string hintDelayItemCaption(int item);

// A combat game plays without hint offers only while it is played: the player's own delay
// comes back when any other game loads, and is the one a results-log line records.
void holdHintsForCombat(AppState& s);
void restoreHintsAfterCombat(AppState& s);
void chooseHintDelay(AppState& s, int hint_delay);  // the player's own pick, also during combat
int playerHintDelay(const AppState& s);

// Which screen a game_code plays on, and the time-trial length its routes set.
enum class GameScreen { none, three_numbers, four_numbers, five_numbers, warmup };
GameScreen screenForGameCode(int game_code);
int trialSecondsForGameCode(int game_code);  // 150 for 1-4, 240 for 5-12, 60 for the warm-ups
bool levelHasUnsolvableProblems(int game_code);  // 3, 4, 7, 8

} // namespace zentaro
