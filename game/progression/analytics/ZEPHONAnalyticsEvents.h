#pragma once

#include "game/progression/analytics/ZEPHONAnalyticsAction.h"

/// The game's analytics events. Each is made with what it reports and sent at once:
/// `GameStartAnalyticsAction(zone).Send()`.
namespace RozuVeviviv {
class RewardItem;
class RewardSpawnPoint;
class RewardUnlocker;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUpgrade {
class UpgradeLevel;
}

namespace QOR::ZEPHON::Analytics::Data {

using ChallengePtr = std::shared_ptr<RozuVeviviv::Challenge>;
using BoxPtr = std::shared_ptr<const RozuVeviviv::RewardItemMisteryBox>;

/// A car was bought, after it became the player's.
class CarBoughtAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    /// A car's blueprints, whatever the car, are reported as "Blueprint".
    CarBoughtAnalyticsAction(CarType carId, std::string currency, std::string price, std::string discount);

    std::string EventName() const override { return "car_bought"; }
    AnalyticsParams ComputeParams() const override;

private:
    CarType m_carId;
    std::string m_currency, m_price, m_discount;
};

class CarCustomizationBoughtAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    CarCustomizationBoughtAnalyticsAction(CarType carId, std::string customizationId, PriceType priceType,
                                          std::uint32_t price)
        : m_carId(carId), m_customizationId(std::move(customizationId)), m_priceType(priceType), m_price(price) {}

    std::string EventName() const override { return "customization_bought"; }
    AnalyticsParams ComputeParams() const override;

private:
    CarType m_carId;
    std::string m_customizationId;
    PriceType m_priceType;
    std::uint32_t m_price;
};

/// An upgrade step was bought. Of its requirements it reports the soft price, the blueprints and a level that another
/// stat must have reached; the last of each kind counts.
class CarUpgradeAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    CarUpgradeAnalyticsAction(const CarData& car, UpgradeType upgradeType, int newLevel,
                              const Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel& step);

    std::string EventName() const override { return "car_upgraded"; }
    AnalyticsParams ComputeParams() const override;

private:
    CarType m_carId;
    UpgradeType m_upgradeType;
    int m_newLevel;
    std::string m_pointType = "none";
    int m_pointQuantity = -1;
    int m_softPrice = -1;
    std::string m_blueprint = "none";
    int m_blueprintQuantity = -1;
};

/// The parameters of "challenge_trigger" and "challenge_start".
class ChallengeStatusAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit ChallengeStatusAnalyticsAction(ChallengePtr challenge) : m_challenge(std::move(challenge)) {}

    AnalyticsParams ComputeParams() const override;

protected:
    ChallengePtr m_challenge;
};

/// The challenge's toast offers it.
class ChallengeTriggerAnalyticsAction : public ChallengeStatusAnalyticsAction {
public:
    using ChallengeStatusAnalyticsAction::ChallengeStatusAnalyticsAction;
    std::string EventName() const override { return "challenge_trigger"; }
};

/// A run has started, after the countdown.
class ChallengeStartAnalyticsAction : public ChallengeStatusAnalyticsAction {
public:
    using ChallengeStatusAnalyticsAction::ChallengeStatusAnalyticsAction;
    std::string EventName() const override { return "challenge_start"; }
};

/// A run ended at the goal, before its reward is built: `tiersReached` is the finished run's summary.
class ChallengeEndsAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ChallengeEndsAnalyticsAction(ChallengePtr challenge, float time, Engine::OrderedMap<int, bool> tiersReached)
        : m_challenge(std::move(challenge)), m_time(time), m_tiersReached(std::move(tiersReached)) {}

    std::string EventName() const override { return "challenge_ends"; }
    AnalyticsParams ComputeParams() const override;

private:
    ChallengePtr m_challenge;
    float m_time;
    Engine::OrderedMap<int, bool> m_tiersReached;
};

/// The player claims a run's box. The quantities are those of one claim, before any doubling.
class ChallengeRewardClaimedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ChallengeRewardClaimedAnalyticsAction(bool doubled, std::uint32_t softQuantity, std::uint32_t hardQuantity)
        : m_doubled(doubled), m_softQuantity(softQuantity), m_hardQuantity(hardQuantity) {}

    std::string EventName() const override { return "challenge_reward_claim"; }
    AnalyticsParams ComputeParams() const override;

private:
    bool m_doubled;
    std::uint32_t m_softQuantity, m_hardQuantity;
};

class ChallengeExitAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit ChallengeExitAnalyticsAction(ChallengePtr challenge) : m_challenge(std::move(challenge)) {}

    std::string EventName() const override { return "challenge_exit"; }
    AnalyticsParams ComputeParams() const override;

private:
    ChallengePtr m_challenge;
};

/// Soft currency was bought with hard currency.
class ConvertHard2SoftAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ConvertHard2SoftAnalyticsAction(std::string packId, std::string hardCurrencyAmount)
        : m_packId(std::move(packId)), m_amount(std::move(hardCurrencyAmount)) {}

    std::string EventName() const override { return "sc_bought"; }
    AnalyticsParams ComputeParams() const override { return {{"currency_pack", m_packId}, {"hc_quantity", m_amount}}; }

private:
    std::string m_packId, m_amount;
};

class ExitFreeRoamAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    std::string EventName() const override { return "exit_free_roam"; }
    AnalyticsParams ComputeParams() const override;
};

/// A premium crate was paid for.
class GachaBoughtAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    GachaBoughtAnalyticsAction(BoxPtr box, PriceType priceType, std::string price)
        : m_box(std::move(box)), m_priceType(priceType), m_price(std::move(price)) {}

    std::string EventName() const override { return "gacha_bought"; }
    AnalyticsParams ComputeParams() const override;

private:
    BoxPtr m_box;
    PriceType m_priceType;
    std::string m_price;
};

/// A drive begins in a zone. Only a user's first says "first_time" "yes": computing it clears the user's flag.
class GameStartAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit GameStartAnalyticsAction(ZoneType zone) : m_zone(zone) {}

    std::string EventName() const override { return "game_start"; }
    AnalyticsParams ComputeParams() const override;

private:
    ZoneType m_zone;
};

class IncentivizedVideoAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit IncentivizedVideoAnalyticsAction(std::string location) : m_location(std::move(location)) {}

    std::string EventName() const override { return "incentivized_video"; }
    /// Needs the time add-on.
    AnalyticsParams ComputeParams() const override;

private:
    std::string m_location;
};

/// A stored chest started unlocking.
class ItemActivatedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit ItemActivatedAnalyticsAction(std::shared_ptr<const RozuVeviviv::RewardItem> item)
        : m_item(std::move(item)) {}

    std::string EventName() const override { return "item_activated"; }
    AnalyticsParams ComputeParams() const override;

private:
    std::shared_ptr<const RozuVeviviv::RewardItem> m_item;
};

class ItemClaimedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ItemClaimedAnalyticsAction(BoxPtr box, bool doubled) : m_box(std::move(box)), m_doubled(doubled) {}

    std::string EventName() const override { return "item_claimed"; }
    AnalyticsParams ComputeParams() const override;

private:
    BoxPtr m_box;
    bool m_doubled;
};

/// A box was picked up in the world.
class ItemCollectedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ItemCollectedAnalyticsAction(const RozuVeviviv::RewardSpawnPoint& spawnPoint, bool inChallenge);

    std::string EventName() const override { return "item_collected"; }
    AnalyticsParams ComputeParams() const override;

private:
    int m_spawnPointId;
    bool m_inChallenge;
};

/// A chest's countdown was cut short: `skipType` is "hc" for hard currency, "ad" for a video.
class ItemTimeSkippedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ItemTimeSkippedAnalyticsAction(std::shared_ptr<const RozuVeviviv::RewardUnlocker> unlocker, std::string skipType)
        : m_unlocker(std::move(unlocker)), m_skipType(std::move(skipType)) {}

    std::string EventName() const override { return "item_time_skipped"; }
    AnalyticsParams ComputeParams() const override;

private:
    std::shared_ptr<const RozuVeviviv::RewardUnlocker> m_unlocker;
    std::string m_skipType;
};

class RevenueStartedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    RevenueStartedAnalyticsAction(std::string purchaseId, std::string attribution)
        : m_purchaseId(std::move(purchaseId)), m_attribution(std::move(attribution)) {}

    std::string EventName() const override { return "revenue_start"; }
    AnalyticsParams ComputeParams() const override {
        return {{"purchase_id", m_purchaseId}, {"attribution", m_attribution}};
    }

private:
    std::string m_purchaseId, m_attribution;
};

/// The bundle offer was shown.
class ShowBundleAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    ShowBundleAnalyticsAction(std::string bundleId, bool forced, std::string accessPoint, bool isLastChance)
        : m_bundleId(std::move(bundleId)), m_forced(forced), m_accessPoint(std::move(accessPoint)),
          m_isLastChance(isLastChance) {}

    std::string EventName() const override { return "bundle"; }
    AnalyticsParams ComputeParams() const override {
        return {{"bundle_id", m_bundleId},
                {"open_method", m_forced ? "forced" : "voluntary"},
                {"access_point", m_accessPoint},
                {"is_last_chance", m_isLastChance}};
    }

private:
    std::string m_bundleId;
    bool m_forced;
    std::string m_accessPoint;
    bool m_isLastChance;
};

/// The player drove into another zone; the slot already holds the new one.
class ZoneChangedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit ZoneChangedAnalyticsAction(ZoneType previousZone) : m_previousZone(previousZone) {}

    std::string EventName() const override { return "zone_changed"; }
    AnalyticsParams ComputeParams() const override;

private:
    ZoneType m_previousZone;
};

/// A zone became the player's. Needs the time add-on's user data.
class ZoneUnlockedAnalyticsAction : public ZEPHONAnalyticsAction {
public:
    explicit ZoneUnlockedAnalyticsAction(ZoneType zone) : m_zone(zone) {}

    std::string EventName() const override { return "zone_unlocked"; }
    AnalyticsParams ComputeParams() const override;

private:
    ZoneType m_zone;
};

}  // namespace QOR::ZEPHON::Analytics::Data
