#pragma once

#include "engine/runtime/Object.h"

/// Makes the objects that configuration names by their full class name, such as "RozuVeviviv.GZipSerializationLink".
/// The classes are those of the engine's type registry.
namespace RozuVeviviv::ClassRegistry {

/// Saved-data classes come with their defaults applied. Throws when no class has that name.
std::shared_ptr<Engine::Object> Create(const std::string& name);

/// Null when the class is no `Base`.
template <class Base>
std::shared_ptr<Base> CreateByName(const std::string& name) {
    return std::dynamic_pointer_cast<Base>(Create(name));
}

}  // namespace RozuVeviviv::ClassRegistry
