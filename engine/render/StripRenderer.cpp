/*
 * Keeps ribbon points in a queue and turns them into one mesh when drawn. Each point names its
 * predecessor by a running number, so strips can interleave in the queue. Changes only discard the
 * mesh; Collect rebuilds it once, however many points came in between.
 */
#include "engine/render/StripRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

const StripRenderer::Point* StripRenderer::Find(int point) const {
    // With m_firstPoint at 10, number 12 is index 2, while 9 has been dropped and gives null, as
    // does NoPoint.
    const int index = point - m_firstPoint;
    return index >= 0 && index < std::ssize(m_points) ? &m_points[std::size_t(index)] : nullptr;
}

int StripRenderer::AddPoint(const Vec3& position, const Vec3& normal, float width, float opacity, int previous) {
    Point point{position + normal * lift};
    if (const Point* last = Find(previous)) {
        const Vec3 step = point.position - last->position;
        if (glm::length(step) < minimumStep)
            return previous;
        // The edge lies across both the ground's normal and the direction of travel, half a width
        // long. A longer step skips this, leaving a point with no predecessor.
        if (glm::length(step) <= maximumStep)
            point = {point.position, Normalized(glm::cross(normal, step)) * (width * 0.5f), Clamp01(opacity), previous};
    }

    m_points.push_back(point);
    m_bounds.Encapsulate(Bounds::Around(point.position, Vec3{width}));
    // A strip of n segments has n + 1 points, hence the extra one.
    for (; std::ssize(m_points) > std::max(maxSegments, 1) + 1; ++m_firstPoint)
        m_points.pop_front();
    m_mesh = nullptr;
    return m_firstPoint + int(m_points.size()) - 1;
}

void StripRenderer::Clear() {
    // Moves the numbering on, so that a number from before the clear cannot match a new point.
    m_firstPoint += int(m_points.size());
    m_points.clear();
    m_bounds = {};
    m_mesh = nullptr;
}

int StripRenderer::SegmentCount() const {
    return int(std::ranges::count_if(m_points, [this](const Point& point) { return Find(point.previous) != nullptr; }));
}

void StripRenderer::RebuildMesh() {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto addEdge = [&](const Point& point, const Vec3& toEdge) {
        const glm::u8vec4 color{255, 255, 255, RoundToInt(point.opacity * 255.f)};
        vertices.push_back({point.position - toEdge, Axis::Up, {0.f, 0.5f}, color});
        vertices.push_back({point.position + toEdge, Axis::Up, {1.f, 0.5f}, color});
    };
    for (const Point& point : m_points) {
        const Point* last = Find(point.previous);
        if (!last)
            continue;
        // Corners 0 and 1 are the edge at the previous point, 2 and 3 the one at this point. They
        // are added before the vertices, while the vertex count is still the index of corner 0.
        for (const std::uint32_t corner : {0, 2, 3, 0, 3, 1})
            indices.push_back(std::uint32_t(vertices.size()) + corner);
        // A strip's first point has no direction of its own and borrows the next one's. Testing
        // the stored number, not Find, lets a point whose predecessor was dropped keep its edge.
        addEdge(*last, last->previous == NoPoint ? point.toEdge : last->toEdge);
        addEdge(point, point.toEdge);
    }
    m_mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void StripRenderer::Collect(DrawList& list, float distance) {
    if (!m_mesh)
        RebuildMesh();
    if (m_mesh->TriangleCount() > 0)
        list.Add({m_mesh.get(), nullptr, material.get()}, Mat4{1.f}, tint, distance);
}

}  // namespace Engine
