#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"

namespace Engine {

/// A number between two bounds, shown by a bar and a handle that move within their parents. When it is not
/// interactable it serves as a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0.f, maxValue = 1.f;
    bool vertical = false;  ///< Runs from top to bottom instead of from left to right.
    Ref<RectTransform> fill, handle;
    Event<float> onValueChanged;

    float Value() const { return Clamp(m_value, minValue, maxValue); }
    /// Clamps it, and raises the event on a change.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override { Follow(pointer); }
    void Refresh() override;

    ENGINE_CLASS(Slider, Selectable, minValue, maxValue, m_value, vertical, fill, handle, onValueChanged, SetValue)

protected:
    /// The share of the track that the handle takes up.
    virtual float HandleShare() const { return 0.f; }

private:
    void Follow(const PointerEvent& pointer);
    void Span(const Ref<RectTransform>& part, float from, float to) const;

    float m_value = 0.f;
};

/// A slider from 0 to 1 that is tied to a `ScrollView`.
class Scrollbar : public Slider {
public:
    float size = 0.2f;  ///< The share of the content that is in view.

    void Affect(Appearance& appearance) const override;

    ENGINE_CLASS(Scrollbar, Slider, size)

protected:
    float HandleShare() const override { return Clamp(size, 0.1f, 1.f); }
};

}  // namespace Engine
