#pragma once

#include "engine/math/Bounds.h"

#include <span>
#include <vector>

namespace Engine {

class Texture;

/// The canvas's three shaders.
enum class Pen { Shape, Picture, Glyph };

struct CanvasVertex {
    Vec2 pixel;
    Vec4 point;             ///< xy: canvas units from the middle of the shape; zw: texture coordinates.
    Vec4 shape;             ///< xy: half the size; z: corner radius; w: border width.
    float sharpness = 1.f;  ///< How much coverage rises over one unit of distance from the edge.
    glm::vec<4, std::uint8_t> color, borderColor;
};

/// A frame's quads, sorted into few draws. A piece joins an earlier batch of its kind whenever nothing in between
/// overlaps it, so the picture is the same as if all were drawn in order.
class Batcher {
public:
    struct Kind {
        Pen pen = Pen::Shape;
        Texture* texture = nullptr;
        Rect clip;

        bool operator==(const Kind&) const = default;
    };

    struct Batch {
        Kind kind;
        std::vector<CanvasVertex> vertices;  ///< Four to a quad.
        std::vector<Rect> pieces;
    };

    void Add(const Kind& kind, std::span<const CanvasVertex> vertices);
    /// Keeps the memory for the next frame.
    void Clear() { m_used = 0; }
    std::span<const Batch> Batches() const { return {m_batches.data(), m_used}; }

private:
    Batch& BatchFor(const Kind& kind, const Rect& bounds);

    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
};

}  // namespace Engine
