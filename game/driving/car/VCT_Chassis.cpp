/*
 * Turns the car's change of velocity over each physics step into a wanted lean, towards which the
 * body is then eased every frame.
 */
#include "game/driving/car/VCT_Chassis.h"

#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

void VCT_Chassis::HandleStarted() {
    m_car = GetComponentInParent<VCT_CarControllerV3>();
}

void VCT_Chassis::HandleFixedUpdate() {
    constexpr float gravity = 9.81f, strongest = 1.2f;  // In g: a crash leans the body no more than hard driving.
    const Vec3 velocity = m_car->rigid->Velocity();
    // The last velocity is stored in the air too, so a landing isn't charged with the whole
    // flight's change.
    const Vec3 change =
        m_car->GetTransform().InverseTransformDirection(velocity - std::exchange(m_lastVelocity, velocity));
    const Vec3 pull = glm::clamp(change / (Time::FixedDeltaTime * gravity), -strongest, strongest);
    // The car's lean factors are angles per g: with a vertical lean of 4, braking at 0.5 g pitches
    // the body by 2.
    m_wantedLean = m_car->groundedWheels == 0
                       ? Vec3{}
                       : Vec3{-pull.z * m_car->chassisVerticalLean, 0.f, pull.x * m_car->chassisHorizontalLean};
}

void VCT_Chassis::HandleUpdate() {
    constexpr float settlingTime = 0.15f;
    m_lean = SmoothDamp(m_lean, m_wantedLean, m_leanSpeed, settlingTime, Time::DeltaTime());
    GetTransform().SetLocalEulerAngles(m_lean);
}

}  // namespace QOR::ZEPHON
