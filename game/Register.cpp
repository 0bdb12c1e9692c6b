#include "game/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/driving/traffic/Register.h"

namespace QOR::ZEPHON {

void RegisterGameClasses(Engine::TypeRegistry& types) {
    RegisterTrafficClasses(types);
}

}  // namespace QOR::ZEPHON
