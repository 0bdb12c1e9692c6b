#include "game/screens/windows/QORButton.h"

#include "engine/canvas/Text.h"

namespace QOR::ZEPHON::UI::Components {

void QORButton::HandleCreated() {
    Button::HandleCreated();
    if (lbText)
        cachedColor = lbText->color;
}

void QORButton::HandleDisabled() {
    Button::HandleDisabled();
    RestoreButtonAppareance();
}

void QORButton::OnPointerDown(const Engine::PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    // Only a press that the button takes: one that cannot be used now does not light up.
    if (IsPressed())
        ChangeButtonAppareance();
}

void QORButton::OnPointerUp(const Engine::PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    RestoreButtonAppareance();
}

void QORButton::ChangeButtonAppareance() {
    if (lbText)
        lbText->color = labelColorClick;
}

void QORButton::RestoreButtonAppareance() {
    if (lbText)
        lbText->color = cachedColor;
}

}  // namespace QOR::ZEPHON::UI::Components
