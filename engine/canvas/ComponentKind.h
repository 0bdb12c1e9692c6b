#pragma once

#include "engine/canvas/Widget.h"

namespace Engine {

/// What a canvas asks of every component of its objects in every frame, found for each class once: one look-up in
/// place of a cast for each question.
struct ComponentKind {
    /// From the component to its widget part, or `Detail::NoPart`.
    std::ptrdiff_t widget = Detail::NoPart;
    bool isRect = false;
    bool isCanvas = false;
    /// A press, hover or drag handler.
    bool handlesFingers = false;

    Widget* AsWidget(Component& component) const {
        return widget == Detail::NoPart ? nullptr
                                        : reinterpret_cast<Widget*>(reinterpret_cast<char*>(&component) + widget);
    }
};

namespace Detail {
/// Each thread has its own, so that no lock is needed.
extern thread_local ByClass<ComponentKind> componentKinds;
const ComponentKind& LearnKind(const Component& component);
}  // namespace Detail

inline ComponentKind KindOf(const Component& component) {
    const ComponentKind* known = Detail::componentKinds.Find(&typeid(component));
    return known ? *known : Detail::LearnKind(component);
}

}  // namespace Engine
