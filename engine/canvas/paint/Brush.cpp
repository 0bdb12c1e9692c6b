/*
 * Draw turns a widget's quads into tinted vertices in pixels and hands them to the batcher, with
 * the ink's pen and texture and the placement's clip.
 */
#include "engine/canvas/paint/Brush.h"

namespace Engine {
namespace {

glm::vec<4, std::uint8_t> ToBytes(const Color& color) {
    return glm::clamp(color.Rgba(), 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace

void Quads::Add(const Rect& area, const Rect& uv) {
    const Vec2 min = area.Min(), max = area.Max(), uvMin = uv.Min(), uvMax = uv.Max();
    // Corners run from bottom left to top left, top right and bottom right. The texture's v is
    // flipped, as it counts downwards.
    corners.insert(
        corners.end(),
        {{min, {uvMin.x, uvMax.y}}, {{min.x, max.y}, uvMin}, {max, {uvMax.x, uvMin.y}}, {{max.x, min.y}, uvMax}});
}

void Brush::Draw(const Ink& ink, const Quads& quads, Vec2 shift) {
    const Color color = ink.color * m_placement.tint;
    const Color borderColor = ink.borderColor * m_placement.tint;
    if (color.a <= 0.f && (ink.border <= 0.f || borderColor.a <= 0.f))
        return;

    const Mat4& toPixels = m_placement.toPixels;
    // The root of the area's scale; `abs` allows for mirrored placements.
    const float pixelsPerUnit = std::sqrt(std::abs(glm::determinant(glm::mat2{toPixels})));
    const Vec2 half = ink.outline.Size() * 0.5f;
    // Across the outline the dot product below runs from -0.5 to 0.5 for a side of (0, 1), so
    // shade goes from none at the bottom to full at the top.
    const Vec2 shadeSlope = ink.shadeSide / glm::max(ink.outline.Size(), 1.f);
    const bool shaded = ink.shade != Colors::White;
    // With no blur, a distance range of 1 and 2 pixels per unit, sharpness is 2: the edge is one
    // pixel wide.
    CanvasVertex vertex{.shape = {half, std::min({ink.radius, half.x, half.y}), ink.border},
                        .sharpness = ink.distanceRange / std::max(ink.blur, 1.f / pixelsPerUnit),
                        .color = ToBytes(color),
                        .borderColor = ToBytes(borderColor)};

    m_vertices.clear();
    for (const Quads::Corner& corner : quads.corners) {
        const Vec2 fromMiddle = corner.position - ink.outline.Center();
        // The shift moves only the pixels; `point` stays relative to the outline, so the shape
        // moves whole.
        vertex.pixel = Project(toPixels, corner.position + shift);
        vertex.point = {fromMiddle, corner.uv};
        if (shaded)
            vertex.color = ToBytes(Lerp(color, color * ink.shade, 0.5f + glm::dot(fromMiddle, shadeSlope)));
        m_vertices.push_back(vertex);
    }
    m_batcher.Add({ink.pen, ink.texture, m_placement.clip}, m_vertices);
}

}  // namespace Engine
