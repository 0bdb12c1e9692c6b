#pragma once

#include "engine/math/Rotation.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {
class Animator;
}

namespace QOR::ZEPHON {

/// Lets the player turn round the car on the garage's stand with a finger and move closer or away with two. The turn
/// goes on for a moment after the finger is lifted. Angles are degrees, distances metres.
class QOR_OrbitCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> demoObject;  ///< What it turns round.
    float TPSDistance = 6.f;                    ///< The distance it starts at.
    float orbitX = 0.f, orbitY = 0.f, smoothedOrbitX = 0.f, smoothedOrbitY = 0.f;
    float OrbitXOffset = 0.f, OrbitYOffset = 0.f;  ///< Degrees per frame.
    float minOrbitY = -20.f, maxOrbitY = 80.f;
    float orbitXSpeed = 10.f, orbitYSpeed = 10.f;
    float OrbitXDeceleration = 1.f, OrbitYDeceleration = 1.f;
    Engine::Vec3 orbitPosition;
    Engine::Quat orbitRotation{1.f, 0.f, 0.f, 0.f};
    float minPossZ = 2.f, maxPossZ = 7.f;
    float possZSmoother = 100.f;  ///< Pixels of pinch per metre.
    float possZ = 0.f, smoothedPossZ = 0.f;
    bool zooming = false;
    float previousTouchDistance = 0.f, currentTouchDistance = 0.f, touchDistanceOffset = 0.f;
    bool enableOrbit = false;

    /// Starting from the pose of `currentPosition`, when one is given.
    void EnableOrbitCamera(bool activate, Engine::Transform* currentPosition);

    void HandleStarted() override { smoothedPossZ = TPSDistance; }
    void HandleUpdate() override;

    ENGINE_CLASS(QOR_OrbitCamera, Engine::Component, demoObject, TPSDistance, minOrbitY, maxOrbitY, orbitXSpeed,
                 orbitYSpeed, OrbitXDeceleration, OrbitYDeceleration, minPossZ, maxPossZ, possZSmoother, enableOrbit)

private:
    void ReadTouches();
};

/// Circles the car that has just been bought, behind it and 10 m away, while its animator plays the reveal.
class QorCinematicCameraBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::SceneObject> pivot;  ///< Where the garage camera travels to. Made when missing.
    Engine::Vec3 targetPosition;
    float targetFOV = 60.f;
    bool enableAnimation = false;
    Engine::Ref<Engine::Animator> animationMachine;

    void EnableCinematicCamera(bool enable);

    void HandleCreated() override;
    void HandleUpdate() override;

    ENGINE_CLASS(QorCinematicCameraBehaviour, Engine::Component, target, pivot, targetFOV, enableAnimation,
                 animationMachine, EnableCinematicCamera)
};

/// Hands an animated field of view to the purchase camera.
class QorCinematicCameraFOV : public Engine::Component {
public:
    Engine::Ref<QorCinematicCameraBehaviour> cinematicCamera;
    float FOV = 30.f;

    void HandleUpdate() override {
        if (cinematicCamera)
            cinematicCamera->targetFOV = FOV;
    }

    ENGINE_CLASS(QorCinematicCameraFOV, Engine::Component, cinematicCamera, FOV)
};

}  // namespace QOR::ZEPHON
