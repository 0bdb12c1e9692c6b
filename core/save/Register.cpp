/*
 * Puts the save system's own data classes into the engine's type registry, from which
 * DataContainerFactory later picks them up.
 */
#include "core/save/Register.h"

#include "core/save/DataContainerCollections.h"
#include "core/save/SerializerAddons.h"
#include "core/save/chain/CipherLinks.h"
#include "core/save/chain/CompressionLinks.h"
#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

// Has to run before DataContainerFactory::RegisterAll, which goes through the registry once; a
// class added afterwards stays unknown until the next RegisterAll.
void RegisterSaveClasses(Engine::TypeRegistry& types) {
    types.Add<BinaryStreamSerializerBackendAddonConfig, BinaryStreamSerializerAddonData>();
    types.Add<JsonStreamSerializerBackendAddonConfig, JsonStreamSerializerAddonData>();
    types.Add<DualSerializerBackendAddonConfig, DualAddonData>();
    types.Add<DateTimeList, IntegerList, StringList, StringIntegerDictionary, StringStringDictionary>();
    types.Add<Base64SerializationLink, DeflateSerializationLink, GZipSerializationLink, LZ4SerializationLink>();
    types.Add<AESSerializationLink, DESSerializationLink, RC2SerializationLink, RIJNDAELSerializationLink,
              TripleDESSerializationLink>();
}

}  // namespace RozuVeviviv
