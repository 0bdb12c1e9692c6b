/*
 * Declares the function that adds the HUD screen classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterHudScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
