#pragma once

#include "engine/runtime/Object.h"
#include "tools/bake/sound/Signal.h"

namespace Bake::Synth {

/// A four-stroke engine as the ear meets it: a train of exhaust pulses through a pipe and a silencer. What tells one
/// engine from another is mostly how its pulses differ within a cycle, so that is what is described.
struct Motor {
    /// Strength of each cylinder's pulse in firing order. Equal ones give a smooth howl, unequal ones a burble.
    std::vector<float> cylinders{1, 0.9f, 1, 0.85f};
    float rpm = 3200;    ///< Speed of the driving loops at pitch 1; the idle loop turns at half of it.
    float uneven = 0;    ///< Share of the gap between pulses by which a weak one comes late.
    float rough = 0.1f;  ///< Random difference from one combustion to the next, 0..1.
    float pipe = 1.6f;   ///< Metres of exhaust; longer is deeper and hollower.
    std::vector<float> formants{180, 520, 1400};  ///< Hertz at which silencer and body ring.
    float tone = 3000;                            ///< Hertz above which the sound falls away at full throttle.
    float rasp = 0.3f;                            ///< Rush of gas in each pulse, 0..1.
    float clatter = 0;                            ///< Diesel knock and valve noise, 0..1.
    float whine = 0;                              ///< Supercharger or gear whine, 0..1.
    float drive = 1.5f;                           ///< Saturation at full throttle.

    ENGINE_RECORD(Motor, cylinders, rpm, uneven, rough, pipe, formants, tone, rasp, clatter, whine, drive)
};

enum class MotorClip {
    on,    ///< Loop at full throttle.
    off,   ///< Loop on the overrun.
    idle,  ///< Loop.
    start  ///< The starter, the catch and a flare of revs; fades as the loops take over after a second.
};

Recording Render(const Motor& motor, MotorClip clip);

}  // namespace Bake::Synth
