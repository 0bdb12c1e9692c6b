/*
 * Counts the fingers on a control and turns that count, with the time since the last one left,
 * into a scale and a tint whenever the canvas asks for its appearance. Pointer events change the
 * count and Affect only reads it, so the spring back needs no update of its own. Canvas groups
 * above can block new presses and clicks, but by default the disabled look follows the control's
 * own flag alone.
 */
#include "engine/canvas/Button.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Real seconds in which a released control springs back. Even the briefest tap shows for this long.
constexpr float ReleaseSeconds = 0.14f;

}  // namespace

bool Selectable::IsInteractable() const {
    for (const Transform* above = &GetTransform(); above; above = above->Parent())
        if (const auto group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable())
        ++m_fingers;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // A release may arrive without a counted press, after a press on a blocked control or after
    // HandleDisabled has cleared the count, and the count must not go below zero.
    if (m_fingers == 0)
        return;
    --m_fingers;
    if (m_fingers == 0)
        m_releaseTime = Time::RealTime();
}

void Selectable::Refresh() {
    Show(whenDisabled, !interactable);
}

void Selectable::Affect(Appearance& appearance) const {
    const auto sinceRelease = static_cast<float>(Time::RealTime() - m_releaseTime);
    // Runs from 1 while held to 0 once released. With a pressedScale of 0.95, a press of 0.5
    // scales by 0.975.
    const float press = IsPressed() ? 1.f : SmoothStep(1.f, 0.f, sinceRelease / ReleaseSeconds);
    appearance.scale *= Lerp(1.f, pressedScale, press);
    appearance.tint = appearance.tint * (LooksDisabled() ? disabledTint : Lerp(Colors::White, pressedTint, press));
}

void Selectable::PlayClickSound() const {
    if (clickSound)
        Service<Audio>().PlayOneShot(clickSound, soundOutput);
}

void Selectable::Show(const Ref<SceneObject>& part, bool shown) {
    if (part && part->IsActiveSelf() != shown)
        part->SetActive(shown);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable())
        return;
    PlayClickSound();
    onClick.Raise();
}

}  // namespace Engine
