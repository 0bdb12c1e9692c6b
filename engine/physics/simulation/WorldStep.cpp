#include "engine/physics/simulation/World.h"

namespace Engine::Simulation {
namespace {

/// A body that moves less than this in a step cannot pass through anything unnoticed.
constexpr float SweepDistance = 0.1f;

/// A wheel rolls over scenery and heavy things, but does not climb a traffic cone.
bool CanCarry(const Fixture& ground, const Body& car) {
    return !ground.body || (ground.body != &car && ground.body->build.mass >= 0.1f * car.build.mass);
}

}  // namespace

std::vector<Meeting> World::Step(float step) {
    m_scenery.Balance();
    m_triggers.Balance();
    for (Body* body : m_bodies) {
        Refresh(*body);
        if (body->IsMoving())
            PrepareForStep(*body, step);
    }
    m_dynamics.stepSimulation(step, 0);

    m_movedBodies.clear();
    for (Body* body : m_bodies) {
        if (!body->IsMoving())
            continue;
        body->previousFrame = body->Frame();
        body->ReadFrame();
        StopAtScenery(*body);
        CarryFixtures(*body);
        m_movedBodies.push_back(body);
    }
    // The rays come last: cast before the step, they would be a step old when used, and the body would rock.
    for (Body* body : m_movedBodies)
        FindGround(*body);

    std::vector<Meeting> meetings;
    FindNewCollisions(meetings);
    for (Fixture* fixture : m_movedFixtures)
        FindTriggerChanges(*fixture, meetings);
    m_movedFixtures.clear();
    for (Body* body : m_movedBodies)
        body->approachVelocity.setZero();  // Right for one that falls asleep; the others set it anew.
    return meetings;
}

void World::PrepareForStep(Body& body, float step) {
    body.ApplyDrag(step);
    if (!body.wheels.empty()) {
        if (body.wheelsNeedGround)
            FindGround(body);
        SolveWheels(body.bullet, body.Frame(), body.wheels, step);
    }
    body.approachVelocity = body.bullet.getLinearVelocity();
}

// Bullet's continuous collision does nothing for compound shapes, and at 260 km/h a car moves 1.4 m in a step. So
// the move is swept here. The body keeps its velocity and is left just inside the surface, where the next step finds
// the contact; only the motion into the surface is taken away, so that it still slides along.
void World::StopAtScenery(Body& body) {
    constexpr int maxSurfaces = 3;
    constexpr float minOvershoot = 0.01f;
    const btVector3 start = body.previousFrame * body.CenterOfMass();
    const btVector3 wanted = body.bullet.getCenterOfMassPosition() - start;
    if (wanted.length() < SweepDistance)
        return;

    btVector3 motion = wanted;
    for (int surface = 0; surface < maxSurfaces; ++surface) {
        std::optional<Hit> nearest;
        for (const Fixture* part : body.fixtures) {
            if (part->isTrigger)
                continue;
            const btConvexShape& core = *part->shape.core;
            m_scenery.ForEachIn(SweptVolume(core, part->pose, motion), [&](const Fixture& obstacle) {
                if (part->Meets(obstacle))
                    KeepNearer(nearest, Simulation::CastShape(obstacle, core, part->pose, motion, minOvershoot));
            });
        }
        if (!nearest)
            break;
        if (surface + 1 < maxSurfaces)
            motion -= nearest->normal * (motion.dot(nearest->normal) * (1.f - nearest->fraction));
        else
            motion *= nearest->fraction;
    }
    if (motion != wanted)
        body.SetFrame(Translation(motion - wanted) * body.Frame());
}

void World::FindGround(Body& body) {
    body.wheelsNeedGround = false;
    for (Wheel* wheel : body.wheels) {
        const btTransform mount = body.Frame() * wheel->mount;
        const btVector3 up = mount.getBasis().getColumn(1);
        const btVector3 from = mount.getOrigin(), to = from - up * (wheel->travel + wheel->radius);
        std::optional<Hit> nearest;
        for (FixtureTree* tree : {&m_scenery, &m_bodyParts}) {
            tree->ForEachAlong(from, to, [&](const Fixture& ground) {
                if ((ground.layerBit & wheel->meetsLayers) && CanCarry(ground, body))
                    KeepNearer(nearest, Simulation::CastLine(ground, from, to));
            });
        }
        // A face steeper than 60 degrees is a wall that the ray grazed, not ground.
        if (nearest && nearest->normal.dot(up) < 0.5f)
            nearest.reset();
        wheel->Touch(nearest);
    }
}

}  // namespace Engine::Simulation
