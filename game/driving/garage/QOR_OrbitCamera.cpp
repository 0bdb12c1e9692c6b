/*
 * Drives two garage cameras, each of which sets its own transform every frame while its flag is
 * on. In the orbit camera, touches become offsets, the offsets move the smoothed angles, and the
 * shown angles trail behind those before the pose is computed from them. The cinematic camera
 * follows a target's heading instead and starts and stops together with its animator.
 */
#include "game/driving/garage/QOR_OrbitCamera.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QOR_OrbitCamera::EnableOrbitCamera(bool activate, Transform* currentPosition) {
    enableOrbit = activate;
    if (!activate || !currentPosition)
        return;
    GetTransform().SetPositionAndRotation(currentPosition->Position(), currentPosition->Rotation());
    // Carry on from that view, so that the first frame of the orbit does not swing the camera elsewhere.
    const Vec3 angles = currentPosition->EulerAngles();
    // Angles above 180 are turned into negative ones before the clamp. 350 becomes -10 and stays
    // within the default limits of -20 and 80, whereas 350 itself would be clamped to 80.
    const float pitch = angles.x > 180.f ? angles.x - 360.f : angles.x;
    orbitX = smoothedOrbitX = angles.y;
    orbitY = smoothedOrbitY = Clamp(pitch, minOrbitY, maxOrbitY);
    // Offsets left from an earlier turn would otherwise go on swinging the new view.
    OrbitXOffset = OrbitYOffset = 0.f;
    if (demoObject)
        possZ = smoothedPossZ =
            Clamp(glm::distance(currentPosition->Position(), demoObject->Position()), minPossZ, maxPossZ);
}

void QOR_OrbitCamera::ReadTouches() {
    // A finger is reported for one more frame once lifted, standing still; that frame must not stop the turn.
    std::vector<Touch> touches;
    std::ranges::copy_if(Service<Input>().Touches(), std::back_inserter(touches), &Touch::IsDown);
    const float dt = Time::DeltaTime();
    if (touches.size() >= 2) {
        const float distance = glm::distance(touches[0].position, touches[1].position);
        // The exchange yields the old flag, so the first frame of a pinch compares the distance
        // with itself and zooms by nothing.
        if (!std::exchange(zooming, true))
            previousTouchDistance = distance;
        currentTouchDistance = distance;
        // Positive when the fingers close, which moves the camera away: from 300 to 200 pixels
        // gives 100, or 1 m at the default smoother.
        touchDistanceOffset = previousTouchDistance - distance;
        previousTouchDistance = distance;
        smoothedPossZ = Clamp(smoothedPossZ + touchDistanceOffset / possZSmoother, minPossZ, maxPossZ);
        possZ = Lerp(possZ, smoothedPossZ, dt);
    } else if (touches.size() == 1) {
        const Vec2 delta = touches[0].deltaPosition;
        OrbitXOffset = delta.x * orbitXSpeed * dt;
        OrbitYOffset = delta.y * orbitYSpeed * dt;
    } else {
        // Each frame takes a share off the last offset: with a deceleration of 1 and a frame of
        // 0.02 s, 5 degrees become 4.9.
        OrbitXOffset = Lerp(OrbitXOffset, 0.f, dt * OrbitXDeceleration);
        OrbitYOffset = Lerp(OrbitYOffset, 0.f, dt * OrbitYDeceleration);
        zooming = false;
    }
}

void QOR_OrbitCamera::HandleUpdate() {
    if (!enableOrbit)
        return;
    ReadTouches();
    const float dt = Time::DeltaTime();
    smoothedOrbitX += OrbitXOffset;
    // The target is clamped as well as the shown angle, so that dragging past a limit stores no
    // travel that would have to be undone first.
    smoothedOrbitY = Clamp(smoothedOrbitY - OrbitYOffset, minOrbitY, maxOrbitY);
    // The yaw is never wrapped to 360, so the easing does not turn back the long way after a full
    // circle.
    orbitX = Lerp(orbitX, smoothedOrbitX, dt);
    orbitY = Clamp(Lerp(orbitY, smoothedOrbitY, dt), minOrbitY, maxOrbitY);
    possZ = Clamp(possZ, minPossZ, maxPossZ);

    orbitRotation = Euler(orbitY, orbitX, 0.f);
    // Without an object the camera turns round the world's origin.
    orbitPosition = (demoObject ? demoObject->Position() : Vec3{}) + orbitRotation * Vec3{0.f, 0.f, -possZ};
    GetTransform().SetPositionAndRotation(orbitPosition, orbitRotation);
}

void QorCinematicCameraBehaviour::HandleCreated() {
    if (pivot)
        return;
    pivot = &SceneObject::Create("Pivot", &GetTransform());
}

void QorCinematicCameraBehaviour::HandleUpdate() {
    if (!enableAnimation || !target)
        return;
    Transform& self = GetTransform();
    const Vec3 own = self.EulerAngles();
    // Only the yaw comes from the target; pitch and roll stay the camera's own. A target at 90
    // gives a goal of 270, facing against the target's heading.
    const Quat goal = Euler(own.x, target->EulerAngles().y + 180.f, own.z);
    self.SetRotation(Slerp(self.Rotation(), goal, Time::DeltaTime() * 3.f));
    // Uses the rotation just set, so that the target stays straight ahead, 10 m away, even while
    // the turn is still catching up.
    targetPosition = target->Position() - self.Rotation() * Axis::Forward * 10.f;
    self.SetPosition(targetPosition);
}

void QorCinematicCameraBehaviour::EnableCinematicCamera(bool enable) {
    enableAnimation = enable;
    if (animationMachine)
        animationMachine->SetBool("play", enable);
}

}  // namespace QOR::ZEPHON
