#include "core/save/chain/CompressionLinks.h"

#include "core/save/DataClass.h"
#include "core/save/serializer/MemoryStream.h"

#include <lz4.h>
#define ZLIB_CONST
#include <zlib.h>

namespace RozuVeviviv {
namespace {

using Engine::Bytes;
using Engine::ByteView;

// zlib takes the kind of wrapper as part of the window size.
constexpr int RawDeflate = -MAX_WBITS;
constexpr int GZipWrapper = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

using ZlibGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

z_stream StreamOver(ByteView input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

Bytes Deflate(ByteView plain, int wrapper) {
    z_stream stream = StreamOver(plain);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, wrapper, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    const ZlibGuard guard(&stream, deflateEnd);

    Bytes packed(deflateBound(&stream, plain.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw InvalidOperationException("[SerializationLink] - Serialize: The data could not be compressed");
    packed.resize(stream.total_out);
    return packed;
}

/// Reads to the stream's very end, which is where GZip checks its checksum.
Bytes Inflate(ByteView packed, int wrapper) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, wrapper) != Z_OK)
        throw std::bad_alloc();
    const ZlibGuard guard(&stream, inflateEnd);

    Bytes plain;
    std::array<std::uint8_t, 32768> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw CorruptDataException(std::string("[SerializationLink] - Deserialize: ") +
                                       (stream.msg ? stream.msg : "the compressed data ends early"));
        StreamBasedSerializationLink::CheckStreamSize(stream.total_out);
        plain.insert(plain.end(), block.begin(), block.end() - stream.avail_out);
    }
    return plain;
}

constexpr std::size_t Lz4ChunkSize = 1 << 20;
constexpr std::uint32_t Lz4Compressed = 1;
constexpr std::uint32_t Lz4HighCompression = 2;

void WriteLz4Chunk(MemoryStream& stream, ByteView plain) {
    // With one byte less room than the input, compressing succeeds only when it gains something.
    std::string packed(plain.size() - 1, '\0');
    const int packedSize = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), packed.data(),
                                                static_cast<int>(plain.size()), static_cast<int>(packed.size()));
    stream.Write7BitEncoded(packedSize > 0 ? Lz4Compressed : 0);
    stream.Write7BitEncoded(plain.size());
    if (packedSize <= 0)
        return stream.Write(plain);
    packed.resize(static_cast<std::size_t>(packedSize));
    stream.WriteText(packed);
}

void ReadLz4Chunk(MemoryStream& stream, Bytes& plain) {
    const std::uint32_t flags = stream.Read7BitEncoded();
    const std::uint32_t size = stream.Read7BitEncoded();
    const std::uint32_t packedSize = flags & Lz4Compressed ? stream.Read7BitEncoded() : size;
    if (flags > (Lz4Compressed | Lz4HighCompression) || size > Lz4ChunkSize || packedSize > size)
        throw CorruptDataException("[LZ4SerializationLink] - Deserialize: Invalid chunk header");
    const ByteView packed = stream.Read(packedSize);
    StreamBasedSerializationLink::CheckStreamSize(plain.size() + size);
    if (size == 0 || !(flags & Lz4Compressed)) {
        plain.insert(plain.end(), packed.begin(), packed.end());
        return;
    }

    plain.resize(plain.size() + size);
    char* target = reinterpret_cast<char*>(plain.data() + plain.size() - size);
    if (LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()), target, static_cast<int>(packedSize),
                            static_cast<int>(size)) != static_cast<int>(size))
        throw CorruptDataException("[LZ4SerializationLink] - Deserialize: Invalid block");
}

}  // namespace

void DeflateSerializationLink::DeclareData(DataClass<DeflateSerializationLink>& saved) {
    saved.Extends<StreamBasedSerializationLink>("SERIALIZATION LINK Deflate");
}

Bytes DeflateSerializationLink::EncodeStream(ByteView plain) const {
    return Deflate(plain, RawDeflate);
}

Bytes DeflateSerializationLink::DecodeStream(ByteView encoded) const {
    return Inflate(encoded, RawDeflate);
}

void GZipSerializationLink::DeclareData(DataClass<GZipSerializationLink>& saved) {
    saved.Extends<StreamBasedSerializationLink>("SERIALIZATION LINK GZip");
}

Bytes GZipSerializationLink::EncodeStream(ByteView plain) const {
    return Deflate(plain, GZipWrapper);
}

Bytes GZipSerializationLink::DecodeStream(ByteView encoded) const {
    return Inflate(encoded, GZipWrapper);
}

void LZ4SerializationLink::DeclareData(DataClass<LZ4SerializationLink>& saved) {
    saved.Extends<StreamBasedSerializationLink>("SERIALIZATION LINK LZ4");
}

Bytes LZ4SerializationLink::EncodeStream(ByteView plain) const {
    MemoryStream stream;
    for (std::size_t start = 0; start < plain.size(); start += Lz4ChunkSize)
        WriteLz4Chunk(stream, plain.subspan(start, std::min(Lz4ChunkSize, plain.size() - start)));
    return stream.Content();
}

Bytes LZ4SerializationLink::DecodeStream(ByteView encoded) const {
    Bytes plain;
    for (MemoryStream stream(encoded); stream.Remaining() > 0;)
        ReadLz4Chunk(stream, plain);
    return plain;
}

}  // namespace RozuVeviviv
