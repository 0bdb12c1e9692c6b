#include "game/driving/controls/QOR_SteeringWheel.h"

#include "core/util/Logger.h"

#include <fmt/format.h>

namespace QOR::ZEPHON {

using namespace Engine;

void QOR_SteeringWheel::ResetSteeringWheel() {
    input = totalSteeringWheelAngle = previousSteeringWheelAngle = 0.f;
    steeringWheelPressed = false;
}

void QOR_SteeringWheel::OnDrag(const PointerEvent& pointer) {
    lastDragedPosition = GetComponent<RectTransform>()->ScreenToLocal(pointer.position);
    // Only when tracing: a drag sends one of these every frame.
    RozuVeviviv::Logger::LogInfo(RozuVeviviv::LogLevel::L0_VERBOSE, "LocalCursor: {0}",
                                 fmt::format("({:.1f}, {:.1f})", lastDragedPosition.x, lastDragedPosition.y));
    steeringWheelPressed = true;
}

void QOR_SteeringWheel::HandleUpdate() {
    if (!useSteeringWheelForSteering)
        return GetSceneObject().SetActive(false);

    if (steeringWheelPressed) {
        FollowFinger();
    } else {
        previousSteeringWheelAngle = 0.f;
        totalSteeringWheelAngle = MoveTowards(totalSteeringWheelAngle, 0.f, steeringWheelResetPosSpeed);
    }
    if (steeringWheelImage)
        steeringWheelImage->GetTransform().SetLocalEulerAngles({0.f, 0.f, -totalSteeringWheelAngle});
    input = static_cast<float>(RoundToInt(totalSteeringWheelAngle / maxSteeringWheelAngle * 100.f)) / 100.f;
}

// The frame's y runs up the screen, as the touches do: the top is at +y. A turn to the right (clockwise) is a positive
// angle; on the canvas a positive turn is anticlockwise, so the picture takes its negative.
void QOR_SteeringWheel::FollowFinger() {
    const float currentSteeringWheelAngle = Angle(Vec2{0.f, 1.f}, lastDragedPosition);
    if (SqrMagnitude(lastDragedPosition) > steeringWheelCenterDeadZoneRadius) {
        const float turn = currentSteeringWheelAngle - previousSteeringWheelAngle;
        totalSteeringWheelAngle += lastDragedPosition.x > 0.f ? turn : -turn;
    }
    totalSteeringWheelAngle = Clamp(totalSteeringWheelAngle, -maxSteeringWheelAngle, maxSteeringWheelAngle);
    previousSteeringWheelAngle = currentSteeringWheelAngle;
}

void QOR_SliderWheelController::HandleStarted() {
    if (slider)
        slider->onValueChanged.AddListener(this, [this] { sliderActive = true; });
}

}  // namespace QOR::ZEPHON
