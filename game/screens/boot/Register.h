/*
 * Declares the function that registers the boot screen classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterBootScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
