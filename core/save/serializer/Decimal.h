#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace RozuVeviviv {

/// A decimal number as it is stored: a 96-bit integer divided by a power of ten. It has no arithmetic, and two
/// forms of one number (1.5 and 1.50) are different values.
struct Decimal {
    static constexpr unsigned MaxScale = 28;

    std::uint32_t low = 0;
    std::uint32_t middle = 0;
    std::uint32_t high = 0;
    std::uint32_t flags = 0;  ///< The power of ten in bits 16 to 23, the sign in bit 31.

    /// Reads "-12.50"; nothing for any other form, or a number that does not fit.
    static std::optional<Decimal> Parse(std::string_view text);
    std::string ToString() const;

    unsigned Scale() const { return flags >> 16 & 0xFF; }
    bool IsNegative() const { return flags >> 31 != 0; }

    bool operator==(const Decimal&) const = default;
};

}  // namespace RozuVeviviv
