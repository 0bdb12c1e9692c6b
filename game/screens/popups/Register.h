/*
 * Declares the call that adds the popup classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterPopupClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
