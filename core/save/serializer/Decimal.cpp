/*
 * Converts between decimal text and a 96-bit integer with a scale, without rounding, so trailing
 * zeros survive a round trip.
 */
#include "core/save/serializer/Decimal.h"

#include <fmt/format.h>

namespace RozuVeviviv {

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    std::string digits(text.substr(negative ? 1 : 0));
    std::uint32_t scale = 0;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // For "12.50" the point sat at 2 and four digits are left, so the scale is 2 and the
        // integer 1250.
        scale = static_cast<std::uint32_t>(digits.size() - point);
    }
    if (digits.empty() || scale > MaxScale)
        return std::nullopt;

    __uint128_t integer = 0;
    for (const char digit : digits) {
        integer = integer * 10 + static_cast<unsigned>(digit - '0');
        // A second point is caught here as a non-digit. Stopping at 96 bits also keeps the next
        // multiplication by ten within 128.
        if (digit < '0' || digit > '9' || integer >> 96 != 0)
            return std::nullopt;
    }
    return Decimal{static_cast<std::uint32_t>(integer), static_cast<std::uint32_t>(integer >> 32),
                   static_cast<std::uint32_t>(integer >> 64), scale << 16 | (negative ? 1u << 31 : 0u)};
}

std::string Decimal::ToString() const {
    const __uint128_t integer = __uint128_t{high} << 64 | __uint128_t{middle} << 32 | low;
    // Padding to scale + 1 digits leaves one before the point: 5 at scale 2 becomes "005", then
    // "0.05".
    std::string text = fmt::format("{:0{}}", integer, Scale() + 1);
    if (Scale() > 0)
        text.insert(text.size() - Scale(), ".");
    return IsNegative() ? "-" + text : text;
}

}  // namespace RozuVeviviv
