/*
 * Maps each cue to its recording and decides whether it is heard: Sounds checks the shared sound
 * setting before handing a cue to its SoundOutput, except in playAlways, and turns a random draw
 * into one of six praise cues.
 */
#include "sound.h"

#include "app_state.h"
#include "random.h"

namespace zentaro {

const char* cueFileName(Cue cue) {
    switch (cue) {
    case Cue::pop: return "pop.wav";
    case Cue::type: return "type.wav";
    case Cue::right: return "right.wav";
    case Cue::cheer: return "cheer.wav";
    case Cue::drop: return "drop2.wav";
    case Cue::shhh: return "shhh.wav";
    case Cue::tada: return "tada.wav";
    case Cue::click: return "Musica.wav";
    case Cue::error: return "m_error.wav";
    case Cue::excellent: return "excelnt.wav";
    case Cue::superb: return "superb.wav";
    case Cue::whoosh: return "whoosh.wav";
    case Cue::way_to_go: return "waytogo.wav";
    case Cue::glissando: return "cor_glis.wav";
    case Cue::great_job: return "greatjob.wav";
    case Cue::sting: return "ds9sting.wav";
    case Cue::drumroll: return "drumroll.wav";
    case Cue::applause: return "5applaus.wav";
    case Cue::laser: return "laserppt.wav";
    case Cue::correct: return "correct.wav";
    }
    // Reached only for a value outside the listed cues.
    return "";
}

void Sounds::play(Cue cue) {
    if (state_.sound_on) output_.start(cue);
}

void Sounds::playAlways(Cue cue) { output_.start(cue); }

void Sounds::playPraise() {
    if (!state_.sound_on) return;
    // The sound check comes before the draw, so with sound off the random sequence is not
    // advanced.
    output_.start(praiseCue(random_.draw(6)));
}

Cue Sounds::praiseCue(int d) {
    switch (d) {
    case 1: return Cue::glissando;
    case 2: return Cue::right;
    case 3: return Cue::great_job;
    case 4: return Cue::way_to_go;
    case 5: return Cue::excellent;
    // Any draw other than 1 to 5, 6 included, gives superb.
    default: return Cue::superb;
    }
}

} // namespace zentaro
