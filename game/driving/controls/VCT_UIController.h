#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/input/Pointer.h"

namespace QOR::ZEPHON {

/// A button that acts for as long as a finger is on it, however the finger got there. Its input swells and fades
/// rather than switching, at the rates of the `VCT_Settings`.
class VCT_UIController : public Engine::Component, public Engine::HoverHandler {
public:
    Engine::Ref<Engine::Image> target;  ///< Shows whether it is held.
    std::shared_ptr<Engine::Sprite> PressedSprite, UnpressedSprite;
    bool UseColorTransition = false;  ///< Change the target's colour, not its sprite.
    Engine::Color PressedSpriteColor, UnPressedSpriteColor;

    float input = 0.f;  ///< 0..1.
    bool pressing = false;

    void OnPointerEnter(const Engine::PointerEvent&) override { pressing = true; }
    void OnPointerExit(const Engine::PointerEvent&) override { pressing = false; }
    void HandleUpdate() override;
    void HandleDisabled() override;

    ENGINE_CLASS(VCT_UIController, Engine::Component, target, PressedSprite, UnpressedSprite, UseColorTransition,
                 PressedSpriteColor, UnPressedSpriteColor)
};

}  // namespace QOR::ZEPHON
