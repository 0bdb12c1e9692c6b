#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// The reward framework and the game's boxes.
void RegisterRewardClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
