/*
 * Sends the game's analytics events and compares what the analytics file received with the exact
 * name and parameters expected. Expected blocks that recur, such as the car, the box contents, the
 * zone and the challenge, are built once and merged per event. One test sends all events by hand;
 * the others look at events that the game sends itself, at missing data, at a restart and at a
 * spawner of another type. The fixture holds a whole game, because the events take car, zone and
 * time from its current state.
 */
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/physics/Collider.h"
#include "game/driving/zones/TriggerEnterEvent.h"
#include "game/progression/analytics/AnalyticsHooks.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/balance/CarTweaks.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "game/progression/rewards/SpawnPoints.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "tests/game/progression/ProgressionGame.h"

#include <gmock/gmock.h>

namespace AnalyticsEventsTest {

using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::Analytics;
using namespace QOR::ZEPHON::Analytics::Data;
using namespace QOR::ZEPHON::Gameplay::Challenges;
using namespace RozuVeviviv;
using namespace Testing;
using nlohmann::json;

/// Soft 100; 3 blueprints of the second car; Hard 5 times 1 to 3; 2 handling points; and a box in the box.
std::shared_ptr<RewardItemMisteryBox> MixedBox() {
    auto box = MakeData<RewardItemMisteryBox>();
    // Comes back as box_id in the events about this box.
    box->AnalyticsId = 7;
    auto soft = MakeData<RewardItemSoftCurrency>();
    soft->Quantity = 100;
    auto blueprints = MakeData<RewardItemCarBlueprint>();
    blueprints->Type = CarType::SC02_SUPERLIGHT;
    blueprints->Quantity = 3;
    auto hard = MakeData<RewardItemRangeHardCurrency>();
    hard->Quantity = 5;
    hard->MinMultiplier = 1;
    hard->MaxMultiplier = 3;
    auto points = MakeData<RewardItemUpgradePoint>();
    points->Type = UpgradeType::HANDLING;
    points->Quantity = 2;
    // The order matters, as the events number the rewards by it. The inner box stands for a kind
    // of reward that the events have no short code for.
    box->Rewards = {soft, blueprints, hard, points, MakeData<RewardItemMisteryBox>()};
    return box;
}

// What an event says of the box above, with keys numbered from 1. A reward adds its type, id and
// quantity, and the blueprint also names its car. The range is written out as "5 * [1:3]" and not
// multiplied. The inner box is reported as "unknown" under the name of its type, with a quantity
// of "0".
const json BoxContents = json::parse(R"({
    "reward_count": 5,
    "reward_id_type_1": "sc", "reward_id_1": "0", "reward_quantity_1": "100",
    "car_name_2": "STR_SC02_SUPERLIGHT", "reward_id_type_2": "bp", "reward_id_2": "102", "reward_quantity_2": "3",
    "reward_id_type_3": "hc", "reward_id_3": "1", "reward_quantity_3": "5 * [1:3]",
    "reward_id_type_4": "up", "reward_id_4": "2", "reward_quantity_4": "2",
    "reward_id_type_5": "unknown", "reward_id_5": "RewardItemMisteryBox", "reward_quantity_5": "0"})");

/// The car block of the starter car, with its class or without.
json StarterCar(bool withClass) {
    // Power, control and brakes are at level 1, as in a new game. The class goes with the
    // challenge events; the free roam, zone, pick-up and game start events send the car without
    // it.
    json car = {{"vehicle_id", "SC01_MAXI5"}, {"vehicle_name", "STR_SC01_MAXI5"}};
    if (withClass)
        car["class"] = "0";
    car.update({{"upgrade_power", 1}, {"upgrade_control", 1}, {"upgrade_brakes", 1}});
    return car;
}

// Joins flat objects into one; where two parts share a key, the later part wins. The accumulator
// begins as an object, so an empty list gives {} and not null.
json Merged(std::initializer_list<json> parts) {
    json merged = json::object();
    for (const json& part : parts)
        merged.update(part);
    return merged;
}

class AnalyticsEvents : public testing::Test {
protected:
    // The first challenge of the current manager, looked up anew at each call.
    std::shared_ptr<Challenge> Sprint() { return CurrentChallengesManager()->Challenges().at(0); }
    // Throws std::bad_cast if the first challenge is of another kind. The reference stays valid
    // because the manager keeps the challenge alive after the temporary pointer is gone.
    ZEPHON_TimeTiersChallenge& Tiers() { return dynamic_cast<ZEPHON_TimeTiersChallenge&>(*Sprint()); }

    /// Sends it, and gives what the analytics file received: its name and parameters.
    std::pair<std::string, json> Sent(const AnalyticsAction& event) {
        // Sending comes first, since the file is then asked for the latest event of that name. The
        // result is a copy, which later events cannot change.
        event.Send();
        return {event.EventName(), game.LastEvent(event.EventName())};
    }

    ProgressionGame game;
};

TEST_F(AnalyticsEvents, EveryEventHasItsNameAndParameters) {
    // Tier 3 is the bronze one, so bronze counts as unlocked before the run and gold and silver as
    // locked. The time of 61.5 is good enough for silver, which is why the end event has silver as
    // OBTAINED_WAS_LOCKED and bronze as NOT_OBTAINED_WAS_UNLOCKED.
    Tiers().ZEPHONTimeTiersChallengeData()->SetRewardClaimedByTier(3);
    Tiers().ZEPHONTimeTiersChallengeReward()->SetTime(61.5f);
    // Read after the two calls above, because the summary depends on the claimed tier and the
    // time.
    const auto runTiers = Tiers().ActualRewardQuantitySummary().RewardsUnlocked;

    // An upgrade step that asks for several things at once. The event has room for a single kind
    // of point, and of the three requirements for points or levels it reports the last in this
    // list, brake with 1. Soft currency and blueprints have fields of their own, 300 and 5.
    Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel step;
    for (const auto& [type, quantity] : std::initializer_list<std::pair<CarUpgradeParameterType, int>>{
             {CarUpgradeParameterType::SOFT_CURRENCY, 300},
             {CarUpgradeParameterType::NEED_POWER_UPGRADE_POINT, 2},
             {CarUpgradeParameterType::NEEDED_CONTROL_LEVEL_AT, 4},
             {CarUpgradeParameterType::NEEDED_BRAKE_LEVEL_AT, 1},
             {CarUpgradeParameterType::BLUEPRINT, 5}}) {
        auto requirement = MakeData<Gameplay::Tweaks::Data::CarUpgrade::Requirement>();
        requirement->RequirementType = type;
        requirement->Quantity = quantity;
        step.Requirements.push_back(requirement);
    }

    auto chest = MakeData<RewardItemSoftCurrency>();
    // The chest knows spawn point 12 while the point in the world gets 21, which tells the sources
    // apart: the activation event takes its spawn_id from the reward, the collection event from
    // the point.
    chest->SpawnPointId = 12;
    chest->AnalyticsId = 3;
    chest->RequiredTime2UnlockInSeconds = 3600;
    auto unlocker = MakeData<RewardUnlocker>();
    // The unlock begins at this moment, so a skip still saves the full 3600 s.
    unlocker->SetRewardAndStartUnlock(chest, Engine::DateTime::UtcNow(), 1);
    auto& point = *game.World().Instantiate("components: {ZEPHONRewardSpawnPoint: }").GetComponent<RewardSpawnPoint>();
    point.SetRewardItem(21, chest, {});

    const json sprint = {{"challenge_id", "CHALLENGE_CITY_SPRINT"}, {"challenge_category", "checkpoint"}};
    const json city = {{"zone", "CITY"}};
    const json status = {{"gold_status", "locked"}, {"silver_status", "locked"}, {"bronze_status", "unlocked"}};
    // The video event gives the hour of the last received server time as text, so the expected
    // hour is read from the same source.
    const int hour = FindAddon<TimeManagerBackendAddon>()->LastReceivedServerTime().Hour();

    // Elements of a braced list are evaluated in the order written, so the events go out from top
    // to bottom. The game start is the first of this player and therefore says "yes". The gameplay
    // time of the zone unlock cannot be known beforehand: its expected value is read from the
    // event just sent, and its sign is checked at the end.
    const std::vector<std::pair<std::pair<std::string, json>, json>> table = {
        {Sent(CarBoughtAnalyticsAction(CarType::SC03_GALLOPGT, "BluePrint SC03_GALLOPGT", "120", "0")),
         {{"car_id", "103"},
          {"car_name", "SC03_GALLOPGT"},
          {"class", "1"},
          {"currency", "Blueprint"},
          {"quantity", "120"},
          {"discount", "0"}}},
        {Sent(CarCustomizationBoughtAnalyticsAction(CarType::SC01_MAXI5, "zephon.paint.blue", PriceType::SOFT_CURRENCY,
                                                    400)),
         {{"car_id", "101"},
          {"customization_id", "zephon.paint.blue"},
          {"currency_type", "SOFT_CURRENCY"},
          {"price", 400}}},
        {Sent(CarUpgradeAnalyticsAction(*game.Slot().CurrentCarData(), UpgradeType::POWER, 1, step)),
         {{"car_id", "101"},
          {"class", "0"},
          {"upgrade_parameter", "power"},
          {"upgrade_level", 1},
          {"upgrade_point_type", "brake"},
          {"upgrade_point_quantity", 1},
          {"sc_price", 300},
          {"blueprint_id", "BluePrint SC01_MAXI5"},
          {"blueprints_quantity", 5}}},
        {Sent(ChallengeTriggerAnalyticsAction(Sprint())), Merged({sprint, city, StarterCar(true), status})},
        {Sent(ChallengeStartAnalyticsAction(Sprint())), Merged({sprint, city, StarterCar(true), status})},
        {Sent(ChallengeEndsAnalyticsAction(Sprint(), 61.5f, runTiers)),
         Merged({sprint,
                 city,
                 StarterCar(true),
                 {{"time", 61.5},
                  {"participation_result", "NOT_OBTAINED_WAS_LOCKED"},
                  {"gold_result", "NOT_OBTAINED_WAS_LOCKED"},
                  {"silver_result", "OBTAINED_WAS_LOCKED"},
                  {"bronze_result", "NOT_OBTAINED_WAS_UNLOCKED"}}})},
        {Sent(ChallengeRewardClaimedAnalyticsAction(true, 500, 2)),
         {{"type", "Video"}, {"sc_reward_quantity", 500}, {"hc_reward_quantity", 2}}},
        {Sent(ChallengeExitAnalyticsAction(Sprint())), Merged({sprint, city, StarterCar(true)})},
        {Sent(ConvertHard2SoftAnalyticsAction("zephon.coins.6", "1,200")),
         {{"currency_pack", "zephon.coins.6"}, {"hc_quantity", "1,200"}}},
        {Sent(ExitFreeRoamAnalyticsAction()), Merged({StarterCar(false), city})},
        {Sent(GachaBoughtAnalyticsAction(MixedBox(), PriceType::HARD_CURRENCY, "30")),
         Merged({{{"box_id", 7}, {"box_price", "30"}, {"currency_type", "HARD_CURRENCY"}}, BoxContents})},
        {Sent(GameStartAnalyticsAction(ZoneType::OFFROAD)),
         Merged({StarterCar(false), {{"zone", "OFFROAD"}, {"first_time", "yes"}}})},
        {Sent(IncentivizedVideoAnalyticsAction("chest_x2_incentivized")),
         {{"video_location", "chest_x2_incentivized"}, {"local_time", std::to_string(hour)}}},
        {Sent(ItemActivatedAnalyticsAction(chest)), {{"spawn_id", 12}, {"box_id", 3}, {"timer", 3600}}},
        {Sent(ItemClaimedAnalyticsAction(MixedBox(), false)),
         Merged({{{"box_id", 7}, {"open_type", "normal"}}, BoxContents})},
        {Sent(ItemCollectedAnalyticsAction(point, true)), Merged({StarterCar(false),
                                                                  city,
                                                                  {{"spawn_id", 21},
                                                                   {"cluster", "CLUSTER_001"},
                                                                   {"group_item", "GROUP_002"},
                                                                   {"challenge_or_free_roam", "challenge"}}})},
        {Sent(ItemTimeSkippedAnalyticsAction(unlocker, "ad")),
         {{"box_id", 3}, {"timer", 3600}, {"skip_type", "ad"}, {"time_skiped", 3600.0}}},
        {Sent(RevenueStartedAnalyticsAction("zephon.gold.2", "shop")),
         {{"purchase_id", "zephon.gold.2"}, {"attribution", "shop"}}},
        {Sent(ShowBundleAnalyticsAction("zephon.starter", true, "home", false)),
         {{"bundle_id", "zephon.starter"},
          {"open_method", "forced"},
          {"access_point", "home"},
          {"is_last_chance", false}}},
        {Sent(ZoneChangedAnalyticsAction(ZoneType::AIRPORT)),
         Merged({StarterCar(false), city, {{"zone_from", "AIRPORT"}}})},
        {Sent(ZoneUnlockedAnalyticsAction(ZoneType::OFFROAD_EXPANSION_003)),
         {{"zone_id", 33},
          {"zone_name", "OFFROAD_EXPANSION_003"},
          {"zone_or_expansion", "expansion"},
          {"gameplay_time", game.LastEvent("zone_unlocked").value("gameplay_time", -1.)},
          {"sessions", 1.0}}},
    };

    // Collects the names, so that two events sent under one name would show up as a smaller set
    // than the 21 rows of the table.
    std::set<std::string> names;
    for (const auto& [sent, expected] : table) {
        SCOPED_TRACE(sent.first);
        names.insert(sent.first);
        EXPECT_EQ(sent.second, expected);
    }
    EXPECT_EQ(names.size(), 21u);
    // The default of -1 makes a missing gameplay time fail here.
    EXPECT_GE(game.LastEvent("zone_unlocked").value("gameplay_time", -1.), 0.);
}

TEST_F(AnalyticsEvents, WhatIsMissingFromABoxIsLeftOutOfItsEvents) {
    auto box = MixedBox();
    // Nulls now sit second and last, yet the event must equal that of the full box: a count of 5
    // and numbers without a gap, the blueprint still being number 2.
    box->Rewards.insert(box->Rewards.begin() + 1, nullptr);
    box->Rewards.push_back(nullptr);
    EXPECT_EQ(Sent(ItemClaimedAnalyticsAction(box, true)).second,
              Merged({{{"box_id", 7}, {"open_type", "x2"}}, BoxContents}));

    // A skip is paid for before it is told, so it is told without its box too.
    auto unlocker = MakeData<RewardUnlocker>();
    // The unlock has to start with a reward; it is taken away only afterwards.
    unlocker->SetRewardAndStartUnlock(box, Engine::DateTime::UtcNow(), 1);
    unlocker->Reward = nullptr;
    // Reads with a default, so a missing field fails the comparison instead of throwing.
    EXPECT_EQ(Sent(ItemTimeSkippedAnalyticsAction(unlocker, "hc")).second.value("skip_type", ""), "hc");

    // Nor does a challenge without its tier table or the player's record promise anything.
    Tiers().ChallengeReward = nullptr;
    EXPECT_TRUE(Tiers().BestPossibleRewardQuantitySummary().RewardsQuantity.empty());
    EXPECT_TRUE(Tiers().ActualRewardQuantitySummary().RewardsUnlocked.empty());
}

TEST_F(AnalyticsEvents, OnlyTheFirstGameStartOfAPlayerIsItsFirstEvenAfterARestart) {
    GameStartAnalyticsAction(ZoneType::CITY).Send();
    // What marks the player as having started must outlast the restart, so the game settles before
    // it.
    game.Settle();
    game.Restart();
    GameStartAnalyticsAction(ZoneType::CITY).Send();
    // Both starts are still listed after the restart, in the order they were sent.
    const auto starts = game.Events("game_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["first_time"], "yes");
    EXPECT_EQ(starts[1]["first_time"], "no");
}

TEST_F(AnalyticsEvents, ABoughtCarReportsItselfOnceItIsOwned) {
    // The purchase itself sends the event here. The price name carries the car's name, but the
    // event reports the plain currency "Blueprint"; quantity and discount pass through as text.
    ASSERT_TRUE(game.Slot().PurchaseCar(CarType::SC02_SUPERLIGHT, "BluePrint SC02_SUPERLIGHT", "40", "10"));
    EXPECT_EQ(game.LastEvent("car_bought"), json::parse(R"({"car_id": "102", "car_name": "SC02_SUPERLIGHT",
        "class": "0", "currency": "Blueprint", "quantity": "40", "discount": "10"})"));
}

TEST_F(AnalyticsEvents, ADriveIntoAnotherZoneIsRecordedOnce) {
    EventLog log;
    // Notes the slot's zone at the moment of the event, which shows the order: listeners hear of
    // the new zone while the slot still holds the old one.
    SetZoneOnSlot::OnZoneChangeEvent().AddListener(&log, [&](ZoneType zone) {
        log.Note(fmt::format("{} while in {}", Engine::EnumName(zone), Engine::EnumName(game.Slot().CurrenZone)));
    });
    // The airport's land, as its scene has it.
    auto& bounds = game.World().Instantiate(R"(
layer: Triggers
components:
  TriggerEnterEvent: {layers: [Player], OnEnterEvent: SetZoneOnSlot.SetCurrentZone}
  SetZoneOnSlot: {ZoneType: AIRPORT}
)");
    auto& car =
        *game.World().Instantiate("{layer: Player, components: {BoxCollider: }}").GetComponent<Engine::BoxCollider>();
    // The second entry finds the airport already set as the current zone, so it raises no event
    // and records nothing.
    for (int entry = 0; entry < 2; ++entry)
        bounds.GetComponent<SceneTools::TriggerEnterEvent>()->HandleTriggerEnter(car);
    EXPECT_THAT(log.Take(), testing::ElementsAre("AIRPORT while in CITY"));
    EXPECT_EQ(game.Slot().CurrenZone, ZoneType::AIRPORT);
    ASSERT_EQ(game.Events("zone_changed").size(), 1u);
    // The record has both sides of the change: the new zone as zone and the one just left as
    // zone_from.
    EXPECT_EQ(game.LastEvent("zone_changed"),
              Merged({StarterCar(false), {{"zone", "AIRPORT"}, {"zone_from", "CITY"}}}));
}

/// A spawner that is not the game's, as another game on the same framework would have.
struct PlainSpawner : RewardSpawner {
    // The answers are all empty, because what counts in the test below is the type of the spawner
    // and not what it does.
    std::shared_ptr<Engine::Template> SelectTemplate(const RewardItem&) override { return nullptr; }
    std::vector<std::shared_ptr<Engine::Sprite>> SelectSprite(const RewardItem&) override { return {}; }
    std::vector<int> CheckAndCreateGacha(RewardAddonUserData&, Engine::DateTime) override { return {}; }
    std::vector<int> CheckAndCreateReward(int, RewardAddonUserData&) override { return {}; }
    std::vector<int> CheckIfSpawnPointIsDeprecated(const std::vector<int>&) override { return {}; }
    int GetDailyVideoCountLimit() override { return 0; }
    Engine::TimeSpan GetDailyVideoRefreshTime() override { return {}; }
};

TEST_F(AnalyticsEvents, APickUpUnderAnotherSpawnerTellsNoClusterOrGroup) {
    // Both lookups work with the game's own spawner, so the failure further down can be put down
    // to the exchange.
    ASSERT_TRUE(ZEPHONAnalyticsAction::GetZEPHONRewardSpawner());
    ASSERT_TRUE(ZEPHONAnalyticsAction::GetZEPHONTweaksData());
    FindAddon<RewardBackendAddon>()->Config().SpawnManager = std::make_shared<PlainSpawner>();
    // The general lookup still finds a spawner. The game's own one checks the type and comes back
    // empty, and the event must cope with that.
    EXPECT_TRUE(AnalyticsAction::GetRewardSpawner());
    EXPECT_FALSE(ZEPHONAnalyticsAction::GetZEPHONRewardSpawner());

    auto& point = *game.World().Instantiate("components: {ZEPHONRewardSpawnPoint: }").GetComponent<RewardSpawnPoint>();
    point.SetRewardItem(21, MakeData<RewardItemSoftCurrency>(), {});
    ItemCollectedAnalyticsAction(point, false).Send();
    // The challenge_or_free_roam field is absent along with the cluster and the group, while car,
    // zone and spawn id do not depend on the spawner and are still sent.
    EXPECT_EQ(game.LastEvent("item_collected"), Merged({StarterCar(false), {{"zone", "CITY"}, {"spawn_id", 21}}}));
}

}  // namespace AnalyticsEventsTest
