/*
 * Declares the single call that registers the window base classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterWindowBaseClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
