#pragma once

#include "engine/math/Curve.h"
#include "engine/runtime/SceneObject.h"

namespace QOR::ZEPHON {

class VCT_Camera;
class VCT_CarControllerV3;

/// One car's tuning of the driving camera. Lives on the car's root. Each min is the value at rest, and each max that
/// at `maxSpeed`, even where it is the smaller one.
class VCT_CameraConfig : public Engine::Component {
public:
    bool automatic = true;              ///< Works out `distance` and `height` from the car's size.
    bool overwriteCameraDebug = false;  ///< Hands the settings to the camera in every frame.
    Engine::Ref<VCT_CarControllerV3> carController;
    Engine::Ref<Engine::Transform> playerCameraPivot;    ///< What the camera looks at.
    Engine::Ref<Engine::Transform> resetCameraPosition;  ///< Where it starts from after the car was put somewhere.

    float distance = 10.f, height = 5.f;
    float maxSpeed = 180.f;  ///< km/h.
    float minDistanceHighSpeedEffect = 1.2f, maxDistanceHighSpeedEffect = 0.1f;
    float minHeightSpeedEffect = 5.f, maxHeightSpeedEffect = 2.5f;
    float minFOVHighSpeedEffect = 55.f, maxFOVHighSpeedEffect = 100.f;
    float minFOVHighSpeedEffectFixedCam = 55.f, maxFOVHighSpeedEffectFixedCam = 75.f;  ///< For the mounted views.
    float maxMagnitudeShakingEffect = 0.01f;
    Engine::Curve SpeedEffectsCurve, SpeedShakingEffectCurve, AccelerationEffectCurve;
    float maxDistanceOffsetForAcceleration = 2.f, distanceOffsetMax_AcelerationUpdateRate = 10.f;
    float maxAcceleration = 6.f;

    /// For a camera that takes this car as its target.
    void SetUp(VCT_Camera& camera);
    /// Finds the scene's driving camera, if there is one, and hands it the settings.
    void SetCameraSettings();
    void SetCameraSettingsDebug();
    /// Puts the camera behind a car that has been moved, instead of letting it swing round.
    void ResetCameraPosition();

    void HandleCreated() override;
    void HandleUpdate() override;

    ENGINE_CLASS(VCT_CameraConfig, Engine::Component, automatic, overwriteCameraDebug, carController, playerCameraPivot,
                 resetCameraPosition, distance, height, maxSpeed, minDistanceHighSpeedEffect,
                 maxDistanceHighSpeedEffect, minHeightSpeedEffect, maxHeightSpeedEffect, minFOVHighSpeedEffect,
                 maxFOVHighSpeedEffect, minFOVHighSpeedEffectFixedCam, maxFOVHighSpeedEffectFixedCam,
                 maxMagnitudeShakingEffect, SpeedEffectsCurve, SpeedShakingEffectCurve, AccelerationEffectCurve,
                 maxDistanceOffsetForAcceleration, distanceOffsetMax_AcelerationUpdateRate, maxAcceleration)

private:
    void MeasureCar();
    void CopyEffectsTo(VCT_Camera& camera) const;

    Engine::Ref<VCT_Camera> testCamera;
};

}  // namespace QOR::ZEPHON
