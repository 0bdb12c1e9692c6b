#pragma once

#include "core/addons/AddonData.h"
#include "core/addons/SerializerBackendAddon.h"
#include "core/save/format/BinaryStream.h"
#include "core/save/format/JsonStream.h"
#include "core/save/mirror/Dual.h"
#include "core/save/serializer/DataSerializerFactory.h"

namespace RozuVeviviv {

/// The add-on of one serializer family, which it offers to the factory for as long as it is initialised.
template <class Reader, class Writer, class Data>
class FamilyAddon : public SerializerBackendAddon {
public:
    using SerializerBackendAddon::SerializerBackendAddon;

    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<Data>(); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override {
        co_await SerializerBackendAddon::InitializeImpl(theApp);
        DataSerializerFactory::RegisterReader<Reader>(this);
        DataSerializerFactory::RegisterWriter<Writer>(this);
        SetInitialized(true);
    }

    void DeinitializedImpl() override {
        DataSerializerFactory::UnRegisterReader<Reader>();
        DataSerializerFactory::UnRegisterWriter<Writer>();
    }

    std::shared_ptr<DataSerializerCapa> CreateOverrideCapaImpl() override { return Writer().CAPA; }
};

class BinaryStreamSerializerAddonData final : public SerializerAddonData {
public:
    static void DeclareData(DataClass<BinaryStreamSerializerAddonData>& saved) {
        saved.Extends<SerializerAddonData>("Binary Stream Serializer Addon Data");
    }
};

class BinaryStreamSerializerBackendAddon final
    : public FamilyAddon<BinaryStream::SerializerReader, BinaryStream::SerializerWriter,
                         BinaryStreamSerializerAddonData> {
public:
    static constexpr char ADDON_TOKEN[] = "BinaryStream";
    using FamilyAddon::FamilyAddon;

    std::string AddonName() const override { return ADDON_TOKEN; }
};

class BinaryStreamSerializerBackendAddonConfig final
    : public ConfigOf<BinaryStreamSerializerBackendAddon, SerializerBackendAddonConfig> {
public:
    ENGINE_CLASS(BinaryStreamSerializerBackendAddonConfig, SerializerBackendAddonConfig)
};

class JsonStreamSerializerAddonData final : public SerializerAddonData {
public:
    static void DeclareData(DataClass<JsonStreamSerializerAddonData>& saved) {
        saved.Extends<SerializerAddonData>("JSon Serializer Addon Data");
    }
};

class JsonStreamSerializerBackendAddon final
    : public FamilyAddon<JsonStream::SerializerReader, JsonStream::SerializerWriter, JsonStreamSerializerAddonData> {
public:
    static constexpr char ADDON_TOKEN[] = "JsonStream";
    using FamilyAddon::FamilyAddon;

    std::string AddonName() const override { return ADDON_TOKEN; }
};

class JsonStreamSerializerBackendAddonConfig final
    : public ConfigOf<JsonStreamSerializerBackendAddon, SerializerBackendAddonConfig> {
public:
    ENGINE_CLASS(JsonStreamSerializerBackendAddonConfig, SerializerBackendAddonConfig)
};

/// Holds the installation and the time of the last mirrored save.
class DualAddonData final : public SerializerAddonData {
public:
    static void DeclareData(DataClass<DualAddonData>& saved) { saved.Extends<SerializerAddonData>("Dual Addon Data"); }
};

class DualSerializerBackendAddon final
    : public FamilyAddon<Dual::SerializerReader, Dual::SerializerWriter, DualAddonData> {
public:
    static constexpr char ADDON_TOKEN[] = "Dual";
    using FamilyAddon::FamilyAddon;

    std::string AddonName() const override { return ADDON_TOKEN; }
    const std::string& SerializerAName() const;
    const std::string& SerializerBName() const;

private:
    std::shared_ptr<DataSerializerCapa> CreateOverrideCapaImpl() override;
};

class DualSerializerBackendAddonConfig final
    : public ConfigOf<DualSerializerBackendAddon, SerializerBackendAddonConfig> {
public:
    /// The families of the two sources; an empty name leaves that source out.
    std::string SerializerA;
    std::string SerializerB;

    /// After the add-ons of its sources.
    int Ring() const override { return 1; }

    ENGINE_CLASS(DualSerializerBackendAddonConfig, SerializerBackendAddonConfig, SerializerA, SerializerB)
};

}  // namespace RozuVeviviv
