/*
 * Declares the minimap's registration call; the registry is only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterMinimapClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
