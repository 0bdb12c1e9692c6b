/*
 * Declares the call that adds the developer tools' classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterDevToolClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
