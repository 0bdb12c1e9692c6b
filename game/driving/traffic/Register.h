/*
 * Declares the traffic registration; a forward declaration of the registry is enough.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterTrafficClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
