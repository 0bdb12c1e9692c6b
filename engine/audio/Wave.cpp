/*
 * Parses WAV files and turns their stored samples into 16-bit ones on demand. `Parse` checks the
 * header and keeps a view of the encoded blocks, together with an owner for those bytes. `Read`
 * then decodes any range of frames without changing the `Wave`, and `Samples` is a `Read` of
 * everything. The checks in `Parse` matter later: block arithmetic in `Read` and `LetGo` divides
 * by `blockFrames` and trusts that `data` holds whole blocks.
 */
#include "engine/audio/Wave.h"

#include "engine/audio/ImaAdpcm.h"
#include "engine/platform/MappedFile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

void Require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

// Reads a little-endian number of up to four bytes, whatever the alignment or the machine's own
// byte order. Throws when it would run past the end.
std::uint32_t Number(std::string_view bytes, std::size_t offset, std::size_t size) {
    Require(offset + size <= bytes.size(), "the sound is cut short");
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return value;
}

std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= 8) {
        const std::size_t size = Number(chunks, 4, 4);
        Require(size <= chunks.size() - 8, "the sound is cut short");
        if (chunks.starts_with(name))
            return chunks.substr(8, size);
        // Chunks are padded to an even length that their size leaves out: one of 5 bytes takes 8 +
        // 5 + 1 = 14. The minimum allows for a last chunk without its padding.
        chunks.remove_prefix(std::min(8 + size + size % 2, chunks.size()));
    }
    return std::nullopt;
}

/// A block opens with one whole sample of each channel; then the channels take turns, eight samples at a time.
/// Fills `out`, the channels taking turns, from the block's frame `skip` on.
void DecodeAdpcmBlock(std::string_view block, std::size_t channels, std::size_t skip, std::span<std::int16_t> out) {
    const std::size_t end = skip + out.size() / channels;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const std::uint32_t header = Number(block, 4 * channel, 4);
        ImaAdpcm decoder{static_cast<std::int16_t>(header), static_cast<int>(header >> 16 & 0xff)};
        if (skip == 0)
            out[channel] = static_cast<std::int16_t>(header);
        // Each code changes the decoder's state, so the frames before `skip` must be decoded too,
        // though they are not stored. Frame 0 came from the header.
        for (std::size_t frame = 1; frame < end;) {
            // Counts in four-byte words, past one header word for each channel. In stereo, frame 9
            // of channel 1 is in word (1 + 8 / 8) * 2 + 1 = 5, at byte 20.
            const std::uint32_t bits = Number(block, 4 * ((1 + (frame - 1) / 8) * channels + channel), 4);
            for (int shift = 0; shift < 32; shift += 4, ++frame) {
                const std::int16_t sample = decoder.Decode(bits >> shift & 0xf);
                // Codes come in eights, so the last word may run past `end`.
                if (frame >= skip && frame < end)
                    out[(frame - skip) * channels + channel] = sample;
            }
        }
    }
}

}  // namespace

Wave Wave::Parse(std::string_view file, std::shared_ptr<const void> keeper) {
    constexpr std::uint32_t PcmTag = 1, ImaAdpcmTag = 0x11;
    Require(file.size() >= 12 && file.starts_with("RIFF") && file.substr(8, 4) == "WAVE", "not a WAV file");
    const std::string_view chunks = file.substr(12);
    const auto format = FindChunk(chunks, "fmt ");
    const auto data = FindChunk(chunks, "data");
    Require(format && data, "the sound has no format or no samples");

    const std::uint32_t tag = Number(*format, 0, 2), channels = Number(*format, 2, 2), rate = Number(*format, 4, 4);
    const std::uint32_t blockBytes = Number(*format, 12, 2), bits = Number(*format, 14, 2);
    Require(channels == 1 || channels == 2, "a sound must be mono or stereo");
    Require(rate >= 1000 && rate <= 192000, "the sound's sample rate is out of range");

    Wave wave;
    wave.channels = static_cast<int>(channels);
    wave.rate = static_cast<int>(rate);
    if (tag == ImaAdpcmTag && bits == 4) {
        // Leaves room for codes after the headers and gives every channel whole words, which
        // `DecodeAdpcmBlock` reads.
        Require(blockBytes > 4 * channels && blockBytes % (4 * channels) == 0, "the sound's block size is wrong");
        wave.encoding = Encoding::ImaAdpcm;
        // Two codes to a byte, plus the header's sample: 256 bytes of mono hold (256 - 4) * 2 + 1
        // = 505 frames.
        wave.blockFrames = static_cast<int>((blockBytes / channels - 4) * 2 + 1);
    } else {
        Require(tag == PcmTag && (bits == 8 || bits == 16), "a sound must be 8-bit, 16-bit or IMA ADPCM");
        Require(blockBytes == channels * bits / 8, "the sound's block size is wrong");
        wave.encoding = bits == 8 ? Encoding::Pcm8 : Encoding::Pcm16;
    }

    // An incomplete block at the end is dropped.
    const std::size_t blocks = data->size() / blockBytes;
    wave.frames = blocks * static_cast<std::size_t>(wave.blockFrames);
    // The last block of a compressed sound is padded; this chunk gives the true length.
    if (const auto length = wave.blockFrames > 1 ? FindChunk(chunks, "fact") : std::nullopt)
        wave.frames = std::min<std::size_t>(wave.frames, Number(*length, 0, 4));
    Require(wave.frames > 0, "the sound is empty");
    wave.blockBytes = blockBytes;
    wave.data = data->substr(0, blocks * blockBytes);
    if (!keeper) {
        auto copy = std::make_shared<const std::string>(wave.data);
        // The view must point into the copy, since without a keeper nothing promises that the
        // caller's bytes will last.
        wave.data = *copy;
        keeper = std::move(copy);
    }
    wave.keeper = std::move(keeper);
    return wave;
}

std::vector<std::int16_t> Wave::Samples() const {
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    Read(0, samples);
    return samples;
}

std::size_t Wave::Read(std::size_t first, std::span<std::int16_t> out) const {
    const auto width = static_cast<std::size_t>(channels);
    // Limiting `first` keeps the unsigned subtraction from wrapping; a start past the end reads 0
    // frames.
    const std::size_t count = std::min(out.size() / width, frames - std::min(first, frames));
    out = out.first(count * width);
    if (encoding == Encoding::Pcm8) {
        // Stored 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>((static_cast<unsigned char>(data[first * width + i]) - 128) * 256);
    } else if (encoding == Encoding::Pcm16) {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>(Number(data, 2 * (first * width + i), 2));
    } else {
        const auto perBlock = static_cast<std::size_t>(blockFrames);
        // One block each time round. With 505 frames to a block, 20 frames from frame 500 are read
        // as 5 and then 15.
        for (std::size_t done = 0; done < count;) {
            const std::size_t frame = first + done, block = frame / perBlock, skip = frame % perBlock;
            const std::size_t taken = std::min(perBlock - skip, count - done);
            DecodeAdpcmBlock(data.substr(block * blockBytes, blockBytes), width, skip,
                             out.subspan(done * width, taken * width));
            done += taken;
        }
    }
    return count;
}

void Wave::LetGo(std::size_t first, std::size_t end) const {
    // Rounds down to the start of a block, so the block that holds `end` is kept for the next
    // read. Of frames 0 to 600, at 505 to a block, only the first block is let go.
    const auto at = [this](std::size_t frame) {
        return std::min(frame / static_cast<std::size_t>(blockFrames) * blockBytes, data.size());
    };
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    if (at(end) > at(first))
        MappedFile::LetGo({bytes + at(first), at(end) - at(first)});
}

}  // namespace Engine
