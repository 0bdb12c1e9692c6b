#include "core/save/chain/SerializationLink.h"

#include "core/save/DataClass.h"
#include "core/save/serializer/MemoryStream.h"
#include "engine/platform/Encoding.h"

namespace RozuVeviviv {

using Engine::Bytes;
using Engine::ByteView;

void SerializationLink::DeclareData(DataClass<SerializationLink>& saved) {
    saved.Extends<DataContainer>("SERIALIZATION LINK");
}

bool SerializationLink::WillBeUse(ChainPreferences preferences) const {
    return (preferences.base64 && UseInBase64Enconde()) || (preferences.compression && UseInCompression()) ||
           (preferences.cryptography && UseInCryptography());
}

Bytes SerializationLink::Serialize(ByteView inData) const {
    if (inData.empty() || inData.size() > MaxImageSize)
        throw InvalidOperationException("[SerializationLink] - Serialize: The data is empty or too large");
    return SerializeImp(inData);
}

Bytes SerializationLink::Deserialize(ByteView inData) const {
    if (inData.empty())
        throw CorruptDataException("[SerializationLink] - Deserialize: The data is empty");
    return DeserializeImp(inData);
}

void Base64SerializationLink::DeclareData(DataClass<Base64SerializationLink>& saved) {
    saved.Extends<SerializationLink>("SERIALIZATION LINK Base64");
}

Bytes Base64SerializationLink::SerializeImp(ByteView inData) const {
    MemoryStream stream;
    stream.WriteText(Engine::ToBase64(inData));
    return stream.Content();
}

Bytes Base64SerializationLink::DeserializeImp(ByteView inData) const {
    auto bytes = Engine::FromBase64(MemoryStream(inData).ReadText());
    if (!bytes)
        throw CorruptDataException("[Base64SerializationLink] - Deserialize: The text is not valid Base64");
    return std::move(*bytes);
}

void StreamBasedSerializationLink::DeclareData(DataClass<StreamBasedSerializationLink>& saved) {
    saved.Extends<SerializationLink>("SERIALIZATION LINK Stream");
}

void StreamBasedSerializationLink::CheckStreamSize(std::size_t size) {
    if (size > sizeof(std::int32_t) + MaxImageSize)
        throw CorruptDataException("[SerializationLink] - Deserialize: The data unpacks to more than can be written");
}

Bytes StreamBasedSerializationLink::SerializeImp(ByteView inData) const {
    MemoryStream plain;
    plain.WriteBlock(inData);
    return EncodeStream(plain.Content());
}

Bytes StreamBasedSerializationLink::DeserializeImp(ByteView inData) const {
    return MemoryStream(DecodeStream(inData)).ReadBlock();
}

}  // namespace RozuVeviviv
