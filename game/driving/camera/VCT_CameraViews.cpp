#include "game/driving/camera/VCT_Camera.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/CameraMounts.h"

// How the rig moves in each view.
namespace QOR::ZEPHON {

using namespace Engine;

namespace {

/// The dampings are tuned as the share of a gap that closes in one frame of this length.
constexpr float TuningFrame = 1.f / 60.f;

/// The gap that is left to a goal which moved evenly by `goalStep` during this frame. This is the exact solution of
/// the damping, so a steady motion gives the same gap after a long frame as after a short one, and nothing judders.
float RemainingGap(float gap, float goalStep, float sharePerTuningFrame) {
    const float decay = -std::log1p(-Clamp(sharePerTuningFrame, 1e-4f, 0.999f)) * Time::DeltaTime() / TuningFrame;
    return (gap - goalStep) * std::exp(-decay) - goalStep * std::expm1(-decay) / decay;
}

}  // namespace

void VCT_Camera::MeasureMotion() {
    const float previousSpeed = std::exchange(currentSpeed, std::abs(speed));
    const float currentAceleration = (currentSpeed - previousSpeed) / std::max(Time::DeltaTime(), 0.001f);
    valueForLerp = TPSAnimationCurveSpeed.Evaluate(currentSpeed / MaxSpeedForSpeedFeedback);
    valueForLerpShaking = TPSAnimationCurveSpeedShaking.Evaluate(currentSpeed / MaxSpeedForSpeedFeedback);
    valueForLerpAcceleration = TPSAnimationCurveAcceleration.Evaluate(currentAceleration / TPSMaxAceleration);
}

void VCT_Camera::MoveView() {
    switch (cameraMode) {
    case CameraMode::TPS:
        return ChaseView();
    case CameraMode::TOP:
        return TopView();
    case CameraMode::ORBIT:
        return OrbitView();
    case CameraMode::FPS:
        targetFieldOfView = Lerp(hoodCameraFOV, hoodCameraMaxFOV, valueForLerp);
        return;
    case CameraMode::COCKPIT:
        targetFieldOfView = Lerp(cockpitCameraFOV, cockpitCameraMaxFOV, valueForLerp);
        return;
    case CameraMode::FIXED:
        if (fixedCam)
            targetFieldOfView = Lerp(MaximumFOVFixedCamera, MinimunFOVFixedCamera, fixedCam->Remoteness());
        return;
    default:
        return;
    }
}

void VCT_Camera::ChaseView() {
    if (currentSpeed / MaxSpeedForSpeedFeedback >= 0.65f) {
        shakeIntensity = valueForLerpShaking;
        shakeDuration = 0.1f;
    }
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, valueForLerp) + 5.f;

    const float wantedDistance = Lerp(TPSDistanceMin_Speed, TPSDistanceMax_Speed, valueForLerp) +
                                 Lerp(0.f, TPSDistanceOffsetMax_Aceleration, valueForLerpAcceleration);
    TPSDistance =
        MoveTowards(TPSDistance, wantedDistance, Time::DeltaTime() / TPSDistanceOffsetMax_AcelerationUpdateRate);

    const Vec3 focus = playerCarPivot->Position();
    const float wantedYaw = playerCarPivot->EulerAngles().y + (speed < -10.f ? 180.f : 0.f);
    const float wantedHeight = focus.y + Lerp(TPSHeightMin, TPSHeightMax, valueForLerp);
    const Vec2 lastGoal = m_lastGoal.value_or(Vec2{wantedYaw, wantedHeight});
    m_lastGoal = {wantedYaw, wantedHeight};

    Transform& rig = GetTransform();
    const float TPSRotationDamping = Lerp(TPSMinRotationDamping, TPSMaxRotationDamping, valueForLerp);
    const float yaw = wantedYaw - RemainingGap(DeltaAngle(rig.EulerAngles().y, wantedYaw),
                                               DeltaAngle(lastGoal.x, wantedYaw), TPSRotationDamping * TuningFrame);
    Vec3 position = focus - Euler(0.f, yaw, 0.f) * Axis::Forward * TPSDistance;
    position.y = wantedHeight - RemainingGap(wantedHeight - rig.Position().y, wantedHeight - lastGoal.y,
                                             SmoothStep(0.f, 1.f, TPSHeightDamping * TuningFrame));

    const float sideways = playerRigid->LocalVelocity().x;
    const float side = std::trunc(Clamp(-sideways, -1.f, 1.f));
    const float tiltAngle = Lerp(0.f, maximumTilt * side, std::abs(sideways) / 50.f);
    // The rig stays where the chase puts it, so that the collision controller on it sees whether that place is blocked;
    // the pivot takes the rise, and the rig already looks down from there.
    rig.SetPositionAndRotation(position, LookRotation(focus - position - Lift()) *
                                             Euler(0.f, 0.f, Clamp(tiltAngle, -10.f, 10.f)));
}

Vec3 VCT_Camera::Lift() const {
    return {0.f, std::max(wantedHeightAdjustment, 0.f), 0.f};
}

Vec3 VCT_Camera::AvoidObstacles() {
    const Vec3 focus = playerCarPivot->Position();
    const Vec3 toEye = GetTransform().TransformPoint(camOriginalLocalPosition) + Lift() - focus;
    // A ball that holds the whole near plane goes out from the car: a wall that the view meets aslant stops it as
    // surely as one straight behind.
    const float radius = glm::length(Vec3{cam->HalfExtentAt(cam->nearClip, cam->Aspect()), cam->nearClip});
    const float reach = glm::length(toEye);
    const auto hit = Physics::CapsuleCast(focus, focus, radius, Normalized(toEye), reach, obstacleLayers);
    const float clearance = hit ? Clamp01(hit->distance / reach) : 1.f;

    // It ducks in at once and eases out again. It keeps most of its height, so as to end above the car and not in it.
    m_clearance = std::min(clearance, Lerp(m_clearance, clearance, Time::DeltaTime() * 3.f));
    return GetTransform().InverseTransformDirection(Lift() + toEye * Vec3{1.f, 0.5f, 1.f} * (m_clearance - 1.f));
}

void VCT_Camera::TopView() {
    const float share = currentSpeed / MaxSpeedForSpeedFeedback;
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, share);
    camFixed->orthographic = useOrthoForTopCamera;
    camFixed->orthographicSize = targetFieldOfView;

    const float distanceOffset = Lerp(0.f, maximumZDistanceOffset, share);
    const Vec3 focus = playerCarPivot->Position() + playerCar->Forward() * distanceOffset;
    const Quat rotation = Euler(topCameraAngle);
    GetTransform().SetPositionAndRotation(focus - rotation * Axis::Forward * topCameraDistance, rotation);
}

void VCT_Camera::OrbitView() {
    for (const Touch& touch : Service<Input>().Touches()) {
        const Vec2 drag = touch.deltaPosition * 20.f / static_cast<float>(Screen::Height());
        orbitX += drag.x * orbitXSpeed;
        orbitY = Clamp(orbitY - drag.y * orbitYSpeed, minOrbitY, maxOrbitY);
    }
    const float share = useSmoothOrbit ? Time::DeltaTime() * 10.f : 1.f;
    smoothedOrbitX = Lerp(smoothedOrbitX, orbitX, share);
    smoothedOrbitY = Lerp(smoothedOrbitY, orbitY, share);

    const Quat orbitRotation = Euler(smoothedOrbitY, smoothedOrbitX, 0.f);
    Vec3 orbitPosition = playerCarPivot->Position() - orbitRotation * Axis::Forward * (TPSDistance + TPSHeight);
    orbitPosition.y = std::max(orbitPosition.y, playerCar->Position().y + 0.3f);
    GetTransform().SetPositionAndRotation(orbitPosition, orbitRotation);
}

}  // namespace QOR::ZEPHON
