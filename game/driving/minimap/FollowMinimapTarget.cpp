/*
 * Moves the minimap's camera rig after its target late in the frame, then sets the zoom and
 * corrects the player's arrow for the rig's lag.
 */
#include "game/driving/minimap/FollowMinimapTarget.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

using namespace Engine;

void FollowMinimapTarget::HandleLateUpdate() {
    if (!Target)
        return;
    Transform& self = GetTransform();
    const Vec3 position = Target->Position();
    const float yaw = Target->EulerAngles().y;

    // Gliding after a car that was put somewhere else would show the wrong place for seconds.
    constexpr float Teleport = 30.f;
    // The stored position starts at infinity, so the first update jumps straight to the target.
    // After that a 0.02 s frame closes 2% of the gap.
    const float share =
        glm::distance(std::exchange(m_lastPosition, position), position) > Teleport ? 1.f : Time::DeltaTime();
    self.SetPositionAndRotation(Lerp(self.Position(), position, share),
                                Slerp(self.Rotation(), Euler(0.f, yaw, 0.f), share));
    Zoom();

    if (TargetBlip) {
        // With the rig at 80 degrees and the car at 90, the difference is -10 and the arrow is
        // turned by 10 within the rig. Its local height is kept.
        const float minimapDeltaRotation = self.EulerAngles().y - yaw;
        TargetBlip->SetLocalEulerAngles({90.f, -minimapDeltaRotation, 0.f});
        const Vec3 car = self.InverseTransformPoint(position);
        TargetBlip->SetLocalPosition({car.x, TargetBlip->LocalPosition().y, car.z});
    }
}

void FollowMinimapTarget::Zoom() const {
    if (!Camera)
        return;
    if (const auto carReference = Target->GetComponent<VCT_CarControllerV3>()) {
        // With a base size of 100 and a share of 0.1, standing still gives 95, half speed 102.5
        // and top speed 110.
        const float scaledDeltaSize = targetSize * maxDeltaSize;
        Camera->orthographicSize =
            targetSize + Lerp(-0.5f * scaledDeltaSize, scaledDeltaSize, carReference->speed / carReference->maxspeed);
    }
}

}  // namespace QOR::ZEPHON
