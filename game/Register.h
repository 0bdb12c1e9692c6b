#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// Adds the game's own classes.
void RegisterGameClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
