#pragma once

#include "engine/math/Rotation.h"
#include "engine/runtime/Component.h"

#include <span>
#include <string_view>

namespace Engine {

/// For those who mirror a world pose elsewhere and cannot afford to poll it.
class TransformWatcher {
public:
    /// The world pose is changing. Called once, and not again until the pose has been read. Only take note here.
    virtual void HandleTransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// Which pose stays as it is when a transform is given another parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales from here to the root; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves along and turns about the transform's own axes.
    void Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(const Vec3& degrees) { SetLocalRotation(m_localRotation * Euler(degrees)); }

    /// These take world space.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up);

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3{LocalToWorld() * Vec4{local, 1.f}}; }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Directions are turned but not scaled.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    /// Changes whenever the world pose has.
    std::uint32_t PoseVersion() const { return World().version; }
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    Transform* Parent() const { return m_parent; }
    Transform& Root();
    /// Null makes it a root. Refuses to make a transform its own ancestor.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Also true of the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// In sibling order. Copy it to change the hierarchy while going through it.
    const std::vector<Transform*>& Children() const { return m_children; }
    /// A descendant, active or not, by the names that lead to it: "Panel/Title".
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class SceneGraph;
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (m_stale)
            UpdateWorld();
        return m_world;
    }
    void UpdateWorld() const;
    void MarkStale();
    /// Changes the links between parent and child, and tells nobody.
    void Link(Transform* parent);

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1.f};
    mutable bool m_stale = true;  ///< When set, it is set in all descendants too.
    mutable WorldPose m_world;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::vector<TransformWatcher*> m_watchers;
};

}  // namespace Engine
