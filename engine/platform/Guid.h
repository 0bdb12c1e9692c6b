#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit unique identifier; all zeros by default.
struct Guid {
    /// In stored order: the first three groups of the text are little-endian, the rest stand as written.
    std::array<std::uint8_t, 16> bytes{};

    /// A random (version 4) identifier.
    static Guid NewGuid();
    /// Reads the form of ToString, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// "c9a646d3-9c61-4cb7-bfcd-ee2522c8f633"
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Engine
