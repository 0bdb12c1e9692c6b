/*
 * Finds out with dynamic casts what a component's class means to a canvas, and files the answer
 * under its dynamic type so that later look-ups need no casts.
 */
#include "engine/canvas/ComponentKind.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/Pointer.h"

namespace Engine {

ComponentKind Detail::LearnKind(const Component& component, ByClass<ComponentKind>& kinds) {
    ComponentKind kind;
    // In a class with several bases the widget part need not begin where the component part does,
    // so the distance in bytes is kept. It is the same for every object of one dynamic type.
    if (const auto* widget = dynamic_cast<const Widget*>(&component))
        kind.widget = reinterpret_cast<const char*>(widget) - reinterpret_cast<const char*>(&component);
    kind.isRect = dynamic_cast<const RectTransform*>(&component) != nullptr;
    kind.isCanvas = dynamic_cast<const Canvas*>(&component) != nullptr;
    kind.handlesFingers = dynamic_cast<const PressHandler*>(&component) ||
                          dynamic_cast<const HoverHandler*>(&component) || dynamic_cast<const DragHandler*>(&component);
    return kinds.Add(&typeid(component), kind);
}

}  // namespace Engine
