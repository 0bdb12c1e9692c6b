#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/SceneObject.h"

#include <array>

/// Plain things to put into a physical world, for tests and benchmarks.
namespace Testing {

/// A box of scenery.
Engine::BoxCollider& AddBlock(const Engine::Vec3& center, const Engine::Vec3& size, const Engine::Quat& rotation = {});

/// A box with a body.
Engine::Rigidbody& AddCrate(const Engine::Vec3& center, const Engine::Vec3& size = Engine::Vec3{1.f},
                            float mass = 10.f);

/// A rear-driven, four-wheeled box of 1400 kg with no driver's aids. Its origin rests on the ground.
struct PlainCar {
    explicit PlainCar(const Engine::Vec3& position = {}, const Engine::Quat& rotation = {});

    void SetMotor(float torquePerWheel);
    void SetBrakes(float torquePerWheel);
    void SetSteering(float degrees);
    /// Sets it rolling straight ahead.
    void Launch(float kmh);

    float Kmh() const { return glm::length(body.Velocity()) * 3.6f; }
    Engine::Vec3 Position() const { return transform.Position(); }
    bool IsOnItsWheels() const;

    Engine::Transform& transform;
    Engine::Rigidbody& body;
    std::array<Engine::WheelCollider*, 4> wheels;  ///< Front left, front right, rear left, rear right.
};

}  // namespace Testing
