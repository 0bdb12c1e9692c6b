/*
 * Derives the test, set, clear and toggle of a bit from one mask function, so each of them throws
 * for a position outside 0 to 7. Separately copies a checked range out of a vector.
 */
#pragma once

#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// Single bits of a byte, counted from the least significant, and parts of arrays.
namespace RozuVeviviv::ByteExtensions {

constexpr std::uint8_t Bit(int pos) {
    if (pos < 0 || pos > 7)
        throw std::out_of_range("Index must be in the range of 0-7.");
    return static_cast<std::uint8_t>(1 << pos);
}

constexpr bool IsBitSet(std::uint8_t b, int pos) {
    return (b & Bit(pos)) != 0;
}

constexpr std::uint8_t SetBit(std::uint8_t b, int pos) {
    return b | Bit(pos);
}

constexpr std::uint8_t UnsetBit(std::uint8_t b, int pos) {
    return b & ~Bit(pos);
}

constexpr std::uint8_t ToggleBit(std::uint8_t b, int pos) {
    return b ^ Bit(pos);
}

inline std::string ToBinaryString(std::uint8_t b) {
    return std::bitset<8>(b).to_string();
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& array, std::size_t index, std::size_t length) {
    // The second test subtracts because `index + length` could wrap around and pass. With 5
    // elements, index 5 and length 0 give an empty vector, while index 4 and length 2 throw.
    if (index > array.size() || length > array.size() - index)
        throw std::out_of_range("[ByteExtensions] - SubArray: The range lies outside the array");
    const auto first = array.begin() + static_cast<std::ptrdiff_t>(index);
    return {first, first + static_cast<std::ptrdiff_t>(length)};
}

}  // namespace RozuVeviviv::ByteExtensions
