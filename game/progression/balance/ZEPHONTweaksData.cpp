/*
 * Answers questions about cars, blueprints, upgrades, store packs and timers from the tables that
 * the add-on has loaded. Lists of records are searched from the front by two shared helpers, and
 * maps are read by key with a fallback. Rank, stat and factor queries first fetch the car's
 * upgrade record and leave the detail to it. Prices and video skips walk their tables in order and
 * stop early, so they depend on how those tables are sorted. DeclareData ties each table to its
 * stored name.
 */
#include "game/progression/balance/ZEPHONTweaksData.h"

#include "core/app/GameApp.h"

#include <algorithm>

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

namespace {

/// The first record whose key matches, in stored order.
template <class Record, class Key>
std::shared_ptr<Record> FirstOf(const std::vector<std::shared_ptr<Record>>& records, Key Record::* key, Key wanted) {
    // Empty pointers in a list are passed over before the key is read. The member pointer lets
    // this one search serve zones, cars, colours and boxes.
    const auto found =
        std::ranges::find_if(records, [&](const auto& record) { return record && (*record).*key == wanted; });
    return found == records.end() ? nullptr : *found;
}

// The first pack whose range holds the amount wins, even if later ranges overlap it. With ranges 0
// to 100 and 100 to 500, an amount of 100 takes the second, since the upper bound is excluded; 500
// finds none and gives null.
template <class Record>
std::shared_ptr<Record> FirstRecommended(const std::vector<std::shared_ptr<Record>>& packs,
                                         std::uint32_t requiredAmount) {
    const auto found =
        std::ranges::find_if(packs, [&](const auto& pack) { return pack && pack->IsRecommended(requiredAmount); });
    return found == packs.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<ZEPHONTweaksData> ZEPHONTweaksData::Current() {
    // Null also results when the loaded data is of another class, because DataAs casts
    // dynamically. A caller that keeps the returned pointer keeps the tables alive even after the
    // add-on lets go of them.
    const auto addon = FindAddon<TweaksBackendAddon>();
    return addon ? addon->DataAs<ZEPHONTweaksData>() : nullptr;
}

int ZEPHONTweaksData::GetCarClassFromCarId(CarType carId) const {
    return CarId2CarClass.ValueOr(static_cast<int>(carId), -1);
}

CarType ZEPHONTweaksData::GetCarIdFromBlueprint(ItemType blueprintId) const {
    return static_cast<CarType>(Blueprint2CarId.ValueOr(static_cast<int>(blueprintId), 0));
}

ItemType ZEPHONTweaksData::GetBlueprintFromCarId(CarType carId) const {
    // The map is keyed by blueprint, so the reverse search walks it whole. If two blueprints name
    // the same car, the first in map order is returned.
    for (const auto& [blueprint, car] : Blueprint2CarId)
        if (car == static_cast<int>(carId))
            return static_cast<ItemType>(blueprint);
    return ItemType::INVALID;
}

ItemType ZEPHONTweaksData::GetBlueprintFromUpgradeType(UpgradeType type) {
    // The two enums run in parallel with an offset of 2: an upgrade value of 3 gives item 5.
    // Reordering either enum breaks this silently. INVALID is handled apart, or it would be
    // shifted like the rest.
    return type == UpgradeType::INVALID ? ItemType::INVALID : static_cast<ItemType>(static_cast<int>(type) + 2);
}

std::shared_ptr<ZEPHONTweaksData::ZoneUnlockRequirement>
ZEPHONTweaksData::GetZoneUnlockRequirement(ZoneType zoneId) const {
    return FirstOf(ZoneUnlockRequirements, &ZoneUnlockRequirement::ZoneId, zoneId);
}

std::shared_ptr<ZEPHONTweaksData::CarUnlockRequirement> ZEPHONTweaksData::GetCarUnlockRequirement(CarType carId) const {
    return FirstOf(CarUnlockRequirements, &CarUnlockRequirement::CarId, carId);
}

std::shared_ptr<ZEPHONTweaksData::CarUpgradeRequirement>
ZEPHONTweaksData::GetCarUpgradeRequirement(CarType carId) const {
    return FirstOf(CarUpgrades, &CarUpgradeRequirement::CarId, carId);
}

std::shared_ptr<ZEPHONTweaksData::CarPaintCustomization>
ZEPHONTweaksData::GetCarPaintCustomization(CarColorType color) const {
    return FirstOf(CarPaintCustomizations, &CarPaintCustomization::Color, color);
}

// The enum type selects the overload and so the map, which keeps a hard and a soft pack with the
// same number apart.
std::shared_ptr<ZEPHONTweaksData::StoreCurrencyItem>
ZEPHONTweaksData::GetStoreCurrencyItem4Pack(PackHardCurrencyType pack) const {
    return HardCurrencyPacks.ValueOr(static_cast<int>(pack));
}

std::shared_ptr<ZEPHONTweaksData::StoreCurrencyItem>
ZEPHONTweaksData::GetStoreCurrencyItem4Pack(PackSoftCurrencyType pack) const {
    return SoftCurrencyPacks.ValueOr(static_cast<int>(pack));
}

std::shared_ptr<ZEPHONTweaksData::RecommendedHardCurrencyPack>
ZEPHONTweaksData::GetRecommendedHardCurrencyPack(std::uint32_t requiredAmount) const {
    return FirstRecommended(HardCurrencyRecommendedPacks, requiredAmount);
}

std::shared_ptr<ZEPHONTweaksData::RecommendedSoftCurrencyPack>
ZEPHONTweaksData::GetRecommendedSoftCurrencyPack(std::uint32_t requiredAmount) const {
    return FirstRecommended(SoftCurrencyRecommendedPacks, requiredAmount);
}

std::int32_t ZEPHONTweaksData::GetTimerForBoxAndCycle(BoxFreeRoamType boxId, std::int32_t cycleIndex) const {
    const auto box = FirstOf(BoxOpeningTimes, &BoxOpeningTime::Id, boxId);
    // The default applies here only when the box has no record; a cycle without an entry is left
    // to the record itself.
    return box ? box->GetTimerForCycle(cycleIndex) : BoxOpeningTime::DefaultTimer;
}

int ZEPHONTweaksData::GetInitialCarRank(CarType carId) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    // A result of 0 may also be a stored rank, so it does not prove that the record is missing.
    return upgrades ? upgrades->InitialRank : 0;
}

int ZEPHONTweaksData::GetMaxCarRank(CarType carId) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    return upgrades ? upgrades->MaxRank : 0;
}

int ZEPHONTweaksData::GetMaxCarStat(CarType carId, UpgradeType upgradeType) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    return upgrades ? upgrades->GetMaxStat(upgradeType) : 0;
}

std::shared_ptr<ZEPHONTweaksData::UpgradeLevel>
ZEPHONTweaksData::GetUpgradeRequisitesForStatAndLevel(CarType carId, UpgradeType type, int upgradeLevel) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    // Null has two causes: the car has no upgrade record, or the record has no step at this level.
    return upgrades ? upgrades->StepAt(type, upgradeLevel) : nullptr;
}

float ZEPHONTweaksData::GetPowerFactor(CarType carId, int level) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    return upgrades ? upgrades->GetPowerFactor(level) : 0.f;
}

float ZEPHONTweaksData::GetHandlingFactor(CarType carId, int level) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    return upgrades ? upgrades->GetHandlingFactor(level) : 0.f;
}

float ZEPHONTweaksData::GetBrakeFactor(CarType carId, int level) const {
    const auto upgrades = GetCarUpgradeRequirement(carId);
    return upgrades ? upgrades->GetBrakeFactor(level) : 0.f;
}

void ZEPHONTweaksData::SetCarOrderWithInitialCar(CarType initialCar) {
    // Erasing the old place first keeps the car from being listed twice: 3, 5, 8 with car 8
    // becomes 8, 3, 5. A car not yet listed is simply added in front, and a repeated call with the
    // same car changes nothing.
    if (const auto found = std::ranges::find(CarOrder, initialCar); found != CarOrder.end())
        CarOrder.erase(found);
    CarOrder.insert(CarOrder.begin(), initialCar);
}

std::uint32_t ZEPHONTweaksData::Time2HardCurrencyConversion(std::uint32_t /*initialQuantity*/,
                                                            std::int32_t initialTotalSeconds,
                                                            std::int32_t pendingSeconds) {
    // A negative pending time counts as the whole wait, and a longer one is cut to it: with a
    // total of 3600 seconds, both -1 and 5000 become 3600. A negative total counts as 0 in the
    // second case.
    const std::int32_t clamped =
        pendingSeconds < 0 ? initialTotalSeconds : std::min(pendingSeconds, std::max(initialTotalSeconds, 0));
    // Relies on the longest time coming first. With 3600 at price 20 and 600 at price 5, 900
    // pending seconds pass over the first entry and cost 5; in ascending order the smallest entry
    // would win for long waits too.
    for (const auto& [seconds, price] : Time2HardCurrencyConversions)
        if (seconds <= clamped)
            return price == 0 ? 1 : price;
    // Reached when the table is empty or the time lies below its smallest entry.
    return 1;
}

std::int32_t ZEPHONTweaksData::GetVideoAdsSkipSeconds(std::int32_t pendingSeconds) {
    // Also protects the calls to back() below, which need at least one entry.
    if (VideoAdsSkipTimers.empty())
        return 0;
    if (pendingSeconds < 0)
        return VideoAdsSkipTimers.back() ? VideoAdsSkipTimers.back()->ViewAdWillSkipSeconds : 0;
    std::int32_t result = 0;
    for (const auto& entry : VideoAdsSkipTimers) {
        if (!entry)
            continue;
        // Ends the walk at the first entry out of reach, which is right only for ascending pending
        // times. Empty entries are skipped beforehand, as they have no time to compare.
        if (entry->PendingSeconds > pendingSeconds)
            break;
        // Keeps the largest skip, not the latest: entries at 0, 1800 and 7200 seconds that skip
        // 300, 900 and 600 give 900 for 8000 pending seconds.
        result = std::max(result, entry->ViewAdWillSkipSeconds);
    }
    return result;
}

void ZEPHONTweaksData::DeclareData(DataClass<ZEPHONTweaksData>& saved) {
    saved.Extends<TweaksData>("ZEPHON Tweaks Data", 0, 0);
    saved.Child("Reward Clusters", &ZEPHONTweaksData::RewardClusters);
    saved.Child("Gachas", &ZEPHONTweaksData::GachaBoxes);
    saved.Child("Box Opening Times", &ZEPHONTweaksData::BoxOpeningTimes);
    saved.Child("Blueprint 2 CarId", &ZEPHONTweaksData::Blueprint2CarId);
    saved.Child("CarId 2 CarClass", &ZEPHONTweaksData::CarId2CarClass);
    saved.Child("Car Order", &ZEPHONTweaksData::CarOrder);
    saved.Child("Zone Unlock Requirements", &ZEPHONTweaksData::ZoneUnlockRequirements);
    saved.Child("Car Unlock Requirements", &ZEPHONTweaksData::CarUnlockRequirements);
    saved.Child("Car Upgrades", &ZEPHONTweaksData::CarUpgrades);
    saved.Child("Car Color Customizations", &ZEPHONTweaksData::CarPaintCustomizations);
    saved.Child("Hard Currency Packs", &ZEPHONTweaksData::HardCurrencyPacks);
    saved.Child("Hard Currency Recommended Packs", &ZEPHONTweaksData::HardCurrencyRecommendedPacks);
    saved.Child("Soft Currency Packs", &ZEPHONTweaksData::SoftCurrencyPacks);
    saved.Child("Soft Currency Recommended Packs", &ZEPHONTweaksData::SoftCurrencyRecommendedPacks);
    saved.Child("Time 2 Hard Currency", &ZEPHONTweaksData::Time2HardCurrencyConversions);
    saved.Child("Video Skip Timers", &ZEPHONTweaksData::VideoAdsSkipTimers);
    saved.Value("Daily Video Limit", &ZEPHONTweaksData::MaxDailyVideoLimit);
    // The fallback of 86400 seconds is one day and equals the field's initial value in the header.
    saved.Value("Daily Video Limit Cooldown Timer", &ZEPHONTweaksData::MaxDailyVideoLimitCooldownTimer, 86400);
}

}  // namespace QOR::ZEPHON
