#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace Engine {

/// A digest of everything that a picture is drawn from: the same digest twice means the same picture twice, so the
/// second need not be drawn. What goes in is plain data with no padding, read as its bytes.
class FrameSignature {
public:
    template <class T>
        requires std::is_standard_layout_v<T>
    void Add(const T& value) {
        AddBytes(std::as_bytes(std::span{&value, 1}));
    }
    template <class T>
        requires std::is_standard_layout_v<T>
    void AddAll(std::span<T> values) {
        Add(values.size());
        AddBytes(std::as_bytes(values));
    }
    void Add(const std::string& text) { AddAll(std::span{text}); }

    bool operator==(const FrameSignature&) const = default;

private:
    // FNV-1a, which is plenty against chance: nobody crafts a frame to collide with the last.
    void AddBytes(std::span<const std::byte> bytes) {
        for (const std::byte b : bytes)
            m_hash = (m_hash ^ std::uint64_t(b)) * 0x100000001b3ull;
    }

    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

}  // namespace Engine
