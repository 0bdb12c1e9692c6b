/*
 * Connects scene objects to the reward add-on: groups register while they are enabled, and a
 * placed box offers its reward when the player enters its trigger. The add-on is looked up for
 * each call, so a group or box that finds none does nothing.
 */
#include "game/progression/rewards/SpawnPoints.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/SceneObject.h"
#include "game/progression/rewards/RewardBackendAddon.h"

namespace RozuVeviviv {

void SpawnPointGroup::HandleEnabled() {
    if (const auto addon = FindAddon<RewardBackendAddon>())
        addon->RegisterSpawnPointGroup(*this);
}

void SpawnPointGroup::HandleDisabled() {
    if (const auto addon = FindAddon<RewardBackendAddon>())
        addon->UnregisterSpawnPointGroup(*this);
}

void RewardSpawnPoint::SetRewardItem(int spawnPointId, std::shared_ptr<RewardItem> item,
                                     std::vector<std::shared_ptr<Engine::Sprite>> sprites) {
    m_spawnPointId = spawnPointId;
    m_rewardItem = std::move(item);
    m_sprites = std::move(sprites);
    m_isActive = true;
}

void RewardSpawnPoint::HandleCreated() {
    m_col = GetComponent<Engine::SphereCollider>();
}

void RewardSpawnPoint::HandleTriggerEnter(Engine::Collider& other) {
    if (!m_isActive || !m_rewardItem || !GameApp::IsInstanceValid() || !m_col || !m_col->IsEnabled() ||
        other.GetSceneObject().Tag() != PLAYER_TAG)
        return;
    const auto addon = FindAddon<RewardBackendAddon>();
    // The add-on decides first. If it refuses, the item and the active flag stay as they were, so
    // a later entry can try again.
    if (!addon || !addon->AddReward2InventoryFromWorld(m_spawnPointId, m_rewardItem))
        return;
    m_rewardItem = nullptr;
    OnPickUp();
    OnPickUpEvent.Raise();
    RequestSaveGame();
    m_isActive = false;
}

}  // namespace RozuVeviviv
