#pragma once

#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

/// Leans the car's visible body out of bends, and dips it under braking. It changes nothing in the physics.
class VCT_Chassis : public Engine::Component {
public:
    void HandleStarted() override;
    void HandleFixedUpdate() override;
    void HandleUpdate() override;

    ENGINE_CLASS(VCT_Chassis, Engine::Component)

private:
    Engine::Ref<VCT_CarControllerV3> m_car;
    Engine::Vec3 m_lastVelocity;
    Engine::Vec3 m_wantedLean;  ///< Euler angles, as are the next two.
    Engine::Vec3 m_lean;
    Engine::Vec3 m_leanSpeed;
};

}  // namespace QOR::ZEPHON
