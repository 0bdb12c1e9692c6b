#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"

namespace Engine {

/// One line of text that the player types. A tap gives it the keyboard; Return or a touch elsewhere takes it away.
class InputField : public Selectable {
public:
    Ref<Text> label;
    Ref<SceneObject> placeholder;  ///< Is active while the field is empty and idle.
    Event<std::string> onValueChanged;

    const std::string& GetText() const { return m_text; }
    /// Raises the event on a change.
    void SetText(std::string text);
    bool IsFocused() const;

    void OnPointerClick(const PointerEvent& pointer) override;
    void HandleUpdate() override;
    void Refresh() override;

    ENGINE_CLASS(InputField, Selectable, m_text, label, placeholder, onValueChanged, SetText)

private:
    std::string m_text;
};

}  // namespace Engine
