/*
 * Adds the inventory box and unlocker widgets to the engine's type registry, each as item, list
 * row and list.
 */
#include "game/progression/rewards/widgets/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/rewards/widgets/RewardListWidgets.h"

namespace RozuVeviviv {

void RegisterRewardListClasses(Engine::TypeRegistry& types) {
    types.Add<RewardProxyItem, RewardProxyListItem, RewardProxyList>();
    types.Add<RewardUnlockerProxyItem, RewardUnlockerProxyListItem, RewardUnlockerProxyList>();
}

}  // namespace RozuVeviviv
