/*
 * Keeps a grid of values over a square of the map, written by filling convex shapes and read by
 * pixel or by place. Both fills and reads turn metres into pixels through the same corner and
 * scale. Reads beyond the edge are clamped to it, while fills beyond it are cut off.
 */
#pragma once

#include "tools/bake/world/Plan.h"

#include <algorithm>

namespace Bake::World {

/// A square picture of the map, onto which polygons are filled. Row 0 is the southern edge.
template <class Pixel>
class Raster {
public:
    // The scale comes from the width alone, so the area is expected to be square.
    Raster(const Rect& area, int size, Pixel background)
        : m_corner(area.Min()), m_scale(float(size) / area.width), m_size(size),
          m_pixels(std::size_t(size * size), background) {}

    int Size() const { return m_size; }

    /// The nearest pixel, for a place beyond the edge.
    Pixel At(int column, int row) const {
        const auto size = std::size_t(m_size);
        return m_pixels[std::size_t(std::clamp(row, 0, m_size - 1)) * size +
                        std::size_t(std::clamp(column, 0, m_size - 1))];
    }
    Pixel At(Vec2 point) const {
        const glm::ivec2 pixel{(point - m_corner) * m_scale};
        return At(pixel.x, pixel.y);
    }

    /// Sets the pixels whose centres lie within a convex polygon.
    void Fill(std::span<const Vec2> convex, Pixel value) {
        // A row is covered if its centre lies from the southern edge up to, but not including, the
        // northern one, and columns work likewise. Shapes that share an edge therefore do not both
        // claim a pixel on it. The polygon must have at least one point.
        const auto [south, north] = std::ranges::minmax(convex, {}, [](Vec2 point) { return point.y; });
        const int lastRow = FirstFrom(north.y - m_corner.y);
        for (int row = FirstFrom(south.y - m_corner.y); row < lastRow; ++row) {
            const float z = m_corner.y + (float(row) + 0.5f) / m_scale;
            float west = std::numeric_limits<float>::max();
            float east = std::numeric_limits<float>::lowest();
            for (std::size_t i = 0; i < convex.size(); ++i) {
                const Vec2& a = convex[i];
                const Vec2& b = convex[(i + 1) % convex.size()];
                // Level edges never pass this test, so the division below has no zero divisor.
                if ((a.y <= z) != (b.y <= z)) {
                    const float x = a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y);
                    west = std::min(west, x);
                    east = std::max(east, x);
                }
            }
            const auto start = m_pixels.begin() + row * m_size;
            // Without a crossing, `west` keeps its huge start value and the row is left alone.
            if (west < east)
                std::fill(start + FirstFrom(west - m_corner.x), start + FirstFrom(east - m_corner.x), value);
        }
    }

    void Fill(const Triangle& triangle, Pixel value) {
        Fill(std::array{OnPlan(triangle[0].position), OnPlan(triangle[1].position), OnPlan(triangle[2].position)},
             value);
    }

private:
    // The first pixel whose centre is at or beyond the distance: at 2 pixels per metre, 1.3 gives
    // 3, since pixel 2 has its centre at 1.25. Clamping to the size, not to the last pixel, lets
    // the result serve as an exclusive end.
    int FirstFrom(float metres) const { return std::clamp(Engine::CeilToInt(metres * m_scale - 0.5f), 0, m_size); }

    Vec2 m_corner;
    float m_scale;  ///< Pixels per metre.
    int m_size;
    std::vector<Pixel> m_pixels;
};

}  // namespace Bake::World
