#pragma once

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/FixtureTree.h"

#include <unordered_map>

namespace Engine::Simulation {

/// Something that began or ended between two fixtures during a step.
struct Meeting {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Point {
        btVector3 position;
        btVector3 normal;  ///< From `second` towards `first`.
    };

    Kind kind;
    const Fixture* first;
    const Fixture* second;
    std::vector<Point> points{};
    btVector3 relativeVelocity{0, 0, 0};  ///< Of `second` as seen from `first`, just before they met.
};

/// The simulation proper: bodies, fixtures and wheels, with no knowledge of scenes or components.
/// It owns none of them; each is removed before it dies.
class World {
public:
    ShapeFactory& Shapes() { return m_shapes; }
    void SetGravity(const btVector3& gravity) { m_dynamics.setGravity(gravity); }

    void Add(Body& body);
    /// Its fixtures must have been removed already.
    void Remove(Body& body);
    void Teleport(Body& body, const btTransform& frame);
    /// Applies a pending change of mass, shape or kinematic state now instead of at the next step.
    void Refresh(Body& body);

    /// `placement` is in the frame of the fixture's body, or in the world when it has none.
    void Add(Fixture& fixture, const btTransform& placement);
    /// Triggers that it was part of forget it without an exit.
    void Remove(Fixture& fixture);
    /// Moves a fixture and, when given, swaps its shape. It stays inside the triggers that it still overlaps.
    void Place(Fixture& fixture, const btTransform& placement, std::optional<Shape> shape = std::nullopt);

    const Fixture* Find(int fixtureId) const;

    /// Advances by one step. The result is valid until a fixture is removed.
    std::vector<Meeting> Step(float step);
    /// The bodies that the last step moved.
    std::span<Body* const> MovedBodies() const { return m_movedBodies; }

    /// The nearest solid fixture on one of `layers`.
    std::optional<Hit> CastLine(const btVector3& from, const btVector3& to, std::uint32_t layers);
    std::optional<Hit> CastShape(const btConvexShape& shape, const btTransform& from, const btVector3& motion,
                                 std::uint32_t layers);

private:
    using PairKey = std::pair<int, int>;

    FixtureTree& TreeOf(const Fixture& fixture);
    void Attach(Fixture& fixture, const btTransform& placement);
    void Detach(Fixture& fixture);
    void MarkMoved(Fixture& fixture);
    void CarryFixtures(Body& body);

    void PrepareForStep(Body& body, float step);
    void StopAtScenery(Body& body);
    /// Takes an impact that the sweep found at once, with the body's centre of mass at `centre`. The body loses some
    /// of its slide along the surface too, unless it is a car's `glance` off an edge, which also bears near its middle
    /// (`Body::GlancingPoint`).
    void Strike(Body& body, const Fixture& part, const Hit& hit, const btVector3& centre, bool glance);
    void FindGround(Body& body);

    void FindNewCollisions(std::vector<Meeting>& meetings);
    void FindTriggerChanges(Fixture& fixture, std::vector<Meeting>& meetings);

    ShapeFactory m_shapes;
    Dynamics m_dynamics;
    std::vector<Body*> m_bodies;
    std::vector<Body*> m_movedBodies;

    std::unordered_map<int, Fixture*> m_fixtures;
    int m_lastFixtureId = 0;
    FixtureTree m_scenery;
    FixtureTree m_bodyParts;
    FixtureTree m_triggers;

    std::vector<Fixture*> m_movedFixtures;
    std::vector<PairKey> m_touching;  ///< Sorted.
    std::vector<Meeting> m_struck;    ///< The sweep's impacts in this step.
};

}  // namespace Engine::Simulation
