/*
 * Turns bytes into Base64 or hex and back, and converts between UTF-8 and UTF-16. The Base64
 * decoder checks length and padding itself before and after calling OpenSSL, while both UTF
 * directions share one template that replaces malformed input instead of failing.
 */
#include "engine/platform/Encoding.h"

#include <boost/locale/utf.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Engine {
namespace {

template <class To, class From>
std::basic_string<To> Transcode(std::basic_string_view<From> text) {
    namespace utf = boost::locale::utf;
    std::basic_string<To> result;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        utf::code_point point = utf::utf_traits<From>::decode(next, text.end());
        if (point == utf::illegal || point == utf::incomplete) {
            point = 0xFFFD;
            // A failed decode may already have swallowed good text, so only one unit is given up.
            // The bytes E2 41 become U+FFFD followed by "A"; without the step back the "A" would
            // be lost.
            next = start + 1;
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(result));
    }
    return result;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    // Each started group of three bytes takes four characters: 4 bytes need 8. OpenSSL also writes
    // a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere, drops a trailing "-" and counts the padding as data.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '='))
        return std::nullopt;
    Bytes bytes(digits.size() / 4 * 3);
    // The result is -1 for a character outside the alphabet and too small when characters were
    // dropped; both differ from the expected size.
    const int decoded = EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    if (decoded != static_cast<int>(bytes.size()))
        return std::nullopt;
    // "Zg==" decodes to 3 bytes, of which 2 stand for padding, leaving 1.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Both characters must be consumed: "1g" stops after one, and a sign or space is not taken
        // at all. Either letter case is accepted.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

std::u16string ToUtf16(std::string_view utf8) {
    return Transcode<char16_t>(utf8);
}

std::string ToUtf8(std::u16string_view utf16) {
    return Transcode<char>(utf16);
}

}  // namespace Engine
