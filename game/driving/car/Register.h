/*
 * Declares the call that registers the car's classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterCarClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
