/*
 * Declares the single entry point for registering the driving zones' classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterZoneClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
