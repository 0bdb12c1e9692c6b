/*
 * Keeps local poses and derives world poses from them on demand. A setter changes the local value
 * and marks the transform and its descendants stale; the next read through `World` recomputes the
 * pose, bringing stale ancestors up to date first. World-space setters convert into the parent's
 * space and end in the local ones. Changes of parent go through `SetParent`, which relinks,
 * restores the pose if asked and only then tells the components.
 */
#include "engine/runtime/Transform.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneGraph.h"

namespace Engine {
namespace {

/// An axis that is scaled to nothing cannot be undone; it gives zero.
Vec3 Unscale(const Vec3& value, const Vec3& scale) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0.f;
    return result;
}

void TellOfNewParent(const Transform& transform) {
    transform.GetSceneObject().ForEachComponent(&Component::HandleParentChanged);
    // Goes through a copy, because a handler may change the hierarchy and with it the child list.
    for (const Transform* child : std::vector(transform.Children()))
        TellOfNewParent(*child);
}

void TellOfChildren(const Transform* parent) {
    if (parent)
        parent->GetSceneObject().ForEachComponent(&Component::HandleChildrenChanged);
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    m_localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    m_localRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    m_localScale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, which is why `SetLocalRotation`
    // normalizes what it stores.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    if (!Approximately(point, Position()))
        SetRotation(LookRotation(point - Position(), up));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Undoes the transforms from the root downwards, each in the order translation, rotation,
    // scale. No matrix is inverted, so an axis scaled to zero yields zero instead of infinity.
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(m_localRotation);
    const Mat4 local{Vec4{axes[0] * m_localScale.x, 0.f}, Vec4{axes[1] * m_localScale.y, 0.f},
                     Vec4{axes[2] * m_localScale.z, 0.f}, Vec4{m_localPosition, 1.f}};
    const std::uint32_t version = m_world.version + 1;
    if (m_parent) {
        const WorldPose& parent = m_parent->World();
        m_world = {parent.matrix * local, parent.rotation * m_localRotation, parent.scale * m_localScale, version};
    } else {
        m_world = {local, m_localRotation, m_localScale, version};
    }
    m_stale = false;
}

void Transform::MarkStale() {
    // A stale transform has only stale descendants, so there is nothing left to mark. This also
    // limits watchers to one call until the pose is read again.
    if (std::exchange(m_stale, true))
        return;
    for (TransformWatcher* watcher : m_watchers)
        watcher->HandleTransformMoved();
    for (Transform* child : m_children)
        child->MarkStale();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // Reading the pose clears the stale flag; otherwise the next move would return early from
    // `MarkStale` and the new watcher would not hear of it.
    World();
    m_watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(m_watchers, &watcher);
}

Transform& Transform::Root() {
    return m_parent ? m_parent->Root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

void Transform::Link(Transform* parent) {
    if (m_parent) {
        // The scene is taken from the old root while the parent link still leads there, so an
        // object that becomes a root knows its scene.
        GetSceneObject().m_scene = Root().GetSceneObject().m_scene;
        std::erase(m_parent->m_children, this);
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    MarkStale();
}

void Transform::SetParent(Transform* parent, Keep keep) {
    // An object that is being destroyed cannot be saved by moving it.
    if (parent == m_parent || GetSceneObject().m_destroyed)
        return;
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument(GetSceneObject().Path() + " cannot be put under itself");

    // A copy, taken before the relinking, since the cached pose is overwritten once it is computed
    // under the new parent.
    const WorldPose before = World();
    const Transform* formerParent = m_parent;
    GetSceneObject().AttachTo(parent);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(Vec3{before.matrix[3]}, before.rotation);
        // Scales are divided axis by axis: a world scale of 6 under a parent of 2 becomes a local
        // 3.
        SetLocalScale(parent ? Unscale(before.scale, parent->WorldScale()) : before.scale);
    }

    Runtime::Current().Objects().RefreshActivity(GetSceneObject());
    TellOfNewParent(*this);
    TellOfChildren(formerParent);
    TellOfChildren(parent);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // The first child with the name decides: for "Panel/Title", a second "Panel" is not searched
    // if the first has no "Title".
    for (Transform* child : m_children)
        if (child->GetSceneObject().Name() == path.substr(0, slash))
            return slash == path.npos ? Ref{child} : child->Find(path.substr(slash + 1));
    return nullptr;
}

int Transform::SiblingIndex() const {
    return m_parent ? static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin())
                    : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    std::vector<Transform*>& siblings = m_parent->m_children;
    // The list holds at least this transform, so the upper bound is never below 0.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[static_cast<std::size_t>(index)] == this)
        return;
    std::erase(siblings, this);
    // The index counts in the list without this transform: moving B to 2 in A, B, C, D gives A, C,
    // B, D.
    siblings.insert(siblings.begin() + index, this);
    TellOfChildren(m_parent);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace Engine
