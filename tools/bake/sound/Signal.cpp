/*
 * Finishes sound that has already been rendered: sets its level, fades its ends, cuts a loop out
 * of it and adds a room. The functions change the recording in place and keep nothing between
 * calls, so their order is up to the caller; levelling belongs last, since the others alter the
 * peak.
 */
#include "tools/bake/sound/Signal.h"

#include <array>
#include <numeric>
#include <stdexcept>

namespace Bake::Synth {

void Normalise(Recording& recording, float peak) {
    float largest = 0;
    for (const Samples& channel : recording.channels)
        for (const float sample : channel) {
            // Tested for each sample because std::max would pass over a NaN and leave it in the
            // sound.
            if (!std::isfinite(sample))
                throw std::invalid_argument("the sound runs out of bounds");
            largest = std::max(largest, std::abs(sample));
        }
    if (largest == 0)
        throw std::invalid_argument("the sound is silent");

    // A peak above 0 dB is held at 0. At -3 dB the largest sample becomes about 0.708.
    const float gain = std::pow(10.f, std::min(peak, 0.f) / 20) / largest;
    for (Samples& channel : recording.channels)
        for (float& sample : channel)
            sample *= gain;
}

void Fade(Recording& recording, float secondsIn, float secondsOut) {
    // The same ramp serves both ends, since a reverse iterator walks inwards from the last sample.
    // The outermost sample becomes 0, and with no frames the loop is skipped, so nothing is
    // divided by zero.
    const auto ramp = [&](auto sample, float seconds, std::size_t available) {
        const auto frames = std::min(static_cast<std::size_t>(seconds * static_cast<float>(recording.rate)), available);
        for (std::size_t i = 0; i < frames; ++i, ++sample)
            *sample *= std::sin(Tau / 4 * static_cast<float>(i) / static_cast<float>(frames));
    };
    for (Samples& channel : recording.channels) {
        ramp(channel.begin(), secondsIn, channel.size());
        ramp(channel.rbegin(), secondsOut, channel.size());
    }
}

// `frames` must not exceed the length of a channel, or the end of the erased range would lie
// before its beginning.
void KeepLast(Recording& recording, std::size_t frames) {
    for (Samples& channel : recording.channels)
        channel.erase(channel.begin(), channel.end() - static_cast<std::ptrdiff_t>(frames));
}

void AddReverb(Recording& recording, const Samples& send, float seconds) {
    // A feedback delay network. No two lengths share a factor, so the echoes never line up into a pitch.
    static constexpr std::array LineSeconds{0.0233f, 0.0311f, 0.0379f, 0.0431f, 0.0523f, 0.0617f, 0.0719f, 0.0839f};
    struct Line {
        Samples delay;
        std::size_t at = 0;
        float feedback = 0, output = 0;
    };
    const auto rate = static_cast<float>(recording.rate);
    std::array<Line, LineSeconds.size()> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].delay.resize(static_cast<std::size_t>(LineSeconds[i] * rate) | 1);
        // Loss for one trip, chosen so that the trips made in `seconds` add up to 60 dB: for 1 s,
        // the 0.0233 s line keeps about 0.851 each time.
        lines[i].feedback = std::pow(0.001f, LineSeconds[i] / seconds);
    }
    const float brightness = 1 - std::exp(-Tau * 5000 / rate);
    Filter rumble(180, Flat, recording.rate);

    for (std::size_t frame = 0; frame < send.size(); ++frame) {
        float sum = 0;
        // Every output must be known before a line is written, because each write below needs the
        // sum and another line's output. A one-pole low-pass in the loop makes high frequencies
        // die sooner.
        for (Line& line : lines) {
            line.output += brightness * (line.delay[line.at] * line.feedback - line.output);
            sum += line.output;
        }
        // The tiny offset keeps a dying tail out of the denormal numbers, which are a hundred times slower.
        const float input = rumble(send[frame] + (frame % 2 ? 1e-12f : -1e-12f)).high;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            const float sign = i & 2 ? -1.f : 1.f;
            // Swapping the lines and taking off 2/8 of their sum keeps the total energy, so the
            // echoes fade only through the feedback and the low-pass.
            line.delay[line.at] = sign * input + lines[(i + 3) % lines.size()].output - sum * 2 / lines.size();
            if (++line.at == line.delay.size())
                line.at = 0;
            recording.channels[i % 2][frame] += 0.3f * line.output;
        }
    }
}

}  // namespace Bake::Synth
