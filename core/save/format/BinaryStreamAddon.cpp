/*
 * Registers the binary reader and writer types with DataSerializerFactory on initialisation and
 * takes both out again on deinitialisation, so the factory offers them only between the two.
 */
#include "core/save/format/BinaryStreamAddon.h"

#include "core/save/format/BinaryStream.h"
#include "core/save/serializer/DataSerializerFactory.h"

namespace RozuVeviviv {

Engine::Task BinaryStreamSerializerBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await SerializerBackendAddon::InitializeImpl(theApp);
    DataSerializerFactory::RegisterReader<BinaryStream::SerializerReader>();
    DataSerializerFactory::RegisterWriter<BinaryStream::SerializerWriter>();
    // Set last, so the addon does not count as initialised until both types are registered.
    SetInitialized(true);
}

void BinaryStreamSerializerBackendAddon::DeinitializedImpl() {
    DataSerializerFactory::UnRegisterReader<BinaryStream::SerializerReader>();
    DataSerializerFactory::UnRegisterWriter<BinaryStream::SerializerWriter>();
}

std::shared_ptr<DataSerializerCapa> BinaryStreamSerializerBackendAddon::CreateOverrideCapaImpl() {
    return std::make_shared<DataSerializerCapa>(true);
}

}  // namespace RozuVeviviv
