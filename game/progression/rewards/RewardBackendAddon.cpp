/*
 * Connects the saved reward data to the running game: it creates the reward manager at game start,
 * has new offers and world boxes made, and places the boxes as scene objects. Spawn point groups
 * register themselves, and boxes already saved for their points are placed at once; later rounds
 * place only the boxes just created. The user data decides what exists, and the scene objects
 * merely show it. Player actions go through the manager or the user data first, and their event is
 * raised only when they succeed.
 */
#include "game/progression/rewards/RewardBackendAddon.h"

#include "game/progression/analytics/AnalyticsLookups.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Transform.h"

#include <algorithm>

namespace RozuVeviviv {

RewardBackendAddon::RewardBackendAddon(std::shared_ptr<BackendAddonConfig> config) : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<RewardAddonUserData>();
    QOR::ZEPHON::AnswerRewardSpawnerLookup();
}

RewardBackendAddon::~RewardBackendAddon() = default;

RewardBackendAddonConfig& RewardBackendAddon::Config() const {
    return GetAddonConfig<RewardBackendAddonConfig>();
}

Engine::Task RewardBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    // The app is looked up again after the wait, since it may have gone away during that frame.
    if (const auto app = GameApp::ValidInstance()) {
        m_theApp = app;
        app->ListenForGameStart(this, &RewardBackendAddon::SetUpRewardManager);
    }
    m_spawnPointGroups.clear();
    m_spawnPointGroups.reserve(10);
    SetInitialized(true);
}

void RewardBackendAddon::DeinitializedImpl() {
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    app->StopListeningForGameStart(this);
    if (m_rewardMgr)
        m_rewardMgr->SetOnlineTime(app.Get(), nullptr);
}

// The manager is created once; a further game start finds it and returns. Online time is connected
// before the first round of spawning.
void RewardBackendAddon::SetUpRewardManager() {
    if (m_rewardMgr)
        return;
    RewardBackendAddonConfig& config = Config();
    m_rewardMgr = std::make_unique<RewardManager>(*this, config.AvailableQueueSlots, config.AvailableUnlockSlots,
                                                  config.SpawnManager, GetUserData());
    const auto app = GameApp::ValidInstance();
    const auto timeMgr =
        app ? app->GetAddon<IBackendAddon>(TimeManagerBackendAddon::ADDON_TOKEN).As<TimeManagerBackendAddon>()
            : nullptr;
    if (!timeMgr)
        return;
    m_rewardMgr->SetOnlineTime(app.Get(), timeMgr);
    CheckAndSpawnRewards(-1);
}

std::shared_ptr<RewardAddonUserData> RewardBackendAddon::GetUserData() const {
    return CurrentAddonUserData<RewardAddonUserData>(ADDON_TOKEN);
}

// A group that is already registered is left alone, so its boxes are not placed a second time.
void RewardBackendAddon::RegisterSpawnPointGroup(SpawnPointGroup& group) {
    if (std::ranges::find(m_spawnPointGroups, Engine::Ref(&group)) != m_spawnPointGroups.end())
        return;
    RequestSpawnPoints(group);
    m_spawnPointGroups.emplace_back(&group);
}

void RewardBackendAddon::UnregisterSpawnPointGroup(SpawnPointGroup& group) {
    // References to groups that no longer exist are cleared out along the way.
    std::erase_if(m_spawnPointGroups, [&group](const auto& each) { return !each || each.Get() == &group; });
}

void RewardBackendAddon::RequestSpawnPoints(SpawnPointGroup& group) {
    // Until the manager exists, the current user's data is read directly.
    const auto userData = m_rewardMgr ? m_rewardMgr->UserData() : GetUserData();
    if (!IsInitialized() || !userData || !Config().SpawnManager)
        return;
    for (const std::shared_ptr<SpawnPoint>& point : std::vector(group.SpawnPoints))
        if (point && userData->WorldHaveRewardForSpawnPoint(point->Id))
            SpawnReward(*point, group, *Config().SpawnManager);
}

void RewardBackendAddon::SpawnReward(const SpawnPoint& spawnPoint, SpawnPointGroup& group,
                                     RewardSpawner& spawnManager) {
    const auto userData = m_rewardMgr ? m_rewardMgr->UserData() : GetUserData();
    const auto box = userData ? userData->GetWorldRewardForSpawnPoint(spawnPoint.Id) : nullptr;
    if (!box)
        return;
    const auto boxTemplate = spawnManager.SelectTemplate(*box);
    if (!boxTemplate)
        return;
    Engine::Transform& groupTransform = group.GetTransform();
    // Only the group's position is added to the point's, not its rotation: a group at (10, 0, 5)
    // with a point at (1, 0, 0) places the box at (11, 0, 5), however the group is turned.
    Engine::SceneObject& placed =
        boxTemplate->Instantiate(groupTransform.Position() + spawnPoint.Position, spawnPoint.Rotation);
    const auto component = placed.GetComponent<RewardSpawnPoint>();
    // A template without the component could not carry its box, so the new object is destroyed
    // again.
    if (!component) {
        Engine::Destroy(placed);
        return;
    }
    component->SetRewardItem(spawnPoint.Id, box, spawnManager.SelectSprite(*box));
    // Keeping the world pose stops the parent's transform from moving the box that has just been
    // placed.
    placed.GetTransform().SetParent(&groupTransform, Engine::Keep::WorldPose);
}

bool RewardBackendAddon::AddReward2InventoryFromWorld(int spawnPointId, const std::shared_ptr<RewardItem>& rewardItem) {
    if (!rewardItem || !m_rewardMgr || !m_rewardMgr->UserData())
        return false;
    RewardAddonUserData& userData = *m_rewardMgr->UserData();
    // Waiting and unlocking boxes count together: with a limit of 4, three in the inventory and
    // one unlocking already refuse a pickup. The limit is tested first, so a refusal leaves the
    // world box in place.
    if (userData.CurrentRewardCount() >= Config().MaxAllowedQueueAndUnlocks ||
        !userData.AddReward2InventoryFromWorld(spawnPointId, rewardItem))
        return false;
    Config().OnPickUpEvent.Raise();
    CheckAndSpawnRewards(spawnPointId);
    return true;
}

void RewardBackendAddon::CheckAndSpawnRewards(int spawnId2Skip) {
    const auto userData = m_rewardMgr ? m_rewardMgr->UserData() : nullptr;
    if (!userData)
        return;
    // Offers are made even without a spawner. If only offers are new, the game is saved and
    // nothing is placed.
    const bool offered = !m_rewardMgr->CheckAndCreateGacha(Config(), *userData).empty();
    const std::shared_ptr<RewardSpawner> spawner = Config().SpawnManager;
    const std::vector<int> spawned =
        spawner ? spawner->CheckAndCreateReward(spawnId2Skip, *userData) : std::vector<int>{};
    // A box that the player has seen lying somewhere must still lie there after a restart.
    if (offered || !spawned.empty())
        RequestSaveGame();
    if (spawned.empty())
        return;
    // `spawned` can only be filled by a spawner, so `spawner` is not null here. Boxes for points
    // in groups not registered now stay in the user data until their group registers.
    for (const Engine::Ref<SpawnPointGroup>& group : std::vector(m_spawnPointGroups)) {
        if (!group)
            continue;
        for (const std::shared_ptr<SpawnPoint>& point : std::vector(group->SpawnPoints))
            if (point && std::ranges::count(spawned, point->Id) > 0)
                SpawnReward(*point, *group, *spawner);
    }
}

// Carries the arguments of the three public overloads to the manager's matching one, so that the
// event is raised in one place.
template <class... Slot>
bool RewardBackendAddon::StartUnlock(Slot... slot) {
    if (!m_rewardMgr || !m_rewardMgr->Start2UnlockFromInventory(slot...))
        return false;
    Config().OnStartUnlockEvent.Raise();
    return true;
}

bool RewardBackendAddon::Start2UnlockFromInventory(const RewardItem* rewardItem) {
    return StartUnlock(rewardItem);
}

bool RewardBackendAddon::Start2UnlockFromInventory(int inventorySlotIndex) {
    return StartUnlock(inventorySlotIndex);
}

bool RewardBackendAddon::Start2UnlockFromInventory(int inventorySlotIndex, int unlockSlotIndex) {
    return StartUnlock(inventorySlotIndex, unlockSlotIndex);
}

// The base class starts first, and the events are relayed only if there is an add-on to take them
// from.
void RewardBackendAddonProxy::StartImpl() {
    BackendAddonProxy::StartImpl();
    if (m_theBackendAddon)
        RelayAll<RewardEvents>(m_theBackendAddon->Config(), *this);
}

}  // namespace RozuVeviviv
