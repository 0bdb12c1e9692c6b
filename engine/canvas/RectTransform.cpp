/*
 * Surveys, measures and places the rectangles of a canvas. Survey refreshes the widgets, gathers
 * the enabled ones and the active children, and writes what the layout depends on into a key. If
 * the key has changed or something was not yet placed, the canvas places the root, or just the
 * part that ChangedPart finds, horizontally and then vertically, and sizes pass down from parent
 * to child. Measuring and placing therefore rely on the lists of the latest survey. Size brings
 * the layout up to date first, while the matrices use whatever was placed last.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ComponentKind.h"
#include "engine/content/Decode.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// Without the cost of a `Ref`, since every object of a canvas is asked in every frame.
template <class T>
T* FindOn(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (T* found = CastTo<T>(component.get()))
            return found;
    return nullptr;
}

RectTransform& RectOf(SceneObject& object) {
    RectTransform* rect = FindOn<RectTransform>(object);
    return rect ? *rect : object.AddComponent<RectTransform>();
}

}  // namespace

void Decode(const Node& node, Length& length) {
    const std::string& text = node.Text();
    if (text == "fit") {
        length = {.fit = true};
    } else if (text.ends_with('%')) {
        // Without its sign the text reads as a plain number, so 25% becomes a fraction of 0.25.
        Node percent = text.substr(0, text.size() - 1);
        percent.SetOrigin(node.GetOrigin());
        length = {.fraction = percent.As<float>() / 100.f};
    } else {
        length = {.units = node.As<float>()};
    }
}

RectTransform& Widget::GetRectTransform() const {
    return RectOf(GetSceneObject());
}

void RectTransform::HandleCreated() {
    // Sets the anchors, so values from the edges replace those the fields held before. A direction
    // without edges or size keeps its anchors and is only shifted. The y shift counts downwards,
    // hence the minus below.
    SetEdges(Horizontal, m_left, m_right, m_width, m_x);
    SetEdges(Vertical, m_bottom, m_top, m_height, -m_y);
}

// A size with at most one edge hangs the rectangle on that edge, or on the middle if there is
// none. Otherwise the given edges stretch it, a missing one counts as a gap of zero, and a size
// given along with both edges is ignored.
void RectTransform::SetEdges(Direction direction, const Edge& low, const Edge& high, const Edge& size, float shift) {
    if (size && !(low && high)) {
        const float side = low ? 0.f : high ? 1.f : 0.5f;
        const Length gap = low ? *low : high.value_or(Length{});
        const float inwards = high ? -1.f : 1.f;
        pivot[direction] = side;
        // A high edge of 10 units and a size of 50% give a side of 1, anchors from 0.5 to 1 and a
        // position of -10: the upper half of the parent, moved 10 units inwards.
        anchorMin[direction] = side + inwards * gap.fraction - side * size->fraction;
        anchorMax[direction] = anchorMin[direction] + size->fraction;
        anchoredPosition[direction] = inwards * gap.units;
        sizeDelta[direction] = size->units;
        m_fits[direction] = size->fit;
    } else if (low || high) {
        const Length from = low.value_or(Length{}), to = high.value_or(Length{});
        anchorMin[direction] = from.fraction;
        anchorMax[direction] = 1.f - to.fraction;
        sizeDelta[direction] = -from.units - to.units;
        // The pivot term cancels the one in PlaceByAnchors. Gaps of 10 and 30 with a pivot of 0.5
        // give a size delta of -40 and a position of -10; in a parent of 200, the rectangle then
        // starts at 10 and is 160 long.
        anchoredPosition[direction] = from.units + pivot[direction] * sizeDelta[direction];
    }
    anchoredPosition[direction] += shift;
}

void RectTransform::FillParent() {
    // The edges are cleared as well as the fields made from them, so that HandleCreated, if it
    // runs afterwards, does not bring the old ones back.
    m_left = m_right = m_top = m_bottom = m_width = m_height = std::nullopt;
    m_x = m_y = 0.f;
    anchorMin = anchoredPosition = sizeDelta = {};
    anchorMax = Vec2{1.f};
    m_fits = glm::bvec2{false};
}

bool RectTransform::UpdateLayout() const {
    // During a layout the canvas returns at once, so a caller inside it reads the sizes as far as
    // they have been placed.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (canvas)
        canvas->UpdateLayout();
    return bool(canvas);
}

Vec2 RectTransform::Size() const {
    return UpdateLayout() ? m_size : sizeDelta;
}

Mat4 RectTransform::ToParent(float extraScale) const {
    const Transform& transform = GetTransform();
    const Vec3 centre{origin * m_size, 0.f};
    Mat4 matrix = glm::scale(glm::mat4_cast(transform.LocalRotation()), transform.LocalScale() * extraScale);
    // Moves the matrix so that the origin point stays where it is under scale and rotation. A
    // width of 100 with its origin at 0.5 and a scale of 0.5 covers 25 to 75, not 0 to 50.
    matrix[3] = Vec4{Vec3{m_offset, 0.f} + transform.LocalPosition() + centre - glm::mat3{matrix} * centre, 1.f};
    return matrix;
}

Mat4 RectTransform::ToScreen() const {
    // The climb ends at the nearest canvas, which adds its scale but not its own pose. On a screen
    // of 2560 by 1440 that scale is 2.
    if (const Canvas* canvas = FindOn<Canvas>(GetSceneObject()))
        return glm::scale(Mat4{1.f}, Vec3{canvas->ScaleFactor()});
    const Transform* parent = GetTransform().Parent();
    return parent ? RectOf(parent->GetSceneObject()).ToScreen() * ToParent() : ToParent();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    // Local points count from the origin point but the matrices from the bottom left corner: with
    // an origin of 0.5, the left edge of a width of 100 is at -50.
    return Unproject(ToScreen(), screenPoint) - origin * m_size;
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
    return Project(ToScreen(), localPoint + origin * m_size);
}

// A widget's refresh may switch objects on, and their callbacks may add anything: hence the indices.
bool RectTransform::Survey(LayoutKey& key, std::uint64_t layout) {
    // The span will enclose the widgets' entries, the spans of all children and the rectangle's
    // own fields. ChangedPart depends on this nesting.
    m_keySpan.from = key.Size();
    m_widgets.clear();
    const auto& components = GetSceneObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *components[i];
        Widget* widget = KindOf(component).AsWidget(component);
        if (!widget || !widget->IsEnabled())
            continue;
        // The refresh comes first so that the key holds its results. The widget joins the list
        // last, so one that throws before that is neither measured nor drawn.
        Guarded(widget, [&] {
            widget->Refresh();
            widget->AddTo(key);
            m_widgets.push_back(widget);
        });
    }

    // An object that takes the place of its twin, or comes from another canvas, has to be laid out all the same.
    bool placed = m_placedBy == layout;
    m_children.clear();
    const auto& children = GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert)
        SceneObject& child = children[i]->GetSceneObject();
        if (!child.IsActiveSelf())
            continue;
        // One look at the child's components tells both whether it starts a canvas of its own and where its rectangle
        // is.
        RectTransform* rect = nullptr;
        bool startsCanvas = false;
        for (const auto& component : child.Components()) {
            const ComponentKind kind = KindOf(*component);
            if (!rect && kind.isRect)
                rect = static_cast<RectTransform*>(component.get());  // A final class: the cast found it.
            startsCanvas = startsCanvas || kind.isCanvas;
        }
        if (startsCanvas)
            continue;
        m_children.push_back(rect ? rect : &child.AddComponent<RectTransform>());
        // This operator does not short-circuit: a child has to be surveyed even when something
        // before it was found unplaced, since its lists and its part of the key are needed either
        // way.
        placed &= m_children.back()->Survey(key, layout);
    }

    // The rectangle's own fields in one piece, since every object of a canvas adds them in every survey.
    struct Own {
        Vec2 anchorMin, anchorMax, sizeDelta, pivot, anchoredPosition;
        float grow;
        std::uint32_t flags;
        std::uint64_t children;
    };
    // Padding bytes have no definite value, and would make the keys of two equal rectangles
    // differ.
    static_assert(sizeof(Own) == 5 * sizeof(Vec2) + 2 * sizeof(float) + sizeof(std::uint64_t), "no padding");
    // The flags take one bit each: a rectangle that floats and fits its height, but not its width,
    // gives 1 + 4 = 5.
    key.Add(Own{anchorMin, anchorMax, sizeDelta, pivot, anchoredPosition, grow,
                std::uint32_t{floating} | std::uint32_t{m_fits.x} << 1 | std::uint32_t{m_fits.y} << 2,
                m_children.size()});
    m_keySpan.to = key.Size();
    return placed;
}

// Covers the whole tree even after only a part was placed again, because the rest is still valid.
// Unmarked, it would make the next survey report a missing layout.
void RectTransform::MarkPlaced(std::uint64_t layout) {
    m_placedBy = layout;
    for (RectTransform* child : m_children)
        child->MarkPlaced(layout);
}

// Descends for as long as a single child's span holds the whole change, and stops where the change
// reaches beyond one child. An insertion at 120 is widened to 119 to 121.
RectTransform& RectTransform::ChangedPart(LayoutKey::Span changed) {
    // An insertion or a removal lies between two bytes: take both, so that it is inside whatever holds it.
    if (changed.from == changed.to)
        changed = {changed.from - std::min<std::size_t>(changed.from, 1), changed.to + 1};
    const auto holds = [&](const RectTransform* rect) {
        return rect->m_keySpan.from <= changed.from && changed.to <= rect->m_keySpan.to;
    };
    for (RectTransform* child : m_children) {
        // A child that a layout arranges is measured with its siblings: the change is this one's then.
        if (!m_arranges && holds(child))
            return child->ChangedPart(changed);
    }
    return *this;
}

std::vector<RectTransform*> RectTransform::Flow() const {
    // A copy in the order of the children. Its pointers come from the latest survey, so it should
    // not be kept beyond the layout.
    std::vector<RectTransform*> flow = m_children;
    std::erase_if(flow, [](const RectTransform* child) { return child->floating; });
    return flow;
}

bool RectTransform::HasOwnSize(Direction direction) const {
    return !Fits(direction) && anchorMax[direction] - anchorMin[direction] < 1.f;
}

float RectTransform::WantedSize(Direction direction, float room) const {
    // Anchors from 0 to 0.5 with a size delta of 20 want 120 in a room of 200. A rectangle that
    // fits, or spans its whole parent, asks its widgets instead; the largest answer counts, and
    // without widgets it is zero.
    if (HasOwnSize(direction))
        return (anchorMax[direction] - anchorMin[direction]) * room + sizeDelta[direction];
    float size = 0.f;
    for (Widget* widget : m_widgets)
        size = std::max(size, widget->Measure(direction));
    return size;
}

void RectTransform::PlaceByAnchors(Direction direction, float parentSize) {
    const float low = anchorMin[direction] * parentSize, high = anchorMax[direction] * parentSize;
    const float size = Fits(direction) ? WantedSize(direction, parentSize) : high - low + sizeDelta[direction];
    // The pivot shares out the space between the anchors that the size leaves over, which may be
    // negative. With both anchors and the pivot at 0.5, a size of 40 in a parent of 200 starts at
    // 100 - 20 = 80.
    Place(direction, low + pivot[direction] * (high - low - size) + anchoredPosition[direction], size);
}

void RectTransform::Place(Direction direction, float offset, float size) {
    m_offset[direction] = offset;
    m_size[direction] = std::max(size, 0.f);
    // Stops at the first widget that arranges this direction, so no second one can move the
    // children again.
    const bool arranged = std::ranges::any_of(m_widgets, [=](Widget* widget) { return widget->Arrange(direction); });
    // Horizontal starts the flag afresh and vertical adds to it, so horizontal has to be placed
    // first.
    if (direction == Horizontal)
        m_arranges = arranged;
    else
        m_arranges |= arranged;
    // Where a widget has arranged the children, only the floating ones still follow their anchors.
    for (RectTransform* child : m_children)
        if (!arranged || child->floating)
            child->PlaceByAnchors(direction, m_size[direction]);
}

}  // namespace Engine
