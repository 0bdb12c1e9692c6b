#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Transform.h"

namespace Engine {
class Camera;
class Renderer;
class Text;
}  // namespace Engine

/// Small components that keep decoration moving.
namespace QOR::ZEPHON {

/// Decoration that rests while no camera sees it.
class MovesInView : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> isVisibleCheck;  ///< Its own when none is set.

    void HandleCreated() override;

    ENGINE_CLASS(MovesInView, Engine::Component, isVisibleCheck)

protected:
    bool IsInView() const;
};

/// Takes its target's heading when asked to.
class Qor_LookAtBasic : public MovesInView {
public:
    Engine::Ref<Engine::Transform> target;

    void LookAt();

    ENGINE_CLASS(Qor_LookAtBasic, MovesInView, target, LookAt)
};

class Qor_LookAt : public Qor_LookAtBasic {
public:
    bool updateLoop = true;

    void HandleUpdate() override;

    ENGINE_CLASS(Qor_LookAt, Qor_LookAtBasic, updateLoop)
};

/// Turns in ticks, for as long as it is asked to in every frame.
class RotatingObjectBasic : public MovesInView {
public:
    float rotationPerTick = 1.f;    ///< A factor on `rotationVelocity`.
    float updateTime = 0.2f;        ///< Seconds between two ticks.
    Engine::Vec3 rotationVelocity;  ///< Degrees about its own axes.
    float timeCounter = 0.f;

    void Rotate();

    ENGINE_CLASS(RotatingObjectBasic, MovesInView, rotationPerTick, updateTime, rotationVelocity, Rotate)
};

class RotatingObject : public RotatingObjectBasic {
public:
    bool updateLoop = true;

    void HandleUpdate() override;

    ENGINE_CLASS(RotatingObject, RotatingObjectBasic, updateLoop)
};

namespace Gameplay {
class CarLoader;
}

/// A reward chest in the world: the box turns, and its flares turn and face the driving view that is in use. All of it
/// rests while the chest is out of sight.
class ChestBoxMovements : public Engine::Component {
public:
    Engine::Ref<RotatingObjectBasic> boxRotation, flaresRotation;
    Engine::Ref<Qor_LookAtBasic> flaresLookAt;
    Engine::Ref<Engine::Renderer> isVisibleCheck;
    Engine::Ref<Gameplay::CarLoader> carLoader;  ///< The scene's when not set.
    Engine::Ref<Engine::SceneObject> targetExteriorCamera, targetInteriorCamera;

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(ChestBoxMovements, Engine::Component, boxRotation, flaresRotation, flaresLookAt, isVisibleCheck,
                 carLoader)

private:
    void FaceActiveCamera() const;
};

/// Turns about its y axis in ticks, seen or not.
class RewardRotation : public Engine::Component {
public:
    float rotationPerTick = 1.f;  ///< Degrees.
    float updateTime = 0.2f;      ///< Seconds between two ticks.

    void HandleStarted() override { StartTask(Turn()); }

    ENGINE_CLASS(RewardRotation, Engine::Component, rotationPerTick, updateTime)

private:
    Engine::Task Turn();
};

/// Spins about its z axis, also under a pause.
class QORRotate : public Engine::Component {
public:
    float speed = 20.f;  ///< Degrees per real second.

    void HandleUpdate() override;

    ENGINE_CLASS(QORRotate, Engine::Component, speed)
};

/// Trembles around its place, for whoever calls `ShakeEffect` in every frame.
///
/// No content places it. A crash shakes the driving camera, which does that itself from the car's impact event
/// (`VCT_Camera::Collision`); nothing else in the world trembles, and a second shake on the camera's pivot would only
/// fight the first.
class QORObjectShake : public Engine::Component {
public:
    float shakeIntensity = 0.f;  ///< Metres.
    float shakeDuration = 0.f;   ///< Seconds that are left; negative at rest.
    Engine::Vec3 originalPosition;

    void ActivateShake(float intensity, float duration);
    void ShakeEffect();

    void HandleCreated() override { originalPosition = GetTransform().LocalPosition(); }

    ENGINE_CLASS(QORObjectShake, Engine::Component, shakeIntensity, shakeDuration, ShakeEffect)
};

/// Lets an animation fade a label without knowing its colour.
class Text_ChangeAlpha : public Engine::Component {
public:
    Engine::Ref<Engine::Text> textMesh;
    float alphaValue = 0.f;
    Engine::Color labelColor;

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(Text_ChangeAlpha, Engine::Component, textMesh, alphaValue)
};

/// Stands where a point of the interface is seen, at a depth in front of the camera, on any shape of screen: what flies
/// there in the scene seems to fly into that part of the interface.
class CanvasPointAnchor : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> camera;  ///< By default the main camera.
    Engine::Vec2 canvasPoint;            ///< In the interface's units, from its top left.
    float depth = 3.f;                   ///< Metres.

    void HandleLateUpdate() override;

    ENGINE_CLASS(CanvasPointAnchor, Engine::Component, camera, canvasPoint, depth)
};

}  // namespace QOR::ZEPHON
