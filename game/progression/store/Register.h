/*
 * Declares the store's registration entry point against a forward-declared type registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterStoreClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
