/*
 * Declares the call that registers the car catalogue's types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterCarCatalogueClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
