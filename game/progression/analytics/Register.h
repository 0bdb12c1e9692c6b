/*
 * Declares the analytics registration; a reference parameter needs only the forward declaration.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterAnalyticsClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
