#pragma once

#include "engine/runtime/Object.h"
#include "tools/bake/sound/Signal.h"

namespace Bake::Synth {

/// A frequency that starts at `from` and settles at `to`, covering two thirds of the way in `time` seconds.
struct Sweep {
    float from = 0, to = 0, time = 1;

    float At(float seconds) const { return from == to ? to : to * std::pow(from / to, std::exp(-seconds / time)); }
    explicit operator bool() const { return to > 0; }
};

/// A slow movement of pitch or level: `rate` times a second, by `depth` of the value.
struct Wobble {
    float rate = 0, depth = 0;
};

enum class Wave {
    sine,
    triangle,
    saw,
    square,
    noise,
    band  ///< Noise around the voice's pitch, as narrow as its resonance.
};

/// One oscillator with its filters and envelope. With neither `decay` nor `release` it is a drone, which lasts as
/// long as the sound that it is part of.
struct Voice {
    Wave wave = Wave::sine;
    Sweep pitch{1, 1};               ///< Multiple of the note's frequency; in hertz where no note is named.
    std::vector<float> partials{1};  ///< The voice sounds once at each of these multiples; higher ones die sooner.
    float rolloff = 1;               ///< Level of each partial against the one before.
    float spread = 0;                ///< How far partials alternate between left and right, 0..1.
    float gain = 1;
    float delay = 0;  ///< Seconds after the start of the note.

    float attack = 0.002f;
    float decay = 0;    ///< Seconds in which the level falls two thirds of the way to `sustain`.
    float sustain = 0;  ///< 0..1; needs a release.
    float release = 0;  ///< Seconds to silence once the note is let go. Without it the note rings out.

    float fmRatio = 1;  ///< Frequency of the sine that bends a sine voice's phase, against the voice's own.
    Sweep fm;           ///< How far it bends, in radians.
    Sweep lowpass, highpass;
    float resonance = Flat;
    float drive = 0;  ///< Saturation; 1 is warm, 5 is harsh.

    Wobble vibrato, tremolo;  ///< Regular movement of pitch and level.
    Wobble drift, gusts;      ///< Irregular movement of pitch and level.

    bool IsDrone() const { return decay <= 0 && release <= 0; }

    ENGINE_RECORD(Voice, wave, pitch, partials, rolloff, spread, gain, delay, attack, decay, sustain, release, fmRatio,
                  fm, lowpass, highpass, resonance, drive, vibrato, tremolo, drift, gusts)
};

using Instrument = std::vector<Voice>;

/// What a voice needs to know of the sound around it.
struct Timeline {
    int rate = 0;
    std::size_t frames = 0;  ///< Length of a drone.
    std::size_t period = 0;  ///< Frames after which a drone repeats exactly.
};

/// Plays one note, held for `hold` seconds, in stereo.
Recording PlayNote(const Instrument& instrument, float frequency, float hold, const Timeline& timeline,
                   std::uint32_t seed);

}  // namespace Bake::Synth
