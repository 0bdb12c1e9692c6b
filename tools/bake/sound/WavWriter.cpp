#include "tools/bake/sound/WavWriter.h"

#include "engine/audio/ImaAdpcm.h"

namespace Bake::Synth {
namespace {

void Append(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Chunk(std::string name, const std::string& body) {
    Append(name, body.size(), 4);
    return name + body;
}

std::string Format(const Recording& recording, std::size_t tag, std::size_t bits, std::size_t blockBytes,
                   std::size_t blockFrames) {
    const auto rate = static_cast<std::size_t>(recording.rate);
    std::string format;
    Append(format, tag, 2);
    Append(format, recording.channels.size(), 2);
    Append(format, rate, 4);
    Append(format, rate * blockBytes / blockFrames, 4);
    Append(format, blockBytes, 2);
    Append(format, bits, 2);
    return format;
}

int Quantised(const Samples& channel, std::size_t frame) {
    return frame < channel.size() ? static_cast<int>(std::lrint(std::clamp(channel[frame], -1.f, 1.f) * 32767)) : 0;
}

}  // namespace

std::string EncodePcm(const Recording& recording) {
    std::string data;
    for (std::size_t frame = 0; frame < recording.channels[0].size(); ++frame)
        for (const Samples& channel : recording.channels)
            Append(data, static_cast<std::uint16_t>(Quantised(channel, frame)), 2);
    const std::string format = Format(recording, 1, 16, 2 * recording.channels.size(), 1);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::string EncodeAdpcm(const Recording& recording) {
    // A block opens with one whole sample of each channel; then the channels take turns, eight samples at a time.
    constexpr std::size_t BlockFrames = 505, ChannelBytes = 256;
    const std::size_t frames = recording.channels[0].size();
    std::vector<Engine::ImaAdpcm> coders(recording.channels.size());
    std::string data;
    for (std::size_t block = 0; block < frames; block += BlockFrames) {
        for (std::size_t c = 0; c < coders.size(); ++c) {
            coders[c].value = Quantised(recording.channels[c], block);
            Append(data, static_cast<std::uint16_t>(coders[c].value), 2);
            Append(data, static_cast<std::size_t>(coders[c].index), 2);
        }
        for (std::size_t group = block + 1; group < block + BlockFrames; group += 8)
            for (std::size_t c = 0; c < coders.size(); ++c) {
                std::size_t word = 0;
                for (std::size_t i = 0; i < 8; ++i)
                    word |= coders[c].Encode(Quantised(recording.channels[c], group + i)) << (4 * i);
                Append(data, word, 4);
            }
    }

    std::string format = Format(recording, 0x11, 4, ChannelBytes * coders.size(), BlockFrames);
    Append(format, 2, 2);
    Append(format, BlockFrames, 2);
    std::string length;
    Append(length, frames, 4);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("fact", length) + Chunk("data", data));
}

}  // namespace Bake::Synth
