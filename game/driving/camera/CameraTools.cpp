#include "game/driving/camera/CameraTools.h"

#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/VCT_Camera.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QORCameraCollisionController::HandleStarted() {
    originalLocalPositionTokeep = keepPositionObject->LocalPosition();
}

void QORCameraCollisionController::HandleLateUpdate() {
    KeepPosition();
    const bool blocked =
        Physics::Linecast(GetTransform().Position(), lineCastTarget->Position(), lineCastMask).has_value();
    heightOffsetToApply = std::max(0.f, heightOffsetToApply + (blocked ? offsetIncrement : -offsetIncrement));
    vctCamera->wantedHeightAdjustment = heightOffsetToApply;
}

void QORCameraCollisionController::KeepPosition() {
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
