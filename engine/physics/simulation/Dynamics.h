#pragma once

#include <btBulletDynamicsCommon.h>

namespace Engine::Simulation {

/// The parts that Bullet's world is assembled from. A base class, so that they are made before it and outlive it.
struct DynamicsParts {
    /// Pairs only what shares a layer and can be pushed.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, with our rules for contacts: layers and materials per fixture, no catching on the seams of a
/// mesh, and crashes that do not throw a car into the air.
class Dynamics final : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    Dynamics();

    /// The ids of the two fixtures that a contact point lies between, in the order of its manifold's bodies.
    static std::pair<int, int> FixturesOf(const btManifoldPoint& point) { return {point.m_index0, point.m_index1}; }

    void updateAabbs() override;
    void solveConstraints(btContactSolverInfo& info) override;

private:
    /// Moving a kinematic body is a teleport. Bullet would derive a velocity from it, and fling what it lands on.
    void saveKinematicState(btScalar) override {}
};

}  // namespace Engine::Simulation
