/*
 * Keeps Bullet's world and three fixture trees in agreement about where bodies and fixtures are,
 * and casts lines and shapes through two of those trees. A fixture that joins, leaves or changes
 * on a body only flags it for rebuilding; Refresh, which Step calls for each body, then puts it
 * back into Bullet with its new compound. A fixture without a body gets a static collision object
 * at once, while a trigger lives in its tree alone. Changes of place also queue triggers and body
 * parts for the trigger search at the end of Step.
 */
#include "engine/physics/simulation/World.h"

namespace Engine::Simulation {

void World::Add(Body& body) {
    m_bodies.push_back(&body);
    body.needsRebuild = true;
}

void World::Remove(Body& body) {
    if (body.bullet.isInWorld())
        m_dynamics.removeRigidBody(&body.bullet);
    std::erase(m_bodies, &body);
    std::erase(m_movedBodies, &body);
}

void World::Teleport(Body& body, const btTransform& frame) {
    body.SetFrame(frame);
    // With both frames equal, the jump does not read as travel from the old place.
    body.previousFrame = frame;
    body.bullet.activate(true);
    if (body.bullet.isInWorld())
        m_dynamics.updateSingleAabb(&body.bullet);
    CarryFixtures(body);
}

void World::Refresh(Body& body) {
    if (!body.needsRebuild)
        return;
    if (body.bullet.isInWorld())
        m_dynamics.removeRigidBody(&body.bullet);
    body.Rebuild();

    // The body goes into Bullet under the union of its solid parts' masks: parts with layer bits 1
    // and 4 give 5. Triggers add nothing.
    std::uint32_t layers = 0, meetsLayers = 0;
    for (const Fixture* fixture : body.fixtures) {
        if (!fixture->isTrigger) {
            layers |= fixture->layerBit;
            meetsLayers |= fixture->meetsLayers;
        }
    }
    m_dynamics.addRigidBody(&body.bullet, static_cast<int>(layers), static_cast<int>(meetsLayers));
    // This has to follow addRigidBody, which gives the body the world's gravity.
    if (!body.build.useGravity)
        body.bullet.setGravity({0, 0, 0});
}

void World::Add(Fixture& fixture, const btTransform& placement) {
    // Ids start at 1 and are not handed out again, so an id kept from a removed fixture finds
    // nothing, and 0 can mean unregistered.
    fixture.id = ++m_lastFixtureId;
    m_fixtures[fixture.id] = &fixture;
    if (fixture.body)
        fixture.body->fixtures.push_back(&fixture);
    Attach(fixture, placement);
    TreeOf(fixture).Insert(fixture);
}

void World::Remove(Fixture& fixture) {
    // Detach needs the old pose and shape to find the neighbours, so it runs before anything is
    // forgotten.
    Detach(fixture);
    TreeOf(fixture).Remove(fixture);
    for (Fixture* other : std::exchange(fixture.overlaps, {}))
        std::erase(other->overlaps, &fixture);
    // A pointer left in the queue would be followed at the end of the next step.
    if (std::exchange(fixture.moved, false))
        std::erase(m_movedFixtures, &fixture);
    if (fixture.body)
        std::erase(fixture.body->fixtures, &fixture);
    m_fixtures.erase(std::exchange(fixture.id, 0));
}

void World::Place(Fixture& fixture, const btTransform& placement, std::optional<Shape> shape) {
    Detach(fixture);
    // The old shape moves into the parameter and so lives until Place returns, after Attach has
    // put the new one to use.
    if (shape)
        std::swap(fixture.shape, *shape);
    Attach(fixture, placement);
    TreeOf(fixture).Update(fixture);
}

const Fixture* World::Find(int fixtureId) const {
    const auto found = m_fixtures.find(fixtureId);
    return found == m_fixtures.end() ? nullptr : found->second;
}

FixtureTree& World::TreeOf(const Fixture& fixture) {
    // The trigger test comes first, so a trigger on a body is not among the body parts. Neither
    // property may change while the fixture is registered, or it would be sought in the wrong
    // tree.
    return fixture.isTrigger ? m_triggers : fixture.body ? m_bodyParts : m_scenery;
}

void World::Attach(Fixture& fixture, const btTransform& placement) {
    fixture.shape.surface->setUserPointer(&fixture);
    // An unturned placement at (0, 1, 0) with a shape offset of (0, 2, 0) gives (0, 3, 0); a body
    // at (10, 0, 0) then puts the pose at (10, 3, 0).
    fixture.placement = placement * Translation(fixture.shape.offset);
    fixture.pose = fixture.body ? fixture.body->Frame() * fixture.placement : fixture.placement;
    if (fixture.isTrigger || fixture.body) {
        MarkMoved(fixture);
        if (!fixture.isTrigger)
            fixture.body->needsRebuild = true;
        return;
    }
    fixture.scenery = std::make_unique<btCollisionObject>();
    fixture.scenery->setCollisionShape(fixture.shape.surface.get());
    fixture.scenery->setWorldTransform(fixture.pose);
    // Bullet skips a pair in which neither object is active, so a body asleep on scenery costs no
    // contact search.
    fixture.scenery->forceActivationState(ISLAND_SLEEPING);
    m_dynamics.addCollisionObject(fixture.scenery.get(), static_cast<int>(fixture.layerBit),
                                  static_cast<int>(fixture.meetsLayers));
}

void World::Detach(Fixture& fixture) {
    if (fixture.isTrigger)
        return;
    if (fixture.body) {
        // Bullet must let go of the shape at once, since it may be about to die.
        if (fixture.body->bullet.isInWorld())
            m_dynamics.removeRigidBody(&fixture.body->bullet);
        fixture.body->compound.removeChildShape(fixture.shape.surface.get());
        fixture.body->needsRebuild = true;
    } else {
        m_dynamics.removeCollisionObject(fixture.scenery.get());
        fixture.scenery.reset();
    }
    // Whatever rested on it has to notice that it is gone.
    btDbvtVolume around = fixture.Volume();
    // The margin catches what rests on the fixture with a small gap: a top at 1.0 reaches up to
    // 1.1.
    around.Expand({0.1f, 0.1f, 0.1f});
    m_bodyParts.ForEachIn(around, [&](Fixture& neighbour) {
        neighbour.body->bullet.activate();
        // The last rays may have hit this fixture, so PrepareForStep casts them again before the
        // wheels are solved.
        neighbour.body->wheelsNeedGround = true;
    });
}

void World::MarkMoved(Fixture& fixture) {
    // The flag keeps a fixture from being queued twice, however often it moves between steps.
    if (!std::exchange(fixture.moved, true))
        m_movedFixtures.push_back(&fixture);
}

void World::CarryFixtures(Body& body) {
    for (Fixture* fixture : body.fixtures) {
        fixture->pose = body.Frame() * fixture->placement;
        TreeOf(*fixture).Update(*fixture);
        MarkMoved(*fixture);
    }
}

std::optional<Hit> World::CastLine(const btVector3& from, const btVector3& to, std::uint32_t layers) {
    std::optional<Hit> nearest;
    // Triggers are left out, so casts pass through them.
    for (FixtureTree* tree : {&m_scenery, &m_bodyParts}) {
        tree->ForEachAlong(from, to, [&](const Fixture& fixture) {
            if (fixture.layerBit & layers)
                KeepNearer(nearest, Simulation::CastLine(fixture, from, to));
        });
    }
    return nearest;
}

std::optional<Hit> World::CastShape(const btConvexShape& shape, const btTransform& from, const btVector3& motion,
                                    std::uint32_t layers) {
    std::optional<Hit> nearest;
    for (FixtureTree* tree : {&m_scenery, &m_bodyParts}) {
        tree->ForEachIn(SweptVolume(shape, from, motion), [&](const Fixture& fixture) {
            if (fixture.layerBit & layers)
                KeepNearer(nearest, Simulation::CastShape(fixture, shape, from, motion, 0.f));
        });
    }
    return nearest;
}

}  // namespace Engine::Simulation
