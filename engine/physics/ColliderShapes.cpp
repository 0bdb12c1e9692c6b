#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// What has no thickness would be missed by rays and contacts, so it is given this much on either side.
constexpr float MinHalfExtent = 0.001f;

bool IsLength(float value) {
    return std::isfinite(value) && value >= 0.f;
}

float Largest(const Vec3& v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

std::optional<Geometry> BoxCollider::MakeGeometry(const Vec3& scale, bool) const {
    if (!IsLength(m_size.x) || !IsLength(m_size.y) || !IsLength(m_size.z))
        return std::nullopt;
    return BoxGeometry{glm::max(glm::abs(m_size * scale) * 0.5f, MinHalfExtent)};
}

std::optional<Geometry> SphereCollider::MakeGeometry(const Vec3& scale, bool) const {
    if (!IsLength(m_radius))
        return std::nullopt;
    return SphereGeometry{std::max(m_radius * Largest(glm::abs(scale)), MinHalfExtent)};
}

std::optional<Geometry> CapsuleCollider::MakeGeometry(const Vec3& scale, bool) const {
    if (!IsLength(m_radius) || !IsLength(m_height))
        return std::nullopt;
    const int axis = static_cast<int>(m_direction);
    Vec3 across = glm::abs(scale);
    const float along = std::exchange(across[axis], 0.f);
    const float radius = std::max(m_radius * Largest(across), MinHalfExtent);
    return CapsuleGeometry{radius, std::max(0.5f * m_height * along - radius, 0.f), axis};
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 size{2.f * m_radius};
    size[static_cast<int>(m_direction)] = std::max(m_height, 2.f * m_radius);
    return Bounds::Around({}, size);
}

std::optional<Geometry> MeshCollider::MakeGeometry(const Vec3& scale, bool mustBeConvex) const {
    if (!m_mesh || m_mesh->Indices().empty() ||
        !std::ranges::all_of(m_mesh->Vertices(), IsFinite<3>, &Vertex::position))
        return std::nullopt;
    if (!m_convex && !mustBeConvex)
        return TriangleGeometry{m_mesh, scale};
    HullGeometry hull;
    for (const Vertex& vertex : m_mesh->Vertices())
        hull.points.push_back(vertex.position * scale);
    return hull;
}

Bounds MeshCollider::LocalBounds() const {
    return m_mesh ? m_mesh->GetBounds() : Bounds{};
}

void HeightFieldCollider::SetHeights(std::vector<float> heights, int columns, float cellSize) {
    Reshape(m_heights, std::move(heights));
    Reshape(m_columns, columns);
    Reshape(m_cellSize, cellSize);
}

std::optional<Geometry> HeightFieldCollider::MakeGeometry(const Vec3& scale, bool mustBeConvex) const {
    const bool isGrid = m_columns >= 2 && Rows() >= 2 && std::ssize(m_heights) == std::ptrdiff_t{m_columns} * Rows();
    const bool isFinite = std::ranges::all_of(m_heights, [](float height) { return std::isfinite(height); });
    if (mustBeConvex || !isGrid || !isFinite || !IsLength(m_cellSize) || m_cellSize == 0.f)
        return std::nullopt;
    // The simulation keeps its own copy, since the field may be replaced while the old shape is still in use.
    const auto heights = std::make_shared<const std::vector<float>>(m_heights);
    return HeightGeometry{heights, m_columns, Rows(), scale * Vec3{m_cellSize, 1.f, m_cellSize}};
}

Bounds HeightFieldCollider::LocalBounds() const {
    if (m_heights.empty())
        return {};
    const auto [low, high] = std::ranges::minmax(m_heights);
    return {{0.f, low, 0.f}, Vec3{m_columns - 1, high, Rows() - 1} * Vec3{m_cellSize, 1.f, m_cellSize}};
}

}  // namespace Engine
