#include "core/Register.h"

#include "core/save/Register.h"
#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

void RegisterCoreClasses(Engine::TypeRegistry& types) {
    RegisterSaveClasses(types);
}

}  // namespace RozuVeviviv
