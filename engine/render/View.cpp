#include "engine/render/View.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Transform.h"

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec4 center{bounds.Center(), 1.f};
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), extents) >= 0.f;
    });
}

View::View(const Camera& camera, float aspect)
    : camera(camera), aspect(aspect), eye(camera.GetTransform().Position()), rotation(camera.GetTransform().Rotation()),
      worldToClip(camera.WorldToClip(aspect)), frustum(worldToClip) {}

bool View::Sees(int layer, const Bounds& bounds) const {
    if (!camera.cullingMask.Contains(layer) || bounds.IsEmpty() || !frustum.Touches(bounds))
        return false;
    const float limit = camera.layerCullDistances[std::size_t(layer)];
    // A limit at the far plane is no limit: the corners of the view lie further away than its middle.
    return limit <= 0.f || limit >= camera.farClip || DistanceTo(bounds) <= limit;
}

}  // namespace Engine
