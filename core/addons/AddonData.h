#pragma once

#include "core/save/DataClass.h"
#include "engine/platform/DateTime.h"

namespace RozuVeviviv {

/// What one add-on keeps for the whole installation. Saved in the application data under the add-on's name.
class AddonData : public DataContainer {
public:
    static void DeclareData(DataClass<AddonData>& saved) { saved.Extends<DataContainer>("Addon Data", 0, 0); }
};

/// What one add-on keeps for each user. The class `<Name>AddonUserData` is saved with the user under `<Name>`.
class AddonUserData : public DataContainer {
public:
    /// Takes over this part's share of a save of an older kind.
    virtual bool DeserializeLegacy() { return true; }

    static void DeclareData(DataClass<AddonUserData>& saved) { saved.Extends<DataContainer>("ADDONUSER", 0, 0); }

protected:
    AddonUserData() = default;
};

/// Who last saved through a serializer family, and when.
class SerializerAddonData : public AddonData {
public:
    std::string InstallId;
    Engine::DateTime LastUpdated;

    static void DeclareData(DataClass<SerializerAddonData>& saved) {
        saved.Extends<AddonData>("Serializer Addon Data", 0, 0);
        saved.Value("Install ID", &SerializerAddonData::InstallId, "");
        saved.Value("Last Updated", &SerializerAddonData::LastUpdated);
    }

    void DefaultPostInitWithPropertiesCustom() override {
        if (InstallId.empty())
            LastUpdated = Engine::DateTime::MinValue();
    }
};

}  // namespace RozuVeviviv
