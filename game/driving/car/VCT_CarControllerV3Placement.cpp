#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/SceneObject.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_WheelCollider.h"

// Where a car is put down at the start of a drive and after a respawn.
namespace QOR::ZEPHON {

using namespace Engine;

namespace {

// Spawn points are at road height and the wheels' tops well above it, so the ground is sought from a little above
// each top, which also finds a road that the pose has sunk into, to a little beyond the longest reach of the wheel.
constexpr float SearchAbove = 1.f, SearchBelow = 2.f;

}  // namespace

void VCT_CarControllerV3::PlaceOnWheels(const Vec3& position, const Quat& rotation) {
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
    // Wheels that went on spinning would drive the car off again, and the engine would still be roaring.
    for (const Wheel& wheel : m_allWheels)
        wheel->wheelCollider->StopSpinning();
    rawEngineRPM = engineRPM = engineRunning ? minEngineRPM : 0.f;

    const Vec3 down = -transform.Up();
    const LayerMask others = ~LayerMask::Of(GetSceneObject().GetLayer());
    // Lowering the car by h shortens every spring by h, so the springs carry sum(k * (travel - length)) + h * sum(k).
    float stiffness = 0.f, carried = 0.f;
    for (const Wheel& wheel : m_allWheels) {
        const WheelCollider& collider = *wheel->wheelCollider;
        const Vec3 top = collider.GetTransform().Position();
        const float reach = collider.suspensionDistance + collider.radius + SearchBelow;
        const auto hit = Physics::Raycast(top - down * SearchAbove, down, SearchAbove + reach, others);
        if (!hit)
            continue;
        const float length = hit->distance - SearchAbove - collider.radius;
        stiffness += collider.spring;
        carried += collider.spring * (collider.suspensionDistance - length);
    }
    if (stiffness <= 0.f)
        return;
    const float weight = rigid->Mass() * glm::length(Physics::Gravity());
    transform.SetPosition(position + down * ((weight - carried) / stiffness));
}

}  // namespace QOR::ZEPHON
