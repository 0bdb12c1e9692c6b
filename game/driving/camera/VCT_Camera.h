#pragma once

#include "engine/math/Curve.h"
#include "engine/runtime/SceneObject.h"

#include <optional>

namespace Engine {
class Camera;
class Rigidbody;
struct Collision;
}  // namespace Engine

namespace QOR::ZEPHON {

class VCT_CameraConfig;
class VCT_CinematicCamera;
class VCT_CockpitCamera;
class VCT_FixedCamera;
class VCT_HoodCamera;
class VCT_ThirdPersonCamera;
class VCT_WheelCamera;

/// `TPS` is the chase view and `FPS` the one from the hood. `HOOD` leaves the rig wherever it is.
enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, ORBIT, HOOD, COCKPIT };

/// The rig that shows the player's car, in one of several views. In some it chases the car; in the others it becomes a
/// child of a mount, on the car or in the scene. The car's `VCT_CameraConfig` overwrites most of its tuning.
/// Speeds are km/h.
class VCT_Camera : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam, camLOD1;            ///< For the chase view. The second is optional.
    Engine::Ref<Engine::Camera> camFixed, camFixedLOD1;  ///< For all other views.
    Engine::Ref<Engine::Transform> pivot;                ///< Carries the cameras. Shakes, and ducks in front of walls.
    Engine::LayerMask obstacleLayers;                    ///< What must not come between the chase view and the car.

    bool useHoodCameraMode = true, useWheelCameraMode = true, useFixedCameraMode = true, useCockpitCameraMode = true;
    bool useTopCameraMode = false, useOrbitCameraMode = false, useCinematicCameraMode = false;

    // The chase view. Each Min is the value at rest, and each Max that at `MaxSpeedForSpeedFeedback`.
    float MaxSpeedForSpeedFeedback = 200.f;
    Engine::Curve TPSAnimationCurveSpeed;         ///< From Min to Max, over the share of that speed.
    Engine::Curve TPSAnimationCurveSpeedShaking;  ///< Metres of shake, over the same.
    Engine::Curve TPSAnimationCurveAcceleration;  ///< Over the share of `TPSMaxAceleration`.
    float TPSDistance = 6.f, TPSDistanceMin_Speed = 5.f, TPSDistanceMax_Speed = 10.f;
    float TPSDistanceOffsetMax_Aceleration = 2.f;  ///< Metres by which a car that pulls away leaves it behind.
    float TPSDistanceOffsetMax_AcelerationUpdateRate = 4.f;  ///< Seconds that a metre's change of distance takes.
    float TPSMaxAceleration = 1.f;                           ///< km/h per second.
    float TPSHeight = 1.5f, TPSHeightMin = 1.5f, TPSHeightMax = 1.f, TPSHeightDamping = 5.f;
    float TPSMinRotationDamping = 0.1f, TPSMaxRotationDamping = 5.f;
    float TPSMinimumFOV = 50.f, TPSMaximumFOV = 60.f;
    float maximumTilt = 15.f;                ///< Degrees of roll when the car slides sideways at 50 m/s.
    float maxMagnitudeShakingEffect = 0.1f;  ///< Metres of shake on an impact.

    float hoodCameraFOV = 65.f, hoodCameraMaxFOV = 70.f;
    float cockpitCameraFOV = 65.f, cockpitCameraMaxFOV = 70.f;
    float wheelCameraFOV = 60.f;
    float MinimunFOVFixedCamera = 50.f, MaximumFOVFixedCamera = 60.f;  ///< With the car far away, and close by.

    bool useOrthoForTopCamera = true;
    Engine::Vec3 topCameraAngle{45.f, 45.f, 0.f};
    float topCameraDistance = 100.f;
    float maximumZDistanceOffset = 10.f;  ///< How far ahead of a fast car the top view looks.
    float minimumOrtSize = 10.f, maximumOrtSize = 20.f;

    float orbitCameraFOV = 50.f;
    float minOrbitY = -20.f, maxOrbitY = 80.f;
    float orbitXSpeed = 10.f, orbitYSpeed = 10.f;  ///< Degrees for a drag over a twentieth of the screen's height.
    bool useSmoothOrbit = true;

    // State, for others to read.
    Engine::Ref<Engine::Transform> playerCar, playerCarPivot;
    Engine::Ref<Engine::Camera> currentCameraReference;
    CameraMode cameraMode = CameraMode::TPS;
    float speed = 0.f;  ///< The car's along its own axis, smoothed.
    float targetFieldOfView = 60.f;
    float shakeIntensity = 0.f, shakeDuration = 0.f;
    float wantedHeightAdjustment =
        0.f;  ///< From a `QORCameraCollisionController`: metres by which the chase view rises.

    Engine::Ref<Engine::Transform> _playerCar() const { return playerCar; }
    /// Follows that car from now on, in the present view.
    void SetPlayerCar(Engine::Ref<Engine::Transform> car);

    /// Goes on to the next view that is offered and has its mount.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode);
    /// Mounts the rig afresh for the present view.
    void ResetCamera();
    /// The car has hit something: the view shakes the more and the longer, the harder the impact.
    void Collision(const Engine::Collision& impact);

    void HandleCreated() override;
    void HandleUpdate() override;
    void HandleLateUpdate() override;

    ENGINE_CLASS(VCT_Camera, Engine::Component, cam, camLOD1, camFixed, camFixedLOD1, pivot, obstacleLayers, playerCar,
                 useHoodCameraMode, useWheelCameraMode, useFixedCameraMode, useCockpitCameraMode, useTopCameraMode,
                 useOrbitCameraMode, useCinematicCameraMode, MaxSpeedForSpeedFeedback, TPSAnimationCurveSpeed,
                 TPSAnimationCurveSpeedShaking, TPSAnimationCurveAcceleration, TPSDistanceMin_Speed,
                 TPSDistanceMax_Speed, TPSMaxAceleration, TPSHeightMin, TPSHeightMax, TPSHeightDamping,
                 TPSMinRotationDamping, TPSMaxRotationDamping, TPSMinimumFOV, TPSMaximumFOV, maximumTilt,
                 wheelCameraFOV, useOrthoForTopCamera, topCameraAngle, topCameraDistance, maximumZDistanceOffset,
                 minimumOrtSize, maximumOrtSize, orbitCameraFOV, minOrbitY, maxOrbitY, orbitXSpeed, orbitYSpeed,
                 useSmoothOrbit, ResetCamera)

private:
    void SetUpTarget();
    bool IsOffered(CameraMode mode) const;
    void UseCamera(bool chase);
    void MountOn(Engine::Transform& mount, float fieldOfView);
    void EaseFieldOfView() const;
    Engine::Vec3 ShakeOffset();

    // VCT_CameraViews.cpp
    void MoveView();
    void MeasureMotion();
    void ChaseView();
    Engine::Vec3 AvoidObstacles();
    Engine::Vec3 Lift() const;
    void TopView();
    void OrbitView();

    Engine::Ref<Engine::Rigidbody> playerRigid;
    Engine::Ref<VCT_ThirdPersonCamera> TPSCam;
    Engine::Ref<VCT_HoodCamera> hoodCam;
    Engine::Ref<VCT_CockpitCamera> cockpitCam;
    Engine::Ref<VCT_WheelCamera> wheelCam;
    Engine::Ref<VCT_FixedCamera> fixedCam;
    Engine::Ref<VCT_CinematicCamera> cinematicCam;
    Engine::Vec3 camOriginalLocalPosition;
    std::size_t cameraSwitchCount = 0;

    float currentSpeed = 0.f;
    float valueForLerp = 0.f, valueForLerpShaking = 0.f, valueForLerpAcceleration = 0.f;
    /// The yaw and the height that the chase view made for in the last frame.
    std::optional<Engine::Vec2> m_lastGoal;
    float m_clearance = 1.f;  ///< The share of the way from the car to the chase camera that is free.
    float orbitX = 0.f, orbitY = 0.f, smoothedOrbitX = 0.f, smoothedOrbitY = 0.f;
};

}  // namespace QOR::ZEPHON
