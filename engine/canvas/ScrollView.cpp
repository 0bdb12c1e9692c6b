/*
 * Scrolls the content by one number, its distance from the start, which drags, the scrollbar,
 * reveals and coasting all change and Apply turns into a local position. Drag events only record
 * where the finger pulls. Once a frame the late update brings the layout up to date, lets one of
 * those sources act, in that order of precedence, and applies the result.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr float Give = 0.35f;  ///< How much of a pull past an end the content follows.
constexpr float SpringSeconds = 0.09f;
constexpr float RestingSpeed = 4.f;
constexpr float RevealMargin = 40.f;

}  // namespace

// Negative when the content is shorter than the view; Range cuts that off at 0, while Apply needs
// it for centring.
float ScrollView::Overhang() const {
    return content ? Along(content->LaidOutSize() - GetRectTransform().LaidOutSize()) : 0.f;
}

void ScrollView::SetNormalizedPosition(float position) {
    GetRectTransform().UpdateLayout();
    m_scrolled = Lerp(0.f, Range(), position);
    m_velocity = 0.f;
    m_revealing = nullptr;
    Apply();
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    m_dragging = true;
    m_revealing = nullptr;
    m_velocity = 0.f;
    const float inRange = Clamp(m_scrolled, 0.f, Range());
    // Undoes the give, so that content caught while it springs back does not jump: 35 units past
    // an end count as 100 of pull.
    m_grip =
        inRange + (m_scrolled - inRange) / Give + Forwards(GetRectTransform().ScreenToLocal(pointer.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const float pulled = m_grip - Forwards(GetRectTransform().ScreenToLocal(pointer.position));
    // With a range of 200, a pull to 300 shows 235.
    if (std::isfinite(pulled))
        m_scrolled = Lerp(Clamp(pulled, 0.f, Range()), pulled, Give);
}

void ScrollView::HandleLateUpdate() {
    const float seconds = std::min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
    if (!content || seconds <= 0.f)
        return;
    // Without this, a list that has just been filled would be held to its old length.
    GetRectTransform().UpdateLayout();
    // Blending evens out the finger's jitter; Coast carries on from this speed after the release.
    if (m_dragging)
        m_velocity = Lerp(m_velocity, (m_scrolled - m_lastScrolled) / seconds, seconds * 20.f);
    else if (scrollbar && scrollbar->Value() != m_barValue)
        SetNormalizedPosition(scrollbar->Value());
    else if (m_revealing)
        GlideToItem(seconds);
    else
        Coast(seconds);
    Apply();
}

void ScrollView::Coast(float seconds) {
    const float inRange = Clamp(m_scrolled, 0.f, Range());
    if (std::abs(m_scrolled - inRange) > 0.1f) {
        m_scrolled = SmoothDamp(m_scrolled, inRange, m_velocity, SpringSeconds, seconds);
        return;
    }
    // The power makes the slowing independent of the frame rate: at a rate of 0.1, a speed of 1000
    // is 100 after a second.
    m_velocity = std::abs(m_velocity) < RestingSpeed ? 0.f : m_velocity * std::pow(decelerationRate, seconds);
    m_scrolled = inRange + m_velocity * seconds;
}

void ScrollView::GlideToItem(float seconds) {
    const RectTransform& view = GetRectTransform();
    const float middle = Forwards(view.ScreenToLocal(m_revealing->LocalToScreen({})));
    // How far the item's origin may lie from the view's: 210 for a view of 600 and an item of 100.
    // An item too long for the margins gets 0.
    const float play = std::max(Along(view.LaidOutSize() - m_revealing->LaidOutSize()) / 2.f - RevealMargin, 0.f);
    if (!std::isfinite(middle))
        return;
    const float target = Clamp(m_scrolled + middle - Clamp(middle, -play, play), 0.f, Range());
    m_scrolled = SmoothDamp(m_scrolled, target, m_velocity, SpringSeconds, seconds);
    if (std::abs(target - m_scrolled) < 0.5f) {
        m_revealing = nullptr;
        m_velocity = 0.f;
    }
}

void ScrollView::Apply() {
    if (!content)
        return;
    m_lastScrolled = m_scrolled;
    const float shift = m_scrolled + (centerShortContent ? std::min(Overhang(), 0.f) / 2.f : 0.f);
    content->GetTransform().SetLocalPosition(vertical ? Vec3{0.f, shift, 0.f} : Vec3{-shift, 0.f, 0.f});
    if (!scrollbar)
        return;
    scrollbar->size = 1.f - Range() / std::max(Along(content->LaidOutSize()), 1.f);
    // With nothing to scroll the bar keeps the value that code has given it.
    if (Range() > 0.f)
        scrollbar->SetValue(NormalizedPosition());
    // Read back because the bar may keep a value of its own; the late update takes a later
    // difference as someone moving the bar.
    m_barValue = scrollbar->Value();
}

}  // namespace Engine
