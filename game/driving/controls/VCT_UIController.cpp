/*
 * Ramps a button's input up while it is pressed and down while it is not, then paints the target
 * to match.
 */
#include "game/driving/controls/VCT_UIController.h"

#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_Settings.h"

namespace QOR::ZEPHON {

using namespace Engine;

void VCT_UIController::HandleUpdate() {
    const VCT_Settings& settings = VCT_Settings::Instance();
    // At a sensitivity of 3, a 0.1 s frame lifts 0.5 to 0.8.
    input = Clamp01(input + Time::DeltaTime() * (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity));

    if (!target)
        return;
    if (UseColorTransition)
        target->color = pressing ? PressedSpriteColor : UnPressedSpriteColor;
    else
        target->sprite = pressing ? PressedSprite : UnpressedSprite;
}

void VCT_UIController::HandleDisabled() {
    // Without this, a button hidden while held would keep its last input.
    input = 0.f;
    pressing = false;
}

}  // namespace QOR::ZEPHON
