#pragma once

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

namespace QOR::ZEPHON {

class GarageCameraIdle;
class QOR_OrbitCamera;
class QorCinematicCameraBehaviour;

/// Glides the garage's one camera between the viewpoints of the garage screens. The camera's carrier becomes a child
/// of the viewpoint asked for and eases to its origin, while the field of view eases to the viewpoint's. Fields of
/// view are degrees, from the bottom to the top of a screen of `framedAspect`; on a narrower screen the camera sees
/// as far to each side as there, and more above and below, since the screens' panels keep their widths.
class GarageCameraManager : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> cameraParent;  ///< Carries the camera.
    Engine::Ref<Engine::Camera> garageCamera;
    Engine::Ref<QorCinematicCameraBehaviour> animatedPurchaseCamera;
    Engine::Ref<QOR_OrbitCamera> orbitCamera;
    Engine::Ref<GarageCameraIdle> garageCameraIdleMovement;

    Engine::Ref<Engine::Transform> SelectionPosition;
    int SelectionFOV = 60;
    Engine::Ref<Engine::Transform> PaintJobPosition;
    int PaintJobFOV = 60;
    Engine::Ref<Engine::Transform> UpgradePosition;
    int UpgradePositionFOV = 60;
    Engine::Ref<Engine::Transform> ZoneSelectionPosition;
    int ZoneSelectionFOV = 60;

    float lerpSpeed = 1.f;          ///< Share of the remaining way per second.
    float framedAspect = 16.f / 9;  ///< Width over height of the screen that the viewpoints were framed on.
    bool updatePosition = false;
    Engine::Quat reset{1.f, 0.f, 0.f, 0.f};  ///< The carrier's local rotation at the end of a travel.
    int camera_index = 0;
    int m_targetFOV = 60;
    Engine::Ref<Engine::Transform> lastKnownPosition;
    int lastKnownFov = 60;

    void Init();
    void ChangeToSelectionCamera() { CameraTravel(SelectionPosition, SelectionFOV); }
    void ChangeToPaintJobCamera() { CameraTravel(PaintJobPosition, PaintJobFOV); }
    void ChangeToUpgradeCamera() { CameraTravel(UpgradePosition, UpgradePositionFOV); }
    void ChangeToZoneSelectionCamera();
    void ChangeToAnimatedPurchaseCamera();
    void ExitAnimatedPurchaseCamera();
    void ChangeToOrbitCamera();
    void ExitOrbitCamera();
    void ResetAnimatedPurchaseCamera();
    void ResetOrbitCamera();
    void CameraTravel(Engine::Ref<Engine::Transform> travelTo, int fov);
    /// The field of view that shows on a screen of `aspect` what `fov` shows on one of `framed`.
    static float ShapedFieldOfView(float fov, float aspect, float framed);
    /// For trying the viewpoints out: selection, paint job, upgrade, zone selection, and round again.
    void nextCamera();

    void HandleStarted() override { Init(); }
    void HandleUpdate() override;

    ENGINE_CLASS(GarageCameraManager, Engine::Component, cameraParent, garageCamera, animatedPurchaseCamera,
                 orbitCamera, garageCameraIdleMovement, SelectionPosition, SelectionFOV, PaintJobPosition, PaintJobFOV,
                 UpgradePosition, UpgradePositionFOV, ZoneSelectionPosition, ZoneSelectionFOV, lerpSpeed, framedAspect,
                 reset, ChangeToSelectionCamera, ChangeToPaintJobCamera, ChangeToUpgradeCamera,
                 ChangeToZoneSelectionCamera, ChangeToAnimatedPurchaseCamera, ExitAnimatedPurchaseCamera,
                 ChangeToOrbitCamera, ExitOrbitCamera, ResetAnimatedPurchaseCamera, ResetOrbitCamera, nextCamera)

private:
    void SetIdle(bool active) const;
};

/// Keeps the garage camera drifting gently about its place, so that the showroom never looks like a still picture.
///
/// The drift goes on in every frame, but the target is moved only once the drift has gone a step from where the target
/// was put last. The step is a fraction of a pixel in the picture, so the motion looks the same, and a menu over the
/// garage draws the garage again a few times a second instead of in every frame.
class GarageCameraIdle : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> targetToMove;   ///< Itself when not set.
    float minDistance = 0.05f;                     ///< Metres from the goal at which a new one is picked.
    float speedRate = 1.f;                         ///< Scales the smoothing time.
    float distanceLimit = 1.f;                     ///< Metres from the local origin within which goals lie.
    float step = 0.f;                              ///< Metres.
    Engine::Vec3 targetPosition, currentPosition;  ///< Local; the current one is the drift's.
    float distanceToTargetPosition = 0.f;
    bool animationActive = true;
    Engine::Vec3 speed;  ///< Of the smoothing.

    void Init();

    void HandleCreated() override;
    void HandleStarted() override { Init(); }
    void HandleLateUpdate() override;

    ENGINE_CLASS(GarageCameraIdle, Engine::Component, targetToMove, minDistance, speedRate, distanceLimit, step,
                 animationActive)

private:
    Engine::Transform& Target() const { return targetToMove ? *targetToMove : GetTransform(); }

    Engine::Vec3 m_placed;  ///< Where the target was put last.
};

}  // namespace QOR::ZEPHON
