#pragma once

#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/LayoutKey.h"

#include <optional>

namespace Engine {

class Node;

/// A distance as content writes it: `24`, `50%` of the parent, or, for a size, `fit`.
struct Length {
    float units = 0.f;
    float fraction = 0.f;
    bool fit = false;
};

void Decode(const Node& node, Length& length);

/// Where an object lies on its canvas, in canvas units with y up. The object's `Transform` then moves, turns and
/// scales it about `origin` without disturbing the layout. By default it fills its parent.
///
/// Content gives edges and sizes, which become anchors when the object is first active: see docs/interface.md.
class RectTransform final : public Component {
public:
    /// Two points of the parent, in 0..1, between which the rectangle stretches.
    Vec2 anchorMin{0.f}, anchorMax{1.f};
    Vec2 sizeDelta;         ///< Added to the distance between the anchors.
    Vec2 pivot{0.5f};       ///< The point, in 0..1, that stays put when the size changes.
    Vec2 anchoredPosition;  ///< Of the pivot, from its place between the anchors.
    Vec2 origin{0.5f};      ///< The point, in 0..1, about which the object turns and scales.
    float grow = 0.f;       ///< Its share of the spare room in a row or column.
    bool floating = false;  ///< Keeps to its anchors inside a row, column or grid.

    void FillParent();
    /// Lays the canvas out now instead of at the end of the frame. False when there is none above.
    bool UpdateLayout() const;
    /// Up to date with every change so far.
    Vec2 Size() const;
    /// A point on the screen, in canvas units from `origin` along the object's own axes.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;

    /// The results of the last layout. The offset is between the bottom left corners of the parent and of this.
    Vec2 LaidOutSize() const { return m_size; }
    Vec2 LaidOutOffset() const { return m_offset; }
    /// From this rectangle to its parent's, both counted from the bottom left corner.
    Mat4 ToParent(float extraScale = 1.f) const;

    /// For layouts, while they run.
    std::vector<RectTransform*> Flow() const;
    bool Fits(Direction direction) const { return m_fits[direction]; }
    bool HasOwnSize(Direction direction) const;
    float WantedSize(Direction direction, float room) const;
    /// Also lays out everything below.
    void Place(Direction direction, float offset, float size);

    void HandleCreated() override;

    ENGINE_CLASS(RectTransform, Component, m_left, m_right, m_top, m_bottom, m_width, m_height, m_x, m_y, anchorMin,
                 anchorMax, sizeDelta, pivot, anchoredPosition, origin, grow, floating)

private:
    friend class Canvas;
    using Edge = std::optional<Length>;

    void SetEdges(Direction direction, const Edge& low, const Edge& high, const Edge& size, float shift);
    /// Finds the enabled widgets and active children, here and below. False when one of them was not placed by the
    /// layout `layout`, the canvas's last.
    bool Survey(LayoutKey& key, std::uint64_t layout);
    /// Notes that the layout `layout` placed everything here and below.
    void MarkPlaced(std::uint64_t layout);
    /// After a survey that found everything placed by the last layout, and a key that differs from that layout's in
    /// `changed` alone: the smallest part, here or below, that has to be laid out again for the results to be those of
    /// a layout of everything. The rest depends on nothing in it.
    RectTransform& ChangedPart(LayoutKey::Span changed);
    void PlaceByAnchors(Direction direction, float parentSize);
    Mat4 ToScreen() const;

    Edge m_left, m_right, m_top, m_bottom, m_width, m_height;
    float m_x = 0.f, m_y = 0.f;  ///< To the right and down.

    glm::bvec2 m_fits{false};
    /// Whether a widget of this one placed the children in its flow, in the last layout.
    bool m_arranges = false;
    /// Where the survey wrote what this object and those below add to the key.
    LayoutKey::Span m_keySpan;
    Vec2 m_offset, m_size;
    /// The layout, counted over all canvases, that gave the two above: 0 for none yet.
    std::uint64_t m_placedBy = 0;
    /// Only valid until the hierarchy changes; the canvas surveys before each use.
    std::vector<Widget*> m_widgets;
    std::vector<RectTransform*> m_children;
};

}  // namespace Engine
