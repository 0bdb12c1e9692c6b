/*
 * Declares the cameras' registration, with the registry merely forward-declared to keep includes
 * light.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterCameraClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
