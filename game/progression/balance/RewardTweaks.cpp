/*
 * Ties the records of world boxes and store gachas to their stored names, and looks up how long a
 * world box takes to open. World boxes nest from cluster to group, box, tier reward and item,
 * while a gacha box goes straight to its tier rewards and items. Apart from the timer lookup there
 * is no logic here: the odds are only stored, and the drawing happens in the code that reads them.
 */
#include "game/progression/balance/RewardTweaks.h"

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Rewards {

using RozuVeviviv::DataClass;
using RozuVeviviv::DataContainer;

void RewardItem::DeclareData(DataClass<RewardItem>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - RewardItem");
    saved.Value("item_type", &RewardItem::Type, ItemType::INVALID);
    // A running total, not the item's own share. With thresholds 50, 80 and 100, a draw of 50
    // takes the first item, 51 to 80 the second and 81 to 100 the third.
    saved.Value("probability", &RewardItem::Probability);
    saved.Value("quantity", &RewardItem::Quantity);
}

void FreeRoamTierReward::DeclareData(DataClass<FreeRoamTierReward>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - FreeRoamTierReward");
    saved.Value("tier_id", &FreeRoamTierReward::TierId, TierType::INVALID);
    saved.Value("quantity", &FreeRoamTierReward::Quantity);
    // Upper end of the draw, to be kept equal to the last item's threshold: with a maximum of 100
    // and a last threshold of 90, draws from 91 match no item.
    saved.Value("Max Item Probability", &FreeRoamTierReward::MaxItemProbability);
    saved.Child("reward items", &FreeRoamTierReward::RewardItems);
}

void FreeRoamBox::DeclareData(DataClass<FreeRoamBox>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - FreeRoamBox");
    saved.Value("id", &FreeRoamBox::Id, BoxFreeRoamType::INVALID);
    saved.Value("probability", &FreeRoamBox::Probability);
    saved.Value("visual_id", &FreeRoamBox::VisualId, VisualType::INVALID);
    saved.Child("rewards", &FreeRoamBox::TierReward);
}

void Group::DeclareData(DataClass<Group>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Group");
    saved.Value("id", &Group::Id, GroupType::INVALID);
    saved.Value("quantity", &Group::Quantity);
    saved.Value("cooldown_seconds", &Group::CooldownSeconds);
    // Plays the same part for `Boxes` as the item maximum does for a tier's items.
    saved.Value("Max Box Probability", &Group::MaxBoxProbability);
    // Despite the stored name, this list holds whole boxes, each with its threshold and rewards.
    saved.Child("box probabilities", &Group::Boxes);
    saved.Child("spawn points", &Group::SpawnPoints);
    saved.Child("deprecated spawn points", &Group::DeprecatedSpawnPoints);
}

void Cluster::DeclareData(DataClass<Cluster>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Cluster");
    saved.Value("id", &Cluster::Id, ClusterType::INVALID);
    saved.Child("groups", &Cluster::Groups);
}

void CycleData::DeclareData(DataClass<CycleData>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Cycle Data");
    saved.Value("Cycle", &CycleData::Cycle);
    saved.Value("Timer", &CycleData::Timer);
}

// The cycle must match exactly; no nearest entry is used. With entries for cycles 1 and 2, asking
// for 3 gives 86400. If a cycle is listed twice, the first entry counts, and a stored timer of 0
// is returned as it is.
std::int32_t BoxOpeningTime::GetTimerForCycle(std::int32_t cycleIndex) const {
    for (const auto& cycle : Cycles)
        if (cycle && cycle->Cycle == cycleIndex)
            return cycle->Timer;
    return DefaultTimer;
}

// `DefaultTimer` is a constant and not declared here, so the data can change it only by listing
// the cycle.
void BoxOpeningTime::DeclareData(DataClass<BoxOpeningTime>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Box Opening Time");
    saved.Value("Box Id", &BoxOpeningTime::Id, BoxFreeRoamType::INVALID);
    saved.Child("Cycles", &BoxOpeningTime::Cycles);
}

void VideoAdsSkipTimer::DeclareData(DataClass<VideoAdsSkipTimer>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Ads Skip Timers");
    saved.Value("Pending Seconds", &VideoAdsSkipTimer::PendingSeconds);
    saved.Value("View Ad will Skip Seconds", &VideoAdsSkipTimer::ViewAdWillSkipSeconds);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Rewards

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Gachas {

using RozuVeviviv::DataClass;
using RozuVeviviv::DataContainer;

// The stored type name differs from that of the world box item, which keeps the two `RewardItem`
// classes apart.
void RewardItem::DeclareData(DataClass<RewardItem>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Gacha RewardItem");
    saved.Value("item_type", &RewardItem::Type, ItemType::INVALID);
    saved.Value("probability", &RewardItem::Probability);
    saved.Value("quantity", &RewardItem::Quantity);
    saved.Value("time", &RewardItem::TimeSeconds);
}

void GachaTierReward::DeclareData(DataClass<GachaTierReward>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - GachaTierReward");
    saved.Value("tier_id", &GachaTierReward::TierId, TierType::INVALID);
    saved.Value("quantity", &GachaTierReward::Quantity);
    saved.Value("Max Item Probability", &GachaTierReward::MaxItemProbability);
    saved.Child("reward items", &GachaTierReward::RewardItems);
}

void GachaBox::DeclareData(DataClass<GachaBox>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - GachaBox");
    saved.Value("id", &GachaBox::Id, BoxGachaType::INVALID);
    saved.Value("visual_id", &GachaBox::VisualId, VisualType::INVALID);
    saved.Child("rewards", &GachaBox::TierReward);
    saved.Value("CurrencyType", &GachaBox::CurrencyType, ItemType::INVALID);
    // Stored as "Amount" but held in `Price`; it is counted in the currency named just above.
    saved.Value("Amount", &GachaBox::Price);
    saved.Value("Timer seconds", &GachaBox::TimerSeconds);
    // A separate list from "rewards", so a change to the rewards has to be repeated here for the
    // preview to agree.
    saved.Child("reward preview", &GachaBox::Types);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Gachas
