/*
 * Packs bytes into Base64 text and unpacks them again, in one of two layouts. The zip layout is a
 * text prefix, then a 4-byte length and a zlib stream; the other is a 13-byte LZMA header and a
 * raw LZMA stream, without a prefix. `Compress` chooses by `technique`, while `Decompress` goes by
 * the prefix alone. Both unpackers work in fixed chunks and throw on input that does not decode to
 * its proper end.
 */
#include "game/devtools/CompressionHelper.h"

#include "engine/platform/Encoding.h"

#include <fmt/format.h>
#include <lzma.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace QOR::ZEPHON {
namespace {

constexpr std::string_view ZipPrefix = "ZipStream:";
constexpr std::size_t LengthBytes = 4;
constexpr std::size_t LzmaPropertiesBytes = 5;
// 13 bytes: one for the packed coder settings, four for the dictionary size and eight for the
// unpacked length.
constexpr std::size_t LzmaHeaderBytes = LzmaPropertiesBytes + 8;
constexpr std::size_t ChunkBytes = 64 * 1024;
/// What the decoder may take, which is set by the dictionary that the header names: the strongest preset's 64 MiB
/// dictionary fits, and a header that asks for gigabytes is refused rather than believed.
constexpr std::uint64_t LzmaMemoryLimit = 128ull << 20;

[[noreturn]] void Damaged(std::string_view why) {
    throw std::runtime_error(fmt::format("The compressed text is damaged: {}", why));
}

void AppendLittleEndian(Engine::Bytes& out, std::uint64_t value, std::size_t bytes) {
    // Lowest byte first, whatever the machine's own order: 300 in four bytes is 2C 01 00 00.
    for (std::size_t i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ReadLittleEndian(Engine::ByteView bytes) {
    std::uint64_t value = 0;
    // Starts at the last byte, the most significant: 2C 01 00 00 gives 0, 0, 1 and then 1 * 256 +
    // 44 = 300.
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

std::string ZipStream(Engine::ByteView data) {
    // The length field has four bytes, so a larger size would lose its upper bits.
    if (data.size() > UINT32_MAX)
        throw std::length_error("ZipStream holds at most 4 GiB");
    Engine::Bytes buffer;
    AppendLittleEndian(buffer, data.size(), LengthBytes);
    // `compressBound` gives the worst case, so the output fits in one call; `compress2` then
    // replaces `size` with the bytes really written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    buffer.resize(LengthBytes + size);
    if (compress2(buffer.data() + LengthBytes, &size, data.data(), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("Deflate failed");
    // Only what was written: the bytes after the stream would be whatever the buffer held.
    buffer.resize(LengthBytes + size);
    return std::string{ZipPrefix} + Engine::ToBase64(buffer);
}

Engine::Bytes FromZipStream(Engine::ByteView buffer) {
    if (buffer.size() < LengthBytes)
        Damaged("it has no length");
    const std::uint64_t length = ReadLittleEndian(buffer.first(LengthBytes));
    const Engine::ByteView stream = buffer.subspan(LengthBytes);

    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK)
        throw std::runtime_error("Inflate cannot start");
    // Ends the inflater on every way out, including the exceptions thrown by `Damaged`. It is set
    // up only after `inflateInit` has succeeded.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&inflater, &inflateEnd);
    inflater.next_in = const_cast<Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());

    // The stored length is only believed once the stream bears it out: it is never allocated up front.
    Engine::Bytes result;
    std::array<std::uint8_t, ChunkBytes> chunk;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        inflater.next_out = chunk.data();
        inflater.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&inflater, Z_NO_FLUSH);
        // When the input runs out before the end of the stream, zlib reports a buffer error, which
        // lands here as well, so the loop cannot spin on a truncated stream.
        if (status != Z_OK && status != Z_STREAM_END)
            Damaged(inflater.msg ? inflater.msg : "the stream ends early");
        result.insert(result.end(), chunk.data(), inflater.next_out);
        // Checked after each chunk, so a stream that unpacks to far more than its stated length is
        // given up at most 64 KiB beyond it.
        if (result.size() > length)
            Damaged("it holds more than its length says");
    }
    if (result.size() != length)
        Damaged("it holds less than its length says");
    return result;
}

/// Runs the coder to the end, reporting each chunk. A stream that is cut short stops it with an error.
void Code(lzma_stream& coder, Engine::Bytes& out, const CompressionHelper::Progress& progress) {
    std::array<std::uint8_t, ChunkBytes> chunk;
    lzma_ret status = LZMA_OK;
    while (status != LZMA_STREAM_END) {
        coder.next_out = chunk.data();
        coder.avail_out = chunk.size();
        // The whole input is already in place, so the coder is told to finish from the first call
        // on and is called again only for more output room.
        status = lzma_code(&coder, LZMA_FINISH);
        if (status == LZMA_MEMLIMIT_ERROR)
            Damaged(fmt::format("it would need {} MiB of memory to unpack, more than the {} MiB allowed",
                                lzma_memusage(&coder) >> 20, LzmaMemoryLimit >> 20));
        if (status != LZMA_OK && status != LZMA_STREAM_END)
            Damaged(fmt::format("the LZMA coder stopped with {}", static_cast<int>(status)));
        out.insert(out.end(), chunk.data(), coder.next_out);
        // The totals are the coder's own: when packing, the 13 header bytes written beforehand are
        // not in `total_out`.
        if (progress)
            progress(coder.total_in, coder.total_out);
    }
}

std::string Lzma(Engine::ByteView data, const CompressionHelper::Progress& progress) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT))
        throw std::runtime_error("The LZMA coder has no default settings");
    // With the length in the header, the stream needs no end marker, and every reader of the layout takes it.
    options.ext_flags = 0;
    // The 64-bit length is handed over in two halves; it has to be the exact number of bytes that
    // will be fed in.
    options.ext_size_low = static_cast<std::uint32_t>(data.size());
    options.ext_size_high = static_cast<std::uint32_t>(static_cast<std::uint64_t>(data.size()) >> 32);
    const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};

    Engine::Bytes out;
    // Three settings share one byte. The usual lc 3, lp 0 and pb 2 give (2 * 5 + 0) * 9 + 3 = 93.
    out.push_back(static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
    AppendLittleEndian(out, options.dict_size, LzmaPropertiesBytes - 1);
    AppendLittleEndian(out, data.size(), LzmaHeaderBytes - LzmaPropertiesBytes);

    lzma_stream coder = LZMA_STREAM_INIT;
    // The raw encoder writes no header, which is why the one above is put together by hand. The
    // filter list ends at `LZMA_VLI_UNKNOWN`.
    if (lzma_raw_encoder(&coder, filters.data()) != LZMA_OK)
        throw std::runtime_error("The LZMA coder cannot start");
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> end(&coder, &lzma_end);
    coder.next_in = data.data();
    coder.avail_in = data.size();
    Code(coder, out, progress);
    return Engine::ToBase64(out);
}

Engine::Bytes FromLzma(Engine::ByteView data, const CompressionHelper::Progress& progress) {
    lzma_stream coder = LZMA_STREAM_INIT;
    // This decoder reads the settings, dictionary size and length from the 13-byte header itself,
    // so the data goes in whole.
    if (lzma_alone_decoder(&coder, LzmaMemoryLimit) != LZMA_OK)
        throw std::runtime_error("The LZMA decoder cannot start");
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> end(&coder, &lzma_end);
    coder.next_in = data.data();
    coder.avail_in = data.size();
    Engine::Bytes out;
    Code(coder, out, progress);
    return out;
}

}  // namespace

std::string CompressionHelper::Compress(Engine::ByteView data, const Progress& progress) {
    // Any technique other than `ZIP_STREAM` means LZMA. Progress is reported for LZMA only.
    return technique == ZIP_STREAM ? ZipStream(data) : Lzma(data, progress);
}

Engine::Bytes CompressionHelper::Decompress(std::string_view data, const Progress& progress) {
    // Base64 has no colon, so LZMA text can never be mistaken for the prefixed kind, and either is
    // read whatever `technique` is set to.
    const bool isZipStream = data.starts_with(ZipPrefix);
    const auto bytes = Engine::FromBase64(isZipStream ? data.substr(ZipPrefix.size()) : data);
    if (!bytes)
        Damaged("it is not Base64");
    return isZipStream ? FromZipStream(*bytes) : FromLzma(*bytes, progress);
}

}  // namespace QOR::ZEPHON
