/*
 * Adds the balance record classes to the type registry, one call per group: the add-on and its
 * data first, then cars, zones, reward boxes, gachas and the store.
 */
#include "game/progression/balance/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/balance/ZEPHONTweaksData.h"

namespace QOR::ZEPHON {

// Works only on the registry it is given and keeps no state. A new record class has to be added to
// the list of its group here.
void RegisterBalanceClasses(Engine::TypeRegistry& types) {
    using namespace Gameplay::Tweaks::Data;
    types.Add<RozuVeviviv::TweaksBackendAddonConfig, RozuVeviviv::TweaksBackendAddonProxy,
              RozuVeviviv::TweaksBackendAddonData, RozuVeviviv::TweaksData, ZEPHONTweaksData>();
    // The namespace prefix is needed, since `Requirement` also exists under `CarUpgrade` and
    // `ZoneUnlock` as separate classes.
    types.Add<CarUnlock::CarUnlockRequirement, CarUnlock::Requirement>();
    types.Add<CarUpgrade::CarUpgradeRequirement, CarUpgrade::UpgradeLevel, CarUpgrade::Requirement,
              CarUpgrade::RequirementList, CarUpgrade::UpgradeLevelList, CarUpgrade::UpgradeLevelDictionary>();
    types.Add<CarCustomization::CarPaintCustomization>();
    types.Add<ZoneUnlock::ZoneUnlockRequirement, ZoneUnlock::Requirement, ZoneUnlock::OwnSpecificCarRequirement,
              ZoneUnlock::TotalOwnedCarCountRequirement, ZoneUnlock::TotalOwnedLightWeightCarCountRequirement,
              ZoneUnlock::TotalOwnedClassicCarCountRequirement, ZoneUnlock::TotalOwnedSportCarCountRequirement,
              ZoneUnlock::TotalOwnedElectricCarCountRequirement, ZoneUnlock::TotalOwnedHyperCarCountRequirement,
              ZoneUnlock::TotalOwnedOffRoadCarCountRequirement>();
    types.Add<Rewards::Cluster, Rewards::Group, Rewards::FreeRoamBox, Rewards::FreeRoamTierReward, Rewards::RewardItem,
              Rewards::BoxOpeningTime, Rewards::CycleData, Rewards::VideoAdsSkipTimer>();
    // This `RewardItem` is not the one under `Rewards`: it also stores a time and has its own
    // stored type name.
    types.Add<Gachas::GachaBox, Gachas::GachaTierReward, Gachas::RewardItem>();
    types.Add<Store::StoreCurrencyItem, Store::StoreHardCurrencyItem, Store::StoreSoftCurrencyItem,
              Store::RecommendedHardCurrencyPack, Store::RecommendedSoftCurrencyPack>();
}

}  // namespace QOR::ZEPHON
