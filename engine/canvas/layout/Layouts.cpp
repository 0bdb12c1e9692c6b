/*
 * Layouts work on one direction at a time: Measure tells the size that the children want, padding
 * included, and Arrange places them in the size that was given. Both look only at the children in
 * `Flow`. Positions are worked out in reading order from inside the padding, and Layout::Place
 * turns them into distances from the rectangle's low edge. A line shares out its room by need and
 * growth, a grid by equal cells.
 */
#include "engine/canvas/layout/Layouts.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutKey.h"

namespace Engine {
namespace {

// Relies on the order of the enum: Start gives 0, Center 0.5 and End 1 of the spare room.
float Share(Align align) {
    return static_cast<float>(align) / 2.f;
}

// The test also keeps `count - 1` from wrapping around when there are no children.
float Gaps(std::size_t count, float gap) {
    return count > 1 ? static_cast<float>(count - 1) * gap : 0.f;
}

float Span(int count, float size, float gap) {
    return static_cast<float>(count) * size + Gaps(count, gap);
}

}  // namespace

// The paddings go in as they take effect, so two ways of setting the same padding give equal keys.
// A field that changes the arrangement must be added here or in an override.
void Layout::AddTo(LayoutKey& key) const {
    key.Add(gap, Padding(Horizontal), Padding(Vertical), justify, align);
}

float Layout::Padding(Direction direction) const {
    const float own = direction == Horizontal ? paddingX : paddingY;
    return own < 0.f ? padding : own;
}

float Layout::Room(Direction direction) const {
    return GetRectTransform().LaidOutSize()[direction] - 2.f * Padding(direction);
}

void Layout::Place(RectTransform& child, Direction direction, float start, float size) const {
    // Vertical starts count from the top, but the rectangle counts from the bottom: in a room of
    // 100, a child of 30 at start 0 lies 70 up.
    const float fromLowEdge = direction == Horizontal ? start : Room(direction) - start - size;
    child.Place(direction, Padding(direction) + fromLowEdge, size);
}

// Children of 50 and 30 with a gap of 10 and padding of 5 measure 100 along the line and, if those
// are their sizes across, 60 across it. Growing children count with the size they want.
float LineLayout::Measure(Direction direction) {
    const auto children = GetRectTransform().Flow();
    float sum = Gaps(children.size(), gap), largest = 0.f;
    for (RectTransform* child : children) {
        const float size = child->WantedSize(direction, 0.f);
        sum += size;
        largest = std::max(largest, size);
    }
    return (direction == m_along ? sum : largest) + 2.f * Padding(direction);
}

bool LineLayout::Arrange(Direction direction) {
    if (direction == m_along)
        ArrangeAlong();
    else
        ArrangeAcross(direction);
    return true;
}

void LineLayout::ArrangeAlong() {
    const auto children = GetRectTransform().Flow();
    const float room = Room(m_along);
    const auto yields = [this](const RectTransform& child) { return child.grow == 0.f && !child.HasOwnSize(m_along); };

    std::vector<float> sizes;
    float spare = room - Gaps(children.size(), gap), growth = 0.f, yielding = 0.f;
    for (RectTransform* child : children) {
        // Growing children start from nothing, so their content takes no part in the sharing.
        sizes.push_back(child->grow > 0.f ? 0.f : child->WantedSize(m_along, room));
        spare -= sizes.back();
        growth += child->grow;
        yielding += yields(*child) ? sizes.back() : 0.f;
    }

    // What is missing is taken from yielding children in proportion, and never more than they
    // have. In a room of 100 without gaps, a fixed 60 beside yielding 50 and 30 lacks 40, so those
    // two become 25 and 15.
    const float given = Clamp(-spare, 0.f, yielding);
    const float shared = growth > 0.f ? std::max(spare, 0.f) : 0.f;
    // Growing children use up all spare room, which leaves `justify` nothing to move. If fixed
    // sizes overflow, the start goes negative for Center and End.
    float start = (spare + given - shared) * Share(justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->grow > 0.f)
            sizes[i] = shared * children[i]->grow / growth;
        else if (given > 0.f && yields(*children[i]))
            sizes[i] *= 1.f - given / yielding;
        Place(*children[i], m_along, start, sizes[i]);
        start += sizes[i] + gap;
    }
}

void LineLayout::ArrangeAcross(Direction across) {
    const float room = Room(across);
    for (RectTransform* child : GetRectTransform().Flow()) {
        // A stretched child fills the room, so `align` has no effect on it.
        const bool stretches = !child->HasOwnSize(across) && !child->Fits(across);
        const float size = stretches ? room : child->WantedSize(across, room);
        Place(*child, across, (room - size) * Share(align), size);
    }
}

void Grid::AddTo(LayoutKey& key) const {
    Layout::AddTo(key);
    key.Add(columns, cell);
}

int Grid::CellCount(Direction direction) const {
    const int across = std::max(columns, 1);
    const int count = static_cast<int>(GetRectTransform().Flow().size());
    // Rows are rounded up: 7 children in 3 columns need 3 rows, and no children need none.
    return direction == Horizontal ? across : (count + across - 1) / across;
}

float Grid::Measure(Direction direction) {
    float size = cell[direction];
    if (size == 0.f)
        for (RectTransform* child : GetRectTransform().Flow())
            size = std::max(size, child->WantedSize(direction, 0.f));
    return Span(CellCount(direction), size, gap) + 2.f * Padding(direction);
}

bool Grid::Arrange(Direction direction) {
    const auto children = GetRectTransform().Flow();
    const int count = static_cast<int>(children.size());
    const int across = CellCount(Horizontal), cells = CellCount(direction);
    const float room = Room(direction);
    for (int i = 0; i < count; ++i) {
        // Three cells sharing a room of 320 with gaps of 10 get 100 each.
        const float size = cell[direction] > 0.f ? cell[direction] : (room - Gaps(cells, gap)) / float(cells);
        const int row = i / across;
        // Each row is justified by its own number of cells, so a short last row is placed by
        // itself. With cells of 50, gaps of 10 and a room of 200, a centered row of three starts
        // at 15 and one of two at 45.
        const float start = direction == Horizontal
                                ? (room - Span(std::min(across, count - row * across), size, gap)) * Share(justify) +
                                      float(i % across) * (size + gap)
                                : (room - Span(cells, size, gap)) * Share(align) + float(row) * (size + gap);
        Place(*children[i], direction, start, size);
    }
    return true;
}

}  // namespace Engine
