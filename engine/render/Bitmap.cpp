/*
 * Holds pictures in memory and converts them from and to files, with stb doing the compression.
 * `Decode` relies on `ReadHeader` for the format, so both give the same answer about a file. The
 * PNG chunk that tells the colour depth is read and written by hand here. Pixel access goes
 * through `Offset`, which checks the bounds, while the loops over whole pictures step through the
 * bytes themselves.
 */
#include "engine/render/Bitmap.h"

#include "engine/platform/Bytes.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

/// The most that OpenGL ES 3 drivers commonly take, and a bound on what a damaged header can make us allocate.
constexpr int LargestSide = 8192;

// Zero is allowed, and makes an empty picture. The upper bound also keeps the byte count computed
// from the sides small.
bool IsSensible(PixelSize size) {
    return size.x >= 0 && size.y >= 0 && size.x <= LargestSide && size.y <= LargestSide;
}

constexpr std::string_view PngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

Bitmap::Bitmap(PixelSize size, PixelFormat format, Color fill) : m_size(size), m_format(format) {
    if (!IsSensible(size))
        throw std::invalid_argument(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
    m_bytes.resize(std::size_t(size.x) * std::size_t(size.y) * std::size_t(Channels()));
    // `resize` has already zeroed the bytes, and an empty picture has no first pixel to set.
    if (fill == Colors::Clear || IsEmpty())
        return;
    Set(0, 0, fill);
    // Each byte copies the one a pixel before it, so the loop must run upwards: with 3 channels,
    // byte 3 takes byte 0, and byte 6 then takes byte 3.
    for (std::size_t i = Channels(); i < m_bytes.size(); ++i)
        m_bytes[i] = m_bytes[i - Channels()];
}

Bitmap::Header Bitmap::ReadHeader(std::span<const std::uint8_t> file, Layout layout) {
    Header header{.size{}, .format = PixelFormat::Rgba8};
    int channels = 0;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &header.size.x, &header.size.y, &channels) ||
        !IsSensible(header.size))
        throw std::runtime_error("the picture is damaged or too large");
    // Grey with alpha has 2 channels, for which there is no format, so it stays RGBA like a file
    // with 4.
    if (layout == Layout::AsStored && (channels == 1 || channels == 3))
        header.format = channels == 1 ? PixelFormat::R8 : PixelFormat::Rgb8;
    return header;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> file, Layout layout) {
    const Header header = ReadHeader(file, layout);
    PixelSize size;
    // The pointer frees stb's memory on the throw below as well. The format's value is the number
    // of channels that stb is asked for, whatever the file has.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y, nullptr,
                              static_cast<int>(header.format)),
        stbi_image_free};
    if (!pixels || size != header.size)
        throw std::runtime_error("the picture is damaged or too large");

    Bitmap bitmap{size, header.format};
    std::copy_n(pixels.get(), bitmap.m_bytes.size(), bitmap.m_bytes.begin());
    return bitmap;
}

Bitmap::ColorDepth Bitmap::SignificantBits(std::span<const std::uint8_t> file) {
    if (!AsText(file).starts_with(PngSignature))
        return ColorDepth{8};
    // The chunk comes before the picture's data, if at all.
    for (auto rest = file.subspan(PngSignature.size()); rest.size() >= 12;) {
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, hence the 12. The
        // loop's condition keeps `rest.size() - 12` from wrapping round.
        const std::size_t length = BigEndian(rest);
        const std::string_view type = AsText(rest.subspan(4, 4));
        // A length that runs past the end of the file stops the search, and the default of 8 bits
        // is returned.
        if (type == "IDAT" || length > rest.size() - 12)
            break;
        // The data starts at byte 8. A grey file's chunk has only 1 or 2 bytes of data, so it is
        // passed over.
        if (type == "sBIT" && length >= 3)
            return ColorDepth{rest[8], rest[9], rest[10]};
        rest = rest.subspan(12 + length);
    }
    return ColorDepth{8};
}

std::vector<std::uint8_t> Bitmap::EncodePng(ColorDepth depth) const {
    std::vector<std::uint8_t> file;
    const auto append = [](void* output, void* bytes, int count) {
        std::copy_n(static_cast<const std::uint8_t*>(bytes), count,
                    std::back_inserter(*static_cast<decltype(file)*>(output)));
    };
    if (IsEmpty() || !stbi_write_png_to_func(append, &file, Width(), Height(), Channels(), m_bytes.data(), 0))
        throw std::runtime_error("the picture cannot be written as PNG");
    // A file without the chunk already means 8 bits, and a grey one is never given a depth.
    if (depth == ColorDepth{8} || m_format == PixelFormat::R8)
        return file;

    // After the header, which is the first chunk: 8 bytes of signature, and 25 of chunk.
    std::vector<std::uint8_t> chunk;
    // The length counts the data alone: one byte for each colour, and one more for alpha, which is
    // always given as 8 bits.
    AppendBigEndian(chunk, m_format == PixelFormat::Rgba8 ? 4 : 3);
    for (const char letter : std::string_view{"sBIT"})
        chunk.push_back(static_cast<std::uint8_t>(letter));
    for (int channel = 0; channel < 3; ++channel)
        chunk.push_back(static_cast<std::uint8_t>(depth[channel]));
    if (m_format == PixelFormat::Rgba8)
        chunk.push_back(8);
    // PNG's checksum covers the type and the data but not the length, so the first 4 bytes are
    // skipped.
    AppendBigEndian(chunk, static_cast<std::uint32_t>(crc32_z(0, &chunk[4], chunk.size() - 4)));
    file.insert(file.begin() + 33, chunk.begin(), chunk.end());
    return file;
}

std::size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} by {}", x, y, Width(), Height()));
    return (std::size_t(y) * std::size_t(Width()) + std::size_t(x)) * std::size_t(Channels());
}

Color Bitmap::At(int x, int y) const {
    const std::size_t offset = Offset(x, y);
    // Channels that the format lacks keep this 1: a grey byte of 51 reads as (0.2, 1, 1, 1).
    Vec4 color{1.f};
    for (int channel = 0; channel < Channels(); ++channel)
        color[channel] = float(m_bytes[offset + channel]) / 255.f;
    return Color::FromVec4(color);
}

void Bitmap::Set(int x, int y, Color color) {
    const std::size_t offset = Offset(x, y);
    // Values outside 0..1 are clamped rather than wrapped: 0.2 is stored as 51, and 1.5 as 255.
    for (int channel = 0; channel < Channels(); ++channel)
        m_bytes[offset + channel] = std::uint8_t(RoundToInt(Clamp01(color.Rgba()[channel]) * 255.f));
}

void Bitmap::Paste(int x, int y, const Bitmap& patch) {
    // The right edge is checked here because `Offset` sees only where a row begins; without this a
    // wide patch would run on into the next row.
    if (patch.m_format != m_format || x + patch.Width() > Width())
        throw std::invalid_argument("the patch does not suit the picture");
    // A patch of no width is skipped, since `Offset` would throw for it.
    for (int row = 0; row < patch.Height() && patch.Width() > 0; ++row)
        std::copy_n(&patch.m_bytes[patch.Offset(0, row)], patch.Width() * Channels(), &m_bytes[Offset(x, y + row)]);
}

Bitmap Bitmap::Converted(PixelFormat format) const {
    // White supplies the channels that the source lacks, so RGB gains an alpha of 255. Grey is not
    // spread over the colours: 100 becomes (100, 255, 255, 255).
    Bitmap result{m_size, format, Colors::White};
    const int shared = std::min(Channels(), result.Channels());
    for (std::size_t pixel = 0; pixel < m_bytes.size() / Channels(); ++pixel)
        std::copy_n(&m_bytes[pixel * Channels()], shared, &result.m_bytes[pixel * result.Channels()]);
    return result;
}

Bitmap Bitmap::Halved() const {
    if (IsEmpty())
        return {};
    // 5 by 3 becomes 2 by 1, and 1 by 4 becomes 1 by 2.
    Bitmap result{glm::max(m_size / 2, 1), m_format};
    const int channels = Channels();
    // A side of 1 is read twice rather than halved.
    const std::size_t across = Width() > 1 ? std::size_t(channels) : 0;
    // `across` and `down` are the steps in bytes to the right and lower neighbours; 0 reads the
    // same pixel again.
    const std::size_t down = Height() > 1 ? std::size_t(Width()) * std::size_t(channels) : 0;
    std::uint8_t* out = result.m_bytes.data();
    for (int y = 0; y < result.Height(); ++y) {
        const std::uint8_t* row = &m_bytes[Offset(0, Height() > 1 ? 2 * y : y)];
        for (int x = 0; x < result.Width(); ++x, row += across + std::size_t(channels)) {
            // The sum is made in `int`, so it cannot overflow a byte, and adding 2 rounds to
            // nearest: 1, 2, 2 and 2 give 9 / 4, which is 2.
            for (int c = 0; c < channels; ++c)
                *out++ = static_cast<std::uint8_t>(
                    (row[c] + row[c + across] + row[c + down] + row[c + across + down] + 2) / 4);
        }
    }
    return result;
}

}  // namespace Engine
