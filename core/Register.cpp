#include "core/Register.h"

#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

void RegisterCoreClasses(Engine::TypeRegistry& types) {}

}  // namespace RozuVeviviv
