/*
 * Switches a control on or off, and on switching on clears the rest of its group and scrolls its
 * list to it.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/ScrollView.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    // Stores the state before anything else runs, so listeners and the other toggles already see
    // the new one.
    if (std::exchange(m_isOn, on) == on)
        return;
    // The second group lookup spares toggles that belong to a group nested inside this one.
    if (const auto group = GetComponentInParent<ToggleGroup>(); on && group)
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include))
            if (other != this && other->GetComponentInParent<ToggleGroup>() == group)
                other->SetIsOn(false);
    if (const auto list = GetComponentInParent<ScrollView>(); on && list)
        list->Reveal(GetRectTransform());

    Refresh();
    onValueChanged.Raise(on);
    if (on)
        onSwitchedOn.Raise();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto group = GetComponentInParent<ToggleGroup>();
    if (!IsInteractable() || (m_isOn && group && !group->allowSwitchOff))
        return;
    PlayClickSound();
    SetIsOn(!m_isOn);
}

void Toggle::Refresh() {
    Selectable::Refresh();
    Show(whenOn, m_isOn);
    Show(whenOff, !m_isOn);
}

}  // namespace Engine
