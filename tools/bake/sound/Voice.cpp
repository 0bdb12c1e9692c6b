/*
 * Renders one note of an instrument to stereo. Each partial of each voice becomes its own
 * oscillator, passes through saturation and filters, and is scaled by an envelope before it is
 * added to the two sides. Pitch, filters and level are updated in short blocks, while the
 * oscillator runs for each frame. Drones ignore the envelope and fill the whole timeline, with
 * their frequencies bent slightly so that they repeat exactly with the loop.
 */
#include "tools/bake/sound/Voice.h"

#include <array>

namespace Bake::Synth {
namespace {

/// Pitch, filters and level are worked out once in so many frames.
constexpr std::size_t ControlFrames = 16;

/// Time constants after which a decay has fallen by 60 dB.
constexpr float RingOut = 7;

/// Rounds the step of a saw or square over two samples, which keeps its overtones from folding back.
float RoundedStep(float phase, float step) {
    // Phase 0 gives -1 and a whole step later 0; just before the wrap the other branch rises from
    // 0 to 1. Taken from the saw, both sides of its jump meet at 0. With a step of 0.1, phase 0.05
    // turns -0.9 into -0.65.
    if (phase < step) {
        const float t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return 2 * t + t * t + 1;
    }
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - RoundedStep(phase, step);
}

/// One partial of one voice while it sounds.
class Partial {
public:
    // Higher partials die sooner: a ratio of 4 halves the decay, while ratios below 1 leave it
    // alone. The wander phases are drawn before the start phase, so changing that order changes
    // the sound.
    Partial(const Voice& voice, float ratio, float frequency, float hold, const Timeline& timeline, std::uint32_t seed)
        : m_voice(voice), m_timeline(timeline), m_frequency(frequency * ratio), m_hold(hold),
          m_decay(voice.decay / std::sqrt(std::max(ratio, 1.f))), m_seed(seed), m_chance(seed) {
        for (float& phase : m_wanderPhases)
            phase = m_chance.Value();
        // Stacked copies that start in step would sweep like a jet as they drift apart.
        if (voice.wave == Wave::saw || voice.IsDrone())
            m_phase = m_chance.Value();
    }

    Samples Render() {
        Samples samples(m_voice.IsDrone() ? m_timeline.frames : static_cast<std::size_t>(Length() * Rate()));
        float level = Level(0);
        for (std::size_t start = 0; start < samples.size(); start += ControlFrames) {
            const std::size_t end = std::min(start + ControlFrames, samples.size());
            Tune(static_cast<float>(start) / Rate());
            // The level runs in a straight line to its value at the end of the block, which avoids
            // clicks. The last block may be shorter, hence the division by its real length.
            const float slope = (Level(static_cast<float>(end) / Rate()) - level) / static_cast<float>(end - start);
            for (std::size_t frame = start; frame < end; ++frame, level += slope) {
                // Restarting the noise at each period makes the second round of a loop repeat the
                // first, so the end of the loop leads into its beginning.
                if (frame % m_timeline.period == 0)
                    m_chance = Engine::RandomSource(m_seed + 1);
                // The envelope comes after the shaping, so a fading note does not lose its
                // saturation.
                samples[frame] = level * Shape(Oscillate());
            }
        }
        return samples;
    }

private:
    float Rate() const { return static_cast<float>(m_timeline.rate); }

    // Without a release the note rings for its attack and seven decays, whatever the hold. With
    // one it ends at hold plus release, or earlier if it decays to nothing: a decay of 0.1 s and
    // no sustain stop at 0.7 s even when held for 2 s.
    float Length() const {
        const float ringing = m_voice.attack + RingOut * m_decay;
        if (m_voice.release <= 0)
            return ringing;
        const float gated = m_hold + m_voice.release;
        return m_decay > 0 && m_voice.sustain <= 0 ? std::min(gated, ringing) : gated;
    }

    /// In a drone, the nearest frequency that fits the period a whole number of times.
    float Fit(float frequency) const {
        if (!m_voice.IsDrone())
            return frequency;
        // Over a period of 2 s, 440.3 Hz makes 880.6 cycles, is rounded to 881 and becomes 440.5
        // Hz. At least one cycle is kept, so a slow wobble does not come to a standstill.
        const float period = static_cast<float>(m_timeline.period) / Rate();
        return std::max(1.f, std::round(frequency * period)) / period;
    }

    float Regular(Wobble wobble, float time) const {
        return wobble.depth == 0 ? 0 : wobble.depth * std::sin(Tau * Fit(wobble.rate) * time);
    }

    // Four sines at unrelated rates sound aimless, yet each is fitted, so the sum still repeats in
    // a drone. `offset` spreads the shared phases differently, so gusts and drift do not move
    // together. The sum can exceed the depth by a third.
    float Irregular(Wobble wobble, float time, float offset) const {
        static constexpr std::array Rates{0.37f, 0.71f, 1.f, 1.63f};
        if (wobble.depth == 0)
            return 0;
        float sum = 0;
        for (std::size_t i = 0; i < Rates.size(); ++i)
            sum += std::sin(Tau * (Fit(wobble.rate * Rates[i]) * time + m_wanderPhases[i] * offset));
        return wobble.depth * sum / 3;
    }

    // The factor is held at 0 or above, because a deep tremolo would otherwise turn the wave
    // upside down.
    float Level(float time) const {
        float level =
            m_voice.gain * std::max(0.f, 1 + Regular(m_voice.tremolo, time) + Irregular(m_voice.gusts, time, 1));
        if (m_voice.IsDrone())
            return level;
        // The attack follows a squared sine, half way up at half its time, and the decay sets out
        // from the full level it reaches. Without a decay the level stays full and the sustain is
        // not used.
        if (time < m_voice.attack)
            level *= std::pow(std::sin(Tau / 4 * time / m_voice.attack), 2.f);
        else if (m_decay > 0)
            level *= std::lerp(m_voice.sustain, 1.f, std::exp((m_voice.attack - time) / m_decay));
        // Multiplies whatever level the note has, so letting go during the attack makes no jump.
        // Half way through the release an eighth is left.
        if (m_voice.release > 0 && time > m_hold)
            level *= std::pow(std::max(0.f, 1 - (time - m_hold) / m_voice.release), 3.f);
        return level;
    }

    void Tune(float time) {
        // The steady pitch is fitted before the wobbles are added. They run whole cycles in a
        // period and average out, so the wave still closes.
        const float steady = Fit(m_frequency * m_voice.pitch.At(time));
        const float frequency = steady * (1 + Regular(m_voice.vibrato, time) + Irregular(m_voice.drift, time, 7));
        m_step = frequency / Rate();
        // The modulator is fitted on its own, since a ratio that is not whole would leave it
        // between two cycles, and then follows the wobble in proportion.
        m_fmStep = (Fit(steady * m_voice.fmRatio) + (frequency - steady) * m_voice.fmRatio) / Rate();
        m_fmDepth = m_voice.fm.At(time);
        if (m_voice.wave == Wave::band)
            m_band.Tune(frequency, m_voice.resonance, m_timeline.rate);
        // For band noise the resonance already shapes the band filter, so the low-pass stays flat.
        if (m_voice.lowpass)
            m_lowpass.Tune(m_voice.lowpass.At(time), m_voice.wave == Wave::band ? Flat : m_voice.resonance,
                           m_timeline.rate);
        if (m_voice.highpass)
            m_highpass.Tune(m_voice.highpass.At(time), Flat, m_timeline.rate);
    }

    float Oscillate() {
        const auto phase = static_cast<float>(m_phase);
        m_phase += m_step;
        m_phase -= std::floor(m_phase);
        // From half the sample rate upwards a tone would fold back as a false pitch, so it is
        // silenced, while its phase runs on in case the pitch comes down again. The comparison
        // relies on the tonal waves standing before noise in the enum.
        if (m_step >= 0.5f && m_voice.wave < Wave::noise)
            return 0;

        switch (m_voice.wave) {
        case Wave::sine:
            if (m_fmDepth == 0)
                return std::sin(Tau * phase);
            m_fmPhase += m_fmStep;
            m_fmPhase -= std::floor(m_fmPhase);
            return std::sin(Tau * phase + m_fmDepth * std::sin(Tau * static_cast<float>(m_fmPhase)));
        case Wave::triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::saw:
            return Saw(phase, m_step);
        case Wave::square:
            // Two saws half a cycle apart cancel their slopes and leave -1 in the first half and 1
            // in the second, with both edges rounded.
            return Saw(phase, m_step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, m_step);
        case Wave::noise:
            return Signed(m_chance);
        // The power of the band grows with its width, frequency over resonance, so the gain is the
        // inverse root of it: a step of 0.01 and a resonance of 10 give about 15.8.
        case Wave::band:
            // Made as loud as the other waves, however little of the spectrum the band takes.
            return m_band(Signed(m_chance)).band * std::sqrt(0.25f * m_voice.resonance / m_step);
        }
        return 0;
    }

    // The filters follow the saturation so that they can also tame the overtones it adds.
    float Shape(float sample) {
        if (m_voice.drive > 0)
            sample = std::tanh(sample * (1 + m_voice.drive));
        if (m_voice.lowpass)
            sample = m_lowpass(sample).low;
        return m_voice.highpass ? m_highpass(sample).high : sample;
    }

    // Both are references, so the voice and the timeline must outlive the partial.
    const Voice& m_voice;
    const Timeline& m_timeline;
    float m_frequency, m_hold, m_decay;
    std::uint32_t m_seed;
    Engine::RandomSource m_chance;
    std::array<float, 4> m_wanderPhases{};
    // Doubles, because the rounding of a float would add up over a long drone and detune it.
    double m_phase = 0, m_fmPhase = 0;
    float m_step = 0, m_fmStep = 0, m_fmDepth = 0;
    Filter m_band, m_lowpass, m_highpass;
};

}  // namespace

Recording PlayNote(const Instrument& instrument, float frequency, float hold, const Timeline& timeline,
                   std::uint32_t seed) {
    Recording note{timeline.rate, std::vector<Samples>(2)};
    Samples& left = note.channels[0];
    Samples& right = note.channels[1];
    for (const Voice& voice : instrument) {
        const auto start = static_cast<std::size_t>(voice.delay * static_cast<float>(timeline.rate));
        float gain = 1;
        // The sign flips after each partial, so they alternate sides: a spread of 0.5 gives the
        // first 0.5 left and 1.5 right, and the next the reverse.
        float pan = voice.spread;
        for (const float ratio : voice.partials) {
            // The seed moves on for each partial and across voices, so no two share their noise or
            // phases.
            const Samples samples = Partial(voice, ratio, frequency, hold, timeline, seed += 7919).Render();
            // Channels grow to the longest partial and stay equal in length, which the mixing
            // relies on. An instrument without voices leaves both empty.
            left.resize(std::max(left.size(), start + samples.size()));
            right.resize(left.size());
            for (std::size_t i = 0; i < samples.size(); ++i) {
                left[start + i] += samples[i] * gain * (1 - pan);
                right[start + i] += samples[i] * gain * (1 + pan);
            }
            gain *= voice.rolloff;
            pan = -pan;
        }
    }
    return note;
}

}  // namespace Bake::Synth
