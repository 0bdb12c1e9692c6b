/*
 * Declares the props' registration call; the registry is only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterPropClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
