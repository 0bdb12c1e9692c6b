#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Widget.h"
#include "engine/canvas/input/Pointer.h"

#include <memory>

namespace Engine {

/// What all controls share: they can be disabled, show that they are pressed, and make a sound. The looks apply to
/// the object and to everything under it.
class Selectable : public Widget, public PressHandler {
public:
    bool interactable = true;
    Color pressedTint{0.8f, 0.85f, 0.92f, 1.f};
    float pressedScale = 0.95f;
    Color disabledTint{0.6f, 0.62f, 0.68f, 0.55f};
    Ref<SceneObject> whenDisabled;  ///< Is active only while the control is not `interactable`.
    std::shared_ptr<AudioClip> clickSound;
    std::shared_ptr<AudioMixerGroup> soundOutput;

    /// Also asks the canvas groups above.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return m_fingers > 0; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void HandleDisabled() override { m_fingers = 0; }
    void Refresh() override;
    void Affect(Appearance& appearance) const override;

    ENGINE_CLASS(Selectable, Widget, interactable, pressedTint, pressedScale, disabledTint, whenDisabled, clickSound,
                 soundOutput, SetInteractable)

protected:
    virtual bool LooksDisabled() const { return !interactable; }
    void PlayClickSound() const;
    /// For the parts of a control that are optional.
    static void Show(const Ref<SceneObject>& part, bool shown);

private:
    int m_fingers = 0;
    double m_releaseTime = -1.;
};

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& pointer) override;

    ENGINE_CLASS(Button, Selectable, onClick)
};

}  // namespace Engine
