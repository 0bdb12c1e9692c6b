#pragma once

#include "core/save/DataContainer.h"
#include "core/save/serializer/DataSerializerCapa.h"
#include "engine/platform/Bytes.h"

namespace RozuVeviviv {

/// One reversible transform of a chained child's bytes. A link is itself saved beside its output, so that a file
/// says how to undo what was done to it, whatever the chain is configured to be by then.
class SerializationLink : public DataContainer {
public:
    /// No image is larger: a few damaged or crafted bytes must not unpack to all of the device's memory.
    static constexpr std::size_t MaxImageSize = 16 << 20;

    static void DeclareData(DataClass<SerializationLink>& saved);

    bool WillBeUse(ChainPreferences preferences) const;

    /// Runs before the link is written and applied.
    virtual void PrepareToSave() {}
    /// Both throw for an empty, oversized or malformed input.
    Engine::Bytes Serialize(Engine::ByteView inData) const;
    Engine::Bytes Deserialize(Engine::ByteView inData) const;

protected:
    SerializationLink() = default;

    virtual bool UseInBase64Enconde() const { return false; }
    virtual bool UseInCompression() const { return false; }
    virtual bool UseInCryptography() const { return false; }

    virtual Engine::Bytes SerializeImp(Engine::ByteView inData) const = 0;
    virtual Engine::Bytes DeserializeImp(Engine::ByteView inData) const = 0;
};

/// Stores the bytes as a length-prefixed Base64 text.
class Base64SerializationLink final : public SerializationLink {
public:
    static void DeclareData(DataClass<Base64SerializationLink>& saved);

private:
    bool UseInBase64Enconde() const override { return true; }
    Engine::Bytes SerializeImp(Engine::ByteView inData) const override;
    Engine::Bytes DeserializeImp(Engine::ByteView inData) const override;
};

/// A link that transforms a stream made of the input's length followed by the input.
class StreamBasedSerializationLink : public SerializationLink {
public:
    static void DeclareData(DataClass<StreamBasedSerializationLink>& saved);

    /// For decoders to call before they grow their output to that size.
    static void CheckStreamSize(std::size_t size);

protected:
    virtual Engine::Bytes EncodeStream(Engine::ByteView plain) const = 0;
    virtual Engine::Bytes DecodeStream(Engine::ByteView encoded) const = 0;

private:
    Engine::Bytes SerializeImp(Engine::ByteView inData) const final;
    Engine::Bytes DeserializeImp(Engine::ByteView inData) const final;
};

}  // namespace RozuVeviviv
