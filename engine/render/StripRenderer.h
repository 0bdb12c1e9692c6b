#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

/// Ribbons laid on the ground point by point, in world space: skid marks. Any number of them share one draw call and
/// one budget of segments, of which the oldest make way.
class StripRenderer : public Renderer {
public:
    static constexpr int NoPoint = -1;

    int maxSegments = 1024;
    float lift = 0.02f;         ///< Metres above the ground.
    float minimumStep = 0.25f;  ///< Metres that a strip must advance to gain a point.
    float maximumStep = 8.f;    ///< A longer one is a jump, and starts a new strip.

    /// Continues the strip that ends at `previous`, or starts one for `NoPoint`. Returns what to pass next time.
    int AddPoint(const Vec3& position, const Vec3& normal, float width, float opacity, int previous);
    void Clear();
    int SegmentCount() const;

    Bounds WorldBounds() const override { return m_bounds; }
    void Collect(DrawList& list, float distance) override;

    ENGINE_CLASS(StripRenderer, Renderer, maxSegments, lift, minimumStep, maximumStep)

private:
    struct Point {
        Vec3 position;
        Vec3 toEdge;  ///< Zero until the strip has a direction.
        float opacity = 0.f;
        int previous = NoPoint;
    };

    const Point* Find(int point) const;
    void RebuildMesh();

    std::deque<Point> m_points;
    int m_firstPoint = 0;  ///< The number of the oldest that is kept.
    Bounds m_bounds;
    std::shared_ptr<Mesh> m_mesh;  ///< None after a change.
};

}  // namespace Engine
