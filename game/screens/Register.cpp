/*
 * Registers the classes of all screen groups by calling each group's own function in turn, window
 * bases first. A new group has to be added here to be registered with them.
 */
#include "game/screens/Register.h"

#include "game/screens/boot/Register.h"
#include "game/screens/garage/Register.h"
#include "game/screens/hud/Register.h"
#include "game/screens/popups/Register.h"
#include "game/screens/rewards/Register.h"
#include "game/screens/windows/Register.h"

namespace QOR::ZEPHON {

void RegisterScreenClasses(Engine::TypeRegistry& types) {
    RegisterWindowBaseClasses(types);
    RegisterBootScreenClasses(types);
    RegisterPopupClasses(types);
    RegisterHudScreenClasses(types);
    RegisterGarageScreenClasses(types);
    RegisterRewardScreenClasses(types);
}

}  // namespace QOR::ZEPHON
