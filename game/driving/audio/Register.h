/*
 * Declares the call that adds the audio classes to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterGameAudioClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
