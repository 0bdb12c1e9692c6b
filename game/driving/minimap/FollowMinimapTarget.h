#pragma once

#include "engine/render/Camera.h"

namespace QOR::ZEPHON {

/// Carries the minimap's camera after the player's car: it trails a little, turns with the car, and shows more of the
/// map at speed.
class FollowMinimapTarget : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> TargetBlip;  ///< The player's arrow, a child.
    Engine::Ref<Engine::Camera> Camera;         ///< Orthographic, and a child.
    float maxDeltaSize = 0.1f;                  ///< The share by which the view widens at top speed.

    void HandleCreated() override { targetSize = Camera ? Camera->orthographicSize : 0.f; }
    void HandleLateUpdate() override;

    ENGINE_CLASS(FollowMinimapTarget, Engine::Component, Target, TargetBlip, Camera, maxDeltaSize)

private:
    void Zoom() const;

    float targetSize = 0.f;
    Engine::Vec3 m_lastPosition{std::numeric_limits<float>::infinity()};  ///< The target's.
};

}  // namespace QOR::ZEPHON
