#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace Engine {

/// Where and how a rectangle of a canvas ends up in the picture.
struct Placement {
    Mat4 toPixels{1.f};  ///< From canvas units, counted from the rectangle's bottom left corner.
    Vec2 size;           ///< In canvas units.
    Rect clip;           ///< In pixels.
    Color tint;
    bool takesTouches = true;

    /// The pixels around the part that no mask hides.
    Rect VisibleBounds() const;
    bool Contains(Vec2 pixel) const;
};

/// A canvas is seen head on, so depth is dropped.
inline Vec2 Project(const Mat4& toPixels, Vec2 point) {
    return Vec2{toPixels[0]} * point.x + Vec2{toPixels[1]} * point.y + Vec2{toPixels[3]};
}

/// Not finite for a rectangle that is seen edge on or scaled to nothing.
inline Vec2 Unproject(const Mat4& toPixels, Vec2 pixel) {
    return glm::inverse(glm::mat2{toPixels}) * (pixel - Vec2{toPixels[3]});
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool HasArea(const Rect& rect) {
    return rect.width > 0.f && rect.height > 0.f;
}

inline Rect Placement::VisibleBounds() const {
    const Vec2 centre = Project(toPixels, size * 0.5f);
    const Vec2 reach = (glm::abs(Vec2{toPixels[0]}) * size.x + glm::abs(Vec2{toPixels[1]}) * size.y) * 0.5f;
    return Intersection(clip, Rect::Between(centre - reach, centre + reach));
}

inline bool Placement::Contains(Vec2 pixel) const {
    return clip.Contains(pixel) && Rect::Between({}, size).Contains(Unproject(toPixels, pixel));
}

}  // namespace Engine
