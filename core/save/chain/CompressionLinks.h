#pragma once

#include "core/save/chain/SerializationLink.h"

namespace RozuVeviviv {

/// A raw Deflate stream (RFC 1951).
class DeflateSerializationLink final : public StreamBasedSerializationLink {
public:
    static void DeclareData(DataClass<DeflateSerializationLink>& saved);

private:
    bool UseInCompression() const override { return true; }
    Engine::Bytes EncodeStream(Engine::ByteView plain) const override;
    Engine::Bytes DecodeStream(Engine::ByteView encoded) const override;
};

/// A GZip member (RFC 1952). The only link with a checksum, and so the only one that notices all damage.
class GZipSerializationLink final : public StreamBasedSerializationLink {
public:
    static void DeclareData(DataClass<GZipSerializationLink>& saved);

private:
    bool UseInCompression() const override { return true; }
    Engine::Bytes EncodeStream(Engine::ByteView plain) const override;
    Engine::Bytes DecodeStream(Engine::ByteView encoded) const override;
};

/// LZ4 blocks of up to 1 MiB, each behind its flags and lengths.
class LZ4SerializationLink final : public StreamBasedSerializationLink {
public:
    static void DeclareData(DataClass<LZ4SerializationLink>& saved);

private:
    bool UseInCompression() const override { return true; }
    Engine::Bytes EncodeStream(Engine::ByteView plain) const override;
    Engine::Bytes DecodeStream(Engine::ByteView encoded) const override;
};

}  // namespace RozuVeviviv
