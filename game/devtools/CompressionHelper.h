#pragma once

#include "engine/platform/Bytes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace QOR::ZEPHON {

/// Turns bytes into text and back, for a developer to paste data where only text goes. Two forms:
///  - "ZipStream:" and the Base64 of the length (32 bits, little-endian) and the zlib stream of the data;
///  - the Base64 of the data in the LZMA-alone layout (coder properties, the length in 64 bits, the LZMA stream).
/// `technique` chooses the one that `Compress` writes; `Decompress` reads either. Damaged text is a
/// `std::runtime_error`.
class CompressionHelper {
public:
    static constexpr char ZIP_STREAM[] = "ZipStream";
    /// The LZMA coder's bytes read and written so far.
    using Progress = std::function<void(std::uint64_t inSize, std::uint64_t outSize)>;

    static inline std::string technique = ZIP_STREAM;

    CompressionHelper() = delete;

    static std::string Compress(Engine::ByteView data, const Progress& progress = {});
    static Engine::Bytes Decompress(std::string_view data, const Progress& progress = {});
};

}  // namespace QOR::ZEPHON
