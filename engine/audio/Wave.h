#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The samples of a WAV file, as they are stored: mono or stereo, in 8 or 16 bits or IMA ADPCM.
struct Wave {
    enum class Encoding { Pcm8, Pcm16, ImaAdpcm };

    /// Throws `std::runtime_error`, saying what is wrong, when the file is damaged or of another kind. The samples
    /// stay where they are in the file when `keeper` holds it, and are copied without one.
    static Wave Parse(std::string_view file, std::shared_ptr<const void> keeper = nullptr);

    float Seconds() const { return static_cast<float>(static_cast<double>(frames) / rate); }
    /// In 16 bits, the channels taking turns.
    std::vector<std::int16_t> Samples() const;
    /// The same samples from frame `first` on, as many whole frames as `out` holds and the sound has; returns how
    /// many frames that was. A compressed sound is read from the block that holds `first`, so this costs as much
    /// wherever it starts.
    std::size_t Read(std::size_t first, std::span<std::int16_t> out) const;
    /// Says that frames `first` to `end` have been read and will not be soon again: where they lie in a mapped file,
    /// its pages are given back.
    void LetGo(std::size_t first, std::size_t end) const;

    Encoding encoding = Encoding::Pcm16;
    int channels = 1;
    int rate = 44100;
    int blockFrames = 1;         ///< Frames that are encoded together.
    std::size_t blockBytes = 2;  ///< What they take in `data`.
    std::size_t frames = 0;
    std::string_view data;               ///< Whole blocks.
    std::shared_ptr<const void> keeper;  ///< Holds the bytes of `data`.
};

}  // namespace Engine
