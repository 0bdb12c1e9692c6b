/*
 * Copies one car's camera tuning into a VCT_Camera. The values travel one way, through
 * CopyEffectsTo, which SetUp and SetCameraSettingsDebug share. SetUp and SetCameraSettings also
 * store the camera in testCamera; until one of them has found a camera, the debug update and
 * ResetCameraPosition do nothing. With `automatic` on, creation just measures the car and leaves
 * the camera alone.
 */
#include "game/driving/camera/VCT_CameraConfig.h"

#include "engine/render/MeshRenderer.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

using namespace Engine;

void VCT_CameraConfig::HandleCreated() {
    if (automatic)
        MeasureCar();
    else
        SetCameraSettings();
}

void VCT_CameraConfig::HandleUpdate() {
    if (overwriteCameraDebug)
        SetCameraSettingsDebug();
}

void VCT_CameraConfig::MeasureCar() {
    const Quat rotation = GetTransform().Rotation();
    // WorldBounds follows the world axes, so the car is turned straight while it is measured: a
    // box of 2 by 4 standing at 45 degrees would come out as about 4.24 both ways.
    GetTransform().SetRotation({});
    Bounds combinedBounds;
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>())
        combinedBounds.Encapsulate(renderer->WorldBounds());
    GetTransform().SetRotation(rotation);

    const Vec3 extents = combinedBounds.Extents();
    // An extent of 2.5 gives a distance of 3 and a height of 1.25; below an extent of 2 the height
    // stays at 1.
    const float extent = std::max({extents.x, extents.y, extents.z});
    distance = extent * 1.2f;
    height = std::max(extent * 0.5f, 1.f);
}

void VCT_CameraConfig::SetUp(VCT_Camera& camera) {
    testCamera = camera;
    CopyEffectsTo(camera);
    // The views divide the car's speed by this, so it must not be 0: with 180, a car at 90 km/h is
    // halfway along the curves.
    camera.MaxSpeedForSpeedFeedback = maxSpeed;
    // A starting value for the chase view, which then moves TPSDistance towards its own goal; the
    // orbit view adds distance and height to get its radius.
    camera.TPSDistance = distance;
    camera.TPSHeight = height;
    if (playerCameraPivot)
        camera.playerCarPivot = playerCameraPivot;
}

void VCT_CameraConfig::SetCameraSettings() {
    testCamera = FindFirst<VCT_Camera>();
    SetCameraSettingsDebug();
}

void VCT_CameraConfig::SetCameraSettingsDebug() {
    if (!testCamera)
        return;
    CopyEffectsTo(*testCamera);
    // Takes the controller's top speed instead of `maxSpeed`, so a top speed changed by upgrades
    // counts here. Without a controller the camera keeps the value it had.
    if (carController)
        testCamera->MaxSpeedForSpeedFeedback = carController->maxspeed;
}

void VCT_CameraConfig::CopyEffectsTo(VCT_Camera& camera) const {
    camera.TPSDistanceMin_Speed = minDistanceHighSpeedEffect;
    camera.TPSDistanceMax_Speed = maxDistanceHighSpeedEffect;
    camera.TPSDistanceOffsetMax_Aceleration = maxDistanceOffsetForAcceleration;
    // The chase view divides the frame time by this, so a larger value is slower: 10 lets the
    // distance change by 0.1 per second.
    camera.TPSDistanceOffsetMax_AcelerationUpdateRate = distanceOffsetMax_AcelerationUpdateRate;
    camera.TPSMaxAceleration = maxAcceleration;
    camera.TPSHeightMin = minHeightSpeedEffect;
    camera.TPSHeightMax = maxHeightSpeedEffect;
    camera.TPSMinimumFOV = minFOVHighSpeedEffect;
    camera.TPSMaximumFOV = maxFOVHighSpeedEffect;
    camera.MinimunFOVFixedCamera = camera.hoodCameraFOV = camera.cockpitCameraFOV = minFOVHighSpeedEffectFixedCam;
    camera.MaximumFOVFixedCamera = camera.hoodCameraMaxFOV = camera.cockpitCameraMaxFOV = maxFOVHighSpeedEffectFixedCam;
    camera.TPSAnimationCurveSpeed = SpeedEffectsCurve;
    camera.TPSAnimationCurveSpeedShaking = SpeedShakingEffectCurve;
    camera.TPSAnimationCurveAcceleration = AccelerationEffectCurve;
    camera.maxMagnitudeShakingEffect = maxMagnitudeShakingEffect;
}

void VCT_CameraConfig::ResetCameraPosition() {
    if (!testCamera)
        return;
    // The move comes before ResetCamera, so the reset starts from the new place; without a reset
    // point it starts from where the camera is.
    if (resetCameraPosition)
        testCamera->GetTransform().SetPositionAndRotation(resetCameraPosition->Position(),
                                                          resetCameraPosition->Rotation());
    testCamera->ResetCamera();
}

}  // namespace QOR::ZEPHON
