#pragma once

#include "engine/runtime/Component.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace QOR::ZEPHON {

class VCT_Camera;
class VCT_UIController;

/// The respawn button on the driving screen. Its click is wired to `RepositionCar`.
class VornRepositionButtonBehaviour : public Engine::Component {
public:
    /// The simple mode, in which the button always works and sets the car upright where it is. Otherwise it waits for
    /// the car to stop, and goes back to a safe pose. Loading a save slot switches it on.
    static bool& ZEPH1_RESPAWN();

    Engine::Ref<VCT_UIController> buttonController;  ///< Optional; it is given the two sprites in the simple mode.
    std::shared_ptr<Engine::Sprite> ZEPH1_RespawnSpritePressed, ZEPH1_RespawnSpriteUnpressed;

    void RepositionCar();

    void HandleCreated() override;

    ENGINE_CLASS(VornRepositionButtonBehaviour, Engine::Component, buttonController, ZEPH1_RespawnSpritePressed,
                 ZEPH1_RespawnSpriteUnpressed, RepositionCar)

private:
    void HandleReSpawnEnabled(bool enabled);

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<VCT_Camera> cameraReference;
};

}  // namespace QOR::ZEPHON
