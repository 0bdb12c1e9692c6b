#pragma once

#include "engine/physics/PhysicsComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

namespace Simulation {
class Body;
}

enum class ForceMode {
    Force,           ///< Newtons or newton metres, acting during the next fixed step.
    VelocityChange,  ///< Metres or radians per second, added at once whatever the mass.
};

/// The world axes along and about which a body cannot move.
struct RigidbodyConstraints {
    struct Axes {
        bool x = false, y = false, z = false;

        ENGINE_RECORD(Axes, x, y, z)
    };

    Axes freezePosition;
    Axes freezeRotation;

    static RigidbodyConstraints None() { return {}; }
    static RigidbodyConstraints FreezeAll() { return {{true, true, true}, {true, true, true}}; }

    ENGINE_RECORD(RigidbodyConstraints, freezePosition, freezeRotation)
};

/// Lets physics move its object. The colliders and wheels on the object and below it are its parts.
///
/// To teleport it, set its transform; its velocities stay. A kinematic body moves in that way only: it has no
/// velocity, and it pushes others without being pushed. All vectors are in world space unless a name says otherwise.
/// A value that is not finite is refused with an error.
class Rigidbody final : public PhysicsComponent {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_mass; }
    void SetMass(float kilograms);
    /// In the object's own frame, in metres. Until it is set, the middle of the colliders.
    Vec3 CenterOfMass();
    void SetCenterOfMass(const Vec3& local);
    /// The share of the velocity that is lost per second.
    void SetDrag(float linear, float angular);
    float AngularDrag() const { return m_angularDrag; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);
    const RigidbodyConstraints& Constraints() const { return m_constraints; }
    void SetConstraints(const RigidbodyConstraints& constraints);
    /// Outside the fixed steps, the transform then shows a pose between the last two: for what the camera follows.
    void SetInterpolate(bool interpolate) { m_interpolate = interpolate; }

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// The velocity along the object's own axes.
    Vec3 LocalVelocity() const;
    /// Radians per second; positive y turns right.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    bool IsSleeping() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position);
    /// These two take the object's own axes.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    void HandleEnabled() override;

    ENGINE_CLASS(Rigidbody, PhysicsComponent, m_mass, m_centerOfMass, m_drag, m_angularDrag, m_maxAngularVelocity,
                 m_useGravity, m_isKinematic, m_constraints, m_interpolate)

private:
    friend class Collider;
    friend class PhysicsComponent;
    friend class PhysicsScene;
    friend class WheelCollider;

    void Synchronize() override;
    void Withdraw() override;
    void ApplySettings();
    /// Whether `value` may act on the body, which is woken if so.
    bool Admit(const Vec3& value, std::string_view what);
    /// Gives the transform a pose between the last step's start (0) and its end (1).
    void ShowPose(float fraction);

    float m_mass = 1.f;
    std::optional<Vec3> m_centerOfMass;
    float m_drag = 0.f;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = 7.f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    RigidbodyConstraints m_constraints;
    bool m_interpolate = false;

    std::unique_ptr<Simulation::Body> m_body;
    std::vector<PhysicsComponent*> m_parts;
    float m_shownFraction = 1.f;
};

}  // namespace Engine
