/*
 * Reads a document of sounds and motors, renders them and writes WAV files through the job. Keys
 * are taken out of a copy of the node as they are read, and what remains is then either rejected
 * or read as something else, so the order of the takes matters. Complaints from the synthesiser
 * are turned into failures of the node that caused them. Motors give one file for each clip,
 * sounds one file for each entry.
 */
#include "tools/bake/sound/SoundGenerator.h"

#include "tools/bake/pipeline/Job.h"
#include "tools/bake/sound/Motor.h"
#include "tools/bake/sound/Sound.h"
#include "tools/bake/sound/WavWriter.h"

#include <fmt/format.h>

namespace Bake {

using Engine::Node;
using Engine::Read;

namespace Synth {

/// A number, or `[from, to, seconds]`.
void Decode(const Node& node, Sweep& sweep) {
    // A single number becomes a sweep from that value to itself, which stays constant and keeps
    // the default time. The check below therefore covers both forms.
    if (node.IsScalar()) {
        sweep = {node.As<float>(), node.As<float>()};
    } else {
        const auto [from, to, time] = node.As<std::array<float, 3>>();
        sweep = {from, to, time};
    }
    if (sweep.from <= 0 || sweep.to <= 0 || sweep.time <= 0)
        node.Fail("must be above 0");
}

/// `[rate, depth]`.
void Decode(const Node& node, Wobble& wobble) {
    const auto [rate, depth] = node.As<std::array<float, 2>>();
    wobble = {rate, depth};
}

}  // namespace Synth

namespace {

using namespace Synth;

/// Removes a key from the map and gives its value, or nothing. Whatever is left over in the end is a mistake.
Node Take(Node& map, std::string_view key) {
    const Node* found = map.Find(key);
    // The node is copied out before the removal, because `found` may point at the very entry that
    // goes.
    Node value = found ? *found : Node{};
    map.Remove(key);
    return value;
}

// A missing key leaves `value` as it was, so callers set their defaults beforehand.
template <class T>
void Take(Node& map, std::string_view key, T& value) {
    if (const Node taken = Take(map, key); !taken.IsNull())
        value = Read(taken, value);
}

/// Gives the synthesiser's complaints the file and line of `where`.
template <class Work>
auto Blaming(const Node& where, Work work) {
    // Catches std::invalid_argument alone; other exceptions pass through unchanged.
    try {
        return work();
    } catch (const std::invalid_argument& error) {
        where.Fail(error.what());
    }
}

std::vector<Note> TakeSongPart(Node& layer, const Song& song) {
    std::map<std::string, std::string> patterns;
    int division = 16;
    Take(layer, "patterns", patterns);
    Take(layer, "division", division);
    return song.Arrange(patterns, Take(layer, "plays").Text(), division);
}

// Plays the pattern once from each start time in "at", which may be a list, a number or absent for
// 0. Without "notes" it is a single hit.
std::vector<Note> TakeNotes(Node& layer) {
    std::string pattern = "x", chord;
    std::optional<float> hold;
    Passage passage;
    Take(layer, "notes", pattern);
    Take(layer, "chord", chord);
    Take(layer, "hold", hold);
    Take(layer, "step", passage.step);
    passage.chords = {ReadChord(chord)};

    std::vector<Note> notes;
    const Node at = Take(layer, "at");
    for (const float start :
         at.IsList() ? at.As<std::vector<float>>() : std::vector{at.IsNull() ? 0.f : at.As<float>()}) {
        passage.start = start;
        // A given "hold" replaces the length of every note, even of those that "-" has lengthened
        // in the pattern.
        for (const Note& note : ReadPattern(pattern, passage))
            notes.emplace_back(note).hold = hold.value_or(note.hold);
    }
    return notes;
}

// Takes the node by value, so the caller's stays whole. The keys of the layer itself must all be
// taken before the rest is read as a voice, or they would be read as part of it.
Layer ReadLayer(Node node, const Node& instruments, const Song& song) {
    Layer layer;
    layer.notes = node.Has("plays") ? TakeSongPart(node, song) : TakeNotes(node);
    Take(node, "scatter", layer.scatter);
    Take(node, "gain", layer.gain);
    Take(node, "pan", layer.pan);
    Take(node, "reverb", layer.reverb);
    Take(node, "echo", layer.echo);
    Take(node, "echoTime", layer.echoTime);

    // Without an instrument, the rest of the layer is its one voice.
    const Node play = Take(node, "play");
    if (play.IsNull()) {
        layer.instrument = {Read<Voice>(node)};
        return layer;
    }
    // With "play" given, voice settings beside it would have no effect, so leftover keys are
    // refused.
    node.AllowOnly({});
    // A list is an instrument written in place; anything else is the name of a shared one.
    const Node* voices = play.IsList() ? &play : instruments.Find(play.Text());
    if (!voices)
        play.Fail(fmt::format("there is no instrument '{}'", play.Text()));
    layer.instrument = Read<Instrument>(*voices);
    return layer;
}

Sound ReadSound(Node node, const Node& instruments) {
    Sound sound;
    Take(node, "length", sound.length);
    Take(node, "rate", sound.rate);
    Take(node, "stereo", sound.stereo);
    Take(node, "loop", sound.loop);
    Take(node, "peak", sound.peak);
    Take(node, "room", sound.room);
    Take(node, "fadeIn", sound.fadeIn);
    Take(node, "fadeOut", sound.fadeOut);

    Song song;
    Take(node, "tempo", song.tempo);
    Take(node, "swing", song.swing);
    Take(node, "sections", song.sections);
    Take(node, "form", song.form);

    // Runs after every other key has been taken. A new setting of a sound needs its take above
    // this line, or it is refused as unknown.
    node.AllowOnly({"layers"});
    for (const Node& layer : node.At("layers").Items())
        sound.layers.push_back(Blaming(layer, [&] { return ReadLayer(layer, instruments, song); }));
    return sound;
}

void WriteWav(Job& job, const std::string& path, const std::string& bytes) {
    job.Write(path + ".wav", {bytes.begin(), bytes.end()});
}

void WriteSound(Job& job, const std::string& path, Node node, const Node& instruments) {
    bool compress = false;
    // Must go before ReadSound, which would refuse the key.
    Take(node, "compress", compress);
    const Sound sound = ReadSound(node, instruments);
    if (compress && sound.loop)
        node.Fail("a compressed sound ends in padding, and cannot loop");
    const Recording recording = Blaming(node, [&] { return Render(sound); });
    WriteWav(job, path, compress ? EncodeAdpcm(recording) : EncodePcm(recording));
}

}  // namespace

void GenerateSound(Job& job) {
    Node document = job.Parameters();
    // These keys come off first, so that they are not merged into each sound below and refused
    // there as unknown.
    const Node instruments = Take(document, "instruments");
    const Node motors = Take(document, "motors");
    const Node sounds = Take(document, "sounds");
    std::vector clips{MotorClip::on, MotorClip::off, MotorClip::idle, MotorClip::start};
    Take(document, "motorClips", clips);

    // Files are named after the document, the motor's key and the clip, and are written as plain
    // PCM.
    for (const Node& motor : motors.Entries())
        for (const MotorClip clip : clips)
            WriteWav(job, fmt::format("{}/{}/{}", job.Path(), motor.Key(), Engine::EnumName(clip)),
                     EncodePcm(Blaming(motor, [&] { return Render(Read<Motor>(motor), clip); })));

    // What is left of the document is what its sounds have in common or, without any, the one sound that it is.
    for (const Node& entry : sounds.Entries()) {
        // Starts from a fresh copy for each entry, so that the settings of one sound do not leak
        // into the next. The origin is set to the entry so that failures point at it and not at
        // the shared part.
        Node sound = document;
        sound.Merge(entry);
        sound.SetOrigin(entry.GetOrigin());
        WriteSound(job, job.Path() + '/' + entry.Key(), sound, instruments);
    }
    // A document with motors but no sounds stops here, since what is left of it is not a sound.
    if (sounds.IsNull() && motors.IsNull())
        WriteSound(job, job.Path(), document, instruments);
}

}  // namespace Bake
