#include "ui/Register.h"

#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

void RegisterUiClasses(Engine::TypeRegistry& types) {}

}  // namespace RozuVeviviv
