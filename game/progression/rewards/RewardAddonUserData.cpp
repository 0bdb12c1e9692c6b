/*
 * Holds a player's boxes from the moment they appear until they are paid out. A box starts in the
 * world map under its spawn point, moves to an inventory slot when picked up, then into an
 * unlocker in an unlock slot, and leaves when that unlocker is claimed. Gacha offers sit in a
 * separate list and are claimed straight from there. Waiting records point at the same box objects
 * as the offers, and since lookups compare pointers, loading has to restore that sharing. The
 * ticks report changes to claimable state, while picking up, starting, dropping and claiming ask
 * for a save once their changes are made.
 */
#include "game/progression/rewards/RewardAddonUserData.h"

#include "core/app/GameApp.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/RewardSpawner.h"

#include <algorithm>
#include <set>

namespace RozuVeviviv {

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// Null stands both for an index outside the list and for an empty slot, so one test by the caller
// covers the two cases.
template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& slots, int index) {
    return index >= 0 && index < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(index)] : nullptr;
}

template <class T>
int Occupied(const std::vector<std::shared_ptr<T>>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot != nullptr; }));
}

/// Whether two boxes read from one save are the same one, written twice. The offer and the waiting record of a
/// bought box hold one object while the game runs, but a save stores each of them in full.
bool SameBox(const RewardItem& a, const RewardItem& b) {
    // The exact dynamic types must agree first, which is also why boxB below cannot be null once
    // boxA is not.
    if (typeid(a) != typeid(b) || a.AnalyticsId != b.AnalyticsId || a.SpawnPointId != b.SpawnPointId ||
        a.VisualRepresentation != b.VisualRepresentation || a.UnLockedWith != b.UnLockedWith ||
        a.RequiredTime2UnlockInSeconds != b.RequiredTime2UnlockInSeconds ||
        a.RequiredSoftCurrency2Unlock != b.RequiredSoftCurrency2Unlock ||
        a.RequiredHardCurrency2Unlock != b.RequiredHardCurrency2Unlock)
        return false;
    const auto* boxA = dynamic_cast<const RewardItemMisteryBox*>(&a);
    const auto* boxB = dynamic_cast<const RewardItemMisteryBox*>(&b);
    if (!boxA)
        return true;
    // Contents are compared in order and by count, going down into boxes within boxes. The pointer
    // comparison also lets two null entries match.
    return std::ranges::equal(boxA->Rewards, boxB->Rewards,
                              [](const auto& x, const auto& y) { return x == y || (x && y && SameBox(*x, *y)); });
}

// Does nothing when the add-on is not there, so a claim does not depend on it.
void RaiseClaimUnlock() {
    if (const auto addon = FindAddon<RewardBackendAddon>())
        addon->Config().OnClaimUnlockEvent.Raise();
}

}  // namespace

void RewardAddonUserData::Pending2ClaimReward::DeclareData(DataClass<Pending2ClaimReward>& saved) {
    saved.Extends<DataContainer>("Pending 2 Claim Reward");
    saved.Value("Is Double Reward", &Pending2ClaimReward::IsDoubleReward, false);
    saved.Child("Reward", &Pending2ClaimReward::Reward);
}

// The names are passed on exactly as spelled, "Cooldows" included. The two daily video values are
// marked as added in 1, unlike the fields above them.
void RewardAddonUserData::DeclareData(DataClass<RewardAddonUserData>& saved) {
    saved.Extends<AddonUserData>("Reward USER", 0, 1);
    saved.Value("First Spawn Is Done", &RewardAddonUserData::FirstSpawnIsDone, false);
    saved.Child("Gacha Rewards", &RewardAddonUserData::m_gachaInventory);
    saved.Child("In World Rewards", &RewardAddonUserData::m_inWorldRewardItems);
    saved.Child("Reward Inventory", &RewardAddonUserData::m_rewardInventory);
    saved.Child("Unlock Slots", &RewardAddonUserData::m_unlockSlots);
    saved.Child("Pending Claim Reward", &RewardAddonUserData::m_pendingClaimRewards);
    saved.Child("Cooldows", &RewardAddonUserData::m_cooldows);
    saved.Value("Daily Videos Date", &RewardAddonUserData::m_dailyVideoDate).AddedIn(1);
    saved.Value("Daily Videos Count", &RewardAddonUserData::m_dailyVideoCount, 0).AddedIn(1);
}

// Relinking reads both the offers and the waiting records, so the two lists must be filled before
// this runs. A record that matches no offer does not make the load fail.
bool RewardAddonUserData::DeserializeCustom(DataSerializerReader&, std::uint32_t, const std::string&) {
    RelinkPendingClaims();
    return true;
}

void RewardAddonUserData::RelinkPendingClaims() {
    // Without this, a box that was paid for but not opened before the game stopped would no longer be recognised as
    // its offer's, and would be on sale again.
    std::set<const RewardItem*> linked;
    // An offer is given to one record at most. With two identical offers A and B and two identical
    // records, the first record takes A, and the second finds A in the set and goes on to B.
    // Without the set both would point at A, and B would look unsold.
    for (const auto& record : m_pendingClaimRewards) {
        if (!record || !record->Reward)
            continue;
        for (const auto& offer : m_gachaInventory) {
            if (offer && offer->Reward && !linked.contains(offer->Reward.get()) &&
                SameBox(*record->Reward, *offer->Reward)) {
                record->Reward = offer->Reward;
                linked.insert(offer->Reward.get());
                break;
            }
        }
    }
}

int RewardAddonUserData::PendingRewardCount() const {
    return Occupied(m_rewardInventory);
}

int RewardAddonUserData::ProcessingUnlockCount() const {
    return Occupied(m_unlockSlots);
}

std::shared_ptr<RewardItem> RewardAddonUserData::GetRewardFromInventoryAt(int index) const {
    return At(m_rewardInventory, index);
}

std::shared_ptr<RewardUnlocker> RewardAddonUserData::GetRewardUnlockerAt(int index) const {
    return At(m_unlockSlots, index);
}

std::shared_ptr<RewardItem> RewardAddonUserData::GetWorldRewardForSpawnPoint(int spawnPointId) const {
    return m_inWorldRewardItems.ValueOr(spawnPointId);
}

// Null is turned away first, because an offer without a box would otherwise match it.
bool RewardAddonUserData::HasGachaReward(const RewardItem* item) const {
    return item && std::ranges::any_of(m_gachaInventory,
                                       [item](const auto& offer) { return offer && offer->Reward.get() == item; });
}

bool RewardAddonUserData::HasPending2ClaimReward(const RewardItem* item) const {
    return item && std::ranges::any_of(m_pendingClaimRewards,
                                       [item](const auto& record) { return record && record->Reward.get() == item; });
}

// The map keeps the moment a cooldown ends, not the seconds left, so it goes on running while the
// game is closed. An end 30 seconds ahead gives 30, and ten seconds after the end the answer is
// -10.
double RewardAddonUserData::GetCooldown(const std::string& key) const {
    const DateTime* end = m_cooldows.Find(key);
    return end ? (*end - DateTime::UtcNow()).TotalSeconds() : 0.;
}

void RewardAddonUserData::CheckIntegrity(int availableQueueSlots, int availableUnlockSlots,
                                         RewardSpawner* rewardSpawner) {
    // A negative number in the configuration counts as 0.
    const auto queueSlots = static_cast<std::size_t>(std::max(availableQueueSlots, 0));
    while (m_rewardInventory.size() < queueSlots)
        m_rewardInventory.emplace_back();
    // Unlock slots are only added here, never taken away: with three in the save and two
    // configured, all three stay, along with whatever is unlocking in them.
    while (m_unlockSlots.size() < static_cast<std::size_t>(std::max(availableUnlockSlots, 0)))
        m_unlockSlots.emplace_back();

    if (rewardSpawner)
        for (const int deprecated : rewardSpawner->CheckIfSpawnPointIsDeprecated(m_inWorldRewardItems.Keys()))
            m_inWorldRewardItems.Remove(deprecated);

    // Empty slots go first; filled ones beyond the number configured go last.
    for (std::size_t i = 0; m_rewardInventory.size() > queueSlots && i < m_rewardInventory.size();) {
        // With three slots configured, [A, empty, B, empty, C] loses its two gaps and becomes [A,
        // B, C]. [A, empty, B, C, D] loses the gap first and then D, which has ended up at index
        // 3. The index stands still after an erase because the next slot has moved into its place.
        if (!m_rewardInventory[i] || i >= queueSlots)
            m_rewardInventory.erase(m_rewardInventory.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// TryAdd leaves a box that is already at the point alone and answers false. No save is requested
// here; the add-on asks for one after a round of spawning.
bool RewardAddonUserData::AddWorldRewardForSpawnPoint(int spawnPointId, std::shared_ptr<RewardItem> item) {
    return item && m_inWorldRewardItems.TryAdd(spawnPointId, std::move(item));
}

// These slots look free in the inventory, because their boxes have moved to the unlockers, so a
// null test alone would not tell them apart.
std::vector<int> RewardAddonUserData::ReservedInventorySlots() const {
    std::vector<int> reserved;
    for (const auto& unlocker : m_unlockSlots)
        if (unlocker)
            reserved.push_back(unlocker->SourceInventorySlot());
    return reserved;
}

bool RewardAddonUserData::AddReward2InventoryFromWorld(int spawnPointId, const std::shared_ptr<RewardItem>& item) {
    if (!item)
        return false;
    const std::vector<int> reserved = ReservedInventorySlots();
    // If the slots are [A, empty, empty] and the box from slot 1 is being unlocked, slot 1 is
    // passed over and the new box goes into slot 2.
    for (std::size_t i = 0; i < m_rewardInventory.size(); ++i) {
        if (m_rewardInventory[i] || std::ranges::count(reserved, static_cast<int>(i)) > 0)
            continue;
        // The local pointer keeps the box alive between leaving the map and entering the slot.
        std::shared_ptr<RewardItem> box = GetWorldRewardForSpawnPoint(spawnPointId);
        if (!box || !RemoveWorldRewardForSpawnPoint(spawnPointId))
            continue;
        m_rewardInventory[i] = std::move(box);
        RequestSaveGame();
        return true;
    }
    return false;
}

std::optional<std::size_t> RewardAddonUserData::IndexOf(const RewardItem* item) const {
    if (!item)
        return std::nullopt;
    const auto found = std::ranges::find_if(m_rewardInventory, [item](const auto& slot) { return slot.get() == item; });
    if (found == m_rewardInventory.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_rewardInventory.begin());
}

bool RewardAddonUserData::Start2UnlockFromInventory(const RewardItem* rewardItem, DateTime startTime) {
    const auto index = IndexOf(rewardItem);
    return index && Start2UnlockFromInventory(static_cast<int>(*index), startTime);
}

bool RewardAddonUserData::Start2UnlockFromInventory(int inventorySlotIndex, DateTime startTime) {
    // An empty or bad inventory index fails for each free slot in turn, so the loop ends with
    // false and nothing has changed.
    for (std::size_t slot = 0; slot < m_unlockSlots.size(); ++slot)
        if (!m_unlockSlots[slot] && Start2UnlockFromInventory(inventorySlotIndex, static_cast<int>(slot), startTime))
            return true;
    return false;
}

bool RewardAddonUserData::Start2UnlockFromInventory(int inventorySlotIndex, int unlockSlotIndex, DateTime startTime) {
    const std::shared_ptr<RewardItem> item = GetRewardFromInventoryAt(inventorySlotIndex);
    if (!item || unlockSlotIndex < 0 || unlockSlotIndex >= static_cast<int>(m_unlockSlots.size()) ||
        m_unlockSlots[static_cast<std::size_t>(unlockSlotIndex)])
        return false;
    // Everything that can refuse has been tested by now, so from here both slots change together.
    // `item` shares ownership of the box, which therefore survives the emptying of its inventory
    // slot.
    auto unlocker = MakeData<RewardUnlocker>();
    unlocker->SetRewardAndStartUnlock(item, startTime, inventorySlotIndex);
    m_rewardInventory[static_cast<std::size_t>(inventorySlotIndex)] = nullptr;
    m_unlockSlots[static_cast<std::size_t>(unlockSlotIndex)] = std::move(unlocker);
    RequestSaveGame();
    return true;
}

bool RewardAddonUserData::TickRewardUnlockers(bool isValid4Claim, DateTime now) {
    bool changed = false;
    // The loop runs over a copy of the list, so a tick that leads to a change of the slots cannot
    // invalidate it. `|=` does not short-circuit, so the remaining unlockers are still ticked
    // after one has reported a change.
    for (const auto& unlocker : std::vector(m_unlockSlots))
        if (unlocker)
            changed |= unlocker->Tick(isValid4Claim, now);
    return changed;
}

bool RewardAddonUserData::TickGachaUnlockers(bool isValid4Claim, DateTime now) {
    bool changed = false;
    for (const auto& offer : std::vector(m_gachaInventory))
        if (offer)
            changed |= offer->Tick(isValid4Claim, now);
    return changed;
}

void RewardAddonUserData::TickVideoLimitTime(DateTime now, TimeSpan refreshThreshold, int newDailyVideoCount) {
    // After a clock moved back, the day starts again from now: the wait is never longer than a whole day.
    if (now < m_dailyVideoDate)
        m_dailyVideoDate = now;
    // The wait must be strictly longer than the threshold: at exactly 24 hours with a threshold of
    // 24 nothing happens yet. A refill replaces the count instead of adding to it, so 2 left over
    // and a new count of 5 give 5.
    if (now - m_dailyVideoDate > refreshThreshold) {
        m_dailyVideoDate = now;
        m_dailyVideoCount = newDailyVideoCount;
    }
}

bool RewardAddonUserData::ConsumeDailyVideo() {
    if (m_dailyVideoCount <= 0)
        return false;
    --m_dailyVideoCount;
    return true;
}

// A second call for the same key replaces the earlier end, even when the new one comes sooner.
void RewardAddonUserData::SetCooldown(const std::string& key, double cooldownInSeconds) {
    m_cooldows[key] = DateTime::UtcNow().AddSeconds(cooldownInSeconds);
}

void RewardAddonUserData::AddPending2ClaimReward(std::shared_ptr<RewardItem> reward, bool isDoubleClaim) {
    auto record = MakeData<Pending2ClaimReward>();
    record->Reward = std::move(reward);
    record->IsDoubleReward = isDoubleClaim;
    m_pendingClaimRewards.push_back(std::move(record));
}

// Compares the box object itself, so an equal copy of the box does not remove the record.
void RewardAddonUserData::RemovePending2ClaimReward(const RewardItem* reward) {
    const auto found = std::ranges::find_if(
        m_pendingClaimRewards, [reward](const auto& record) { return record && record->Reward.get() == reward; });
    if (found != m_pendingClaimRewards.end())
        m_pendingClaimRewards.erase(found);
}

bool RewardAddonUserData::AddGachaToInventory(int userIdData, std::shared_ptr<RewardItem> rewardItem,
                                              DateTime startTime) {
    if (!rewardItem || HasGachaReward(rewardItem.get()))
        return false;
    auto offer = MakeData<GachaUnlocker>();
    offer->UserIdData = userIdData;
    // The source slot 0 reserves nothing here: reservations are gathered from the unlock slots
    // alone, and offers are not kept there.
    offer->SetRewardAndStartUnlock(std::move(rewardItem), startTime, 0);
    m_gachaInventory.push_back(std::move(offer));
    return true;
}

bool RewardAddonUserData::ClaimGachaFromUnlocker(const RewardUnlocker* unlocker) {
    const auto found =
        std::ranges::find_if(m_gachaInventory, [unlocker](const auto& offer) { return offer.get() == unlocker; });
    if (!unlocker || found == m_gachaInventory.end())
        return false;
    // A copy: the box outlives its place in the inventory.
    const std::shared_ptr<GachaUnlocker> offer = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    // Paying out comes before any removal, so an offer whose claim is refused stays in the list
    // with its waiting record.
    if (!offer->Claim())
        return false;
    std::erase(m_gachaInventory, offer);
    // The waiting record goes in the same save as the payout, so that a restart can neither open the box again nor
    // leave a record that no offer matches.
    RemovePending2ClaimReward(offer->Reward.get());
    // Called after the sold offer and its record are gone, so the new round of offers is worked
    // out from a list without them.
    if (const auto addon = FindAddon<RewardBackendAddon>())
        addon->CheckAndSpawnRewards(-1);
    RequestSaveGame();
    return true;
}

bool RewardAddonUserData::DropRewardFromInventory(const RewardItem* item) {
    const auto index = IndexOf(item);
    return index && DropRewardFromInventoryAt(static_cast<int>(*index));
}

// Empties the slot without paying the box out. The slot itself stays, so the other boxes keep
// their indices.
bool RewardAddonUserData::DropRewardFromInventoryAt(int index) {
    if (!GetRewardFromInventoryAt(index))
        return false;
    m_rewardInventory[static_cast<std::size_t>(index)] = nullptr;
    RequestSaveGame();
    return true;
}

bool RewardAddonUserData::ClaimRewardFromUnlocker(const RewardUnlocker* unlocker) {
    const auto found =
        std::ranges::find_if(m_unlockSlots, [unlocker](const auto& slot) { return slot && slot.get() == unlocker; });
    // Claim comes last in the condition, so it runs only for an unlocker found in a slot. When it
    // refuses, the slot keeps its unlocker.
    if (!unlocker || found == m_unlockSlots.end() || !(*found)->Claim())
        return false;
    // Taking the unlocker out of the slot while still owning it keeps its box available for
    // finding the waiting record.
    const std::shared_ptr<RewardUnlocker> claimed = std::exchange(*found, nullptr);
    RemovePending2ClaimReward(claimed->Reward.get());
    RequestSaveGame();
    // Raised after the slot is free and the record is gone, so listeners see the finished state.
    RaiseClaimUnlock();
    return true;
}

}  // namespace RozuVeviviv
