#pragma once

#include "engine/runtime/Transform.h"

namespace Engine {

class PhysicsScene;
class Rigidbody;

/// What bodies, colliders and wheels share: each has a counterpart in the simulation while it is active and enabled.
/// Changes to it or its transform are only noted, and reach the simulation before the next step or cast.
class PhysicsComponent : public Component, private TransformWatcher {
public:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleParentChanged() override { Invalidate(); }

    ENGINE_CLASS(PhysicsComponent, Component)

protected:
    /// A pose relative to a body, or in the world.
    struct Placement {
        Vec3 position;
        Quat rotation;

        bool operator==(const Placement&) const = default;
    };

    /// Makes the counterpart, or brings it up to date.
    virtual void Synchronize() = 0;
    /// Takes the counterpart out of the simulation, if it is in it.
    virtual void Withdraw() = 0;

    void Invalidate();
    /// Reports an error that names the object unless `isSound`, which it returns.
    bool Accept(bool isSound, std::string_view what) const;

    /// The nearest enabled body on this object or above it.
    Rigidbody* FindBody() const;
    /// The same, sought again only after a change that may have made it another since the last call; until then the
    /// body it has joined.
    Rigidbody* NearestBody();
    /// Makes this one of the parts that `body`, which may be null, carries along.
    void JoinBody(Rigidbody* body);
    /// Where a point of this object is in the frame of the body that it has joined.
    Placement PlacementOf(const Vec3& localPoint) const;

    PhysicsScene* m_scene = nullptr;  ///< Set while enabled.
    Rigidbody* m_carrier = nullptr;

private:
    friend class PhysicsScene;
    friend class Rigidbody;

    void HandleTransformMoved() override;

    int m_queueSlot = -1;  ///< Its place among those that wait to be synchronized.
    bool m_followsSimulation = false;
    bool m_bodyMayChange = true;  ///< Invalidated since `NearestBody` last looked.
};

}  // namespace Engine
