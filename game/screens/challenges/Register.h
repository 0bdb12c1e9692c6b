#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// The challenge HUD, its pause and the challenge widgets.
void RegisterChallengeScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
