/*
 * Reads and writes numbers, texts and blocks at one shared position in a byte buffer. The
 * composite calls are built on Read and Write: a text is a variable-length byte count followed by
 * UTF-8, a block a fixed-size count followed by raw bytes. Each value must be read by the
 * counterpart of the call that wrote it, since nothing in the bytes tells their kind. Lengths that
 * run past the end and malformed text raise CorruptDataException.
 */
#include "core/save/serializer/MemoryStream.h"

namespace RozuVeviviv {
namespace {

/// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    for (std::size_t at = 0; at < text.size();) {
        const std::uint8_t lead = byte(at);
        std::size_t length = 1;
        std::uint8_t low = 0x80;  // the range of the second byte, which rules out what the lead byte alone cannot
        std::uint8_t high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form; after ED one above 9F
            // would encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // Likewise F0 needs at least 90 to exceed U+FFFF, and F4 at most 8F to stay within
            // U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (at + length > text.size())
            return false;
        for (std::size_t next = 1; next < length; ++next) {
            const std::uint8_t continuation = byte(at + next);
            if (next == 1 ? continuation < low || continuation > high : (continuation & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

void MemoryStream::SetPosition(std::int64_t position) {
    if (position < 0 || static_cast<std::size_t>(position) > m_bytes.size())
        throw CorruptDataException("[MemoryStream] - SetPosition: The position lies outside the stream");
    m_position = static_cast<std::size_t>(position);
}

Engine::ByteView MemoryStream::Read(std::size_t count) {
    // Checked before the position moves, so a failed read leaves the stream where it was.
    if (count > Remaining())
        throw CorruptDataException("[MemoryStream] - Read: Unable to read beyond the end of the stream");
    m_position += count;
    // This is a view into the buffer, not a copy: a later Write that grows the stream can
    // invalidate it.
    return Engine::ByteView(m_bytes).subspan(m_position - count, count);
}

void MemoryStream::Write(Engine::ByteView bytes) {
    // The buffer grows only by what does not fit; bytes already there are overwritten, so earlier
    // data can be patched after setting the position back.
    if (bytes.size() > Remaining())
        m_bytes.resize(m_position + bytes.size());
    std::ranges::copy(bytes, m_bytes.begin() + Position());
    m_position += bytes.size();
}

std::uint32_t MemoryStream::Read7BitEncoded() {
    std::uint32_t number = 0;
    // Up to five groups of seven bits, lowest first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int shift = 0; shift < 32; shift += 7) {
        const auto byte = ReadNumber<std::uint8_t>();
        number |= (byte & 0x7Fu) << shift;
        if (byte < 0x80)
            return number;
    }
    throw CorruptDataException("[MemoryStream] - Read7BitEncoded: The number is longer than five bytes");
}

void MemoryStream::Write7BitEncoded(std::size_t number) {
    for (; number >= 0x80; number >>= 7)
        WriteNumber(static_cast<std::uint8_t>(number | 0x80));
    WriteNumber(static_cast<std::uint8_t>(number));
}

std::string MemoryStream::ReadText() {
    std::string text(Engine::AsText(Read(Read7BitEncoded())));
    // The game writes only UTF-8, so anything else is damage, not a name to go on with.
    if (!IsUtf8(text))
        throw CorruptDataException("[MemoryStream] - ReadText: The text is not UTF-8");
    return text;
}

void MemoryStream::WriteText(std::string_view text) {
    Write7BitEncoded(text.size());
    Write(Engine::AsBytes(text));
}

Engine::Bytes MemoryStream::ReadBlock() {
    // Read as unsigned, a negative count is one that no stream can satisfy.
    const Engine::ByteView bytes = Read(ReadNumber<std::uint32_t>());
    return {bytes.begin(), bytes.end()};
}

void MemoryStream::WriteBlock(Engine::ByteView bytes) {
    WriteNumber(static_cast<std::int32_t>(bytes.size()));
    Write(bytes);
}

}  // namespace RozuVeviviv
