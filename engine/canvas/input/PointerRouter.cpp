/*
 * Each time touches are read, Route pairs every touch with the object under it and plays it
 * through that finger's record in `m_fingers`: down, then move, then lift. Who hears of a press or
 * a drag is picked at the down, wherever the finger goes later. Hovering is shared by all fingers,
 * so it is compared with the last frame's only after the last touch.
 */
#include "engine/canvas/input/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Service.h"

namespace Engine {
namespace {

/// Canvas units that a finger may stray before it drags.
constexpr float DragThreshold = 10.f;

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*call)(const PointerEvent&), const PointerEvent& pointer) {
    if (!object)
        return;
    object->ForEachComponent([&](Component& component) {
        if (auto* handler = CastTo<Handler>(&component); handler && component.IsActiveAndEnabled())
            (handler->*call)(pointer);
    });
}

/// Looked up for all fingers at once, before any handler can change the screen.
std::vector<Ref<SceneObject>> ObjectsUnder(std::span<const Touch> touches) {
    std::vector<Ref<SceneObject>> objects;
    if (touches.empty())
        return objects;
    const TouchTargets targets;
    // A canceled touch has nothing under it, so Lift sends its up but no click.
    for (const Touch& touch : touches)
        objects.emplace_back(touch.phase == TouchPhase::Canceled ? nullptr : targets.At(touch.position));
    return objects;
}

}  // namespace

PointerRouter::PointerRouter() {
    Service<Input>().OnTouchesRead.AddListener(this, &PointerRouter::Route);
}

void PointerRouter::Route() {
    const auto touches = Service<Input>().Touches();
    const auto objects = ObjectsUnder(touches);
    std::vector<Hover> hovers;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& touch = touches[i];
        SceneObject* under = objects[i].Get();
        Finger& finger = m_fingers[touch.fingerId];
        // A press and a drag can belong to different objects: on a button inside a scrolling list,
        // the button is pressed and the list is draggable.
        if (touch.phase == TouchPhase::Began)
            finger = {touch.position, NearestHandler<PressHandler>(under), NearestHandler<DragHandler>(under)};
        const PointerEvent pointer{touch.fingerId, touch.position, touch.deltaPosition, finger.pressPosition};

        if (touch.phase == TouchPhase::Began)
            Tell(finger.pressed, &PressHandler::OnPointerDown, pointer);
        // This goes before the lift, so that a drag beginning in the finger's last frame still
        // takes the click from another object.
        if (touch.deltaPosition != Vec2{})
            Move(finger, pointer);
        // The record is emptied before the handlers run. A lifted finger adds no hover, so the
        // object hears an exit unless another finger is on it.
        if (!touch.IsDown())
            Lift(std::exchange(finger, {}), pointer, under);
        else if (SceneObject* hovered = NearestHandler<HoverHandler>(under))
            hovers.push_back({hovered, pointer});
    }
    ChangeHovers(std::move(hovers));
}

void PointerRouter::Move(Finger& finger, const PointerEvent& pointer) {
    if (!finger.dragging) {
        // At a scale factor of 2, a drag begins 20 pixels from where the finger went down.
        const float strayed = glm::distance(pointer.position, pointer.pressPosition) / Canvas::ScaleFactor();
        if (!finger.draggable || strayed < DragThreshold)
            return;
        finger.dragging = true;
        // Emptying `pressed` keeps Lift from sending a second up or a click. An object that
        // handles both keeps its press and can still be clicked after the drag.
        if (finger.pressed != finger.draggable)
            Tell(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
        Tell(finger.draggable, &DragHandler::OnBeginDrag, pointer);
    }
    Tell(finger.draggable, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(const Finger& finger, const PointerEvent& pointer, SceneObject* liftedOver) {
    Tell(finger.pressed, &PressHandler::OnPointerUp, pointer);
    if (finger.pressed == NearestHandler<PressHandler>(liftedOver))
        Tell(finger.pressed, &PressHandler::OnPointerClick, pointer);
    if (finger.dragging)
        Tell(finger.draggable, &DragHandler::OnEndDrag, pointer);
}

void PointerRouter::ChangeHovers(std::vector<Hover> hovers) {
    const auto has = [](const std::vector<Hover>& list, const Hover& hover) {
        return std::ranges::find(list, hover.object, &Hover::object) != list.end();
    };
    const std::vector<Hover> before = std::exchange(m_hovers, {});
    for (Hover& hover : hovers)
        if (!has(m_hovers, hover))
            m_hovers.push_back(std::move(hover));

    // Exits go first and carry the last frame's pointer: a finger sliding from A to B gives A's
    // exit, then B's enter.
    for (const Hover& hover : before)
        if (!has(m_hovers, hover))
            Tell(hover.object, &HoverHandler::OnPointerExit, hover.pointer);
    for (const Hover& hover : m_hovers)
        if (!has(before, hover))
            Tell(hover.object, &HoverHandler::OnPointerEnter, hover.pointer);
}

}  // namespace Engine
