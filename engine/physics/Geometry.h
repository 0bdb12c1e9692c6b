#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <variant>
#include <vector>

namespace Engine {

class Mesh;

/// The shapes that colliders hand to the simulation: in metres, with the object's scale applied.
struct BoxGeometry {
    Vec3 halfExtents{};
};

struct SphereGeometry {
    float radius = 0.f;
};

struct CapsuleGeometry {
    float radius = 0.f;
    float halfLength = 0.f;  ///< From the middle to the centre of a cap.
    int axis = 1;
};

/// The convex hull of some points.
struct HullGeometry {
    std::vector<Vec3> points;
};

/// Triangles of any form, for scenery. Colliders with the same mesh share one search tree.
struct TriangleGeometry {
    std::shared_ptr<const Mesh> mesh;
    Vec3 scale{1.f};
};

/// A grid of heights that starts at the origin and runs along +x (columns) and +z (rows).
struct HeightGeometry {
    std::shared_ptr<const std::vector<float>> heights;
    int columns = 0;
    int rows = 0;
    Vec3 scale{1.f};  ///< The cell's size in x and z, and the factor on the heights.
};

using Geometry =
    std::variant<BoxGeometry, SphereGeometry, CapsuleGeometry, HullGeometry, TriangleGeometry, HeightGeometry>;

}  // namespace Engine
