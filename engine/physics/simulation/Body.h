#pragma once

#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/Wheel.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

namespace Engine {
class Rigidbody;
}

namespace Engine::Simulation {

/// A rigid body as the simulation sees it: one Bullet body around the solid fixtures, and the wheels.
///
/// Bullet puts a body's origin at its centre of mass, whereas `Frame()` is the pose of the scene object.
class Body {
public:
    /// What takes a rebuild to change: set `needsRebuild` after it.
    struct Build {
        float mass = 1.f;
        std::optional<btVector3> centerOfMass;  ///< The middle of the solid fixtures when not given.
        bool isKinematic = false;
        bool useGravity = true;

        bool operator==(const Build&) const = default;
    };

    explicit Body(Rigidbody* owner);

    static Body* Of(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }

    const btTransform& Frame() const { return m_frame; }
    const btVector3& CenterOfMass() const { return m_centerOfMass; }
    bool IsMoving() const { return !build.isKinematic && bullet.isActive(); }

    void SetFrame(const btTransform& frame);
    /// Follows Bullet's body after a step.
    void ReadFrame() { m_frame = bullet.getWorldTransform() * Translation(-m_centerOfMass); }
    /// Brings shape and mass up to date. The body must be outside Bullet's world meanwhile.
    void Rebuild();

    /// A blow along `normal` that comes from the side of a body with wheels. Taken at the roof's or the sill's edge,
    /// it would flip a car and the ground would then launch it. A real body crumples until it bears along its whole
    /// height, so such a blow is taken level with the centre of mass.
    bool IsSideBlow(const btVector3& normal) const;
    /// Where a blow along `normal` at `point` bears, with the centre of mass at `centre`.
    btVector3 StruckPoint(const btVector3& point, const btVector3& normal, const btVector3& centre) const;
    /// Where a glancing blow on the curve of a car's corner bears (`OnARoundedCorner`), struck at `point`. Its normal
    /// points well across the car, at an arm's length from the centre of mass: taken there on a rigid box, it spun
    /// the car at 200 to 280 degrees a second, more than the tyres could hold once the push had turned its path, and
    /// the car went on round to face sideways or backwards. The nose folds around the post and the blow runs back
    /// along the side into the car's frame, so it turns the car by little more than its path is turned: a jolt of
    /// 6 to 16 degrees, after which the tyres turn it along its new path.
    btVector3 GlancingPoint(const btVector3& point, const btVector3& normal, const btVector3& centre) const;
    /// The friction with which this body rubs the scenery along `normal`, which points out of the scenery into the
    /// body, given that of the two surfaces together. A car's tyres have their own curves, but where its body meets
    /// the scenery, sheet metal scrapes and crumples: along a wall it rubs as hard as the wall's surface, and lying on
    /// its roof or side it digs in. Slippery, it ran along a wall under throttle and slid 100 m on its roof.
    float RubbingFriction(const btVector3& normal, float combined, float scenery) const;

    void ApplyDrag(float step);
    void LimitSpin();

    Rigidbody* const owner;
    Build build;
    bool needsRebuild = true;
    float drag = 0.f;
    float angularDrag = 0.f;
    float maxAngularVelocity = 7.f;

    std::vector<Fixture*> fixtures;
    std::vector<Wheel*> wheels;
    bool wheelsNeedGround = true;  ///< Moved from outside since their rays were cast.

    btCompoundShape compound{false};
    btRigidBody bullet;
    btTransform previousFrame = btTransform::getIdentity();  ///< Before the last step.
    btVector3 approachVelocity{0, 0, 0};                     ///< Before the last step's contacts.

private:
    void AssembleCompound();

    btTransform m_frame = btTransform::getIdentity();
    btVector3 m_centerOfMass{0, 0, 0};
};

}  // namespace Engine::Simulation
