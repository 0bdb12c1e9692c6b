#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace Engine {

/// Follows one channel of sound in four-bit codes: a sign, and a multiple of a step whose size adapts to the signal.
struct ImaAdpcm {
    static constexpr std::array Steps{
        7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
        31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
        130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
        544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
        2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
        9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

    int value = 0;
    int index = 0;  ///< Into `Steps`.

    std::int16_t Decode(unsigned code) {
        const auto size = static_cast<int>(code & 7);
        const int change = (2 * size + 1) * Step() / 8;
        value = std::clamp(code & 8 ? value - change : value + change, -32768, 32767);
        index = std::clamp(index + (size < 4 ? -1 : 2 * (size - 3)), 0, static_cast<int>(Steps.size()) - 1);
        return static_cast<std::int16_t>(value);
    }

    unsigned Encode(int sample) {
        const auto code =
            static_cast<unsigned>(std::min(7, std::abs(sample - value) * 4 / Step()) + (sample < value ? 8 : 0));
        Decode(code);
        return code;
    }

private:
    // A file may hold any index.
    int Step() const { return Steps[std::min(static_cast<std::size_t>(index), Steps.size() - 1)]; }
};

}  // namespace Engine
