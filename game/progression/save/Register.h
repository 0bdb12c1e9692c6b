/*
 * Declares the save-class registration; the forward declaration suffices for a reference.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterSaveDataClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
