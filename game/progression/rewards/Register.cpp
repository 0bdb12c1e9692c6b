/*
 * Hands the reward classes to the engine's type registry in one call: the framework's boxes,
 * unlockers, add-on classes and spawn points, then the game's own kinds of them.
 */
#include "game/progression/rewards/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "game/progression/rewards/ZEPHONRewardSpawner.h"

namespace QOR::ZEPHON {

void RegisterRewardClasses(Engine::TypeRegistry& types) {
    using namespace RozuVeviviv;
    types.Add<RewardItem, RewardItemFixQuantity, RewardItemRangeQuantity, RewardItemCurrency, RewardItemHardCurrency,
              RewardItemSoftCurrency, RewardItemRangeCurrency, RewardItemRangeHardCurrency, RewardItemRangeSoftCurrency,
              RewardItemMisteryBox>();
    // Pending2ClaimReward is nested in the user data but is listed by itself, next to the class
    // that encloses it.
    types.Add<RewardUnlocker, GachaUnlocker, RewardAddonUserData, RewardAddonUserData::Pending2ClaimReward>();
    types.Add<RewardBackendAddonConfig, RewardBackendAddonData, RewardBackendAddonProxy>();
    types.Add<SpawnPoint, SpawnPointGroup, RewardSpawnPoint>();
    types.Add<RewardItemCarBlueprint, RewardItemUpgradePoint, ZEPHONRewardSpawner, ZEPHONRewardSpawnPoint>();
}

}  // namespace QOR::ZEPHON
