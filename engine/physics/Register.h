#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsClasses(TypeRegistry& types);

}  // namespace Engine
