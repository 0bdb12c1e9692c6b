#include "engine/canvas/Canvas.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/KeyFingers.h"
#include "engine/canvas/input/PointerRouter.h"
#include "engine/canvas/paint/CanvasPainter.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float LeastWidth = 1280.f, LeastHeight = 720.f;

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 screen = Canvases::ScreenSize();
    return std::min(screen.x / LeastWidth, screen.y / LeastHeight);
}

void Canvas::HandleEnabled() {
    Service<Canvases>().m_canvases.emplace_back(this);
}

void Canvas::HandleDisabled() {
    std::erase(Service<Canvases>().m_canvases, this);
}

void Canvas::UpdateLayout() {
    if (m_layingOut)
        return;
    RectTransform& root = GetSceneObject().GetOrAddComponent<RectTransform>();
    const Vec2 size = Canvases::ScreenSize() / ScaleFactor();
    m_layingOut = true;
    m_key.Clear();
    m_key.Add(size);
    // The results of a layout follow from what the key holds, so equal keys give the same results, as long as it was
    // this canvas's last layout that placed everything.
    const bool placed = root.Survey(m_key, m_lastLayout);
    if (m_key != m_previousKey || !placed) {
        m_lastLayout = ++Service<Canvases>().counters.layouts;
        // Where only a part has changed, and nothing outside it depends on it, only that part is laid out again. The
        // key begins with the canvas's size, so a new size lays out everything.
        RectTransform& part = placed ? root.ChangedPart(m_key.DifferenceFrom(m_previousKey)) : root;
        Guarded(this, [&] {
            if (&part == &root) {
                root.Place(Horizontal, 0.f, size.x);
                root.Place(Vertical, 0.f, size.y);
            } else {
                const Vec2 room = part.GetTransform().Parent()->GetComponent<RectTransform>()->LaidOutSize();
                part.PlaceByAnchors(Horizontal, room.x);
                part.PlaceByAnchors(Vertical, room.y);
            }
        });
        root.MarkPlaced(m_lastLayout);
        std::swap(m_key, m_previousKey);
    }
    m_layingOut = false;
}

void Canvas::Walk(Vec2 pixels, Purpose purpose, const Visitor& visit) {
    UpdateLayout();
    RectTransform& root = *GetComponent<RectTransform>();
    const Mat4 toPixels = glm::scale(Mat4{1.f}, Vec3{pixels / root.LaidOutSize(), 1.f});
    // Whatever pose the canvas's own object has is undone, since it belongs to the scene and not to the screen.
    Walk(root, {.toPixels = toPixels * glm::inverse(root.ToParent()), .clip = Rect::Between({}, pixels)}, purpose,
         visit);
}

void Canvas::Walk(RectTransform& rect, Placement placement, Purpose purpose, const Visitor& visit) {
    Appearance appearance;
    for (const Widget* widget : rect.m_widgets)
        widget->Affect(appearance);
    // A pressed button only looks smaller: it must not slip out from under the finger.
    placement.toPixels *= rect.ToParent(purpose == Purpose::Drawing ? appearance.scale : 1.f);
    placement.size = rect.LaidOutSize();
    placement.tint = placement.tint * appearance.tint;
    placement.takesTouches &= appearance.takesTouches;
    if (purpose == Purpose::Drawing ? placement.tint.a <= 0.f : !placement.takesTouches)
        return;

    visit(rect, rect.m_widgets, placement);
    if (appearance.clips)
        placement.clip = placement.VisibleBounds();
    for (RectTransform* child : rect.m_children)
        Walk(*child, placement, purpose, visit);
}

Canvases::Canvases() {
    Runtime::Current().On(FramePhase::Layout).AddListener(this, &Canvases::UpdateLayouts);
    Service<KeyFingers>();
    Service<PointerRouter>();
    Service<CanvasPainter>();
}

std::vector<Ref<Canvas>> Canvases::InOrder() const {
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; };
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<Canvas>& canvas : m_canvases)
        canvases.insert(std::ranges::upper_bound(canvases, order(canvas), {}, order), canvas);
    return canvases;
}

Vec2 Canvases::ScreenSize() {
    return glm::max(Vec2{Screen::Size()}, Vec2{1.f});
}

void Canvases::UpdateLayouts() const {
    for (const Ref<Canvas>& canvas : InOrder())
        canvas->UpdateLayout();
}

}  // namespace Engine
