#pragma once

#include "game/progression/balance/CarTweaks.h"
#include "game/progression/balance/RewardTweaks.h"
#include "game/progression/balance/StoreTweaks.h"
#include "game/progression/balance/TweaksBackendAddon.h"
#include "game/progression/balance/ZoneTweaks.h"

namespace QOR::ZEPHON {

/// The game's balance data: prices, upgrade steps, reward tables and timers, read by the balance add-on at start-up
/// from the pack (content/balance holds the tables that the bake writes). Lookups take the first matching record
/// in stored order; a missing record gives null, 0 or -1 as each says. The one change made while playing is the car
/// order, which follows the player's first car.
class ZEPHONTweaksData : public RozuVeviviv::TweaksData {
public:
    using Cluster = Gameplay::Tweaks::Data::Rewards::Cluster;
    using GachaBox = Gameplay::Tweaks::Data::Gachas::GachaBox;
    using BoxOpeningTime = Gameplay::Tweaks::Data::Rewards::BoxOpeningTime;
    using VideoAdsSkipTimer = Gameplay::Tweaks::Data::Rewards::VideoAdsSkipTimer;
    using ZoneUnlockRequirement = Gameplay::Tweaks::Data::ZoneUnlock::ZoneUnlockRequirement;
    using CarUnlockRequirement = Gameplay::Tweaks::Data::CarUnlock::CarUnlockRequirement;
    using CarUpgradeRequirement = Gameplay::Tweaks::Data::CarUpgrade::CarUpgradeRequirement;
    using UpgradeLevel = Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel;
    using CarPaintCustomization = Gameplay::Tweaks::Data::CarCustomization::CarPaintCustomization;
    using StoreCurrencyItem = Gameplay::Tweaks::Data::Store::StoreCurrencyItem;
    using RecommendedHardCurrencyPack = Gameplay::Tweaks::Data::Store::RecommendedHardCurrencyPack;
    using RecommendedSoftCurrencyPack = Gameplay::Tweaks::Data::Store::RecommendedSoftCurrencyPack;

    std::vector<std::shared_ptr<Cluster>> RewardClusters;
    std::vector<std::shared_ptr<GachaBox>> GachaBoxes;
    std::vector<std::shared_ptr<BoxOpeningTime>> BoxOpeningTimes;
    Engine::OrderedMap<int, int> Blueprint2CarId;  ///< Blueprint `ItemType` value to `CarType` value.
    Engine::OrderedMap<int, int> CarId2CarClass;   ///< `CarType` value to `CarClassType` value.
    std::vector<CarType> CarOrder;                 ///< Of the garage lists.
    std::vector<std::shared_ptr<ZoneUnlockRequirement>> ZoneUnlockRequirements;
    std::vector<std::shared_ptr<CarUnlockRequirement>> CarUnlockRequirements;
    std::vector<std::shared_ptr<CarUpgradeRequirement>> CarUpgrades;
    std::vector<std::shared_ptr<CarPaintCustomization>> CarPaintCustomizations;
    Engine::OrderedMap<int, std::shared_ptr<StoreCurrencyItem>> HardCurrencyPacks;  ///< By `PackHardCurrencyType`.
    std::vector<std::shared_ptr<RecommendedHardCurrencyPack>> HardCurrencyRecommendedPacks;
    Engine::OrderedMap<int, std::shared_ptr<StoreCurrencyItem>> SoftCurrencyPacks;  ///< By `PackSoftCurrencyType`.
    std::vector<std::shared_ptr<RecommendedSoftCurrencyPack>> SoftCurrencyRecommendedPacks;
    /// Pending seconds to the hard-currency price of skipping them, from the longest time down.
    Engine::OrderedMap<int, std::uint32_t> Time2HardCurrencyConversions;
    std::vector<std::shared_ptr<VideoAdsSkipTimer>> VideoAdsSkipTimers;  ///< In ascending pending time.
    std::int32_t MaxDailyVideoLimit = 0;
    std::int32_t MaxDailyVideoLimitCooldownTimer = 86400;  ///< Seconds.

    /// The loaded balance data of the running game; null before it is loaded or without the add-on.
    static std::shared_ptr<ZEPHONTweaksData> Current();

    /// -1 when the car has no class.
    int GetCarClassFromCarId(CarType carId) const;
    /// `INVALID` when the blueprint belongs to no car.
    CarType GetCarIdFromBlueprint(ItemType blueprintId) const;
    /// `INVALID` when no blueprint belongs to the car.
    ItemType GetBlueprintFromCarId(CarType carId) const;
    /// The upgrade points that a stat's steps take.
    static ItemType GetBlueprintFromUpgradeType(UpgradeType type);

    std::shared_ptr<ZoneUnlockRequirement> GetZoneUnlockRequirement(ZoneType zoneId) const;
    std::shared_ptr<CarUnlockRequirement> GetCarUnlockRequirement(CarType carId) const;
    std::shared_ptr<CarUpgradeRequirement> GetCarUpgradeRequirement(CarType carId) const;
    std::shared_ptr<CarPaintCustomization> GetCarPaintCustomization(CarColorType color) const;
    std::shared_ptr<StoreCurrencyItem> GetStoreCurrencyItem4Pack(PackHardCurrencyType pack) const;
    std::shared_ptr<StoreCurrencyItem> GetStoreCurrencyItem4Pack(PackSoftCurrencyType pack) const;
    std::shared_ptr<RecommendedHardCurrencyPack> GetRecommendedHardCurrencyPack(std::uint32_t requiredAmount) const;
    std::shared_ptr<RecommendedSoftCurrencyPack> GetRecommendedSoftCurrencyPack(std::uint32_t requiredAmount) const;
    /// A day when the box or the cycle has no entry.
    std::int32_t GetTimerForBoxAndCycle(BoxFreeRoamType boxId, std::int32_t cycleIndex) const;

    // A car without an upgrade record has rank, maximum and factors of 0, and no steps.
    int GetInitialCarRank(CarType carId) const;
    int GetMaxCarRank(CarType carId) const;
    int GetMaxCarStat(CarType carId, UpgradeType upgradeType) const;
    /// The step bought when the car has `upgradeLevel` steps of the stat; null past the last.
    std::shared_ptr<UpgradeLevel> GetUpgradeRequisitesForStatAndLevel(CarType carId, UpgradeType type,
                                                                      int upgradeLevel) const;
    float GetPowerFactor(CarType carId, int level) const;
    float GetHandlingFactor(CarType carId, int level) const;
    float GetBrakeFactor(CarType carId, int level) const;

    /// Puts the car first in `CarOrder`, where the garage lists begin.
    void SetCarOrderWithInitialCar(CarType initialCar);

    /// The first entry, from the longest time down, that the pending time reaches; at least 1.
    std::uint32_t Time2HardCurrencyConversion(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                              std::int32_t pendingSeconds) override;
    /// The largest skip of the entries that the pending time reaches; a wait that is over takes the last entry's.
    std::int32_t GetVideoAdsSkipSeconds(std::int32_t pendingSeconds) override;

    static void DeclareData(RozuVeviviv::DataClass<ZEPHONTweaksData>& saved);
};

}  // namespace QOR::ZEPHON
