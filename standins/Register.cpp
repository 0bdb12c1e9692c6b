#include "standins/Register.h"

#include "engine/content/TypeRegistry.h"

namespace Standins {

void RegisterStandinClasses(Engine::TypeRegistry& types) {}

}  // namespace Standins
