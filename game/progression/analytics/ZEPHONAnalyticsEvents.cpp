/*
 * Turns what each event was made with into its map of parameters. Constructors keep the event's
 * own facts, while ComputeParams adds the surrounding state through the shared Add helpers, which
 * read the current user, slot and car at that moment and not at construction. Challenge events
 * start from ChallengeParams and add their own keys to it. Several computations throw when a user,
 * an add-on or balance data is missing. Computing a game start also changes the user, so a second
 * computation can give a different result.
 */
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/runtime/EnumNames.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/challenges/Challenge.h"
#include "game/progression/rewards/RewardItem.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "game/progression/rewards/SpawnPoints.h"
#include "game/progression/rewards/ZEPHONRewardSpawner.h"
#include "game/progression/save/ZEPHONUser.h"
#include "game/progression/save/ZEPHONWallet.h"
#include "services/analytics/AnalyticsAddon.h"

#include <algorithm>
#include <cctype>

namespace QOR::ZEPHON::Analytics::Data {

using namespace RozuVeviviv;

namespace {

std::string Text(int number) {
    return std::to_string(number);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// The challenge, the zone, the car with its class.
AnalyticsParams ChallengeParams(Challenge& challenge) {
    AnalyticsParams params;
    ZEPHONAnalyticsAction::AddChallengeData(params, challenge);
    ZEPHONAnalyticsAction::AddCurrenZone(params);
    ZEPHONAnalyticsAction::AddCarData(params, true);
    return params;
}

}  // namespace

// The prefix test is case-sensitive and runs before the string is moved from: a currency named
// "BluePrint_X" becomes "Blueprint", and any other name is kept as it is.
CarBoughtAnalyticsAction::CarBoughtAnalyticsAction(CarType carId, std::string currency, std::string price,
                                                   std::string discount)
    : m_carId(carId), m_currency(currency.starts_with("BluePrint") ? "Blueprint" : std::move(currency)),
      m_price(std::move(price)), m_discount(std::move(discount)) {}

AnalyticsParams CarBoughtAnalyticsAction::ComputeParams() const {
    // The id is the enum's number as text. The class is looked up only now, so computing this
    // event throws when there is no balance data.
    return {{"car_id", Text(static_cast<int>(m_carId))},
            {"car_name", Engine::EnumName(m_carId)},
            {"class", Text(CarClassOf(m_carId))},
            {"currency", m_currency},
            {"quantity", m_price},
            {"discount", m_discount}};
}

AnalyticsParams CarCustomizationBoughtAnalyticsAction::ComputeParams() const {
    return {{"car_id", Text(static_cast<int>(m_carId))},
            {"customization_id", m_customizationId},
            {"currency_type", Engine::EnumName(m_priceType)},
            {"price", m_price}};
}

// The step's requirements are flattened into plain fields here, so neither the car nor the step
// has to outlive the constructor.
CarUpgradeAnalyticsAction::CarUpgradeAnalyticsAction(const CarData& car, UpgradeType upgradeType, int newLevel,
                                                     const Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel& step)
    : m_carId(car.CarType), m_upgradeType(upgradeType), m_newLevel(newLevel) {
    for (const auto& requirement : step.Requirements) {
        const int quantity = requirement->Quantity;
        switch (requirement->RequirementType) {
        case CarUpgradeParameterType::SOFT_CURRENCY:
            m_softPrice = quantity;
            break;
        case CarUpgradeParameterType::BLUEPRINT:
            m_blueprint = ZEPHONWallet::GetBlueprintCurrencyName(m_carId);
            m_blueprintQuantity = quantity;
            break;
        // The three level requirements share one pair of fields, so only the last one met
        // survives: brake 3 followed by power 5 is reported as "power" with 5.
        case CarUpgradeParameterType::NEEDED_BRAKE_LEVEL_AT:
            m_pointType = "brake";
            m_pointQuantity = quantity;
            break;
        case CarUpgradeParameterType::NEEDED_POWER_LEVEL_AT:
            m_pointType = "power";
            m_pointQuantity = quantity;
            break;
        case CarUpgradeParameterType::NEEDED_CONTROL_LEVEL_AT:
            m_pointType = "control";
            m_pointQuantity = quantity;
            break;
        // Requirements of other types are left out of the event.
        default:
            break;
        }
    }
}

AnalyticsParams CarUpgradeAnalyticsAction::ComputeParams() const {
    AnalyticsParams params{{"car_id", Text(static_cast<int>(m_carId))},
                           {"class", Text(CarClassOf(m_carId))},
                           {"upgrade_parameter", LowerCase(Engine::EnumName(m_upgradeType))},
                           {"upgrade_level", m_newLevel}};
    // The initial "none" and -1 mean that the step had no such requirement, and the keys are then
    // omitted. A requirement with quantity 0 is omitted in the same way.
    if (m_pointType != "none" && m_pointQuantity > 0) {
        params["upgrade_point_type"] = m_pointType;
        params["upgrade_point_quantity"] = m_pointQuantity;
    }
    if (m_softPrice > 0)
        params["sc_price"] = m_softPrice;
    if (m_blueprint != "none" && m_blueprintQuantity > 0) {
        params["blueprint_id"] = m_blueprint;
        params["blueprints_quantity"] = m_blueprintQuantity;
    }
    return params;
}

// The challenge pointer is dereferenced without a test here and in the other challenge events, so
// it must not be null.
AnalyticsParams ChallengeStatusAnalyticsAction::ComputeParams() const {
    AnalyticsParams params = ChallengeParams(*m_challenge);
    AddChallengeRewardStatus(params, *m_challenge);
    return params;
}

AnalyticsParams ChallengeEndsAnalyticsAction::ComputeParams() const {
    AnalyticsParams params = ChallengeParams(*m_challenge);
    params["time"] = m_time;
    // This throws unless the challenge is a ZEPHON_TimeTiersChallenge, so only such challenges can
    // report an end.
    AddChallengeRewardResult(params, *m_challenge, m_tiersReached);
    return params;
}

AnalyticsParams ChallengeRewardClaimedAnalyticsAction::ComputeParams() const {
    return {{"type", m_doubled ? "Video" : "Normal"},
            {"sc_reward_quantity", static_cast<int>(m_softQuantity)},
            {"hc_reward_quantity", static_cast<int>(m_hardQuantity)}};
}

AnalyticsParams ChallengeExitAnalyticsAction::ComputeParams() const {
    return ChallengeParams(*m_challenge);
}

AnalyticsParams ExitFreeRoamAnalyticsAction::ComputeParams() const {
    AnalyticsParams params;
    // Passing false leaves out the class, and with it the need for balance data.
    AddCarData(params, false);
    AddCurrenZone(params);
    return params;
}

AnalyticsParams GachaBoughtAnalyticsAction::ComputeParams() const {
    AnalyticsParams params{
        {"box_id", m_box->AnalyticsId}, {"box_price", m_price}, {"currency_type", Engine::EnumName(m_priceType)}};
    // The contents come after the box's own keys; the number of parameters therefore grows with
    // the box, by three or four for each loaded reward.
    AddBoxContents(params, *m_box);
    return params;
}

AnalyticsParams GameStartAnalyticsAction::ComputeParams() const {
    AnalyticsParams params;
    AddCarData(params, false);
    AddZone(params, m_zone);
    const auto user = CurrentUser();
    if (!user)
        throw std::runtime_error("a game start needs a player");
    // A user of another class makes this reference cast throw std::bad_cast.
    auto& player = dynamic_cast<ZEPHONUser&>(*user);
    // The flag has to be read before it is cleared below. The first computation gives "yes" and
    // the next one "no", even if the first event was never sent.
    params["first_time"] = player.IsFirstGameStartEvent ? "yes" : "no";
    if (player.IsFirstGameStartEvent) {
        player.IsFirstGameStartEvent = false;
        // The save is requested only when the flag has just changed, so later starts do not ask
        // for one here.
        RequestSaveGame();
    }
    return params;
}

AnalyticsParams IncentivizedVideoAnalyticsAction::ComputeParams() const {
    const auto time = FindAddon<TimeManagerBackendAddon>();
    if (!time)
        throw std::runtime_error("the hour of a video needs the time add-on");
    // The hour is taken from the last server time received, not from the device's clock.
    return {{"video_location", m_location}, {"local_time", Text(time->LastReceivedServerTime().Hour())}};
}

AnalyticsParams ItemActivatedAnalyticsAction::ComputeParams() const {
    return {{"spawn_id", m_item->SpawnPointId},
            {"box_id", m_item->AnalyticsId},
            {"timer", m_item->RequiredTime2UnlockInSeconds}};
}

AnalyticsParams ItemClaimedAnalyticsAction::ComputeParams() const {
    // Doubling shows only in "open_type"; the quantities are listed as the box holds them. A box
    // with 50 soft currency opened with doubling still reports "50".
    AnalyticsParams params{{"box_id", m_box->AnalyticsId}, {"open_type", m_doubled ? "x2" : "normal"}};
    AddBoxContents(params, *m_box);
    return params;
}

// Only the id is kept, so the spawn point may be gone by the time the event is computed.
ItemCollectedAnalyticsAction::ItemCollectedAnalyticsAction(const RewardSpawnPoint& spawnPoint, bool inChallenge)
    : m_spawnPointId(spawnPoint.Id()), m_inChallenge(inChallenge) {}

AnalyticsParams ItemCollectedAnalyticsAction::ComputeParams() const {
    AnalyticsParams params;
    AddCarData(params, false);
    AddCurrenZone(params);
    params["spawn_id"] = m_spawnPointId;
    // Cluster, group and the challenge flag are written only when there is a spawner; without one
    // the event still carries the car, the zone and the spawn id.
    if (const auto spawner = GetZEPHONRewardSpawner()) {
        // Both variables are filled by the search through references. They start with defined
        // values, which are what gets reported if the search leaves them untouched.
        ClusterType cluster = ClusterType::INVALID;
        GroupType group{};
        spawner->FindClusterAndGroup4SpawnPoint(m_spawnPointId, cluster, group);
        params["cluster"] = Engine::EnumName(cluster);
        params["group_item"] = Engine::EnumName(group);
        params["challenge_or_free_roam"] = m_inChallenge ? "challenge" : "free_roam";
    }
    return params;
}

AnalyticsParams ItemTimeSkippedAnalyticsAction::ComputeParams() const {
    // The pending time is read when the event is computed, so it is what remains at that moment,
    // not at construction.
    AnalyticsParams params{{"skip_type", m_skipType}, {"time_skiped", m_unlocker->RealPendingTime().TotalSeconds()}};
    // The skip has been paid for by now, so it is told even of a box that is missing.
    if (const auto& box = m_unlocker->Reward) {
        params["box_id"] = box->AnalyticsId;
        params["timer"] = box->RequiredTime2UnlockInSeconds;
    }
    return params;
}

AnalyticsParams ZoneChangedAnalyticsAction::ComputeParams() const {
    AnalyticsParams params;
    AddCarData(params, false);
    // "zone" comes from the slot and "zone_from" from the constructor. Computed before the slot
    // has changed, the event would name the old zone twice.
    AddCurrenZone(params);
    params["zone_from"] = Engine::EnumName(m_previousZone);
    return params;
}

AnalyticsParams ZoneUnlockedAnalyticsAction::ComputeParams() const {
    const auto user = CurrentUser();
    const auto time =
        user ? user->GetAddonData<TimeManagerAddonUserData>(TimeManagerBackendAddon::ADDON_TOKEN) : nullptr;
    // A missing user and missing time data both end here, because the lookup above gives null for
    // either.
    if (!time)
        throw std::runtime_error("the time played needs the time add-on's data of the user");
    // The highest session count among the user's analytics add-ons is taken, not the sum: counts
    // of 4 and 7 give 7. Without any such add-on it stays 0.
    double sessions = 0;
    for (const std::string& name : user->GetAddonList())
        if (const auto analytics = user->GetAddonData<AnalyticsAddonUserData>(name))
            sessions = std::max(sessions, analytics->TotalSessions);
    const std::string_view name = Engine::EnumName(m_zone);
    // A zone counts as an expansion when its enum name contains "EXPANSION" in capitals, so
    // renaming an enum value can change what is reported.
    return {{"zone_id", static_cast<int>(m_zone)},
            {"zone_name", name},
            {"zone_or_expansion", name.find("EXPANSION") != std::string_view::npos ? "expansion" : "zone"},
            {"gameplay_time", time->TotalPlayedTime()},
            {"sessions", sessions}};
}

}  // namespace QOR::ZEPHON::Analytics::Data
