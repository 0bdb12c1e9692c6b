/*
 * Declares the function that adds the garage's classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterGarageClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
