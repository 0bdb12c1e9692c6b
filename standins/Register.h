#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Standins {

/// Adds the classes of the stand-ins for outside services.
void RegisterStandinClasses(Engine::TypeRegistry& types);

}  // namespace Standins
