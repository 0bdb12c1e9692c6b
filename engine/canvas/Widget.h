#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

class Brush;
class LayoutKey;
class RectTransform;

/// Indexes a `Vec2`.
enum Direction { Horizontal, Vertical };

/// How the widgets of one object change the look of that object and of everything under it.
struct Appearance {
    Color tint;
    float scale = 1.f;
    bool clips = false;
    bool takesTouches = true;
};

/// A component that takes part in a canvas's layout or picture. The canvas compares its widgets' fields from frame to
/// frame, so they can simply be assigned.
class Widget : public Component {
public:
    /// The object's rectangle; one that fills the parent is added when it has none.
    RectTransform& GetRectTransform() const;

    /// Before each layout: brings the objects that show the widget's state in line with it.
    virtual void Refresh() {}
    /// Adds everything that `Measure` and `Arrange` depend on.
    virtual void AddTo(LayoutKey& key) const {}
    /// The size that the widget's content needs. Widths are settled before heights are asked for.
    virtual float Measure(Direction direction) { return 0.f; }
    /// Places the children that follow the flow; false leaves them to their anchors.
    virtual bool Arrange(Direction direction) { return false; }

    virtual void Affect(Appearance& appearance) const {}
    virtual void Paint(Brush& brush) {}
    /// Whether a finger on the object's rectangle stops there.
    virtual bool BlocksTouches() const { return false; }

    ENGINE_CLASS(Widget, Component)
};

/// A widget that draws something.
class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;  ///< Keeps fingers from what lies behind.

    bool BlocksTouches() const override { return raycastTarget; }

    ENGINE_CLASS(Graphic, Widget, color, raycastTarget)
};

/// Fades or disables an object with everything under it.
class CanvasGroup : public Widget {
public:
    float alpha = 1.f;
    bool interactable = true;    ///< When off, the controls below are disabled.
    bool blocksRaycasts = true;  ///< When off, fingers go through.

    void Affect(Appearance& appearance) const override {
        appearance.tint.a *= Clamp01(alpha);
        appearance.takesTouches &= blocksRaycasts;
    }

    ENGINE_CLASS(CanvasGroup, Widget, alpha, interactable, blocksRaycasts)
};

/// Hides whatever sticks out of the object's rectangle, from the eye and from fingers.
class Mask : public Widget {
public:
    void Affect(Appearance& appearance) const override { appearance.clips = true; }

    ENGINE_CLASS(Mask, Widget)
};

}  // namespace Engine
