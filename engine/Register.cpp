#include "engine/Register.h"

#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterEngineClasses(TypeRegistry& types) {}

}  // namespace Engine
