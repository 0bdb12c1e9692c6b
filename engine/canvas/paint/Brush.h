#pragma once

#include "engine/canvas/Placement.h"
#include "engine/canvas/paint/Batcher.h"

namespace Engine {

/// What quads are filled with. Lengths are canvas units.
struct Ink {
    Pen pen = Pen::Shape;
    Texture* texture = nullptr;
    Color color;

    /// The rounded rectangle outside which shapes and pictures are clear.
    Rect outline;
    float radius = 0.f;
    float border = 0.f;
    Color borderColor;

    /// `color` is multiplied by `shade` more and more towards the side of the outline that `shadeSide` points to.
    Color shade;
    Vec2 shadeSide;

    float blur = 0.f;           ///< The width of the edge; never less than a pixel.
    float distanceRange = 1.f;  ///< For glyphs: the distance from black to white in their texture.
};

/// Quads in a widget's own rectangle, counted from its bottom left corner.
class Quads {
public:
    struct Corner {
        Vec2 position, uv;
    };

    /// `uv` counts from the top left of the texture, so its minimum goes to the top left of `area`.
    void Add(const Rect& area, const Rect& uv = {});
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c) { corners.insert(corners.end(), {a, b, c, c}); }

    std::vector<Corner> corners;
};

/// Turns what widgets draw into the frame's vertices.
class Brush {
public:
    explicit Brush(Batcher& batcher) : m_batcher(batcher) {}

    void MoveTo(const Placement& placement) { m_placement = placement; }
    /// Of the rectangle that is being painted.
    Vec2 Size() const { return m_placement.size; }

    void Draw(const Ink& ink, const Quads& quads, Vec2 shift = {});

private:
    Batcher& m_batcher;
    Placement m_placement;
    std::vector<CanvasVertex> m_vertices;
};

}  // namespace Engine
