/*
 * Declares what the application data saves, and fills in what may be absent from it: add-on data
 * and the install id.
 */
#include "core/app/AppData.h"

#include "engine/platform/Guid.h"

namespace RozuVeviviv {

void AppData::DeclareData(DataClass<AppData>& saved) {
    saved.Extends<DataContainer>("App Data", 0, 0);
    saved.Child("addons", &AppData::m_addons);
}

void AppData::AddAddonData(const std::string& name, std::shared_ptr<AddonData> addon) {
    // Find points into the map, so an entry stored as null is filled in its place; for one with
    // data, Add is left to throw.
    if (std::shared_ptr<AddonData>* absent = m_addons.Find(name); absent && !*absent)
        *absent = std::move(addon);
    else
        m_addons.Add(name, std::move(addon));
}

void SaveGameAppData::DeclareData(DataClass<SaveGameAppData>& saved) {
    saved.Extends<AppData>("Save Game App Data", 0, 0);
    saved.Value("hasSave", &SaveGameAppData::ShouldHasSave);
    saved.Value("InstallId", &SaveGameAppData::m_installId);
}

void SaveGameAppData::DefaultPostInitWithPropertiesCustom() {
    if (m_installId.empty())
        m_installId = Engine::Guid::NewGuid().ToString();
}

}  // namespace RozuVeviviv
