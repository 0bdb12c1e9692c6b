#pragma once

#include "engine/canvas/Slider.h"

namespace Engine {

/// Shows a part of a longer child, which fingers drag and fling along one direction. It runs on real time.
class ScrollView : public Widget, public DragHandler {
public:
    /// A child that starts at the left or top edge and has its own length, usually `fit`.
    Ref<RectTransform> content;
    bool vertical = false;
    bool centerShortContent = false;
    float decelerationRate = 0.1f;  ///< The share of a fling's speed that is left after a second.
    Ref<Scrollbar> scrollbar;

    /// 0 at the left or top end, 1 at the other.
    float NormalizedPosition() const { return InverseLerp(0.f, Range(), m_scrolled); }
    void SetNormalizedPosition(float position);
    /// Glides until that descendant is in view, unless a finger takes over.
    void Reveal(RectTransform& item) { m_revealing = item; }

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override { m_dragging = false; }
    void HandleLateUpdate() override;
    void HandleDisabled() override { m_dragging = false; }
    void Affect(Appearance& appearance) const override { appearance.clips = true; }

    ENGINE_CLASS(ScrollView, Widget, content, vertical, centerShortContent, decelerationRate, scrollbar,
                 SetNormalizedPosition)

private:
    /// The component of a size, or of a position in reading order.
    float Along(Vec2 v) const { return vertical ? v.y : v.x; }
    float Forwards(Vec2 v) const { return vertical ? -v.y : v.x; }
    float Overhang() const;
    float Range() const { return std::max(Overhang(), 0.f); }

    void Coast(float seconds);
    void GlideToItem(float seconds);
    void Apply();

    float m_scrolled = 0.f;  ///< Canvas units; outside the range while it is pulled past an end.
    float m_lastScrolled = 0.f;
    float m_velocity = 0.f;
    float m_grip = 0.f;  ///< The place on the content that the finger holds.
    float m_barValue = 0.f;
    bool m_dragging = false;
    Ref<RectTransform> m_revealing;
};

}  // namespace Engine
