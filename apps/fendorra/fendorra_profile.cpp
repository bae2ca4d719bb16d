#include "fendorra_profile.h"

#include "games/functions/series_titles.h"

#include <QCoreApplication>
#include <QString>

namespace zentaro {

namespace {

struct TitleTexts {
    Q_DECLARE_TR_FUNCTIONS(ScoreTitles)
};
// The kinds of game a game screen names, looked up in the running language where shown.
[[maybe_unused]] const char* const kKindsPlayed[] = {QT_TRANSLATE_NOOP("ScoreTitles", "Combat Game")};

void applyStartupValues(AppState& s) {
    s = AppState{};
    s.game_code = 1;
    chooseGameKind(s, GameKind::ten_problem);
    s.hint_delay = 30;
    s.first_problem_demo = true;
    s.sound_on = true;
    s.flask_graphics_on = true;
    s.trial_seconds = functions::trialSecondsFor(s.game_code);
}

// A returning player gets back the game, kind of game and hint delay of their last line,
// and no longer sees the first-problem demonstration.
void applyRestore(AppState& s, const PlayerSummary& p) {
    if (p.games > 0) {
        s.game_code = p.last_game_code;
        s.hint_delay = p.last_hint_delay;
        chooseKindFromTimeTrial(s, p.last_time_trial);
        s.first_problem_demo = false;
    } else {
        chooseKindFromTimeTrial(s, false);
    }
    s.combat_game = false;
    s.games_finished = p.games;
    s.time_trial_played = p.any_time_trial;
}

ScoreTitles scoreTitles(const AppState& s) {
    const QString kind = s.time_trial ? TitleTexts::tr("Time Trial Game") : TitleTexts::tr("Ten Problem Game");
    // The kind of game as the game screen named it, in the running language.
    const QString played = TitleTexts::tr(s.game_type_name.c_str());
    const QString title = QStringLiteral("Fendorra - ") + QString::fromStdString(functions::levelText(s.game_code)) +
                          TitleTexts::tr("%1 Playing").arg(QString::fromStdString(s.player_first_name)) +
                          QString(26, QLatin1Char(' ')) + played;
    return {title.toStdString(), kind.toStdString(), functions::scoreLevelLabel(s.game_code)};
}

ProgramProfile makeProfile() {
    ProgramProfile p = profileNamed({"Fendorra", "fendo.txt", 6});
    p.has_welcome_screen = false;
    p.play_again_caption = QT_TRANSLATE_NOOP("ProgramProfile", "Play Again");
    // The score screen has no Level menu here; the game screen's has every choice.
    p.score_note = QT_TRANSLATE_NOOP("ProgramProfile", "To play another game at a different level click on Play Again, "
                                                     "then on the Level menu of the game.");
    p.raise_above_centre = 13;  // 200 twips
    p.apply_startup_values = applyStartupValues;
    p.apply_restore = applyRestore;
    p.score_titles = scoreTitles;
    return p;
}

} // namespace

const ProgramProfile& fendorraProfile() {
    static const ProgramProfile profile = makeProfile();
    return profile;
}

} // namespace zentaro
