#include "services/Register.h"

#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

void RegisterServiceClasses(Engine::TypeRegistry& types) {}

}  // namespace RozuVeviviv
