#pragma once

#include "engine/math/Vector.h"

/// What a component inherits, beside `Component`, to hear from fingers. Its object's rectangle then takes touches, and
/// so does whatever is drawn under that object. Only enabled components hear anything.
namespace Engine {

/// Positions are screen pixels from the bottom left; see `RectTransform::ScreenToLocal`.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

/// Hears of the fingers that go down on the object, unless a descendant does.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& pointer) {}
    /// Follows every down: when the finger is lifted anywhere, or starts to drag something else.
    virtual void OnPointerUp(const PointerEvent& pointer) {}
    /// Follows the up of a finger that was lifted over the object.
    virtual void OnPointerClick(const PointerEvent& pointer) {}

protected:
    ~PressHandler() = default;
};

/// Hears when the first finger comes onto the object and when the last one leaves, is lifted or is covered.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& pointer) {}
    virtual void OnPointerExit(const PointerEvent& pointer) {}

protected:
    ~HoverHandler() = default;
};

/// Hears of the fingers that go down on the object and then move, unless a descendant does.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& pointer) {}
    virtual void OnDrag(const PointerEvent& pointer) {}
    /// Comes after the up and the click.
    virtual void OnEndDrag(const PointerEvent& pointer) {}

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
