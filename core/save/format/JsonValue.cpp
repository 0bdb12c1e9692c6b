/*
 * Converts single save values to JSON text and back. Going out, ToJson visits the DataValue and
 * the Encode overload for the held type returns finished text, quoted where needed. Coming in,
 * FromJson lets the type that the DataValue already holds pick the Decode, which reports a misfit
 * as nullopt for FromJson to turn into CorruptDataException. Encode and Decode of one type belong
 * together: a change to the written form must still be readable by the other.
 */
#include "core/save/format/JsonValue.h"

#include "core/save/DataExceptions.h"
#include "engine/platform/Encoding.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>

namespace RozuVeviviv::JsonStream {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using nlohmann::json;

/// The shortest digits that give the number back, never with an exponent.
std::string PlainDigits(double number) {
    // The tiniest doubles have the longest fixed form, a little under 330 characters, so the
    // buffer always suffices and the error code can be ignored.
    std::array<char, 400> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

// Most JSON readers hold every number as a double, so a number that would not survive that is written as a string.
template <std::integral Integer>
std::string Encode(Integer number) {
    // A negative number spreads its sign on purpose: the magnitude is taken from the two's complement below.
    const auto bits = static_cast<std::uint64_t>(number);  // NOLINT(bugprone-signed-char-misuse)
    const std::uint64_t magnitude = std::cmp_less(number, 0) ? 0 - bits : bits;
    // Counts from the highest set bit to the lowest, since trailing zero bits cost a double
    // nothing. 2^60 needs 1 bit and stays a number; 2^53 + 1 needs 54 and is quoted. Zero gives
    // -64 and stays a number.
    const int significantBits = 64 - std::countl_zero(magnitude) - std::countr_zero(magnitude);
    const std::string digits = std::to_string(number);
    return significantBits <= std::numeric_limits<double>::digits ? digits : Quote(digits);
}

std::string Encode(const Decimal& number) {
    const std::string digits = number.ToString();
    double nearest = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), nearest);

    std::string_view significant = digits;
    // Only zeros behind a decimal point may go: "5.00" becomes "5." and then "5", while "100" must
    // not shrink to "1".
    if (number.Scale() > 0) {
        significant = significant.substr(0, significant.find_last_not_of('0') + 1);
        significant.remove_suffix(significant.ends_with('.') ? 1 : 0);
    }
    return PlainDigits(nearest) == significant ? digits : Quote(digits);
}

template <std::floating_point Real>
std::string Encode(Real number) {
    // JSON has no infinity or NaN; the null written here is read back as 0 by Decode.
    if (!std::isfinite(number))
        return "null";
    std::string digits = fmt::format("{}", number);
    std::ranges::replace(digits, 'e', 'E');
    return digits;
}

std::string Encode(bool flag) {
    return flag ? "true" : "false";
}

std::string Encode(char16_t character) {
    return Quote(Engine::ToUtf8({&character, 1}));
}

std::string Encode(const std::string& text) {
    return Quote(text);
}

std::string Encode(const Engine::Bytes& bytes) {
    return Quote(Engine::ToHex(bytes));
}

std::string Encode(const DateTime& time) {
    return Quote((time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time).ToString());
}

/// The text of a string, or the digits of a number.
std::string TextOf(const json& item) {
    if (item.is_string())
        return item.get<std::string>();
    if (item.is_structured())
        throw CorruptDataException("[JsonStreamDataContext] - Read: An object stands where a value belongs");
    // A parsed 5.0 or 1E+20 becomes "5" or "100000000000000000000", so that an integer target can
    // read it too.
    return item.is_number_float() ? PlainDigits(item.get<double>()) : item.dump();
}

template <class Number>
std::optional<Number> Decode(const json& item) {
    if (item.is_null() && std::floating_point<Number>)
        return Number();
    const std::string text = TextOf(item);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12.5" for an integer stops at the point and is refused, as
    // is a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <>
std::optional<bool> Decode(const json& item) {
    return item.is_boolean() ? std::optional(item.get<bool>()) : std::nullopt;
}

template <>
std::optional<char16_t> Decode(const json& item) {
    // Counts UTF-16 units, so a character that needs a surrogate pair is refused.
    const std::u16string text = Engine::ToUtf16(TextOf(item));
    return text.size() == 1 ? std::optional(text.front()) : std::nullopt;
}

template <>
std::optional<std::string> Decode(const json& item) {
    return item.is_null() ? std::string() : TextOf(item);
}

template <>
std::optional<Engine::Bytes> Decode(const json& item) {
    return Engine::FromHex(TextOf(item));
}

template <>
std::optional<Decimal> Decode(const json& item) {
    return Decimal::Parse(TextOf(item));
}

template <>
std::optional<DateTime> Decode(const json& item) {
    const auto time = DateTime::Parse(TextOf(item));
    // Encode stores local times as UTC, so they are turned back here; other kinds stay as parsed.
    return time && time->Kind() == DateTimeKind::Utc ? time->ToLocalTime() : time;
}

}  // namespace

std::string Quote(std::string_view text) {
    // The two strings run in parallel: a line feed is at index 4 here, and index 4 below is its
    // letter n.
    constexpr std::u16string_view escaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view escapeLetters = "\"\\bfnrt";

    std::string quoted = "\"";
    for (const char16_t unit : Engine::ToUtf16(text)) {
        if (const std::size_t index = escaped.find(unit); index != std::u16string_view::npos)
            quoted += {'\\', escapeLetters[index]};
        else if (unit < u' ' || unit > u'~' || unit == u'<')
            quoted += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        else
            quoted += static_cast<char>(unit);
    }
    return quoted + '"';
}

std::string ToJson(const DataValue& value) {
    return std::visit([](const auto& held) { return Encode(held); }, value);
}

void FromJson(const json& item, DataValue& value) {
    const auto convert = [&item]<class T>(T& held) {
        auto decoded = Decode<T>(item);
        if (!decoded)
            throw CorruptDataException("[JsonStreamDataContext] - Read: Cannot convert " + TextOf(item));
        // Reached only after a successful conversion, so a refused item leaves the old value in
        // place.
        held = std::move(*decoded);
    };
    std::visit(convert, value);
}

}  // namespace RozuVeviviv::JsonStream
