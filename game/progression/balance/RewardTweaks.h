#pragma once

#include "core/save/DataClass.h"
#include "game/progression/GameEnums.h"

// The balance records of reward boxes: where world boxes spawn and what they hold, how long they take to open, what
// a video skips, and the gachas sold in the store.
//
// Every `Probability` is an ascending cumulative threshold: a whole number is drawn from 0 to the maximum inclusive,
// and the first entry whose threshold reaches it wins.

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Rewards {

class RewardItem : public RozuVeviviv::DataContainer {
public:
    ItemType Type = ItemType::INVALID;
    std::int32_t Probability = 0;
    std::int32_t Quantity = 0;

    static void DeclareData(RozuVeviviv::DataClass<RewardItem>& saved);
};

/// `Quantity` items drawn from `RewardItems`.
class FreeRoamTierReward : public RozuVeviviv::DataContainer {
public:
    TierType TierId = TierType::INVALID;
    std::int32_t Quantity = 0;
    std::int32_t MaxItemProbability = 0;
    std::vector<std::shared_ptr<RewardItem>> RewardItems;

    static void DeclareData(RozuVeviviv::DataClass<FreeRoamTierReward>& saved);
};

/// A box that can be found in the world.
class FreeRoamBox : public RozuVeviviv::DataContainer {
public:
    BoxFreeRoamType Id = BoxFreeRoamType::INVALID;
    std::int32_t Probability = 0;
    VisualType VisualId = VisualType::INVALID;
    std::vector<std::shared_ptr<FreeRoamTierReward>> TierReward;

    static void DeclareData(RozuVeviviv::DataClass<FreeRoamBox>& saved);
};

/// Boxes that spawn together at some of a cluster's points, and come back after a cooldown.
class Group : public RozuVeviviv::DataContainer {
public:
    GroupType Id = GroupType::INVALID;
    std::int32_t Quantity = 0;
    std::int32_t CooldownSeconds = 0;
    std::int32_t MaxBoxProbability = 0;
    std::vector<std::shared_ptr<FreeRoamBox>> Boxes;
    std::vector<std::int32_t> SpawnPoints;
    std::vector<std::int32_t> DeprecatedSpawnPoints;

    static void DeclareData(RozuVeviviv::DataClass<Group>& saved);
};

class Cluster : public RozuVeviviv::DataContainer {
public:
    ClusterType Id = ClusterType::INVALID;
    std::vector<std::shared_ptr<Group>> Groups;

    static void DeclareData(RozuVeviviv::DataClass<Cluster>& saved);
};

class CycleData : public RozuVeviviv::DataContainer {
public:
    std::int32_t Cycle = 0;
    std::int32_t Timer = 0;  ///< Seconds.

    static void DeclareData(RozuVeviviv::DataClass<CycleData>& saved);
};

/// How long a world box takes to open, by the cycle it was found in.
class BoxOpeningTime : public RozuVeviviv::DataContainer {
public:
    static constexpr std::int32_t DefaultTimer = 86400;

    BoxFreeRoamType Id = BoxFreeRoamType::INVALID;
    std::vector<std::shared_ptr<CycleData>> Cycles;

    /// A day when the cycle has no entry.
    std::int32_t GetTimerForCycle(std::int32_t cycleIndex) const;

    static void DeclareData(RozuVeviviv::DataClass<BoxOpeningTime>& saved);
};

/// A rewarded video takes `ViewAdWillSkipSeconds` off a wait that has at least `PendingSeconds` left.
class VideoAdsSkipTimer : public RozuVeviviv::DataContainer {
public:
    std::int32_t PendingSeconds = 0;
    std::int32_t ViewAdWillSkipSeconds = 0;

    static void DeclareData(RozuVeviviv::DataClass<VideoAdsSkipTimer>& saved);
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Rewards

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Gachas {

class RewardItem : public RozuVeviviv::DataContainer {
public:
    ItemType Type = ItemType::INVALID;
    std::int32_t Probability = 0;
    std::int32_t Quantity = 0;
    std::int32_t TimeSeconds = 0;

    static void DeclareData(RozuVeviviv::DataClass<RewardItem>& saved);
};

class GachaTierReward : public RozuVeviviv::DataContainer {
public:
    TierType TierId = TierType::INVALID;
    std::int32_t Quantity = 0;
    std::int32_t MaxItemProbability = 0;
    std::vector<std::shared_ptr<RewardItem>> RewardItems;

    static void DeclareData(RozuVeviviv::DataClass<GachaTierReward>& saved);
};

/// A box sold in the store for `Price` of `CurrencyType`.
class GachaBox : public RozuVeviviv::DataContainer {
public:
    BoxGachaType Id = BoxGachaType::INVALID;
    VisualType VisualId = VisualType::INVALID;
    std::vector<std::shared_ptr<GachaTierReward>> TierReward;
    ItemType CurrencyType = ItemType::INVALID;
    std::uint32_t Price = 0;
    std::int32_t TimerSeconds = 0;
    std::vector<ItemType> Types;  ///< What the store shows that it may hold.

    static void DeclareData(RozuVeviviv::DataClass<GachaBox>& saved);
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Gachas
