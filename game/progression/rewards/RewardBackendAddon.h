#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "game/progression/rewards/RewardManager.h"
#include "game/progression/rewards/RewardSpawner.h"
#include "game/progression/rewards/SpawnPoints.h"

namespace RozuVeviviv {

class RewardBackendAddonConfig;

/// The reward add-on keeps nothing for the installation.
class RewardBackendAddonData : public AddonData {
public:
    static void DeclareData(DataClass<RewardBackendAddonData>& saved) {
        saved.Extends<AddonData>("Reward Backend Addon Data");
    }
};

/// Owns the reward system of a game: boxes that lie at spawn points in the world, the inventory into which the player
/// picks them up, the unlock slots in which a box counts down on server time until it can be claimed, and the gacha
/// offers. It knows nothing of the game: the configuration's `SpawnManager` decides what is spawned where, what a box
/// holds and what it costs. The state is the current user's `RewardAddonUserData`.
///
/// The manager is made when the first game of a run begins and kept to the end, with the user data of that game.
/// Until then every operation that needs it refuses.
class RewardBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "Reward";

    explicit RewardBackendAddon(std::shared_ptr<BackendAddonConfig> config);
    ~RewardBackendAddon() override;

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<RewardBackendAddonData>(); }
    RewardBackendAddonConfig& Config() const;
    RewardManager* RewardMgr() const { return m_rewardMgr.get(); }

    /// Places the group's boxes, once however often it registers.
    void RegisterSpawnPointGroup(SpawnPointGroup& group);
    void UnregisterSpawnPointGroup(SpawnPointGroup& group);
    /// Places a box at each point of the group that has one, once the add-on is initialised.
    void RequestSpawnPoints(SpawnPointGroup& group);
    std::shared_ptr<RewardAddonUserData> GetUserData() const;
    void SpawnReward(const SpawnPoint& spawnPoint, SpawnPointGroup& group, RewardSpawner& spawnManager);

    /// The pick-up. Refused when the boxes held reach the cap or the inventory has no free slot.
    bool AddReward2InventoryFromWorld(int spawnPointId, const std::shared_ptr<RewardItem>& rewardItem);
    /// Makes the missing gacha offers, then new world boxes, and places those in the registered groups.
    void CheckAndSpawnRewards(int spawnId2Skip);
    bool Start2UnlockFromInventory(const RewardItem* rewardItem);
    bool Start2UnlockFromInventory(int inventorySlotIndex);
    bool Start2UnlockFromInventory(int inventorySlotIndex, int unlockSlotIndex);
    void NotifyCachaConsumed() { CheckAndSpawnRewards(-1); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    void SetUpRewardManager();
    template <class... Slot>
    bool StartUnlock(Slot... slot);

    std::unique_ptr<RewardManager> m_rewardMgr;
    std::vector<Engine::Ref<SpawnPointGroup>> m_spawnPointGroups;
    Engine::Ref<GameApp> m_theApp;
};

using RewardEvent = Engine::Event<>;

/// The events of the reward system, which the configuration raises and a `RewardBackendAddonProxy` repeats.
struct RewardEvents {
    RewardEvent OnPickUpEvent;        ///< A box entered the inventory.
    RewardEvent OnStartUnlockEvent;   ///< A box started unlocking.
    RewardEvent OnEndUnlockEvent;     ///< At least one unlocker changed its claimable state on a tick.
    RewardEvent OnClaimUnlockEvent;   ///< An unlocker's reward was claimed.
    RewardEvent OnGachaExpiredEvent;  ///< At least one gacha offer changed its state on a tick.

    ENGINE_RECORD(RewardEvents, OnPickUpEvent, OnStartUnlockEvent, OnEndUnlockEvent, OnClaimUnlockEvent,
                  OnGachaExpiredEvent)
};

class RewardBackendAddonConfig : public ConfigOf<RewardBackendAddon, BackendAddonConfig>, public RewardEvents {
public:
    std::shared_ptr<RewardSpawner> SpawnManager;
    int AvailableQueueSlots = 4;        ///< Inventory slots.
    int AvailableUnlockSlots = 3;       ///< Boxes that can count down at once.
    int MaxAllowedQueueAndUnlocks = 7;  ///< Boxes held in both together.

    int Ring() const override { return 2; }

    ENGINE_CLASS_WITH_EVENTS(RewardBackendAddonConfig, BackendAddonConfig, RewardEvents, SpawnManager,
                             AvailableQueueSlots, AvailableUnlockSlots, MaxAllowedQueueAndUnlocks)
};

/// Repeats the reward system's events in a scene.
class RewardBackendAddonProxy : public BackendAddonProxy<RewardBackendAddon>, public RewardEvents {
public:
    ENGINE_CLASS_WITH_EVENTS(RewardBackendAddonProxy, StartWhenGameAppIsReady, RewardEvents)

protected:
    void StartImpl() override;
};

}  // namespace RozuVeviviv
