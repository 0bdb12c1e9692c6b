/*
 * Adds the driving controls' component classes to the engine's type registry in a single call; a
 * new control class is added to the same list.
 */
#include "game/driving/controls/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/driving/controls/KeyHint.h"
#include "game/driving/controls/QOR_SteeringWheel.h"
#include "game/driving/controls/VCT_MobileButtons.h"
#include "game/driving/controls/VCT_UIController.h"

namespace QOR::ZEPHON {

void RegisterControlClasses(Engine::TypeRegistry& types) {
    types.Add<VCT_MobileButtons, VCT_UIController, QOR_SteeringWheel, QOR_SliderWheelController, KeyHint>();
}

}  // namespace QOR::ZEPHON
