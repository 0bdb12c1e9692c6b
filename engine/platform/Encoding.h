#pragma once

#include "engine/platform/Bytes.h"

#include <optional>
#include <string>

/// Bytes as text. The decoders give nothing for text that is not in their form.
namespace Engine {

/// The standard alphabet of RFC 4648, padded, without line breaks.
std::string ToBase64(ByteView bytes);
/// White space is ignored.
std::optional<Bytes> FromBase64(std::string_view text);

/// Two upper-case digits for each byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

/// Whatever is not well formed, such as half of a surrogate pair, becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace Engine
