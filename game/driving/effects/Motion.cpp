/*
 * Turns, shakes, fades and places decorative objects. The looking and rotating components check a
 * renderer's visibility before they act, and their looping variants call them in every frame.
 * ChestBoxMovements drives such parts itself: it picks the active driving camera as the flares'
 * target and then asks them to turn. The remaining components work on their own transform or
 * label.
 */
#include "game/driving/effects/Motion.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/math/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/zones/CarLoader.h"

namespace QOR::ZEPHON {

using namespace Engine;

void MovesInView::HandleCreated() {
    if (!isVisibleCheck)
        isVisibleCheck = GetComponent<MeshRenderer>();
}

bool MovesInView::IsInView() const {
    // Without any renderer the answer is no, so LookAt and Rotate then do nothing.
    return isVisibleCheck && isVisibleCheck->IsVisible();
}

void Qor_LookAtBasic::LookAt() {
    if (!target || !IsInView())
        return;
    const Vec3 own = GetTransform().EulerAngles();
    // Copies the target's heading rather than aiming at its position; the object's own pitch and
    // roll stay.
    GetTransform().SetEulerAngles({own.x, target->EulerAngles().y, own.z});
}

void Qor_LookAt::HandleUpdate() {
    if (updateLoop)
        LookAt();
}

void RotatingObjectBasic::Rotate() {
    if (!IsInView())
        return;
    timeCounter += Time::DeltaTime();
    if (timeCounter > updateTime) {
        GetTransform().Rotate(rotationVelocity * rotationPerTick);
        // The surplus is dropped, so ticks fall on whole frames: at 0.06 s a frame, a 0.2 s
        // interval turns every 0.24 s.
        timeCounter = 0.f;
    }
}

void RotatingObject::HandleUpdate() {
    if (updateLoop)
        Rotate();
}

Task RewardRotation::Turn() {
    for (;;) {
        // Turns before the first wait, so the first tick comes at once.
        GetTransform().Rotate({0.f, rotationPerTick, 0.f});
        co_await WaitSeconds{updateTime};
    }
}

void QORRotate::HandleUpdate() {
    const Quat rotation = GetTransform().LocalRotation();
    GetTransform().Rotate({rotation.x, rotation.y, speed * Time::UnscaledDeltaTime()});
}

void QORObjectShake::ActivateShake(float intensity, float duration) {
    shakeIntensity = intensity;
    shakeDuration = duration;
}

void QORObjectShake::ShakeEffect() {
    Vec3 offset;
    // The test precedes the subtraction, so a duration of 0 still shakes once.
    if (shakeDuration >= 0.f) {
        shakeDuration -= Time::DeltaTime();
        const auto time = static_cast<float>(Time::GameTime());
        offset = {Random().Range(-1.f, 1.f) * PerlinNoise(time, 0.f),
                  Random().Range(-1.f, 1.f) * PerlinNoise(0.f, time), 0.f};
    }
    // Built on the stored position and not the current one, so that offsets do not add up and
    // carry the object away.
    GetTransform().SetLocalPosition(originalPosition + offset * shakeIntensity);
}

void Text_ChangeAlpha::HandleStarted() {
    // Read once; HandleUpdate later overwrites any other colour given to the label.
    if (textMesh)
        labelColor = textMesh->color;
}

void Text_ChangeAlpha::HandleUpdate() {
    if (textMesh)
        textMesh->color = labelColor.WithAlpha(alphaValue);
}

void ChestBoxMovements::HandleStarted() {
    if (!carLoader)
        carLoader = FindFirst<Gameplay::CarLoader>();
    // Without a camera the chest still turns, but its flares are not made to face anything.
    if (!carLoader || !carLoader->VCTCameraTarget)
        return;
    const VCT_Camera& camera = *carLoader->VCTCameraTarget;
    if (camera.cam)
        targetExteriorCamera = &camera.cam->GetSceneObject();
    if (camera.camFixed)
        targetInteriorCamera = &camera.camFixed->GetSceneObject();
    FaceActiveCamera();
}

void ChestBoxMovements::FaceActiveCamera() const {
    if (!flaresLookAt || !targetExteriorCamera)
        return;
    // The exterior view also serves when there is no interior camera to choose.
    const Ref<SceneObject>& active = targetExteriorCamera->IsActiveInHierarchy() || !targetInteriorCamera
                                         ? targetExteriorCamera
                                         : targetInteriorCamera;
    flaresLookAt->target = &active->GetTransform();
}

void ChestBoxMovements::HandleUpdate() {
    // No renderer is looked up here, so a chest without one set stays at rest.
    if (!isVisibleCheck || !isVisibleCheck->IsVisible())
        return;
    if (boxRotation)
        boxRotation->Rotate();
    if (flaresRotation)
        flaresRotation->Rotate();
    if (targetExteriorCamera && flaresLookAt) {
        // The target must be chosen first, because LookAt copies its heading immediately.
        FaceActiveCamera();
        flaresLookAt->LookAt();
    }
}

void CanvasPointAnchor::HandleLateUpdate() {
    const Ref<Camera> seeing = camera ? camera : Camera::Main();
    if (!seeing)
        return;
    // The canvas counts from the top and the screen from the bottom. At a scale of 2 on a screen
    // 1080 high, the point (100, 50) becomes the pixel (200, 980).
    const Vec2 pixels = canvasPoint * Canvas::ScaleFactor();
    GetTransform().SetPosition(
        seeing->ScreenToWorldPoint({pixels.x, static_cast<float>(Screen::Height()) - pixels.y, depth}));
}

}  // namespace QOR::ZEPHON
