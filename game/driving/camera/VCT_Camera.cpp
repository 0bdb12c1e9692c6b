/*
 * Runs the driving camera: binds it to a car, switches its view and shakes it on impacts.
 * `SetPlayerCar` finds the car's mounts and ends in `ResetCamera`, which every change of view
 * passes through as well. From then on `HandleUpdate` smooths the speed and the field of view, and
 * `HandleLateUpdate` moves the view and adds the shake. One pair of cameras serves the chase view
 * and another the rest.
 */
#include "game/driving/camera/VCT_Camera.h"

#include "engine/math/Noise.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/CameraMounts.h"
#include "game/driving/camera/VCT_CameraConfig.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

constexpr std::array Cycle{CameraMode::TPS,       CameraMode::FPS, CameraMode::WHEEL, CameraMode::FIXED,
                           CameraMode::CINEMATIC, CameraMode::TOP, CameraMode::ORBIT, CameraMode::COCKPIT};

}  // namespace

// `UseCamera` puts `cam` back to this place at every switch, so it has to be read before the first
// one. `cam` must be set.
void VCT_Camera::HandleCreated() {
    camOriginalLocalPosition = cam->GetTransform().LocalPosition();
    currentCameraReference = cam;
}

// The old car lets go of its listener before `playerCar` changes; otherwise its impacts would go
// on shaking the view.
void VCT_Camera::SetPlayerCar(Ref<Transform> car) {
    if (const auto previous = playerCar ? playerCar->GetComponent<VCT_CarControllerV3>() : nullptr)
        previous->OnImpactEvent.RemoveListeners(this);
    playerCar = std::move(car);
    SetUpTarget();
}

// `HandleUpdate` repeats this every frame until the car and its body are both found, hence the
// unique listener. The pivot defaults to the car before `SetUp` runs, so whatever the
// configuration assigns is kept.
void VCT_Camera::SetUpTarget() {
    if (!playerCar)
        return;
    playerCarPivot = playerCar;
    if (const auto cameraConfiguration = playerCar->GetComponent<VCT_CameraConfig>())
        cameraConfiguration->SetUp(*this);
    if (const auto controller = playerCar->GetComponent<VCT_CarControllerV3>())
        controller->OnImpactEvent.AddUniqueListener(this, &VCT_Camera::Collision);

    playerRigid = playerCar->GetComponent<Rigidbody>();
    TPSCam = playerCar->GetComponentInChildren<VCT_ThirdPersonCamera>();
    hoodCam = playerCar->GetComponentInChildren<VCT_HoodCamera>();
    cockpitCam = playerCar->GetComponentInChildren<VCT_CockpitCamera>();
    wheelCam = playerCar->GetComponentInChildren<VCT_WheelCamera>();
    fixedCam = FindFirst<VCT_FixedCamera>();
    cinematicCam = FindFirst<VCT_CinematicCamera>();

    GetTransform().SetPositionAndRotation(playerCarPivot->Position(),
                                          playerCarPivot->Rotation() * Euler(10.f, 0.f, 0.f));
    ResetCamera();
}

// `TPS` falls to the default and is part of `Cycle`, which guarantees that the search in
// `ChangeCamera` ends.
bool VCT_Camera::IsOffered(CameraMode mode) const {
    switch (mode) {
    case CameraMode::FPS:
        return useHoodCameraMode && hoodCam;
    case CameraMode::WHEEL:
        return useWheelCameraMode && wheelCam;
    case CameraMode::FIXED:
        return useFixedCameraMode && fixedCam;
    case CameraMode::CINEMATIC:
        // The crane's end is where the view hangs: a cinematic camera without it offers nothing to mount on.
        return useCinematicCameraMode && cinematicCam && cinematicCam->pivot;
    case CameraMode::TOP:
        return useTopCameraMode;
    case CameraMode::ORBIT:
        return useOrbitCameraMode;
    case CameraMode::COCKPIT:
        return useCockpitCameraMode && cockpitCam;
    default:
        return true;
    }
}

// The count wraps from `COCKPIT` at 7 to `TPS` at 0. With the default switches, the step after
// `FIXED` passes over 4, 5 and 6 and lands on `COCKPIT` if the car has that mount.
void VCT_Camera::ChangeCamera() {
    do
        cameraSwitchCount = (cameraSwitchCount + 1) % Cycle.size();
    while (!IsOffered(Cycle[cameraSwitchCount]));
    ChangeCamera(Cycle[cameraSwitchCount]);
}

void VCT_Camera::ChangeCamera(CameraMode mode) {
    cameraMode = mode;
    ResetCamera();
}

// Undoes the old view before it sets up the new one: both scene cameras stop tracking, the pivot
// returns to zero and the outside parts are shown. A mode whose mount is missing ends up as `TPS`.
void VCT_Camera::ResetCamera() {
    if (fixedCam)
        fixedCam->canTrackNow = false;
    if (cinematicCam)
        cinematicCam->player = nullptr;
    pivot->SetLocalPosition({});
    pivot->SetLocalRotation({});
    m_lastGoal.reset();
    m_clearance = 1.f;

    // The car looks as it does from outside, unless a mount below says otherwise.
    if (TPSCam)
        TPSCam->SetVisibleParts();
    if (cameraMode != CameraMode::HOOD)
        GetTransform().SetParent(nullptr);

    if (cameraMode == CameraMode::FPS && hoodCam) {
        MountOn(hoodCam->GetTransform(), hoodCameraFOV);
        hoodCam->FixShake();
    } else if (cameraMode == CameraMode::WHEEL && wheelCam) {
        MountOn(wheelCam->GetTransform(), wheelCameraFOV);
    } else if (cameraMode == CameraMode::FIXED && fixedCam) {
        MountOn(fixedCam->GetTransform(), 60.f);
        // The rig is already a child of the fixed camera, so it goes along when `Track` moves that
        // camera to its first place.
        fixedCam->Track(playerCarPivot);
    } else if (cameraMode == CameraMode::CINEMATIC && IsOffered(CameraMode::CINEMATIC)) {
        MountOn(*cinematicCam->pivot, 30.f);
        cinematicCam->player = playerCarPivot;
    } else if (cameraMode == CameraMode::COCKPIT && cockpitCam) {
        MountOn(cockpitCam->GetTransform(), cockpitCameraFOV);
        cockpitCam->FixShake();
    } else if (cameraMode == CameraMode::TOP) {
        targetFieldOfView = minimumOrtSize;
    } else if (cameraMode == CameraMode::ORBIT) {
        targetFieldOfView = orbitCameraFOV;
        // The smoothed angles are set along with the wanted ones, so the view starts behind the
        // car instead of swinging round from an old angle.
        orbitX = smoothedOrbitX = playerCar ? playerCar->EulerAngles().y : 0.f;
        orbitY = smoothedOrbitY = 15.f;
    } else if (cameraMode != CameraMode::HOOD) {
        // Also for a new car that lacks the mount which the last one had.
        cameraMode = CameraMode::TPS;
        targetFieldOfView = TPSMinimumFOV;
    }
    // Comes last because the fallback above may have turned the mode into `TPS`.
    UseCamera(cameraMode == CameraMode::TPS);
}

// The field of view is just a target here; `EaseFieldOfView` brings the cameras to it over the
// next frames.
void VCT_Camera::MountOn(Transform& mount, float fieldOfView) {
    GetTransform().SetParent(&mount);
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation({});
    targetFieldOfView = fieldOfView;
}

void VCT_Camera::UseCamera(bool chase) {
    const auto use = [](const Ref<Camera>& camera, bool used) {
        if (camera) {
            camera->orthographic = false;
            camera->GetSceneObject().SetActive(used);
        }
    };
    use(cam, chase);
    use(camLOD1, chase);
    use(camFixed, !chase);
    use(camFixedLOD1, !chase);
    cam->GetTransform().SetLocalPosition(camOriginalLocalPosition);
    currentCameraReference = chase ? cam : camFixed;
}

// A touch gives the view a flicker, a crash at speed a jolt that lasts a third of a second.
void VCT_Camera::Collision(const Engine::Collision& impact) {
    constexpr float softest = 4.f, hardest = 30.f;  // m/s
    // At 17 m/s the violence is (17 - 4) / 26 = 0.5, which with the default magnitude gives 0.0625
    // m of shake for 0.225 s.
    const float violence = InverseLerp(softest, hardest, glm::length(impact.relativeVelocity));
    // A light touch during a strong shake doesn't weaken it, while the intensity left over from a
    // finished shake counts as nothing.
    shakeIntensity =
        std::max(shakeDuration > 0.f ? shakeIntensity : 0.f, maxMagnitudeShakingEffect * Lerp(0.25f, 1.f, violence));
    shakeDuration = std::max(shakeDuration, Lerp(0.1f, 0.35f, violence));
}

void VCT_Camera::HandleUpdate() {
    if (!playerCar || !playerRigid)
        return SetUpTarget();
    // The factor 3.6 turns m/s into km/h. At 60 frames per second, each frame closes a twentieth
    // of the gap.
    speed = Lerp(speed, playerRigid->LocalVelocity().z * 3.6f, Time::DeltaTime() * 3.f);
    EaseFieldOfView();
}

// The inactive pair is eased too, so a switch between pairs carries on from the same progress.
void VCT_Camera::EaseFieldOfView() const {
    for (const auto& camera : {cam, camLOD1, camFixed, camFixedLOD1})
        if (camera)
            camera->fieldOfView = Lerp(camera->fieldOfView, targetFieldOfView, Time::DeltaTime() * 5.f);
}

void VCT_Camera::HandleLateUpdate() {
    if (Time::DeltaTime() == 0.f || !playerRigid || !playerCar || !playerCar->GetSceneObject().IsActiveInHierarchy())
        return;
    // Before the view, whose rumble at speed would replace an impact's jolt.
    const Vec3 shake = ShakeOffset();
    MeasureMotion();
    MoveView();
    // From the driver's seat the full shake would put the eye through the roof.
    pivot->SetLocalPosition(cameraMode == CameraMode::TPS ? shake + AvoidObstacles() : shake * 0.2f);
}

Vec3 VCT_Camera::ShakeOffset() {
    if (shakeDuration <= 0.f)
        return {};
    shakeDuration -= Time::DeltaTime();
    // Noise over time, unlike a random number per frame, looks the same at every frame rate.
    const auto phase = static_cast<float>(std::fmod(Time::GameTime(), 100.) * 17.);
    // Centred on zero, the noise moves the view by up to about `shakeIntensity` each way. Its two
    // samples run along different lines, so that x and y don't move in step. The phase wraps every
    // 100 s, as a float that grew with game time would lose the small steps between frames.
    return Vec3{PerlinNoise(phase, 0.5f) - 0.5f, PerlinNoise(7.5f, phase) - 0.5f, 0.f} * 2.f * shakeIntensity;
}

}  // namespace QOR::ZEPHON
