#pragma once

namespace Engine {

class TypeRegistry;

/// Adds the engine's components, assets and file types.
void RegisterEngineClasses(TypeRegistry& types);

}  // namespace Engine
