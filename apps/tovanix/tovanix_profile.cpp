/*
 * Builds tovanix's profile, which holds its start-up state, how a returning player's summary
 * restores that state, and the texts for the score screen titles. makeProfile runs once, on the
 * first call to tovanixProfile, and the result is kept for the rest of the run.
 */
#include "tovanix_profile.h"

#include "core/captions.h"

#include <QCoreApplication>
#include <QString>

namespace zentaro {

namespace {

struct TitleTexts {
    Q_DECLARE_TR_FUNCTIONS(ScoreTitles)
};

// Resets the whole state first, so nothing from an earlier player carries over.
void applyStartupValues(AppState& s) {
    s = AppState{};
    s.game_code = -1;
    chooseGameKind(s, GameKind::ten_problem);
    s.sound_on = true;
    s.flask_graphics_on = true;
}

// A returning player gets back the level and kind of game of their last line; nothing else.
void applyRestore(AppState& s, const PlayerSummary& p) {
    if (p.games > 0) {
        s.game_code = p.last_game_code;
        chooseKindFromTimeTrial(s, p.last_time_trial);
    } else {
        // A new player keeps the start-up game_code and plays the ten-problem kind.
        chooseKindFromTimeTrial(s, false);
    }
    s.combat_game = false;
    s.games_finished = p.games;
    s.time_trial_played = p.any_time_trial;
}

ScoreTitles scoreTitles(const AppState& s) {
    // The shown level is game_code plus 2, so the start-up code -1 shows level 1 and code 3 shows
    // level 5.
    const int level = s.game_code + 2;
    const QString blanks(26, QLatin1Char(' '));
    const QString kind = s.time_trial ? TitleTexts::tr("Time Trial Game") : TitleTexts::tr("Ten Problem Game");
    const QString number = QString::fromStdString(signSlot(level));
    // The title is the level, the player's name and the kind of game, with 26 blanks between each
    // part.
    const QString title = TitleTexts::tr("Tovanix - Level%1").arg(number) + blanks +
                          TitleTexts::tr("%1 Playing").arg(QString::fromStdString(s.player_first_name)) + blanks + kind;
    // Returns the title, the kind of game, and the level label with a leading space.
    return {title.toStdString(), kind.toStdString(), (QLatin1Char(' ') + TitleTexts::tr("LEVEL%1").arg(number)).toStdString()};
}

ProgramProfile makeProfile() {
    ProgramProfile p = profileNamed({"Tovanix", "tovax.txt", 5});
    p.has_welcome_screen = false;
    p.play_again_caption = QT_TRANSLATE_NOOP("ProgramProfile", "Play Again");
    p.score_note = QT_TRANSLATE_NOOP(
        "ProgramProfile", "To play another game at a different level click on the Level menu at the top of the form.");
    p.raise_above_centre = 13;  // 200 twips
    p.apply_startup_values = applyStartupValues;
    p.apply_restore = applyRestore;
    p.score_titles = scoreTitles;
    return p;
}

} // namespace

const ProgramProfile& tovanixProfile() {
    // A function-local static, so it is built once on the first call, and C++ makes that first
    // build thread-safe.
    static const ProgramProfile profile = makeProfile();
    return profile;
}

} // namespace zentaro
