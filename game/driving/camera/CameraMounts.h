#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneObject.h"

/// What the driving camera's rig can be mounted on: points of the car, and two cameras that stand in the scene.
namespace QOR::ZEPHON {

/// Says which of the car's parts belong in one view.
class CarView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Renderer>> visibleMesh, notVisibleMesh;
    std::vector<Engine::Ref<Engine::Collider>> enabledColliders, disabledColliders;

    void SetVisibleParts() const;

    ENGINE_CLASS(CarView, Engine::Component, visibleMesh, notVisibleMesh, enabledColliders, disabledColliders)
};

/// The car from outside.
class VCT_ThirdPersonCamera : public CarView {
public:
    ENGINE_CLASS(VCT_ThirdPersonCamera, CarView)
};

/// A view from the car's body. Its object may be a sprung body of its own.
class OnBoardView : public CarView {
public:
    /// Shows the view's parts, and restarts the interpolation of such a body so that it keeps step with the car's.
    void FixShake();

    void HandleStarted() override { StartTask(RestartInterpolation()); }

    ENGINE_CLASS(OnBoardView, CarView)

private:
    Engine::Task RestartInterpolation();
};

class VCT_HoodCamera : public OnBoardView {
public:
    ENGINE_CLASS(VCT_HoodCamera, OnBoardView)
};

class VCT_CockpitCamera : public OnBoardView {
public:
    ENGINE_CLASS(VCT_CockpitCamera, OnBoardView)
};

class VCT_WheelCamera : public Engine::Component {
public:
    ENGINE_CLASS(VCT_WheelCamera, Engine::Component)
};

/// Stands by the road and watches the car pass. When it loses the car, it takes up a new place ahead of it.
class VCT_FixedCamera : public Engine::Component {
public:
    float maxDistance = 45.f;
    Engine::Vec3 place{4.f, 1.5f, 28.f};  ///< Seen from the car; on the left or the right by chance.
    Engine::LayerMask obstacleLayers;
    bool canTrackNow = false;

    void Track(Engine::Ref<Engine::Transform> target);
    /// The car's distance as a share of `maxDistance`.
    float Remoteness() const;

    void HandleUpdate() override;

    ENGINE_CLASS(VCT_FixedCamera, Engine::Component, maxDistance, place, obstacleLayers)

private:
    void MoveAhead();

    Engine::Ref<Engine::Transform> m_target;
};

/// Travels with the car and slowly circles it, as a camera crane would. Where a wall or a car comes between, the crane
/// draws its end in.
class VCT_CinematicCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> pivot;  ///< A child, which looks at this object from the crane's end.
    float degreesPerSecond = 12.f;
    Engine::LayerMask obstacleLayers;
    Engine::Ref<Engine::Transform> player;

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(VCT_CinematicCamera, Engine::Component, pivot, degreesPerSecond, obstacleLayers)

private:
    Engine::Vec3 m_reach;  ///< The end's place, with nothing in the way.
};

}  // namespace QOR::ZEPHON
