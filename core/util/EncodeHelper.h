/*
 * Converts text to Base64 and back by way of its bytes, with no state between calls.
 */
#pragma once

#include "core/util/Exceptions.h"
#include "engine/platform/Encoding.h"

/// Texts as the Base64 of their UTF-8 bytes.
namespace RozuVeviviv::EncodeHelper {

inline std::string Base64Encode(std::string_view plainText) {
    return Engine::ToBase64(Engine::AsBytes(plainText));
}

inline std::string Base64Decode(std::string_view base64EncodedData) {
    const auto bytes = Engine::FromBase64(base64EncodedData);
    // Malformed input throws here, so an empty result can't be mistaken for a failed decode.
    if (!bytes)
        throw FormatException("[EncodeHelper] - Base64Decode: The text is not valid Base64");
    return std::string(Engine::AsText(*bytes));
}

}  // namespace RozuVeviviv::EncodeHelper
