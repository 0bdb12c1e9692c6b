/*
 * Mixes the layers of a sound into a finished recording. A layer's notes are multiplied by scatter
 * and then by echoes, rendered through `PlayNote` and added to a stereo mix and a mono reverb
 * feed, which the desk joins at the end. A loop is mixed over two rounds so that the second
 * already holds the tails of the first. Random values start from fixed seeds and the layers share
 * them, so adding or moving a layer changes how later ones sound.
 */
#include "tools/bake/sound/Sound.h"

#include <stdexcept>

namespace Bake::Synth {
namespace {

std::vector<Note> Scattered(const std::vector<Note>& notes, const Scatter& scatter, Engine::RandomSource& chance) {
    if (scatter.count <= 0)
        return notes;
    std::vector<Note> shower;
    for (const Note& note : notes)
        for (int i = 0; i < scatter.count; ++i) {
            // Each piece draws its moment within its own slice, which avoids clumps and holes.
            // With 4 pieces and a random value of 0.5, piece 2 stands at 2.5 / 4 = 0.625.
            const float progress = (static_cast<float>(i) + chance.Value()) / static_cast<float>(scatter.count);
            Note& piece = shower.emplace_back(note);
            // The power pulls pieces towards the start: with a fade of 1, progress 0.5 lands at a
            // quarter of the time, and the gain below is cut to a quarter as well.
            piece.time += scatter.over * std::pow(progress, 1 + scatter.fade);
            piece.frequency *= std::exp2(scatter.pitch * Signed(chance));
            piece.gain *= std::lerp(0.35f, 1.f, chance.Value()) * std::pow(1 - scatter.fade * progress, 2.f);
            piece.pan = 0.8f * Signed(chance);
        }
    return shower;
}

void AddEchoes(std::vector<Note>& notes, const Layer& layer) {
    constexpr int Repeats = 3;
    // The count is fixed before anything is appended, so echoes are not echoed in turn. At a level
    // of 0.5 the repeats have gains of 0.5, 0.25 and 0.125.
    const std::size_t played = layer.echo > 0 ? notes.size() : 0;
    for (std::size_t i = 0; i < played; ++i) {
        Note echo = notes[i];
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            echo.time += layer.echoTime;
            echo.gain *= layer.echo;
            echo.pan = repeat % 2 ? 0.7f : -0.7f;
            notes.push_back(echo);
        }
    }
}

/// The stereo mix and the reverb's feed while layers are added to them.
class Desk {
public:
    explicit Desk(const Timeline& timeline)
        : m_timeline(timeline), m_mix{timeline.rate, std::vector<Samples>(2, Samples(timeline.frames))},
          m_send(timeline.frames) {}

    void Add(const Layer& layer) {
        std::vector<Note> notes = Scattered(layer.notes, layer.scatter, m_chance);
        AddEchoes(notes, layer);
        // A song plays the same few notes over and over.
        std::map<std::pair<float, float>, Recording> played;
        const bool drones = std::ranges::any_of(layer.instrument, &Voice::IsDrone);
        for (const Note& note : notes) {
            // Equal pitch and hold share one rendering, noise included; time, gain and pan are
            // applied when it is placed. The cache lives for one layer because the key does not
            // name the instrument.
            auto [entry, isNew] = played.try_emplace({note.frequency, note.hold});
            if (isNew)
                entry->second = PlayNote(layer.instrument, note.frequency, note.hold, m_timeline, ++m_seed * 104729);
            const auto start = static_cast<std::size_t>(std::max(note.time, 0.f) * static_cast<float>(m_timeline.rate));
            // In a loop the timeline is two periods long, so a note of the first round is placed
            // again in the second. A drone already fills the timeline and is placed once. A note
            // that starts after the end is dropped.
            for (std::size_t at = start; at < m_timeline.frames; at += drones ? m_timeline.frames : m_timeline.period)
                Place(entry->second, at, note, layer);
        }
    }

    // Moves the mix out, so it can be called once for a desk.
    Recording Finish(float room) {
        if (std::ranges::any_of(m_send, [](float sample) { return sample != 0; }))
            AddReverb(m_mix, m_send, room);
        // Nothing below hearing may use up the headroom.
        for (Samples& channel : m_mix.channels) {
            // The filter remembers past samples, so each channel needs a fresh one.
            Filter rumble(24, Flat, m_timeline.rate);
            for (float& sample : channel)
                sample = rumble(sample).high;
        }
        return std::move(m_mix);
    }

private:
    void Place(const Recording& played, std::size_t start, const Note& note, const Layer& layer) {
        // Maps pan to a quarter circle, which keeps the power constant: the centre gives both
        // sides 0.707, and -1 gives the left 1 and the right 0.
        const float angle = (std::clamp(note.pan + layer.pan, -1.f, 1.f) + 1) * Tau / 8;
        const float gains[]{note.gain * layer.gain * std::cos(angle), note.gain * layer.gain * std::sin(angle)};
        // `start` must lie within the timeline, or the unsigned difference would wrap around.
        const std::size_t frames = std::min(played.channels[0].size(), m_timeline.frames - start);
        for (std::size_t side = 0; side < 2; ++side)
            for (std::size_t i = 0; i < frames; ++i) {
                const float sample = played.channels[side][i] * gains[side];
                m_mix.channels[side][start + i] += sample;
                m_send[start + i] += sample * layer.reverb;
            }
    }

    Timeline m_timeline;
    Recording m_mix;
    Samples m_send;
    Engine::RandomSource m_chance{1};
    std::uint32_t m_seed = 0;
};

// The sum is not halved, because the levelling that follows sets the peak anyway.
void MixDown(Recording& recording) {
    Samples& left = recording.channels[0];
    std::ranges::transform(left, recording.channels[1], left.begin(), std::plus{});
    recording.channels.pop_back();
}

}  // namespace

Recording Render(const Sound& sound) {
    if (sound.length < 0.01f || sound.length > 600 || sound.rate < 8000 || sound.rate > 96000 || sound.room <= 0)
        throw std::invalid_argument(
            "a sound lasts 0.01 to 600 s, at 8000 to 96000 samples a second, in a room above 0");

    const auto frames = static_cast<std::size_t>(std::lround(sound.length * static_cast<float>(sound.rate)));
    Desk desk({.rate = sound.rate, .frames = sound.loop ? 2 * frames : frames, .period = frames});
    for (const Layer& layer : sound.layers)
        desk.Add(layer);

    Recording recording = desk.Finish(sound.room);
    if (!sound.stereo)
        MixDown(recording);
    // A loop is cut and not faded, since a fade would leave a dip at the joint. Levelling comes
    // after both, as either can remove the loudest sample.
    if (sound.loop)
        KeepLast(recording, frames);
    else
        Fade(recording, sound.fadeIn, sound.fadeOut);
    Normalise(recording, sound.peak);
    return recording;
}

}  // namespace Bake::Synth
