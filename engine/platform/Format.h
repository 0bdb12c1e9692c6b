#pragma once

#include "engine/platform/Culture.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// Composite formatting, the notation of the game's texts and translations: "{0} of {1:N0}", "{0,5:f2}", "{{".
///
/// Number formats are "N" (grouped), "F" (fixed), "P" (per cent), "D" (padded) and "X" (hexadecimal), each with an
/// optional count of digits, or a picture such as "00", "0.0#" or "#,0 km". Halves round away from zero.
namespace Engine {

/// A malformed format, or a placeholder without an argument.
class FormatException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value to be formatted. Texts are not copied, so an argument must not outlive the call it was made for.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : m_value(text) {}
    FormatArgument(const std::string& text) : m_value(std::string_view(text)) {}
    FormatArgument(const char* text) : m_value(std::string_view(text)) {}
    FormatArgument(float number) : m_value(number) {}
    FormatArgument(double number) : m_value(number) {}

    template <std::integral T>
    FormatArgument(T number) {
        if constexpr (std::same_as<T, bool>)
            m_value = std::string_view(number ? "True" : "False");
        else if constexpr (std::is_signed_v<T>)
            m_value = std::int64_t{number};
        else
            m_value = std::uint64_t{number};
    }

    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::string_view, std::int64_t, std::uint64_t, float, double> m_value;
};

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... arguments) {
    return FormatList(culture, format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// Formats in `Culture::Current()`, that of the language the game is shown in.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return Format(Culture::Current(), format, arguments...);
}

/// One value alone: `ToString(25000, "N0")` is "25,000" while the game is in English, and "25.000" in Spanish.
inline std::string ToString(const FormatArgument& value, std::string_view format = {},
                            const Culture& culture = Culture::Current()) {
    return value.ToString(format, culture);
}

}  // namespace Engine
