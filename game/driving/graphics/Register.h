/*
 * Declares the function that adds the graphics classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterGraphicsClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
