#pragma once

#include "core/time/TimeManagerBackendAddon.h"
#include "game/progression/rewards/RewardAddonUserData.h"

namespace RozuVeviviv {

class RewardBackendAddon;
class RewardBackendAddonConfig;
class RewardSpawner;

/// Drives the reward timers: once a second of game time it ticks every unlocker and gacha offer on the server-time
/// estimate, and every answer of the time service ticks them as well. The daily video allowance refills only on a
/// time that a server confirmed, and unlocks start only once a time has come and while the internet is reachable.
/// Owned by the reward add-on, from the first game of a run to the end of it.
class RewardManager : public Engine::Tracked {
public:
    /// Fits the user data to the slot counts.
    RewardManager(RewardBackendAddon& owner, int availableQueueSlots, int availableUnlockSlots,
                  std::shared_ptr<RewardSpawner> spawnMgr, std::shared_ptr<RewardAddonUserData> userData);
    ~RewardManager();
    RewardManager(const RewardManager&) = delete;
    RewardManager& operator=(const RewardManager&) = delete;

    /// Attaches to a time service, which starts the ticking on the application object, or detaches with none.
    void SetOnlineTime(GameApp* theApp, Engine::Ref<TimeManagerBackendAddon> timeMgr);

    bool Start2UnlockFromInventory(const RewardItem* rewardItem);
    bool Start2UnlockFromInventory(int inventorySlotIndex);
    bool Start2UnlockFromInventory(int inventorySlotIndex, int unlockSlotIndex);

    std::vector<int> CheckAndCreateGacha(RewardBackendAddonConfig& addonConfig, RewardAddonUserData& addonUserData);
    void TickTime(bool isValid4Claim, Engine::DateTime currentTime);

    const std::shared_ptr<RewardAddonUserData>& UserData() const { return m_userData; }

private:
    /// The time at which an unlock may start, if one may.
    std::optional<Engine::DateTime> UnlockStartTime() const;
    Engine::Task TimerUpdate();

    RewardBackendAddon& m_owner;
    std::shared_ptr<RewardSpawner> m_spawnMgr;
    std::shared_ptr<RewardAddonUserData> m_userData;
    Engine::Ref<TimeManagerBackendAddon> m_timeMgr;
    Engine::TaskHandle m_timerUpdateTask;
};

}  // namespace RozuVeviviv
