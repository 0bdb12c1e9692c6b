#pragma once

#include "engine/canvas/Button.h"

namespace Engine {

/// Keeps at most one of the toggles under it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< Whether a tap can switch the last one off.

    ENGINE_CLASS(ToggleGroup, Component, allowSwitchOff)
};

/// A control that is on or off. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Selectable {
public:
    Ref<SceneObject> whenOn, whenOff;  ///< Each is active only in its state.
    Event<bool> onValueChanged;
    Event<> onSwitchedOn;  ///< After `onValueChanged`.

    bool IsOn() const { return m_isOn; }
    /// On a change the others of the group go off first, and then the events are raised.
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent& pointer) override;
    void Refresh() override;

    ENGINE_CLASS(Toggle, Selectable, m_isOn, whenOn, whenOff, onValueChanged, onSwitchedOn, SetIsOn)

protected:
    /// Lists lock their selected row, which must not look grey for it.
    bool LooksDisabled() const override { return !interactable && !m_isOn; }

private:
    bool m_isOn = false;
};

}  // namespace Engine
