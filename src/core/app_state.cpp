/*
 * Keeps AppState's linked fields in step and maps menu items and game codes to their values. The
 * four game-kind fields are always set together. hint_delay_before_combat holds the player's own
 * delay while combat forces kNoHintDelay, and playerHintDelay reads through that hold. Game codes
 * map to a screen, and the screen decides the time-trial length.
 */
#include "app_state.h"

#include <QCoreApplication>

namespace zentaro {

namespace {
struct HintDelayTexts {
    Q_DECLARE_TR_FUNCTIONS(HintDelayTexts)
};
} // namespace

void chooseGameKind(AppState& s, GameKind kind) {
    // game_mode takes the enum's value, so ten_problem gives 1, time_trial 2 and combat 3.
    s.ten_problem_game = kind == GameKind::ten_problem;
    s.time_trial = kind == GameKind::time_trial;
    s.combat_game = kind == GameKind::combat;
    s.game_mode = static_cast<int>(kind);
}

GameKind gameKind(const AppState& s) {
    // Combat wins when both flags are set; with neither set, the game counts as ten-problem.
    if (s.combat_game) return GameKind::combat;
    if (s.time_trial) return GameKind::time_trial;
    return GameKind::ten_problem;
}

void chooseKindFromTimeTrial(AppState& s, bool time_trial) {
    s.time_trial = time_trial;
    s.ten_problem_game = !time_trial;
    s.game_mode = time_trial ? 2 : 1;
}

std::string firstNameOf(const std::string& name) {
    const auto space = name.find(' ');
    return space == std::string::npos ? name : name.substr(0, space);
}

// Item 3 gives 5 * 3 + 5 = 20 seconds; only the last item gives kNoHintDelay.
int hintDelayForItem(int item) { return item == kHintDelayItems - 1 ? kNoHintDelay : 5 * item + 5; }

bool hintOfferDue(double seconds_since, int hint_delay) {
    return hint_delay != kNoHintDelay && seconds_since > hint_delay;
}

void holdHintsForCombat(AppState& s) {
    // Only the first hold saves the delay: a second combat game in a row would otherwise save
    // kNoHintDelay as the player's own.
    if (s.hint_delay_before_combat < 0) s.hint_delay_before_combat = s.hint_delay;
    s.hint_delay = kNoHintDelay;
}

void restoreHintsAfterCombat(AppState& s) {
    // Nothing is held, so hint_delay is already the player's own.
    if (s.hint_delay_before_combat < 0) return;
    s.hint_delay = s.hint_delay_before_combat;
    s.hint_delay_before_combat = -1;
}

void chooseHintDelay(AppState& s, int hint_delay) {
    s.hint_delay = hint_delay;
    // Clearing the hold keeps the new pick; a later restoreHintsAfterCombat then leaves it alone.
    s.hint_delay_before_combat = -1;
}

int playerHintDelay(const AppState& s) {
    return s.hint_delay_before_combat < 0 ? s.hint_delay : s.hint_delay_before_combat;
}

bool hintDelayItemChecked(int item, int hint_delay) {
    if (item == kHintDelayItems - 1) return hint_delay == kNoHintDelay;
    // Item 2 is checked for a delay of 15, since (2 + 1) * 5 = 15.
    return (item + 1) * 5 == hint_delay;
}

std::string hintDelayItemCaption(int item) {
    if (item == kHintDelayItems - 1) return HintDelayTexts::tr("No Hint").toStdString();
    return HintDelayTexts::tr("%1 seconds").arg(5 * item + 5).toStdString();
}

GameScreen screenForGameCode(int game_code) {
    if (game_code >= 1 && game_code <= 4) return GameScreen::three_numbers;
    if (game_code >= 5 && game_code <= 8) return GameScreen::four_numbers;
    if (game_code >= 9 && game_code <= 12) return GameScreen::five_numbers;
    if (game_code >= -5 && game_code <= 0) return GameScreen::warmup;
    // Any code outside -5..12 has no screen.
    return GameScreen::none;
}

int trialSecondsForGameCode(int game_code) {
    switch (screenForGameCode(game_code)) {
    case GameScreen::three_numbers: return 150;
    case GameScreen::four_numbers:
    case GameScreen::five_numbers: return 240;
    case GameScreen::warmup: return 60;
    case GameScreen::none: break;
    }
    // A code with no screen gets no trial length.
    return 0;
}

bool levelHasUnsolvableProblems(int game_code) {
    return game_code == 3 || game_code == 4 || game_code == 7 || game_code == 8;
}

} // namespace zentaro
