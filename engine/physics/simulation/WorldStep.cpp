#include "engine/physics/simulation/World.h"

#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>

#include <algorithm>
#include <cmath>

namespace Engine::Simulation {
namespace {

/// A body that moves less than this in a step cannot pass through anything unnoticed.
constexpr float SweepDistance = 0.1f;

/// A wheel rolls over scenery and heavy things, but does not climb a traffic cone.
/// A cast that meets the edge between two triangles is told a normal between their faces, which may point up out of a
/// wall. The face that the move went into is then the truth. But where a flat side meets a corner that stands out, as a
/// car's nose meets a trunk, the cast's normal is the side's, and is met more squarely than the face beside the corner:
/// taken from that face, a blow dead on a tree threw the car aside at 45 degrees with no rebound.
Hit OnTheFace(Hit hit, const btVector3& motion) {
    if (hit.fixture->shape.surface->isConvex())
        return hit;
    const btVector3 reach = motion.normalized() * 0.1f;
    if (const std::optional<Hit> face = CastLine(*hit.fixture, hit.point - reach, hit.point + reach);
        face && face->normal.dot(motion) < std::min(0.f, hit.normal.dot(motion)))
        hit.normal = face->normal;
    return hit;
}

/// Where a blow falls on average. A face that meets a face touches it all over, and a crate that falls flat must not
/// be struck at the one corner that the cast names, or it would spin instead of bouncing.
btVector3 MiddleOfContact(const btConvexShape& shape, const btTransform& pose, const Hit& hit) {
    constexpr float flat = 0.03f;  // How far a corner may stand off the surface and still touch it.
    const auto* polyhedron = dynamic_cast<const btPolyhedralConvexShape*>(&shape);
    if (!polyhedron)
        return hit.point;
    btVector3 sum{0, 0, 0};
    int count = 0;
    for (int i = 0; i < polyhedron->getNumVertices(); ++i) {
        btVector3 corner;
        polyhedron->getVertex(i, corner);
        corner = pose * corner;
        const float standOff = hit.normal.dot(corner - hit.point);
        if (standOff < flat && CastLine(*hit.fixture, corner + hit.normal * flat, corner - hit.normal * flat)) {
            sum += corner - hit.normal * standOff;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : hit.point;
}

/// A car's body that clips a post or a thin trunk with the curve of its nose or tail slides off the edge.
std::optional<Hit> GlanceOffAnEdge(const Body& body, const Fixture& part, const Hit& hit, const btTransform& pose) {
    if (body.wheels.empty() || hit.fixture->body || !part.shape.surface->isConvex())
        return std::nullopt;
    return OnARoundedCorner(hit, static_cast<const btConvexShape&>(*part.shape.surface), pose);
}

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
    m_struck.clear();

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
// the move is swept here. A hit is struck at once, as a contact would be: the body loses the speed with which its
// touching point went into the surface, less what the surfaces give back, and some of its slide along it, and it may
// spin. Only the motion into the surface is taken away, so that it still slides along. Left to the next step, the
// impact was sometimes never resolved, and the body stood at the surface with all its speed.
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
        const Fixture* struck = nullptr;
        for (const Fixture* part : body.fixtures) {
            if (part->isTrigger)
                continue;
            const btConvexShape& core = *part->shape.core;
            m_scenery.ForEachIn(SweptVolume(core, part->pose, motion), [&](const Fixture& obstacle) {
                if (!part->Meets(obstacle))
                    return;
                const std::optional<Hit> hit = Simulation::CastShape(obstacle, core, part->pose, motion, minOvershoot);
                KeepNearer(nearest, hit);
                if (hit && nearest->fixture == hit->fixture && nearest->fraction == hit->fraction)
                    struck = part;
            });
        }
        if (!nearest)
            break;
        const btVector3 travelled = motion * nearest->fraction;
        const btTransform pose = Translation(travelled) * struck->pose;
        nearest = OnTheFace(*nearest, motion);
        const std::optional<Hit> glance = GlanceOffAnEdge(body, *struck, *nearest, pose);
        if (glance)
            nearest = glance;
        else
            nearest->point = MiddleOfContact(*struck->shape.core, pose, *nearest);
        Strike(body, *struck, *nearest, start + travelled, glance.has_value());
        if (surface + 1 < maxSurfaces)
            motion -= nearest->normal * (motion.dot(nearest->normal) * (1.f - nearest->fraction));
        else
            motion *= nearest->fraction;
    }
    if (motion != wanted)
        body.SetFrame(Translation(motion - wanted) * body.Frame());
}

void World::Strike(Body& body, const Fixture& part, const Hit& hit, const btVector3& centre, bool glance) {
    btRigidBody& bullet = body.bullet;
    const btVector3& normal = hit.normal;
    // A car's body crumples, and so a blow at its corner bears nearer its middle than where it fell: a rigid box
    // struck there would spin so fast that its tail slapped the wall and threw it up.
    const float crumple = body.wheels.empty() ? 1.f : 0.5f;
    const btVector3 lever = glance ? body.GlancingPoint(hit.point, normal, centre) - centre
                                   : (body.StruckPoint(hit.point, normal, centre) - centre) * crumple;
    const btVector3 before = bullet.getLinearVelocity();
    const btVector3 velocity = before + bullet.getAngularVelocity().cross(lever);
    const float approach = velocity.dot(normal);
    if (approach >= 0.f)
        return;

    // The change of the point's speed along an axis for a unit of impulse along it.
    const auto mobility = [&](const btVector3& axis) {
        return bullet.getInvMass() + axis.dot((bullet.getInvInertiaTensorWorld() * lever.cross(axis)).cross(lever));
    };
    const float bounce = -approach > m_dynamics.getSolverInfo().m_restitutionVelocityThreshold
                             ? std::max(part.bounciness, hit.fixture->bounciness)
                             : 0.f;
    const float pushed = -(1.f + bounce) * approach / mobility(normal);
    btVector3 impulse = normal * pushed;
    const btVector3 slide = velocity - normal * approach;
    if (const float slideSpeed = slide.length(); !glance && slideSpeed > 1e-4f) {
        const btVector3 along = slide / slideSpeed;
        const float friction =
            hit.fixture->body
                ? std::sqrt(part.friction * hit.fixture->friction)
                : body.RubbingFriction(normal, std::sqrt(part.friction * hit.fixture->friction), hit.fixture->friction);
        impulse -= along * std::min(slideSpeed / mobility(along), friction * pushed);
    }
    bullet.applyImpulse(impulse, lever);
    body.LimitSpin();

    m_struck.push_back({Meeting::Kind::CollisionEnter, &part, hit.fixture, {{hit.point, normal}}, -before});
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
