#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"

namespace QOR::ZEPHON {

/// The steering wheel on the screen, which a finger turns about its middle. The picture must be a child: the finger's
/// angle is measured in this object's own frame.
class QOR_SteeringWheel : public Engine::Component, public Engine::DragHandler {
public:
    Engine::Ref<Engine::Image> steeringWheelImage;
    float steeringWheelCenterDeadZoneRadius = 3.f;  ///< Compared with the finger's SQUARED distance from the middle.
    float maxSteeringWheelAngle = 270.f;
    float steeringWheelResetPosSpeed = 30.f;   ///< Degrees per frame at which it returns when let go.
    bool useSteeringWheelForSteering = false;  ///< While off, the wheel hides itself.

    float input = 0.f;  ///< -1 (left) to 1, in hundredths.

    void ResetSteeringWheel();

    void OnBeginDrag(const Engine::PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent&) override { steeringWheelPressed = false; }
    void HandleEnabled() override { ResetSteeringWheel(); }
    void HandleDisabled() override { ResetSteeringWheel(); }
    void HandleUpdate() override;

    ENGINE_CLASS(QOR_SteeringWheel, Engine::Component, steeringWheelImage, steeringWheelCenterDeadZoneRadius,
                 maxSteeringWheelAngle, steeringWheelResetPosSpeed, useSteeringWheelForSteering, ResetSteeringWheel)

private:
    void FollowFinger();

    bool steeringWheelPressed = false;
    Engine::Vec2 lastDragedPosition;
    float totalSteeringWheelAngle = 0.f;
    float previousSteeringWheelAngle = 0.f;  ///< The finger's, from the top, whichever side it is on.
};

/// Tells whether a steering slider was moved in this frame.
class QOR_SliderWheelController : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> slider;
    bool sliderActive = false;

    void HandleStarted() override;
    void HandleLateUpdate() override { sliderActive = false; }

    ENGINE_CLASS(QOR_SliderWheelController, Engine::Component, slider)
};

}  // namespace QOR::ZEPHON
