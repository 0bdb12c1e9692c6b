#pragma once

#include "core/addons/AddonData.h"
#include "engine/platform/OrderedMap.h"

namespace RozuVeviviv {

/// What is saved for the installation rather than for a user: settings, and one `AddonData` per back-end add-on.
class AppData : public DataContainer {
public:
    /// Throws when the name holds data. An entry that a file stored as absent is taken.
    void AddAddonData(const std::string& name, std::shared_ptr<AddonData> addon);

    /// Null when there is none, or it is no `T`.
    template <class T = AddonData>
    std::shared_ptr<T> GetAddonData(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(m_addons.ValueOr(std::string(name)));
    }

    static void DeclareData(DataClass<AppData>& saved);

private:
    Engine::OrderedMap<std::string, std::shared_ptr<AddonData>> m_addons;
};

/// The application data of a game that saves.
class SaveGameAppData : public AppData {
public:
    bool ShouldHasSave = false;  ///< A game has been saved at least once.

    const std::string& InstallID() const { return m_installId; }

    static void DeclareData(DataClass<SaveGameAppData>& saved);
    /// Makes the install id. An override calls this first.
    void DefaultPostInitWithPropertiesCustom() override;

private:
    std::string m_installId;
};

}  // namespace RozuVeviviv
