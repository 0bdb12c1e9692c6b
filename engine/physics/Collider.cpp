/*
 * Keeps a collider's fixture in the physics world in step with its scene object. `Synchronize`
 * enters the collider when it has no fixture or its body changed, then adds the fixture or updates
 * its pose and shape. `Enter` copies settings into a new fixture, so the setters withdraw the old
 * one to have them read again. A refused pose or shape also withdraws it, and the next
 * `Synchronize` starts afresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // Setting the same value again leaves the fixture alone.
    if (std::exchange(m_isTrigger, isTrigger) != isTrigger) {
        Withdraw();
        Invalidate();
    }
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    m_material = std::move(material);
    Withdraw();
    Invalidate();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    const Bounds local = LocalBounds();
    // The centre is in local space, so it is added before the transform scales and turns the box.
    return Bounds{local.min + m_center, local.max + m_center}.Transformed(GetTransform().LocalToWorld());
}

void Collider::Synchronize() {
    // One that left the simulation has left its body too.
    Rigidbody* body = m_fixture ? NearestBody() : FindBody();
    if (!m_fixture || body != m_carrier) {
        Withdraw();
        Enter(body);
    }

    const Placement placement = PlacementOf(m_center);
    const Vec3 scale = GetTransform().WorldScale();
    // An id of 0 marks a fixture that the world has not taken yet.
    const bool isNew = m_fixture->id == 0;
    // The exchange stands first so that `||` cannot skip it and leave the flag set.
    const bool reshaped = std::exchange(m_reshaped, false) || isNew || scale != m_scale;
    if (!reshaped && placement == m_placement)
        return;
    if (!Accept(IsFinite(placement.position) && IsFinite(placement.rotation), "pose"))
        return Withdraw();

    std::optional<Simulation::Shape> shape;
    if (reshaped) {
        const auto geometry = IsFinite(scale) ? MakeGeometry(scale, m_isTrigger || body) : std::nullopt;
        if (!Accept(geometry.has_value(), "shape or size"))
            return Withdraw();
        shape = m_scene->World().Shapes().Make(*geometry);
    }
    // Remembered only once accepted, as the next call compares against these to skip unchanged
    // colliders.
    m_placement = placement;
    m_scale = scale;
    const btTransform pose = Simulation::ToBullet(placement.position, glm::normalize(placement.rotation));
    if (isNew) {
        // `isNew` implies `reshaped`, so `shape` has a value here.
        m_fixture->shape = std::move(*shape);
        m_scene->World().Add(*m_fixture, pose);
    } else {
        // `shape` is empty when only the pose changed.
        m_scene->World().Place(*m_fixture, pose, std::move(shape));
    }
}

void Collider::Enter(Rigidbody* body) {
    JoinBody(body);
    const int layer = GetSceneObject().GetLayer();
    m_fixture = std::make_unique<Simulation::Fixture>();
    m_fixture->owner = this;
    m_fixture->body = body ? body->m_body.get() : nullptr;
    m_fixture->isTrigger = m_isTrigger;
    m_fixture->layerBit = LayerMask::Of(layer).bits;
    m_fixture->meetsLayers = m_scene->Settings().LayersMeeting(layer).bits;
    if (m_material) {
        m_fixture->friction = m_material->friction;
        m_fixture->bounciness = m_material->bounciness;
    }
}

void Collider::Withdraw() {
    // The world must let go of the fixture before the reset destroys it. One without an id never
    // got there.
    if (m_fixture && m_fixture->id != 0)
        m_scene->World().Remove(*m_fixture);
    m_fixture.reset();
    JoinBody(nullptr);
}

}  // namespace Engine
