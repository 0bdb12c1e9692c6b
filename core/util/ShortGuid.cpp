/*
 * Converts GUIDs to short URL-safe text and back, keeping the GUID and its text side by side.
 */
#include "core/util/ShortGuid.h"

#include "core/util/Exceptions.h"
#include "engine/platform/Encoding.h"

#include <algorithm>

namespace RozuVeviviv {

// `m_guid` is declared before `m_value`, so the text is decoded before it is moved from. Swapping
// the members would break this.
ShortGuid::ShortGuid(std::string value)
    : m_guid(value.empty() ? Engine::Guid() : Decode(value)), m_value(std::move(value)) {}

std::string ShortGuid::Encode(const Engine::Guid& guid) {
    // The 16 bytes give 24 Base64 characters, of which the last two are "==" padding. Decode puts
    // them back.
    std::string value = Engine::ToBase64(guid.bytes).substr(0, 22);
    std::ranges::replace(value, '/', '_');
    std::ranges::replace(value, '+', '-');
    return value;
}

std::string ShortGuid::Encode(std::string_view guidText) {
    const auto guid = Engine::Guid::Parse(guidText);
    if (!guid)
        throw FormatException("[ShortGuid] - Encode: The text is not a GUID");
    return Encode(*guid);
}

Engine::Guid ShortGuid::Decode(std::string_view value) {
    std::string base64 = std::string(value) + "==";
    std::ranges::replace(base64, '_', '/');
    std::ranges::replace(base64, '-', '+');

    Engine::Guid guid;
    const auto bytes = Engine::FromBase64(base64);
    // Valid Base64 of another length is refused too, so the copy fills the GUID exactly.
    if (!bytes || bytes->size() != guid.bytes.size())
        throw FormatException("[ShortGuid] - Decode: The text is not an encoded GUID");
    std::ranges::copy(*bytes, guid.bytes.begin());
    return guid;
}

}  // namespace RozuVeviviv
