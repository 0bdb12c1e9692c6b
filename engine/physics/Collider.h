#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/PhysicsMaterial.h"

#include <optional>

namespace Engine {

namespace Simulation {
struct Fixture;
}

/// A shape that physics knows about. Under a `Rigidbody` it is part of that body; without one it is scenery. It
/// scales with its object, takes the object's layer when it is enabled, and is switched with `SetEnabled`.
///
/// A trigger stops nothing. It senses the solid colliders of bodies, kinematic ones too, but neither scenery, other
/// triggers nor its own body. Enters, exits and collisions are told to the components of both colliders' objects and
/// of their bodies' objects. A collider that is disabled or destroyed inside a trigger causes no exit.
class Collider : public PhysicsComponent {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);

    /// Absent for scenery.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// In the world, at the transform's present pose, whether or not the collider is enabled.
    Bounds WorldBounds() const;

    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center) { Reshape(m_center, center); }

    ENGINE_CLASS(Collider, PhysicsComponent, m_center, m_isTrigger, m_material)

protected:
    /// The shape around its centre. Only scenery may be concave. None when the fields describe no shape.
    virtual std::optional<Geometry> MakeGeometry(const Vec3& scale, bool mustBeConvex) const = 0;
    /// The box around it in the object's own space, without the centre.
    virtual Bounds LocalBounds() const = 0;

    template <class T>
    void Reshape(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        m_reshaped = true;
        Invalidate();
    }

private:
    void Synchronize() override;
    void Withdraw() override;
    void Enter(Rigidbody* body);

    Vec3 m_center;
    bool m_isTrigger = false;
    std::shared_ptr<PhysicsMaterial> m_material;

    std::unique_ptr<Simulation::Fixture> m_fixture;
    Placement m_placement;
    Vec3 m_scale;
    bool m_reshaped = false;
};

class BoxCollider final : public Collider {
public:
    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size) { Reshape(m_size, size); }

    ENGINE_CLASS(BoxCollider, Collider, m_size)

private:
    std::optional<Geometry> MakeGeometry(const Vec3& scale, bool mustBeConvex) const override;
    Bounds LocalBounds() const override { return Bounds::Around({}, m_size); }

    Vec3 m_size{1.f};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Reshape(m_radius, radius); }

    ENGINE_CLASS(SphereCollider, Collider, m_radius)

private:
    std::optional<Geometry> MakeGeometry(const Vec3& scale, bool mustBeConvex) const override;
    Bounds LocalBounds() const override { return Bounds::Around({}, Vec3{2.f * m_radius}); }

    float m_radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    void SetRadius(float radius) { Reshape(m_radius, radius); }
    /// From tip to tip.
    void SetHeight(float height) { Reshape(m_height, height); }
    void SetDirection(Direction direction) { Reshape(m_direction, direction); }

    ENGINE_CLASS(CapsuleCollider, Collider, m_radius, m_height, m_direction)

private:
    std::optional<Geometry> MakeGeometry(const Vec3& scale, bool mustBeConvex) const override;
    Bounds LocalBounds() const override;

    float m_radius = 0.5f;
    float m_height = 2.f;
    Direction m_direction = Direction::Y;
};

/// A mesh's triangles, solid from both sides. As a trigger, on a body, or when `convex` is set, their convex hull.
class MeshCollider final : public Collider {
public:
    void SetMesh(std::shared_ptr<Mesh> mesh) { Reshape(m_mesh, std::move(mesh)); }
    void SetConvex(bool convex) { Reshape(m_convex, convex); }

    ENGINE_CLASS(MeshCollider, Collider, m_mesh, m_convex)

private:
    std::optional<Geometry> MakeGeometry(const Vec3& scale, bool mustBeConvex) const override;
    Bounds LocalBounds() const override;

    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = false;
};

/// Terrain, as a grid of heights that starts at the centre and runs along +x and +z. For scenery only.
/// Each cell is split along the diagonal from its +x corner to its +z corner.
class HeightFieldCollider final : public Collider {
public:
    /// `heights` holds whole rows of `columns` samples, each row running along x.
    void SetHeights(std::vector<float> heights, int columns, float cellSize);

    ENGINE_CLASS(HeightFieldCollider, Collider, m_heights, m_columns, m_cellSize)

private:
    std::optional<Geometry> MakeGeometry(const Vec3& scale, bool mustBeConvex) const override;
    Bounds LocalBounds() const override;
    int Rows() const { return m_columns > 0 ? static_cast<int>(m_heights.size()) / m_columns : 0; }

    std::vector<float> m_heights;
    int m_columns = 0;
    float m_cellSize = 1.f;
};

}  // namespace Engine
