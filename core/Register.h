#pragma once

namespace Engine {
class TypeRegistry;
}

namespace RozuVeviviv {

/// Adds the classes of the framework's core.
void RegisterCoreClasses(Engine::TypeRegistry& types);

}  // namespace RozuVeviviv
