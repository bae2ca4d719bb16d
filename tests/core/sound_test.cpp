#include "core/app_state.h"
#include "core/random.h"
#include "core/sound.h"

#include <gtest/gtest.h>

using namespace zentaro;

// Sound off silences every cue asked for with play(); playAlways() still sounds.
TEST(Sounds, SoundOffSilencesCues) {
    AppState state;
    RecordingSoundOutput out;
    ScriptedRandom random({0.5});
    Sounds sounds(state, out, random);
    sounds.play(Cue::click);
    state.sound_on = false;
    sounds.play(Cue::pop);
    sounds.playPraise();
    sounds.playAlways(Cue::laser);
    state.sound_on = true;
    sounds.play(Cue::tada);
    EXPECT_EQ(out.played, (std::vector<Cue>{Cue::click, Cue::laser, Cue::tada}));
    EXPECT_EQ(random.used(), 0u);  // the praise draw is skipped while sound is off
}

// The praise draw d = Int(6r) + 1 picks glissando, right, great job, way to go, excellent, superb.
TEST(Sounds, PraiseDraw) {
    AppState state;
    RecordingSoundOutput out;
    ScriptedRandom random({0.0, 0.2, 0.34, 0.5, 0.7, 0.99});
    Sounds sounds(state, out, random);
    for (int i = 0; i < 6; ++i) sounds.playPraise();
    EXPECT_EQ(out.played, (std::vector<Cue>{Cue::glissando, Cue::right, Cue::great_job, Cue::way_to_go,
                                            Cue::excellent, Cue::superb}));
    EXPECT_EQ(random.used(), 6u);
}

TEST(Sounds, CueFileNames) {
    EXPECT_STREQ(cueFileName(Cue::click), "Musica.wav");
    EXPECT_STREQ(cueFileName(Cue::drop), "drop2.wav");
    EXPECT_STREQ(cueFileName(Cue::applause), "5applaus.wav");
    EXPECT_STREQ(cueFileName(Cue::glissando), "cor_glis.wav");
    EXPECT_STREQ(cueFileName(Cue::laser), "laserppt.wav");
}
