/*
 * The constructor walks the canvases once and lists, from back to front, whatever stops a finger.
 * At searches that list from its end, and Reach uses At to find a point where a finger would
 * really meet a given control. Controls and FindControl are built on Reach, so a control that is
 * covered at all the points tried does not exist for them. The list holds plain pointers and
 * placements as they were at the walk.
 */
#include "engine/canvas/input/TouchTargets.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ComponentKind.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/Service.h"

#include <fmt/format.h>

#include <map>
#include <ranges>

namespace Engine {
namespace {

void WalkScreen(Canvas::Purpose purpose, const Canvas::Visitor& visit) {
    for (const Ref<Canvas>& canvas : Service<Canvases>().InOrder())
        canvas->Walk(Canvases::ScreenSize(), purpose, visit);
}

/// Whether one of the object's enabled components answers to a finger in any way, asked of each component once.
bool IsControl(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && KindOf(*component).handlesFingers;
    });
}

}  // namespace

TouchTargets::TouchTargets() {
    WalkScreen(Canvas::Purpose::Touching, [this](RectTransform& rect, auto widgets, const Placement& placement) {
        SceneObject& object = rect.GetSceneObject();
        const bool isControl = IsControl(object);
        // Widgets that only block are listed too, because they cover what lies behind them; Reach
        // turns them down.
        if (isControl || std::ranges::any_of(widgets, &Widget::BlocksTouches))
            m_targets.push_back({&object, placement, isControl});
    });
}

SceneObject* TouchTargets::At(Vec2 pixel) const {
    for (const Target& target : m_targets | std::views::reverse)
        if (target.placement.Contains(pixel))
            return target.object;
    return nullptr;
}

std::optional<Control> TouchTargets::Reach(const Target& target) const {
    const Rect bounds = target.placement.VisibleBounds();
    if (!target.isControl || !HasArea(bounds))
        return std::nullopt;
    if (const auto selectable = target.object->GetComponent<Selectable>(); selectable && !selectable->IsInteractable())
        return std::nullopt;

    // A press climbs to the nearest press handler, so a label on a button counts as the button,
    // while a child with a press handler of its own does not. For other controls it is enough that
    // the object hit belongs under them in the hierarchy.
    const bool takesPresses = Handles<PressHandler>(*target.object);
    // The middle comes first, then points near the edges, for controls that are partly covered.
    // With bounds of 100 by 40 at the origin, the first tries are (50, 20), (10, 20), (90, 20) and
    // (50, 4).
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Vec2 point = bounds.Min() + bounds.Size() * Vec2{x, y};
            SceneObject* hit = takesPresses ? NearestHandler<PressHandler>(At(point)) : At(point);
            if (hit &&
                (takesPresses ? hit == target.object : hit->GetTransform().IsChildOf(target.object->GetTransform())))
                return Control{target.object, target.object->Name(), point, bounds};
        }
    }
    return std::nullopt;
}

std::vector<Control> TouchTargets::Controls() const {
    std::vector<Control> controls;
    std::map<std::string, int> counts;
    for (const Target& target : m_targets) {
        auto control = Reach(target);
        if (!control)
            continue;
        // Only controls within reach are counted, so the numbers shift when one is covered. Three
        // named Ok become Ok, Ok[2] and Ok[3].
        if (const int count = ++counts[control->name]; count > 1)
            control->name += fmt::format("[{}]", count);
        controls.push_back(std::move(*control));
    }
    return controls;
}

std::optional<Control> TouchTargets::FindControl(std::string_view name) const {
    // A plain name is the first control of that name that can be reached, so only those of that name need be tried.
    if (name.find_first_of("/[") == std::string_view::npos) {
        // Names are compared before Reach, which may search the list nine times for one control.
        for (const Target& target : m_targets)
            if (target.isControl && target.object->Name() == name)
                if (auto control = Reach(target))
                    return control;
        return std::nullopt;
    }
    // The slash put before both sides makes whole names match: Panel/Ok finds Menu/Panel/Ok but
    // not Menu/SidePanel/Ok.
    const std::string pathEnd = fmt::format("/{}", name);
    const bool isPath = name.find('/') != std::string_view::npos;
    for (const Control& control : Controls())
        if (isPath ? ("/" + control.object->Path()).ends_with(pathEnd) : control.name == name)
            return control;
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    WalkScreen(Canvas::Purpose::Drawing, [&texts](RectTransform&, auto widgets, const Placement& placement) {
        for (Widget* widget : widgets)
            if (auto* label = CastTo<Text>(widget);
                label && label->color.a > 0.f && HasArea(placement.VisibleBounds()) && !label->PlainText().empty())
                texts.push_back(label->PlainText());
    });
    return texts;
}

}  // namespace Engine
