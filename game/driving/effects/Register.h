/*
 * Declares the function that adds the effect classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterEffectClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
