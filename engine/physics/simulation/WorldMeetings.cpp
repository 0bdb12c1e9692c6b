/*
 * Turns the contacts and overlaps of a finished step into meetings, by comparing them with what
 * was remembered from the step before. Collisions are remembered as sorted id pairs for the whole
 * world, and trigger overlaps as a list on each fixture of the pair. Step runs the collision
 * search once and then the trigger search for each queued fixture, when bodies and poses have
 * reached their final places.
 */
#include "engine/physics/simulation/World.h"

#include <algorithm>

namespace Engine::Simulation {
namespace {

/// Bullet keeps points that are still a few centimetres apart.
bool Presses(const btManifoldPoint& point) {
    // A point 0.02 apart counts if the solver pushed at it, and does not if no impulse was needed.
    return point.getDistance() <= 0.f || point.getAppliedImpulse() > 0.f;
}

// This is the speed saved before the step, since the solver has already changed the body's present
// one. Scenery counts as standing still.
btVector3 ApproachVelocity(const Fixture& fixture) {
    return fixture.body ? fixture.body->approachVelocity : btVector3{0, 0, 0};
}

}  // namespace

void World::FindNewCollisions(std::vector<Meeting>& meetings) {
    std::vector<PairKey> touching;
    touching.reserve(m_touching.size() + m_struck.size());
    // The last step's pairs are sorted and can be halved; this step's are still in order of
    // arrival and are searched one by one. Looking in both reports a pair once, even if the sweep
    // and several manifolds name it.
    const auto isTouching = [&](const PairKey& key) {
        return std::ranges::binary_search(m_touching, key) || std::ranges::find(touching, key) != touching.end();
    };
    // An impact that the sweep took is told with the speed it had before; Bullet may find the contact a step later.
    for (Meeting& struck : m_struck) {
        // The smaller id goes first, so that 7 with 3 and 3 with 7 are one pair.
        const PairKey key = std::minmax(struck.first->id, struck.second->id);
        if (!isTouching(key))
            meetings.push_back(std::move(struck));
        touching.push_back(key);
    }
    m_struck.clear();
    btDispatcher& dispatcher = *m_dynamics.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0)
            continue;
        const auto [first, second] = Dynamics::FixturesOf(manifold.getContactPoint(0));
        const PairKey key = std::minmax(first, second);
        if (isTouching(key)) {
            // A known pair stays known while Bullet keeps any point for it, pressing or not, so a
            // body that trembles on the ground is not reported again and again.
            touching.push_back(key);
            continue;
        }

        Meeting meeting{Meeting::Kind::CollisionEnter, m_fixtures.at(first), m_fixtures.at(second)};
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            // Side impacts were levelled for the solver; the local point still says where the blow really fell.
            if (const btManifoldPoint& point = manifold.getContactPoint(k); Presses(point))
                meeting.points.push_back(
                    {manifold.getBody0()->getWorldTransform() * point.m_localPointA, point.m_normalWorldOnB});
        }
        // The pair is not remembered either, so it can still be reported in a later step, once a
        // point presses.
        if (meeting.points.empty())
            continue;
        // With the second at -3 and the first at 2 along an axis, this gives -5.
        meeting.relativeVelocity = ApproachVelocity(*meeting.second) - ApproachVelocity(*meeting.first);
        meetings.push_back(std::move(meeting));
        touching.push_back(key);
    }
    // Known pairs were added without a check for duplicates. Sorting brings equal ones together
    // for unique, and the next step's binary search relies on the order.
    std::ranges::sort(touching);
    touching.erase(std::ranges::unique(touching).begin(), touching.end());
    m_touching = std::move(touching);
}

void World::FindTriggerChanges(Fixture& fixture, std::vector<Meeting>& meetings) {
    // Cleared here so that a later move can queue the fixture again.
    fixture.moved = false;
    std::vector<Fixture*> now;
    (fixture.isTrigger ? m_bodyParts : m_triggers).ForEachIn(fixture.leaf->volume, [&](Fixture& other) {
        if (other.body != fixture.body && fixture.Meets(other) && Overlap(fixture, other))
            now.push_back(&other);
    });
    // Bullet's tree arranges its nodes by their addresses, and a run has to repeat.
    std::ranges::sort(now, {}, &Fixture::id);

    // The trigger is put first, whichever of the two moved.
    const auto report = [&](Meeting::Kind kind, const Fixture* other) {
        meetings.push_back(fixture.isTrigger ? Meeting{kind, &fixture, other} : Meeting{kind, other, &fixture});
    };
    // With 3 and 5 remembered and 5 and 8 found now, 3 is told an exit and 8 an entry. The other's
    // list is changed along with it, so if that one is queued too, its own search finds nothing
    // new.
    for (Fixture* other : fixture.overlaps) {
        if (std::ranges::find(now, other) == now.end()) {
            std::erase(other->overlaps, &fixture);
            report(Meeting::Kind::TriggerExit, other);
        }
    }
    for (Fixture* other : now) {
        if (std::ranges::find(fixture.overlaps, other) == fixture.overlaps.end()) {
            other->overlaps.push_back(&fixture);
            report(Meeting::Kind::TriggerEnter, other);
        }
    }
    fixture.overlaps = std::move(now);
}

}  // namespace Engine::Simulation
