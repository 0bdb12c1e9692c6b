#pragma once

#include "engine/canvas/Widget.h"

namespace Engine {

/// Where something smaller sits in its room, in reading order: left to right, top to bottom.
enum class Align { Start, Center, End };

/// Arranges an object's active children, except those that are `floating`.
class Layout : public Widget {
public:
    float gap = 0.f;
    float padding = 0.f;
    float paddingX = -1.f, paddingY = -1.f;  ///< Replace `padding` for one direction unless negative.
    Align justify = Align::Start;            ///< The children as a whole, along a row or column.
    Align align = Align::Center;             ///< Each child, across it.

    void AddTo(LayoutKey& key) const override;

    ENGINE_CLASS(Layout, Widget, gap, padding, paddingX, paddingY, justify, align)

protected:
    float Padding(Direction direction) const;
    /// The rectangle's size less the padding.
    float Room(Direction direction) const;
    /// `start` counts in reading order from inside the padding.
    void Place(RectTransform& child, Direction direction, float start, float size) const;
};

/// Children in one line. Along it a child has its own size, or else that of its content, and those that `grow` share
/// what is left; when there is too little, those without a size of their own give way. Across it they stretch unless
/// they have a size.
class LineLayout : public Layout {
public:
    float Measure(Direction direction) override;
    bool Arrange(Direction direction) override;

    ENGINE_CLASS(LineLayout, Layout)

protected:
    explicit LineLayout(Direction along) : m_along(along) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Direction across);

    Direction m_along;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(Horizontal) {}

    ENGINE_CLASS(Row, LineLayout)
};

class Column : public LineLayout {
public:
    Column() : LineLayout(Vertical) {}

    ENGINE_CLASS(Column, LineLayout)
};

/// Children in equal cells, row by row. `justify` places each row and `align` the rows as a whole.
class Grid : public Layout {
public:
    int columns = 1;
    Vec2 cell;  ///< Where 0, the cells share the room.

    void AddTo(LayoutKey& key) const override;
    float Measure(Direction direction) override;
    bool Arrange(Direction direction) override;

    ENGINE_CLASS(Grid, Layout, columns, cell)

private:
    int CellCount(Direction direction) const;
};

}  // namespace Engine
