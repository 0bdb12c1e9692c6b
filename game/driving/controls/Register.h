/*
 * Lets callers pass a type registry by reference without including its definition.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterControlClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
