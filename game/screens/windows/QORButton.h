#pragma once

#include "engine/canvas/Button.h"

namespace Engine {
class Text;
}

namespace QOR::ZEPHON::UI::Components {

/// A button whose label changes colour while it is held.
class QORButton : public Engine::Button {
public:
    Engine::Ref<Engine::Text> lbText;
    Engine::Color labelColorClick{1.f, 0.81f, 0.25f, 1.f};

    void HandleCreated() override;
    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

    ENGINE_CLASS(QORButton, Button, lbText, labelColorClick)

private:
    void ChangeButtonAppareance();
    void RestoreButtonAppareance();

    Engine::Color cachedColor;  ///< The label's colour when the button was made.
};


}  // namespace QOR::ZEPHON::UI::Components
