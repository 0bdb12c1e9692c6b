/*
 * Turns a finger's place on the track into a number, and shows that number by setting the anchors
 * of the fill and the handle. Follow and Refresh mirror each other: both leave half a handle's
 * length at either end of the track.
 */
#include "engine/canvas/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    // The old value is clamped too, so pulling a stored number back into narrowed bounds raises no
    // event.
    const float before = Value();
    m_value = Clamp(value, minValue, maxValue);
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    Follow(pointer);
}

void Slider::OnPointerUp(const PointerEvent& pointer) {
    if (IsPressed())
        PlayClickSound();
    Selectable::OnPointerUp(pointer);
}

void Slider::Follow(const PointerEvent& pointer) {
    if (!IsInteractable())
        return;
    const RectTransform& track =
        handle ? *handle->GetTransform().Parent()->GetComponent<RectTransform>() : GetRectTransform();
    const Vec2 share = track.ScreenToLocal(pointer.position) / track.LaidOutSize() + track.origin;
    const float half = HandleShare() / 2.f;
    // An empty track gives no finite share. With a handle share of 0.2, a finger at 0.3 means (0.3
    // - 0.1) / 0.8 = 0.25 of the way.
    if (IsFinite(share))
        SetValue(Lerp(minValue, maxValue, InverseLerp(half, 1.f - half, vertical ? 1.f - share.y : share.x)));
}

void Slider::Refresh() {
    Selectable::Refresh();
    const float share = InverseLerp(minValue, maxValue, m_value);
    const float handleStart = share * (1.f - HandleShare());
    Span(fill, 0.f, share);
    Span(handle, handleStart, handleStart + HandleShare());
}

void Slider::Span(const Ref<RectTransform>& part, float from, float to) const {
    if (!part)
        return;
    const Direction direction = vertical ? Vertical : Horizontal;
    // Anchors count from the bottom but the value from the top: 0 to 0.25 becomes 0.75 to 1.
    part->anchorMin[direction] = vertical ? 1.f - to : from;
    part->anchorMax[direction] = vertical ? 1.f - from : to;
}

void Scrollbar::Affect(Appearance& appearance) const {
    Slider::Affect(appearance);
    if (size >= 1.f) {
        appearance.tint.a = 0.f;
        appearance.takesTouches = false;
    }
}

}  // namespace Engine
