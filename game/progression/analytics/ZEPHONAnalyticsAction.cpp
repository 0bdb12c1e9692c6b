/*
 * Writes the groups of parameters that several analytics events share: zone, current car,
 * challenge and box contents. The getters start from the current user or from the base's lookups
 * and give null when a link in the chain is missing. The Add helpers write into the caller's map
 * under fixed keys, so calling one twice overwrites its earlier values. Most missing data becomes
 * a placeholder value, but a car's class without balance data and tier results for another kind of
 * challenge raise an exception.
 */
#include "game/progression/analytics/ZEPHONAnalyticsAction.h"

#include "core/app/GameApp.h"
#include "engine/runtime/EnumNames.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "game/progression/rewards/ZEPHONRewardSpawner.h"
#include "game/progression/save/ZEPHONUser.h"

#include <fmt/format.h>

namespace QOR::ZEPHON::Analytics::Data {

using namespace RozuVeviviv;
using Gameplay::Challenges::ZEPHON_TimeTiersChallenge;

namespace {

std::string Text(int number) {
    return std::to_string(number);
}

// A currency that is neither hard nor soft keeps its own name as the type, while CurrencyIdOf
// gives it "-1"; the type is then what tells such currencies apart.
std::string CurrencyTypeOf(const std::string& currency) {
    if (currency == UserWallet::HARD_CURRENCY_TOKEN)
        return "hc";
    if (currency == UserWallet::SOFT_CURRENCY_TOKEN)
        return "sc";
    return currency;
}

std::string CurrencyIdOf(const std::string& currency) {
    if (currency == UserWallet::HARD_CURRENCY_TOKEN)
        return "1";
    if (currency == UserWallet::SOFT_CURRENCY_TOKEN)
        return "0";
    return "-1";
}

}  // namespace

std::shared_ptr<ZEPHONTweaksData> ZEPHONAnalyticsAction::GetZEPHONTweaksData() {
    return std::dynamic_pointer_cast<ZEPHONTweaksData>(GetTweaksData());
}

std::shared_ptr<ZEPHONRewardSpawner> ZEPHONAnalyticsAction::GetZEPHONRewardSpawner() {
    return std::dynamic_pointer_cast<ZEPHONRewardSpawner>(GetRewardSpawner());
}

std::shared_ptr<ZEPHONSlot> ZEPHONAnalyticsAction::GetCurrentSlot() {
    const auto user = CurrentUser<ZEPHONUser>();
    return user ? user->CurrentSlot() : nullptr;
}

std::shared_ptr<CarData> ZEPHONAnalyticsAction::GetCurrentCarData() {
    const auto slot = GetCurrentSlot();
    return slot ? slot->CurrentCarData() : nullptr;
}

void ZEPHONAnalyticsAction::AddZone(AnalyticsParams& params, ZoneType zone) {
    params["zone"] = Engine::EnumName(zone);
}

// Without a slot the key is still written, with the name of ZoneType::INVALID.
void ZEPHONAnalyticsAction::AddCurrenZone(AnalyticsParams& params) {
    const auto slot = GetCurrentSlot();
    AddZone(params, slot ? slot->CurrenZone : ZoneType::INVALID);
}

int ZEPHONAnalyticsAction::CarClassOf(CarType car) {
    const auto tweaks = GetZEPHONTweaksData();
    // AddCarData gets here only with a current car and isClassNeeded set, so events that leave the
    // class out do not depend on balance data for it.
    if (!tweaks)
        throw std::runtime_error("the class of a car needs the balance data");
    return tweaks->GetCarClassFromCarId(car);
}

void ZEPHONAnalyticsAction::AddCarData(AnalyticsParams& params, bool isClassNeeded) {
    const auto car = GetCurrentCarData();
    // This branch writes no "vehicle_name", and it sets the class without calling CarClassOf, so
    // it cannot throw for lack of balance data.
    if (!car) {
        params["vehicle_id"] = "0";
        if (isClassNeeded)
            params["class"] = "-1";
        for (const char* key : {"upgrade_power", "upgrade_control", "upgrade_brakes"})
            params[key] = "-1";
        return;
    }
    params["vehicle_id"] = Engine::EnumName(car->CarType);
    params["vehicle_name"] = CarInfo::GetDisplayName(car->CarType);
    if (isClassNeeded)
        params["class"] = Text(CarClassOf(car->CarType));
    // Reported levels are the stored ones plus 1: a stored 0 goes out as 1, which keeps it
    // distinct from the "-1" of a missing car.
    params["upgrade_power"] = car->SpeedUpdadeLevel + 1;
    params["upgrade_control"] = car->HandlingUpgradeLevel + 1;
    params["upgrade_brakes"] = car->BrakeUpgradeLevel + 1;
}

void ZEPHONAnalyticsAction::AddChallengeData(AnalyticsParams& params, const Challenge& challenge) {
    params["challenge_id"] = challenge.ChallengeName;
    // A challenge without a category still gets the key, with an empty string.
    params["challenge_category"] = challenge.ChallengeCategory ? challenge.ChallengeCategory->Name : "";
}

void ZEPHONAnalyticsAction::AddChallengeRewardStatus(AnalyticsParams& params, Challenge& challenge) {
    // A challenge of another kind, or one without tier data, is reported as "locked" three times
    // instead of failing. Tiers count down in value from 1 for gold: with only tier 2 claimed,
    // silver is "unlocked" and the other two are "locked".
    auto* tiers = dynamic_cast<ZEPHON_TimeTiersChallenge*>(&challenge);
    const auto data = tiers ? tiers->ZEPHONTimeTiersChallengeData() : nullptr;
    const auto status = [&data](int tier) { return data && data->IsRewardClaimedByTier(tier) ? "unlocked" : "locked"; };
    params["gold_status"] = status(1);
    params["silver_status"] = status(2);
    params["bronze_status"] = status(3);
}

void ZEPHONAnalyticsAction::AddChallengeRewardResult(AnalyticsParams& params, Challenge& challenge,
                                                     const Engine::OrderedMap<int, bool>& rewardsUnlocked) {
    // The cast is to a reference, so a challenge of another kind throws std::bad_cast here, unlike
    // in AddChallengeRewardStatus.
    const auto results = dynamic_cast<ZEPHON_TimeTiersChallenge&>(challenge).AnalyticsRewardResults(rewardsUnlocked);
    // The position in the results picks the key: 0 is participation, and 1 to 3 are the tier
    // numbers used for the status keys. There must be a key for each result, so a further tier
    // needs a further entry here.
    const char* keys[] = {"participation_result", "gold_result", "silver_result", "bronze_result"};
    for (std::size_t tier = 0; tier < results.size(); ++tier)
        params[keys[tier]] = Engine::EnumName(results[tier]);
}

void AddBoxContents(AnalyticsParams& params, const RewardItemMisteryBox& box) {
    // An entry that did not load is no reward, and the numbering goes on past it.
    auto rewards = box.Rewards | std::views::filter([](const auto& reward) { return reward != nullptr; });
    // Null entries are filtered out before counting and numbering, so both agree: three entries
    // with the second one null give a count of 2 and the positions 1 and 2, without a gap.
    params["reward_count"] = static_cast<int>(std::ranges::distance(rewards));
    int position = 0;
    for (const auto& reward : rewards) {
        ++position;
        const RewardItem& item = *reward;
        const auto key = [position](std::string_view format) {
            return Engine::Format(Engine::Culture::Invariant(), format, position);
        };
        // These values stand for a reward that no branch below recognises: it is still listed,
        // with its class name as the id.
        std::string type = "unknown", id = reward->GetClassName(), quantity = "0";
        // The two currency branches also accept derived classes, whereas the typeid branches match
        // the exact class only. A class derived from RewardItemCarBlueprint would therefore be
        // reported as "unknown".
        if (const auto* currency = dynamic_cast<const RewardItemCurrency*>(reward.get())) {
            type = CurrencyTypeOf(currency->CurrencyName());
            id = CurrencyIdOf(currency->CurrencyName());
            quantity = std::to_string(currency->Quantity);
        } else if (const auto* range = dynamic_cast<const RewardItemRangeCurrency*>(reward.get())) {
            type = CurrencyTypeOf(range->CurrencyName());
            id = CurrencyIdOf(range->CurrencyName());
            // The range is sent as an expression, not as a drawn amount: a quantity of 100 with
            // multipliers 2 and 5 gives "100 * [2:5]".
            quantity = Engine::Format(Engine::Culture::Invariant(), "{0} * [{1}:{2}]", range->Quantity,
                                      range->MinMultiplier, range->MaxMultiplier);
        } else if (typeid(item) == typeid(RewardItemCarBlueprint)) {
            const auto& blueprint = static_cast<const RewardItemCarBlueprint&>(*reward);
            params[key("car_name_{0}")] = CarInfo::GetDisplayName(blueprint.Type);
            type = "bp";
            id = Text(static_cast<int>(blueprint.Type));
            quantity = std::to_string(blueprint.Quantity);
        } else if (typeid(item) == typeid(RewardItemUpgradePoint)) {
            const auto& points = static_cast<const RewardItemUpgradePoint&>(*reward);
            type = "up";
            id = Text(static_cast<int>(points.Type));
            quantity = std::to_string(points.Quantity);
        }
        params[key("reward_id_type_{0}")] = type;
        params[key("reward_id_{0}")] = id;
        params[key("reward_quantity_{0}")] = quantity;
    }
}

}  // namespace QOR::ZEPHON::Analytics::Data
