#pragma once

#include "engine/canvas/Button.h"

namespace Engine {
class Text;
}

namespace QOR::ZEPHON::UI::Components {

/// A button whose label changes colour while it is held. Every button of the game is one: the shared button parts
/// give it their label, and without one it is a plain button.
class QORButton : public Engine::Button {
public:
    Engine::Ref<Engine::Text> lbText;
    Engine::Color labelColorClick{1.f, 0.81f, 0.25f, 1.f};

    void HandleCreated() override;
    /// A button that goes while it is held gets no pointer up, and would come back with the pressed colour.
    void HandleDisabled() override;
    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

    ENGINE_CLASS(QORButton, Button, lbText, labelColorClick)

private:
    void ChangeButtonAppareance();
    void RestoreButtonAppareance();

    Engine::Color cachedColor;  ///< The label's colour when the button was made.
};

}  // namespace QOR::ZEPHON::UI::Components
