#pragma once
#include <string>
#include <vector>

namespace zentaro {

struct AppState;
class Random;

// Every sound of the suite is one of these short recordings.
enum class Cue {
    pop, type, right, cheer, drop, shhh, tada, click, error, excellent, superb, whoosh,
    way_to_go, glissando, great_job, sting, drumroll, applause, laser, correct,
};

// The WAV file of a cue ("Musica.wav" for click and so on).
const char* cueFileName(Cue cue);

// What actually makes the noise: starts a cue at once, stopping the one still playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void start(Cue cue) = 0;
};

// Remembers what was played, for tests.
class RecordingSoundOutput final : public SoundOutput {
public:
    void start(Cue cue) override { played.push_back(cue); }
    std::vector<Cue> played;
};

// The one place that decides whether a cue is heard.
class Sounds {
public:
    Sounds(const AppState& state, SoundOutput& output, Random& random)
        : state_(state), output_(output), random_(random) {}

    // Plays the cue while sound is on.
    void play(Cue cue);
    // For the few cues that sound whatever the setting.
    void playAlways(Cue cue);
    // One of six praise cues with equal chance; draws a random number only while sound is on.
    void playPraise();

    // Praise cue for a draw d in 1..6.
    static Cue praiseCue(int d);

private:
    const AppState& state_;
    SoundOutput& output_;
    Random& random_;
};

} // namespace zentaro
