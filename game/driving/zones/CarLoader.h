#pragma once

#include "engine/runtime/SceneObject.h"
#include "game/progression/GameEnums.h"

#include <optional>

namespace RozuVeviviv {
class WaitForNextLevel;
}

namespace QOR::ZEPHON {

class AvailableCarColors;
class AvailableCars;
class FollowMinimapTarget;
class SpawnLocationBehaviour;
class VCT_Camera;
class ZEPHONSlot;
struct SpawnLocation;

namespace Gameplay {

/// Starts a drive: when the free-roam scene starts, it applies the saved volumes, moves to the spawn point that the
/// save slot chose, makes the selected car under itself, points the driving camera and the minimap at it and, a second
/// later, loads the spawn point's sub-scene. The ground under each spawn point is in the base scene, so that the car
/// has somewhere to stand until then.
class CarLoader : public Engine::Component {
public:
    Engine::Ref<FollowMinimapTarget> MiniMapFollowTarget;
    Engine::Ref<VCT_Camera> VCTCameraTarget;
    std::shared_ptr<ZEPHON::AvailableCars> AvailableCars;
    std::shared_ptr<AvailableCarColors> CarColors;
    std::vector<Engine::Ref<SpawnLocationBehaviour>> SpawnLocations;

    /// The player's car, as the driving camera follows it; absent before the car is made.
    Engine::Ref<Engine::Transform> CarTransform() const;

    /// Moves here to the spawn point of that location, and gives its level loader; absent for a location that this
    /// scene lacks, and then it stays where it is.
    Engine::Ref<RozuVeviviv::WaitForNextLevel> SetSpawnLocation(const std::optional<SpawnLocation>& location);
    /// Makes the driving car of that type with the slot's record of it, as a child.
    void SetSpawnCar(const ZEPHONSlot& slot, CarType type);

    void HandleCreated() override;
    void HandleStarted() override { StartTask(Start()); }

    ENGINE_CLASS(CarLoader, Engine::Component, MiniMapFollowTarget, VCTCameraTarget, AvailableCars, CarColors,
                 SpawnLocations)

private:
    Engine::Task Start();
};

}  // namespace Gameplay
}  // namespace QOR::ZEPHON
