/*
 * Turns composite formats and number formats into text. FormatList walks the format and hands each
 * placeholder to Fill, which picks the argument and pads what FormatArgument::ToString makes of
 * it. A number goes on to FormatNumber, where it becomes Digits and its format becomes a Picture;
 * LayOut rounds the one to fit the other and assembles the text. Hexadecimal, NaN and the
 * infinities do not take that last step. A malformed format ends in Refuse, which throws.
 */
#include "engine/platform/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace Engine {
namespace {

/// Formats come from translation files too, so a width must not be able to ask for gigabytes.
constexpr int MAX_WIDTH = 999;

// Being marked as never returning, it can end a branch or a function that would otherwise owe a
// value.
[[noreturn]] void Refuse(std::string_view format) {
    throw FormatException(fmt::format("\"{}\" is not a valid format", format));
}

// The whole text must be the number: empty text, "+5", " 5" and "5x" all give nothing, as does a
// value beyond MAX_WIDTH on either side.
std::optional<int> ParseSmallNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < -MAX_WIDTH || number > MAX_WIDTH)
        return std::nullopt;
    return number;
}

/// A number as decimal digits, so that rounding sees what a person would: 2.675f is a half, and goes up.
struct Digits {
    bool isNegative = false;
    std::string digits;
    // For 1234.5 the digits are "12345" and this is 4; for 0.05 they are "5" and this is -1; for a
    // float of 100000 written as "1e+05" they are "1" and this is 6.
    int point = 0;  ///< How many of the digits stand before the decimal point; may lie outside them.

    template <std::integral T>
    static Digits Of(T number) {
        Digits result{.isNegative = std::cmp_less(number, 0), .digits = fmt::to_string(number)};
        // The sign is cut from the text instead of negating the number, since the lowest 64-bit
        // value has no positive counterpart.
        result.digits.erase(0, result.isNegative ? 1 : 0);
        result.point = static_cast<int>(result.digits.size());
        return result;
    }

    template <std::floating_point T>
    static Digits Of(T number) {
        char buffer[32];
        // Without a precision, to_chars writes the fewest digits that read back as the same value
        // of this type. A float must therefore not be widened to double first, or 2.675f would
        // show the digits of its binary error.
        const auto written = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific);
        const std::string text(buffer, written.ptr);
        const std::size_t exponent = text.find('e');
        // The exponent counts from behind the first digit, hence the 1: "2.675e+00" becomes "2675"
        // with the point at 1. Negative zero is not below 0, so it gets no sign.
        Digits result{number < 0, text.substr(0, exponent), std::stoi(text.substr(exponent + 1)) + 1};
        std::erase(result.digits, '.');
        return result;
    }

    // Places outside the stored digits read as zeros, which is what lets the point lie left or
    // right of them.
    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Only the first dropped digit decides, and the sign is held apart, so a half goes away from
    // zero. 2.675 to two decimals: "2675", point 1, keeps three digits, sees the '5' and gives
    // "268".
    void Round(int decimals) {
        const int kept = point + decimals;
        // This has to be read before the resize cuts the digit off. If `kept` is negative it reads
        // a '0', so a number far too small for the decimals becomes nothing.
        const bool roundsUp = At(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        if (!roundsUp)
            return;
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit != digits.rend()) {
            ++*digit;
        } else {
            // The carry ran out of digits: 9.99 to one decimal goes from "99" to "00" to "100",
            // with the point moved to 2, which is 10.0. It also serves when no digit was kept:
            // 0.006 to two decimals becomes "1" with the point at -1.
            digits.insert(0, 1, '1');
            ++point;
        }
    }

    std::string Range(int first, int last) const {
        std::string text;
        for (int index = first; index < last; ++index)
            text += At(index);
        return text;
    }
};

/// How a number is laid out. Every decimal format is turned into one of these.
struct Picture {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
    // Prefix and suffix are views into the format, so a Picture must not outlive it.
    std::string_view prefix;
    std::string_view suffix;
};

// Whatever stands before the first and after the last placeholder character is literal text. "#,0
// km" gives no decimals, grouping, at least one whole digit and the suffix " km"; "0.0#" gives one
// to two decimals.
Picture ParsePicture(std::string_view format) {
    const std::size_t first = format.find_first_of("0#.");
    const std::size_t last = format.find_last_of("0#");
    if (last == std::string_view::npos)
        Refuse(format);
    const std::string_view body = format.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Without a point the start is clamped to the end of the body, because substr throws beyond
    // it.
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    // Literal text between the placeholders and a second point are both refused here.
    if (whole.find_first_not_of("0#,") != std::string_view::npos ||
        decimals.find_first_not_of("0#") != std::string_view::npos)
        Refuse(format);
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .isGrouped = whole.find(',') != std::string_view::npos,
            .isPercent = format.find('%') != std::string_view::npos,
            .prefix = format.substr(0, first),
            .suffix = format.substr(last + 1)};
}

std::string LayOut(Digits number, const Picture& picture, const Culture& culture) {
    // The point moves before the rounding, so that the decimals count in the percentage: 0.125
    // with one decimal is 12.5.
    number.point += picture.isPercent ? 2 : 0;
    number.Round(picture.maxDecimals);

    std::string whole = number.Range(0, number.point);
    // Leading zeros go first and `minWhole` then puts back as many as are wanted. A picture such
    // as "#.0" therefore shows 0.5 as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max<std::ptrdiff_t>(picture.minWhole - std::ssize(whole), 0), '0');
    // Working from the right keeps the places still to come valid: "1234567" becomes "1234,567"
    // and then "1,234,567".
    if (picture.isGrouped)
        for (std::ptrdiff_t at = std::ssize(whole) - 3; at > 0; at -= 3)
            whole.insert(at, culture.GroupSeparator);

    std::string decimals = number.Range(number.point, number.point + picture.maxDecimals);
    // Trailing zeros are dropped down to `minDecimals`: 2.5 in "0.0#" has the decimals "50", which
    // become "5".
    decimals.resize(std::max<std::size_t>(decimals.find_last_not_of('0') + 1, picture.minDecimals));

    // Looked at after rounding, so that -0.004 with two decimals is "0.00" and not "-0.00".
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    return fmt::format("{}{}{}{}{}{}", number.isNegative && !isZero ? "-" : "", picture.prefix, whole,
                       decimals.empty() ? "" : culture.DecimalSeparator, decimals, picture.suffix);
}

template <class T>
std::string FormatNumber(T value, std::string_view format, const Culture& culture) {
    // These have no digits to lay out, so they must leave before Digits::Of. Their format is not
    // looked at.
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";
    }
    const Digits number = Digits::Of(value);
    // With no format, a number shows all the decimals it has: 2.675f has four digits and its point
    // at 1, so three.
    if (format.empty())
        return LayOut(number, {.maxDecimals = std::max(static_cast<int>(number.digits.size()) - number.point, 0)},
                      culture);
    if (!std::isalpha(static_cast<unsigned char>(format[0])))
        return LayOut(number, ParsePicture(format), culture);

    // A letter alone has no count, and the default of its format applies. With more text behind
    // it, that text must be a count from 0 to MAX_WIDTH.
    const std::optional<int> count = ParseSmallNumber(format.substr(1));
    if (format.size() > 1 && count.value_or(-1) < 0)
        Refuse(format);
    const int letter = std::toupper(format[0]);
    if (letter == 'N' || letter == 'F' || letter == 'P') {
        return LayOut(number,
                      {.minDecimals = count.value_or(2),
                       .maxDecimals = count.value_or(2),
                       .isGrouped = letter != 'F',
                       .isPercent = letter == 'P',
                       .suffix = letter == 'P' ? " %" : ""},
                      culture);
    }
    // A float or double with "D" or "X" falls through to the refusal below.
    if constexpr (std::integral<T>) {
        if (letter == 'D')
            return LayOut(number, {.minWhole = std::max(count.value_or(1), 1)}, culture);
        if (letter == 'X')
            return fmt::format(fmt::runtime(format[0] == 'X' ? "{:0{}X}" : "{:0{}x}"), value, count.value_or(1));
    }
    Refuse(format);
}

/// Fills the inside of one placeholder: "index[,width][:format]". Nothing when it is malformed.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const Culture& culture) {
    // The first colon splits the placeholder before a comma is looked for, so the comma in
    // "{0:#,0}" belongs to the picture and not to a width.
    const std::size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseSmallNumber(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseSmallNumber(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;

    const std::string text =
        arguments[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1), culture);
    // A negative width aligns to the left and a positive one to the right. A text longer than the
    // width is kept whole.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

// A text ignores its format, so "{0:N2}" with a text gives it unchanged.
std::string FormatArgument::ToString(std::string_view format, const Culture& culture) const {
    return std::visit(
        [&]<class T>(T value) {
            if constexpr (std::same_as<T, std::string_view>)
                return std::string(value);
            else
                return FormatNumber(value, format, culture);
        },
        m_value);
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            // A doubled brace stands for one: "{{{0}}}" with 5 gives "{5}".
            result += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            result += format[++at];
        } else {
            const std::size_t close = format.find('}', at);
            // A '}' that closes nothing and a '{' that is never closed are both refused.
            if (letter == '}' || close == std::string_view::npos)
                Refuse(format);
            const auto text = Fill(format.substr(at + 1, close - at - 1), arguments, culture);
            if (!text)
                Refuse(format);
            result += *text;
            // The loop's own step then moves past the closing brace.
            at = close;
        }
    }
    return result;
}

}  // namespace Engine
