#include "game/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/driving/traffic/Register.h"
#include "game/progression/ZEPHONGameManager.h"

namespace QOR::ZEPHON {

void RegisterGameClasses(Engine::TypeRegistry& types) {
    RegisterTrafficClasses(types);
    types.Add<ZEPHONGameManager>();
}

}  // namespace QOR::ZEPHON
