#include "game/driving/camera/CameraTools.h"

#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/VCT_Camera.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QORCameraCollisionController::HandleStarted() {
    if (keepPositionObject)
        originalLocalPositionTokeep = keepPositionObject->LocalPosition();
}

void QORCameraCollisionController::HandleLateUpdate() {
    KeepPosition();
    if (!vctCamera)
        return;
    // The driving camera's target comes with the car, after the scene was made.
    const Ref<Transform>& target = lineCastTarget ? lineCastTarget : vctCamera->playerCarPivot;
    if (!target)
        return;
    const float step = offsetIncrement * Time::DeltaTime() * 60.f;
    // Cast from the target, so that a car whose body the camera is in counts too: a cast never sees a box it starts in.
    if (Physics::Linecast(target->Position(), GetTransform().Position(), lineCastMask)) {
        heightOffsetToApply = std::min(heightOffsetToApply + step, maxOffset);
        ismoving = true;
    } else if (ismoving) {
        heightOffsetToApply -= step;
        ismoving = heightOffsetToApply > 0.f;
        heightOffsetToApply = std::max(heightOffsetToApply, 0.f);
    }
    vctCamera->wantedHeightAdjustment = heightOffsetToApply;
}

void QORCameraCollisionController::KeepPosition() {
    if (!keepPositionObject || !keepDistanceOrigin)
        return;
    if (glm::distance(GetTransform().Position(), keepDistanceOrigin->Position()) > maxDistanceToTarget)
        return keepPositionObject->SetLocalPosition({});
    // A spring's speed is its stretch over its time, so limiting the one limits the other.
    const Vec3 current = keepPositionObject->LocalPosition();
    const Vec3 goal = MoveTowards(current, originalLocalPositionTokeep, maxSpeed * maxTime);
    keepPositionObject->SetLocalPosition(SmoothDamp(current, goal, speedVector, maxTime, Time::DeltaTime()));
}

void QORCameraLayerCullDistances::HandleStarted() {
    if (!Camera)
        return;
    // 0 follows the far plane, which the quality tier may still move.
    Camera->layerCullDistances.fill(0.f);
    for (const auto& [distance, layer] : cullDistanceConfiguration)
        Camera->layerCullDistances.at(static_cast<std::size_t>(layer.index)) = distance;
}

}  // namespace QOR::ZEPHON
