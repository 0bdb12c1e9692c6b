#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/Layers.h"

#include <array>

namespace Engine {

class Camera;

/// The volume that a matrix maps into clip space.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May answer true for a box just outside a corner, never false for one inside.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> m_planes;  ///< Facing inwards.
};

/// One look at the scene, fixed for the moment: a camera's, or the sun's on that camera's behalf.
struct View {
    View(const Camera& camera, float aspect);

    /// Whether something with those bounds on that layer is to be drawn.
    bool Sees(int layer, const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const { return glm::distance(eye, bounds.ClosestPoint(eye)); }

    const Camera& camera;
    float aspect;
    Vec3 eye;
    Quat rotation;
    Mat4 worldToClip;
    Frustum frustum;
    /// Multiplies the distances at which renderers get simpler or vanish.
    float detailScale = 1.f;
};

}  // namespace Engine
