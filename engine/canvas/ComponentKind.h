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
ComponentKind LearnKind(const Component& component, ByClass<ComponentKind>& kinds);
}  // namespace Detail

inline ComponentKind KindOf(const Component& component) {
    // Each thread has its own, so that no lock is needed; here rather than in one file, so that it is reached directly.
    thread_local Detail::ByClass<ComponentKind> kinds;
    const ComponentKind* known = kinds.Find(&typeid(component));
    return known ? *known : Detail::LearnKind(component, kinds);
}

}  // namespace Engine
