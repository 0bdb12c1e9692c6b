#pragma once

namespace Engine {
class TypeRegistry;
}

namespace RozuVeviviv {

/// Adds the classes of the online services.
void RegisterServiceClasses(Engine::TypeRegistry& types);

}  // namespace RozuVeviviv
