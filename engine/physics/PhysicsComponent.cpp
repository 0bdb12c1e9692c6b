#include "engine/physics/PhysicsComponent.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <fmt/format.h>

namespace Engine {

void PhysicsComponent::HandleEnabled() {
    m_scene = &Service<PhysicsScene>();
    GetTransform().AddWatcher(*this);
    Invalidate();
}

void PhysicsComponent::HandleDisabled() {
    if (!m_scene)
        return;
    Withdraw();
    GetTransform().RemoveWatcher(*this);
    std::exchange(m_scene, nullptr)->Dequeue(*this);
}

void PhysicsComponent::Invalidate() {
    m_bodyMayChange = true;
    if (m_scene)
        m_scene->Enqueue(*this);
}

void PhysicsComponent::HandleTransformMoved() {
    // A move changes no parent and no body: whichever body carries it carries it still.
    if (!m_followsSimulation && m_scene)
        m_scene->Enqueue(*this);
}

bool PhysicsComponent::Accept(bool isSound, std::string_view what) const {
    if (!isSound)
        ReportError(GetSceneObject(), fmt::format("{} refuses an invalid {}", GetClassName(), what));
    return isSound;
}

Rigidbody* PhysicsComponent::NearestBody() {
    // Each change of a parent or a body above it invalidates it: a mere move leaves the one it has joined.
    return std::exchange(m_bodyMayChange, false) ? FindBody() : m_carrier;
}

Rigidbody* PhysicsComponent::FindBody() const {
    for (const Transform* transform = &GetTransform(); transform; transform = transform->Parent())
        if (const auto body = transform->GetComponent<Rigidbody>(); body && body->m_scene)
            return body.Get();
    return nullptr;
}

void PhysicsComponent::JoinBody(Rigidbody* body) {
    if (m_carrier)
        std::erase(m_carrier->m_parts, this);
    m_carrier = body;
    if (body)
        body->m_parts.push_back(this);
}

PhysicsComponent::Placement PhysicsComponent::PlacementOf(const Vec3& localPoint) const {
    if (!m_carrier)
        return {GetTransform().TransformPoint(localPoint), GetTransform().Rotation()};

    // Built from the local poses, so that it comes out exactly the same wherever the body is.
    Placement placement{localPoint};
    const Transform& root = m_carrier->GetTransform();
    for (const Transform* link = &GetTransform(); link != &root; link = link->Parent()) {
        placement.position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * placement.position);
        placement.rotation = link->LocalRotation() * placement.rotation;
    }
    placement.position *= root.WorldScale();
    return placement;
}

}  // namespace Engine
