/*
 * Turns the balance data into boxes, for free-roam spawn points and for gacha offers, and gives
 * them their contents, unlock ways, prices and looks. For the world it walks the clusters group by
 * group and tops up a group that is off cooldown: it draws a free point, then a box, then the
 * box's items, and stores the result in the user data. Gacha offers share the filling step but
 * have no points or cooldowns. What exists already is read from the user data passed in, so the
 * checks can be repeated.
 */
#include "game/progression/rewards/ZEPHONRewardSpawner.h"

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"

#include <fmt/format.h>

#include <algorithm>

namespace QOR::ZEPHON {

using RozuVeviviv::RewardAddonUserData;
using RozuVeviviv::RewardItem;
using RozuVeviviv::RewardItemMisteryBox;
using enum RewardItem::UnlockType;

namespace {

// Marks the currency that a gacha box cannot be paid with.
constexpr std::uint32_t NoPrice = 4294967295u;

/// Where boxes lie and which they are, and what boxes and crates hold, are drawn from streams of their own, so that an
/// effect or a prop that comes and goes leaves the boxes of a seed as they were.
Engine::RandomSource& SpawnRandom() {
    return Engine::Random("reward spawns");
}

Engine::RandomSource& ContentRandom() {
    return Engine::Random("reward contents");
}

// Cooldown keys are built from this, so an enum value without a name still gets a key part of its
// own: an unnamed 7 becomes "7".
template <class E>
std::string NameOrNumber(E value) {
    const std::string_view name = Engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// The first entry whose cumulative threshold reaches a draw from 0 to `maximum`, or null.
template <class Entry>
std::shared_ptr<Entry> Draw(Engine::RandomSource& random, const std::vector<std::shared_ptr<Entry>>& entries,
                            int maximum) {
    // The + 1 lets the maximum itself be drawn, and a negative maximum counts as 0. With
    // thresholds 50, 80 and 100, a draw of 63 passes the first entry and takes the second. The
    // thresholds have to rise along the list: an entry no higher than one before it is never
    // reached.
    const int drawn = random.Range(0, std::max(maximum, 0) + 1);
    for (const auto& entry : entries)
        if (entry && entry->Probability >= drawn)
            return entry;
    // Reached when the draw lies above every threshold: with a last threshold of 80 and a maximum
    // of 100, draws from 81 to 100 end here.
    return nullptr;
}

/// A tier must give something; balance data whose thresholds stop short of the maximum gives its last entry.
template <class Entry>
std::shared_ptr<Entry> DrawFromTier(const std::vector<std::shared_ptr<Entry>>& entries, int maximum) {
    if (auto entry = Draw(ContentRandom(), entries, maximum))
        return entry;
    // The search runs from the back and passes over null entries, so the result is null only for a
    // tier without a single usable entry.
    const auto last =
        std::ranges::find_if(entries.rbegin(), entries.rend(), [](const auto& e) { return e != nullptr; });
    return last == entries.rend() ? nullptr : *last;
}

/// Every tier's items, each tier drawn as often as its quantity says.
template <class Tier>
std::shared_ptr<RewardItemMisteryBox> FillBox(const ZEPHONTweaksData& data,
                                              const std::vector<std::shared_ptr<Tier>>& tiers) {
    auto box = RozuVeviviv::MakeData<RewardItemMisteryBox>();
    for (const auto& tier : tiers) {
        if (!tier)
            continue;
        // Each pass draws anew, so one item can come up twice and then stands in the box as two
        // rewards. A quantity of zero or less adds nothing.
        for (int i = 0; i < tier->Quantity; ++i)
            if (const auto entry = ZEPHONRewardSpawner::ChooseReward(*tier))
                box->Rewards.push_back(ZEPHONRewardSpawner::MakeRewardItem(data, entry->Type, entry->Quantity));
    }
    return box;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

}  // namespace

std::shared_ptr<Engine::Template> ZEPHONRewardSpawner::SelectTemplate(const RewardItem& item) {
    switch (static_cast<VisualType>(item.VisualRepresentation)) {
    case VisualType::ORANGE_BOX:
        return OrangeBoxSpawnPointTemplate;
    case VisualType::BLUE_BOX:
        return BlueBoxSpawnPointTemplate;
    case VisualType::GREEN_BOX:
        return GreenBoxSpawnPointTemplate;
    case VisualType::PURPLE_BOX:
        return PurpleBoxSpawnPointTemplate;
    default:
        // Looks without a world template, copper among them, end here too, although SelectSprite
        // knows copper.
        return nullptr;
    }
}

ZEPHONRewardSpawner::Sprites ZEPHONRewardSpawner::SelectSprite(const RewardItem& item) {
    const auto look = [](std::shared_ptr<Engine::Sprite> base, std::shared_ptr<Engine::Sprite> content,
                         const Sprites& tops) {
        // The content keeps its place even when it is null, so the base is at index 0, the content
        // at 1 and the tops start at 2 for each known look. An unknown look gives an empty list
        // instead.
        Sprites sprites{std::move(base), std::move(content)};
        sprites.insert(sprites.end(), tops.begin(), tops.end());
        return sprites;
    };
    switch (static_cast<VisualType>(item.VisualRepresentation)) {
    case VisualType::ORANGE_BOX:
        return look(OrangeBoxBaseSprite, nullptr, OrangeBoxTopSprite);
    case VisualType::BLUE_BOX:
        return look(BlueBoxBaseSprite, CarPictureOf(item), BlueBoxTopSprite);
    case VisualType::GREEN_BOX:
        return look(GreenBoxBaseSprite, nullptr, GreenBoxTopSprite);
    case VisualType::PURPLE_BOX:
        return look(PurpleBoxBaseSprite, nullptr, PurpleBoxTopSprite);
    case VisualType::COPPER_BOX:
        return look(CopperBoxBaseSprite, nullptr, CopperBoxTopSprite);
    default:
        return {};
    }
}

// The first blueprint in the box decides the picture, even if blueprints of other cars follow.
// Null when the item is no box, holds no blueprint or no car list is set.
std::shared_ptr<Engine::Sprite> ZEPHONRewardSpawner::CarPictureOf(const RewardItem& item) const {
    const auto* box = dynamic_cast<const RewardItemMisteryBox*>(&item);
    if (!box || !AvailableCars)
        return nullptr;
    for (const auto& reward : box->Rewards)
        if (const auto* blueprint = dynamic_cast<const RewardItemCarBlueprint*>(reward.get()))
            return AvailableCars->GetSprite4CarType(blueprint->Type);
    return nullptr;
}

// Keeps one offer for each gacha definition: a definition whose offer is still in the inventory is
// passed over, and it gets a new one only after the old one has gone. Returns the ids of the
// offers that were stored.
std::vector<int> ZEPHONRewardSpawner::CheckAndCreateGacha(RewardAddonUserData& userAddonData,
                                                          Engine::DateTime currentTime) {
    const auto data = ZEPHONTweaksData::Current();
    if (!data)
        return {};
    std::vector<int> made;
    for (const auto& gacha : data->GachaBoxes) {
        if (!gacha)
            continue;
        const int id = static_cast<int>(gacha->Id);
        // Read again for each definition, so that offers added earlier in this loop count as well.
        const auto offers = userAddonData.GachaInventory();
        if (std::ranges::any_of(offers, [id](const auto& offer) { return offer && offer->UserIdData == id; }))
            continue;
        if (userAddonData.AddGachaToInventory(id, DecideRewardItem(*data, *gacha), currentTime))
            made.push_back(id);
    }
    return made;
}

std::vector<int> ZEPHONRewardSpawner::CheckAndCreateReward(int spawnId2Skip, RewardAddonUserData& userAddonData) {
    const auto data = ZEPHONTweaksData::Current();
    if (!data)
        return {};
    const std::vector<int> present = userAddonData.WorldSpawnPointsWithRewards();
    std::vector<int> spawned;
    for (const auto& cluster : data->RewardClusters) {
        if (!cluster)
            continue;
        const bool isInitial = cluster->Id == ClusterType::CLUSTER_INITIAL;
        if (isInitial) {
            if (userAddonData.FirstSpawnIsDone)
                continue;
            // Set before any box is placed, so the initial cluster gets a single call to fill it,
            // even if some of its draws store nothing.
            userAddonData.FirstSpawnIsDone = true;
        }
        for (const auto& group : cluster->Groups) {
            if (!group)
                continue;
            const std::string key = GetCooldownKey(cluster->Id, group->Id);
            if (!isInitial) {
                // After a clock moved back, the cooldown starts again from now: it never lasts longer than a whole one.
                if (userAddonData.GetCooldown(key) > group->CooldownSeconds)
                    userAddonData.SetCooldown(key, group->CooldownSeconds);
                if (userAddonData.GetCooldown(key) > 0)
                    continue;
            }
            std::vector<int> occupied;
            for (const int id : present)
                if (Contains(group->SpawnPoints, id))
                    occupied.push_back(id);
            if (spawnId2Skip >= 0)
                occupied.push_back(spawnId2Skip);
            bool anyStored = false;
            // The number of tries is fixed at the start: a quantity of 3 with one point occupied
            // gives two. A try that finds no point or no box, or whose box is not stored, is used
            // up and not repeated.
            for (int missing = group->Quantity - static_cast<int>(occupied.size()); missing > 0; --missing) {
                const int point = DecideSpawnPoint(*group, occupied);
                if (point < 0)
                    continue;
                const auto box = DecideBox2Spawn(*group);
                if (!box)
                    continue;
                const auto item = DecideRewardItem(*data, *box);
                if (!userAddonData.AddWorldRewardForSpawnPoint(point, item))
                    continue;
                item->SpawnPointId = point;
                spawned.push_back(point);
                // Keeps the next tries for this group off the point just filled.
                occupied.push_back(point);
                anyStored = true;
            }
            // The cooldown runs from the moment boxes are placed, not from their pick-up. A group
            // that was full or stored nothing keeps no new cooldown and is looked at again on the
            // next call.
            if (anyStored && !isInitial)
                userAddonData.SetCooldown(key, group->CooldownSeconds);
        }
    }
    return spawned;
}

std::vector<int> ZEPHONRewardSpawner::CheckIfSpawnPointIsDeprecated(const std::vector<int>& spawnIds) {
    const auto data = ZEPHONTweaksData::Current();
    std::vector<int> deprecated;
    if (!data)
        return deprecated;
    // An id that several groups list as deprecated is returned once for each of them.
    for (const auto& cluster : data->RewardClusters) {
        if (!cluster)
            continue;
        for (const auto& group : cluster->Groups)
            if (group)
                for (const int id : spawnIds)
                    if (Contains(group->DeprecatedSpawnPoints, id))
                        deprecated.push_back(id);
    }
    return deprecated;
}

// A result of -1 means that there is no balance data, which keeps it apart from a real limit of 0.
int ZEPHONRewardSpawner::GetDailyVideoCountLimit() {
    const auto data = ZEPHONTweaksData::Current();
    return data ? data->MaxDailyVideoLimit : -1;
}

Engine::TimeSpan ZEPHONRewardSpawner::GetDailyVideoRefreshTime() {
    const auto data = ZEPHONTweaksData::Current();
    return data ? Engine::TimeSpan::FromSeconds(data->MaxDailyVideoLimitCooldownTimer)
                : Engine::TimeSpan::FromHours(26);
}

// Both ids take part, so equal group ids in two clusters have separate cooldowns. Changing the
// name of either value changes the key, and a cooldown stored under the old key is then no longer
// found.
std::string ZEPHONRewardSpawner::GetCooldownKey(ClusterType clusterId, GroupType groupId) {
    return fmt::format("{0}/{1}", NameOrNumber(clusterId), NameOrNumber(groupId));
}

int ZEPHONRewardSpawner::DecideSpawnPoint(const Group& group, const std::vector<int>& currentPoints) {
    if (group.SpawnPoints.size() < currentPoints.size())
        return -1;
    std::vector<int> free;
    for (const int id : group.SpawnPoints)
        if (!Contains(currentPoints, id))
            free.push_back(id);
    // With points 4, 7 and 9 and 7 occupied, the pick is between 4 and 9. A full group takes
    // nothing from the random stream.
    return free.empty() ? -1 : SpawnRandom().Pick(free);
}

// Null is a regular outcome here: thresholds that stop short of the maximum leave a chance of no
// box, unlike tiers, which fall back to their last entry.
std::shared_ptr<ZEPHONRewardSpawner::FreeRoamBox> ZEPHONRewardSpawner::DecideBox2Spawn(const Group& group) {
    return Draw(SpawnRandom(), group.Boxes, group.MaxBoxProbability);
}

std::shared_ptr<ZEPHONRewardSpawner::FreeRoamItem> ZEPHONRewardSpawner::ChooseReward(const FreeRoamTierReward& tier) {
    return DrawFromTier(tier.RewardItems, tier.MaxItemProbability);
}

std::shared_ptr<ZEPHONRewardSpawner::GachaItem> ZEPHONRewardSpawner::ChooseReward(const GachaTierReward& tier) {
    return DrawFromTier(tier.RewardItems, tier.MaxItemProbability);
}

std::shared_ptr<RewardItemMisteryBox> ZEPHONRewardSpawner::DecideRewardItem(const ZEPHONTweaksData& data,
                                                                            const FreeRoamBox& box) {
    auto item = FillBox(data, box.TierReward);
    item->AnalyticsId = static_cast<int>(box.Id);
    item->VisualRepresentation = static_cast<int>(box.VisualId);
    item->RequiredTime2UnlockInSeconds = GetUnlockTime4Box(data, box.Id);
    // Has to follow the line above, since the unlock ways depend on whether the box has a waiting
    // time.
    item->UnLockedWith = GetUnlockWith(item->RequiredTime2UnlockInSeconds > 0);
    return item;
}

std::shared_ptr<RewardItemMisteryBox> ZEPHONRewardSpawner::DecideRewardItem(const ZEPHONTweaksData& data,
                                                                            const GachaBox& box) {
    auto item = FillBox(data, box.TierReward);
    item->AnalyticsId = static_cast<int>(box.Id);
    item->VisualRepresentation = static_cast<int>(box.VisualId);
    // For an offer this is how long it can be bought, not how long the player waits for it.
    item->RequiredTime2UnlockInSeconds = box.TimerSeconds;
    item->UnLockedWith = GetGachaUnlockWith(box.CurrencyType);
    const bool soft = box.CurrencyType == ItemType::SOFT_CURRENCY;
    // One of the two prices is real: a soft price of 300 gives 300 and NoPrice. Any currency other
    // than SOFT_CURRENCY counts as hard, as in GetGachaUnlockWith; the two must agree, or the box
    // would accept a currency for which it has no price.
    item->RequiredSoftCurrency2Unlock = soft ? box.Price : NoPrice;
    item->RequiredHardCurrency2Unlock = soft ? NoPrice : box.Price;
    return item;
}

// Both results are reset first, so after a failure the caller holds INVALID and no older value.
// The first group in data order that lists the point wins; deprecated points are not searched.
bool ZEPHONRewardSpawner::FindClusterAndGroup4SpawnPoint(int spawnPointId, ClusterType& clusterId, GroupType& groupId) {
    clusterId = ClusterType::INVALID;
    groupId = GroupType::INVALID;
    const auto data = ZEPHONTweaksData::Current();
    if (!data)
        return false;
    for (const auto& cluster : data->RewardClusters) {
        if (!cluster)
            continue;
        for (const auto& group : cluster->Groups) {
            if (group && Contains(group->SpawnPoints, spawnPointId)) {
                clusterId = cluster->Id;
                groupId = group->Id;
                return true;
            }
        }
    }
    return false;
}

// The item's "control" is the wallet's "handling". INVALID has no currency, so points made with it
// cannot be claimed.
UpgradeType ZEPHONRewardSpawner::GetUpgradeTypeFromItemType(ItemType itemType) {
    switch (itemType) {
    case ItemType::UPGRADE_POWER:
        return UpgradeType::POWER;
    case ItemType::UPGRADE_CONTROL:
        return UpgradeType::HANDLING;
    case ItemType::UPGRADE_BRAKE:
        return UpgradeType::BRAKE;
    default:
        return UpgradeType::INVALID;
    }
}

CarType ZEPHONRewardSpawner::GetCarIdFromBlueprint(const ZEPHONTweaksData& data, ItemType blueprintId) {
    return data.GetCarIdFromBlueprint(blueprintId);
}

// The cycle passed is always 1, so the time depends on the box id and the balance data alone.
int ZEPHONRewardSpawner::GetUnlockTime4Box(const ZEPHONTweaksData& data, BoxFreeRoamType boxId) {
    return data.GetTimerForBoxAndCycle(boxId, 1);
}

// A box without a waiting time has nothing to wait out or skip, so only paying and doubling
// remain.
RewardItem::UnlockType ZEPHONRewardSpawner::GetUnlockWith(bool useTime) {
    return useTime ? TIME | HARD_CURRENCY | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER
                   : HARD_CURRENCY | VIDEO_DOUBLE_MULTIPLIER;
}

RewardItem::UnlockType ZEPHONRewardSpawner::GetGachaUnlockWith(ItemType currencyType) {
    return currencyType == ItemType::SOFT_CURRENCY ? SOFT_CURRENCY : HARD_CURRENCY;
}

std::shared_ptr<RewardItem> ZEPHONRewardSpawner::MakeRewardItem(const ZEPHONTweaksData& data, ItemType type,
                                                                int quantity) {
    // Without the lower bound a quantity of -1 would turn into 4294967295 when made unsigned.
    const auto amount = static_cast<std::uint32_t>(std::max(quantity, 0));
    const auto withQuantity = [amount](auto item) {
        item->Quantity = amount;
        return std::shared_ptr<RewardItem>(std::move(item));
    };
    switch (type) {
    case ItemType::SOFT_CURRENCY:
        return withQuantity(RozuVeviviv::MakeData<RozuVeviviv::RewardItemSoftCurrency>());
    case ItemType::HARD_CURRENCY:
        return withQuantity(RozuVeviviv::MakeData<RozuVeviviv::RewardItemHardCurrency>());
    case ItemType::UPGRADE_POWER:
    case ItemType::UPGRADE_CONTROL:
    case ItemType::UPGRADE_BRAKE: {
        auto points = RozuVeviviv::MakeData<RewardItemUpgradePoint>();
        points->Type = GetUpgradeTypeFromItemType(type);
        return withQuantity(std::move(points));
    }
    // Every type not named above is taken for a blueprint. A new kind of item needs a case of its
    // own, or it would be handed out as a car blueprint.
    default: {
        auto blueprints = RozuVeviviv::MakeData<RewardItemCarBlueprint>();
        blueprints->Type = GetCarIdFromBlueprint(data, type);
        return withQuantity(std::move(blueprints));
    }
    }
}

// Only the visuals are switched off; the object itself stays. Without a challenges manager the
// pick-up is reported as made outside any challenge.
void ZEPHONRewardSpawnPoint::OnPickUp() {
    if (Visuals)
        Visuals->SetActive(false);
    const auto challenges = RozuVeviviv::CurrentChallengesManager();
    Analytics::Data::ItemCollectedAnalyticsAction(*this, challenges && challenges->IsAnyChallengeActive()).Send();
}

}  // namespace QOR::ZEPHON
