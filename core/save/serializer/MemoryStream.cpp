#include "core/save/serializer/MemoryStream.h"

namespace RozuVeviviv {

void MemoryStream::SetPosition(std::int64_t position) {
    if (position < 0 || static_cast<std::size_t>(position) > m_bytes.size())
        throw CorruptDataException("[MemoryStream] - SetPosition: The position lies outside the stream");
    m_position = static_cast<std::size_t>(position);
}

Engine::ByteView MemoryStream::Read(std::size_t count) {
    if (count > Remaining())
        throw CorruptDataException("[MemoryStream] - Read: Unable to read beyond the end of the stream");
    m_position += count;
    return Engine::ByteView(m_bytes).subspan(m_position - count, count);
}

void MemoryStream::Write(Engine::ByteView bytes) {
    if (bytes.size() > Remaining())
        m_bytes.resize(m_position + bytes.size());
    std::ranges::copy(bytes, m_bytes.begin() + Position());
    m_position += bytes.size();
}

std::uint32_t MemoryStream::Read7BitEncoded() {
    std::uint32_t number = 0;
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
    return std::string(Engine::AsText(Read(Read7BitEncoded())));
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
