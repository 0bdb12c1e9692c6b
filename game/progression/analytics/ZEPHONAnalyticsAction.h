#pragma once

#include "game/progression/GameEnums.h"
#include "services/analytics/AnalyticsAction.h"

/// The base of the game's analytics events. Every helper reads the game as it stands when the event is sent.
namespace RozuVeviviv {
class Challenge;
class RewardItemMisteryBox;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {
class CarData;
class ZEPHONRewardSpawner;
class ZEPHONSlot;
class ZEPHONTweaksData;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::Analytics::Data {

using RozuVeviviv::AnalyticsParams;

class ZEPHONAnalyticsAction : public RozuVeviviv::AnalyticsAction {
public:
    /// Null when absent, or of another class.
    static std::shared_ptr<ZEPHONTweaksData> GetZEPHONTweaksData();
    static std::shared_ptr<ZEPHONRewardSpawner> GetZEPHONRewardSpawner();
    /// Null without a current user or slot.
    static std::shared_ptr<ZEPHONSlot> GetCurrentSlot();
    static std::shared_ptr<CarData> GetCurrentCarData();

    static void AddZone(AnalyticsParams& params, ZoneType zone);
    static void AddCurrenZone(AnalyticsParams& params);
    /// Without a current car the values say so: "0" for the car and "-1" for its class and levels.
    static void AddCarData(AnalyticsParams& params, bool isClassNeeded);
    static void AddChallengeData(AnalyticsParams& params, const RozuVeviviv::Challenge& challenge);
    /// "unlocked" for each of gold, silver and bronze that has been paid before.
    static void AddChallengeRewardStatus(AnalyticsParams& params, RozuVeviviv::Challenge& challenge);
    static void AddChallengeRewardResult(AnalyticsParams& params, RozuVeviviv::Challenge& challenge,
                                         const Engine::OrderedMap<int, bool>& rewardsUnlocked);

    /// The class of a car as the balance data tells it, -1 when unknown: an error without balance data.
    static int CarClassOf(CarType car);
};

/// Every item of a box, numbered from 1: "reward_count", then "reward_id_type_N", "reward_id_N" and
/// "reward_quantity_N", with "car_name_N" before them for a car's blueprints.
void AddBoxContents(AnalyticsParams& params, const RozuVeviviv::RewardItemMisteryBox& box);

}  // namespace QOR::ZEPHON::Analytics::Data
