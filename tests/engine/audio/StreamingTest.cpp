/*
 * Checks that sound read in pieces is the same as sound read whole, first in the WAV reader and
 * then on a loopback device. Record builds a WAV file in one of three encodings together with the
 * samples a reader must return, so the expected values never come from the reader itself. Play
 * renders a clip with streaming forced on or ruled out by a threshold, and the streaming tests
 * compare the two renderings sample by sample, through loops, at other pitches and past the end.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ImaAdpcm.h"
#include "engine/math/Scalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// A WAV file of two tones and a sweep, and the samples that a faithful reader gives back from it.
struct Recording {
    std::string file;
    std::vector<std::int16_t> samples;
};

// Writes the lowest bytes first, as WAV has them. Negative samples are cast to 16 bits unsigned
// before they come here, which keeps their bit pattern.
void Put(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

int Signal(std::size_t frame, int channel) {
    // The peaks add up to at most 18000, well inside 16 bits. The second channel has twice the
    // tone's frequency, so swapped channels would not match, and the sweep keeps one stretch from
    // looking like another.
    const float t = static_cast<float>(frame);
    return RoundToInt(12000.f * std::sin(0.031f * t * (1 + channel)) + 6000.f * std::sin(t * t * 1e-6f));
}

Recording Record(Wave::Encoding encoding, int channels, std::size_t frames, int rate = 22050) {
    // Blocks of 505 frames, as the bake writes them; the last one is padded, and the "fact" chunk tells.
    constexpr std::size_t BlockFrames = 505;
    const auto width = static_cast<std::size_t>(channels);
    Recording recording;
    std::string data;
    std::size_t tag = 1, bits = 16, blockBytes = 2 * width;
    if (encoding == Wave::Encoding::Pcm8) {
        bits = 8;
        blockBytes = width;
        for (std::size_t frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < channels; ++channel) {
                // Eight-bit WAV samples are unsigned around 128, and the low byte is lost. A
                // signal of 1000 becomes 3 + 128 = 131, and is expected back as 3 * 256 = 768.
                const int byte = (Signal(frame, channel) >> 8) + 128;
                Put(data, static_cast<std::size_t>(byte), 1);
                recording.samples.push_back(static_cast<std::int16_t>((byte - 128) * 256));
            }
    } else if (encoding == Wave::Encoding::Pcm16) {
        for (std::size_t frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < channels; ++channel) {
                Put(data, static_cast<std::uint16_t>(Signal(frame, channel)), 2);
                recording.samples.push_back(static_cast<std::int16_t>(Signal(frame, channel)));
            }
    } else {
        tag = 0x11;
        bits = 4;
        // For each channel a block has a 4-byte header, which holds the first sample, and 252
        // bytes of 4-bit codes for 504 more: 505 frames in 256 bytes.
        blockBytes = 256 * width;
        // Rounds up, so 3000 frames take 6 blocks, or 3030 frames. The signal simply runs on
        // through the last 30, which are cut from the expected samples at the end.
        const std::size_t blocks = (frames + BlockFrames - 1) / BlockFrames;
        recording.samples.resize(blocks * BlockFrames * width);
        std::vector<ImaAdpcm> coders(width);
        for (std::size_t block = 0; block < blocks * BlockFrames; block += BlockFrames) {
            for (std::size_t c = 0; c < width; ++c) {
                // A block starts from an exact sample, so it can be decoded without the ones
                // before it. The step index is carried over from the previous block and stored in
                // the header.
                coders[c].value = Signal(block, int(c));
                recording.samples[block * width + c] = static_cast<std::int16_t>(coders[c].value);
                Put(data, static_cast<std::uint16_t>(coders[c].value), 2);
                Put(data, static_cast<std::size_t>(coders[c].index), 2);
            }
            // Channels take turns in words of 4 bytes, each with 8 codes, the earliest in the
            // lowest bits.
            for (std::size_t group = block + 1; group < block + BlockFrames; group += 8)
                for (std::size_t c = 0; c < width; ++c) {
                    std::size_t word = 0;
                    for (std::size_t i = 0; i < 8; ++i) {
                        word |= coders[c].Encode(Signal(group + i, int(c))) << (4 * i);
                        // The coder follows what a decoder will make of its codes.
                        recording.samples[(group + i) * width + c] = static_cast<std::int16_t>(coders[c].value);
                    }
                    Put(data, word, 4);
                }
        }
        recording.samples.resize(frames * width);
    }

    std::string format;
    Put(format, tag, 2);
    Put(format, width, 2);
    Put(format, static_cast<std::size_t>(rate), 4);
    Put(format, static_cast<std::size_t>(rate) * blockBytes, 4);
    Put(format, blockBytes, 2);
    Put(format, bits, 2);
    const auto chunk = [](std::string name, const std::string& body) {
        Put(name, body.size(), 4);
        return name + body;
    };
    std::string length;
    Put(length, frames, 4);
    recording.file = "RIFF";
    // Counts "WAVE" and three chunks, each with 8 bytes of name and length before its body.
    Put(recording.file, 4 + 8 + format.size() + 8 + length.size() + 8 + data.size(), 4);
    recording.file += "WAVE" + chunk("fmt ", format) + chunk("fact", length) + chunk("data", data);
    return recording;
}

TEST(Wave, ReadsEveryStretchAsItWasRecorded) {
    const std::size_t frames = 3000;
    for (const auto encoding : {Wave::Encoding::Pcm8, Wave::Encoding::Pcm16, Wave::Encoding::ImaAdpcm})
        for (const int channels : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "encoding " << int(encoding) << ", channels " << channels);
            const Recording recording = Record(encoding, channels, frames);
            const Wave wave = Wave::Parse(recording.file);
            ASSERT_EQ(wave.frames, frames);
            EXPECT_EQ(wave.Samples(), recording.samples);

            // Pieces that begin and end inside blocks, on their edges, and run past the end.
            for (const std::size_t piece : {1u, 7u, 504u, 505u, 506u, 1000u})
                for (const std::size_t first : {0u, 1u, 504u, 505u, 1234u, 2990u}) {
                    std::vector<std::int16_t> read(piece * std::size_t(channels), -1);
                    // The buffer is sized in samples, but Read counts in frames. From 2990, a
                    // piece of 504 gives only the 10 frames that are left.
                    const std::size_t count = wave.Read(first, read);
                    ASSERT_EQ(count, std::min(piece, frames - first)) << "piece " << piece << " from " << first;
                    const auto expected = std::span{recording.samples}.subspan(first * channels, count * channels);
                    EXPECT_TRUE(std::ranges::equal(std::span{read}.first(count * channels), expected))
                        << "piece " << piece << " from " << first;
                }
            std::vector<std::int16_t> beyond(8, -1);
            // The ADPCM file still has 30 padded frames after this point, and they must not be
            // given out.
            EXPECT_EQ(wave.Read(frames, beyond), 0u);
        }
}

/// Plays a clip on a loopback device frame by frame, as the game does, and gives what would be heard.
std::vector<Vec2> Play(const std::shared_ptr<const AudioClip>& clip, std::size_t streamedFrom, float seconds,
                       AudioDevice::Settings settings, float fromSeconds = 0.f, bool* ended = nullptr) {
    constexpr int Rate = 44100, FrameSamples = Rate / 60;
    const auto device = AudioDevice::OpenLoopback(Rate, streamedFrom);
    // Holds for the two thresholds in use: 0 streams every clip, and Never streams none.
    EXPECT_EQ(device->IsStreamed(*clip), streamedFrom == 0);
    const auto voice = device->Start(clip, fromSeconds, settings);
    std::vector<Vec2> heard;
    for (int frame = 0; frame < RoundToInt(seconds * 60.f); ++frame) {
        voice->Apply(settings);
        const auto samples = device->Render(FrameSamples);
        heard.insert(heard.end(), samples.begin(), samples.end());
    }
    if (ended)
        *ended = voice->HasEnded();
    return heard;
}

float LargestDifference(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    EXPECT_EQ(a.size(), b.size());
    float largest = 0.f;
    // Stops at the shorter one, so that a difference in length is reported above without reading
    // past an end.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max({largest, std::abs(a[i].x - b[i].x), std::abs(a[i].y - b[i].y)});
    return largest;
}

float Loudness(std::span<const Vec2> samples) {
    float sum = 0.f;
    for (const Vec2& sample : samples)
        sum += sample.x * sample.x + sample.y * sample.y;
    // Both channels are added into one sum, so equal channels give about 1.41 times the level of
    // either. An empty span gives 0 rather than a division by zero.
    return std::sqrt(sum / float(std::max<std::size_t>(samples.size(), 1)));
}

constexpr std::size_t Never = std::numeric_limits<std::size_t>::max();

TEST(Streaming, SoundsAsTheWholeClipDoesThroughItsLoopsAndFromAnyPoint) {
    // Two and a half seconds of stereo at half the device's rate, so that the device resamples across the buffers.
    const auto clip = std::make_shared<const AudioClip>(Wave::Parse(Record(Wave::Encoding::ImaAdpcm, 2, 55125).file));
    struct Case {
        float pitch;
        float from;
    };
    // The clip lasts 2.5 s. Starting at 2.4 s with pitch 1.7, it reaches its end after about 0.06
    // s and wraps several times in the 6 s; at pitch 0.6 only 3.6 s of it are played, with one
    // wrap.
    for (const auto [pitch, from] : {Case{1.f, 0.f}, Case{1.f, 1.3f}, Case{1.7f, 2.4f}, Case{0.6f, 0.f}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch << " from " << from);
        const AudioDevice::Settings settings{.gain = 1.f, .pitch = pitch, .loop = true};
        const auto whole = Play(clip, Never, 6.f, settings, from);
        const auto streamed = Play(clip, 0, 6.f, settings, from);
        // Two silent renderings would also be equal, so this makes sure that there is something to
        // compare.
        EXPECT_GT(Loudness(whole), 0.1f);
        EXPECT_LT(LargestDifference(whole, streamed), 1e-5f);
    }
}

TEST(Streaming, AClipThatDoesNotLoopEndsOnceAndThenIsSilent) {
    const auto clip = std::make_shared<const AudioClip>(Wave::Parse(Record(Wave::Encoding::Pcm16, 1, 33075).file));
    const AudioDevice::Settings settings{.gain = 1.f};
    for (const float seconds : {1.f, 2.f}) {
        bool wholeEnded = false, streamEnded = false;
        const auto whole = Play(clip, Never, seconds, settings, 0.f, &wholeEnded);
        const auto streamed = Play(clip, 0, seconds, settings, 0.f, &streamEnded);
        EXPECT_LT(LargestDifference(whole, streamed), 1e-5f);
        // The clip lasts a second and a half.
        EXPECT_EQ(streamEnded, seconds > 1.5f) << seconds << " s";
        EXPECT_EQ(streamEnded, wholeEnded) << seconds << " s";
        // Covers 1.75 to 2 s, after the clip's end. The comparison is exact, so not even a faint
        // remainder may be left. The 44100 has to match the rate in Play.
        if (streamEnded)
            EXPECT_EQ(Loudness(std::span{streamed}.last(44100 / 4)), 0.f);
    }
}

}  // namespace
}  // namespace Engine
