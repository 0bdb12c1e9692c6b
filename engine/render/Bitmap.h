#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

using PixelSize = glm::ivec2;

/// The value is the number of bytes in a pixel.
enum class PixelFormat { R8 = 1, Rgb8 = 3, Rgba8 = 4 };

/// Pixels in memory: sRGB with straight alpha, row by row from the top, with no padding.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(PixelSize size, PixelFormat format, Color fill = Colors::Clear);

    /// How a file with no alpha is read: as RGBA, or in as few channels as it has (R8 when it is grey, else Rgb8).
    enum class Layout { Rgba, AsStored };
    /// Bits of red, green and blue that a file's colours mean: 8 each, unless its PNG "sBIT" chunk says fewer.
    using ColorDepth = glm::ivec3;
    static constexpr ColorDepth Rgb565{5, 6, 5};

    /// Reads a PNG or JPEG file. Throws when it is damaged.
    static Bitmap Decode(std::span<const std::uint8_t> file, Layout layout = Layout::Rgba);
    struct Header {
        PixelSize size;
        PixelFormat format;
    };
    /// What `Decode` will make of a file, from its header alone. Throws when that is damaged.
    static Header ReadHeader(std::span<const std::uint8_t> file, Layout layout = Layout::Rgba);
    static ColorDepth SignificantBits(std::span<const std::uint8_t> file);
    /// Says `depth` in the file when it is less than 8 bits a colour.
    std::vector<std::uint8_t> EncodePng(ColorDepth depth = ColorDepth{8}) const;

    PixelSize Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    PixelFormat Format() const { return m_format; }
    bool IsEmpty() const { return m_bytes.empty(); }

    std::span<std::uint8_t> Bytes() { return m_bytes; }
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }

    /// A channel that the format lacks reads as 1. Both throw outside the bitmap.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Copies `patch`, which must fit and have the same format, with its top left corner at (x, y).
    void Paste(int x, int y, const Bitmap& patch);
    Bitmap Converted(PixelFormat format) const;
    /// Half as wide and half as high, no side below 1: each pixel the mean of the 2 by 2 block that it covers, and
    /// an odd last row or column is left out. Successive halves make a texture's smaller levels.
    Bitmap Halved() const;

private:
    int Channels() const { return static_cast<int>(m_format); }
    std::size_t Offset(int x, int y) const;

    PixelSize m_size;
    PixelFormat m_format = PixelFormat::Rgba8;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace Engine
