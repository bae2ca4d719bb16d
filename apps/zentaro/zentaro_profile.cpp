/*
 * Builds zentaro's profile: its start-up state, how a returning player's summary restores it, and
 * the titles on the score screen. Codes 1 to 12 are puzzle levels, and codes 0 and below are
 * warm-ups. The profile is built on the first call to zentaroProfile and kept for the rest of the
 * run.
 */
#include "zentaro_profile.h"

#include "core/captions.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace zentaro {

namespace {

struct TitleTexts {
    Q_DECLARE_TR_FUNCTIONS(ScoreTitles)
};

void applyStartupValues(AppState& s) {
    s = AppState{};  // every field not named below starts at 0, false or empty
    s.game_code = -1;
    s.flask_graphics_on = true;
    s.sound_on = true;
    chooseGameKind(s, GameKind::ten_problem);
    s.hint_delay = 15;
    s.no_solution_explained = false;
    // Starts as untouched; nothing in this file clears it.
    s.level_menu_untouched = true;
    s.puzzle_instructions_seen = false;
}

void applyRestore(AppState& s, const PlayerSummary& p) {
    // The code is taken even with no games played, so a new player gets the summary's
    // last_game_code.
    s.game_code = p.last_game_code;
    // The time trial and hint delay come only from a played game; otherwise the start-up values
    // stand.
    if (p.games > 0) {
        s.time_trial = p.last_time_trial;
        s.hint_delay = p.last_hint_delay;
    }
    chooseKindFromTimeTrial(s, s.time_trial);
    s.combat_game = false;
    s.games_finished = p.games;
    // Each flag follows whether the summary saw that kind of game at least once.
    s.puzzle_instructions_seen = p.any_puzzle;
    s.no_solution_explained = p.any_unsolvable_level;
    s.intermediate_tutorial_seen = p.any_intermediate_warmup;
    s.advanced_tutorial_seen = p.any_advanced_warmup;
    s.time_trial_played = p.any_time_trial;
}

ScoreTitles scoreTitles(const AppState& s) {
    const int code = s.game_code;
    QString game, level, number;
    // Three puzzle sizes of four levels each: code 7 gives size (6/4)+3 = 4 and level (6%4)+1 = 3.
    if (code >= 1 && code <= 12) {
        const int size = (code - 1) / 4 + 3;
        game = TitleTexts::tr("%1 Numbers Puzzle Game").arg(size);
        level = TitleTexts::tr("%1 Numbers Game").arg(size);
        number = QLatin1Char(' ') + TitleTexts::tr("LEVEL%1").arg(QString::fromStdString(signSlot((code - 1) % 4 + 1)));
    } else if (code == 0) {
        game = TitleTexts::tr("Warm-up Game");
        level = game;
        number = TitleTexts::tr("Advanced");
    } else if (code == -1) {
        game = TitleTexts::tr("Intermediate Warm-up Game");
        level = TitleTexts::tr("Warm-up Game");
        number = TitleTexts::tr("Intermediate") + QLatin1Char(' ');
    } else {
        // Codes -2 to -5 pick Addition to Division through -code-2; lower codes clamp to Division.
        const QString operations[] = {TitleTexts::tr("Addition"), TitleTexts::tr("Subtraction"),
                                      TitleTexts::tr("Multiplication"), TitleTexts::tr("Division")};
        const QString& operation = operations[std::clamp(-code - 2, 0, 3)];
        game = TitleTexts::tr("Basic Warm-up Game  - %1").arg(operation);
        level = TitleTexts::tr("Basic Warm-up Game");
        number = QLatin1Char(' ') + operation;
    }
    const QString title = TitleTexts::tr("Zentaro - Math Edition / %1 / %2 Playing")
                              .arg(game, QString::fromStdString(s.player_first_name));
    // Returns the title, the game named for the level, and the level's number or label.
    return {title.toStdString(), level.toStdString(), number.toStdString()};
}

ProgramProfile makeProfile() {
    // The program name is marked for translation here, unlike the plain names used by fendorra and
    // tovanix.
    ProgramProfile p = profileNamed({QT_TRANSLATE_NOOP("ProgramProfile", "Zentaro - Math Edition"), "math.txt", 6});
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
