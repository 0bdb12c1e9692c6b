/*
 * Declares the call that adds the audio classes to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAudioClasses(TypeRegistry& types);

}  // namespace Engine
