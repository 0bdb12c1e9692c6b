/*
 * Turns a serializer family's configuration into its capabilities object, with one chain position
 * for each configured class name.
 */
#include "core/addons/SerializerBackendAddon.h"

#include "core/addons/AddonData.h"
#include "core/app/ClassRegistry.h"
#include "core/save/chain/SerializationLink.h"
#include "core/save/serializer/DataSerializerCapa.h"

namespace RozuVeviviv {

std::shared_ptr<SerializerAddonData> SerializerBackendAddon::SerializerAddonConfig() const {
    return GetAddonData<SerializerAddonData>();
}

Engine::Task SerializerBackendAddon::InitializeImpl(GameApp&) {
    OverrideCAPA = CreateOverrideCapaImpl();
    co_await Engine::NextFrame{};

    const auto& config = GetAddonConfig<SerializerBackendAddonConfig>();
    OverrideCAPA->IsMultiContextEnabled = config.IsMultiContextEnabled;
    OverrideCAPA->ChainData.clear();
    for (const std::string& className : config.ChainData) {
        // A gap is stored as null so that later links keep their positions: three names with an
        // empty second give link, null, link. A class that is no SerializationLink also gives
        // null, while an unknown name throws.
        const bool isGap = className.empty() || className == "Invalid";
        OverrideCAPA->ChainData.push_back(isGap ? nullptr : ClassRegistry::CreateByName<SerializationLink>(className));
    }
}

}  // namespace RozuVeviviv
