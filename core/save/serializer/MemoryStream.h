#pragma once

#include "core/save/DataExceptions.h"
#include "engine/platform/Bytes.h"

#include <algorithm>
#include <array>
#include <bit>

namespace RozuVeviviv {

/// Bytes in memory with a position, and the little-endian primitives that all binary forms here are made of.
/// Reading or seeking past the end throws CorruptDataException, so a length from a file can be used as it stands.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Engine::Bytes bytes) : m_bytes(std::move(bytes)) {}
    explicit MemoryStream(Engine::ByteView bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    const Engine::Bytes& Content() const { return m_bytes; }
    std::size_t Length() const { return m_bytes.size(); }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    std::int64_t Position() const { return static_cast<std::int64_t>(m_position); }
    void SetPosition(std::int64_t position);

    /// The view lasts until the next write.
    Engine::ByteView Read(std::size_t count);
    void Write(Engine::ByteView bytes);

    template <class Number>
    Number ReadNumber() {
        std::array<std::uint8_t, sizeof(Number)> bytes;
        std::ranges::copy(Read(bytes.size()), bytes.begin());
        return std::bit_cast<Number>(bytes);
    }

    template <class Number>
    void WriteNumber(Number number) {
        Write(std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(number));
    }

    /// Seven bits to the byte, the lowest first; the top bit says that another byte follows.
    std::uint32_t Read7BitEncoded();
    void Write7BitEncoded(std::size_t number);

    /// The 7-bit-encoded number of bytes, then the bytes. Reading throws `CorruptDataException` for bytes that are no
    /// UTF-8.
    std::string ReadText();
    void WriteText(std::string_view text);

    /// The number of bytes as a signed 32-bit integer, then the bytes.
    Engine::Bytes ReadBlock();
    void WriteBlock(Engine::ByteView bytes);

private:
    static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

    Engine::Bytes m_bytes;
    std::size_t m_position = 0;
};

}  // namespace RozuVeviviv
