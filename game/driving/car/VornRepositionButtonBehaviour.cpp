/*
 * Decides when the respawn button can be pressed and which respawn a click starts. The car's event
 * enables or disables the button, while the mode flag, one for all buttons, overrides it. A click
 * reaches the car through the camera that follows it.
 */
#include "game/driving/car/VornRepositionButtonBehaviour.h"

#include "engine/canvas/Button.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/driving/controls/VCT_UIController.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

struct RespawnMode {
    bool isSimple = false;
};

}  // namespace

// Returns a reference, so a caller switches the mode by assigning to the result.
bool& VornRepositionButtonBehaviour::ZEPH1_RESPAWN() {
    return Service<RespawnMode>().isSimple;
}

void VornRepositionButtonBehaviour::HandleCreated() {
    // Must come before the `HandleReSpawnEnabled` call below, which uses `m_button`.
    m_button = GetComponent<Button>();
    VornRepositionCarBehaviour::OnResSpawnEnabled().AddListener(this,
                                                                &VornRepositionButtonBehaviour::HandleReSpawnEnabled);
    // A car that stands still and has no safe pose says nothing, and one that is stuck needs the button most.
    HandleReSpawnEnabled(false);
    if (ZEPH1_RESPAWN() && buttonController) {
        buttonController->PressedSprite = ZEPH1_RespawnSpritePressed;
        buttonController->UnpressedSprite = ZEPH1_RespawnSpriteUnpressed;
    }
}

void VornRepositionButtonBehaviour::HandleReSpawnEnabled(bool enabled) {
    // In the simple mode a false from the car changes nothing: the button stays usable.
    m_button->interactable = enabled || ZEPH1_RESPAWN();
}

void VornRepositionButtonBehaviour::RepositionCar() {
    // Looked up on the first click that needs it, then kept.
    if (!cameraReference)
        cameraReference = FindFirst<VCT_Camera>();
    if (!cameraReference || !cameraReference->playerCar)
        return;
    const auto repositionBehaviour = cameraReference->playerCar->GetComponent<VornRepositionCarBehaviour>();
    if (!repositionBehaviour)
        return;
    if (ZEPH1_RESPAWN())
        repositionBehaviour->ZEPH1_ReSpawn();
    else
        repositionBehaviour->ReSpawn();
}

}  // namespace QOR::ZEPHON
