#include "game/Register.h"

#include "engine/content/TypeRegistry.h"

namespace QOR::ZEPHON {

void RegisterGameClasses(Engine::TypeRegistry& types) {}

}  // namespace QOR::ZEPHON
