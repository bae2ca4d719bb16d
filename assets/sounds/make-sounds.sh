#!/bin/sh
# Makes the main program's nineteen sound cues from scratch with sox (effects)
# and espeak-ng (spoken praise). Run from anywhere; the WAV files are written
# next to this script:  sh assets/sounds/make-sounds.sh
#
# Every file ends up 16-bit PCM, mono, 22050 Hz (espeak-ng's own rate),
# peak-normalised to -3 dBFS with short fades at both ends so nothing clicks.
# sox runs with -R (the same noise on every run) and -D (no dither), so
# re-running with the same sox and espeak-ng versions gives identical files.
set -eu

command -v sox >/dev/null 2>&1 || { echo "sox is missing (apt-get install sox)" >&2; exit 1; }
command -v espeak-ng >/dev/null 2>&1 || { echo "espeak-ng is missing (apt-get install espeak-ng)" >&2; exit 1; }

OUT=$(cd "$(dirname "$0")" && pwd)
RATE=22050
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT INT TERM

# Every sox run: fixed noise, no dither, warnings shown (a clipping warning
# means a step needs more headroom). Filters overshoot a full-scale source,
# so noise and square sources get "gain -6" or so before filtering; the
# final normalise sets the real level anyway.
sx() { sox -R -D -V2 "$@"; }

# Synthesise from nothing at the working rate: gen <out> <effects...>
gen() { o=$1; shift; sx -r "$RATE" -n -c 1 "$T/$o" "$@"; }

# Final step for every cue: mono, 22050 Hz, 16-bit, fades, -3 dBFS peak.
# finish <tmp-input> <file-name> <fade-in s> <fade-out s>
finish() {
    sx "$T/$1" -r "$RATE" -c 1 -b 16 -e signed-integer "$OUT/$2" \
        fade q "$3" -0 "$4" norm -3
}

# Turn the remaining arguments (temporary file names) into paths in $T.
# mix: sox scales each input by 1/n, so the sum cannot clip.
mix() {
    o=$1; shift
    for f in "$@"; do set -- "$@" "$T/$f"; shift; done
    sx -m "$@" "$T/$o"
}

# Concatenate temporary files in order.
cat_() {
    o=$1; shift
    for f in "$@"; do set -- "$@" "$T/$f"; shift; done
    sx "$@" "$T/$o"
}

# Small deterministic pseudo-random generator (same numbers in every shell).
SEED=20240
rnd() { SEED=$(( (SEED * 1103515245 + 12345) % 2147483648 )); RND=$(( SEED / 65536 % 32768 )); }

# Spoken words, silence trimmed from both ends.
# say <out> <voice> <pitch 0-99> <words per minute> <text>
say() {
    espeak-ng -v "$2" -p "$3" -s "$4" -a 160 -w "$T/raw-$1" "$5"
    sx "$T/raw-$1" "$T/$1" \
        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
        gain -6 highpass 90 treble +3 pad 0.02 0.06
}

# ---------------------------------------------------------------- praise ----
# A cheerful voice: US English, female variant, raised pitch, a little quick.
PRAISE_VOICE=en-us+f3
say right.wav    $PRAISE_VOICE 72 175 "Right!"
say excelnt.wav  $PRAISE_VOICE 72 170 "Excellent!"
say superb.wav   $PRAISE_VOICE 72 170 "Superb!"
say waytogo.wav  $PRAISE_VOICE 72 175 "Way to go!"
say greatjob.wav $PRAISE_VOICE 72 170 "Great job!"
for n in right excelnt superb waytogo greatjob; do
    finish "$n.wav" "$n.wav" 0.005 0.03
done

# The same praise in each other language the programs speak, in sounds/<code>/: the program
# plays the running language's file and falls back to the English one.
praise_in() { # praise_in <code> <voice> <right> <excellent> <superb> <way to go> <great job>
    mkdir -p "$OUT/$1"
    say "$1-right.wav"    "$2" 72 165 "$3"
    say "$1-excelnt.wav"  "$2" 72 160 "$4"
    say "$1-superb.wav"   "$2" 72 160 "$5"
    say "$1-waytogo.wav"  "$2" 72 165 "$6"
    say "$1-greatjob.wav" "$2" 72 160 "$7"
    for n in right excelnt superb waytogo greatjob; do
        finish "$1-$n.wav" "$1/$n.wav" 0.005 0.03
    done
}
praise_in de de+f3 "Richtig!" "Ausgezeichnet!" "Super!" "Weiter so!" "Toll gemacht!"
praise_in es es+f3 "¡Correcto!" "¡Excelente!" "¡Genial!" "¡Así se hace!" "¡Buen trabajo!"

# ------------------------------------------------------------------- pop ----
# A falling sine blip with a fast decay, plus a tiny noise transient.
gen pop-tone.wav synth 0.2 sine 1100:180 fade l 0 0.2 0.19 fade l 0 0.2 0.19
gen pop-tick.wav synth 0.006 whitenoise gain -6 highpass 2000 fade t 0 0.006 0.006 pad 0 0.194
mix pop.wav pop-tone.wav pop-tone.wav pop-tone.wav pop-tick.wav
finish pop.wav pop.wav 0.001 0.02

# ------------------------------------------------------------------ type ----
# Typewriter: short band-limited noise clicks with a little metallic ring,
# at uneven gaps and strengths like real key strokes.
gen noise.wav synth 2 whitenoise gain -6
i=0
parts=""
for gap in 0.085 0.11 0.065 0.095 0.14 0.07 0.1 0.075 0.12; do
    rnd
    start=$(( RND % 180 ))                       # a different slice of noise each time
    vol=$(( 60 + RND % 40 ))
    sx "$T/noise.wav" "$T/k$i-n.wav" trim "0.$(printf '%03d' "$start")" 0.014 \
        bandpass 3200 1.2q fade l 0 0.014 0.012
    gen "k$i-r.wav" synth 0.014 sine 2600 fade l 0 0.014 0.013
    mix "k$i-m.wav" "k$i-n.wav" "k$i-n.wav" "k$i-r.wav"
    sx "$T/k$i-m.wav" "$T/k$i.wav" vol 0.$vol pad 0 "$gap"
    parts="$parts k$i.wav"
    i=$((i + 1))
done
# shellcheck disable=SC2086
cat_ type.wav $parts
finish type.wav type.wav 0.001 0.02

# ----------------------------------------------------------------- drop2 ----
# Water drop: a quick rising "bloop" that dies away, with a faint echo.
gen drop.wav synth 0.09 sine 450:1700 fade q 0.004 0.09 0.07 pad 0 0.25 echo 0.8 0.6 55 0.25
finish drop.wav drop2.wav 0.002 0.05

# ------------------------------------------------------------------ shhh ----
# "Shhh": high band of noise, soft swell in and out.
gen shhh.wav synth 0.9 whitenoise gain -6 highpass 1800 lowpass 7000 bandpass 3400 1.0q \
    fade q 0.15 0.9 0.45
finish shhh.wav shhh.wav 0.01 0.05

# ------------------------------------------------------------------ tada ----
# Ta-da: a short bright C major chord, then a longer one with the octave on top.
chord() {   # chord <out> <seconds> <fade-out> <freqs...>
    o=$1 len=$2 fo=$3; shift 3
    specs=""
    for f in "$@"; do specs="$specs sawtooth $f square $f"; done
    # shellcheck disable=SC2086
    sx -r "$RATE" -n "$T/$o" synth "$len" $specs remix - lowpass 4500 \
        fade t 0.01 "$len" "$fo"
}
chord tada1.wav 0.14 0.04 523.25 659.26 783.99
chord tada2.wav 0.95 0.7 523.25 659.26 783.99 1046.50
gen gap.wav trim 0 0.04
cat_ tada-dry.wav tada1.wav gap.wav tada2.wav
sx "$T/tada-dry.wav" "$T/tada.wav" chorus 0.7 0.9 45 0.4 0.25 2 -s reverb 25 50 40
finish tada.wav tada.wav 0.003 0.08

# ---------------------------------------------------------------- Musica ----
# Click: a short woodblock-like tick, bright and dry.
gen clk-a.wav synth 0.2 sine 1568 fade l 0 0.2 0.19 fade l 0 0.2 0.19 fade l 0 0.2 0.19
gen clk-b.wav synth 0.2 sine 2350 fade l 0 0.2 0.19 fade l 0 0.2 0.19 fade l 0 0.2 0.19 fade l 0 0.2 0.19
gen clk-c.wav synth 0.004 whitenoise gain -6 highpass 3000 pad 0 0.196
mix clk.wav clk-a.wav clk-a.wav clk-b.wav clk-c.wav
finish clk.wav Musica.wav 0.001 0.02

# --------------------------------------------------------------- m_error ----
# Error: two low rattling buzzes, the second lower ("bzz-bzzt"), slightly
# beating; sawtooth with a tremolo keeps it from sounding louder than the rest.
gen err1.wav synth 0.17 sawtooth 165 sawtooth 171 remix - gain -8 lowpass 1400 tremolo 30 60 fade t 0.005 0.17 0.03 pad 0 0.06
gen err2.wav synth 0.26 sawtooth 131 sawtooth 136 remix - gain -8 lowpass 1400 tremolo 30 60 fade t 0.005 0.26 0.06
cat_ err.wav err1.wav err2.wav
finish err.wav m_error.wav 0.003 0.03

# ---------------------------------------------------------------- whoosh ----
# Whoosh: band of noise swept up then down in pitch, swelling in and out.
# bend starts late (about 45 ms of near silence), so that part is cut off.
gen whoosh.wav synth 0.85 pinknoise gain -6 bandpass 700 1.5q bend 0,1500,0.45 0,-900,0.35 \
    trim 0.05 lowpass 6000 fade q 0.35 0.8 0.45
finish whoosh.wav whoosh.wav 0.01 0.05

# -------------------------------------------------------------- cor_glis ----
# Glissando: plucked notes running up two octaves of C major, each left ringing.
i=0
parts=""
for f in 261.63 293.66 329.63 349.23 392.00 440.00 493.88 523.25 587.33 659.26 \
         698.46 783.99 880.00 987.77 1046.50; do
    offset=$(awk "BEGIN { printf \"%.3f\", $i * 0.045 }")
    # pluck only runs at 44.1 kHz and above
    sx -r 44100 -n -c 1 "$T/g$i.wav" synth 0.6 pluck "$f" rate "$RATE" \
        fade t 0 0.6 0.5 pad "$offset" 0
    parts="$parts g$i.wav"
    i=$((i + 1))
done
# shellcheck disable=SC2086
mix glis-dry.wav $parts
sx "$T/glis-dry.wav" "$T/glis.wav" reverb 30 50 50
finish glis.wav cor_glis.wav 0.002 0.15

# -------------------------------------------------------------- ds9sting ----
# Sting: a short brass-like stab, then a held D minor chord that swells and fades.
brass() {   # brass <out> <seconds> <attack> <fade-out> <freqs...>
    o=$1 len=$2 at=$3 fo=$4; shift 4
    specs=""
    for f in "$@"; do
        lo=$(awk "BEGIN { printf \"%.2f\", $f * 0.997 }")
        hi=$(awk "BEGIN { printf \"%.2f\", $f * 1.003 }")
        specs="$specs sawtooth $lo sawtooth $hi"
    done
    # shellcheck disable=SC2086
    sx -r "$RATE" -n "$T/$o" synth "$len" $specs remix - lowpass 1600 lowpass 3000 \
        fade q "$at" "$len" "$fo"
}
brass sting1.wav 0.18 0.02 0.06 110.00 164.81 220.00 277.18
brass sting2.wav 1.25 0.06 0.8 73.42 146.83 220.00 293.66 349.23 440.00
gen sgap.wav trim 0 0.07
cat_ sting-dry.wav sting1.wav sgap.wav sting2.wav
sx "$T/sting-dry.wav" "$T/sting.wav" tremolo 5 15 reverb 40 50 70
finish sting.wav ds9sting.wav 0.005 0.15

# -------------------------------------------------------------- drumroll ----
# Drum roll: alternating snare strokes ~22 a second, growing louder, ending
# on an accented hit.
snare() {   # snare <out> <seconds> <noise slice start>
    sx "$T/noise.wav" "$T/$1-n.wav" trim "$3" "$2" bandpass 2200 0.8q fade l 0 "$2" "$2"
    gen "$1-b.wav" synth "$2" sine 185 fade l 0 "$2" "$2"
    mix "$1.wav" "$1-n.wav" "$1-n.wav" "$1-b.wav"
}
snare hitA 0.046 0.10
snare hitB 0.044 0.37
sx "$T/hitB.wav" "$T/hitB2.wav" vol 0.8
cat_ pair.wav hitA.wav hitB2.wav
sx "$T/pair.wav" "$T/roll.wav" repeat 12 fade t 1.1 -0 0
snare hitC 0.32 0.71
cat_ drum.wav roll.wav hitC.wav
finish drum.wav drumroll.wav 0.003 0.08

# -------------------------------------------------------------- 5applaus ----
# Applause: many single claps (short noise bursts of varied colour) scattered
# at random over 1.8 s, swelling in and dying away.
gen noise2.wav synth 3 whitenoise gain -6
for v in 0 1 2 3 4 5; do
    rnd
    start=$(( RND % 2800 ))
    centre=$(( 900 + v * 260 ))
    sx "$T/noise2.wav" "$T/clap$v.wav" trim "$(awk "BEGIN { printf \"%.3f\", $start / 1000 }")" 0.03 \
        bandpass "$centre" 1.1q fade l 0 0.03 0.028
done
parts=""
i=0
while [ $i -lt 80 ]; do
    rnd
    at=$(( RND % 1650 ))                         # ms from the start
    rnd
    v=$(( RND % 6 ))
    rnd
    vol=$(( 40 + RND % 60 ))
    sx "$T/clap$v.wav" "$T/c$i.wav" vol "0.$vol" pad "$(awk "BEGIN { printf \"%.3f\", $at / 1000 }")" 0
    parts="$parts c$i.wav"
    i=$((i + 1))
done
# shellcheck disable=SC2086
mix claps.wav $parts
sx "$T/claps.wav" "$T/applause.wav" pad 0 0.3 reverb 35 50 60 fade q 0.15 1.8 0.7
finish applause.wav 5applaus.wav 0.01 0.05

# ----------------------------------------------------------------- cheer ----
# Cheer: a crowd murmur swelling up with several voices shouting over it.
gen crowd.wav synth 1.8 pinknoise bandpass 900 0.7q tremolo 7 40 fade q 0.35 1.8 0.8
i=0
parts=""
for shout in "en-us+f2 85 190 0.05 Yay!" "en-us+m3 60 170 0.12 Hooray!" \
             "en-us+f4 95 200 0.22 Woo-hoo!" "en-us+m1 50 180 0.30 Yeah!" \
             "en-us+f5 99 210 0.42 Yay!"; do
    # shellcheck disable=SC2086
    set -- $shout
    say "v$i-s.wav" "$1" "$2" "$3" "$5"
    sx "$T/v$i-s.wav" "$T/v$i.wav" pad "$4" 0
    parts="$parts v$i.wav"
    i=$((i + 1))
done
# shellcheck disable=SC2086
mix voices.wav $parts
sx "$T/voices.wav" "$T/voices-wet.wav" chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 40 50 60
mix cheer-mix.wav crowd.wav voices-wet.wav voices-wet.wav
sx "$T/cheer-mix.wav" "$T/cheer.wav" trim 0 1.8 fade q 0 1.8 0.6
finish cheer.wav cheer.wav 0.02 0.05

# ---------------------------------------------------------------- laser ----
# Laser: a square wave falling fast in pitch, with a short echo ("pew").
gen laser.wav synth 0.32 square 2600:220 gain -8 lowpass 5000 fade l 0 0.32 0.3 pad 0 0.15 \
    echo 0.8 0.6 70 0.35
finish laser.wav laserppt.wav 0.002 0.06

# --------------------------------------------------------------- correct ----
# Correct (tovanix: the last right property of a number): three bell notes
# rising quickly to a high C, ringing out, brighter and shorter than ta-da.
bell() {    # bell <out> <seconds> <freq> <overtone freq>
    sx -r "$RATE" -n "$T/$1" synth "$2" sine "$3" sine "$4" remix - \
        fade q 0.003 "$2" "$2"
}
bell c1.wav 0.30 1318.51 2650.21
bell c2.wav 0.30 1567.98 3151.64
bell c3.wav 0.60 2093.00 4206.93
sx "$T/c2.wav" "$T/c2p.wav" pad 0.09 0
sx "$T/c3.wav" "$T/c3p.wav" pad 0.18 0
mix correct-dry.wav c1.wav c2p.wav c3p.wav
sx "$T/correct-dry.wav" "$T/correct.wav" reverb 30 50 50
finish correct.wav correct.wav 0.002 0.15

echo "sound cues written to $OUT"
