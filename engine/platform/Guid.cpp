/*
 * Makes, reads and writes 128-bit identifiers. Parse and ToString both walk the sixteen pairs of
 * hexadecimal digits in the order of the text, and TextOrder leads each pair to its stored byte.
 */
#include "engine/platform/Guid.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

/// The stored byte that each pair of digits shows.
constexpr std::array<std::size_t, 16> TextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

bool StartsGroup(std::size_t pair) {
    return pair == 4 || pair == 6 || pair == 8 || pair == 10;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    std::ranges::copy(Crypto::RandomBytes(guid.bytes.size()), guid.bytes.begin());
    // The version is the first digit of the third group, which is little-endian, so it lies in
    // byte 7 and not in byte 6.
    guid.bytes[7] = (guid.bytes[7] & 0x0F) | 0x40;  // The version.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The variant.
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // 32 digits and 4 dashes. Checking this first keeps every index and substr below within the
    // text.
    if (text.size() != 36)
        return std::nullopt;
    Guid guid;
    std::size_t at = 0;
    for (std::size_t pair = 0; pair < TextOrder.size(); ++pair, at += 2) {
        // The test itself steps over the dash.
        if (StartsGroup(pair) && text[at++] != '-')
            return std::nullopt;
        const auto byte = FromHex(text.substr(at, 2));
        if (!byte)
            return std::nullopt;
        guid.bytes[TextOrder[pair]] = byte->front();
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t pair = 0; pair < TextOrder.size(); ++pair)
        text += fmt::format("{}{:02x}", StartsGroup(pair) ? "-" : "", bytes[TextOrder[pair]]);
    return text;
}

}  // namespace Engine
