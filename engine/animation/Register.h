/*
 * Declares the animation module's registration, with TypeRegistry needed only by name.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAnimationClasses(TypeRegistry& types);

}  // namespace Engine
