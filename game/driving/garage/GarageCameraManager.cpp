/*
 * Carries the garage camera between viewpoints and lets it drift a little while it rests. A change
 * of view calls CameraTravel, which hangs the carrier under the new place and sets the wanted
 * field of view; HandleUpdate then eases both over the following frames. The purchase and orbit
 * cameras are switched on and off here, and the idle drift is halted while one of them is entered.
 * The drift is a component of its own, which wanders between random points near the local origin.
 */
#include "game/driving/garage/GarageCameraManager.h"

#include "engine/math/Scalar.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/garage/QOR_OrbitCamera.h"

namespace QOR::ZEPHON {

using namespace Engine;

void GarageCameraManager::Init() {
    updatePosition = true;
    ChangeToSelectionCamera();
}

void GarageCameraManager::CameraTravel(Ref<Transform> travelTo, int fov) {
    lastKnownPosition = travelTo;
    lastKnownFov = fov;
    // Keeping the world pose means nothing jumps at the change of parent: the distance to the new
    // place becomes the local position, which HandleUpdate brings to zero. Without a destination
    // the carrier stays where it is and only the field of view changes.
    if (travelTo && cameraParent)
        cameraParent->SetParent(travelTo.Get(), Keep::WorldPose);
    m_targetFOV = fov;
    updatePosition = true;
}

// Keeps the width of the picture on screens narrower than the framed shape by opening the vertical
// angle. An angle of 90 framed for an aspect of 2 becomes about 127 at an aspect of 1. Wider
// screens keep the angle, and so does an aspect of 0 or less, which could not be divided by.
float GarageCameraManager::ShapedFieldOfView(float fov, float aspect, float framed) {
    if (aspect >= framed || aspect <= 0.f)
        return fov;
    return 2.f * std::atan(std::tan(fov * DegToRad / 2.f) * framed / aspect) / DegToRad;
}

void GarageCameraManager::HandleUpdate() {
    const float share = Time::DeltaTime() * lerpSpeed;
    if (updatePosition && cameraParent) {
        Transform& carrier = *cameraParent;
        // Each frame covers a share of what is left, so the carrier would creep towards its place
        // without quite arriving. Within 0.01 it is set down exactly, rotation included, and the
        // travel ends.
        if (glm::length(carrier.LocalPosition()) <= 0.01f) {
            carrier.SetLocalPosition({});
            carrier.SetLocalRotation(reset);
            updatePosition = false;
        } else {
            carrier.SetLocalPosition(Lerp(carrier.LocalPosition(), Vec3{}, share));
            carrier.SetLocalRotation(Slerp(carrier.LocalRotation(), reset, share));
        }
    }
    if (!garageCamera)
        return;
    // Worked out every frame, so a change in the shape of the screen is followed without a new
    // travel.
    const float target = ShapedFieldOfView(static_cast<float>(m_targetFOV), garageCamera->Aspect(), framedAspect);
    if (garageCamera->fieldOfView != target)
        garageCamera->fieldOfView = Lerp(garageCamera->fieldOfView, target, share);
}

void GarageCameraManager::SetIdle(bool active) const {
    if (garageCameraIdleMovement)
        garageCameraIdleMovement->animationActive = active;
}

void GarageCameraManager::ChangeToZoneSelectionCamera() {
    // Both special cameras are switched off before the travel begins, whichever was on. This also
    // sets the idle drift going again.
    ResetAnimatedPurchaseCamera();
    ResetOrbitCamera();
    CameraTravel(ZoneSelectionPosition, ZoneSelectionFOV);
}

void GarageCameraManager::ChangeToAnimatedPurchaseCamera() {
    SetIdle(false);
    if (animatedPurchaseCamera) {
        const auto pivot = animatedPurchaseCamera->pivot;
        CameraTravel(pivot ? Ref<Transform>(&pivot->GetTransform()) : Ref<Transform>{}, 60);
        animatedPurchaseCamera->EnableCinematicCamera(true);
    }
}

void GarageCameraManager::ExitAnimatedPurchaseCamera() {
    SetIdle(true);
    ChangeToSelectionCamera();
    if (animatedPurchaseCamera)
        animatedPurchaseCamera->EnableCinematicCamera(false);
}

void GarageCameraManager::ChangeToOrbitCamera() {
    SetIdle(false);
    if (!orbitCamera)
        return;
    CameraTravel(&orbitCamera->GetTransform(), 60);
    orbitCamera->EnableOrbitCamera(true, garageCamera ? &garageCamera->GetTransform() : nullptr);
}

void GarageCameraManager::ExitOrbitCamera() {
    SetIdle(true);
    CameraTravel(lastKnownPosition, lastKnownFov);
    if (orbitCamera)
        orbitCamera->EnableOrbitCamera(false, nullptr);
}

void GarageCameraManager::ResetAnimatedPurchaseCamera() {
    SetIdle(true);
    if (animatedPurchaseCamera)
        animatedPurchaseCamera->EnableCinematicCamera(false);
}

void GarageCameraManager::ResetOrbitCamera() {
    SetIdle(true);
    if (orbitCamera)
        orbitCamera->EnableOrbitCamera(false, nullptr);
}

void GarageCameraManager::nextCamera() {
    switch (camera_index) {
    case 0:
        ChangeToSelectionCamera();
        break;
    case 1:
        ChangeToPaintJobCamera();
        break;
    case 2:
        ChangeToUpgradeCamera();
        break;
    default:
        ChangeToZoneSelectionCamera();
        break;
    }
    // Steps on after the view is chosen, so the index names the next view: 0, 1, 2, 3, then 0
    // again.
    camera_index = (camera_index + 1) % 4;
}

void GarageCameraIdle::HandleCreated() {
    currentPosition = targetPosition = m_placed = Target().LocalPosition();
}

void GarageCameraIdle::Init() {
    currentPosition = m_placed = Target().LocalPosition();
    animationActive = true;
}

void GarageCameraIdle::HandleLateUpdate() {
    if (!animationActive)
        return;
    Transform& target = Target();
    // Put elsewhere by something else: the drift goes on from there.
    if (target.LocalPosition() != m_placed)
        currentPosition = m_placed = target.LocalPosition();
    distanceToTargetPosition = glm::distance(currentPosition, targetPosition);
    // A new goal is drawn on coming close to the old one, and also when the camera has been put
    // more than 1 away from it.
    if (distanceToTargetPosition < minDistance || distanceToTargetPosition > 1.f)
        targetPosition = Random().InsideUnitSphere() * distanceLimit;
    currentPosition =
        SmoothDamp(currentPosition, targetPosition, speed, Time::DeltaTime() * speedRate, Time::DeltaTime());
    // currentPosition moves every frame, but the transform follows only in steps. With a step of
    // 0.01 and a drift of 0.004 a frame in one direction, it is written on the third frame, at
    // 0.012.
    if (glm::distance(currentPosition, m_placed) >= step) {
        m_placed = currentPosition;
        target.SetLocalPosition(currentPosition);
    }
}

}  // namespace QOR::ZEPHON
