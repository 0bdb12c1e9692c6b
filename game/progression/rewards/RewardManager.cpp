/*
 * Feeds server time into the user's unlockers and gacha offers and raises the configuration's
 * events when their state changes. Time reaches `TickTime` by two paths: the time service's event,
 * and a task that repeats the last known estimate each second. Both exist only while a time
 * service is attached through `SetOnlineTime`; until then unlocks are refused and no gacha offers
 * are made.
 */
#include "game/progression/rewards/RewardManager.h"

#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/RewardSpawner.h"

namespace RozuVeviviv {

RewardManager::RewardManager(RewardBackendAddon& owner, int availableQueueSlots, int availableUnlockSlots,
                             std::shared_ptr<RewardSpawner> spawnMgr, std::shared_ptr<RewardAddonUserData> userData)
    : m_owner(owner), m_spawnMgr(std::move(spawnMgr)), m_userData(std::move(userData)) {
    // The parameters were moved from above, so only the members may be used here.
    if (m_userData)
        m_userData->CheckIntegrity(availableQueueSlots, availableUnlockSlots, m_spawnMgr.get());
}

RewardManager::~RewardManager() {
    m_timerUpdateTask.Stop();
    if (m_timeMgr)
        m_timeMgr->Config().OnTimeReceivedEvent.RemoveListeners(this);
}

void RewardManager::SetOnlineTime(GameApp* theApp, Engine::Ref<TimeManagerBackendAddon> timeMgr) {
    if (timeMgr) {
        // Attaching the same service again is harmless: the listener is added uniquely, and the
        // running task is stopped before its successor starts, so there is never a second loop.
        if (m_timeMgr && m_timeMgr != timeMgr)
            m_timeMgr->Config().OnTimeReceivedEvent.RemoveListener(this, &RewardManager::TickTime);
        m_timeMgr = timeMgr;
        timeMgr->Config().OnTimeReceivedEvent.AddUniqueListener(this, &RewardManager::TickTime);
        m_timerUpdateTask.Stop();
        if (theApp)
            m_timerUpdateTask = theApp->StartTask(TimerUpdate());
        return;
    }
    m_timerUpdateTask.Stop();
    m_timerUpdateTask = {};
    // The listener is removed through the reference, so this must come before the reference is
    // cleared.
    if (m_timeMgr)
        m_timeMgr->Config().OnTimeReceivedEvent.RemoveListener(this, &RewardManager::TickTime);
    m_timeMgr = nullptr;
}

Engine::Task RewardManager::TimerUpdate() {
    while (true) {
        // Passes false because this is only an estimate. For a 60-second box, 20 seconds in,
        // `RewardUnlocker::Tick` then shows 40 seconds left but keeps the pending time that prices
        // are based on; at 60 seconds both become zero.
        if (m_timeMgr)
            TickTime(false, m_timeMgr->LastReceivedServerTime());
        co_await Engine::WaitSeconds{1.};
    }
}

std::optional<Engine::DateTime> RewardManager::UnlockStartTime() const {
    // The user data is checked here too, which is why the callers below may dereference it once
    // they hold a start time.
    if (!m_userData || !m_timeMgr || !m_timeMgr->HasReceivedTime() || !m_timeMgr->IsInternetReachable())
        return std::nullopt;
    return m_timeMgr->LastReceivedServerTime();
}

bool RewardManager::Start2UnlockFromInventory(const RewardItem* rewardItem) {
    const auto start = UnlockStartTime();
    return start && m_userData->Start2UnlockFromInventory(rewardItem, *start);
}

bool RewardManager::Start2UnlockFromInventory(int inventorySlotIndex) {
    const auto start = UnlockStartTime();
    return start && m_userData->Start2UnlockFromInventory(inventorySlotIndex, *start);
}

bool RewardManager::Start2UnlockFromInventory(int inventorySlotIndex, int unlockSlotIndex) {
    const auto start = UnlockStartTime();
    return start && m_userData->Start2UnlockFromInventory(inventorySlotIndex, unlockSlotIndex, *start);
}

std::vector<int> RewardManager::CheckAndCreateGacha(RewardBackendAddonConfig& addonConfig,
                                                    RewardAddonUserData& addonUserData) {
    // Uses the spawner and user data passed in, not the members. An empty result means that no
    // offer was made.
    if (!addonConfig.SpawnManager || !m_timeMgr)
        return {};
    return addonConfig.SpawnManager->CheckAndCreateGacha(addonUserData, m_timeMgr->LastReceivedServerTime());
}

void RewardManager::TickTime(bool isValid4Claim, Engine::DateTime currentTime) {
    if (!m_userData)
        return;
    RewardBackendAddonConfig& config = m_owner.Config();
    // Each event is raised at most once per tick, however many entries changed.
    if (m_userData->TickRewardUnlockers(isValid4Claim, currentTime))
        config.OnEndUnlockEvent.Raise();
    if (m_userData->TickGachaUnlockers(isValid4Claim, currentTime))
        config.OnGachaExpiredEvent.Raise();
    if (isValid4Claim && m_spawnMgr)
        m_userData->TickVideoLimitTime(currentTime, m_spawnMgr->GetDailyVideoRefreshTime(),
                                       m_spawnMgr->GetDailyVideoCountLimit());
}

}  // namespace RozuVeviviv
