#pragma once

#include "engine/math/Rotation.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"

namespace Engine {
class SphereCollider;
}

/// The world's side of the reward system: points where boxes may lie, the scene objects that group them, and the box
/// object that hands its box to the reward add-on when the player's car drives into it.
namespace RozuVeviviv {

class RewardItem;

/// A place for a box, relative to its group. Its id is what the save and the balance data know it by.
class SpawnPoint : public Engine::Asset {
public:
    int Id = 0;
    Engine::Vec3 Position{0.f};
    Engine::Quat Rotation{1.f, 0.f, 0.f, 0.f};

    ENGINE_CLASS(SpawnPoint, Engine::Asset, Id, Position, Rotation)
};

/// The spawn points of a scene. While the group is enabled, the reward add-on places a box at each of its points
/// that has one.
class SpawnPointGroup : public Engine::Component {
public:
    std::vector<std::shared_ptr<SpawnPoint>> SpawnPoints;

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(SpawnPointGroup, Engine::Component, SpawnPoints)
};

/// A placed box. Its sphere trigger hands the box to the reward add-on when the object tagged "Player" enters it;
/// after that the box is gone and the object does nothing more until its scene unloads.
class RewardSpawnPoint : public Engine::Component {
public:
    static constexpr char PLAYER_TAG[] = "Player";

    using PickUpEvent = Engine::Event<>;
    PickUpEvent OnPickUpEvent;

    int Id() const { return m_spawnPointId; }
    bool IsActive() const { return m_isActive; }
    const std::shared_ptr<RewardItem>& GetRewardItem() const { return m_rewardItem; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetSprites() const { return m_sprites; }
    void SetRewardItem(int spawnPointId, std::shared_ptr<RewardItem> item,
                       std::vector<std::shared_ptr<Engine::Sprite>> sprites);

    void HandleCreated() override;
    void HandleTriggerEnter(Engine::Collider& other) override;

    ENGINE_CLASS(RewardSpawnPoint, Engine::Component, OnPickUpEvent)

protected:
    /// After a pick-up: the game hides the box and reports it.
    virtual void OnPickUp() = 0;

private:
    int m_spawnPointId = -1;
    std::shared_ptr<RewardItem> m_rewardItem;
    std::vector<std::shared_ptr<Engine::Sprite>> m_sprites;
    bool m_isActive = true;
    Engine::Ref<Engine::SphereCollider> m_col;
};

}  // namespace RozuVeviviv
