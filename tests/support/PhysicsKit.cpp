/*
 * Builds simple physical objects in the scene: a block is a collider alone, a crate is a block
 * with a Rigidbody added, and a car is one body with a box chassis and four wheel colliders.
 * PlainCar holds only references and pointers to its components, so its objects stay in the scene
 * when it goes.
 */
#include "tests/support/PhysicsKit.h"

namespace Testing {

using namespace Engine;

BoxCollider& AddBlock(const Vec3& center, const Vec3& size, const Quat& rotation) {
    SceneObject& object = SceneObject::Create("Block");
    object.GetTransform().SetPositionAndRotation(center, rotation);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

Rigidbody& AddCrate(const Vec3& center, const Vec3& size, float mass) {
    SceneObject& object = AddBlock(center, size).GetSceneObject();
    object.SetName("Crate");
    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(mass);
    return body;
}

// The body is added through `transform`, so `transform` has to stay declared before `body`.
PlainCar::PlainCar(const Vec3& position, const Quat& rotation)
    : transform(SceneObject::Create("Car").GetTransform()), body(transform.GetSceneObject().AddComponent<Rigidbody>()) {
    transform.SetPositionAndRotation(position, rotation);
    body.SetMass(1400.f);
    body.SetCenterOfMass({0.f, 0.4f, 0.f});

    auto& chassis = transform.GetSceneObject().AddComponent<BoxCollider>();
    chassis.SetSize({1.8f, 1.09f, 4.4f});
    // The box reaches from 0.795 - 0.545 = 0.25 to 1.34 above the origin, which leaves clearance
    // under it.
    chassis.SetCenter({0.f, 0.795f, 0.f});
    const auto paint = std::make_shared<PhysicsMaterial>();
    paint->friction = 0.1f;
    chassis.SetSharedMaterial(paint);

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const bool isFront = i < 2;
        SceneObject& mount = SceneObject::Create("Wheel", &transform);
        // Even indices are on the left and the first two in front, so wheel 3 sits at x 0.8 and z
        // -1.4. The setters below rely on this order.
        mount.GetTransform().SetLocalPosition({i % 2 == 0 ? -0.8f : 0.8f, 0.454f, isFront ? 1.3f : -1.4f});
        wheels[i] = &mount.AddComponent<WheelCollider>();
        wheels[i]->sidewaysFriction.stiffness = isFront ? 1.f : 1.15f;
    }
}

void PlainCar::SetMotor(float torquePerWheel) {
    wheels[2]->motorTorque = wheels[3]->motorTorque = torquePerWheel;
}

void PlainCar::SetBrakes(float torquePerWheel) {
    for (WheelCollider* wheel : wheels)
        wheel->brakeTorque = torquePerWheel;
}

void PlainCar::SetSteering(float degrees) {
    wheels[0]->steerAngle = wheels[1]->steerAngle = degrees;
}

void PlainCar::Launch(float kmh) {
    // Replaces the whole velocity, sideways and vertical parts included; 36 km/h becomes 10 m/s.
    body.SetVelocity(transform.Forward() * (kmh / 3.6f));
}

bool PlainCar::IsOnItsWheels() const {
    return std::ranges::all_of(wheels, &WheelCollider::IsGrounded);
}

}  // namespace Testing
