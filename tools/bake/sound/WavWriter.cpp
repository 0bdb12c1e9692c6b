#include "tools/bake/sound/WavWriter.h"

#include <array>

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

/// Follows one channel in four-bit steps whose size adapts to the signal.
struct AdpcmChannel {
    int value = 0;
    int index = 0;

    std::size_t Encode(int sample) {
        static constexpr std::array Steps{
            7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
            31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
            130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
            544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
            2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
            9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
        const int step = Steps[static_cast<std::size_t>(index)];
        const bool down = sample < value;
        const int size = std::min(7, std::abs(sample - value) * 4 / step);
        const int change = (2 * size + 1) * step / 8;
        value = std::clamp(down ? value - change : value + change, -32768, 32767);
        index = std::clamp(index + (size < 4 ? -1 : 2 * (size - 3)), 0, static_cast<int>(Steps.size()) - 1);
        return static_cast<std::size_t>(size + (down ? 8 : 0));
    }
};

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
    std::vector<AdpcmChannel> coders(recording.channels.size());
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
