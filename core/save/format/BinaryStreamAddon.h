/*
 * Declares the addon that plugs the binary stream serializer into the addon system, with its data
 * class and its config class. The config names the addon type through ConfigOf, and the addon
 * creates its own data object on request.
 */
#pragma once

#include "core/addons/AddonData.h"
#include "core/addons/SerializerBackendAddon.h"

namespace RozuVeviviv {

class BinaryStreamSerializerAddonData : public SerializerAddonData {
public:
    // Declares no fields, only the base class and a display name, because this class adds nothing
    // to SerializerAddonData.
    static void DeclareData(DataClass<BinaryStreamSerializerAddonData>& saved) {
        saved.Extends<SerializerAddonData>("Binary Stream Serializer Addon Data");
    }
};

/// Offers the "BinaryStream" family to the serializer factory, for as long as it is initialised.
class BinaryStreamSerializerBackendAddon : public SerializerBackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "BinaryStream";

    using SerializerBackendAddon::SerializerBackendAddon;

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<BinaryStreamSerializerAddonData>(); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;
    std::shared_ptr<DataSerializerCapa> CreateOverrideCapaImpl() override;
};

class BinaryStreamSerializerBackendAddonConfig
    : public ConfigOf<BinaryStreamSerializerBackendAddon, SerializerBackendAddonConfig> {
public:
    ENGINE_CLASS(BinaryStreamSerializerBackendAddonConfig, SerializerBackendAddonConfig)
};

}  // namespace RozuVeviviv
