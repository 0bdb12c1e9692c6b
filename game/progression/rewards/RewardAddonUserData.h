#pragma once

#include "core/addons/AddonData.h"
#include "engine/platform/OrderedMap.h"
#include "game/progression/rewards/RewardUnlocker.h"

namespace RozuVeviviv {

class RewardSpawner;

/// The reward add-on's part of a user's save: the boxes lying in the world by spawn point, the inventory slots, the
/// unlock slots, the gacha offers, the bought boxes not yet opened, the spawn cooldowns and the daily allowance of
/// rewarded videos. Every change of the reward system goes through it.
///
/// Objects are found by identity, never by value. An inventory slot and an unlock slot each hold at most one thing
/// (an empty one holds null); the source slot of a live unlocker stays empty and is given to no new box; a spawn point
/// has at most one box. Operations answer false, and change nothing, for a missing object, a bad index, an occupied
/// target or a full inventory. Those marked "Saves" ask for a save of the game themselves; the others leave it to
/// the next one.
class RewardAddonUserData : public AddonUserData {
public:
    /// A bought box that has not been opened yet.
    class Pending2ClaimReward : public DataContainer {
    public:
        bool IsDoubleReward = false;
        std::shared_ptr<RewardItem> Reward;

        bool Claim() { return Reward && Reward->Claim(IsDoubleReward); }

        static void DeclareData(DataClass<Pending2ClaimReward>& saved);
    };

    bool FirstSpawnIsDone = false;  ///< The spawn that happens once for each save has been made.

    int PendingRewardCount() const;  ///< Non-empty inventory slots.
    int ProcessingUnlockCount() const;
    int CurrentRewardCount() const { return PendingRewardCount() + ProcessingUnlockCount(); }
    int Pending2ClaimRewardCount() const { return static_cast<int>(m_pendingClaimRewards.size()); }
    bool CanUseDailyVideo() const { return m_dailyVideoCount > 0; }
    int DailyVideoCount() const { return m_dailyVideoCount; }
    Engine::DateTime DailyVideoDate() const { return m_dailyVideoDate; }

    std::vector<int> WorldSpawnPointsWithRewards() const { return m_inWorldRewardItems.Keys(); }
    std::vector<std::shared_ptr<GachaUnlocker>> GachaInventory() const { return m_gachaInventory; }
    std::vector<std::shared_ptr<RewardItem>> RewardInventorySlots() const { return m_rewardInventory; }
    std::vector<std::shared_ptr<RewardUnlocker>> RewardUnlockerSlots() const { return m_unlockSlots; }
    std::shared_ptr<RewardItem> GetRewardFromInventoryAt(int index) const;
    std::shared_ptr<RewardUnlocker> GetRewardUnlockerAt(int index) const;
    bool WorldHaveRewardForSpawnPoint(int spawnPointId) const { return m_inWorldRewardItems.ContainsKey(spawnPointId); }
    std::shared_ptr<RewardItem> GetWorldRewardForSpawnPoint(int spawnPointId) const;
    bool HasGachaReward(const RewardItem* item) const;
    bool HasPending2ClaimReward(const RewardItem* item) const;
    /// Seconds until the cooldown ends: 0 for a key never set, below 0 once it has ended.
    double GetCooldown(const std::string& key) const;

    /// Fits the slots to the configuration and drops the boxes of retired spawn points. Runs once per game, when the
    /// reward manager is made.
    void CheckIntegrity(int availableQueueSlots, int availableUnlockSlots, RewardSpawner* rewardSpawner);

    bool AddWorldRewardForSpawnPoint(int spawnPointId, std::shared_ptr<RewardItem> item);
    bool RemoveWorldRewardForSpawnPoint(int spawnPointId) { return m_inWorldRewardItems.Remove(spawnPointId); }
    /// Saves. Moves the point's world box into the first empty inventory slot that no unlocker reserves. What
    /// enters the inventory is the box kept for the point: `item` may be a stale copy of it.
    bool AddReward2InventoryFromWorld(int spawnPointId, const std::shared_ptr<RewardItem>& item);

    bool Start2UnlockFromInventory(const RewardItem* rewardItem, Engine::DateTime startTime);
    /// Into the first free unlock slot.
    bool Start2UnlockFromInventory(int inventorySlotIndex, Engine::DateTime startTime);
    /// Saves.
    bool Start2UnlockFromInventory(int inventorySlotIndex, int unlockSlotIndex, Engine::DateTime startTime);

    /// True if any unlocker's claimable state changed.
    bool TickRewardUnlockers(bool isValid4Claim, Engine::DateTime now);
    bool TickGachaUnlockers(bool isValid4Claim, Engine::DateTime now);
    /// Refills the allowance once `refreshThreshold` has passed since the last refill.
    void TickVideoLimitTime(Engine::DateTime now, Engine::TimeSpan refreshThreshold, int newDailyVideoCount);
    bool ConsumeDailyVideo();
    /// On the device's clock.
    void SetCooldown(const std::string& key, double cooldownInSeconds);

    void AddPending2ClaimReward(std::shared_ptr<RewardItem> reward, bool isDoubleClaim);
    void RemovePending2ClaimReward(const RewardItem* reward);

    bool AddGachaToInventory(int userIdData, std::shared_ptr<RewardItem> rewardItem, Engine::DateTime startTime);
    /// Saves. Buys the offer: pays out its box, drops it and its waiting record, and has a fresh offer made.
    bool ClaimGachaFromUnlocker(const RewardUnlocker* unlocker);

    /// Saves.
    bool DropRewardFromInventory(const RewardItem* item);
    bool DropRewardFromInventoryAt(int index);
    /// Saves. Frees the unlock slot, and with it the inventory slot that it reserved.
    bool ClaimRewardFromUnlocker(const RewardUnlocker* unlocker);

    static void DeclareData(DataClass<RewardAddonUserData>& saved);

protected:
    bool DeserializeCustom(DataSerializerReader& reader, std::uint32_t dataVersion,
                           const std::string& context) override;

private:
    void RelinkPendingClaims();
    std::vector<int> ReservedInventorySlots() const;
    std::optional<std::size_t> IndexOf(const RewardItem* item) const;

    std::vector<std::shared_ptr<GachaUnlocker>> m_gachaInventory;
    Engine::OrderedMap<int, std::shared_ptr<RewardItem>> m_inWorldRewardItems;
    std::vector<std::shared_ptr<RewardItem>> m_rewardInventory;
    std::vector<std::shared_ptr<RewardUnlocker>> m_unlockSlots;
    std::vector<std::shared_ptr<Pending2ClaimReward>> m_pendingClaimRewards;
    Engine::OrderedMap<std::string, Engine::DateTime> m_cooldows;
    Engine::DateTime m_dailyVideoDate;
    int m_dailyVideoCount = 0;
};

}  // namespace RozuVeviviv
