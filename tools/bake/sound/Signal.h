#pragma once

#include "engine/math/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// The synthesiser: turns small descriptions of voices, songs and motors into samples.
namespace Bake::Synth {

using Samples = std::vector<float>;

inline constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// Finished sound: one or two channels of equal length, within -1..1.
struct Recording {
    int rate = 0;
    std::vector<Samples> channels;
};

/// White noise, in -1..1.
inline float Signed(Engine::RandomSource& chance) {
    return chance.Range(-1.f, 1.f);
}

/// Two-pole state-variable filter, integrated by the trapezoid rule so that it stays stable while it sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    Filter() = default;
    Filter(float frequency, float resonance, int rate) { Tune(frequency, resonance, rate); }

    /// A resonance of 0.7 is flat; the band output peaks at 1 whatever the resonance.
    void Tune(float frequency, float resonance, int rate) {
        m_gain = std::tan(Tau / 2 * std::min(frequency / static_cast<float>(rate), 0.47f));
        m_damping = 1 / resonance;
        m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
    }

    Output operator()(float input) {
        const float band = m_scale * (m_band + m_gain * (input - m_low));
        const float low = m_low + m_gain * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return {low, m_damping * band, input - m_damping * band - low};
    }

private:
    float m_gain = 0, m_damping = 0, m_scale = 0;
    float m_band = 0, m_low = 0;
};

inline constexpr float Flat = 0.707f;

/// Scales the recording so that its largest sample stands at `peak` decibels.
void Normalise(Recording& recording, float peak);

/// Brings both ends smoothly to silence.
void Fade(Recording& recording, float secondsIn, float secondsOut);

/// Keeps the last `frames` of each channel. A loop is rendered twice over and the second round kept: by then every
/// filter and echo holds what the end of the loop leaves in it, so the joint cannot be heard.
void KeepLast(Recording& recording, std::size_t frames);

/// Adds the sound of `send` in a room whose echo dies away in `seconds` to both channels of a stereo recording.
void AddReverb(Recording& recording, const Samples& send, float seconds);

}  // namespace Bake::Synth
